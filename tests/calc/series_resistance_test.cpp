#include "calc/series_resistance.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace zephira::calc {
namespace {

// Expected values come from tests/expected/series_resistance.py (its table
// tests/expected/series_resistance.txt): sums and quotient in float32, the logarithm chain in
// float64; the exponent in float64 and the power, quotient and difference in longdouble; each
// result rounded to float32.
TEST(SeriesResistance, InsertionLoss) {
  struct Case {
    float zo, rx, loss_db;
  };
  const Case cases[] = {
      {50.0f, 100.0f, 6.02059984f},  // 20 log10(2)
      {50.0f, 50.0f, 3.52182484f},   // 20 log10(1.5)
      {50.0f, 900.0f, 20.0f},
      {50.0f, 1.0f, 0.0864274502f},  // 20 log10(1.01)
  };
  for (const Case& c : cases) {
    console::ErrorLatch errors;
    EXPECT_EQ(insertion_loss_of_series_resistance(c.zo, c.rx, errors), c.loss_db) << c.rx;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(SeriesResistance, TinyResistanceGivesNegativeZero) {
  // 100 + 1E-30 stays 100 in 32-bit: ln 1 times -20 is a negative zero.
  console::ErrorLatch errors;
  const float loss = insertion_loss_of_series_resistance(50.0f, 1e-30f, errors);
  EXPECT_EQ(loss, 0.0f);
  EXPECT_TRUE(std::signbit(loss));
  EXPECT_FALSE(errors.raised());
}

TEST(SeriesResistance, LogarithmOfZeroRaisesError5) {
  struct Case {
    float zo, rx;
  };
  // Zo / (2 Zo + Rx) underflows to 0, or 2 Zo (+ Rx) overflows to infinity.
  const Case cases[] = {{1e-30f, 1e20f}, {2e38f, 1.0f}, {1e38f, 2e38f}};
  for (const Case& c : cases) {
    console::ErrorLatch errors;
    insertion_loss_of_series_resistance(c.zo, c.rx, errors);
    EXPECT_EQ(errors.code(), console::kErrorOutsideDomain) << c.zo << " " << c.rx;
  }
}

TEST(SeriesResistance, ResistanceForLoss) {
  struct Case {
    float zo, loss_db, rx;
  };
  const Case cases[] = {
      {50.0f, 20.0f, 900.000122f},  // a little above 900: the base is 2.718282, not e
      {50.0f, 6.0f, 99.5262375f},
      {50.0f, 0.0f, 0.0f},
      {50.0f, 730.0f, 3.16229437e+38f},
      {50.0f, 731.0f, std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) {
    console::ErrorLatch errors;
    EXPECT_EQ(series_resistance_for_insertion_loss(c.zo, c.loss_db, errors), c.rx) << c.loss_db;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(SeriesResistance, HugeImpedanceGivesNotANumber) {
  // 2 Zo is infinite, and infinity minus infinity is undefined.
  console::ErrorLatch errors;
  EXPECT_TRUE(std::isnan(series_resistance_for_insertion_loss(2e38f, 1.0f, errors)));
  EXPECT_FALSE(errors.raised());
}

}  // namespace
}  // namespace zephira::calc
