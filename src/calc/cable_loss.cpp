#include "calc/cable_loss.h"

#include "calc/constants.h"
#include "calc/decibels.h"

namespace zephira::calc {

namespace {

// The 64-bit value of 2.718282, the base of the power at 9756, taken into extended.
constexpr long double kE = kSevenDigitE;
// 10 / 2.302585 in 64-bit: dB per natural-log unit of a power ratio.
constexpr double kDbPerNeper = 10.0 / kSevenDigitLn10;
static_assert(same_bits(kDbPerNeper, 4.342944994430173));

float ln_f32(float x, console::ErrorLatch& errors) {
  return static_cast<float>(console::log_checked(static_cast<double>(x), errors));
}

}  // namespace

CableLoss cable_loss(const CableAttenuation& cable, float length_ft, float vswr,
                     float freq_mhz, console::ErrorLatch& errors) {
  CableLoss r;
  // 9750
  r.ln_a_lo = ln_f32(cable.a_lo_db, errors);
  r.ln_a_hi = ln_f32(cable.a_hi_db, errors);
  r.ln_f_lo = ln_f32(cable.f_lo_mhz, errors);
  r.ln_f_hi = ln_f32(cable.f_hi_mhz, errors);
  r.ln_f = ln_f32(freq_mhz, errors);
  // 9752, 9754: the straight line in 32-bit
  r.slope = (r.ln_a_hi - r.ln_a_lo) / (r.ln_f_hi - r.ln_f_lo);
  r.ln_a = ((r.ln_f - r.ln_f_lo) * r.slope) + r.ln_a_lo;
  // 9756: e ^ ln_A per 100 ft, scaled to the length, in extended
  r.matched_db = static_cast<float>(
      (console::power_checked(kE, static_cast<long double>(r.ln_a), errors) *
       static_cast<long double>(length_ft)) /
      100.0L);
  // 9758: the power ratio; the division in 32-bit, the power in extended
  r.loss_ratio = static_cast<float>(
      console::power_checked(10.0L, static_cast<long double>(r.matched_db / 10.0f), errors));
  // 9760
  r.reflection = (vswr - 1.0f) / (1.0f + vswr);
  // 9762: q in 32-bit; its logarithm, the factor and the subtraction in 64-bit
  const float rho = r.reflection;
  const float ratio = r.loss_ratio;
  const float q = ((ratio * ratio) - (rho * rho)) / ((1.0f - rho * rho) * ratio);
  r.added_db = static_cast<float>(
      kDbPerNeper * console::log_checked(static_cast<double>(q), errors) -
      static_cast<double>(r.matched_db));
  return r;
}

float attenuation_per_100ft(float attenuation_db, float reference_length_ft) {
  return (100.0f * attenuation_db) / reference_length_ft;
}

float total_attenuation_db(float matched_db, float added_db) { return matched_db + added_db; }

}  // namespace zephira::calc
