#include "calc/antenna_length.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zephira::calc {

namespace {

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

// 39.37 * x: the product in 64-bit, stored in 32 bits.
float inches_from_metres(float metres) {
  return static_cast<float>(kInchesPerMetre * static_cast<double>(metres));
}

// KTA-1: one straight line over the whole range.
float kta1_correction_factor(float frequency_mhz) {
  return static_cast<float>(kKta1FactorAtReference +
                            (static_cast<double>(frequency_mhz) - kKta1ReferenceMhz) *
                                kKta1SlopePerMhz);
}

float kta1_resonant_frequency(float aerial_length_in) {
  return static_cast<float>(kKta1FrequencyNumerator / (static_cast<double>(aerial_length_in) +
                                                       kKta1FrequencyLengthOffsetIn));
}

float ktb1_line_factor(const Ktb1LengthBand& band, float frequency_mhz) {
  return static_cast<float>(band.factor_at_reference +
                            static_cast<double>(frequency_mhz - band.reference_mhz) *
                                band.slope_per_mhz);
}

// KTB-1 length path: four bands of frequency, each tested on its own.
float ktb1_correction_factor(float f) {
  const float* limit = kKtb1BandLimitsMhz;
  float factor = kNotANumber;
  if (f <= limit[0]) factor = ktb1_line_factor(kKtb1LengthBands[0], f);
  if (f > limit[0] && f <= limit[1]) factor = ktb1_line_factor(kKtb1LengthBands[1], f);
  if (f > limit[1] && f <= limit[2]) factor = ktb1_line_factor(kKtb1LengthBands[2], f);
  if (f > limit[2]) factor = kKtb1FactorAbove406Mhz;
  return factor;
}

float ktb1_line_frequency(const Ktb1FrequencyBand& band, float aerial_length_in) {
  return static_cast<float>(band.numerator /
                            (static_cast<double>(aerial_length_in) + band.length_offset_in));
}

// KTB-1 frequency path: four bands of aerial length, each tested on its own.
float ktb1_resonant_frequency(float la) {
  const Ktb1FrequencyBand* band = kKtb1FrequencyBands;
  float frequency = kNotANumber;
  if (la >= band[0].shortest_in) frequency = ktb1_line_frequency(band[0], la);
  if (la >= band[1].shortest_in && la < band[0].shortest_in) {
    frequency = ktb1_line_frequency(band[1], la);
  }
  if (la >= band[2].shortest_in && la < band[1].shortest_in) {
    frequency = ktb1_line_frequency(band[2], la);
  }
  if (la >= kKtb1ShortestBand4In && la < band[2].shortest_in) {
    frequency = static_cast<float>(kKtb1FactorBand4 *
                                   (static_cast<double>(75.0f / la) * kInchesPerMetre));
  }
  return frequency;
}

}  // namespace

// --- Choice 1 ---

float wire_diameter_m(float diameter_in) {
  return static_cast<float>(static_cast<double>(diameter_in) / kInchesPerMetre);
}

namespace {

// K from the ratio already widened to 64 bits.
float shortening_fraction_of_widened(double wavelength_to_diameter, console::ErrorLatch& errors) {
  const double log_less_one = console::log_checked(wavelength_to_diameter, errors) - 1.0;
  return static_cast<float>((kShorteningConstant / static_cast<long double>(log_less_one)) /
                            100.0L);
}

}  // namespace

float shortening_fraction(float wavelength_to_diameter, console::ErrorLatch& errors) {
  return shortening_fraction_of_widened(static_cast<double>(wavelength_to_diameter), errors);
}

double widened_f32_quotient(float q, float d) {
  // The 64-bit quotient is the exact one rounded once; it can never fall on a midpoint of
  // the subnormal grid (an odd multiple of 2^-150) unless the exact quotient is that
  // midpoint, since two 24-bit numbers divide to within a relative 2^-48 of such a
  // midpoint at the nearest. So rounding it to the grid (ties to even) rounds the exact
  // quotient as the 32-bit division does.
  constexpr double kSmallestNormal = 0x1p-126;
  const double quotient = static_cast<double>(q) / static_cast<double>(d);
  if (!(std::fabs(quotient) < kSmallestNormal)) return static_cast<double>(q / d);
  return std::nearbyint(quotient * 0x1p149) * 0x1p-149;
}

