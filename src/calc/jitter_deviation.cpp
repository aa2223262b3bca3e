/*
 * Converts bearing signal-to-noise ratio to jitter and back through the arctangent and tangent,
 * and phase deviation to frequency deviation and back through the modulation frequency. The two
 * directions of the jitter pair work in different widths, so a round trip may not return the
 * identical number.
 */
#include "calc/jitter_deviation.h"

#include "calc/decibels.h"

namespace zephira::calc {

namespace {

constexpr double kDegreesPerRadian = 57.29578;  // 64-bit; a little above 180/pi

}  // namespace

float snr_to_jitter(float snr_db, console::ErrorLatch& errors) {
  // The minus sign turns signal-to-noise into noise-to-signal: 20 dB gives a ratio of 0.1 and
  // about 5.71 degrees, 0 dB gives 45 degrees.
  const float exponent = -snr_db / 20.0f;
  const long double noise_to_signal =
      console::power_checked(10.0L, static_cast<long double>(exponent), errors);
  const long double jitter_rad = console::atan_ext(noise_to_signal);
  return static_cast<float>(jitter_rad * static_cast<long double>(kDegreesPerRadian));
}

float jitter_to_snr(float jitter_deg, console::ErrorLatch& errors) {
  const double tangent = console::tan(static_cast<double>(jitter_deg) / kDegreesPerRadian);
  // Zero jitter has a zero tangent, so it raises an error here instead of giving an infinite
  // ratio.
  const double ln_tangent = console::log_checked(tangent, errors);
  return static_cast<float>((-20.0 * ln_tangent) / kSevenDigitLn10);
}

float phase_to_frequency_deviation(float phase_deg, float modulation_hz) {
  return static_cast<float>((static_cast<double>(phase_deg) / kDegreesPerRadian) *
                            static_cast<double>(modulation_hz));
}

float frequency_to_phase_deviation(float deviation_hz, float modulation_hz) {
  return static_cast<float>((kDegreesPerRadian * static_cast<double>(deviation_hz)) /
                            static_cast<double>(modulation_hz));
}

}  // namespace zephira::calc
