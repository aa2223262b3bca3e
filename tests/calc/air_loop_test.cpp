// Expected figures come from tests/expected/air_loop.py (its table tests/expected/air_loop.txt),
// which works each formula at the program's widths (float32, float64 and longdouble as each
// step states); the winding-length refusals are worked by hand beside them.
#include "calc/air_loop.h"

#include <gtest/gtest.h>

namespace {

using namespace zephira::calc;
using zephira::console::ErrorLatch;
using zephira::console::kErrorOutsideDomain;

constexpr float kPi = 3.14159265358979323846f;

struct AirLoopCase {
  LoopShape shape;
  float turns, winding_length_in, loop_diameter_in, frequency_mhz;
  float area_in2, wavelength_in, effective_height_in, effective_height_m, area_m2;
  float wave_number_per_m, radiation_resistance_ohm, inductance_uh, reactance_ohm;
  float square_wl, circular_wl;
  bool caution;
};

constexpr auto S = LoopShape::Square;
constexpr auto C = LoopShape::Circular;

// Ten turns over 1 inch, a 24-inch loop, at 1 and 1.5 MHz; one turn over 0.1 inch, a
// 12-inch loop, at 1 MHz (the circular inductance is 36/55 uH).
constexpr AirLoopCase kCases[] = {
    {S, 10, 1, 24, 1, 576.0f, 11808.0f, 3.06496859f, 0.077870138f, 0.37180239f, 0.0209439509f,
     5.31984515e-05f, 186.540436f, 1172.06812f, 0.0813648328f, 0.0639219582f, false},
    {S, 10, 1, 24, 1.5f, 576.0f, 7872.0f, 4.59745264f, 0.116805196f, 0.37180239f, 0.0314159282f,
     0.000269317214f, 186.540436f, 1758.10217f, 0.122047246f, 0.0958829373f, true},
    {C, 10, 1, 24, 1, 452.389343f, 11808.0f, 2.40722084f, 0.0611590669f, 0.29201293f,
     0.0209439509f, 3.28154856e-05f, 122.033897f, 766.761597f, 0.0813648328f, 0.0639219582f,
     false},
    {C, 10, 1, 24, 1.5f, 452.389343f, 7872.0f, 3.61083126f, 0.0917385966f, 0.29201293f,
     0.0314159282f, 0.000166128433f, 122.033897f, 1150.14233f, 0.122047246f, 0.0958829373f,
     false},
    {S, 1, 0.1f, 12, 1, 144.0f, 11808.0f, 0.0766242146f, 0.00194675347f, 0.0929505974f,
     0.0209439509f, 3.32490337e-08f, 1.17706788f, 7.39573574f, 0.00407247478f, 0.003200331f,
     false},
    {C, 1, 0.1f, 12, 1, 113.097336f, 11808.0f, 0.0601805151f, 0.00152897649f, 0.0730032325f,
     0.0209439509f, 2.05096775e-08f, 0.654545426f, 4.11263037f, 0.00407247478f, 0.003200331f,
     false},
};

// Each formula step of the dialogue, fed with the Quantities stored before it.
TEST(SmallAirLoop, Figures) {
  for (const AirLoopCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << (c.shape == S ? "square " : "circular ") << c.turns
                                    << " turns at " << c.frequency_mhz << " MHz");
    ErrorLatch errors;
    EXPECT_EQ(air_loop_area(c.shape, c.loop_diameter_in, kPi), c.area_in2);
    EXPECT_EQ(loop_wavelength_in(c.frequency_mhz), c.wavelength_in);
    EXPECT_EQ(air_loop_effective_height_in(c.area_in2, c.turns, c.wavelength_in, kPi),
              c.effective_height_in);
    EXPECT_EQ(loop_effective_height_m(c.effective_height_in), c.effective_height_m);
    EXPECT_EQ(loop_area_m2(c.area_in2), c.area_m2);
    EXPECT_EQ(loop_wave_number_per_m(c.wavelength_in, kPi), c.wave_number_per_m);
    EXPECT_EQ(loop_radiation_resistance_ohm(air_loop_moment_m2(c.turns, c.area_m2),
                                            c.wave_number_per_m, kPi, errors),
              c.radiation_resistance_ohm);
    if (c.shape == C) {
      EXPECT_EQ(circular_loop_inductance_uh(c.turns, c.winding_length_in, c.area_in2, kPi, errors),
                c.inductance_uh);
    } else {
      const float side_cm = square_loop_side_cm(c.area_in2, errors);
      const float winding_cm = square_loop_winding_cm(c.winding_length_in);
      EXPECT_EQ(square_loop_inductance_uh(c.turns, side_cm, winding_cm, errors), c.inductance_uh);
    }
    EXPECT_EQ(loop_reactance_ohm(c.inductance_uh, c.frequency_mhz, kPi), c.reactance_ohm);
    EXPECT_FALSE(errors.raised());

    const auto lengths = loop_conductor_lengths(c.winding_length_in, c.loop_diameter_in,
                                                c.turns, c.frequency_mhz, kPi);
    EXPECT_EQ(lengths.square_wl, c.square_wl);
    EXPECT_EQ(lengths.circular_wl, c.circular_wl);
    EXPECT_EQ(conductor_length_caution(c.shape == S ? lengths.square_wl : lengths.circular_wl),
              c.caution);
  }
}

