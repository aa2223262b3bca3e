/*
 * Converts VSWR, return loss and mismatch loss to and from the reflection coefficient, which
 * serves as the common form: going from one measure to another takes two calls. The logarithmic
 * conversions report bad arguments through the latch, while the VSWR pair is plain arithmetic with
 * no checks.
 */
#include "calc/reflection.h"

#include "calc/constants.h"
#include "calc/decibels.h"

namespace zephira::calc {

namespace {

// 0.2302585, 64-bit: the factor of the mismatch loss in the exponent.
constexpr double kSevenDigitLn10Over10 = kSevenDigitLn10 / 10.0;
static_assert(same_bits(kSevenDigitLn10Over10, 0.2302585));

}  // namespace

// A VSWR of 2 gives 1/3, and 1 gives 0.
float vswr_to_reflection(float vswr) { return (vswr - 1.0f) / (1.0f + vswr); }

float reflection_to_vswr(float reflection) { return (1.0f + reflection) / (1.0f - reflection); }

float return_loss_to_reflection(float return_loss_db, console::ErrorLatch& errors) {
  const float exponent = return_loss_db / 20.0f;
  const long double power = console::power_checked(10.0L, exponent, errors);
  // The reciprocal turns a positive loss into a ratio below 1: 20 dB gives 1 / 10 = 0.1.
  return static_cast<float>(1.0L / power);
}

float reflection_to_return_loss(float reflection, console::ErrorLatch& errors) {
  const float inverse = 1.0f / reflection;
  const double ln = console::log_checked(inverse, errors);
  return static_cast<float>((20.0 * ln) / kSevenDigitLn10);
}

float reflection_to_mismatch_loss(float reflection, console::ErrorLatch& errors) {
  const float transmitted = 1.0f - reflection * reflection;
  const double ln = console::log_checked(transmitted, errors);
  const float loss_db = static_cast<float>((10.0 * ln) / kSevenDigitLn10);
  // The transmitted share is at most 1, so its logarithm is not positive; a reflection of 0.5
  // gives -1.249, returned as 1.249 dB.
  return console::abs_f32(loss_db);
}

float mismatch_loss_to_reflection(float negated_loss_db, console::ErrorLatch& errors) {
  // The loss must arrive negated: -1.249 gives a power of 0.75, leaving 0.25 and a reflection of
  // 0.5. A positive value would make the root's argument negative.
  const double exponent = static_cast<double>(negated_loss_db) * kSevenDigitLn10Over10;
  const long double power =
      console::power_checked(static_cast<long double>(kSevenDigitE), exponent, errors);
  const long double transmitted = 1.0L - power;
  return static_cast<float>(console::sqrt_checked(static_cast<double>(transmitted), errors));
}

}  // namespace zephira::calc
