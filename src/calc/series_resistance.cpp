#include "calc/series_resistance.h"

namespace zephira::calc {

float insertion_loss_of_series_resistance(float impedance_ohms, float resistance_ohms,
                                          console::ErrorLatch& errors) {
  const float twice_zo = impedance_ohms + impedance_ohms;
  const float fraction = impedance_ohms / (twice_zo + resistance_ohms);
  const float doubled = fraction + fraction;
  const double ln_doubled = console::log_checked(static_cast<double>(doubled), errors);
  // 2.302585093 is ln 10 to ten significant digits.
  return static_cast<float>((-20.0 * ln_doubled) / 2.302585093);
}

float series_resistance_for_insertion_loss(float impedance_ohms, float loss_db,
                                           console::ErrorLatch& errors) {
  const auto twice_zo = static_cast<long double>(impedance_ohms + impedance_ohms);
  // 8.685889638042577 is 20 / 2.302585093 in 64-bit.
  const double exponent = static_cast<double>(-loss_db) / 8.685889638042577;
  // The base is e to seven significant digits, held in extended with the value of the
  // 64-bit number nearest 2.718282.
  const long double power = console::power_checked(
      static_cast<long double>(2.718282), static_cast<long double>(exponent), errors);
  return static_cast<float>(twice_zo / power - twice_zo);
}

}  // namespace zephira::calc
