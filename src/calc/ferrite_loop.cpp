/*
 * Derives the figures of a ferrite rod winding from its dimensions. The area and the averaging
 * factor are computed first, because effective height and moment both take them as inputs; the
 * moment wants its area in square metres, the height in square inches.
 */
#include "calc/ferrite_loop.h"

namespace zephira::calc {

float ferrite_loop_area_in2(float winding_diameter_in, float pi) {
  const float d = winding_diameter_in;
  return (d * ((d * pi) / 2.0f)) / 2.0f;
}

float ferrite_averaging_factor(float winding_length_in, float rod_length_in) {
  const float ratio = winding_length_in / rod_length_in;
  // The 64-bit literals widen the 32-bit ratio here: a 4 in winding on an 8 in rod gives 1 - 0.5 x
  // 0.17 = 0.915.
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
  // Halving d twice gives r squared: 10 turns at d = 0.5 make 6.25, and a 1 in winding then
  // divides by 12.25.
  const float n2r2 = turns * (((d * (d / 2.0f)) / 2.0f) * turns);
  const float denominator = (10.0f * winding_length_in) + ((9.0f * d) / 2.0f);
  return permeability * (n2r2 / denominator);
}

bool ferrite_area_caution(float area_in2, float wavelength_in) {
  const double lambda = wavelength_in;
  const auto threshold_in2 = static_cast<float>(lambda * (lambda * 0.001));
  return area_in2 >= threshold_in2;
}

}  // namespace zephira::calc
