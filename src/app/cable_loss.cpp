// Menu item 17: coaxial cable loss. Four input steps are subroutines: the first pass calls
// them in order, the change menu calls one of them and computes again with the others as
// they stand. Each step's C++ function mirrors the program's call and return.
#include "app/cable_loss.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "app/computations.h"
#include "app/frequency_prompt.h"
#include "calc/cable_loss.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;
using dialogue::Field;
using dialogue::strings_equal;

constexpr dialogue::Title kTitle = {
    9110, 9120, 9130, "*** COMPUTE APPROXIMATE dB LOSS FOR VARIOUS COAXIAL CABLES ***"};
constexpr std::string_view kSelectCable = "*SELECT <1-20> FROM ABOVE COAXIAL CABLE MENU  ";
constexpr std::string_view kChangeMenuPrompt = "*ENTER <1-5> FROM ABOVE  ";

// The user-defined cable's explanation: runs of blanks put each wrap at column 80 between
// two words.
constexpr std::string_view kUserCableText1 =
    "*IF COAXIAL CABLE ATTENUATION IS KNOWN AT TWO FREQUENCIES FOR A SPECIFIED       "
    "LENGTH (EITHER BY DIRECT MEASUREMENT OR BY CONSULTING MANUFACTURER-SUPPLIED     "
    "DATA), THIS PROGRAM CAN COMPUTE ATTENUATION AT OTHER FREQUENCIES AND FOR OTHER";
constexpr std::string_view kUserCableText2 =
    "LENGTHS.  THE TWO SPECIFIED FREQUENCIES SHOULD BE AS FAR APART AS POSSIBLE IN   "
    "THE FREQUENCY RANGE OF INTEREST.";
static_assert(kUserCableText1.size() == 238 && kUserCableText2.size() == 112);

// 9950-10080: the cable's attenuation at two frequencies over a stated length, brought to
// dB per 100 ft. The reference length is kept in the previous length.
void user_defined_cable(Dialogue& d, ProgramState& s) {
  ProgramState::CoaxialCable& c = s.coax;
  d.print_line(9950, kUserCableText1);
  d.print_line(9960, kUserCableText2);
  d.blank_line(9960);
  d.number_prompt(9970, "*ENTER LOW FREQUENCY, MHz  ", c.f_lo_mhz, 9980,
                  [&] { return c.f_lo_mhz <= 0.0f; });
  d.number_prompt(9990, "*ENTER dB ATTENUATION AT LOW FREQUENCY  ", c.a_lo_db, 10000,
                  [&] { return c.a_lo_db <= 0.0f; });
  d.number_prompt(10010, "*ENTER HIGH FREQUENCY, MHz  ", c.f_hi_mhz, 10020,
                  [&] { return c.f_hi_mhz <= c.f_lo_mhz; });
  d.number_prompt(10030, "*ENTER dB ATTENUATION AT HIGH FREQUENCY  ", c.a_hi_db, 10040,
                  [&] { return c.a_hi_db <= c.a_lo_db; });
  d.number_prompt(10050,
                  "*ENTER CABLE LENGTH IN FEET FOR WHICH ABOVE ATTENUATION IS SPECIFIED  ",
                  s.previous_length, 10060, [&] { return s.previous_length <= 0.0f; });
  d.line(10070);
  c.a_lo_db = calc::attenuation_per_100ft(c.a_lo_db, s.previous_length);
  c.a_hi_db = calc::attenuation_per_100ft(c.a_hi_db, s.previous_length);
  d.blank_line(10080);
  d.ret(10080);
}

// 9190-9600: the cable table menu and the cable choice. An answer that is not one of the
// twenty beeps and shows the menu again on a cleared screen.
void cable_choice_step(Dialogue& d, ProgramState& s) {
  for (;;) {
    d.clear_screen(9190);
    for (const CableMenuRow& row : kCableMenu) d.print_line(row.print_line, row.menu_line);
    d.blank_line(9390);
    d.text_prompt(9400, kSelectCable, s.cable_choice);
    for (std::size_t i = 0; i < kCableMenu.size(); ++i) {
      const CableMenuRow& row = kCableMenu[i];
      d.line(row.choice_line);
      if (!strings_equal(s.cable_choice, row.answer)) continue;
      if (const std::optional<calc::CableAttenuation>& cable = calc::kCableAttenuations[i]) {
        s.coax.a_lo_db = cable->a_lo_db;
        s.coax.a_hi_db = cable->a_hi_db;
        s.coax.f_lo_mhz = cable->f_lo_mhz;
        s.coax.f_hi_mhz = cable->f_hi_mhz;
      } else {
        d.blank_line(row.choice_line);
        d.call(row.choice_line);
        user_defined_cable(d, s);
      }
      d.ret(9600);
      return;
    }
    d.beep(9590);
  }
}

