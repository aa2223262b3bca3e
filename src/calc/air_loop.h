// Menu item 14: effective height, radiation resistance, inductance, reactance and conductor
// length of a small square or circular air loop. The loop formulas that menu item 15 shares
// (wavelength, metric conversions, wave number, radiation resistance, reactance) are here.
//
// The loops convert with 39.36 inches per metre and 1549.21 square inches per square metre,
// except in the conductor lengths, which use the 39.37 of the monopole.
#pragma once

#include "console/checked_math.h"

namespace zephira::calc {

inline constexpr double kLoopInchesPerMetre = 39.36;
inline constexpr double kLoopSquareInchesPerSquareMetre = 1549.21;
inline constexpr double kCentimetresPerInch = 2.5407;

enum class LoopShape { Square, Circular };

// --- Shared by the air loop and the ferrite loop ---

// 39.36 * (300 / f): the quotient in 32-bit, the product in 64-bit.
float loop_wavelength_in(float frequency_mhz);

// He / 39.36 in 64-bit.
float loop_effective_height_m(float effective_height_in);

// A / 1549.21 in 64-bit.
float loop_area_m2(float area_in2);

// (pi + pi) / (lambda / 39.36): 2 pi in 32-bit, the rest in 64-bit.
float loop_wave_number_per_m(float wavelength_in, float pi);

// 377 k^4 m^2 / (6 pi) for the 32-bit moment m (turns times area in square metres, times
// whatever factors the loop applies), all in extended precision; both exponents are whole,
// so power_checked never raises an error here.
float loop_radiation_resistance_ohm(float moment_m2, float wave_number_per_m, float pi,
                                    console::ErrorLatch& errors);

// X = L * ((pi + pi) * f) in 32-bit; printed, never stored.
float loop_reactance_ohm(float inductance_uh, float frequency_mhz, float pi);

// --- The air loop ---

// Square: D * D; circular: (D * (pi * D)) / 4; in 32-bit.
float air_loop_area(LoopShape shape, float loop_diameter_in, float pi);

// (A * ((pi + pi) * N)) / lambda in 32-bit.
float air_loop_effective_height_in(float area_in2, float turns, float wavelength_in, float pi);

// The moment N * Am in 32-bit, for the radiation resistance.
float air_loop_moment_m2(float turns, float area_m2);

// N^2 r^2 / (9 r + 10 lw) with r = sqrt(A / pi), in microhenries: the numerator and 10 lw
// in 32-bit, the root, the sum and the quotient in 64-bit.
float circular_loop_inductance_uh(float turns, float winding_length_in, float area_in2, float pi,
                                  console::ErrorLatch& errors);

// The square coil's side and winding length in centimetres (2.5407 per inch, 64-bit).
float square_loop_side_cm(float area_in2, console::ErrorLatch& errors);
float square_loop_winding_cm(float winding_length_in);

// 0.008000001 a N^2 [ln(1.4142 a N / ((N + 1) b)) + 0.37942 + 0.3333 (N + 1) b / (a N)] in
// microhenries, in 64-bit apart from the 32-bit sum 1 + N. Raises error 5 when the
// logarithm's argument is zero (a side that rounded to zero, or an infinite winding).
float square_loop_inductance_uh(float turns, float side_cm, float winding_cm,
                                console::ErrorLatch& errors);

// A winding shorter than its turns laid side by side (N * d in 32-bit) is refused.
bool winding_too_short(float turns, float conductor_diameter_in, float winding_length_in);

// Total conductor length in wavelengths of 39.37 * (300 / f) inches (not the stored
// wavelength): the length in 32-bit, the quotient in 64-bit.
struct LoopConductorLengths {
  float square_wl = 0;
  float circular_wl = 0;
};
LoopConductorLengths loop_conductor_lengths(float winding_length_in, float loop_diameter_in,
                                            float turns, float frequency_mhz, float pi);

// True when the shape's own conductor length passes the 32-bit 0.1 wavelength (strictly).
bool conductor_length_caution(float conductor_wl);

}  // namespace zephira::calc
