// Receive-antenna field strength and field-strength units. Expected values are 32-bit bit
// patterns that tests/expected/field_strength.py works out without the program's code, one
// rounding per step in 32-bit, 64-bit or extended precision; tests/expected/field_strength.txt
// lists them and `make test-expected` checks both.
#include "calc/field_strength.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using zephira::calc::dbuvm_to_uvm;
using zephira::calc::field_strength_to_power;
using zephira::calc::field_strength_at_level;
using zephira::calc::isotropic_received_level;
using zephira::calc::uvm_to_dbuvm;
using zephira::console::ErrorLatch;

std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }
float from_bits(std::uint32_t b) { return std::bit_cast<float>(b); }

// Mismatch loss of a VSWR of 1.5: 10 log10(1 / 0.96) through the 32-bit rho of 0.2.
const float kMismatchLossVswr15 = from_bits(0x3e358aed);  // .1772878

struct PowerCase {
  const char* name;
  float power_dbm, frequency_mhz, gain_dbi, cable_loss_db, mismatch_loss_db;
  std::uint32_t level_bits, field_bits;
};

TEST(PowerToFieldStrength, WorkedValues) {
  const PowerCase cases[] = {
      // T = -50; E = 10^-2.5 * 100 * 7255.197 = 2294.2947 (shown 2294.295).
      {"matched", -50.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0xc2480000, 0x450f64b7},
      // T = -50 - 2.15 + 1.5 + ML = -50.47271; E = 2172.769.
      {"gain, loss and mismatch", -50.0f, 100.0f, 2.15f, 1.5f, kMismatchLossVswr15, 0xc249e40f,
       0x4507cc4e},
      // 50 dBm: E = 2.294295E+08.
      {"high level", 50.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0x42480000, 0x4d5acd0e},
  };
  // The dialogue's two formula steps: T, then E from the stored T.
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(bits(isotropic_received_level(c.power_dbm, c.gain_dbi, c.cable_loss_db,
                                            c.mismatch_loss_db)),
              c.level_bits)
        << c.name;
    EXPECT_EQ(bits(field_strength_at_level(from_bits(c.level_bits), c.frequency_mhz, errors)),
              c.field_bits)
        << c.name;
    EXPECT_FALSE(errors.raised()) << c.name;
  }
}

TEST(PowerToFieldStrength, OrderOfTheLevelTerms) {
  // ML + ((P - Gr) + Lc) in 32-bit: (1 - 1E8) + 1E8 is 0 in this order.
  EXPECT_EQ(isotropic_received_level(1.0f, 1e8f, 1e8f, 0.0f), 0.0f);
}

TEST(PowerToFieldStrength, VeryHighLevelOverflowsWithoutError) {
  ErrorLatch errors;
  const float level = isotropic_received_level(1000.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(field_strength_at_level(level, 100.0f, errors),
            std::numeric_limits<float>::infinity());
  EXPECT_FALSE(errors.raised());
}

TEST(FieldStrengthToPower, WorkedValues) {
  struct Case {
    const char* name;
    float field_uvm, frequency_mhz, gain_dbi, cable_loss_db, mismatch_loss_db;
    std::uint32_t power_bits;
  };
  const Case cases[] = {
      // 20 log10(1000 / (100 * 7255.197)) = -57.21299.
      {"1000 uV/m matched", 1000.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0xc264da19},
      // The field strength shown for -50 dBm with gain, loss and mismatch, fed back:
      // one unit of the last place off -50, shown as -50.
      {"fed back", 2172.769f, 100.0f, 2.15f, 1.5f, kMismatchLossVswr15, 0xc2480001},
      {"large field", 123456700.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0x42327820},  // 44.61731
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    const float p = field_strength_to_power(c.field_uvm, c.frequency_mhz, c.gain_dbi,
                                            c.cable_loss_db, c.mismatch_loss_db, errors);
    EXPECT_EQ(bits(p), c.power_bits) << c.name << ": " << p;
    EXPECT_FALSE(errors.raised()) << c.name;
  }
}

TEST(FieldStrengthToPower, ExtremeInputsStayInsideTheLogarithm) {
  // The quotient is formed in 64-bit, so neither the smallest nor the largest 32-bit
  // inputs reach a logarithm of zero or infinity.
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float huge = std::numeric_limits<float>::max();
  ErrorLatch errors;
  EXPECT_TRUE(std::isfinite(field_strength_to_power(tiny, huge, 0.0f, 0.0f, 0.0f, errors)));
  EXPECT_TRUE(std::isfinite(field_strength_to_power(huge, tiny, 0.0f, 0.0f, 0.0f, errors)));
  EXPECT_FALSE(errors.raised());
}

TEST(UvmToDbuvm, WorkedValues) {
  struct Case {
    float field_uvm;
    std::uint32_t level_bits;
  };
  const Case cases[] = {
      {1000.0f, 0x42700001},  // 60.0000038: 2.302585 is not the exact ln 10
      {0.5f, 0xc0c0a8c2},     // 20 log10(0.5) = -6.0206
      {1.0f, 0x00000000},     // ln 1 = 0
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(bits(uvm_to_dbuvm(c.field_uvm, errors)), c.level_bits) << c.field_uvm;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(DbuvmToUvm, WorkedValuesAndLimits) {
  struct Case {
    float level_dbuvm;
    std::uint32_t field_bits;
  };
  const Case cases[] = {
      {60.0f, 0x447a0000},    // 1000
      {0.0f, 0x3f800000},     // 1
      {-20.0f, 0x3dcccccd},   // the 32-bit .1
      {770.6f, 0x7f7eead4},   // 3.388432E+38, still finite
      {770.7f, 0x7f800000},   // overflows to infinity
      {-903.0f, 0x00000001},  // the smallest subnormal
      {-904.0f, 0x00000000},  // underflows to 0
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(bits(dbuvm_to_uvm(c.level_dbuvm, errors)), c.field_bits) << c.level_dbuvm;
    EXPECT_FALSE(errors.raised());
  }
}

}  // namespace
