// Mismatch loss of a generator with series resistance Rg and series reactance Xg driving a
// resistive load Rload: how far the load power falls short of the power available into a
// conjugate-matched load, both for a source voltage of 1 volt. Every operation takes and
// gives 32-bit Quantities; the width of each step is written out in the code.
#pragma once

#include "console/checked_math.h"

namespace zephira::calc {

// The Quantities that the mismatch loss sets, in the order it sets them.
struct SourceLoadMismatch {
  float total_resistance_ohms = 0;  // Rt = Rload + Rg
  float load_current_a = 0;         // I = 1 / sqrt(Rt^2 + Xg * Xg)
  float load_power_w = 0;           // Pload = Rload * (I * I)
  float matched_current_a = 0;      // Imatch = 0.5 / Rg
  float available_power_w = 0;      // Pavail = Rg * (Imatch * Imatch)
  float loss_db = 0;                // ML = 0.43429448 * (ln(Pload / Pavail) * -10)
};

// Rt, the products and Pload / Pavail in 32-bit; Rt^2 and the sum under the root and
// 0.5 / Rg in extended; the root, 1 / root and the logarithm's steps in 64-bit. A
// Pload / Pavail of 0 raises runtime error 5 through the logarithm.
SourceLoadMismatch source_load_mismatch_loss(float generator_ohms, float reactance_ohms,
                                             float load_ohms, console::ErrorLatch& errors);

}  // namespace zephira::calc
