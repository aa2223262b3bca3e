// The number at the start of a text.
#include <gtest/gtest.h>

#include <cmath>

#include "console/text_value.h"

namespace {

using namespace zephira::console;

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
                           "&O2000000000000000000000"}) {
    ErrorLatch errors;
    EXPECT_EQ(text_value(text, errors), 0.0L) << text;
    EXPECT_EQ(errors.code(), kErrorWholeNumberPast64Bits) << text;
  }
}

TEST(TextValue, BeyondTheExtendedRange) {
  ErrorLatch errors;
  EXPECT_TRUE(std::isinf(text_value("1E99999", errors)));
  EXPECT_EQ(text_value("1E-99999", errors), 0.0L);
  EXPECT_EQ(text_value("1E39", errors), 1e39L);
  EXPECT_FALSE(errors.raised());
}

}  // namespace
