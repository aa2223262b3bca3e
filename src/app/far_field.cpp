// Menu items 9, 10 and 11: far-field path loss, field strength and site attenuation. Each
// shows its title and the continue question, reads its inputs, prints its result and the
// distance in wavelengths, with a near-field caution below one wavelength, and repeats from
// the frequency prompt on a cleared screen until the repeat question is answered N.
#include "calc/far_field.h"

#include "app/computations.h"
#include "app/frequency_prompt.h"
#include "calc/field_strength.h"
#include "calc/reflection.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;

// Each caution is longer than a row; its run of blanks puts the wrap between words and
// indents the second row by three blanks.
constexpr std::string_view kPathLossCaution =
    "** CAUTION:  SPECIFIED DISTANCE IS LESS THAN ONE WAVELENGTH - CONFIRM PATH LOSS    "
    "WITH NEAR-FIELD ANALYSIS";
// RESULTS ends in column 77, so three of the six blanks fill the row to column 80 and three indent
// the second. A change of wording must change the blanks with it.
constexpr std::string_view kFieldStrengthCaution =
    "** CAUTION:  SPECIFIED DISTANCE IS LESS THAN ONE WAVELENGTH - CONFIRM RESULTS      "
    "WITH NEAR-FIELD ANALYSIS";
// The row breaks after the hyphen of NEAR-, which also ends in column 77; the six blanks divide
// three and three.
constexpr std::string_view kSiteAttenuationCaution =
    "** CAUTION:  SPECIFIED DISTANCE < 1 WAVELENGTH - CONFIRM PATH LOSS WITH NEAR-      "
    "FIELD ANALYSIS";

// Stores the distance in the far-field state that items 9, 10 and 11 share, so a distance typed in
// one item replaces that of the others. Zero is refused along with negative values.
void read_distance(Dialogue& d, ProgramState& s, int line, std::string_view prompt,
                   int check_line) {
  auto& q = s.far_field;
  // The condition names the values to refuse, not those to accept. It takes no argument and so
  // reads the entry through the captured reference.
  d.number_prompt(line, prompt, q.distance_m, check_line, [&q] { return q.distance_m <= 0.0f; });
}

// Unlike the distance, a loss of zero is accepted; a loss is typed as a positive number, so 3
// passes and -3 is refused. Items 10 and 11 keep their figure in the same field.
void read_cable_loss(Dialogue& d, ProgramState& s, int line, std::string_view prompt,
                     int check_line) {
  auto& q = s.far_field;
  d.number_prompt(line, prompt, q.cable_loss_db, check_line,
                  [&q] { return q.cable_loss_db < 0.0f; });
}

// Takes the quotient as an argument instead of reading it from the state, so that item 10 can show
// one it does not store.
void distance_line(Dialogue& d, int line, float wavelengths, float frequency_mhz) {
  d.result(line, {"** THE SPECIFIED DISTANCE IS", wavelengths, " WAVELENGTH(S) AT", frequency_mhz,
                  " MHz"});
}

// The distance in wavelengths (stored) on `formula_line`, its result line on the next.
void distance_in_wavelengths(Dialogue& d, ProgramState& s, int formula_line, int result_line) {
  auto& q = s.far_field;
  d.line(formula_line);
  const calc::DistanceInWavelengths path =
      calc::distance_in_wavelengths(s.frequency_mhz, q.distance_m);
  // Both values are stored before the return because the caller's caution test reads the stored
  // quotient. At 300 MHz the wavelength is about 1 m, so 0.5 m gives about 0.5 wavelengths.
  q.wavelength_m = path.wavelength_m;
  q.wavelengths = path.wavelengths;
  distance_line(d, result_line, q.wavelengths, s.frequency_mhz);
}

// Prints unconditionally; each caller makes its own near-field test first.
void caution(Dialogue& d, int line, std::string_view text) {
  d.blank_line(line);
  d.print_line(line, text);
}

}  // namespace

// Program lines 4080 to 4290.
void item_09_far_field_path_loss(Dialogue& d, ProgramState& s) {
  auto& q = s.far_field;
  // Declining here returns before any prompt, leaving the stored inputs and results as they were.
  if (!d.title_and_continue(
          {4090, 4100, 4100, "*** COMPUTE FAR-FIELD PATH LOSS FOR ISOTROPIC ANTENNAS ***"}, 4110,
          4140)) {
    return;
  }
  d.blank_line(4150);
  for (;;) {
    frequency_prompt(d, s, 4160, 4170);
    read_distance(d, s, 4180, "*ENTER DISTANCE, METERS  ", 4190);
    d.line(4200);
    q.path_loss_db =
        calc::far_field_path_loss(s.frequency_mhz, q.distance_m, s.stored_pi, d.errors());
    d.blank_line(4210);
    d.result(4210, {"** THE FAR-FIELD PATH LOSS IS", q.path_loss_db, " dB"});
    // Must come before the caution test below, which would otherwise read the quotient of an
    // earlier pass or item.
    distance_in_wavelengths(d, s, 4220, 4230);
    d.line(4240);
    // The comparison is strict: a quotient of exactly 1 prints no caution, 0.5 does.
    if (q.wavelengths < 1.0f) caution(d, 4240, kPathLossCaution);
    d.blank_line(4250);
    if (!d.repeat_on_cleared_screen(4260, 4290, 4270)) return;
  }
}

