/*
 * Converts dBm to microvolts or milliwatts and back. The two voltage conversions fill their result
 * fields in sequence, and each later step reads the stored 32-bit field, so the rounding of one
 * field carries into the next and the order of the assignments matters.
 */
#include "calc/power_levels.h"

#include "calc/decibels.h"

namespace zephira::calc {

namespace {

// 10^(P / 10): the quotient in 32-bit, the power of the extended 10 in extended.
long double decibel_power(float power_db, console::ErrorLatch& errors) {
  const float exponent = power_db / 10.0f;
  return console::power_checked(10.0L, exponent, errors);
}

}  // namespace

DbmToMicrovolts dbm_to_microvolts(float power_dbm, float impedance_ohms,
                                  console::ErrorLatch& errors) {
  DbmToMicrovolts r;
  // 10^(P / 10) is in milliwatts, hence the 1000. 0 dBm into 50 ohms gives 0.001 W, 0.2236 V and
  // about 223607 uV.
  r.power_w = static_cast<float>(decibel_power(power_dbm, errors) / 1000.0L);
  const float product = r.power_w * impedance_ohms;
  r.volts = static_cast<float>(console::sqrt_checked(product, errors));
  r.microvolts = 1000000.0f * r.volts;
  return r;
}

MicrovoltsToDbm microvolts_to_dbm(float microvolts, float impedance_ohms,
                                  console::ErrorLatch& errors) {
  MicrovoltsToDbm r;
  r.volts = microvolts / 1000000.0f;
  r.power_mw = 1000.0f * ((r.volts * r.volts) / impedance_ohms);
  const double ln = console::log_checked(r.power_mw, errors);
  // Dividing before multiplying can differ in the last digit from milliwatts_to_dbm, so the two
  // expressions should not be merged.
  r.power_dbm = static_cast<float>(10.0 * (ln / kSevenDigitLn10));
  return r;
}

float dbm_to_milliwatts(float power_dbm, console::ErrorLatch& errors) {
  return static_cast<float>(decibel_power(power_dbm, errors));
}

float milliwatts_to_dbm(float power_mw, console::ErrorLatch& errors) {
  const double ln = console::log_checked(power_mw, errors);
  return static_cast<float>((10.0 * ln) / kSevenDigitLn10);
}

}  // namespace zephira::calc
