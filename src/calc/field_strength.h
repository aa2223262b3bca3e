// Receive-antenna field strength (menu item 6) and field-strength units (menu item 7).
//
// A receive antenna that delivers P dBm through a gain Gr, cable losses Lc and a mismatch
// loss ML sees an isotropic received level T = ML + ((P - Gr) + Lc); a level of 0 dBm at
// F MHz corresponds to F * 7255.197 uV/m, and the field strength scales as 10^(T / 20).
//
// Every function takes and gives 32-bit Quantities; each operation inside works in the
// width written (float, double or long double) and the result is rounded once to 32 bits.
#pragma once

#include "console/checked_math.h"

namespace zephira::calc {

// Field strength in uV/m per MHz at an isotropic received level of 0 dBm.
inline constexpr double kUvmPerMhzAtZeroDbm = 7255.197;

// Isotropic received level, dBm, from the antenna output power, the antenna gain, the cable
// loss and the mismatch loss: three 32-bit operations in this order.
float isotropic_received_level(float power_dbm, float gain_dbi, float cable_loss_db,
                               float mismatch_loss_db);

// Field strength, uV/m, at an isotropic received level (dBm) and a frequency (MHz):
// 10^(level / 20) * (F * 7255.197), the power in extended precision, F * 7255.197 in
// 64-bit and their product in extended precision. Shared by the receive-antenna
// conversion and the far-field field strength.
float field_strength_at_level(float level_dbm, float frequency_mhz, console::ErrorLatch& errors);

// The antenna output power, dBm, that a field strength (uV/m) produces:
// ((Gr + 20 ln((E / 7255.197) / F) / 2.302585) - Lc) - ML, every step in 64-bit.
float field_strength_to_power(float field_strength_uvm, float frequency_mhz, float gain_dbi,
                              float cable_loss_db, float mismatch_loss_db,
                              console::ErrorLatch& errors);

// uV/m to dBuV/m: 20 ln(E) / 2.302585 in 64-bit.
float uvm_to_dbuvm(float field_strength_uvm, console::ErrorLatch& errors);

// dBuV/m to uV/m: 10^(Edb / 20), the exponent in 32-bit, the power in extended precision.
float dbuvm_to_uvm(float level_dbuvm, console::ErrorLatch& errors);

}  // namespace zephira::calc