// Program lines 10090 to 10390.
void item_10_far_field_field_strength(Dialogue& d, ProgramState& s) {
  auto& q = s.far_field;
  if (!d.title_and_continue(
          {10100, 10110, 10110, "*** COMPUTE FAR-FIELD ELECTRIC FIELD STRENGTH ***"}, 10120,
          10150)) {
    return;
  }
  d.blank_line(10130);
  for (;;) {
    frequency_prompt(d, s, 10160, 10170);
    read_distance(d, s, 10180, "*ENTER DISTANCE FROM TRANSMIT ANTENNA, METERS  ", 10190);
    // Power and gain have no check because negative dBm and dBi values are meaningful.
    d.number_prompt(10200, "*ENTER POWER APPLIED TO TRANSMIT ANTENNA, dBm  ", q.transmit_power_dbm);
    d.number_prompt(10210, "*ENTER TRANSMIT ANTENNA GAIN, dBi  ", q.transmit_gain_dbi);
    read_cable_loss(d, s, 10220, "*ENTER CABLE LOSSES, dB  ", 10230);
    // The VSWR lives in the program state itself, not in the far-field part, and menu item 6 reads
    // and writes the same value. Exactly 1 is accepted.
    d.number_prompt(10240, "*ENTER VSWR (>=1)  ", s.vswr, 10250, [&s] { return s.vswr < 1.0f; });
    d.line(10260);
    // From here each step uses the stored result of an earlier one, so the order matters: VSWR to
    // reflection, reflection to mismatch loss, losses to level, level to field strength. By the
    // usual definitions a VSWR of 1 gives no reflection and no loss; a VSWR of 3 gives 0.5 and
    // about 1.25 dB.
    q.reflection = calc::vswr_to_reflection(s.vswr);
    d.line(10270);
    q.mismatch_loss_db = calc::reflection_to_mismatch_loss(q.reflection, d.errors());
    d.line(10280);
    q.path_loss_db =
        calc::far_field_path_loss(s.frequency_mhz, q.distance_m, s.stored_pi, d.errors());
    d.line(10290);
    q.received_level_dbm =
        calc::far_field_received_level(q.transmit_power_dbm, q.transmit_gain_dbi, q.cable_loss_db,
                                       q.mismatch_loss_db, q.path_loss_db);
    d.line(10300);
    // Menu item 6 uses the same conversion, but gets its level from the receive antenna's output
    // instead of from the transmit side.
    q.field_strength_uvm =
        calc::field_strength_at_level(q.received_level_dbm, s.frequency_mhz, d.errors());
    d.blank_line(10310);
    d.result(10310, {"** FAR-FIELD ELECTRIC FIELD STRENGTH IS", q.field_strength_uvm, " uV/m"});
    d.line(10320);
    // Needed by both the distance line and the caution. This item leaves the stored quotient
    // alone, so that field may still hold a value from item 9 or 11 and must not be used for the
    // test here.
    q.wavelength_m = calc::wavelength_m(s.frequency_mhz);
    // The quotient is shown, not stored; the caution compares the distance itself with the
    // wavelength.
    distance_line(d, 10330, calc::wavelengths(q.distance_m, q.wavelength_m), s.frequency_mhz);
    d.line(10340);
    if (q.distance_m < q.wavelength_m) caution(d, 10340, kFieldStrengthCaution);
    d.blank_line(10350);
    if (!d.repeat_on_cleared_screen(10360, 10390, 10370)) return;
  }
}

// Program lines 8810 to 9060.
void item_11_far_field_site_attenuation(Dialogue& d, ProgramState& s) {
  auto& q = s.far_field;
  if (!d.title_and_continue({8820, 8830, 8830, "*** COMPUTE FAR-FIELD SITE ATTENUATION ***"},
                            8840, 8870)) {
    return;
  }
  d.blank_line(8880);
  for (;;) {
    frequency_prompt(d, s, 8890, 8900);
    read_distance(d, s, 8910, "*ENTER DISTANCE, METERS  ", 8920);
    d.number_prompt(8930, "*ENTER TRANSMIT ANTENNA GAIN, dBi  ", q.transmit_gain_dbi);
    d.number_prompt(8940, "*ENTER RECEIVE ANTENNA GAIN, dBi  ", q.receive_gain_dbi);
    read_cable_loss(d, s, 8950, "*ENTER COMBINED CABLE LOSS, dB  ", 8960);
    d.line(8970);
    // Both gains and the combined loss go into one call, and the path loss stored by items 9 and
    // 10 is neither read nor changed.
    q.site_attenuation_db =
        calc::far_field_site_attenuation(s.frequency_mhz, q.distance_m, q.transmit_gain_dbi,
                                         q.receive_gain_dbi, q.cable_loss_db, d.errors());
    d.blank_line(8980);
    d.result(8980, {"** THE FAR-FIELD SITE ATTENUATION IS", q.site_attenuation_db, " dB"});
    distance_in_wavelengths(d, s, 8990, 9000);
    d.line(9010);
    // Relies on the quotient stored by the call just above, as in item 9.
    if (q.wavelengths < 1.0f) caution(d, 9010, kSiteAttenuationCaution);
    d.blank_line(9020);
    if (!d.repeat_on_cleared_screen(9030, 9060, 9040)) return;
  }
}

}  // namespace zephira::app
