/*
 * Converts antenna factor to gain or back by subtracting the known value and an impedance term
 * from a frequency term.
 */
#include "calc/antenna_factor.h"

#include "calc/decibels.h"

namespace zephira::calc {

float convert_gain_factor(float known_db, float frequency_mhz, float radiation_ohms,
                          float line_ohms, console::ErrorLatch& errors) {
  const double ln_f = console::log_checked(static_cast<double>(frequency_mhz), errors);
  const double frequency_term =
      (((20.0 * ln_f) / kSevenDigitLn10) - 31.42) - static_cast<double>(known_db);
  const float impedance_ratio = line_ohms / radiation_ohms;
  // Twenty logs of the root equal ten logs of the ratio: a ratio of 4 gives about 6.02 dB.
  const double root = console::sqrt_checked(static_cast<double>(impedance_ratio), errors);
  const double impedance_term = twenty_log10(root, errors);
  return static_cast<float>(frequency_term - impedance_term);
}

}  // namespace zephira::calc
