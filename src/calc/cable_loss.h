// Menu item 17, coaxial cable loss: the cable table and the loss of a run of cable.
//
// A cable is known by its attenuation per 100 feet at two frequencies. The attenuation at
// another frequency lies on the straight line through those two points on logarithmic
// scales (between, below and above them alike); the VSWR adds the mismatch loss on top.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "console/checked_math.h"

namespace zephira::calc {

// Attenuation per 100 feet at a low and a high frequency.
struct CableAttenuation {
  float a_lo_db = 0;  // dB per 100 ft at f_lo_mhz
  float a_hi_db = 0;  // dB per 100 ft at f_hi_mhz
  float f_lo_mhz = 0;
  float f_hi_mhz = 0;
};

// One row of the cable table menu.
struct CableRow {
  std::string_view answer;     // the exact answer that chooses the row
  std::string_view menu_line;  // the row as the menu shows it
  int print_line;              // the program line that prints the menu line
  int choice_line;             // the program line that tests the answer and takes the row
  // The row's attenuations; none for the user-defined cable, which asks for them.
  std::optional<CableAttenuation> attenuation;
};

// The cable table, in menu order. Each value is the nearest 32-bit number to its decimal.
inline constexpr std::array<CableRow, 20> kCableTable{{
    {"1", " 1) RG-8, 8A, 10, 10A, 213, 215", 9210, 9410, {{0.55f, 4.6f, 10.0f, 400.0f}}},
    {"2", " 2) RG-8 FOAM", 9220, 9420, {{0.5f, 3.0f, 10.0f, 300.0f}}},
    {"3", " 3) RG-9", 9230, 9430, {{0.57f, 4.25f, 10.0f, 400.0f}}},
    {"4", " 4) RG-9A, 9B, 214", 9240, 9440, {{0.61f, 5.0f, 10.0f, 400.0f}}},
    {"5", " 5) RG-11, 11A, 12, 12A, 13, 13A, 216", 9250, 9450, {{0.66f, 4.75f, 10.0f, 400.0f}}},
    {"6", " 6) RG-17, 17A, 18, 18A, 177, 218, 219", 9260, 9460, {{0.24f, 2.4f, 10.0f, 400.0f}}},
    {"7", " 7) RG-55, 55A, 55B, 223", 9270, 9470, {{1.2f, 10.3f, 10.0f, 400.0f}}},
    {"8", " 8) RG-58, 58B", 9280, 9480, {{1.25f, 10.4f, 10.0f, 400.0f}}},
    {"9", " 9) RG-58A, 58C", 9290, 9490, {{6.0f, 13.5f, 100.0f, 400.0f}}},
    {"10", "10) RG-58 FOAM", 9300, 9500, {{1.07f, 7.0f, 10.0f, 400.0f}}},
    {"11", "11) RG-59, 59A, 59B", 9310, 9510, {{1.07f, 7.0f, 10.0f, 400.0f}}},
    {"12", "12) RG-59 FOAM", 9320, 9520, {{0.85f, 5.3f, 10.0f, 400.0f}}},
    {"13", "13) RG-62, 62A, 71, 71A, 71B", 9330, 9530, {{0.85f, 5.3f, 10.0f, 400.0f}}},
    {"14", "14) RG-141, 141A, 142, 142A, 142B, 303", 9340, 9540, {{1.13f, 8.5f, 10.0f, 400.0f}}},
    {"15", "15) RG-174", 9350, 9550, {{3.9f, 17.4f, 10.0f, 400.0f}}},
    {"16", "16) RG-178, 178A, 196", 9360, 9560, {{5.6f, 28.0f, 10.0f, 400.0f}}},
    {"17", "17) RG-179, 179A, 187", 9370, 9570, {{5.3f, 16.0f, 10.0f, 400.0f}}},
    {"18", "18) 9914F", 9371, 9571, {{0.52f, 2.9f, 10.0f, 400.0f}}},
    {"19", "19) 9913", 9372, 9572, {{0.4f, 2.6f, 10.0f, 400.0f}}},
    {"20", "20) USER DEFINED", 9380, 9580, std::nullopt},
}};

// The stored Quantities of one loss computation (program lines 9750 to 9762), each rounded
// to 32 bits. Only the matched and the added attenuation are shown; the rest is kept so
// that each step can be checked.
struct CableLoss {
  float ln_a_lo = 0;  // 9750: natural logarithms of the inputs
  float ln_a_hi = 0;
  float ln_f_lo = 0;
  float ln_f_hi = 0;
  float ln_f = 0;
  float slope = 0;          // 9752: k, log attenuation per log frequency
  float ln_a = 0;           // 9754: log of dB per 100 ft at the frequency
  float matched_db = 0;     // 9756: A_m, matched attenuation of the whole length
  float loss_ratio = 0;     // 9758: R, the matched loss as a power ratio
  float reflection = 0;     // 9760: rho, from the VSWR
  float added_db = 0;       // 9762: A_add, added attenuation due to the VSWR
};

// The loss of `length_ft` of `cable` at `freq_mhz` with `vswr` (program lines 9750 to
// 9762). Logarithms are 64-bit, powers extended, everything else 32-bit. A logarithm of a
// value not above zero (only an attenuation or frequency that has rounded to 0 gets there)
// raises runtime error 5 on `errors`, on program line 9750.
CableLoss cable_loss(const CableAttenuation& cable, float length_ft, float vswr,
                     float freq_mhz, console::ErrorLatch& errors);

// A user-defined attenuation over `reference_length_ft` as dB per 100 feet (program line
// 10070), in 32-bit.
float attenuation_per_100ft(float attenuation_db, float reference_length_ft);

// The total attenuation shown on the third result line, added in 32-bit.
float total_attenuation_db(float matched_db, float added_db);

}  // namespace zephira::calc
