#include "calc/ferrite_loop.h"

namespace zephira::calc {

float ferrite_loop_area_in2(float winding_diameter_in, float pi) {
  const float d = winding_diameter_in;
  return (d * ((d * pi) / 2.0f)) / 2.0f;
}

float ferrite_averaging_factor(float winding_length_in, float rod_length_in) {
  const float ratio = winding_length_in / rod_length_in;
  return static_cast<float>(1.0 - ratio * 0.17);
}

float ferrite_loop_effective_height_in(float permeability, float turns, float area_in2,
                                       float averaging_factor, float wavelength_in, float pi) {
  return (permeability * ((((pi + pi) * turns) * area_in2) * averaging_factor)) / wavelength_in;
}

float ferrite_loop_moment_m2(float turns, float area_m2, float permeability,
                             float averaging_factor) {
  return ((turns * area_m2) * permeability) * averaging_factor;
}

float ferrite_loop_inductance_uh(float permeability, float turns, float winding_diameter_in,
                                 float winding_length_in) {
  const float d = winding_diameter_in;
  const float n2r2 = turns * (((d * (d / 2.0f)) / 2.0f) * turns);
  const float denominator = (10.0f * winding_length_in) + ((9.0f * d) / 2.0f);
  return permeability * (n2r2 / denominator);
}

bool ferrite_area_caution(float area_in2, float wavelength_in) {
  const double lambda = wavelength_in;
  const auto threshold_in2 = static_cast<float>(lambda * (lambda * 0.001));
  return area_in2 >= threshold_in2;
}

FerriteLoopFigures ferrite_loop_figures(float turns, float winding_diameter_in,
                                        float winding_length_in, float rod_length_in,
                                        float permeability, float frequency_mhz, float pi,
                                        console::ErrorLatch& errors) {
  FerriteLoopFigures r;
  r.wavelength_in = loop_wavelength_in(frequency_mhz);
  r.area_in2 = ferrite_loop_area_in2(winding_diameter_in, pi);
  r.averaging_factor = ferrite_averaging_factor(winding_length_in, rod_length_in);
  r.area_m2 = loop_area_m2(r.area_in2);
  r.wave_number_per_m = loop_wave_number_per_m(r.wavelength_in, pi);
  r.effective_height_in = ferrite_loop_effective_height_in(permeability, turns, r.area_in2,
                                                           r.averaging_factor, r.wavelength_in, pi);
  r.effective_height_m = loop_effective_height_m(r.effective_height_in);
  r.radiation_resistance_ohm = loop_radiation_resistance_ohm(
      ferrite_loop_moment_m2(turns, r.area_m2, permeability, r.averaging_factor),
      r.wave_number_per_m, pi, errors);
  r.inductance_uh =
      ferrite_loop_inductance_uh(permeability, turns, winding_diameter_in, winding_length_in);
  r.reactance_ohm = loop_reactance_ohm(r.inductance_uh, frequency_mhz, pi);
  return r;
}

}  // namespace zephira::calc
