// Antenna factor and resonant antenna gain at a frequency, for a resistive radiation
// resistance Rr and a line impedance Zo: gain + factor = 20 log10(F) - 31.42 -
// 10 log10(Zo / Rr). Every operation takes and gives 32-bit Quantities; the width of each
// step is written out in the code.
#pragma once

#include "console/checked_math.h"

namespace zephira::calc {

// One formula for both directions, with `known_db` the entered one of the antenna factor
// and the gain, giving the other:
//   Y = (((20 * ln F) / 2.302585 - 31.42) - X) - (20 * ln sqrt(Zo / Rr)) / 2.302585,
// Zo / Rr in 32-bit, everything else in 64-bit. A Zo / Rr that underflows to 0 raises
// runtime error 5 through the logarithm of its root.
float convert_gain_factor(float known_db, float frequency_mhz, float radiation_ohms,
                          float line_ohms, console::ErrorLatch& errors);

}  // namespace zephira::calc
