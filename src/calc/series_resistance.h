// Insertion loss of a resistance Rx in series with a transmission line of characteristic
// impedance Zo, 20 log10((2 Zo + Rx) / (2 Zo)) dB, and the series resistance for a given
// loss. Every operation takes and gives 32-bit Quantities; the width of each step is
// written out in the code.
//
// The two are not exact inverses: the resistance is formed with the base 2.718282, not e.
#pragma once

#include "console/checked_math.h"

namespace zephira::calc {

// IL = (-20 * ln(2 * (Zo / ((Zo + Zo) + Rx)))) / 2.302585093: the sums, the quotient and
// its doubling in 32-bit, the rest in 64-bit. When 2 Zo + Rx overflows or the quotient
// underflows to 0, the logarithm raises runtime error 5.
float insertion_loss_of_series_resistance(float impedance_ohms, float resistance_ohms,
                                          console::ErrorLatch& errors);

// Rx = (Zo + Zo) / 2.718282 ^ (-IL / 8.685889638042577) - (Zo + Zo): 2 Zo and -IL in
// 32-bit, the exponent in 64-bit, the power, the quotient and the difference in extended.
float series_resistance_for_insertion_loss(float impedance_ohms, float loss_db,
                                           console::ErrorLatch& errors);

}  // namespace zephira::calc