float correction_factor(float shortening_fraction) { return 1.0f - shortening_fraction; }

MonopoleDipoleLengths monopole_dipole_lengths(float wavelength_m, float correction_factor) {
  const float quarter_m = wavelength_m / 4.0f;
  const float half_m = wavelength_m / 2.0f;
  return {
      .monopole_nominal_in = inches_from_metres(quarter_m),
      .dipole_nominal_in = inches_from_metres(half_m),
      .monopole_corrected_in = inches_from_metres(correction_factor * quarter_m),
      .dipole_corrected_in = inches_from_metres(correction_factor * half_m),
  };
}

Trial trial_length(float frequency_mhz, float diameter_m, console::ErrorLatch& errors) {
  const double ratio = widened_f32_quotient(300.0f / frequency_mhz, diameter_m);
  const float k = shortening_fraction_of_widened(ratio, errors);
  const float cf = correction_factor(k);
  return {.shortening_fraction = k,
          .correction_factor = cf,
          .length_in = inches_from_metres(cf * (75.0f / frequency_mhz))};
}

ResonanceSearch resonance_search(float target_length_in, float diameter_m,
                                 console::ErrorLatch& errors) {
  float frequency_mhz = 1.0f;
  float step_mhz = 1.0f;
  // No earlier trial yet: nothing an earlier computation left behind is compared.
  std::optional<float> previous_length_in;
  std::uint64_t trials = 0;
  for (;;) {
    const Trial trial = trial_length(frequency_mhz, diameter_m, errors);
    ++trials;
    if (trial.length_in == target_length_in ||
        (previous_length_in && *previous_length_in == trial.length_in)) {
      return {.frequency_mhz = frequency_mhz,
              .last = trial,
              .previous_length_in = previous_length_in,
              .trials = trials};
    }
    // Shorter than the target: the frequency is too high. Go back and refine the step.
    if (trial.length_in - target_length_in < 0.0f) {
      frequency_mhz = frequency_mhz - step_mhz;
      step_mhz = step_mhz / 10.0f;
    }
    previous_length_in = trial.length_in;
    frequency_mhz = step_mhz + frequency_mhz;
  }
}

float monopole_nominal_frequency_mhz(float length_in) {
  return static_cast<float>(75.0 / (static_cast<double>(length_in) / kInchesPerMetre));
}

float dipole_nominal_frequency_mhz(float length_in) {
  return static_cast<float>(150.0 / (static_cast<double>(length_in) / kInchesPerMetre));
}

float dipole_corrected_frequency_mhz(float monopole_frequency_mhz) {
  return monopole_frequency_mhz + monopole_frequency_mhz;
}

// --- Choices 2 and 3 ---

AcceptedRange aerial_frequency_range_mhz(Aerial aerial) {
  return aerial == Aerial::Kta1 ? kKta1FrequencyRangeMhz : kKtb1FrequencyRangeMhz;
}

AcceptedRange aerial_length_range_in(Aerial aerial) {
  return aerial == Aerial::Kta1 ? kKta1LengthRangeIn : kKtb1LengthRangeIn;
}

float aerial_correction_factor(Aerial aerial, float frequency_mhz) {
  return aerial == Aerial::Kta1 ? kta1_correction_factor(frequency_mhz)
                                : ktb1_correction_factor(frequency_mhz);
}

float aerial_resonant_frequency(Aerial aerial, float aerial_length_in) {
  return aerial == Aerial::Kta1 ? kta1_resonant_frequency(aerial_length_in)
                                : ktb1_resonant_frequency(aerial_length_in);
}

float aerial_corrected_length_in(float correction_factor, float frequency_mhz) {
  return inches_from_metres((75.0f * correction_factor) / frequency_mhz);
}

float aerial_nominal_length_in(float frequency_mhz) {
  return inches_from_metres(75.0f / frequency_mhz);
}

float aerial_nominal_frequency_mhz(float aerial_length_in) {
  return static_cast<float>(kInchesPerMetre * static_cast<double>(75.0f / aerial_length_in));
}

float frequency_correction_factor(float aerial_length_in, float frequency_mhz) {
  return static_cast<float>(static_cast<double>(aerial_length_in * (frequency_mhz / 75.0f)) /
                            kInchesPerMetre);
}

}  // namespace zephira::calc
