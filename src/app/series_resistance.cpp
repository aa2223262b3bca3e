// Menu item 23: insertion loss of a series resistance in a transmission line, and the
// series resistance for a given loss.
#include <string_view>

#include "app/computations.h"
#include "calc/series_resistance.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;

constexpr std::string_view kImpedancePrompt =
    "*ENTER TRANSMISSION LINE CHARACTERISTIC IMPEDANCE (Zo), OHMS  ";

// Series resistance to insertion loss (program lines 18500 to 18750). A refused
// resistance goes back to the impedance prompt.
void resistance_to_loss(Dialogue& d, ProgramState::SeriesResistance& q) {
  d.title({18500, 18510, 18510,
           " *** COMPUTE INSERTION LOSS OF SERIES RESISTANCE IN XMISSION LINE ***"});
  for (;;) {
    bool refused = false;
    do {
      d.number_prompt(18570, kImpedancePrompt, q.characteristic_impedance_ohms, 18580,
                      [&] { return q.characteristic_impedance_ohms <= 0.0f; });
      d.number_prompt(18590, "*ENTER SERIES RESISTANCE, OHMS  ", q.series_resistance_ohms);
      d.line(18600);
      refused = q.series_resistance_ohms <= 0.0f;
      if (refused) d.beep(18600);
    } while (refused);
    d.line(18700);
    q.insertion_loss_db = calc::insertion_loss_of_series_resistance(
        q.characteristic_impedance_ohms, q.series_resistance_ohms, d.errors());
    d.result_between_blank_lines(18705, 18710, {"** INSERTION LOSS =", q.insertion_loss_db, "dB"});
    if (!d.repeat_on_cleared_screen(18720, 18750, 18730)) return;
  }
}

// Insertion loss to series resistance (program lines 18800 to 18910; the blank line after
// the result is numbered 28875).
void loss_to_resistance(Dialogue& d, ProgramState::SeriesResistance& q) {
  d.title({18800, 18810, 18810,
           "*** COMPUTE SERIES Rx REQUIRED FOR SPECIFIED INSERTION LOSS IN XMISSION LINE ***"});
  for (;;) {
    d.number_prompt(18820, kImpedancePrompt, q.characteristic_impedance_ohms, 18830,
                    [&] { return q.characteristic_impedance_ohms <= 0.0f; });
    d.number_prompt(18840, "*ENTER INSERTION LOSS, dB  ", q.insertion_loss_db, 18850,
                    [&] { return q.insertion_loss_db < 0.0f; });
    d.line(18860);
    q.series_resistance_ohms = calc::series_resistance_for_insertion_loss(
        q.characteristic_impedance_ohms, q.insertion_loss_db, d.errors());
    d.result_between_blank_lines(18870, 28875,
                                 {"** SERIES RESISTANCE =", q.series_resistance_ohms, "OHMS"});
    if (!d.repeat_on_cleared_screen(18880, 18910, 18890)) return;
  }
}

}  // namespace

// D finds the insertion loss, R the series resistance, X goes to the main menu.
void item_23_series_resistance_loss(Dialogue& d, ProgramState& s) {
  d.line(18200);
  d.sub_menu({18210, 18210, "*FIND dB INSERTION LOSS OR SERIES RESISTANCE? <D/R/eXit>  ", 18240},
             {{'D', resistance_to_loss}, {'R', loss_to_resistance}}, s.series_resistance);
}

}  // namespace zephira::app
