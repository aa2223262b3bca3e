// Menu item 13: effective height and radiation resistance of a short monopole.
//
// Every result is a 32-bit Quantity; each intermediate step has its own width (32-bit,
// 64-bit or extended), which the formulas below spell out with their operand types.
#pragma once

#include "calc/constants.h"  // kInchesPerMetre, the monopole's 39.37
#include "calc/wavelength.h"
#include "console/checked_math.h"

namespace zephira::calc {

// The wavelength in inches before it is stored: 300 / f metres, formed in 32-bit, times
// `inches_per_metre` in 64-bit. Each computation passes its own factor.
double wavelength_in_unrounded(float frequency_mhz, double inches_per_metre);

// The wavelength in inches as stored (rounded to 32 bits).
float wavelength_in(float frequency_mhz, double inches_per_metre);


// He = sin^2(pi h / lambda) * lambda / (pi sin(2 pi h / lambda)): both sine arguments in
// 32-bit, the square through power_checked in extended, the denominator a 32-bit product.
// The exponent is whole, so power_checked never raises an error here.
float monopole_effective_height_in(float height_in, float wavelength_in, float pi,
                                   console::ErrorLatch& errors);

// He / 39.37 in 64-bit.
float monopole_effective_height_m(float effective_height_in);

// 40 pi^2 (h / lambda)^2 with h converted to metres: the product in 32-bit, then two
// divisions by 39.37 in 64-bit.
float monopole_radiation_resistance_ohm(float height_in, float wavelength_m, float pi);

// True when the height passes a quarter wavelength (strictly; the quarter in 32-bit).
bool monopole_height_caution(float height_in, float wavelength_in);

}  // namespace zephira::calc
