// The beep's samples: a sine tone with soft ends, so that it starts and stops without a
// click. Pure code; sound.cpp hands the samples to OpenAL.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace zephira::console::window {

inline constexpr double kBeepFrequencyHz = 783.99;
inline constexpr double kBeepSeconds = 0.2;
inline constexpr int kBeepSampleRateHz = 44100;
inline constexpr double kBeepFadeSeconds = 0.005;  // raised-cosine rise and fall
inline constexpr double kBeepAmplitude = 0.5;      // of full scale

// 16-bit mono samples of the tone.
inline std::vector<std::int16_t> make_tone(double frequency_hz, double seconds, int rate_hz,
                                           double fade_seconds, double amplitude) {
  const auto count = static_cast<std::size_t>(std::lround(seconds * rate_hz));
  const double fade = fade_seconds * rate_hz;
  std::vector<std::int16_t> samples(count);
  for (std::size_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n);
    // Distance in samples from the nearer end, counting the sample past the end as 0, so
    // that the first and the last samples are both silent.
    const double from_end = std::min(t, static_cast<double>(count - 1) - t);
    const double envelope =
        from_end >= fade ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * from_end / fade);
    const double value =
        amplitude * envelope * std::sin(2.0 * std::numbers::pi * frequency_hz * t / rate_hz);
    samples[n] = static_cast<std::int16_t>(std::lround(value * 32767.0));
  }
  return samples;
}

inline std::vector<std::int16_t> make_beep_tone() {
  return make_tone(kBeepFrequencyHz, kBeepSeconds, kBeepSampleRateHz, kBeepFadeSeconds,
                   kBeepAmplitude);
}

}  // namespace zephira::console::window
