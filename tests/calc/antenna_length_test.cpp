// Formulas of menu item 16. Unless a comment says otherwise, every expected value comes from
// tests/expected/antenna_length.py (monopoles, dipoles and the resonance search) or
// tests/expected/telescoping_aerial.py (the KTA-1 and KTB-1 aerials), whose tables are the
// .txt files beside them: numpy float32, Python floats and numpy longdouble (80-bit), one
// rounding per operation in the width each module lists for it.
#include "calc/antenna_length.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace zephira::calc {
namespace {

class AntennaLengthTest : public ::testing::Test {
 protected:
  void SetUp() override { console::set_extended_precision(); }
  console::ErrorLatch errors;
};

TEST_F(AntennaLengthTest, ShorteningConstantIsTheExtendedValueNearest677Over30) {
  // 677/30 = 22.5666...; the nearest value with a 64-bit mantissa, written out exactly.
  EXPECT_EQ(kShorteningConstant,
            22.56666666666666666747620428878917664405889809131622314453125L);
  // Not the 64-bit value of 677/30 widened.
  EXPECT_NE(kShorteningConstant, static_cast<long double>(677.0 / 30.0));
}

TEST_F(AntennaLengthTest, WireDiameterAndWavelength) {
  EXPECT_EQ(wire_diameter_m(0.1f), 0.00254000514f);
  EXPECT_EQ(wire_diameter_m(0.25f), 0.0063500125f);
  EXPECT_EQ(wavelength_m(100.0f), 3.0f);
}

struct LengthCase {
  float frequency_mhz;
  float diameter_in;
  MonopoleDipoleLengths lengths;
  float correction_factor;
};

TEST_F(AntennaLengthTest, LengthDirection) {
  const LengthCase cases[] = {
      // 100 MHz, 0.1-inch wire: nominal 0.75 x 39.37 and 1.5 x 39.37 inches, CF about .963.
      {100.0f, 0.1f, {29.5275002f, 59.0550003f, 28.4305038f, 56.8610077f}, 0.962848365f},
      // Wire of 1.5 x 39.37 inches (wavelength / diameter = 2): CF above 1.
      {100.0f, 59.055f, {29.5275002f, 59.0550003f, 51.2427063f, 102.485413f}, 1.73542309f},
      // Wavelength / diameter rounds to the smallest 32-bit number: no error.
      {1e38f, 1e11f, {2.95274997e-35f, 5.90549995e-35f, 2.95914e-35f, 5.91828e-35f}, 1.00216413f},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.frequency_mhz);
    SCOPED_TRACE(c.diameter_in);
    const float lambda = wavelength_m(c.frequency_mhz);
    const float k = shortening_fraction(lambda / wire_diameter_m(c.diameter_in), errors);
    const float cf = correction_factor(k);
    EXPECT_EQ(cf, c.correction_factor);
    const MonopoleDipoleLengths got = monopole_dipole_lengths(lambda, cf);
    EXPECT_EQ(got.monopole_nominal_in, c.lengths.monopole_nominal_in);
    EXPECT_EQ(got.dipole_nominal_in, c.lengths.dipole_nominal_in);
    EXPECT_EQ(got.monopole_corrected_in, c.lengths.monopole_corrected_in);
    EXPECT_EQ(got.dipole_corrected_in, c.lengths.dipole_corrected_in);
    EXPECT_FALSE(errors.raised());
  }
}

TEST_F(AntennaLengthTest, ShorteningFractionOfARatioThatRoundedToZeroRaisesError5) {
  // 10^38 MHz with a 10^12-inch wire: 300 / f / d is below the 32-bit range.
  const float ratio = wavelength_m(1e38f) / wire_diameter_m(1e12f);
  ASSERT_EQ(ratio, 0.0f);
  // The logarithm gives 0 after raising the error, so K is C / (0 - 1) / 100.
  EXPECT_EQ(shortening_fraction(ratio, errors), -0.225666672f);
  EXPECT_EQ(errors.code(), console::kErrorOutsideDomain);
}

TEST_F(AntennaLengthTest, ShorteningFractionNearE) {
  // By hand: a ratio just above e (2.71828...) gives a very large K and a very negative CF;
  // a ratio below e a negative K and a CF above 1.
  EXPECT_LT(correction_factor(shortening_fraction(2.72f, errors)), -100.0f);
  EXPECT_GT(correction_factor(shortening_fraction(2.0f, errors)), 1.0f);
  EXPECT_FALSE(errors.raised());
}

TEST_F(AntennaLengthTest, TrialLengthAtOneMegahertz) {
  // 75 x 39.37 inches times the correction factor at 1 MHz for a 0.25-inch wire.
  const Trial t = trial_length(1.0f, wire_diameter_m(0.25f), errors);
  EXPECT_EQ(t.correction_factor, 0.976885736f);
  EXPECT_EQ(t.length_in, 2884.49951f);
}

