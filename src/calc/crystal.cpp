/*
 * Turns a channel frequency into a crystal frequency and a PLL reference, after finding the
 * formula code that picks injection side and divisor. The range tests only report.
 */
#include "calc/crystal.h"

namespace zephira::calc {

const FormulaCode* find_formula_code(std::string_view code) {
  for (const FormulaCode& entry : kFormulaCodes) {
    // Exactly one character must match, so "AB" and lowercase "a" both give nullptr.
    if (code.size() == 1 && code.front() == entry.letter) return &entry;
  }
  return nullptr;
}

CrystalFrequencies crystal_for_code(const FormulaCode& code, float channel_mhz,
                                    float first_if_mhz) {
  const float first_lo_mhz = code.first_if_added ? channel_mhz + first_if_mhz
                                                 : channel_mhz - first_if_mhz;
  const float crystal_mhz = code.multiplier() * first_lo_mhz;
  // Code A at 150 MHz with a 73.35 MHz IF: 223.35 x 0.0703125 = 15.704 MHz, then 872.46 kHz.
  const float pll_reference_khz = 1000.0f * (crystal_mhz / code.reference_divisor);
  return {crystal_mhz, pll_reference_khz};
}

bool outside_band(float low_edge_mhz, float high_edge_mhz, float channel_mhz) {
  return channel_mhz < low_edge_mhz || channel_mhz > high_edge_mhz;
}

bool crystal_outside_recommended_range(float crystal_mhz) {
  return crystal_mhz < 12.25f || crystal_mhz > 18.0f;
}

bool pll_reference_outside_recommended_range(float pll_reference_khz) {
  return pll_reference_khz < 740.0f || pll_reference_khz > 1750.0f;
}

}  // namespace zephira::calc
