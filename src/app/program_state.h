// The program state: every Quantity (a 32-bit value) and the three texts, created at
// start-up with every Quantity 0 and every text empty. Nothing resets them when a menu item
// is entered; each computation sets what it reads before reading it.
//
// Quantities that several computations use for like values are one field each, here at the
// top; the others are grouped by the computation that owns them.
#pragma once

#include <string>

namespace zephira::app {

struct ProgramState {
  // --- The texts ---
  std::string answer;        // every text answer but the cable choice
  std::string cable_choice;  // the coaxial cable computation's cable-type answer
  std::string formula_code;  // the crystal formula code letter, set by the program

  // --- Quantities shared by several computations ---
  float stored_pi = 0;        // set once at start-up to the 32-bit number nearest to pi
  float frequency_mhz = 0;    // menu items 6, 8 to 11 and 13 to 17
  float vswr = 0;             // menu items 3 to 6, 10 and 17
  float previous_length = 0;  // menu item 17: the user-defined cable's reference length


  // --- Menu items 1 and 2: power levels ---
  struct PowerLevels {
    float power_dbm = 0;       // P: entered, or computed from microvolts or milliwatts
    float impedance_ohms = 0;  // Z
    float power = 0;           // W: watts from dBm, milliwatts from microvolts; not shown
    float volts = 0;           // V
    float microvolts = 0;      // U
    float power_mw = 0;        // Pmw
  } levels;


  // --- Menu items 3, 4 and 5: reflection and mismatch ---
  // (the VSWR S is the shared `vswr` above)
  struct Reflection {
    float reflection = 0;        // rho: the voltage reflection coefficient
    float return_loss_db = 0;    // RL
    float mismatch_loss_db = 0;  // ML: computed (not negative), or the typed loss negated
  } mismatch;


  // --- Menu items 6 and 7: field strength ---
  // (the frequency F and the VSWR S are the shared `frequency_mhz` and `vswr` above)
  struct FieldStrength {
    float power_dbm = 0;            // P: entered, or computed from the field strength
    float gain_dbi = 0;             // Gr: receive antenna gain
    float cable_loss_db = 0;        // Lc: receive antenna cable losses
    float reflection = 0;           // rho
    float mismatch_loss_db = 0;     // ML, not negative
    float isotropic_level_dbm = 0;  // T: not shown
    float field_strength_uvm = 0;   // E
    float level_dbuvm = 0;          // Edb
  } field_strength;


  // --- Menu items 9, 10 and 11: far field ---
  // (the frequency F and the VSWR S are the shared `frequency_mhz` and `vswr` above; the
  // path loss reads `stored_pi`)
  struct FarField {
    float distance_m = 0;           // D
    float path_loss_db = 0;         // PL: item 10 does not show it
    float wavelength_m = 0;         // WL
    float wavelengths = 0;          // NW: items 9 and 11
    float transmit_power_dbm = 0;   // Pt
    float transmit_gain_dbi = 0;    // Gt
    float receive_gain_dbi = 0;     // Gr
    float cable_loss_db = 0;        // Lc: combined (item 11) or transmit (item 10)
    float reflection = 0;           // rho
    float mismatch_loss_db = 0;     // ML, not negative
    float received_level_dbm = 0;   // PR: not shown
    float field_strength_uvm = 0;   // E
    float site_attenuation_db = 0;  // SA
  } far_field;


  // --- Menu item 17: coaxial cable loss ---
  struct CoaxialCable {
    float a_lo_db = 0;     // attenuation per 100 ft at the low frequency
    float a_hi_db = 0;     // attenuation per 100 ft at the high frequency
    float f_lo_mhz = 0;    // the cable's low frequency
    float f_hi_mhz = 0;    // the cable's high frequency
    float length_ft = 0;   // the cable length
    float matched_db = 0;  // matched attenuation of the whole length
    float added_db = 0;    // added attenuation due to the VSWR
  } coax;


