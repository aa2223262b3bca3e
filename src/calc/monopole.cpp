/*
 * Computes a short monopole's effective height and radiation resistance from its height and the
 * wavelength. Heights are in inches throughout, but the resistance takes the wavelength in metres,
 * so the two wavelengths must not be swapped.
 */
#include "calc/monopole.h"

namespace zephira::calc {

double wavelength_in_unrounded(float frequency_mhz, double inches_per_metre) {
  return inches_per_metre * static_cast<double>(300.0f / frequency_mhz);
}

float wavelength_in(float frequency_mhz, double inches_per_metre) {
  return static_cast<float>(wavelength_in_unrounded(frequency_mhz, inches_per_metre));
}

float monopole_effective_height_in(float height_in, float wavelength_in, float pi,
                                   console::ErrorLatch& errors) {
  const float half_turn = console::sin_f32((height_in * pi) / wavelength_in);
  const float full_turn = console::sin_f32((height_in * (pi + pi)) / wavelength_in);
  // At a quarter wavelength the sines are 0.7071 and 1, giving 0.5 / pi = 0.159 wavelengths.
  // Towards a half wavelength the denominator nears zero and the result grows without meaning.
  return static_cast<float>(console::power_checked(half_turn, 2.0L, errors) * wavelength_in /
                            (pi * full_turn));
}

float monopole_effective_height_m(float effective_height_in) {
  return static_cast<float>(effective_height_in / kInchesPerMetre);
}

float monopole_radiation_resistance_ohm(float height_in, float wavelength_m, float pi) {
  const float inch_terms =
      height_in * ((((pi * (pi * 40.0f)) / wavelength_m) / wavelength_m) * height_in);
  // Each division converts one of the two height factors to metres; a tenth of a wavelength gives
  // about 3.95 ohms.
  return static_cast<float>(inch_terms / kInchesPerMetre / kInchesPerMetre);
}

bool monopole_height_caution(float height_in, float wavelength_in) {
  return height_in > wavelength_in / 4.0f;
}

}  // namespace zephira::calc
