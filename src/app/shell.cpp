/*
 * Runs the whole session: start-up screens, then the main menu and the chosen computation in turn,
 * until something ends the program. One ProgramState lives for the whole run, and the Dialogue is
 * built on its answer text, so what a text prompt reads is found afterwards in `s.answer`.
 * Computations come back to the menu by returning normally. The end of the program travels as an
 * exception instead, which `run_program` turns into its return value.
 */
#include "app/shell.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "app/main_menu.h"
#include "app/program_state.h"
#include "console/checked_math.h"
#include "dialogue/dialogue.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;
using dialogue::Unsigned;
using dialogue::Whole;

// The session runs in 15 on 1; both the X exit and the error trap set 7 on 0 before they end the
// program.
constexpr int kWhite = 15;
constexpr int kBlue = 1;
constexpr int kGrey = 7;
constexpr int kBlack = 0;

// The 32-bit number nearest to pi (3.1415927410125732).
constexpr float kStoredPi = 3.14159265358979323846f;

// Serves the menu rows as well as the banner. `line` is the program line number passed along with
// the text, not a screen row.
struct BannerRow {
  int line;
  std::string_view text;
};

// Every row is 22 blanks and a box 36 characters wide; the box fills rows 1 to 15.
constexpr std::array<BannerRow, 15> kBanner = {{
    {40, "                      * * * * * * * ZEPHIRA1 * * * * * * *"},
    {50, "                      *           Version 1.02d          *"},
    {60, "                      *                                  *"},
    {70, "                      *  QVT MISCELLANEOUS COMPUTATION   *"},
    {80, "                      *  AND CONVERSION UTILITY PROGRAM  *"},
    {95, "                      *                                  *"},
    {100, "                      *  (C) 2026 THE ZEPHIRA1 AUTHORS   *"},
    {110, "                      *  RF, DF AND ANTENNA CALCULATIONS *"},
    {120, "                      *  FOR THE BENCH AND THE FIELD     *"},
    {130, "                      *                                  *"},
    {140, "                      *  WRITTEN AND KEPT BY THE         *"},
    {145, "                      *  ZEPHIRA1 DEVELOPERS             *"},
    {150, "                      *                                  *"},
    {155, "                      *                                  *"},
    {160, "                      * * * * * ZEPHIRA1 AUTHORS * * * * *"},
}};

// Checked at compile time: 22 blanks plus a box of 36 make 58 characters, so the borders sit at
// indexes 22 and 57. A text edited to another width stops the build.
static_assert([] {
  for (const auto& row : kBanner) {
    if (row.text.size() != 58 || row.text[22] != '*' || row.text[57] != '*') return false;
  }
  return true;
}());

// Callers have no return after this call and rely on it not coming back; in `main_menu` the answer
// X would otherwise go on to be compared with the entries.
[[noreturn]] void exit_sequence(Dialogue& d, int line) {
  d.set_colour(line, kGrey, kBlack);
  d.clear_screen(line);
  d.end_program();
}

void banner(Dialogue& d) {
  for (const auto& row : kBanner) d.print_line(row.line, row.text);
  d.print_line(170, "");
  d.print_line(180, "       ");
  d.blank_line(190);
  d.print_line(250, "                    ");
  d.locate_cursor(260, 25, 1);
  d.text_prompt(270, "                          *PRESS <ENTER> TO CONTINUE*  ");
}

void introduction(Dialogue& d, ProgramState& s) {
  d.title({1020, 1020, 1030, "*** QVT UTILITY PROGRAM ***"});
  d.line(1030);
  // Has to happen before the first menu, because the path loss reads `stored_pi` and would
  // otherwise find its initial 0.
  s.stored_pi = kStoredPi;
  d.print_line(1040, "This program performs miscellaneous conversions and computations useful");
  d.print_line(1050, "in RF, QVT, and antenna work.");
  d.blank_line(1050);
  d.text_prompt(1060, "*PRESS <RET> TO CONTINUE OR ENTER <X> TO EXIT TO WINDOWS  ");
  d.line(1070);
  // Both letter cases are tested; any other answer, including an empty one, goes on to the menu.
  if (dialogue::strings_equal(s.answer, "X") || dialogue::strings_equal(s.answer, "x")) {
    exit_sequence(d, 1070);
  }
}

