// Crystal frequency for the QZR-4400 and QZR-4400A receivers (menu item 22).
//
// The receiver's first local oscillator stands one 1st IF above the channel frequency
// (high-side injection) or one 1st IF below it (low-side injection), and it is the crystal
// frequency times the net multiplication ratio 256/k. The formula code names the injection
// side and the reference divisor k; the receiver band names the formula code.
#pragma once

#include <array>
#include <string_view>

namespace zephira::calc {

// One formula code: its numbers and the texts that the dialogue shows for it.
struct FormulaCode {
  char letter;                // "A" to "F", as the formula code text holds it
  bool first_if_added;        // true: channel + 1st IF (high side); false: channel - 1st IF
  float reference_divisor;    // k
  float multiplier;           // k/256, exactly
  int band_path_line;         // first program line of its band path; 0: no band path
  std::string_view menu_row;  // its row of the formula code menu
  // The band path's result lines and repeat prompt (empty for a code without a band path).
  std::string_view injection_line;
  std::string_view ratio_line;
  std::string_view lo_band_jumper_line;
  std::string_view hi_band_jumper_line;
  std::string_view code_line;
  std::string_view repeat_prompt;
};

inline constexpr std::string_view kHighSide = "    **  1st LO INJECTION IS HIGH-SIDE";
inline constexpr std::string_view kLowSide = "    **  1st LO INJECTION IS LOW-SIDE";
inline constexpr std::string_view kRatio18 =
    "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/18=14.22222";
inline constexpr std::string_view kRatio10 =
    "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/10=25.6";
inline constexpr std::string_view kRatio14 =
    "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/14=18.28571";
inline constexpr std::string_view kIndentedRepeatPrompt = "    *ANOTHER RUN? <Y/N>  ";
inline constexpr std::string_view kRepeatPrompt = "*ANOTHER RUN? <Y/N>  ";

inline constexpr std::array<FormulaCode, 6> kFormulaCodes{{
    {'A', true, 18.0f, 0.0703125f, 12800,
     " A) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/18 = 14.22222)", kHighSide, kRatio18,
     "    **  IF LO-BAND CRYSTAL, INSTALL NO RPB1 JUMPERS",
     "    **  IF HI-BAND CRYSTAL, INSTALL NO RPB1 JUMPERS", "    **  CRYSTAL FORMULA CODE IS A",
     kIndentedRepeatPrompt},
    {'B', false, 10.0f, 0.0390625f, 13800,
     " B) (1st IF = -73.35 MHz, CRYSTAL MULTIPLIER = 256/10 = 25.60000)", kLowSide, kRatio10,
     "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP12",
     "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPER JP13", "    **  CRYSTAL FORMULA CODE IS B",
     kIndentedRepeatPrompt},
    {'C', true, 10.0f, 0.0390625f, 14800,
     " C) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/10 = 25.60000)", kHighSide, kRatio10,
     "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP12",
     "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPER JP13", "    **  CRYSTAL FORMULA CODE IS C",
     kIndentedRepeatPrompt},
    {'D', false, 14.0f, 0.0546875f, 15800,
     " D) (1st IF = -73.35 MHz, CRYSTAL MULTIPLIER = 256/14 = 18.28571)", kLowSide, kRatio14,
     "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP10",
     "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPERS JP11", "    **  CRYSTAL FORMULA CODE IS D",
     kRepeatPrompt},
    {'E', true, 14.0f, 0.0546875f, 17800,
     " E) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/14 = 18.28571)", kHighSide, kRatio14,
     "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP10",
     "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPERS JP11", "    **  CRYSTAL FORMULA CODE IS E",
     kRepeatPrompt},
    {'F', true, 12.0f, 0.046875f, 0,
     " F) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/12 = 21.33333)", "", "", "", "", "",
     ""},
}};

// The formula code that `code` names ("A" to "F"), or nullptr.
const FormulaCode* find_formula_code(std::string_view code);

// One receiver band of the band menu. Both edges belong to the band.
struct ReceiverBand {
  std::string_view answer;  // the band menu's answer
  int test_line;            // the program line that compares it
  float low_edge_mhz;
  float high_edge_mhz;
  char formula_code;
};

inline constexpr std::array<ReceiverBand, 8> kReceiverBands{{
    {"1", 12600, 118.0f, 137.0f, 'A'},
    {"2", 12610, 118.0f, 174.0f, 'A'},
    {"3", 12620, 136.0f, 174.0f, 'A'},
    {"4", 12625, 174.0f, 250.0f, 'E'},
    {"5", 12630, 240.0f, 310.0f, 'C'},
    {"6", 12640, 360.0f, 407.0f, 'D'},
    {"7", 12650, 400.0f, 470.0f, 'B'},
    {"8", 12660, 470.0f, 520.0f, 'B'},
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
