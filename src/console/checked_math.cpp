/*
 * Guards logarithm, square root and power against arguments outside their domain: the error goes
 * into the caller's latch and 0 comes back, so nothing is thrown here. The other functions forward
 * to the standard library at a fixed width, or write and read the calling thread's x87 control
 * word.
 */
#include "console/checked_math.h"

#include <fpu_control.h>

#include <cmath>

namespace zephira::console {

double log_checked(double x, ErrorLatch& errors) {
  if (x <= 0.0) {  // false for not-a-number, which passes through
    errors.raise(kErrorOutsideDomain);
    return 0.0;
  }
  return std::log(x);
}

double sqrt_checked(double x, ErrorLatch& errors) {
  if (x < 0.0) {
    errors.raise(kErrorOutsideDomain);
    return 0.0;
  }
  return std::sqrt(x);
}

long double power_checked(long double base, long double exponent, ErrorLatch& errors) {
  // An infinite or not-a-number exponent goes on to std::pow. Base -8 with exponent 0.5 raises the
  // error; -2 with 3 gives -8.
  if (base < 0.0L && std::isfinite(exponent) && std::truncl(exponent) != exponent) {
    errors.raise(kErrorOutsideDomain);
    return 0.0L;
  }
  return std::pow(base, exponent);
}

double tan(double x) { return std::tan(x); }

long double atan_ext(long double x) { return std::atan(x); }

// The sine of the 32-bit argument widened to 64-bit, rounded to 32 bits.
float sin_f32(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }

float floor_f32(float x) { return std::floor(x); }

float abs_f32(float x) { return std::fabs(x); }

void set_extended_precision() {
  fpu_control_t cw = 0;
  _FPU_GETCW(cw);
  // Both constants have every bit of their field set, so they also serve as masks; the word's
  // exception bits are kept.
  cw = static_cast<fpu_control_t>((cw & ~(_FPU_EXTENDED | _FPU_RC_ZERO)) | _FPU_EXTENDED |
                                  _FPU_RC_NEAREST);
  _FPU_SETCW(cw);
}

bool extended_precision_is_set() {
  fpu_control_t cw = 0;
  _FPU_GETCW(cw);
  return (cw & _FPU_EXTENDED) == _FPU_EXTENDED && (cw & _FPU_RC_ZERO) == _FPU_RC_NEAREST;
}

}  // namespace zephira::console
