// The 23 computations of the main menu, each a dialogue over the program state. Each
// begins at its first program line and returns when it goes to the main menu.
#pragma once

#include "app/program_state.h"
#include "dialogue/dialogue.h"

namespace zephira::app {

using Computation = void (*)(dialogue::Dialogue&, ProgramState&);

void item_01_dbm_microvolts(dialogue::Dialogue& d, ProgramState& s);
void item_02_dbm_milliwatts(dialogue::Dialogue& d, ProgramState& s);
void item_03_vswr_return_loss(dialogue::Dialogue& d, ProgramState& s);
void item_04_vswr_mismatch_loss(dialogue::Dialogue& d, ProgramState& s);
void item_05_vswr_reflection_coefficient(dialogue::Dialogue& d, ProgramState& s);
void item_06_field_strength_dbm(dialogue::Dialogue& d, ProgramState& s);
void item_07_uvm_dbuvm(dialogue::Dialogue& d, ProgramState& s);
void item_08_gain_antenna_factor(dialogue::Dialogue& d, ProgramState& s);
void item_09_far_field_path_loss(dialogue::Dialogue& d, ProgramState& s);
void item_10_far_field_field_strength(dialogue::Dialogue& d, ProgramState& s);
void item_11_far_field_site_attenuation(dialogue::Dialogue& d, ProgramState& s);
void item_12_source_load_mismatch(dialogue::Dialogue& d, ProgramState& s);
void item_13_monopole(dialogue::Dialogue& d, ProgramState& s);
void item_14_small_air_loop(dialogue::Dialogue& d, ProgramState& s);
void item_15_ferrite_loop(dialogue::Dialogue& d, ProgramState& s);
void item_16_antenna_length(dialogue::Dialogue& d, ProgramState& s);
// Runs all four input steps once, then recomputes after each change, so answer 2 asks only for a
// new length and reuses the cable, VSWR and frequency left in the state. Inputs are also kept
// outside `s.coax`, in `s.cable_choice`, `s.vswr`, `s.frequency_mhz` and, for cable 20,
// `s.previous_length`.
void item_17_coaxial_cable_loss(dialogue::Dialogue& d, ProgramState& s);
void item_18_octaves_ratio(dialogue::Dialogue& d, ProgramState& s);
void item_19_decades_ratio(dialogue::Dialogue& d, ProgramState& s);
void item_20_bearing_jitter(dialogue::Dialogue& d, ProgramState& s);
void item_21_deviation(dialogue::Dialogue& d, ProgramState& s);
// Loops from the title until a run ends in the main menu; a channel outside the chosen band also
// restarts there, so the continue question is asked again. Band paths share one routine whose
// program lines shift by formula code: code B starts at 13800, 1000 above path A, so its channel
// prompt is 13820. Band answer 9 takes the formula code menu instead, which leaves the stored band
// edges unchanged and checks the channel only for being above zero.
void item_22_crystal_frequency(dialogue::Dialogue& d, ProgramState& s);
void item_23_series_resistance_loss(dialogue::Dialogue& d, ProgramState& s);

}  // namespace zephira::app
