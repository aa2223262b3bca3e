#include "calc/series_resistance.h"

#include "calc/constants.h"

namespace zephira::calc {

namespace {

// ln 10 to ten significant digits, 64-bit: this computation's divisor from the natural to
// the decimal logarithm.
constexpr double kTenDigitLn10 = 2.302585093;

// The divisor of the negated loss, 20 / 2.302585093 in 64-bit.
constexpr double kDecibelsPerNeper = 20.0 / kTenDigitLn10;
static_assert(same_bits(kDecibelsPerNeper, 8.685889638042577));

}  // namespace

float insertion_loss_of_series_resistance(float impedance_ohms, float resistance_ohms,
                                          console::ErrorLatch& errors) {
  const float twice_zo = impedance_ohms + impedance_ohms;
  const float fraction = impedance_ohms / (twice_zo + resistance_ohms);
  const float doubled = fraction + fraction;
  const double ln_doubled = console::log_checked(static_cast<double>(doubled), errors);
  return static_cast<float>((-20.0 * ln_doubled) / kTenDigitLn10);
}

float series_resistance_for_insertion_loss(float impedance_ohms, float loss_db,
                                           console::ErrorLatch& errors) {
  const auto twice_zo = static_cast<long double>(impedance_ohms + impedance_ohms);
  const double exponent = static_cast<double>(-loss_db) / kDecibelsPerNeper;
  // The base is the seven-digit e, held in extended.
  const long double power = console::power_checked(
      static_cast<long double>(kSevenDigitE), static_cast<long double>(exponent), errors);
  return static_cast<float>(twice_zo / power - twice_zo);
}

}  // namespace zephira::calc
