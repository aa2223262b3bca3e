// Menu items 6 and 7: the field strength at a receive antenna to and from the power it
// delivers, and field strength in uV/m to and from dBuV/m. Each is a lettered question that
// names the quantity to find, then one direction that repeats from its title until the
// repeat question is answered N.
#include "calc/field_strength.h"

#include "app/computations.h"
#include "calc/reflection.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;

// 81 characters: the last blank wraps to column 1 of the next row and the answer is typed
// after it.
constexpr std::string_view kFieldOrPowerQuestion =
    "*FIND ELECTRIC FIELD STRENGTH (uV/m) OR ANTENNA OUTPUT POWER (dBm)? <F/P/eXit>   ";

// The receive antenna's frequency, gain, cable losses and VSWR, read on the seven program
// lines from `first` (prompt, check, prompt, prompt, check, prompt, check), then its
// reflection coefficient and mismatch loss on the next two lines.
void read_receive_antenna(Dialogue& d, ProgramState& s, int first) {
  auto& q = s.field_strength;
  d.number_prompt(first, "*ENTER SIGNAL FREQUENCY, MHz  ", s.frequency_mhz, first + 10,
                  [&s] { return s.frequency_mhz <= 0.0f; });
  d.number_prompt(first + 20, "*ENTER RECEIVE ANTENNA GAIN, dBi  ", q.gain_dbi);
  d.number_prompt(first + 30, "*ENTER RECEIVE ANTENNA CABLE LOSSES, dB  ", q.cable_loss_db,
                  first + 40, [&q] { return q.cable_loss_db < 0.0f; });
  d.number_prompt(first + 50, "*ENTER VSWR (>=1)  ", s.vswr, first + 60,
                  [&s] { return s.vswr < 1.0f; });
  d.line(first + 70);
  q.reflection = calc::vswr_to_reflection(s.vswr);
  d.line(first + 80);
  q.mismatch_loss_db = calc::reflection_to_mismatch_loss(q.reflection, d.errors());
}

// Program lines 3590 to 3790.
void find_field_strength(Dialogue& d, ProgramState& s) {
  auto& q = s.field_strength;
  for (;;) {
    d.title({3590, 3600, 3600,
             "*** CONVERT dBm ANTENNA POWER OUTPUT TO uV/m ELECTRIC FIELD STRENGTH ***"});
    d.number_prompt(3610, "*ENTER POWER OUTPUT OF RECEIVE ANTENNA, dBm  ", q.power_dbm);
    read_receive_antenna(d, s, 3620);
    d.line(3710);
    q.isotropic_level_dbm = calc::isotropic_received_level(q.power_dbm, q.gain_dbi, q.cable_loss_db,
                                                           q.mismatch_loss_db);
    d.line(3720);
    q.field_strength_uvm =
        calc::field_strength_at_level(q.isotropic_level_dbm, s.frequency_mhz, d.errors());
    d.blank_line(3730);
    d.result(3730, {"** AN INCIDENT ELECTRIC FIELD STRENGTH OF", q.field_strength_uvm,
                    " uV/m IS REQUIRED TO PRODUCE"});
    d.result(3740, {"   A POWER OUTPUT OF ", q.power_dbm, " dBm FROM THE RECEIVE ANTENNA"});
    d.blank_line(3750);
    if (!d.repeat_question(3760, 3790)) return;
  }
}

// Program lines 3840 to 4040.
void find_power(Dialogue& d, ProgramState& s) {
  auto& q = s.field_strength;
  for (;;) {
    d.title({3840, 3850, 3850,
             "*** CONVERT uV/m ELECTRIC FIELD STRENGTH TO dBm ANTENNA POWER OUTPUT ***"});
    d.number_prompt(3860, "*ENTER uV/m INCIDENT ELECTRIC FIELD STRENGTH AT RECEIVE ANTENNA  ",
                    q.field_strength_uvm, 3870, [&q] { return q.field_strength_uvm <= 0.0f; });
    read_receive_antenna(d, s, 3880);
    d.line(3970);
    q.power_dbm = calc::field_strength_to_power(q.field_strength_uvm, s.frequency_mhz, q.gain_dbi,
                                                q.cable_loss_db, q.mismatch_loss_db, d.errors());
    // The first row ends after the power; its unit opens the second row.
    d.blank_line(3980);
    d.print_items(3980, {"** AN INCIDENT ELECTRIC FIELD STRENTGH OF", q.field_strength_uvm,
                         " uV/m RESULTS IN A ", q.power_dbm});
    d.blank_line(3990);
    d.print_line(3990, "   dBm RECEIVE ANTENNA POWER OUTPUT");
    d.blank_line(4000);
    if (!d.repeat_question(4010, 4040)) return;
  }
}

// Program lines 7290 to 7390.
void find_dbuvm(Dialogue& d, ProgramState& s) {
  auto& q = s.field_strength;
  for (;;) {
    d.title({7290, 7300, 7300, "*** CONVERT uV/m TO dbuV/m ***"});
    d.number_prompt(7310, "*ENTER FIELD STRENGTH, uV/m  ", q.field_strength_uvm, 7320,
                    [&q] { return q.field_strength_uvm <= 0.0f; });
    d.line(7330);
    q.level_dbuvm = calc::uvm_to_dbuvm(q.field_strength_uvm, d.errors());
    d.result_between_blank_lines(7340, 7350,
                                 {"**", q.field_strength_uvm, "uV/m =", q.level_dbuvm, " dBuV/m"});
    if (!d.repeat_question(7360, 7390)) return;
  }
}

// Program lines 7440 to 7530. Zero and negative levels are taken as typed.
void find_uvm(Dialogue& d, ProgramState& s) {
  auto& q = s.field_strength;
  for (;;) {
    d.title({7440, 7450, 7450, "*** CONVERT dBuV/m TO uV/m ***"});
    d.number_prompt(7460, "*ENTER FIELD STRENGTH, dBuV/m  ", q.level_dbuvm);
    d.line(7470);
    q.field_strength_uvm = calc::dbuvm_to_uvm(q.level_dbuvm, d.errors());
    d.result_between_blank_lines(7480, 7490,
                                 {"** ", q.level_dbuvm, "dBuV/m =", q.field_strength_uvm, " uV/m"});
    if (!d.repeat_question(7500, 7530)) return;
  }
}

}  // namespace

// Program lines 3490 to 4040.
void item_06_field_strength_dbm(Dialogue& d, ProgramState& s) {
  d.sub_menu({3500, 3500, kFieldOrPowerQuestion, 3540},
             {{'F', find_field_strength}, {'P', find_power}}, s);
}

// Program lines 7190 to 7530.
void item_07_uvm_dbuvm(Dialogue& d, ProgramState& s) {
  d.sub_menu({7200, 7200, "*FIND uV/m OR dBuV/m? <U/D/eXit>  ", 7240},
             {{'D', find_dbuvm}, {'U', find_uvm}}, s);
}

}  // namespace zephira::app
