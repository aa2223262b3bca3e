/*
 * Checks the conversions from a ratio to octaves or decades and back. A table pairs each input
 * with a function pointer, so one loop runs all four functions and the row name identifies a
 * failure. Results that overflow are tested separately, because they must come back as infinity
 * without raising an error.
 */
#include "calc/octaves_decades.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace zephira::calc {
namespace {

using Formula = float (*)(float, console::ErrorLatch&);

struct Case {
  const char* name;
  Formula formula;
  // Rows are filled by position, and swapping input and expected would still compile.
  float input;
  float expected;
};

// Expected values come from tests/expected/octaves_decades.py (its table
// tests/expected/octaves_decades.txt): float32 in, the logarithms and the quotient in float64,
// the powers in longdouble, the result rounded to float32.
const Case kCases[] = {
    {"ratio 2 to octaves", ratio_to_octaves, 2.0f, 1.0f},
    {"ratio 10 to octaves", ratio_to_octaves, 10.0f, 3.32192802f},
    {"ratio 1.5 to octaves", ratio_to_octaves, 1.5f, 0.584962487f},
    {"ratio 1 to octaves", ratio_to_octaves, 1.0f, 0.0f},
    {"largest ratio to octaves", ratio_to_octaves, 3.4e38f, 127.998802f},
    {"ratio 2 to decades", ratio_to_decades, 2.0f, 0.30103001f},
    {"ratio 1000 to decades", ratio_to_decades, 1000.0f, 3.0f},
    {"ratio 1.5 to decades", ratio_to_decades, 1.5f, 0.176091254f},
    {"largest ratio to decades", ratio_to_decades, 3.4e38f, 38.5314789f},
    {"octaves 0.5 to ratio", octaves_to_ratio, 0.5f, 1.41421354f},
    {"octaves 3 to ratio", octaves_to_ratio, 3.0f, 8.0f},
    {"octaves 10 to ratio", octaves_to_ratio, 10.0f, 1024.0f},
    {"octaves 127.5 to ratio", octaves_to_ratio, 127.5f, 2.40615965e+38f},
    {"decades 2 to ratio", decades_to_ratio, 2.0f, 100.0f},
    {"decades 0.5 to ratio", decades_to_ratio, 0.5f, 3.1622777f},
    {"decades 38.5 to ratio", decades_to_ratio, 38.5f, 3.16227774e+38f},
};

TEST(OctavesDecades, MatchesIndependentEvaluation) {
  for (const Case& c : kCases) {
    // A fresh latch for each row keeps an error from one conversion out of the next row's check.
    console::ErrorLatch errors;
    // The comparison is exact, so a last-bit change in rounding fails the row.
    EXPECT_EQ(c.formula(c.input, errors), c.expected) << c.name;
    EXPECT_FALSE(errors.raised()) << c.name;
  }
}

TEST(OctavesDecades, RatioBeyondTheFloatRangeIsInfinite) {
  // 2^128 and 10^39 are beyond the largest 32-bit number.
  console::ErrorLatch errors;
  // The table's 127.5 octaves and 38.5 decades still give finite ratios, so these inputs lie just
  // past the limit.
  EXPECT_EQ(octaves_to_ratio(128.0f, errors), std::numeric_limits<float>::infinity());
  EXPECT_EQ(decades_to_ratio(39.0f, errors), std::numeric_limits<float>::infinity());
  // One check covers both calls, since they share the latch.
  EXPECT_FALSE(errors.raised());
}

}  // namespace
}  // namespace zephira::calc
