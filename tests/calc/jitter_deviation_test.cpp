#include "calc/jitter_deviation.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace zephira::calc {
namespace {

// Expected values come from tests/expected/jitter_deviation.py (its table
// tests/expected/jitter_deviation.txt): -SNR / 20 in float32, the power, arctangent and product
// in longdouble; the tangent and logarithm chain in float64; each result rounded to float32.
TEST(BearingJitter, SnrToJitter) {
  struct Case {
    float snr_db;
    float jitter_deg;
  };
  const Case cases[] = {
      {20.0f, 5.71059322f},    {10.0f, 17.5484009f}, {0.0f, 45.0f},
      {-10.0f, 72.4515991f},   {1000.0f, 0.0f},      {-1000.0f, 90.0f},
      {100.0f, 0.000572957797f},
  };
  for (const Case& c : cases) {
    console::ErrorLatch errors;
    EXPECT_EQ(snr_to_jitter(c.snr_db, errors), c.jitter_deg) << c.snr_db;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(BearingJitter, JitterToSnr) {
  struct Case {
    float jitter_deg;
    float snr_db;
  };
  const Case cases[] = {
      {5.710593f, 20.0f},  // the 20 dB jitter as it is shown gives 20 dB back
      {45.0f, 1.15949028e-07f},  // not 0: 57.29578 is a little above 180/pi
      {1.0f, 35.1615715f},
      {89.99999f, -136.682831f},
      {std::numeric_limits<float>::denorm_min(), 932.231873f},  // finite, below 1000 dB
  };
  for (const Case& c : cases) {
    console::ErrorLatch errors;
    EXPECT_EQ(jitter_to_snr(c.jitter_deg, errors), c.snr_db) << c.jitter_deg;
    EXPECT_FALSE(errors.raised());
  }
}

TEST(ModulationDeviation, PhaseToFrequency) {
  EXPECT_EQ(phase_to_frequency_deviation(1.0f, 1000.0f), 17.4532928f);
  EXPECT_EQ(phase_to_frequency_deviation(57.29578f, 1000.0f), 1000.0f);
  EXPECT_EQ(phase_to_frequency_deviation(1234567.0f, 1000.0f), 21547258.0f);
  EXPECT_EQ(phase_to_frequency_deviation(1e30f, 1e30f), std::numeric_limits<float>::infinity());
}

TEST(ModulationDeviation, FrequencyToPhase) {
  EXPECT_EQ(frequency_to_phase_deviation(1000.0f, 1000.0f), 57.2957802f);
  EXPECT_EQ(frequency_to_phase_deviation(5000.0f, 3000.0f), 95.4929657f);
  // The 1-degree result as shown (17.45329 Hz) does not quite give 1 degree back.
  EXPECT_EQ(frequency_to_phase_deviation(17.45329f, 1000.0f), 0.99999994f);
}

}  // namespace
}  // namespace zephira::calc
