// Menu item 16: antenna length and resonant frequency.
//
// Choice 1 corrects the quarter-wave monopole and half-wave dipole lengths for the wire's
// thickness, and finds the resonant frequency of a given length by a stepped search.
// Choices 2 and 3 do the same for the WVB-730 reference monopole fitted with the KTA-1 or
// KTB-1 telescoping aerial, whose correction factor is a fixed function of frequency.
//
// Every value passed in or out is a stored 32-bit Quantity; the constants carry the widths
// in which the program holds them.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/constants.h"   // kInchesPerMetre, 39.37 in every conversion here
#include "calc/wavelength.h"  // wavelength_m, 300 / f in 32-bit
#include "console/checked_math.h"

namespace zephira::calc {

// --- Choice 1: monopoles and dipoles of a given wire diameter ---

// Numerator of the shortening fraction: the extended value nearest 677/30 (67.7 / 3).
inline constexpr long double kShorteningConstant = 677.0L / 30.0L;

// The wire diameter in metres from inches (64-bit division, stored in 32 bits).
float wire_diameter_m(float diameter_in);

// K = (C / (ln(ratio) - 1)) / 100 for the 32-bit ratio of wavelength to wire diameter: the
// logarithm in 64-bit, the divisions in extended precision. Raises error 5 through the
// logarithm when the ratio is not above zero.
float shortening_fraction(float wavelength_to_diameter, console::ErrorLatch& errors);

// The 32-bit quotient q / d widened to 64 bits, as the search hands the ratio of
// wavelength to wire diameter to the logarithm. A quotient below the smallest normal
// 32-bit number is rounded to the subnormal 32-bit grid in 64-bit arithmetic instead of
// being formed as a subnormal 32-bit number: processors take a slow path for subnormal
// operands and results, and a search with a very thick wire meets one on every trial.
// The value is that of the 32-bit division in every case.
double widened_f32_quotient(float q, float d);

// CF = 1 - K in 32-bit.
float correction_factor(float shortening_fraction);

// The result values of the length direction, formed for their result lines only.
struct MonopoleDipoleLengths {
  float monopole_nominal_in;
  float dipole_nominal_in;
  float monopole_corrected_in;
  float dipole_corrected_in;
};
MonopoleDipoleLengths monopole_dipole_lengths(float wavelength_m, float correction_factor);

// One trial of the resonance search: K and CF at the trial frequency, and the corrected
// monopole length Lc = 39.37 * (CF * (75 / f)) in inches.
struct Trial {
  float shortening_fraction;
  float correction_factor;
  float length_in;
};
Trial trial_length(float frequency_mhz, float diameter_m, console::ErrorLatch& errors);

// The outcome of the resonance search: the values of the trial that ended it, the length of
// the trial before it (none when the first trial ended it) and the number of trials.
struct ResonanceSearch {
  float frequency_mhz;
  Trial last;
  std::optional<float> previous_length_in;
  std::uint64_t trials;
};

// Walks the trial frequency up from 1 MHz in 1 MHz steps; whenever the trial length falls
// below the target it goes back one step and takes a step ten times smaller. It stops when
// a trial length equals the target or equals the length of the trial before it. The search
// starts with no previous length, so its first trial is compared with the target only.
ResonanceSearch resonance_search(float target_length_in, float diameter_m,
                                 console::ErrorLatch& errors);

// Nominal resonant frequencies of a monopole and a dipole of the given length, and the
// dipole's corrected frequency (f + f in 32-bit).
float monopole_nominal_frequency_mhz(float length_in);
float dipole_nominal_frequency_mhz(float length_in);
float dipole_corrected_frequency_mhz(float monopole_frequency_mhz);

// --- Choices 2 and 3: the reference monopole with a telescoping aerial ---

enum class Aerial { Kta1, Ktb1 };

// Accepted inputs, inclusive at both ends (32-bit).
struct AcceptedRange {
  float lowest;
  float highest;
};
inline constexpr AcceptedRange kKta1FrequencyRangeMhz{80.0f, 270.0f};
inline constexpr AcceptedRange kKta1LengthRangeIn{9.2f, 37.0f};
inline constexpr AcceptedRange kKtb1FrequencyRangeMhz{144.0f, 520.0f};
inline constexpr AcceptedRange kKtb1LengthRangeIn{5.0f, 20.0f};

AcceptedRange aerial_frequency_range_mhz(Aerial aerial);
AcceptedRange aerial_length_range_in(Aerial aerial);

// A correction line CF = factor + (f - reference) * slope solved for the frequency at which
// the corrected length 39.37 * ((75 * CF) / f) equals an aerial length La:
// f = numerator / (La + offset), with the 64-bit constants
//   numerator = (75 * 39.37) * (factor - reference * slope),
//   offset = -(75 * (39.37 * slope)).
constexpr double line_frequency_numerator(double factor, double reference_mhz, double slope) {
  return (75.0 * kInchesPerMetre) * (factor - reference_mhz * slope);
}
constexpr double line_frequency_offset_in(double slope) {
  return -(75.0 * (kInchesPerMetre * slope));
}

// KTA-1: CF = 0.991 + (f - 81.3) * (-0.00067711), all in 64-bit.
inline constexpr double kKta1ReferenceMhz = 81.3;
inline constexpr double kKta1SlopePerMhz = -0.00067711;
inline constexpr double kKta1FactorAtReference = 0.991;
// The KTA-1 line solved for the frequency:
// f = 75 * 39.37 * (0.991 + 81.3 * 0.00067711) / (La + 75 * 39.37 * 0.00067711).
inline constexpr double kKta1FrequencyNumerator =
    line_frequency_numerator(kKta1FactorAtReference, kKta1ReferenceMhz, kKta1SlopePerMhz);
inline constexpr double kKta1FrequencyLengthOffsetIn = line_frequency_offset_in(kKta1SlopePerMhz);
static_assert(same_bits(kKta1FrequencyNumerator, 3088.72131171825));
static_assert(same_bits(kKta1FrequencyLengthOffsetIn, 1.9993365524999998));

// KTB-1 length path: CF by band of frequency. Bands 1 to 3 are straight lines,
// CF = factor_at_reference + (f - reference_mhz) * slope_per_mhz, the difference in 32-bit
// and the rest in 64-bit; band 4 (above 406 MHz) is a 32-bit constant.
struct Ktb1LengthBand {
  float reference_mhz;
  double slope_per_mhz;
  double factor_at_reference;
};
inline constexpr Ktb1LengthBand kKtb1LengthBands[] = {
    {151.0f, -0.0007282601, 0.972},
    {243.0f, -0.00029268, 0.905},
    {325.0f, 0.00016049, 0.881},
};
inline constexpr float kKtb1BandLimitsMhz[] = {243.0f, 325.0f, 406.0f};
inline constexpr float kKtb1FactorAbove406Mhz = 0.894f;

// KTB-1 frequency path: each length band of the length path solved for the frequency.
// Bands 1 to 3: f = numerator / (La + length_offset_in), in 64-bit (band 3 subtracts, so
// its offset is negative); band 4: f = 0.894 * ((75 / La) * 39.37).
struct Ktb1FrequencyBand {
  float shortest_in;  // the band holds La >= shortest_in (and La below the band above)
  double numerator;
  double length_offset_in;
};
constexpr Ktb1FrequencyBand ktb1_frequency_band(float shortest_in, const Ktb1LengthBand& band) {
  return {shortest_in,
          line_frequency_numerator(band.factor_at_reference, band.reference_mhz,
                                   band.slope_per_mhz),
          line_frequency_offset_in(band.slope_per_mhz)};
}
inline constexpr Ktb1FrequencyBand kKtb1FrequencyBands[] = {
    ktb1_frequency_band(11.0f, kKtb1LengthBands[0]),
    ktb1_frequency_band(8.0f, kKtb1LengthBands[1]),
    ktb1_frequency_band(6.5f, kKtb1LengthBands[2]),
};
static_assert(same_bits(kKtb1FrequencyBands[0].numerator, 3194.778871551525));
static_assert(same_bits(kKtb1FrequencyBands[0].length_offset_in, 2.150370010275));
static_assert(same_bits(kKtb1FrequencyBands[1].numerator, 2882.24199141));
static_assert(same_bits(kKtb1FrequencyBands[1].length_offset_in, 0.86421087));
static_assert(same_bits(kKtb1FrequencyBands[2].numerator, 2447.3595245625));
static_assert(same_bits(kKtb1FrequencyBands[2].length_offset_in, -0.4738868475));
inline constexpr float kKtb1ShortestBand4In = 5.0f;
inline constexpr double kKtb1FactorBand4 = 0.894;  // 64-bit, in the frequency path

// The correction factor of the length path and the corrected resonant frequency of the
// frequency path. The KTB-1 band tests are separate tests made one after the other; for
// every accepted input exactly one holds. An input that no band holds (an aerial length
// below 5 inches) gives not-a-number.
float aerial_correction_factor(Aerial aerial, float frequency_mhz);
float aerial_resonant_frequency(Aerial aerial, float aerial_length_in);

// Lc = 39.37 * ((75 * CF) / f): the product and the division in 32-bit, the product with
// 39.37 in 64-bit.
float aerial_corrected_length_in(float correction_factor, float frequency_mhz);
// 39.37 * (75 / f): the quarter-wave length in inches (32-bit quotient, 64-bit product).
float aerial_nominal_length_in(float frequency_mhz);
// 39.37 * (75 / La): the nominal resonant frequency in MHz of an aerial length.
float aerial_nominal_frequency_mhz(float aerial_length_in);
// (La * (f / 75)) / 39.37: the corrected frequency over the nominal one.
float frequency_correction_factor(float aerial_length_in, float frequency_mhz);

}  // namespace zephira::calc
