#include "calc/far_field.h"

#include "calc/decibels.h"

namespace zephira::calc {

namespace {

// 20 log10(c / 4 pi) with c as 300 (10^6 m/s), so that F is in MHz and D in metres: the
// term that the site attenuation subtracts from 20 log10 F + 20 log10 D.
constexpr double kFreeSpaceTermDb = 27.55822;

}  // namespace

float far_field_path_loss(float frequency_mhz, float distance_m, float pi,
                          console::ErrorLatch& errors) {
  // This is 4 pi D / wavelength with the wavelength as 300 / F, hence 300 / 4 = 75. At 300 MHz and
  // 1 m it is 12.566, or 21.98 dB.
  const float argument = (frequency_mhz * (pi * distance_m)) / 75.0f;
  return static_cast<float>(twenty_log10(static_cast<double>(argument), errors));
}

float wavelengths(float distance_m, float wavelength) { return distance_m / wavelength; }

float far_field_received_level(float transmit_power_dbm, float transmit_gain_dbi,
                               float cable_loss_db, float mismatch_loss_db, float path_loss_db) {
  return (((transmit_gain_dbi + transmit_power_dbm) - cable_loss_db) - mismatch_loss_db) -
         path_loss_db;
}

float far_field_site_attenuation(float frequency_mhz, float distance_m, float transmit_gain_dbi,
                                 float receive_gain_dbi, float cable_loss_db,
                                 console::ErrorLatch& errors) {
  const double frequency_term = twenty_log10(static_cast<double>(frequency_mhz), errors);
  const double distance_term = twenty_log10(static_cast<double>(distance_m), errors);
  // 100 MHz over 10 m gives 40 + 20 - 27.558 = 32.44 dB before gains and cable loss.
  return static_cast<float>(((((frequency_term + distance_term) - kFreeSpaceTermDb) -
                              static_cast<double>(transmit_gain_dbi)) -
                             static_cast<double>(receive_gain_dbi)) +
                            static_cast<double>(cable_loss_db));
}

}  // namespace zephira::calc