// Twenty rows hold 23 items: the first three rows carry items 21 to 23 in a second column. The
// texts are display only; which answers are accepted is decided by `main_menu_entries()`.
constexpr std::array<BannerRow, 20> kMenuRows = {{
    {1140, " 1) CONVERT dBm <--> MICROVOLTS         21) CONVERT PHASE DEV. <--> FREQ. DEV."},
    {1150, " 2) CONVERT dBm <--> MILLIWATTS         22) COMPUTE QZR-4400(A) CRYSTAL FREQ."},
    {1160, " 3) CONVERT VSWR <--> RETURN LOSS       23) COMPUTE LINE LOSS <--> SERIES Rx"},
    {1170, " 4) CONVERT VSWR <--> MISMATCH LOSS"},
    {1180, " 5) CONVERT VSWR <--> REFL. COEF."},
    {1190, " 6) CONVERT FIELD STRENGTH <--> dBm"},
    {1200, " 7) CONVERT uV/m <--> dBuV/m"},
    {1210, " 8) CONVERT GAIN <--> ANTENNA FACTOR"},
    {1220, " 9) COMPUTE FAR-FIELD PATH LOSS"},
    {1230, "10) COMPUTE FAR-FIELD FIELD STRENGTH"},
    {1240, "11) COMPUTE FAR-FIELD SITE ATTENUATION"},
    {1250, "12) COMPUTE SOURCE-LOAD MISMATCH LOSS"},
    {1260, "13) COMPUTE MONOPOLE He, Rr"},
    {1270, "14) COMPUTE SMALL AIR LOOP He, Rr, L"},
    {1280, "15) COMPUTE FERRITE LOOP He, Rr, Fa, L"},
    {1290, "16) COMPUTE ANTENNA LENGTH <--> FREQ."},
    {1300, "17) COMPUTE COAXIAL CABLE LOSS"},
    {1310, "18) CONVERT OCTAVES <--> RATIO"},
    {1320, "19) CONVERT DECADES <--> RATIO"},
    {1330, "20) CONVERT BEARING JITTER <--> SNR"},
}};

// Shows the main menu and reads one answer; returns the computation chosen. X ends the
// program; an unaccepted answer beeps and shows the menu again.
Computation main_menu(Dialogue& d, ProgramState& s) {
  for (;;) {
    d.title({1120, 1130, 1130, "*** MAIN MENU ***"});
    for (const auto& row : kMenuRows) d.print_line(row.line, row.text);
    d.blank_line(1330);
    d.text_prompt(1380, "*ENTER <1-23> FROM ABOVE, OR ENTER <X> TO EXIT TO WINDOWS  ");
    d.line(1390);
    if (dialogue::strings_equal(s.answer, "X") || dialogue::strings_equal(s.answer, "x")) {
      exit_sequence(d, 1390);
    }
    // Entries are tried in order and each announces its test line before its comparison. Choosing
    // the third entry therefore passes three test lines, then that entry's first line.
    for (const MenuEntry& entry : main_menu_entries()) {
      d.line(entry.test_line);
      if (dialogue::strings_equal(s.answer, entry.answer)) {
        d.line(entry.first_line);
        // The computation is only handed back here; `run_program` calls it.
        return entry.run;
      }
    }
    d.beep(1600);
  }
}

// Reports the line and code carried by the error, waits for a key press and ends the program;
// there is no way back to the menu.
void error_trap(Dialogue& d, const console::RuntimeErrorRaised& error) {
  d.beep(11510);
  d.blank_line(11510);
  d.print_line(11510, "** AN UNEXPECTED ERROR HAS OCCURRED FROM WHICH THE PROGRAM CANNOT RECOVER");
  d.result(11520, {"** THE PROGRAM LINE NUMBER AT WHICH THIS ERROR OCCURRED IS",
                   Whole{static_cast<double>(error.line)}});
  d.result(11530, {"** THE ERROR CODE IS", Unsigned{static_cast<std::uint32_t>(error.code)}});
  d.text_prompt(11535, "** PRESS <ENTER> TO EXIT TO DOS ");
  d.set_colour(11540, kGrey, kBlack);
  d.end_program();
}

}  // namespace

console::EndReason run_program(console::Console& console,
                               const std::function<void(const ProgramView&)>& on_start) {
  console::set_extended_precision();
  ProgramState state;
  // Must be declared after `state`, whose answer text it uses, so that it is also destroyed first.
  Dialogue d(console, state.answer);
  if (on_start) on_start(ProgramView{d});
  // Two levels are needed because a handler's own exceptions are not caught by the same try. The
  // outer one catches a ProgramEnd raised inside `error_trap` as well as one from the menu or a
  // computation.
  try {
    try {
      d.set_colour(10, kWhite, kBlue);
      d.clear_screen(10);
      d.line(20);  // from here on a runtime error goes to the error trap
      banner(d);
      introduction(d, state);
      // Has no break: only an exception leaves this loop.
      for (;;) {
        const Computation computation = main_menu(d, state);
        computation(d, state);
        d.line(1110);  // every computation returns to the main menu
      }
    } catch (const console::RuntimeErrorRaised& error) {
      error_trap(d, error);
    }
  } catch (const console::ProgramEnd& end) {
    return end.reason;
  }
  // Reached only if `error_trap` were to return normally.
  return console::EndReason::Exit;
}

}  // namespace zephira::app
