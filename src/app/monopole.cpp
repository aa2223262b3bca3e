// Menu item 13: effective height and radiation resistance of a short monopole (program
// lines 4620 to 4900).
#include "app/computations.h"
#include "app/frequency_prompt.h"
#include "calc/monopole.h"

namespace zephira::app {

namespace {

// At 76 characters this title fits one 80-column row and needs no blanks to place a wrap.
constexpr dialogue::Title kTitle = {
    4630, 4640, 4650,
    "*** COMPUTE MONOPOLE EFFECTIVE HEIGHT (He) AND RADIATION RESISTANCE (Rr) ***"};

}  // namespace

void item_13_monopole(dialogue::Dialogue& d, ProgramState& s) {
  auto& m = s.monopole;
  float& f = s.frequency_mhz;
  const float pi = s.stored_pi;

  // The title and this question come once; later passes start again at the height prompt.
  if (!d.title_and_continue(kTitle, 4660, 4690)) return;
  d.blank_line(4700);

  for (;;) {
    d.number_prompt(4710, "*ENTER PHYSICAL HEIGHT, INCHES  ", m.height_in, 4720,
                    [&] { return m.height_in <= 0; });
    frequency_prompt(d, s, 4730, 4740);

    d.line(4750);
    // The wavelength is kept in both units because the steps below differ in which they take. At
    // 300 MHz it is about 1 m, or 39.4 inches.
    m.wavelength_in = calc::wavelength_in(f, calc::kInchesPerMetre);
    m.wavelength_m = calc::wavelength_m(f);
    d.line(4760);
    m.effective_height_in =
        calc::monopole_effective_height_in(m.height_in, m.wavelength_in, pi, d.errors());
    m.effective_height_m = calc::monopole_effective_height_m(m.effective_height_in);
    d.line(4770);
    // Works from the physical height as typed, not from the effective height just computed.
    m.radiation_resistance_ohm =
        calc::monopole_radiation_resistance_ohm(m.height_in, m.wavelength_m, pi);

    // The unit words of this computation carry no blank of their own.
    d.blank_line(4780);
    d.result(4780, {"** EFFECTIVE HEIGHT     =", m.effective_height_in, "INCHES"});
    d.result(4790, {"                        =", m.effective_height_m, "METERS"});
    d.result(4800, {"** RADIATION RESISTANCE =", m.radiation_resistance_ohm, "OHMS"});
    d.line(4810);
    // Height and wavelength are both in inches. At 300 MHz a quarter wavelength is about 9.8
    // inches, so a 12 inch monopole is over the limit that the text names.
    if (calc::monopole_height_caution(m.height_in, m.wavelength_in)) {
      d.print_line(4810, "**CAUTION - PHYSICAL HEIGHT > 1/4 WAVELENGTH");
    }
    d.blank_line(4820);
    // These notes appear on every pass, with or without the caution. The dipole figures are left
    // to the user to double; none are computed or stored.
    d.print_line(4830, "** He IS EXACT FOR PHYSICAL HEIGHT <= 1/4 WAVELENGTH");
    d.print_line(4840, "** Rr IS APPROXIMATION VALID FOR SHORT MONOPOLE");
    d.print_line(4850, "** DOUBLE ALL NUMBERS ABOVE (EXCEPT FREQUENCY) FOR DIPOLE");
    d.blank_line(4860);

    if (!d.repeat_on_cleared_screen(4870, 4900, 4880)) return;
  }
}

}  // namespace zephira::app
