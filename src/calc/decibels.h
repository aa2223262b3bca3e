// Decimal logarithms as the computations form them: from the 64-bit natural logarithm and
// the 64-bit constant 2.302585.
#pragma once

#include "console/checked_math.h"

namespace zephira::calc {

// ln 10 rounded to seven significant digits, not the exact ln 10: the program's divisor from
// the natural to the decimal logarithm, 64-bit.
inline constexpr double kSevenDigitLn10 = 2.302585;

// 20 log10(x) in 64-bit: the natural logarithm times 20 first, then divided by 2.302585.
// An argument not above zero raises runtime error 5.
double twenty_log10(double x, console::ErrorLatch& errors);

}  // namespace zephira::calc
