// The checked functions' errors, and proof that the build computes in the stated widths.
#include <gtest/gtest.h>

#include <fpu_control.h>

#include <cmath>
#include <limits>

#include "console/checked_math.h"

namespace {

using namespace zephira::console;

TEST(CheckedMath, ErrorsAndTheirResults) {
  ErrorLatch errors;
  EXPECT_EQ(log_checked(0.0, errors), 0.0);
  EXPECT_EQ(errors.code(), kErrorOutsideDomain);

  errors.clear();
  EXPECT_EQ(log_checked(-1.0, errors), 0.0);
  EXPECT_TRUE(errors.raised());

  errors.clear();
  EXPECT_TRUE(std::isnan(log_checked(std::nan(""), errors)));  // passes through
  EXPECT_FALSE(errors.raised());
  EXPECT_EQ(log_checked(std::exp(1.0), errors), 1.0);

  EXPECT_EQ(sqrt_checked(-1.0, errors), 0.0);
  EXPECT_EQ(errors.code(), kErrorOutsideDomain);
  errors.clear();
  EXPECT_EQ(sqrt_checked(0.0, errors), 0.0);
  EXPECT_TRUE(std::isnan(sqrt_checked(std::nan(""), errors)));
  EXPECT_FALSE(errors.raised());

  EXPECT_EQ(power_checked(-8.0L, 1.0L / 3.0L, errors), 0.0L);
  EXPECT_TRUE(errors.raised());
  errors.clear();
  EXPECT_EQ(power_checked(-2.0L, 3.0L, errors), -8.0L);
  EXPECT_TRUE(std::isinf(power_checked(0.0L, -1.0L, errors)));  // no error: infinite
  EXPECT_FALSE(errors.raised());
}

TEST(CheckedMath, OnlyTheFirstErrorOfAStatementCounts) {
  ErrorLatch errors;
  errors.raise(kErrorWholeNumberPast64Bits);
  errors.raise(kErrorOutsideDomain);
  EXPECT_EQ(errors.code(), kErrorWholeNumberPast64Bits);
}

TEST(CheckedMath, ThirtyTwoBitFunctions) {
  EXPECT_EQ(floor_f32(-2.5f), -3.0f);
  EXPECT_EQ(abs_f32(-2.5f), 2.5f);
  // sin of the 32-bit pi is its small residue, rounded to 32 bits.
  EXPECT_EQ(sin_f32(3.14159265f), static_cast<float>(std::sin(3.1415927410125732)));
}

// 32-bit operations round to 32 bits each time; the same operation in 64-bit does not.
TEST(Precision, FloatOperationsRoundToThirtyTwoBits) {
  volatile float big = 16777216.0f;  // 2^24
  volatile float one = 1.0f;
  EXPECT_EQ(big + one, 16777216.0f);
  EXPECT_EQ(static_cast<double>(big) + 1.0, 16777217.0);
  // 0.1f + 0.2f rounds to 0.3f in 32-bit; in 64-bit the three 32-bit values leave a residue.
  volatile float a = 0.1f;
  volatile float b = 0.2f;
  volatile float c = 0.3f;
  EXPECT_EQ(a + b - c, 0.0f);
  EXPECT_NE(static_cast<double>(a) + b - c, 0.0);
}

// long double is the extended type with a 64-bit mantissa, and the program thread keeps it.
// The test starts from a 53-bit x87 mantissa, so that only set_extended_precision can pass.
TEST(Precision, ExtendedHasASixtyFourBitMantissa) {
  EXPECT_EQ(std::numeric_limits<long double>::digits, 64);
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-63L;
  fpu_control_t cw = 0;
  _FPU_GETCW(cw);
  cw = static_cast<fpu_control_t>((cw & ~_FPU_EXTENDED) | _FPU_DOUBLE);
  _FPU_SETCW(cw);
  ASSERT_FALSE(extended_precision_is_set());
  EXPECT_EQ(one + tiny, 1.0L);  // rounded to 53 bits

  set_extended_precision();
  EXPECT_TRUE(extended_precision_is_set());
  EXPECT_NE(one + tiny, 1.0L);  // the 64th mantissa bit is kept
  // An extended power, rounded once to 32 bits, from the extended constant 10.
  ErrorLatch errors;
  EXPECT_EQ(static_cast<float>(power_checked(10.0L, 0.5L, errors)), 3.16227766f);
}

// a*b - c, compiled for processors with fused multiply-add instructions: only the build's
// own flags keep the product rounded before the subtraction.
__attribute__((target("fma"), noinline)) double fma_product_less(double a, double b, double c) {
  return a * b - c;
}
__attribute__((target("fma"), noinline)) float fma_product_less(float a, float b, float c) {
  return a * b - c;
}

// The same where the processor has those instructions; an x86-64 processor without them
// (and without the AVX encoding that code uses) runs the plain form, which it cannot fuse.
template <class T>
T product_less(T a, T b, T c) {
  if (__builtin_cpu_supports("fma") && __builtin_cpu_supports("avx")) {
    return fma_product_less(a, b, c);
  }
  return a * b - c;
}

// a*a - p with p = a*a is exactly 0 when the product is rounded before the subtraction; a
// fused multiply-add would give the product's rounding error instead (2^-54 and 2^-24).
TEST(Precision, NoFusedMultiplyAdd) {
  volatile double a = 1.0 + 0x1p-27;
  const double p = a * a;
  EXPECT_EQ(product_less(a, a, p), 0.0);
  volatile float f = 1.0f + 0x1p-12f;
  const float q = f * f;
  EXPECT_EQ(product_less(f, f, q), 0.0f);
}

}  // namespace
