// Far-field path loss, distance in wavelengths, field strength and site attenuation.
// Expected values are 32-bit bit patterns that tests/expected/far_field.py works out without
// the program's code, one rounding per step in 32-bit, 64-bit or extended precision;
// tests/expected/far_field.txt lists them and `make test-expected` checks both.
#include "calc/far_field.h"
#include "calc/field_strength.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

using zephira::calc::distance_in_wavelengths;
using zephira::calc::far_field_received_level;
using zephira::calc::far_field_path_loss;
using zephira::calc::far_field_site_attenuation;
using zephira::calc::field_strength_at_level;
using zephira::console::ErrorLatch;
using zephira::console::kErrorOutsideDomain;

std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }
float from_bits(std::uint32_t b) { return std::bit_cast<float>(b); }

// The stored pi: the 32-bit number nearest to pi.
constexpr float kPi = 3.1415927410125732f;
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(FarFieldPathLoss, WorkedValues) {
  struct Case {
    float frequency_mhz, distance_m;
    std::uint32_t loss_bits;
  };
  const Case cases[] = {
      {100.0f, 1000.0f, 0x4290e230},  // 20 log10(100 pi 1000 / 75) = 72.44177
      {1.0f, 1.0f, 0xc1dc7741},       // -27.55823
      {300.0f, 1.0f, 0x41afdfa3},     // 21.9842
      {100.0f, 2.9f, 0x41ad8493},     // 21.68973
      // pi * D is formed first: (F * pi) * D would round to 51.52662.
      {3.0f, 3000.0f, 0x424e1b44},  // 51.52663
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(bits(far_field_path_loss(c.frequency_mhz, c.distance_m, kPi, errors)), c.loss_bits)
        << c.frequency_mhz << " MHz, " << c.distance_m << " m";
    EXPECT_FALSE(errors.raised());
  }
}

TEST(FarFieldPathLoss, ArgumentRoundingToZeroRaisesError5) {
  // 1E-25 * (pi * 1E-25) / 75 is far below the smallest 32-bit subnormal.
  ErrorLatch errors;
  far_field_path_loss(1e-25f, 1e-25f, kPi, errors);
  EXPECT_EQ(errors.code(), kErrorOutsideDomain);
}

TEST(FarFieldPathLoss, OverflowingArgumentGivesInfinityWithoutError) {
  ErrorLatch errors;
  EXPECT_EQ(far_field_path_loss(1e38f, 1e38f, kPi, errors), kInf);
  EXPECT_FALSE(errors.raised());
}

TEST(DistanceInWavelengths, Values) {
  struct Case {
    float frequency_mhz, distance_m;
    std::uint32_t wavelength_bits, wavelengths_bits;
  };
  const Case cases[] = {
      {100.0f, 1000.0f, 0x40400000, 0x43a6aaab},  // 3 m; the 32-bit 1000/3
      {1.0f, 1.0f, 0x43960000, 0x3b5a740e},       // 300 m; the 32-bit 1/300
      {300.0f, 1.0f, 0x3f800000, 0x3f800000},     // exactly one wavelength
      {100.0f, 3.0f, 0x40400000, 0x3f800000},     // exactly one wavelength
      {100.0f, 2.9f, 0x40400000, 0x3f777778},     // .9666667
      {1e-38f, 1.0f, 0x7f800000, 0x00000000},     // 300 / F overflows: NW is 0
  };
  for (const auto& c : cases) {
    const auto r = distance_in_wavelengths(c.frequency_mhz, c.distance_m);
    EXPECT_EQ(bits(r.wavelength_m), c.wavelength_bits) << c.frequency_mhz;
    EXPECT_EQ(bits(r.wavelengths), c.wavelengths_bits) << c.frequency_mhz;
  }
}

TEST(FarFieldFieldStrength, WorkedValues) {
  struct Case {
    const char* name;
    float mismatch_loss_db;
    std::uint32_t level_bits, field_bits;
  };
  // 30 dBm, 0 dBi, 0 dB at 100 MHz over 1000 m (path loss 72.44177).
  const float path_loss = from_bits(0x4290e230);
  const Case cases[] = {
      {"matched", 0.0f, 0xc229c460, 0x45ab29cc},  // PR -42.44177, E 5477.225
      // VSWR 2: ML = 10 log10(9/8) through the 32-bit 1/3, .5115252; E 5163.976.
      {"VSWR 2", from_bits(0x3f02f351), 0xc22bd02e, 0x45a15fce},
  };
  // The dialogue's two formula steps: PR, then E from the stored PR.
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(bits(far_field_received_level(30.0f, 0.0f, 0.0f, c.mismatch_loss_db, path_loss)),
              c.level_bits)
        << c.name;
    EXPECT_EQ(bits(field_strength_at_level(from_bits(c.level_bits), 100.0f, errors)),
              c.field_bits)
        << c.name;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(FarFieldFieldStrength, OrderOfTheLevelTerms) {
  // (((Gt + Pt) - Lc) - ML) - PL in 32-bit: 1E8 + 1 - 1E8 is 0 in this order.
  EXPECT_EQ(far_field_received_level(1.0f, 1e8f, 1e8f, 0.0f, 0.0f), 0.0f);
}

TEST(FarFieldSiteAttenuation, WorkedValues) {
  struct Case {
    float frequency_mhz, distance_m, transmit_gain_dbi, receive_gain_dbi, cable_loss_db;
    std::uint32_t attenuation_bits;
  };
  const Case cases[] = {
      // 60 + 40 - 27.55822 with the logarithms taken apart: 72.44179, two units of the
      // last shown digit above the path loss of the same path (72.44177).
      {100.0f, 1000.0f, 0.0f, 0.0f, 0.0f, 0x4290e232},
      // -27.55822, one unit of the last shown digit above the path loss (-27.55823).
      {1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0xc1dc773c},
      // 20 + 40 - 27.55822 - 10 - 3 + 2 = 21.44178.
      {100.0f, 10.0f, 10.0f, 3.0f, 2.0f, 0x41ab88c5},
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    const float sa = far_field_site_attenuation(c.frequency_mhz, c.distance_m, c.transmit_gain_dbi,
                                                c.receive_gain_dbi, c.cable_loss_db, errors);
    EXPECT_EQ(bits(sa), c.attenuation_bits) << c.frequency_mhz << " MHz: " << sa;
    EXPECT_FALSE(errors.raised());
  }
}

}  // namespace
