// The number at the start of a text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/text_value.h"

namespace {

using namespace zephira::console;

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
constexpr long double kTop64 = 18446744073709551615.0L;  // 2^64 - 1, exact in extended
// The smallest subnormal extended number, 2^-16445 = 3.6451995318824746025...E-4951.
constexpr long double kLeast = std::numeric_limits<long double>::denorm_min();

// The expected value is an extended literal, so a result rounded to 64-bit on the way fails for
// texts such as "73.35".
struct Case {
  const char* text;
  long double value;
};

TEST(TextValue, Table) {
  const Case cases[] = {
      {"73.35", 73.35L},
      {"70.5 MHz", 70.5L},
      {"  7 0 . 5", 70.5L},  // blanks are skipped anywhere
      {"\t12", 12.0L},
      {"", 0.0L},
      {"   ", 0.0L},
      {"ABC", 0.0L},
      {"MHz 70", 0.0L},
      {"+3", 3.0L},
      {"-1", -1.0L},
      {".5", 0.5L},
      {"1.5.5", 1.5L},
      {"1D2", 100.0L},
      {"1e+2", 100.0L},
      {"25E-1", 2.5L},
      {"1E", 1.0L},
      {"0.1", 0.1L},  // the exact decimal rounded once to extended
      {"&H10", 16.0L},
      {"&h1F", 31.0L},
      {"&O17", 15.0L},
      {"&B101", 5.0L},
      {"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0L},
      {"&", 0.0L},
      // Exponents of 20 digits and more, past any 64-bit whole number: the digits times ten
      // to such a power is beyond the extended range, infinite or zero.
      {"1E99999999999999999999", kInfinity},
      {"-1E99999999999999999999", -kInfinity},
      {"1E-99999999999999999999", 0.0L},
      {"1e9223372036854775808", kInfinity},  // one past the largest signed 64-bit number
      {"1D-18446744073709551616", 0.0L},
      {"0E99999999999999999999", 0.0L},  // zero whatever the exponent
      {"0.00000000000000000000E99999999999999999999", 0.0L},
      {"1E00000000000000000000000002", 100.0L},  // leading zeros of the exponent count nothing
      {" - 1 . 5 D + 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9", -kInfinity},
      {"\t+\t2 e -\t18446744073709551615 MHz", 0.0L},
      // The ends of the extended range: the largest finite number, 1.18973149535723176502...
      // E4932, then infinity; below the normal numbers the subnormal multiples of kLeast,
      // where 1E-4950 is 2.74 of them and 1.8E-4951 and 1.9E-4951 lie either side of half
      // of one.
      {"1.18973149535723176502E4932", std::numeric_limits<long double>::max()},
      {"1.2E4932", kInfinity},
      {"3.6451995318824746025E-4951", kLeast},
      {"1E-4950", 3.0L * kLeast},
      {"-1E-4950", -3.0L * kLeast},
      {"1.9E-4951", kLeast},
      {"1.8E-4951", 0.0L},
      {"1E-5000", 0.0L},
      // 64-bit boundaries: in decimal no error, only rounding (2^64 - 1 and 2^64 are exact);
      // in every base the largest 64-bit number, also with leading zeros and blanks.
      {"18446744073709551615", kTop64},
      {"18446744073709551616", 18446744073709551616.0L},
      {"99999999999999999999", 1E20L},
      {"&O1777777777777777777777", kTop64},
      {"&B" "11111111111111111111111111111111" "11111111111111111111111111111111", kTop64},
      {"&H0000FFFFFFFFFFFFFFFF", kTop64},
      {"& h ffff ffff ffff ffff", kTop64},
      {"&o 0001 777777777777777777777", kTop64},
      {"&b0" "11111111111111111111111111111111" "11111111111111111111111111111111", kTop64},
  };
  for (const auto& c : cases) {
    ErrorLatch errors;
    EXPECT_EQ(text_value(c.text, errors), c.value) << c.text;
    EXPECT_FALSE(errors.raised()) << c.text;
  }
}

TEST(TextValue, NegativeZeroIsZero) {
  ErrorLatch errors;
  const long double v = text_value("-0", errors);
  EXPECT_EQ(v, 0.0L);
  EXPECT_FALSE(v < 0.0L);
}

TEST(TextValue, BasedNumberOverSixtyFourBitsRaisesItsErrorAndGivesZero) {
  for (const char* text : {"&H10000000000000000", "&B" "11111111111111111111111111111111"
                                                    "111111111111111111111111111111111",
                           "&O2000000000000000000000",
                           // 2^64 in every base, also after leading zeros and with blanks
                           "&h 1 0000 0000 0000 0000", "&H000010000000000000000",
                           "&o 2 000000000000000000000",
                           "&B1" "00000000000000000000000000000000"
                           "00000000000000000000000000000000",
                           "&b 00 1" "00000000000000000000000000000000"
                           "00000000000000000000000000000000"}) {
    ErrorLatch errors;
    EXPECT_EQ(text_value(text, errors), 0.0L) << text;
    EXPECT_EQ(errors.code(), kErrorWholeNumberPast64Bits) << text;
  }
}

// Unlike a based number, a decimal out of range raises nothing: it becomes infinite or 0. 1E39 is
// past the 32-bit maximum of about 3.4E38 but must come back finite. One latch serves all three
// calls, so the last check covers them together.
TEST(TextValue, BeyondTheExtendedRange) {
  ErrorLatch errors;
  EXPECT_TRUE(std::isinf(text_value("1E99999", errors)));
  EXPECT_EQ(text_value("1E-99999", errors), 0.0L);
  EXPECT_EQ(text_value("1E39", errors), 1e39L);
  EXPECT_FALSE(errors.raised());
}

}  // namespace
