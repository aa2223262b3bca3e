/*
 * Finds the power a 1 volt source delivers to the load and the most it could deliver to a matched
 * load, then turns their ratio into decibels. Nothing returns early on an error, so the struct is
 * filled to the end and the caller has to look at the latch.
 */
#include "calc/source_mismatch.h"

namespace zephira::calc {

SourceLoadMismatch source_load_mismatch_loss(float generator_ohms, float reactance_ohms,
                                             float load_ohms, console::ErrorLatch& errors) {
  SourceLoadMismatch m;
  m.total_resistance_ohms = load_ohms + generator_ohms;

  const long double rt_squared = console::power_checked(
      static_cast<long double>(m.total_resistance_ohms), 2.0L, errors);
  const float xg_squared = reactance_ohms * reactance_ohms;
  const long double sum = rt_squared + static_cast<long double>(xg_squared);
  const double root = console::sqrt_checked(static_cast<double>(sum), errors);
  m.load_current_a = static_cast<float>(1.0 / root);

  m.load_power_w = load_ohms * (m.load_current_a * m.load_current_a);
  m.matched_current_a = static_cast<float>(0.5L / static_cast<long double>(generator_ohms));
  m.available_power_w = generator_ohms * (m.matched_current_a * m.matched_current_a);

  // With 50 ohms, no reactance and a 150 ohm load, 0.00375 / 0.005 gives 0.75, about 1.25 dB.
  const float power_ratio = m.load_power_w / m.available_power_w;
  const double ln_ratio = console::log_checked(static_cast<double>(power_ratio), errors);
  // 0.43429448 is log10 e to eight significant digits.
  m.loss_db = static_cast<float>(0.43429448 * (ln_ratio * -10.0));
  return m;
}

}  // namespace zephira::calc
