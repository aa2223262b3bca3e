// Power levels: dBm to and from microvolts across a resistive impedance, and dBm to and
// from milliwatts. Every operation takes and gives 32-bit Quantities; the width of each
// step is written out in the code (32-bit `float`, 64-bit `double`, extended
// `long double`).
#pragma once

#include "console/checked_math.h"

namespace zephira::calc {

// The Quantities that dBm to microvolts sets, in the order it sets them.
struct DbmToMicrovolts {
  float power_w = 0;     // 10^(P / 10) / 1000
  float volts = 0;       // sqrt(W * Z)
  float microvolts = 0;  // 1000000 * V
};

// W = 10^(P / 10) / 1000 (P / 10 in 32-bit, the power and the quotient in extended),
// V = sqrt(W * Z) (the product in 32-bit, the root in 64-bit), U = 1000000 * V in 32-bit.
DbmToMicrovolts dbm_to_microvolts(float power_dbm, float impedance_ohms,
                                  console::ErrorLatch& errors);

// The Quantities that microvolts to dBm sets, in the order it sets them.
struct MicrovoltsToDbm {
  float volts = 0;      // U / 1000000
  float power_mw = 0;   // 1000 * ((V * V) / Z)
  float power_dbm = 0;  // 10 * (ln(W) / 2.302585)
};

// V = U / 1000000 and W = 1000 * ((V * V) / Z) in 32-bit, in that order; P = 10 * (ln(W) /
// 2.302585) in 64-bit, dividing first. A W that rounds to zero raises runtime error 5.
MicrovoltsToDbm microvolts_to_dbm(float microvolts, float impedance_ohms,
                                  console::ErrorLatch& errors);

// Pmw = 10^(P / 10): P / 10 in 32-bit, the power in extended.
float dbm_to_milliwatts(float power_dbm, console::ErrorLatch& errors);

// P = (10 * ln(Pmw)) / 2.302585 in 64-bit, multiplying first.
float milliwatts_to_dbm(float power_mw, console::ErrorLatch& errors);

}  // namespace zephira::calc