struct SearchCase {
  float target_in;
  float diameter_in;
  float frequency_mhz;
  float correction_factor;
  float length_in;
  std::optional<float> previous_length_in;
  std::uint64_t trials;
};

// The search for the case's target and wire ends as the case says, without an error.
void expect_search(const SearchCase& c) {
  SCOPED_TRACE(c.target_in);
  console::ErrorLatch errors;
  const ResonanceSearch r = resonance_search(c.target_in, wire_diameter_m(c.diameter_in), errors);
  EXPECT_EQ(r.frequency_mhz, c.frequency_mhz);
  EXPECT_EQ(r.last.correction_factor, c.correction_factor);
  EXPECT_EQ(r.last.length_in, c.length_in);
  EXPECT_EQ(r.previous_length_in, c.previous_length_in);
  EXPECT_EQ(r.trials, c.trials);
  EXPECT_FALSE(errors.raised());
}

TEST_F(AntennaLengthTest, ResonanceSearch) {
  const SearchCase cases[] = {
      // A 28-inch monopole of 0.1-inch wire: 130 trials.
      {28.0f, 0.1f, 101.52771f, 0.962755382f, 28.0f, 28.0000019f, 130},
      // 3000 inches is longer than the trial length at 1 MHz: found below 1 MHz.
      {3000.0f, 0.1f, 0.963523865f, 0.978942215f, 3000.00024f, 3000.00024f, 44},
      // 100 inches of 0.25-inch wire: near 28.5 MHz.
      {100.0f, 0.25f, 28.4885464f, 0.964814246f, 100.000023f, 100.000023f, 66},
      // The target is the trial length at 1 MHz: the first trial ends the search, and there
      // is no previous length.
      {2884.49951f, 0.25f, 1.0f, 0.976885736f, 2884.49951f, std::nullopt, 1},
      // Shorter than every positive trial length: the trial lengths turn negative where the
      // wavelength falls to about 3.4 wire diameters, and the search settles there.
      {1e-6f, 0.01f, 346716.75f, 0.000118076801f, 1.00557952e-06f, 1.00557952e-06f, 346728},
  };
  for (const SearchCase& c : cases) expect_search(c);
}

// The slowest searches from the keyboard, each worked by the numpy evaluation in
// tests/expected/slowest_searches.py. The wire is so thick that the ratio of wavelength to
// diameter is a subnormal 32-bit number at every trial, the correction factor stays above
// 1 and no two trial lengths agree until 75 / f stops changing in 32 bits: 75 / 9082898
// and 75 / 9082897 round to the same number, so the trial at 9082898 MHz repeats the one
// before it. The second target lies between the trial lengths at 9082896 and 9082897 MHz:
// the search overshoots at 9082897, goes back to 9082896 with a step of 0.1 MHz, which no
// longer changes the frequency, and ends two trials later, at 9082899 trials, the most a
// search can take.
TEST_F(AntennaLengthTest, SlowestSearches) {
  const SearchCase cases[] = {
      {1e-38f, 4.217e37f, 9082898.0f, 1.0023936f, 0.00032586712f, 0.00032586712f, 9082898},
      {325874717e-12f, 170206952e29f, 9082896.0f, 1.00241685f, 0.000325874746f,
       0.000325874746f, 9082899},
  };
  for (const SearchCase& c : cases) expect_search(c);
}

