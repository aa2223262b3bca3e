// Expected figures come from tests/expected/ferrite_loop.py (its table
// tests/expected/ferrite_loop.txt), which works each formula at the program's widths (float32,
// float64 and longdouble as each step states).
#include "calc/ferrite_loop.h"

#include <gtest/gtest.h>

namespace {

using namespace zephira::calc;
using zephira::console::ErrorLatch;

constexpr float kPi = 3.14159265358979323846f;

struct FerriteCase {
  float turns, winding_diameter_in, winding_length_in, rod_length_in, permeability,
      frequency_mhz;
  float wavelength_in, area_in2, averaging_factor, area_m2, wave_number_per_m,
      effective_height_in, effective_height_m, radiation_resistance_ohm, inductance_uh,
      reactance_ohm;
  bool caution;
};

// 20 turns, 0.5 x 1 inch, 4-inch rod, mu 125, 1 MHz; the 300 MHz pair either side of the
// threshold (1.5 and 1 inch); a winding as long as its rod with mu 0.5; an area exactly
// equal to the stored threshold (0.21 inch at 2006.375 MHz), and just below it at 2006.3.
constexpr FerriteCase kCases[] = {
    {20, 0.5f, 1, 4, 125, 1, 11808.0f, 0.196349546f, 0.957499981f, 0.000126741725f,
     0.0209439509f, 0.250099152f, 0.00635414524f, 3.54218599e-07f, 255.102036f, 1602.85339f,
     false},
    {10, 1.5f, 1, 6, 40, 300, 39.3600006f, 1.76714587f, 0.971666694f, 0.00114067551f,
     6.28318548f, 109.64138f, 2.78560424f, 6126.86914f, 134.328354f, 253203.0f, true},
    {10, 1, 1, 6, 40, 300, 39.3600006f, 0.785398185f, 0.971666694f, 0.000506966899f,
     6.28318548f, 48.7295036f, 1.23804629f, 1210.24573f, 68.9655151f, 129996.938f, false},
    {1, 0.5f, 1, 1, 0.5f, 1, 11808.0f, 0.196349546f, 0.829999983f, 0.000126741725f,
     0.0209439509f, 4.33592286e-05f, 1.10160647e-06f, 1.06465782e-14f, 0.00255102036f,
     0.0160285346f, false},
    {1, 0.21f, 1, 1, 1, 2006.375f, 5.88524055f, 0.0346360579f, 0.829999983f, 2.23572388e-05f,
     42.0214233f, 0.0306917895f, 0.000779771071f, 0.0214741379f, 0.0010073093f, 12.6985712f,
     true},
    {1, 0.21f, 1, 1, 1, 2006.3f, 5.88546085f, 0.0346360579f, 0.829999983f, 2.23572388e-05f,
     42.0198479f, 0.0306906421f, 0.000779741909f, 0.0214709174f, 0.0010073093f, 12.6980953f,
     false},
};

// Each formula step of the dialogue, fed with the Quantities stored before it.
TEST(FerriteLoop, Figures) {
  for (const FerriteCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.turns << " turns, " << c.winding_diameter_in
                                    << " inch at " << c.frequency_mhz << " MHz");
    ErrorLatch errors;
    EXPECT_EQ(loop_wavelength_in(c.frequency_mhz), c.wavelength_in);
    EXPECT_EQ(ferrite_loop_area_in2(c.winding_diameter_in, kPi), c.area_in2);
    EXPECT_EQ(ferrite_averaging_factor(c.winding_length_in, c.rod_length_in), c.averaging_factor);
    EXPECT_EQ(loop_area_m2(c.area_in2), c.area_m2);
    EXPECT_EQ(loop_wave_number_per_m(c.wavelength_in, kPi), c.wave_number_per_m);
    EXPECT_EQ(ferrite_loop_effective_height_in(c.permeability, c.turns, c.area_in2,
                                               c.averaging_factor, c.wavelength_in, kPi),
              c.effective_height_in);
    EXPECT_EQ(loop_effective_height_m(c.effective_height_in), c.effective_height_m);
    EXPECT_EQ(loop_radiation_resistance_ohm(
                  ferrite_loop_moment_m2(c.turns, c.area_m2, c.permeability, c.averaging_factor),
                  c.wave_number_per_m, kPi, errors),
              c.radiation_resistance_ohm);
    EXPECT_EQ(ferrite_loop_inductance_uh(c.permeability, c.turns, c.winding_diameter_in,
                                         c.winding_length_in),
              c.inductance_uh);
    EXPECT_EQ(loop_reactance_ohm(c.inductance_uh, c.frequency_mhz, kPi), c.reactance_ohm);
    EXPECT_EQ(ferrite_area_caution(c.area_in2, c.wavelength_in), c.caution);
    EXPECT_FALSE(errors.raised());
  }
}

TEST(FerriteLoop, WorkedInductance) {
  // 125 * (20 * ((0.5 * 0.25) / 2 * 20)) / (10 + 2.25) = 125 * 25 / 12.25 = 255.10204 uH.
  EXPECT_EQ(ferrite_loop_inductance_uh(125, 20, 0.5f, 1), 255.102036f);
}

}  // namespace
