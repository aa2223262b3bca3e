// Menu item 15: effective height, radiation resistance, averaging factor, inductance and
// reactance of a winding on a cylindrical ferrite rod. The wavelength, metric conversions,
// wave number, radiation resistance and reactance are the air loop's (calc/air_loop.h).
#pragma once

#include "calc/air_loop.h"
#include "console/checked_math.h"

namespace zephira::calc {

// The winding's cross-section pi d^2 / 4, formed as (d * ((d * pi) / 2)) / 2 in 32-bit.
float ferrite_loop_area_in2(float winding_diameter_in, float pi);

// 1 - (lw / lr) * 0.17: the ratio in 32-bit, the rest in 64-bit. Between 0.83 (winding as
// long as the rod) and 1.
float ferrite_averaging_factor(float winding_length_in, float rod_length_in);

// 2 pi mu N A Fa / lambda, in 32-bit in the order (mu * ((((pi + pi) * N) * A) * Fa)) / lambda.
float ferrite_loop_effective_height_in(float permeability, float turns, float area_in2,
                                       float averaging_factor, float wavelength_in, float pi);

// The moment ((N * Am) * mu) * Fa in 32-bit, for the radiation resistance.
float ferrite_loop_moment_m2(float turns, float area_m2, float permeability,
                             float averaging_factor);

// mu N^2 r^2 / (9 r + 10 lw) with r = d / 2, in microhenries, all in 32-bit.
float ferrite_loop_inductance_uh(float permeability, float turns, float winding_diameter_in,
                                 float winding_length_in);

// True when the area reaches 0.001 of the squared wavelength: the threshold
// lambda * (lambda * 0.001) in 64-bit, stored to 32 bits, compared with A in 32-bit.
bool ferrite_area_caution(float area_in2, float wavelength_in);

}  // namespace zephira::calc
