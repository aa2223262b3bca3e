#include "calc/antenna_factor.h"

#include <limits>

#include <gtest/gtest.h>

namespace zephira::calc {
namespace {

// Expected values come from tests/expected/antenna_factor.py (its table
// tests/expected/antenna_factor.txt): Zo / Rr in float32, every other step in float64, the
// result rounded to float32.
TEST(AntennaFactor, ConvertGainFactor) {
  struct Case {
    float known_db, frequency_mhz, radiation_ohms, line_ohms, expected_db;
  };
  const Case cases[] = {
      {10.0f, 100.0f, 50.0f, 50.0f, -1.41999841f},  // 20 ln 100 / 2.302585 is 40.0000016
      {2.15f, 100.0f, 73.0f, 50.0f, 8.0735302f},
      {0.0f, 1.0f, 50.0f, 50.0f, -31.4200001f},
      {-1.419998f, 100.0f, 50.0f, 50.0f, 10.0f},  // the shown gain back to the factor
      {8.07353f, 100.0f, 73.0f, 50.0f, 2.1500001f},  // the shown factor back to the gain
  };
  for (const Case& c : cases) {
    console::ErrorLatch errors;
    EXPECT_EQ(convert_gain_factor(c.known_db, c.frequency_mhz, c.radiation_ohms, c.line_ohms,
                                  errors),
              c.expected_db)
        << c.known_db;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(AntennaFactor, ImpedanceRatioUnderflowRaisesError5) {
  console::ErrorLatch errors;
  convert_gain_factor(0.0f, 100.0f, 1e30f, 1e-30f, errors);
  EXPECT_EQ(errors.code(), console::kErrorOutsideDomain);
}

TEST(AntennaFactor, ImpedanceRatioOverflowGivesMinusInfinity) {
  console::ErrorLatch errors;
  EXPECT_EQ(convert_gain_factor(0.0f, 100.0f, 1e-30f, 1e30f, errors),
            -std::numeric_limits<float>::infinity());
  EXPECT_FALSE(errors.raised());
}

}  // namespace
}  // namespace zephira::calc
