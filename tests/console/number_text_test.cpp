// Number text and the "###.##" field, as tables of values and the exact text they give.
// Expected texts are worked by hand from the rules: seven significant digits, ties to even
// on the exact binary value, fixed form up to exponent 6 and 7 decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/number_text.h"

namespace {

using zephira::console::number_text_f32;
using zephira::console::number_text_f64;
using zephira::console::number_text_u32;
using zephira::console::print_using_f32;

struct NumberCase {
  float value;
  const char* text;
};

TEST(NumberText, Table) {
  const float inf = std::numeric_limits<float>::infinity();
  const NumberCase cases[] = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {2.5f, " 2.5"},
      {-2.5f, "-2.5"},
      {1.0f, " 1"},
      {100.0f, " 100"},
      {50.0f, " 50"},
      {1234567.0f, " 1234567"},      // exponent 6: still fixed
      {12345678.0f, " 1.234568E+07"},  // exponent 7: E form
      {10000000.0f, " 1E+07"},
      {12345685.0f, " 1.234568E+07"},  // exact tie, 8 is even: stays
      {12345675.0f, " 1.234568E+07"},  // exact tie, 7 is odd: up
      {12345665.0f, " 1.234566E+07"},  // exact tie, 6 is even: stays
      {9999999.5f, " 1E+07"},        // exact tie, carries into a new digit
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {0.001f, " .001"},
      {0.1f, " .1"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {0.1234567f, " .1234567"},
      {0.01234567f, " 1.234567E-02"},  // would need 8 decimals
      {1e-7f, " .0000001"},           // 7 decimals after rounding to seven digits
      {1.5e-7f, " 1.5E-07"},
      {-1.5e-7f, "-1.5E-07"},
      {3.14159265f, " 3.141593"},
      {123456.7f, " 123456.7"},
      {999999.9375f, " 999999.9"},
      {1e38f, " 1E+38"},
      {std::numeric_limits<float>::max(), " 3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
      {-1e-20f, "-1E-20"},
      {inf, " INF"},
      {-inf, "-INF"},
      {std::numeric_limits<float>::quiet_NaN(), " NAN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(number_text_f32(c.value), c.text) << "value " << c.value;
  }
}

TEST(NumberText, WholeNumbers) {
  EXPECT_EQ(number_text_f64(1790.0), " 1790");
  EXPECT_EQ(number_text_f64(28875.0), " 28875");
  EXPECT_EQ(number_text_u32(5), " 5");
  EXPECT_EQ(number_text_u32(0), " 0");
}

struct UsingCase {
  float value;
  const char* field;
};

TEST(PrintUsing, Table) {
  const UsingCase cases[] = {
      {4.69f, "  4.69"},
      {0.16f, "  0.16"},
      {0.0f, "  0.00"},
      {-0.001f, " -0.00"},   // a tiny negative residue keeps its sign
      {1e-9f, "  0.00"},
      {0.125f, "  0.13"},    // exact half: rounds up, not to even
      {2.675f, "  2.67"},    // 2.67499995...: below the half
      {0.005f, "  0.00"},    // 0.00499999988...: below the half
      {0.375f, "  0.38"},    // exact half: up
      {-0.375f, " -0.38"},
      {123.456f, "123.46"},
      {999.99f, "999.99"},
      {999.995f, "999.99"},  // the float is 999.99499511..., below the half
      {std::nextafter(999.995f, 2000.0f), "%1000.00"},
      {1000.0f, "%1000.00"},
      {-99.99f, "-99.99"},
      {-100.0f, "%-100.00"},
      {1e10f, "%10000000000.00"},
  };
  for (const auto& c : cases) {
    const auto field = print_using_f32(c.value);
    ASSERT_TRUE(field.has_value()) << c.value;
    EXPECT_EQ(*field, c.field) << "value " << c.value;
  }
}

TEST(PrintUsing, InfiniteOrUndefinedHasNoField) {
  EXPECT_FALSE(print_using_f32(std::numeric_limits<float>::infinity()).has_value());
  EXPECT_FALSE(print_using_f32(-std::numeric_limits<float>::infinity()).has_value());
  EXPECT_FALSE(print_using_f32(std::numeric_limits<float>::quiet_NaN()).has_value());
}

}  // namespace