// The ratio of wavelength to diameter as the search widens it equals the 32-bit division
// widened, bit for bit, also where the quotient is subnormal, rounds to zero or to the
// smallest normal number, or falls exactly on a midpoint of the subnormal grid.
TEST_F(AntennaLengthTest, WidenedQuotientIsThe32BitDivision) {
  const auto same = [](float q, float d) {
    const double widened = widened_f32_quotient(q, d);
    const double divided = static_cast<double>(q / d);
    return std::bit_cast<std::uint64_t>(widened) == std::bit_cast<std::uint64_t>(divided) ||
           (std::isnan(widened) && std::isnan(divided));
  };
  const float specials[] = {0.0f,     -0.0f,    1.0f,     -3.0f,   0x1p-149f, 0x1p-126f,
                            0x1p127f, 1e38f,    3e-5f,    8.6e36f, INFINITY,  -INFINITY,
                            NAN,      0x1.fffffep127f};
  for (const float q : specials) {
    for (const float d : specials) EXPECT_TRUE(same(q, d)) << q << " / " << d;
  }
  // Exact midpoints of the subnormal grid and their neighbours: (2j + 1) * 2^-150, ties
  // to even, and the largest subnormal quotients, which round up to 2^-126.
  for (const std::uint32_t j : {0u, 1u, 2u, 3u, 1000u, 0x3FFFFFu, 0x7FFFFEu, 0x7FFFFFu}) {
    const float q = static_cast<float>(2 * j + 1) * 0x1p-50f;
    const float near_2_100[] = {0x1p100f, std::nextafter(0x1p100f, 0.0f),
                                std::nextafter(0x1p100f, 1e38f)};
    for (const float d : near_2_100) {
      EXPECT_TRUE(same(q, d)) << j;
      EXPECT_TRUE(same(-q, d)) << j;
    }
  }
  // Pseudo-random 32-bit patterns whose quotient lands near or below 2^-126.
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state;
  };
  for (int i = 0; i < 200000; ++i) {
    const float q = std::bit_cast<float>(next());
    const auto d_bits = (std::bit_cast<std::uint32_t>(q) & 0x807FFFFFu) ^ (next() & 0x807FFFFFu);
    // An exponent that puts q / d between about 2^-160 and 2^-110.
    const int q_exponent = static_cast<int>((std::bit_cast<std::uint32_t>(q) >> 23) & 0xFFu);
    const int d_exponent = std::clamp(q_exponent + 110 + static_cast<int>(next() % 50u), 1, 254);
    const float d = std::bit_cast<float>(d_bits | (static_cast<std::uint32_t>(d_exponent) << 23));
    EXPECT_TRUE(same(q, d)) << std::hexfloat << q << " / " << d;
  }
}

TEST_F(AntennaLengthTest, ResonanceSearchDependsOnlyOnTargetAndDiameter) {
  // Each search starts afresh: one that ends on the trial length at 1 MHz, run between two
  // identical searches, changes nothing in the second.
  const float d = wire_diameter_m(0.25f);
  const ResonanceSearch first = resonance_search(100.0f, d, errors);
  const ResonanceSearch at_1_mhz = resonance_search(2884.49951f, d, errors);
  const ResonanceSearch again = resonance_search(100.0f, d, errors);
  EXPECT_EQ(at_1_mhz.frequency_mhz, 1.0f);
  EXPECT_EQ(again.frequency_mhz, first.frequency_mhz);
  EXPECT_EQ(again.frequency_mhz, 28.4885464f);
  EXPECT_EQ(again.trials, first.trials);
}

TEST_F(AntennaLengthTest, NominalResonantFrequencies) {
  // 75 / (28 / 39.37) and 150 / (28 / 39.37) in 64-bit.
  EXPECT_EQ(monopole_nominal_frequency_mhz(28.0f), 105.45536f);
  EXPECT_EQ(dipole_nominal_frequency_mhz(28.0f), 210.910721f);
  EXPECT_EQ(dipole_corrected_frequency_mhz(101.52771f), 203.05542f);
}

struct AerialLengthCase {
  Aerial aerial;
  float frequency_mhz;
  float nominal_in;
  float corrected_in;
  float correction_factor;
};

TEST_F(AntennaLengthTest, AerialLengthPath) {
  const AerialLengthCase cases[] = {
      {Aerial::Kta1, 80.0f, 36.9093742f, 36.6096764f, 0.991880238f},
      // 0.991 + (146 - 81.3) x (-0.00067711).
      {Aerial::Kta1, 146.0f, 20.2243156f, 19.1562881f, 0.947191f},
      {Aerial::Kta1, 270.0f, 10.9361115f, 9.44037247f, 0.863229334f},
      {Aerial::Ktb1, 144.0f, 20.5052071f, 20.0355949f, 0.977097809f},
      // Band limits: 243 MHz is band 1 (.9050001), just above it band 2 (.905).
      {Aerial::Ktb1, 243.0f, 12.1512346f, 10.9968681f, 0.905000091f},
      {Aerial::Ktb1, 243.0001f, 12.1512299f, 10.9968624f, 0.904999971f},
      {Aerial::Ktb1, 325.0f, 9.08538437f, 8.00422573f, 0.881000221f},
      {Aerial::Ktb1, 325.0001f, 9.08538246f, 8.00422192f, 0.881000042f},
      // 406 MHz is band 3 (.8939997); above it the 32-bit constant 0.894.
      {Aerial::Ktb1, 406.0f, 7.27278328f, 6.50186634f, 0.893999696f},
      {Aerial::Ktb1, 406.0001f, 7.27278185f, 6.50186682f, 0.894f},
      {Aerial::Ktb1, 450.0f, 6.56166697f, 5.86613035f, 0.894f},
      {Aerial::Ktb1, 520.0f, 5.67836523f, 5.07645893f, 0.894f},
  };
  for (const AerialLengthCase& c : cases) {
    SCOPED_TRACE(c.frequency_mhz);
    const float cf = aerial_correction_factor(c.aerial, c.frequency_mhz);
    EXPECT_EQ(cf, c.correction_factor);
    EXPECT_EQ(aerial_corrected_length_in(cf, c.frequency_mhz), c.corrected_in);
    EXPECT_EQ(aerial_nominal_length_in(c.frequency_mhz), c.nominal_in);
  }
}