  // --- Menu item 22: crystal frequency ---
  struct Crystal {
    float band_low_edge_mhz = 0;   // set by the band menu
    float band_high_edge_mhz = 0;  // set by the band menu
    float channel_mhz = 0;
    float first_if_mhz = 0;
    float crystal_mhz = 0;
    float pll_reference_khz = 0;
  } crystal;


  // --- Menu item 16: antenna length and frequency ---
  struct AntennaLength {
    float wire_diameter = 0;        // inches when entered, metres once converted
    float wavelength_m = 0;
    float shortening_fraction = 0;  // K
    float correction_factor = 0;    // CF
    float target_length_in = 0;     // the length whose resonance is searched
    float corrected_length_in = 0;  // the search's trial length, or the aerial's length
    float aerial_length_in = 0;     // the telescoping aerial's length
  } antenna;


  // --- Menu items 13, 14 and 15: monopole and loops ---
  struct Monopole {
    float height_in = 0;
    float wavelength_in = 0;
    float wavelength_m = 0;
    float effective_height_in = 0;
    float effective_height_m = 0;
    float radiation_resistance_ohm = 0;
  } monopole;
  struct AirLoop {  // the loop shape stays in the answer text
    float turns = 0;
    float conductor_diameter_in = 0;
    float winding_length_in = 0;
    float loop_diameter_in = 0;  // a square loop's side
    float area_in2 = 0;
    float wavelength_in = 0;
    float effective_height_in = 0;
    float effective_height_m = 0;
    float area_m2 = 0;
    float wave_number_per_m = 0;
    float radiation_resistance_ohm = 0;
    float inductance_uh = 0;
    float side_cm = 0;
    float winding_cm = 0;
    float square_conductor_wl = 0;
    float circular_conductor_wl = 0;
  } air_loop;
  struct FerriteLoop {
    float turns = 0;
    float winding_diameter_in = 0;
    float winding_length_in = 0;
    float rod_length_in = 0;
    float permeability = 0;
    float wavelength_in = 0;
    float area_in2 = 0;
    float averaging_factor = 0;
    float area_m2 = 0;
    float wave_number_per_m = 0;
    float effective_height_in = 0;
    float effective_height_m = 0;
    float radiation_resistance_ohm = 0;
    float inductance_uh = 0;
  } ferrite_loop;


  // --- Menu items 8, 12, 18 to 21 and 23 ---
  struct GainFactor {  // menu item 8 (the frequency is frequency_mhz)
    float antenna_factor_db = 0;          // AF: entered, or computed from the gain
    float antenna_gain_db = 0;            // G: entered, or computed from AF
    float radiation_resistance_ohms = 0;  // Rr
    float line_impedance_ohms = 0;        // Zo
  } gain_factor;
  struct SourceMismatch {  // menu item 12
    float generator_resistance_ohms = 0;  // Rg
    float generator_reactance_ohms = 0;   // Xg
    float load_resistance_ohms = 0;       // Rload
    float total_resistance_ohms = 0;      // Rt
    float load_current_a = 0;             // I, for a source of 1 volt
    float load_power_w = 0;               // Pload
    float matched_current_a = 0;          // Imatch
    float available_power_w = 0;          // Pavail
    float mismatch_loss_db = 0;           // ML
  } source_mismatch;
  struct OctavesDecades {  // menu items 18 and 19
    float ratio = 0;
    float octaves = 0;
    float decades = 0;
  } octaves_decades;
  struct JitterDeviation {  // menu items 20 and 21
    float bearing_snr_db = 0;           // SNR
    float bearing_jitter_deg = 0;       // J
    float phase_deviation_deg = 0;      // Ph
    float modulation_frequency_hz = 0;  // Fm
    float frequency_deviation_hz = 0;   // Fd
  } jitter_deviation;
  struct SeriesResistance {  // menu item 23
    float characteristic_impedance_ohms = 0;  // Zo
    float series_resistance_ohms = 0;         // Rx
    float insertion_loss_db = 0;              // IL
  } series_resistance;

};

}  // namespace zephira::app
