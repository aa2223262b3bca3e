// Expected figures come from tests/expected/monopole.py (its table tests/expected/monopole.txt),
// which works each formula at the program's widths (float32 operations, float64 for the 39.37
// steps, the sine of the float64-widened argument rounded to float32, longdouble for the square);
// the 39.37 and quarter-wavelength checks below are worked by hand beside them.
#include "calc/monopole.h"

#include <gtest/gtest.h>

namespace {

using namespace zephira::calc;
using zephira::console::ErrorLatch;

constexpr float kPi = 3.14159265358979323846f;

struct MonopoleCase {
  float height_in;
  float frequency_mhz;
  float wavelength_in;
  float wavelength_m;
  float effective_height_in;
  float effective_height_m;
  float radiation_resistance_ohm;
  bool caution;
};

// At 10 MHz: a short height, the stored quarter wavelength (295.275), just above it, above
// a quarter and between a half and a whole wavelength (negative He).
constexpr MonopoleCase kCases[] = {
    {12.0f, 10.0f, 1181.09998f, 30.0f, 6.00203753f, 0.152452052f, 0.0407519974f, false},
    {295.275f, 10.0f, 1181.09998f, 30.0f, 187.97789f, 4.77464819f, 24.6740112f, false},
    {295.3f, 10.0f, 1181.09998f, 30.0f, 188.002899f, 4.77528334f, 24.6781902f, true},
    {400.0f, 10.0f, 1181.09998f, 30.0f, 338.565155f, 8.59957218f, 45.2799988f, true},
    {900.0f, 10.0f, 1181.09998f, 30.0f, -174.311661f, -4.42752504f, 229.229996f, true},
};

// Each formula step of the dialogue, fed with the Quantities stored before it.
TEST(ShortMonopole, FiguresAtTenMegahertz) {
  for (const MonopoleCase& c : kCases) {
    SCOPED_TRACE(c.height_in);
    ErrorLatch errors;
    EXPECT_EQ(wavelength_in(c.frequency_mhz, kInchesPerMetre), c.wavelength_in);
    EXPECT_EQ(wavelength_m(c.frequency_mhz), c.wavelength_m);
    EXPECT_EQ(monopole_effective_height_in(c.height_in, c.wavelength_in, kPi, errors),
              c.effective_height_in);
    EXPECT_EQ(monopole_effective_height_m(c.effective_height_in), c.effective_height_m);
    EXPECT_EQ(monopole_radiation_resistance_ohm(c.height_in, c.wavelength_m, kPi),
              c.radiation_resistance_ohm);
    EXPECT_EQ(monopole_height_caution(c.height_in, c.wavelength_in), c.caution);
    EXPECT_FALSE(errors.raised());
  }
}

TEST(ShortMonopole, UsesThirtyNineThirtySevenInchesPerMetre) {
  // 39.37 * 30 = 1181.1 (the loops' 39.36 would give 1180.8).
  EXPECT_EQ(wavelength_in(10.0f, kInchesPerMetre), 1181.1f);
}

TEST(ShortMonopole, QuarterWavelengthIsNoCaution) {
  // The 32-bit quarter of the stored 1181.1 is the 32-bit 295.275: strict comparison.
  static_assert(1181.1f / 4.0f == 295.275f);
  EXPECT_FALSE(monopole_height_caution(295.275f, 1181.1f));
  EXPECT_TRUE(monopole_height_caution(295.27502f, 1181.1f));
}

}  // namespace
