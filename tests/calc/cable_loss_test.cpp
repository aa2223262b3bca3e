#include "calc/cable_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace zephira::calc {
namespace {

// Expected Quantities come from tests/expected/coax_cable_loss.py (its table is
// coax_cable_loss.txt), which works each step with numpy.float32, Python floats and
// numpy.longdouble (80-bit), one rounding per operation: 64-bit logarithms stored as 32-bit,
// the line in 32-bit, the powers in extended, q in 32-bit and its logarithm, the factor and
// the subtraction in 64-bit. The table rows' own values and the tolerances are by hand.

const CableAttenuation& row(int number) { return *kCableAttenuations.at(number - 1); }

TEST(CableTable, OnlyTheUserDefinedRowAsksForItsAttenuations) {
  EXPECT_FALSE(kCableAttenuations[19].has_value());
  for (std::size_t i = 0; i < 19; ++i) EXPECT_TRUE(kCableAttenuations[i].has_value()) << i + 1;
}

struct LossCase {
  std::string_view name;
  CableAttenuation cable;
  float length_ft;
  float vswr;
  float freq_mhz;
  float matched_db;
  float added_db;
  float total_db;
};

// The user-defined cable of 2 dB at 10 MHz and 8 dB at 100 MHz over 50 feet, per 100 ft.
constexpr CableAttenuation kUserCable{4.0f, 16.0f, 10.0f, 100.0f};

TEST(CableLoss, MatchedAddedAndTotalLossesAndEdges) {
  const LossCase cases[] = {
      // Their fields, as coax_cable_loss.py lays them out: 4.69, 0.16, 4.85 / 14.57, 0.51,
      // 15.09 / 9.22, 0.50, 9.72.
      {"row 8, 100 ft, VSWR 1.5, 100 MHz", row(8), 100, 1.5f, 100, 0x1.2c3634p+2f,
       0x1.41f7ep-3f, 0x1.3645f4p+2f},
      {"row 8, 250 ft, VSWR 2, 146 MHz", row(8), 250, 2, 146, 0x1.d25f08p+3f, 0x1.0599dap-1f,
       0x1.e2b8a6p+3f},
      {"user-defined, 100 ft, VSWR 2, 40 MHz", kUserCable, 100, 2, 40, 0x1.26e866p+3f,
       0x1.025a5cp-1f, 0x1.370e0cp+3f},
      // Extrapolated above the row's high frequency: fields 17.60, 1.25, 18.85.
      {"row 8, 100 ft, VSWR 3, 1000 MHz", row(8), 100, 3, 1000, 0x1.19a5aap+4f,
       0x1.3fc274p+0f, 0x1.2da1d2p+4f},
      // At the row's own frequencies: its attenuation, up to the last places; VSWR 1
      // leaves a residue of either sign.
      {"row 8 at 10 MHz, VSWR 1", row(8), 100, 1, 10, 1.25f, 0x1.e03dbcp-23f, 0x1.400004p+0f},
      {"row 8 at 400 MHz, VSWR 1", row(8), 100, 1, 400, 0x1.4ccccep+3f, 0x1.194ceep-21f,
       0x1.4cccd0p+3f},
      // Row 7's slope in 32-bit differs from its 64-bit quotient in the last place, and
      // the field shows it (64.26, not 64.25).
      {"row 7, 1000 ft, 178 MHz", row(7), 1000, 1.5f, 178, 0x1.01052p+6f, 0x1.6b1692p-3f,
       0x1.01baacp+6f},
      {"row 8 at 100 MHz, VSWR 1 (negative residue)", row(8), 100, 1, 100, 0x1.2c3634p+2f,
       -0x1.d423bp-23f, 0x1.2c3634p+2f},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(c.name);
    console::ErrorLatch errors;
    const CableLoss r = cable_loss(c.cable, c.length_ft, c.vswr, c.freq_mhz, errors);
    EXPECT_FALSE(errors.raised());
    EXPECT_EQ(r.matched_db, c.matched_db);
    EXPECT_EQ(r.added_db, c.added_db);
    EXPECT_EQ(total_attenuation_db(r.matched_db, r.added_db), c.total_db);
  }
}

TEST(CableLoss, EveryRowGivesItsOwnAttenuationAtItsOwnFrequencies) {
  // The line passes through both of the row's points: over 100 ft at F_lo and F_hi the
  // matched attenuation is A_lo and A_hi up to rounding in the last 32-bit places.
  for (int n = 1; n <= 19; ++n) {
    SCOPED_TRACE(n);
    const CableAttenuation& c = row(n);
    console::ErrorLatch errors;
    EXPECT_NEAR(cable_loss(c, 100, 1, c.f_lo_mhz, errors).matched_db, c.a_lo_db, 4e-6f * c.a_lo_db);
    EXPECT_NEAR(cable_loss(c, 100, 1, c.f_hi_mhz, errors).matched_db, c.a_hi_db, 4e-6f * c.a_hi_db);
    // Twice the length, twice the loss.
    EXPECT_NEAR(cable_loss(c, 200, 1, c.f_hi_mhz, errors).matched_db, 2 * c.a_hi_db, 8e-6f * c.a_hi_db);
    EXPECT_FALSE(errors.raised());
  }
}

TEST(CableLoss, StepsForRow8Over100FtAtVswr1Point5And100Mhz) {
  // Row 8 at 100 MHz: k = ln(10.4 / 1.25) / ln 40 from the 32-bit logarithms, rho = 0.2.
  console::ErrorLatch errors;
  const CableLoss r = cable_loss(row(8), 100, 1.5f, 100, errors);
  EXPECT_EQ(r.ln_a_lo, static_cast<float>(std::log(static_cast<double>(1.25f))));
  EXPECT_EQ(r.ln_f_hi, static_cast<float>(std::log(400.0)));
  EXPECT_EQ(r.slope, 0x1.260f94p-1f);
  EXPECT_EQ(r.ln_a, 1.5456048f);
  EXPECT_EQ(r.reflection, 0.2f);
  EXPECT_EQ(r.loss_ratio, 2.9449697f);
}

TEST(CableLoss, NonFiniteResultsRaiseNoErrorThemselves) {
  struct Case {
    std::string_view name;
    CableAttenuation cable;
    float length_ft, vswr, freq_mhz;
    bool matched_finite;
    bool added_nan;  // otherwise +infinite
  };
  const Case cases[] = {
      // rho rounds to 1: q divides by zero.
      {"VSWR 1.7E+07", row(8), 100, 1.7e7f, 100, true, false},
      // A_m about 202 dB: R * R passes the 32-bit range, q is infinite.
      {"row 16, 3000 MHz, 300 ft", row(16), 300, 1.5f, 3000, true, false},
      // A_m 1348.88 dB: R itself is infinite, q is not a number.
      {"row 16, 3000 MHz, 2000 ft", row(16), 2000, 1.5f, 3000, true, true},
      // A_m beyond the 32-bit range.
      {"row 16, 1E+38 MHz, 1E+38 ft", row(16), 1e38f, 1.5f, 1e38f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console::ErrorLatch errors;
    const CableLoss r = cable_loss(c.cable, c.length_ft, c.vswr, c.freq_mhz, errors);
    EXPECT_FALSE(errors.raised());
    EXPECT_EQ(std::isfinite(r.matched_db), c.matched_finite);
    if (c.added_nan) {
      EXPECT_TRUE(std::isnan(r.added_db));
    } else {
      EXPECT_TRUE(std::isinf(r.added_db) && r.added_db > 0);
    }
  }
  // 1348.88 dB, shown in a widened field.
  console::ErrorLatch errors;
  EXPECT_EQ(cable_loss(row(16), 2000, 1.5f, 3000, errors).matched_db, 0x1.513836p+10f);
}

TEST(CableLoss, AttenuationRoundedToZeroRaisesError5) {
  // 1E-40 dB over 1E+10 feet is 1E-48 dB per 100 ft: 0 in 32-bit, whose logarithm fails.
  const float a_lo = attenuation_per_100ft(1e-40f, 1e10f);
  EXPECT_EQ(a_lo, 0.0f);
  console::ErrorLatch errors;
  cable_loss({a_lo, 1, 10, 100}, 100, 2, 40, errors);
  EXPECT_TRUE(errors.raised());
  EXPECT_EQ(errors.code(), console::kErrorOutsideDomain);
}

TEST(CableLoss, EqualLogarithmsMakeTheSlopeInfinite) {
  // Two frequencies one 32-bit step apart have the same 32-bit logarithm.
  const float f_lo = 10.0f;
  const float f_hi = std::nextafter(f_lo, 100.0f);
  console::ErrorLatch errors;
  const CableLoss above = cable_loss({1, 2, f_lo, f_hi}, 100, 2, 40, errors);
  EXPECT_TRUE(std::isinf(above.slope));
  EXPECT_TRUE(std::isinf(above.matched_db));
  // At the low frequency itself the line is 0 times infinity: not a number.
  const CableLoss at = cable_loss({1, 2, f_lo, f_hi}, 100, 2, f_lo, errors);
  EXPECT_TRUE(std::isnan(at.matched_db));
  EXPECT_FALSE(errors.raised());
}

TEST(CableLoss, UserDefinedNormalisation) {
  // (100 x A) / L_ref in 32-bit: 2 dB and 8 dB over 50 ft are 4 and 16 dB per 100 ft.
  EXPECT_EQ(attenuation_per_100ft(2, 50), 4.0f);
  EXPECT_EQ(attenuation_per_100ft(8, 50), 16.0f);
  // The product is rounded before the division: 100 x 3.4E+38 is already infinite.
  EXPECT_TRUE(std::isinf(attenuation_per_100ft(3.4e38f, 1000)));
}

}  // namespace
}  // namespace zephira::calc
