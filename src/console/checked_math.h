// Runtime errors and the checked mathematical functions of the console runtime.
//
// Widths are part of the contract: `float` is the 32-bit Quantity, `double` the 64-bit
// precision and `long double` the extended precision with a 64-bit mantissa. A function
// takes and gives exactly the width named in its signature; a wider argument is rounded by
// the conversion at the call, a narrower one widened exactly.
#pragma once

#include <limits>

namespace zephira::console {

// The widths the formulas are written for, as the x86-64 build gives them: IEEE single and
// double precision, and the x87 extended type with its 64-bit mantissa.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<float>::digits == 24,
              "float must be the IEEE 32-bit type");
static_assert(std::numeric_limits<double>::is_iec559 &&
                  std::numeric_limits<double>::digits == 53,
              "double must be the IEEE 64-bit type");
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 extended type with a 64-bit mantissa");

// Runtime error codes that the program can raise, each named by what raises it:
//   - a subroutine return with no call outstanding;
//   - an argument outside a function's domain (the logarithm of a value not above zero,
//     for instance), or a value that the "###.##" field cannot print;
//   - a based whole number in an answer that passes 64 bits.
inline constexpr int kErrorNoCallOutstanding = 3;
inline constexpr int kErrorOutsideDomain = 5;
inline constexpr int kErrorWholeNumberPast64Bits = 6;

// The first runtime error raised by the statement that is running. The error is held until
// the statement ends; later errors of the same statement are ignored.
class ErrorLatch {
 public:
  void raise(int code) noexcept {
    if (code_ == 0) code_ = code;
  }
  [[nodiscard]] bool raised() const noexcept { return code_ != 0; }
  [[nodiscard]] int code() const noexcept { return code_; }
  void clear() noexcept { code_ = 0; }

 private:
  int code_ = 0;
};

// Natural logarithm in 64-bit. An argument that compares not above zero raises error 5 and
// gives 0; a not-a-number argument gives not-a-number without an error.
double log_checked(double x, ErrorLatch& errors);

// Square root in 64-bit. An argument below zero raises error 5 and gives 0.
double sqrt_checked(double x, ErrorLatch& errors);

// base ^ exponent in extended precision. A negative base with an exponent that is not a
// whole number raises error 5 and gives 0.
long double power_checked(long double base, long double exponent, ErrorLatch& errors);

double tan(double x);                // 64-bit tangent
long double atan_ext(long double x);  // extended arctangent
float sin_f32(float x);              // sine of a 32-bit value, rounded to 32 bits
float floor_f32(float x);            // whole part (towards minus infinity) of a 32-bit value
float abs_f32(float x);              // absolute value of a 32-bit value

// Sets the calling thread's x87 unit to a full 64-bit mantissa, round to nearest, so that
// `long double` arithmetic is the extended precision that the formulas rely on.
void set_extended_precision();

// True when the calling thread's x87 unit works with a full 64-bit mantissa.
bool extended_precision_is_set();

}  // namespace zephira::console
