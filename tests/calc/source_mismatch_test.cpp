#include "calc/source_mismatch.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace zephira::calc {
namespace {

// Expected values come from tests/expected/source_mismatch.py (its table
// tests/expected/source_mismatch.txt): sums and products in float32, Rt^2, the sum under the
// root and 0.5 / Rg in longdouble, the root, 1 / root and the logarithm chain in float64, every
// stored value rounded to float32.
TEST(SourceLoadMismatch, AllStoredQuantities) {
  struct Case {
    float rg, xg, rload;
    SourceLoadMismatch expected;
  };
  const Case cases[] = {
      {50.0f, 50.0f, 50.0f,
       {100.0f, 0.00894427206f, 0.00400000019f, 0.00999999978f, 0.00499999989f, 0.96909976f}},
      {50.0f, 0.0f, 75.0f,
       {125.0f, 0.00800000038f, 0.00480000069f, 0.00999999978f, 0.00499999989f, 0.177286953f}},
      {75.0f, 0.0f, 50.0f,
       {125.0f, 0.00800000038f, 0.00320000038f, 0.00666666683f, 0.00333333341f, 0.177287221f}},
      {10.0f, 100.0f, 50.0f,
       {60.0f, 0.00857492909f, 0.00367647037f, 0.0500000007f, 0.0250000022f, 8.32508945f}},
      {1.0f, 0.0f, 1000000.0f,
       {1000001.0f, 9.99998974e-07f, 9.99997951e-07f, 0.5f, 0.25f, 53.9794083f}},
  };
  for (const Case& c : cases) {
    console::ErrorLatch errors;
    const SourceLoadMismatch m = source_load_mismatch_loss(c.rg, c.xg, c.rload, errors);
    EXPECT_EQ(m.total_resistance_ohms, c.expected.total_resistance_ohms) << c.rg;
    EXPECT_EQ(m.load_current_a, c.expected.load_current_a) << c.rg;
    EXPECT_EQ(m.load_power_w, c.expected.load_power_w) << c.rg;
    EXPECT_EQ(m.matched_current_a, c.expected.matched_current_a) << c.rg;
    EXPECT_EQ(m.available_power_w, c.expected.available_power_w) << c.rg;
    EXPECT_EQ(m.loss_db, c.expected.loss_db) << c.rg;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(SourceLoadMismatch, MatchGivesNegativeZero) {
  console::ErrorLatch errors;
  const float loss = source_load_mismatch_loss(50.0f, 0.0f, 50.0f, errors).loss_db;
  EXPECT_EQ(loss, 0.0f);
  EXPECT_TRUE(std::signbit(loss));
}

TEST(SourceLoadMismatch, NearMatchGivesTinyNegativeLoss) {
  // The load one 32-bit step above 50 ohms draws a little more than the available power.
  console::ErrorLatch errors;
  const float load = std::nextafter(50.0f, 100.0f);
  EXPECT_EQ(source_load_mismatch_loss(50.0f, 0.0f, load, errors).loss_db, -5.17719343e-07f);
}

TEST(SourceLoadMismatch, ZeroPowerRatioRaisesError5) {
  struct Case {
    float rg, xg, rload;
  };
  // I is 0 (Xg squared overflows), I * I is 0, or Pavail is infinite.
  const Case cases[] = {{50.0f, 1e20f, 50.0f}, {50.0f, 0.0f, 3.8e22f}, {2.7e-20f, 0.0f, 50.0f}};
  for (const Case& c : cases) {
    console::ErrorLatch errors;
    source_load_mismatch_loss(c.rg, c.xg, c.rload, errors);
    EXPECT_EQ(errors.code(), console::kErrorOutsideDomain) << c.rg << " " << c.xg;
  }
}

TEST(SourceLoadMismatch, VanishingAvailablePowerGivesInfiniteLoss) {
  console::ErrorLatch errors;
  EXPECT_EQ(source_load_mismatch_loss(2e22f, 0.0f, 50.0f, errors).loss_db,
            -std::numeric_limits<float>::infinity());
  EXPECT_FALSE(errors.raised());
}

}  // namespace
}  // namespace zephira::calc
