// Octaves and decades: a ratio of at least 1 into the number of powers of 2 or of 10 that
// it spans, and back. Every operation takes and gives 32-bit Quantities; the width of each
// step is written out in the code.
#pragma once

#include "console/checked_math.h"

namespace zephira::calc {

// octaves = ln(ratio) / ln(2.0): both logarithms in 64-bit (ln 2 taken afresh each time),
// the quotient in 64-bit.
float ratio_to_octaves(float ratio, console::ErrorLatch& errors);

// ratio = 2.0 ^ octaves in extended precision.
float octaves_to_ratio(float octaves, console::ErrorLatch& errors);

// decades = ln(ratio) / ln(10.0), as `ratio_to_octaves`.
float ratio_to_decades(float ratio, console::ErrorLatch& errors);

// ratio = 10.0 ^ decades, as `octaves_to_ratio`.
float decades_to_ratio(float decades, console::ErrorLatch& errors);

}  // namespace zephira::calc
