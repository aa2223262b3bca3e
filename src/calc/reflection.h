// Reflection and mismatch: conversions among VSWR, return loss, mismatch loss and the
// voltage reflection coefficient. Every operation takes and gives 32-bit Quantities; the
// width of each step is written out in the code (32-bit `float`, 64-bit `double`, extended
// `long double`).
//
// `vswr_to_reflection` and `reflection_to_mismatch_loss` are shared with the field-strength
// and far-field computations, which use them with the same arithmetic.
#pragma once

#include "console/checked_math.h"

namespace zephira::calc {

// rho = (S - 1) / (1 + S), each operation in 32-bit. For very large S the difference and
// the sum round to the same value and rho is exactly 1.
float vswr_to_reflection(float vswr);

// S = (1 + rho) / (1 - rho), each operation in 32-bit. A rho of 1 gives an infinite VSWR.
float reflection_to_vswr(float reflection);

// rho = 1 / 10^(RL / 20): the quotient in 32-bit, the power and 1 / power in extended.
float return_loss_to_reflection(float return_loss_db, console::ErrorLatch& errors);

// RL = (20 * ln(1 / rho)) / 2.302585: 1 / rho in 32-bit, the rest in 64-bit.
float reflection_to_return_loss(float reflection, console::ErrorLatch& errors);

// ML = |(10 * ln(1 - rho * rho)) / 2.302585|: 1 - rho * rho in 32-bit, the logarithm, the
// product and the quotient in 64-bit, the magnitude of the 32-bit result. A rho of 1 makes
// the logarithm's argument zero and raises runtime error 5.
float reflection_to_mismatch_loss(float reflection, console::ErrorLatch& errors);

// rho = sqrt(1 - 2.718282^(ML * 0.2302585)) for a mismatch loss stored negated (zero or
// below): the exponent in 64-bit, the power and 1 - power in extended, the root in 64-bit.
float mismatch_loss_to_reflection(float negated_loss_db, console::ErrorLatch& errors);

}  // namespace zephira::calc
