#include "calc/crystal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

namespace {

using zephira::calc::crystal_for_code;
using zephira::calc::find_formula_code;
using zephira::calc::FormulaCode;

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

TEST(CrystalForCode, InfiniteFirstIfCarriesThrough) {
  const float inf = std::numeric_limits<float>::infinity();
  const auto high = crystal_for_code(code("A"), 150.0f, inf);
  EXPECT_EQ(high.crystal_mhz, inf);
  EXPECT_EQ(high.pll_reference_khz, inf);
  const auto low = crystal_for_code(code("B"), 450.0f, inf);
  EXPECT_EQ(low.crystal_mhz, -inf);
  EXPECT_EQ(low.pll_reference_khz, -inf);
}

TEST(FormulaCodes, MultiplierIsExactlyDivisorOver256) {
  for (const FormulaCode& entry : zephira::calc::kFormulaCodes) {
    EXPECT_EQ(entry.multiplier * 256.0f, entry.reference_divisor) << entry.letter;
  }
}

TEST(FormulaCodes, LookupTakesOneUpperCaseLetter) {
  for (const char* letter : {"A", "B", "C", "D", "E", "F"}) {
    EXPECT_EQ(code(letter).letter, letter[0]);
  }
  for (const char* other : {"", "a", "f", "G", "AA", " A"}) {
    EXPECT_EQ(find_formula_code(other), nullptr) << '"' << other << '"';
  }
}

// Each band's formula code leads to its band path (path A at 12800, the others 1000, 2000,
// 3000 and 5000 lines further on), as the band menu's rows say.
TEST(ReceiverBands, EachBandLeadsToItsCodesPath) {
  struct Expected {
    std::string_view answer;
    float low_mhz, high_mhz;
    int path_line;
  };
  constexpr Expected kExpected[] = {
      {"1", 118, 137, 12800}, {"2", 118, 174, 12800}, {"3", 136, 174, 12800},
      {"4", 174, 250, 17800}, {"5", 240, 310, 14800}, {"6", 360, 407, 15800},
      {"7", 400, 470, 13800}, {"8", 470, 520, 13800},
  };
  ASSERT_EQ(std::size(kExpected), zephira::calc::kReceiverBands.size());
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    const auto& band = zephira::calc::kReceiverBands[i];
    EXPECT_EQ(band.answer, kExpected[i].answer);
    EXPECT_EQ(band.low_edge_mhz, kExpected[i].low_mhz);
    EXPECT_EQ(band.high_edge_mhz, kExpected[i].high_mhz);
    EXPECT_EQ(code(std::string_view(&band.formula_code, 1)).band_path_line,
              kExpected[i].path_line);
  }
  EXPECT_EQ(code("F").band_path_line, 0);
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
  EXPECT_TRUE(crystal_outside_recommended_range(std::nextafter(12.25f, 0.0f)));
  EXPECT_TRUE(crystal_outside_recommended_range(std::nextafter(18.0f, 100.0f)));

  EXPECT_FALSE(pll_reference_outside_recommended_range(740.0f));
  EXPECT_FALSE(pll_reference_outside_recommended_range(1750.0f));
  EXPECT_TRUE(pll_reference_outside_recommended_range(std::nextafter(740.0f, 0.0f)));
  EXPECT_TRUE(pll_reference_outside_recommended_range(std::nextafter(1750.0f, 2000.0f)));
}

}  // namespace