TEST(SmallAirLoop, SquareCoilInCentimetres) {
  // 2.5407 cm per inch: sqrt(576) = 24 inches, 1 inch of winding.
  ErrorLatch errors;
  EXPECT_EQ(square_loop_side_cm(576.0f, errors), 60.976799f);
  EXPECT_EQ(square_loop_winding_cm(1.0f), 2.54069996f);
}

TEST(SmallAirLoop, SquareInductanceLogOfZeroRaisesError5) {
  // An area that rounded to zero (a side below about 2.6E-23 inches), or an infinite
  // winding length, makes the logarithm's argument zero.
  const float tiny_area = air_loop_area(S, 1e-23f, kPi);
  EXPECT_EQ(tiny_area, 0.0f);
  {
    ErrorLatch errors;
    const float side = square_loop_side_cm(tiny_area, errors);
    square_loop_inductance_uh(1, side, square_loop_winding_cm(0.1f), errors);
    EXPECT_EQ(errors.code(), kErrorOutsideDomain);
  }
  {
    ErrorLatch errors;
    square_loop_inductance_uh(2, 10.0f, square_loop_winding_cm(2e38f), errors);
    EXPECT_EQ(errors.code(), kErrorOutsideDomain);
  }
  {
    // The circular formula takes the same tiny loop without an error.
    ErrorLatch errors;
    EXPECT_EQ(circular_loop_inductance_uh(1, 0.1f, air_loop_area(C, 1e-23f, kPi), kPi, errors),
              0.0f);
    EXPECT_FALSE(errors.raised());
  }
}

TEST(SmallAirLoop, WindingShorterThanItsTurnsIsRefused) {
  // 10 turns of 0.05-inch conductor need 0.5 inch (10 * 0.05 in 32-bit is exactly 0.5f).
  EXPECT_FALSE(winding_too_short(10, 0.05f, 0.5f));
  EXPECT_TRUE(winding_too_short(10, 0.05f, 0.49f));
  EXPECT_TRUE(winding_too_short(2, 0.05f, 0.0f));
  EXPECT_TRUE(winding_too_short(2, 0.05f, -1.0f));
}

TEST(SmallAirLoop, CautionOnlyAboveTheStoredTenth) {
  // One turn of 0.1 inch, a 1-inch circular loop: at 364.35793 MHz the conductor length is
  // exactly the 32-bit 0.1, at 364.358 MHz the next value but one above it.
  const auto at_tenth = loop_conductor_lengths(0.1f, 1.0f, 1.0f, 364.35793f, kPi);
  EXPECT_EQ(at_tenth.circular_wl, 0.1f);
  EXPECT_FALSE(conductor_length_caution(at_tenth.circular_wl));
  const auto above = loop_conductor_lengths(0.1f, 1.0f, 1.0f, 364.358f, kPi);
  EXPECT_EQ(above.circular_wl, 0.100000016f);
  EXPECT_TRUE(conductor_length_caution(above.circular_wl));
}

}  // namespace
