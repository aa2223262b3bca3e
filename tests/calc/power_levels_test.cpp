// The power-level formulas, step by step. Every expected value is the exact 32-bit result
// (nine significant digits name a float exactly) that tests/expected/power_levels.py works
// out without the program's code, one rounding per step in 32-bit, 64-bit or extended
// precision; tests/expected/power_levels.txt lists them and `make test-expected` checks both.
#include "calc/power_levels.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using zephira::calc::dbm_to_microvolts;
using zephira::calc::dbm_to_milliwatts;
using zephira::calc::microvolts_to_dbm;
using zephira::calc::milliwatts_to_dbm;
using zephira::console::ErrorLatch;

constexpr float kInf = std::numeric_limits<float>::infinity();

struct DbmToMicrovoltsCase {
  float power_dbm, impedance_ohms;
  float power_w, volts, microvolts;
};

TEST(DbmToMicrovolts, EveryStoredStep) {
  const DbmToMicrovoltsCase cases[] = {
      {0.0f, 50.0f, 0.00100000005f, 0.223606795f, 223606.797f},      // sqrt(0.05) V
      {-107.0f, 50.0f, 1.99526319e-14f, 9.9881504e-07f, 0.99881506f},  // just under 1 uV
      {10.0f, 50.0f, 0.00999999978f, 0.707106769f, 707106.75f},      // sqrt(0.5) V
      {0.0f, 75.0f, 0.00100000005f, 0.273861289f, 273861.281f},      // sqrt(0.075) V
      {398.0f, 50.0f, 6.30956227e+36f, 1.77617032e+19f, 1.77617035e+25f},
      {-421.5f, 1.0f, 1.40129846e-45f, 3.74339207e-23f, 3.74339197e-17f},  // W subnormal
      {-422.0f, 1.0f, 0.0f, 0.0f, 0.0f},                 // the watts round to zero
      {399.0f, 50.0f, 7.94331036e+36f, kInf, kInf},      // W * Z passes the 32-bit range
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    const auto r = dbm_to_microvolts(c.power_dbm, c.impedance_ohms, errors);
    EXPECT_EQ(r.power_w, c.power_w) << c.power_dbm << " dBm into " << c.impedance_ohms;
    EXPECT_EQ(r.volts, c.volts) << c.power_dbm << " dBm into " << c.impedance_ohms;
    EXPECT_EQ(r.microvolts, c.microvolts) << c.power_dbm << " dBm into " << c.impedance_ohms;
    EXPECT_FALSE(errors.raised());
  }
}

struct MicrovoltsToDbmCase {
  float microvolts, impedance_ohms;
  float volts, power_mw, power_dbm;
};

TEST(MicrovoltsToDbm, EveryStoredStep) {
  const MicrovoltsToDbmCase cases[] = {
      // 10 log10(2E-11): about -106.99
      {1.0f, 50.0f, 9.99999997e-07f, 1.99999999e-11f, -106.989708f},
      {1000000.0f, 50.0f, 1.0f, 20.0f, 13.0103006f},  // 10 log10(20)
      // V * V, then / Z, then 1000 *: multiplying by 1000 first would give -85.40607
      {12.0f, 50.0f, 1.20000004e-05f, 2.88000002e-09f, -85.4060822f},
      {1.9e-16f, 50.0f, 1.90000002e-22f, 1.40129846e-42f, -418.534698f},  // W subnormal
      {5e24f, 50.0f, 4.99999999e+18f, kInf, kInf},  // W passes the 32-bit range
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    const auto r = microvolts_to_dbm(c.microvolts, c.impedance_ohms, errors);
    EXPECT_EQ(r.volts, c.volts) << c.microvolts << " uV into " << c.impedance_ohms;
    EXPECT_EQ(r.power_mw, c.power_mw) << c.microvolts << " uV into " << c.impedance_ohms;
    EXPECT_EQ(r.power_dbm, c.power_dbm) << c.microvolts << " uV into " << c.impedance_ohms;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(MicrovoltsToDbm, PowerRoundingToZeroRaisesError5) {
  ErrorLatch errors;
  const auto r = microvolts_to_dbm(1e-20f, 50.0f, errors);
  EXPECT_EQ(r.power_mw, 0.0f);
  EXPECT_EQ(r.power_dbm, 0.0f);  // the checked logarithm gives 0 after raising
  EXPECT_EQ(errors.code(), 5);
}

TEST(DbmToMilliwatts, PowersOfTen) {
  const struct {
    float power_dbm, power_mw;
  } cases[] = {
      {0.0f, 1.0f},
      {-30.0f, 0.00100000005f},
      {30.0f, 1000.0f},
      {385.0f, 3.16227774e+38f},
      {386.0f, kInf},                    // above about 385.32 dBm
      {-451.5f, 1.40129846e-45f},        // the smallest subnormal
      {-452.0f, 0.0f},                   // below about -451.545 dBm
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(dbm_to_milliwatts(c.power_dbm, errors), c.power_mw) << c.power_dbm;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(MilliwattsToDbm, TenLogThroughTheSevenDigitConstant) {
  const struct {
    float power_mw, power_dbm;
  } cases[] = {
      {1.0f, 0.0f},
      {2.0f, 3.01030016f},  // the exact ln 10 would give 3.01029992
      {0.5f, -3.01030016f},
      {1000.0f, 30.0000019f},
      {7.0f, 8.45098114f},  // shows as 8.450981; the exact ln 10 would show 8.45098
      {3.4e38f, 385.314819f},
      {1.4e-45f, -448.534698f},
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(milliwatts_to_dbm(c.power_mw, errors), c.power_dbm) << c.power_mw;
    EXPECT_FALSE(errors.raised());
  }
}

}  // namespace
