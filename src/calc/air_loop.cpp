/*
 * Computes the electrical figures of a small loop as functions that keep no state and hand 32-bit
 * values on to one another. The area comes first: it leads to the effective height and the
 * inductance and, once in square metres, to the moment behind the radiation resistance. Callers
 * supply pi, and an error latch where a root, power or logarithm is taken.
 */
#include "calc/air_loop.h"

#include "calc/constants.h"
#include "calc/monopole.h"

namespace zephira::calc {

float loop_wavelength_in(float frequency_mhz) {
  return wavelength_in(frequency_mhz, kLoopInchesPerMetre);
}

float loop_effective_height_m(float effective_height_in) {
  return static_cast<float>(effective_height_in / kLoopInchesPerMetre);
}

float loop_area_m2(float area_in2) {
  return static_cast<float>(area_in2 / kLoopSquareInchesPerSquareMetre);
}

float loop_wave_number_per_m(float wavelength_in, float pi) {
  return static_cast<float>((pi + pi) / (wavelength_in / kLoopInchesPerMetre));
}

float loop_radiation_resistance_ohm(float moment_m2, float wave_number_per_m, float pi,
                                    console::ErrorLatch& errors) {
  const long double moment_squared = console::power_checked(moment_m2, 2.0L, errors);
  // 377 / (6 pi) is about 20, so a moment of 1 and a wave number of 0.1 give about 0.002 ohm.
  const long double k4_times_377 = console::power_checked(wave_number_per_m, 4.0L, errors) * 377.0L;
  return static_cast<float>(moment_squared * k4_times_377 / 6.0L / pi);
}

float loop_reactance_ohm(float inductance_uh, float frequency_mhz, float pi) {
  return inductance_uh * ((pi + pi) * frequency_mhz);
}

float air_loop_area(LoopShape shape, float loop_diameter_in, float pi) {
  const float d = loop_diameter_in;
  return shape == LoopShape::Square ? d * d : (d * (pi * d)) / 4.0f;
}

float air_loop_effective_height_in(float area_in2, float turns, float wavelength_in, float pi) {
  return (area_in2 * ((pi + pi) * turns)) / wavelength_in;
}

float air_loop_moment_m2(float turns, float area_m2) { return turns * area_m2; }

float circular_loop_inductance_uh(float turns, float winding_length_in, float area_in2, float pi,
                                  console::ErrorLatch& errors) {
  // A / pi is already r squared, so the numerator needs no root. With r = 2, 10 turns and a 1 inch
  // winding: 400 / (10 + 18), about 14.3 microhenries.
  const float n2r2 = turns * ((area_in2 / pi) * turns);
  const double radius_in = console::sqrt_checked(area_in2 / pi, errors);
  return static_cast<float>(n2r2 /
                            (static_cast<double>(10.0f * winding_length_in) + radius_in * 9.0));
}

float square_loop_side_cm(float area_in2, console::ErrorLatch& errors) {
  return static_cast<float>(kCentimetresPerInch * console::sqrt_checked(area_in2, errors));
}

float square_loop_winding_cm(float winding_length_in) {
  return static_cast<float>(kCentimetresPerInch * winding_length_in);
}

float square_loop_inductance_uh(float turns, float side_cm, float winding_cm,
                                console::ErrorLatch& errors) {
  const double n = turns;
  const double a = side_cm;
  const double b = winding_cm;
  const double n_plus_1 = 1.0f + turns;  // a 32-bit sum, widened
  const double spacing_term = b * (n_plus_1 * 0.3333) / a / n;
  const double log_term = console::log_checked(n * (a * 1.4142) / n_plus_1 / b, errors) + 0.37942;
  // The turns enter twice to give N squared; side and winding must both be in centimetres.
  const double factor = n * 0.008000001 * n * a;
  return static_cast<float>((spacing_term + log_term) * factor);
}

bool winding_too_short(float turns, float conductor_diameter_in, float winding_length_in) {
  // Strictly greater, so an exact fit passes: 20 turns of 0.25 inch need 5 inches, and a 5 inch
  // winding is accepted.
  return turns * conductor_diameter_in > winding_length_in;
}

LoopConductorLengths loop_conductor_lengths(float winding_length_in, float loop_diameter_in,
                                            float turns, float frequency_mhz, float pi) {
  const double wavelength = wavelength_in_unrounded(frequency_mhz, kInchesPerMetre);
  // Four sides per turn, with the winding length added once: D = 10, 5 turns and a 2 inch winding
  // give 202 inches.
  const float square_in = winding_length_in + ((loop_diameter_in * 4.0f) * turns);
  const float circular_in = winding_length_in + ((loop_diameter_in * pi) * turns);
  return {static_cast<float>(square_in / wavelength), static_cast<float>(circular_in / wavelength)};
}

bool conductor_length_caution(float conductor_wl) { return conductor_wl > 0.1f; }

}  // namespace zephira::calc
