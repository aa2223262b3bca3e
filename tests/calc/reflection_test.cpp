// The reflection and mismatch formulas. Every expected value is the exact 32-bit result
// (nine significant digits name a float exactly) that tests/expected/reflection.py works
// out without the program's code, one rounding per step in 32-bit, 64-bit or extended
// precision; tests/expected/reflection.txt lists them and `make test-expected` checks both.
#include "calc/reflection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace zephira::calc;
using zephira::console::ErrorLatch;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kJustAboveOne = 1.00000012f;  // the next 32-bit value above 1

struct Case {
  float in, out;
};

TEST(VswrToReflection, ThirtyTwoBitQuotient) {
  const Case cases[] = {
      {3.0f, 0.5f},
      {2.0f, 0.333333343f},
      {1.5f, 0.200000003f},
      {1.002f, 0.000998988166f},
      {kJustAboveOne, 5.96046448e-08f},
      {16777216.0f, 0.99999994f},  // 2^24 still gives a coefficient below 1
      {16777218.0f, 0.999999762f},
      {16777220.0f, 1.0f},         // 2^24 + 4: S - 1 and 1 + S round alike
      {33554432.0f, 1.0f},         // 2^25
      {100000000.0f, 1.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(vswr_to_reflection(c.in), c.out) << c.in;
}

TEST(ReflectionToVswr, ThirtyTwoBitQuotient) {
  const Case cases[] = {
      {0.0f, 1.0f},
      {0.5f, 3.0f},
      {0.1f, 1.22222233f},
      {0.9999999f, 16777215.0f},
      {0.99999994f, 33554432.0f},  // the largest coefficient below 1
      {1.0f, kInf},                // 2 / 0
  };
  for (const auto& c : cases) EXPECT_EQ(reflection_to_vswr(c.in), c.out) << c.in;
}

TEST(ReturnLossToReflection, ExtendedPowerOfTen) {
  const Case cases[] = {
      {20.0f, 0.100000001f},
      {6.0f, 0.501187205f},
      {144.0f, 6.30957615e-08f},
      {2.6e-7f, 0.99999994f},
      {1e-7f, 1.0f},  // below about 2.6E-07 dB the coefficient rounds to 1
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(return_loss_to_reflection(c.in, errors), c.out) << c.in;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(ReflectionToReturnLoss, TwentyLogThroughTheSevenDigitConstant) {
  const Case cases[] = {
      {0.100000001f, 20.0f},
      {0.333333343f, 9.54242516f},  // VSWR 2: 20 log10(3)
      {0.200000003f, 13.9794006f},  // VSWR 1.5: 20 log10(5)
      {5.96046448e-08f, 144.4944f},
      {0.000998988166f, 60.0087967f},  // shows as 60.0088; the exact ln 10: 60.00879
      {1.0f, 0.0f},
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(reflection_to_return_loss(c.in, errors), c.out) << c.in;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(ReflectionToMismatchLoss, MagnitudeOfTenLog) {
  const Case cases[] = {
      {0.333333343f, 0.511525214f},  // VSWR 2: 10 log10(9/8)
      {0.5f, 1.24938738f},           // VSWR 3: 10 log10(4/3)
      {0.0f, 0.0f},                  // the magnitude of -0 is +0
      {5.96046448e-08f, 0.0f},
      {0.99999994f, 69.2369003f},    // VSWR 2^24
      {0.999999762f, 63.216301f},    // VSWR 2^24 + 2
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    const float loss_db = reflection_to_mismatch_loss(c.in, errors);
    EXPECT_EQ(loss_db, c.out) << c.in;
    EXPECT_FALSE(std::signbit(loss_db)) << c.in;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(ReflectionToMismatchLoss, CoefficientOfOneRaisesError5) {
  ErrorLatch errors;
  EXPECT_EQ(reflection_to_mismatch_loss(1.0f, errors), 0.0f);
  EXPECT_EQ(errors.code(), 5);
}

TEST(MismatchLossToReflection, ExtendedPowerOfTheSevenDigitE) {
  // The argument is the typed loss negated, as the dialogue stores it.
  const Case cases[] = {
      {-1.0f, 0.453510493f},
      {-0.0f, 0.0f},
      {-0.5115252f, 0.333333343f},  // the loss of VSWR 2 gives its coefficient back
      {-3.0f, 0.706266761f},
      {-0.72f, 0.390861362f},       // gives VSWR 2.283325; 10^(-ML/10) would give 2.283324
      {-72.2f, 0.99999994f},
      {-72.3f, 1.0f},               // from about 72.2 dB on the coefficient rounds to 1
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(mismatch_loss_to_reflection(c.in, errors), c.out) << c.in;
    EXPECT_FALSE(errors.raised());
  }
}

}  // namespace
