#include "calc/octaves_decades.h"

namespace zephira::calc {

namespace {

// ln(ratio) / ln(base) in 64-bit; the base is a 64-bit constant.
float ratio_to_steps(float ratio, double base, console::ErrorLatch& errors) {
  const double ln_ratio = console::log_checked(static_cast<double>(ratio), errors);
  const double ln_base = console::log_checked(base, errors);
  return static_cast<float>(ln_ratio / ln_base);
}

// base ^ steps in extended; the base is an extended constant.
float steps_to_ratio(float steps, long double base, console::ErrorLatch& errors) {
  return static_cast<float>(
      console::power_checked(base, static_cast<long double>(steps), errors));
}

}  // namespace

float ratio_to_octaves(float ratio, console::ErrorLatch& errors) {
  return ratio_to_steps(ratio, 2.0, errors);
}

float octaves_to_ratio(float octaves, console::ErrorLatch& errors) {
  return steps_to_ratio(octaves, 2.0L, errors);
}

float ratio_to_decades(float ratio, console::ErrorLatch& errors) {
  return ratio_to_steps(ratio, 10.0, errors);
}

float decades_to_ratio(float decades, console::ErrorLatch& errors) {
  return steps_to_ratio(decades, 10.0L, errors);
}

}  // namespace zephira::calc