struct AerialFrequencyCase {
  Aerial aerial;
  float length_in;
  float nominal_mhz;
  float corrected_mhz;
  float correction_factor;
};

TEST_F(AntennaLengthTest, AerialFrequencyPath) {
  const AerialFrequencyCase cases[] = {
      {Aerial::Kta1, 9.2f, 320.95108f, 275.795044f, 0.859305561f},
      {Aerial::Kta1, 20.0f, 147.637497f, 140.40065f, 0.950982332f},
      {Aerial::Kta1, 37.0f, 79.8040619f, 79.1993332f, 0.992422402f},
      {Aerial::Ktb1, 20.0f, 147.637497f, 144.2314f, 0.976929367f},
      // Band limits 11, 8 and 6.5 inches, each with a length just below it.
      {Aerial::Ktb1, 11.0f, 268.431824f, 242.942123f, 0.905042231f},
      {Aerial::Ktb1, 10.9999f, 268.434265f, 242.937881f, 0.905018151f},
      {Aerial::Ktb1, 10.9f, 270.894501f, 245.000885f, 0.904414415f},
      {Aerial::Ktb1, 8.0f, 369.09375f, 325.154938f, 0.880954862f},
      {Aerial::Ktb1, 7.9999f, 369.098358f, 325.186737f, 0.881029963f},
      {Aerial::Ktb1, 6.5f, 454.269226f, 406.125702f, 0.894019902f},
      {Aerial::Ktb1, 6.4999f, 454.276215f, 406.122955f, 0.894000053f},
      {Aerial::Ktb1, 6.0f, 492.125f, 439.959747f, 0.893999934f},
      {Aerial::Ktb1, 5.0f, 590.549988f, 527.951721f, 0.894000053f},
  };
  for (const AerialFrequencyCase& c : cases) {
    SCOPED_TRACE(c.length_in);
    const float f = aerial_resonant_frequency(c.aerial, c.length_in);
    EXPECT_EQ(f, c.corrected_mhz);
    EXPECT_EQ(aerial_nominal_frequency_mhz(c.length_in), c.nominal_mhz);
    EXPECT_EQ(frequency_correction_factor(c.length_in, f), c.correction_factor);
  }
}

TEST_F(AntennaLengthTest, AerialConstantsHaveTheirWidths) {
  // 9.2 and 0.894 are 32-bit constants (the nearest 32-bit numbers, written out exactly).
  EXPECT_EQ(static_cast<double>(kKta1LengthRangeIn.lowest), 9.19999980926513671875);
  EXPECT_EQ(static_cast<double>(kKtb1FactorAbove406Mhz), 0.893999993801116943359375);
  // The frequency path's band-4 factor is the 64-bit 0.894, the length path's the 32-bit.
  static_assert(std::is_same_v<decltype(kKtb1FactorBand4), const double>);
  static_assert(std::is_same_v<decltype(kKtb1FactorAbove406Mhz), const float>);
}

TEST_F(AntennaLengthTest, FrequencyPathSolvesTheLengthPath) {
  // The numerators and offsets of the frequency paths solve the length paths' correction
  // lines for the frequency: the corrected length at f, fed back, gives f again, up to the
  // 32-bit roundings of the length path. One frequency inside each straight-line band.
  const struct {
    Aerial aerial;
    float frequency_mhz;
  } cases[] = {
      {Aerial::Kta1, 80.0f},  {Aerial::Kta1, 146.0f}, {Aerial::Kta1, 270.0f},
      {Aerial::Ktb1, 150.0f}, {Aerial::Ktb1, 200.0f}, {Aerial::Ktb1, 280.0f},
      {Aerial::Ktb1, 380.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency_mhz);
    const float cf = aerial_correction_factor(c.aerial, c.frequency_mhz);
    const float length_in = aerial_corrected_length_in(cf, c.frequency_mhz);
    EXPECT_NEAR(aerial_resonant_frequency(c.aerial, length_in), c.frequency_mhz,
                2e-6f * c.frequency_mhz);
  }
}

TEST_F(AntennaLengthTest, AerialLengthBelowEveryBand) {
  // Below 5 inches no KTB-1 band holds (the dialogue refuses such lengths).
  EXPECT_TRUE(std::isnan(aerial_resonant_frequency(Aerial::Ktb1, 4.9f)));
}

}  // namespace
}  // namespace zephira::calc
