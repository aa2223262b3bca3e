// Crystal frequency for the QZR-4400 and QZR-4400A receivers (menu item 22).
//
// The receiver's first local oscillator stands one 1st IF above the channel frequency
// (high-side injection) or one 1st IF below it (low-side injection), and it is the crystal
// frequency times the net multiplication ratio 256/k. The formula code names the injection
// side and the reference divisor k; the receiver band names the formula code.
#pragma once

#include <array>
#include <string_view>

#include "calc/constants.h"

namespace zephira::calc {

// One formula code: the side of the 1st IF and the reference divisor. The dialogue keeps the
// texts and program lines of each code in a table of its own, in this order.
struct FormulaCode {
  char letter;              // "A" to "F", as the formula code text holds it
  bool first_if_added;      // true: channel + 1st IF (high side); false: channel - 1st IF
  float reference_divisor;  // k

  // The 32-bit multiplier k/256, exactly (k is a whole number).
  [[nodiscard]] constexpr float multiplier() const { return reference_divisor / 256.0f; }
};

inline constexpr std::array<FormulaCode, 6> kFormulaCodes{{
    {'A', true, 18.0f},
    {'B', false, 10.0f},
    {'C', true, 10.0f},
    {'D', false, 14.0f},
    {'E', true, 14.0f},
    {'F', true, 12.0f},
}};
static_assert(same_bits(kFormulaCodes[0].multiplier(), 0.0703125f));
static_assert(same_bits(kFormulaCodes[1].multiplier(), 0.0390625f));
static_assert(same_bits(kFormulaCodes[2].multiplier(), 0.0390625f));
static_assert(same_bits(kFormulaCodes[3].multiplier(), 0.0546875f));
static_assert(same_bits(kFormulaCodes[4].multiplier(), 0.0546875f));
static_assert(same_bits(kFormulaCodes[5].multiplier(), 0.046875f));

// The formula code that `code` names ("A" to "F"), or nullptr.
const FormulaCode* find_formula_code(std::string_view code);

// One receiver band of the band menu, in the menu's order. Both edges belong to the band.
struct ReceiverBand {
  float low_edge_mhz;
  float high_edge_mhz;
  char formula_code;
};

inline constexpr std::array<ReceiverBand, 8> kReceiverBands{{
    {118.0f, 137.0f, 'A'},
    {118.0f, 174.0f, 'A'},
    {136.0f, 174.0f, 'A'},
    {174.0f, 250.0f, 'E'},
    {240.0f, 310.0f, 'C'},
    {360.0f, 407.0f, 'D'},
    {400.0f, 470.0f, 'B'},
    {470.0f, 520.0f, 'B'},
}};

// The 1st IF that an empty answer gives, MHz.
inline constexpr float kDefaultFirstIfMhz = 73.35f;

struct CrystalFrequencies {
  float crystal_mhz;
  float pll_reference_khz;
};

// Crystal frequency = k/256 x (channel +/- 1st IF) and PLL reference frequency =
// 1000 x (crystal / k), each operation in 32-bit. Nothing is tested: a zero or negative
// crystal frequency comes out like any other.
CrystalFrequencies crystal_for_code(const FormulaCode& code, float channel_mhz,
                                    float first_if_mhz);

// True when the channel frequency lies outside the band (the edges are inside).
bool outside_band(float low_edge_mhz, float high_edge_mhz, float channel_mhz);

// The recommended ranges of the formula code menu, limits inside: crystal 12.25 to 18 MHz,
// PLL reference 740 to 1750 kHz.
bool crystal_outside_recommended_range(float crystal_mhz);
bool pll_reference_outside_recommended_range(float pll_reference_khz);

}  // namespace zephira::calc
