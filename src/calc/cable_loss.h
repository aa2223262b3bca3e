// Menu item 17, coaxial cable loss: the cable table and the loss of a run of cable.
//
// A cable is known by its attenuation per 100 feet at two frequencies. The attenuation at
// another frequency lies on the straight line through those two points on logarithmic
// scales (between, below and above them alike); the VSWR adds the mismatch loss on top.
#pragma once

#include <array>
#include <optional>

#include "console/checked_math.h"

namespace zephira::calc {

// Attenuation per 100 feet at a low and a high frequency.
struct CableAttenuation {
  float a_lo_db = 0;  // dB per 100 ft at f_lo_mhz
  float a_hi_db = 0;  // dB per 100 ft at f_hi_mhz
  float f_lo_mhz = 0;
  float f_hi_mhz = 0;
};

// The cable table, in menu order: each row's attenuations, each value the nearest 32-bit
// number to its decimal; none for the last row, the user-defined cable, which asks for them.
// The dialogue keeps the menu's texts and program lines in a table of its own, in this order.
inline constexpr std::array<std::optional<CableAttenuation>, 20> kCableAttenuations{{
    CableAttenuation{0.55f, 4.6f, 10.0f, 400.0f},
    CableAttenuation{0.5f, 3.0f, 10.0f, 300.0f},
    CableAttenuation{0.57f, 4.25f, 10.0f, 400.0f},
    CableAttenuation{0.61f, 5.0f, 10.0f, 400.0f},
    CableAttenuation{0.66f, 4.75f, 10.0f, 400.0f},
    CableAttenuation{0.24f, 2.4f, 10.0f, 400.0f},
    CableAttenuation{1.2f, 10.3f, 10.0f, 400.0f},
    CableAttenuation{1.25f, 10.4f, 10.0f, 400.0f},
    CableAttenuation{6.0f, 13.5f, 100.0f, 400.0f},
    CableAttenuation{1.07f, 7.0f, 10.0f, 400.0f},
    CableAttenuation{1.07f, 7.0f, 10.0f, 400.0f},
    CableAttenuation{0.85f, 5.3f, 10.0f, 400.0f},
    CableAttenuation{0.85f, 5.3f, 10.0f, 400.0f},
    CableAttenuation{1.13f, 8.5f, 10.0f, 400.0f},
    CableAttenuation{3.9f, 17.4f, 10.0f, 400.0f},
    CableAttenuation{5.6f, 28.0f, 10.0f, 400.0f},
    CableAttenuation{5.3f, 16.0f, 10.0f, 400.0f},
    CableAttenuation{0.52f, 2.9f, 10.0f, 400.0f},
    CableAttenuation{0.4f, 2.6f, 10.0f, 400.0f},
    std::nullopt,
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
