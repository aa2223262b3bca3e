/*
 * Checks the crystal and PLL reference frequencies worked out from a channel frequency and first
 * IF, together with the tables and limits around them. A letter is looked up to get its
 * FormulaCode, whose divisor k and sign for the first IF then drive the calculation. Frequencies
 * are compared exactly, with no tolerance, so a change in the order or width of the roundings can
 * fail the tests. The band table is held to a copy of the menu text, and the range checks are
 * tried at their limits and just outside.
 */
#include "calc/crystal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

using zephira::calc::crystal_for_code;
using zephira::calc::find_formula_code;
using zephira::calc::FormulaCode;

// The letter must be one the lookup finds, because the result refers to the entry behind the
// returned pointer.
const FormulaCode& code(std::string_view letter) {
  const FormulaCode* found = find_formula_code(letter);
  EXPECT_NE(found, nullptr) << letter;
  return *found;
}

// Expected values: tests/expected/crystal_frequency.py (table crystal_frequency.txt), in
// numpy.float32 with one rounding per operation: t = channel +/- 1st IF, crystal = (k/256) * t,
// reference = 1000 * (crystal / k).
struct CrystalCase {
  std::string_view code;
  float channel_mhz;
  float first_if_mhz;
  float crystal_mhz;
  float pll_reference_khz;
};

// Several rows sit on or just past a recommended limit: C at 240.25 MHz gives (240.25 + 73.35) *
// 10 / 256 = 12.25, and B at 448 MHz with no IF gives a reference of exactly 1750. A and F at 150
// MHz share the same t, yet their references differ in the last place, because the crystal is
// rounded before it is divided by k.
constexpr CrystalCase kCrystalCases[] = {
    {"A", 150.0f, 73.35f, 15.704297065734863f, 872.4609375f},
    {"A", 118.0f, 73.35f, 13.454297065734863f, 747.4609375f},
    {"A", 150.0f, 0.0f, 10.546875f, 585.9375f},
    {"A", 100.0f, 73.35f, 12.188672065734863f, 677.1484375f},
    {"A", 256.0f, 0.0f, 18.0f, 1000.0f},
    {"A", 256.1f, 0.0f, 18.00703239440918f, 1000.390625f},
    {"B", 450.0f, 73.35f, 14.712890625f, 1471.2890625f},
    {"B", 448.0f, 0.0f, 17.5f, 1750.0f},
    {"B", 449.0f, 0.0f, 17.5390625f, 1753.90625f},
    {"B", 50.0f, 73.35f, -0.9121093153953552f, -91.21092987060547f},
    {"C", 240.25f, 73.35f, 12.25f, 1225.0f},
    {"C", 240.24f, 73.35f, 12.249608993530273f, 1224.9609375f},
    {"D", 407.0f, 73.35f, 18.246484756469727f, 1303.3203125f},
    {"E", 200.0f, 73.35f, 14.94882869720459f, 1067.7734375f},
    {"F", 150.0f, 73.35f, 10.469532012939453f, 872.4609985351562f},
};

TEST(CrystalForCode, ThirtyTwoBitResultsForEachCode) {
  for (const CrystalCase& c : kCrystalCases) {
    const auto result = crystal_for_code(code(c.code), c.channel_mhz, c.first_if_mhz);
    EXPECT_EQ(result.crystal_mhz, c.crystal_mhz) << c.code << " " << c.channel_mhz;
    EXPECT_EQ(result.pll_reference_khz, c.pll_reference_khz) << c.code << " " << c.channel_mhz;
  }
}

// Code A adds the first IF and code B subtracts it, so an infinite IF comes out with opposite
// signs; k is positive and keeps the sign.
TEST(CrystalForCode, InfiniteFirstIfCarriesThrough) {
  const float inf = std::numeric_limits<float>::infinity();
  const auto high = crystal_for_code(code("A"), 150.0f, inf);
  EXPECT_EQ(high.crystal_mhz, inf);
  EXPECT_EQ(high.pll_reference_khz, inf);
  const auto low = crystal_for_code(code("B"), 450.0f, inf);
  EXPECT_EQ(low.crystal_mhz, -inf);
  EXPECT_EQ(low.pll_reference_khz, -inf);
}