void length_step(Dialogue& d, ProgramState& s) {
  d.number_prompt(9660, "*ENTER DESIRED CABLE LENGTH, FEET  ", s.coax.length_ft, 9670,
                  [&] { return s.coax.length_ft <= 0.0f; });
  d.ret(9680);
}

void vswr_step(Dialogue& d, ProgramState& s) {
  // A VSWR of exactly 1 is accepted.
  d.number_prompt(9690, "*ENTER VSWR (>=1)  ", s.vswr, 9700, [&] { return s.vswr < 1.0f; });
  d.ret(9710);
}

void frequency_step(Dialogue& d, ProgramState& s) {
  frequency_prompt(d, s, 9720, 9730);
  d.ret(9740);
}

// 9750-9762. Only the logarithms of 9750 can raise an error; it reaches the error trap when
// the next line begins, with 9750 as the line last begun.
void compute_loss(Dialogue& d, ProgramState& s) {
  d.line(9750);
  const calc::CableAttenuation cable{s.coax.a_lo_db, s.coax.a_hi_db, s.coax.f_lo_mhz,
                                     s.coax.f_hi_mhz};
  const calc::CableLoss loss =
      calc::cable_loss(cable, s.coax.length_ft, s.vswr, s.frequency_mhz, d.errors());
  s.coax.matched_db = loss.matched_db;
  s.coax.added_db = loss.added_db;
}

// 9830-9880: the change menu, with the current inputs.
void show_change_menu(Dialogue& d, const ProgramState& s) {
  d.blank_line(9830);
  d.result(9840, {" 1) CHANGE CABLE TYPE (CURRENTLY MAIN MENU SELECTION <", s.cable_choice, ">)"});
  d.result(9850, {" 2) CHANGE CABLE LENGTH (CURRENTLY", s.coax.length_ft, " FEET)"});
  d.result(9855, {" 3) CHANGE VSWR (CURRENTLY", s.vswr, " TO 1)"});
  d.result(9860, {" 4) CHANGE FREQUENCY (CURRENTLY", s.frequency_mhz, " MHz)"});
  d.print_line(9870, " 5) EXIT TO MAIN MENU");
  d.blank_line(9880);
}

// The change menu's answers "1" to "4": the test's program line and the step it calls.
struct Change {
  std::string_view answer;
  int line;
  void (*step)(Dialogue&, ProgramState&);
};
constexpr Change kChanges[] = {
    {"1", 9900, &cable_choice_step},
    {"2", 9910, &length_step},
    {"3", 9915, &vswr_step},
    {"4", 9920, &frequency_step},
};

// 9890-9940: reads the change menu's answer and runs the step chosen; false for "5". Any
// other answer beeps and asks again on the next row.
bool change_one_input(Dialogue& d, ProgramState& s) {
  for (;;) {
    d.text_prompt(9890, kChangeMenuPrompt);
    for (const Change& change : kChanges) {
      d.line(change.line);
      if (strings_equal(s.answer, change.answer)) {
        d.call(change.line);
        change.step(d, s);
        return true;
      }
    }
    d.line(9930);
    if (strings_equal(s.answer, "5")) return false;
    d.beep(9940);
  }
}

}  // namespace

void coaxial_cable_results(Dialogue& d, float matched_db, float added_db) {
  d.clear_screen(9790);
  d.print_items(9800, {"** MATCHED CABLE ATTENUATION IS APPROXIMATELY"});
  d.print_items(9810, {Field{matched_db}});
  d.result(9820, {" dB"});
  d.print_items(9822, {"** ADDED ATTENUATION DUE TO VSWR IS APPROXIMATELY"});
  d.print_items(9823, {Field{added_db}});
  d.result(9824, {" dB"});
  d.print_items(9825, {"** TOTAL ATTENUATION IS APPROXIMATELY"});
  d.print_items(9826, {Field{calc::total_attenuation_db(matched_db, added_db)}});
  d.result(9827, {" dB"});
}

void item_17_coaxial_cable_loss(Dialogue& d, ProgramState& s) {
  if (!d.title_and_continue(kTitle, 9140, 9170)) return;
  d.line(9180);
  // The first pass asks every input in order.
  d.call(9610);
  cable_choice_step(d, s);
  d.call(9620);
  length_step(d, s);
  d.call(9620);
  vswr_step(d, s);
  d.call(9630);
  frequency_step(d, s);
  d.line(9650);
  do {
    compute_loss(d, s);
    coaxial_cable_results(d, s.coax.matched_db, s.coax.added_db);
    show_change_menu(d, s);
  } while (change_one_input(d, s));
}

}  // namespace zephira::app
