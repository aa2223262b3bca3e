/*
 * Converts between antenna output power, field strength and dB units. Going forward,
 * isotropic_received_level refers the power back to an isotropic level, which
 * field_strength_at_level scales to uV/m; field_strength_to_power undoes both steps in one call.
 * Gains and losses therefore carry opposite signs in the two directions, and a change to one must
 * be mirrored in the other.
 */
#include "calc/field_strength.h"

#include "calc/decibels.h"

namespace zephira::calc {

float isotropic_received_level(float power_dbm, float gain_dbi, float cable_loss_db,
                               float mismatch_loss_db) {
  return mismatch_loss_db + ((power_dbm - gain_dbi) + cable_loss_db);
}

float field_strength_at_level(float level_dbm, float frequency_mhz, console::ErrorLatch& errors) {
  const long double scale =
      console::power_checked(10.0L, static_cast<long double>(level_dbm / 20.0f), errors);
  const double at_zero_dbm = static_cast<double>(frequency_mhz) * kUvmPerMhzAtZeroDbm;
  // A level of -20 dBm at 100 MHz gives 0.1 x 725519.7 = 72551.97 uV/m.
  return static_cast<float>(scale * static_cast<long double>(at_zero_dbm));
}

float field_strength_to_power(float field_strength_uvm, float frequency_mhz, float gain_dbi,
                              float cable_loss_db, float mismatch_loss_db,
                              console::ErrorLatch& errors) {
  const double ratio = (static_cast<double>(field_strength_uvm) / kUvmPerMhzAtZeroDbm) /
                       static_cast<double>(frequency_mhz);
  // A zero field strength makes the ratio zero, which raises the logarithm's error through the
  // latch.
  const double level_db = twenty_log10(ratio, errors);
  return static_cast<float>(
      ((static_cast<double>(gain_dbi) + level_db) - static_cast<double>(cable_loss_db)) -
      static_cast<double>(mismatch_loss_db));
}

float uvm_to_dbuvm(float field_strength_uvm, console::ErrorLatch& errors) {
  return static_cast<float>(twenty_log10(static_cast<double>(field_strength_uvm), errors));
}

float dbuvm_to_uvm(float level_dbuvm, console::ErrorLatch& errors) {
  return static_cast<float>(
      console::power_checked(10.0L, static_cast<long double>(level_dbuvm / 20.0f), errors));
}

}  // namespace zephira::calc