TEST(FormulaCodes, CrystalIsTheFirstLocalOscillatorTimesKOver256) {
  // The multiplier is exactly k/256, so the crystal frequency is t * k / 256 formed in
  // 32-bit (the division by 256 is exact) for every channel frequency and 1st IF.
  for (const FormulaCode& entry : zephira::calc::kFormulaCodes) {
    // 0.1 makes t negative for the codes that subtract, and 3e30 is so large that the 73.35 is
    // lost in rounding while t * k stays finite.
    for (const float channel_mhz : {150.0f, 118.0f, 407.0f, 256.1f, 0.1f, 3e30f}) {
      const float t = entry.first_if_added ? channel_mhz + 73.35f : channel_mhz - 73.35f;
      EXPECT_EQ(crystal_for_code(entry, channel_mhz, 73.35f).crystal_mhz,
                (t * entry.reference_divisor) / 256.0f)
          << entry.letter << " " << channel_mhz;
    }
  }
}

TEST(FormulaCodes, LookupTakesOneUpperCaseLetter) {
  for (const char* letter : {"A", "B", "C", "D", "E", "F"}) {
    EXPECT_EQ(code(letter).letter, letter[0]);
  }
  // The match is exact: no case folding, no trimming, and no acceptance of a longer string by its
  // first letter.
  for (const char* other : {"", "a", "f", "G", "AA", " A"}) {
    EXPECT_EQ(find_formula_code(other), nullptr) << '"' << other << '"';
  }
}

// The band menu as the screen shows it names each band's edges and formula code; the band
// table holds the same, band by band.
TEST(ReceiverBands, EdgesAndCodesAreTheBandMenus) {
  constexpr std::string_view kBandMenu =
      " 1) 118-137 MHz (A)             6) 360-407 MHz (D)"
      " 2) 118-174 MHz (A)             7) 400-470 MHz (B)"
      " 3) 136-174 MHz (A)             8) 470-520 MHz (B)"
      " 4) 174-250 MHz (E)             9) GO TO FORMULA CODE MENU"
      " 5) 240-310 MHz (C)";
  const auto& bands = zephira::calc::kReceiverBands;
  // Item 9 of the menu leads to another menu, so it has no band.
  ASSERT_EQ(bands.size(), 8u);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const auto& band = bands[i];
    // Index 3 gives "4) 174-250 MHz (E)". Going through int keeps decimals out of the text.
    const std::string shown = std::to_string(i + 1) + ") " +
                              std::to_string(static_cast<int>(band.low_edge_mhz)) + "-" +
                              std::to_string(static_cast<int>(band.high_edge_mhz)) + " MHz (" +
                              band.formula_code + ")";
    EXPECT_NE(kBandMenu.find(shown), std::string_view::npos) << shown;
    // The cast above drops any fraction, so an edge of 118.5 would still read as 118; these two
    // checks rule that out.
    EXPECT_EQ(band.low_edge_mhz, static_cast<int>(band.low_edge_mhz)) << shown;
    EXPECT_EQ(band.high_edge_mhz, static_cast<int>(band.high_edge_mhz)) << shown;
    // The code is a single char with no terminator, hence the explicit length of 1.
    EXPECT_NE(find_formula_code(std::string_view(&band.formula_code, 1)), nullptr) << shown;
  }
}

TEST(Ranges, LimitsBelongToTheRange) {
  using zephira::calc::crystal_outside_recommended_range;
  using zephira::calc::outside_band;
  using zephira::calc::pll_reference_outside_recommended_range;
  EXPECT_FALSE(outside_band(118.0f, 137.0f, 118.0f));
  EXPECT_FALSE(outside_band(118.0f, 137.0f, 137.0f));
  EXPECT_TRUE(outside_band(118.0f, 137.0f, 137.5f));
  EXPECT_TRUE(outside_band(118.0f, 137.0f, std::nextafter(118.0f, 0.0f)));

  EXPECT_FALSE(crystal_outside_recommended_range(12.25f));
  EXPECT_FALSE(crystal_outside_recommended_range(18.0f));
  // 12.25 and 18 are exact in 32-bit, so nextafter gives the closest value outside each limit.
  EXPECT_TRUE(crystal_outside_recommended_range(std::nextafter(12.25f, 0.0f)));
  EXPECT_TRUE(crystal_outside_recommended_range(std::nextafter(18.0f, 100.0f)));

  EXPECT_FALSE(pll_reference_outside_recommended_range(740.0f));
  EXPECT_FALSE(pll_reference_outside_recommended_range(1750.0f));
  EXPECT_TRUE(pll_reference_outside_recommended_range(std::nextafter(740.0f, 0.0f)));
  EXPECT_TRUE(pll_reference_outside_recommended_range(std::nextafter(1750.0f, 2000.0f)));
}

}  // namespace
