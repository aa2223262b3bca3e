// Menu item 15: winding on a cylindrical ferrite rod (program lines 5750 to 6160).
#include "app/computations.h"
#include "app/frequency_prompt.h"
#include "app/turns_prompt.h"
#include "calc/ferrite_loop.h"

namespace zephira::app {

namespace {

// 151 characters: the row breaks after the hyphen of "RESIST-"; three of the seven blanks
// fill the first row to column 80 and four indent the second.
constexpr dialogue::Title kTitle = {
    5760, 5770, 5780,
    "*** COMPUTE CYLINDRICAL FERRITE LOOP EFFECTIVE HEIGHT (He), RADIATION RESIST-       "
    "ANCE (Rr), AVERAGING FACTOR (Fa), INDUCTANCE (L), AND REACTANCE ***"};

}  // namespace

void item_15_ferrite_loop(dialogue::Dialogue& d, ProgramState& s) {
  if (!d.title_and_continue(kTitle, 5790, 5820)) return;
  d.blank_line(5830);

  auto& l = s.ferrite_loop;
  // A reference, not a copy: the frequency prompt writes to the program state, and the formulas
  // below must see the new value on each pass.
  float& f = s.frequency_mhz;
  const float pi = s.stored_pi;
  for (;;) {
    turns_prompt(d, 5840, 5850, 5860, l.turns);
    d.number_prompt(5870, "*ENTER WINDING DIAMETER, INCHES  ", l.winding_diameter_in, 5880,
                    [&] { return l.winding_diameter_in <= 0; });
    d.number_prompt(5890, "*ENTER WINDING LENGTH, INCHES  ", l.winding_length_in, 5900,
                    [&] { return l.winding_length_in <= 0; });
    // The winding length has to be read first, because this check compares the rod with it. With a
    // 4 inch winding a 3 inch rod is refused and a 4 inch rod accepted.
    d.number_prompt(5910, "*ENTER FERRITE ROD LENGTH, INCHES (>= WINDING LENGTH)  ",
                    l.rod_length_in, 5920,
                    [&] { return l.rod_length_in <= 0 || l.winding_length_in > l.rod_length_in; });
    d.number_prompt(5930, "*ENTER FERRITE EFFECTIVE PERMEABILITY  ", l.permeability, 5940,
                    [&] { return l.permeability <= 0; });
    frequency_prompt(d, s, 5950, 5960);

    d.line(5970);
    // Computed first because the wave number, the effective height and the area caution all depend
    // on it.
    l.wavelength_in = calc::loop_wavelength_in(f);
    d.line(5980);
    l.area_in2 = calc::ferrite_loop_area_in2(l.winding_diameter_in, pi);
    d.line(5990);
    l.averaging_factor = calc::ferrite_averaging_factor(l.winding_length_in, l.rod_length_in);
    d.line(6010);
    // Converts the stored square-inch area instead of starting again from the diameter; 0.5 square
    // inch is about 0.000323 square metre.
    l.area_m2 = calc::loop_area_m2(l.area_in2);
    // The wavelength goes in as inches and the result is per metre: 39.37 inches, about 1 m, gives
    // about 6.28 per metre.
    l.wave_number_per_m = calc::loop_wave_number_per_m(l.wavelength_in, pi);
    d.line(6020);
    l.effective_height_in = calc::ferrite_loop_effective_height_in(
        l.permeability, l.turns, l.area_in2, l.averaging_factor, l.wavelength_in, pi);
    // Derived from the inch value, so the two height rows show one result in two units.
    l.effective_height_m = calc::loop_effective_height_m(l.effective_height_in);
    d.line(6030);
    // The loop moment is passed straight in and not kept. It needs the area in square metres and
    // the averaging factor, both set above.
    l.radiation_resistance_ohm = calc::loop_radiation_resistance_ohm(
        calc::ferrite_loop_moment_m2(l.turns, l.area_m2, l.permeability, l.averaging_factor),
        l.wave_number_per_m, pi, d.errors());
    d.blank_line(6030);

    // Every unit text here begins with its own blank; the averaging factor has no unit.
    d.result(6040, {"** EFFECTIVE HEIGHT     =", l.effective_height_in, " INCHES"});
    // The blanks put this equals sign under the one in the row above.
    d.result(6050, {"                        =", l.effective_height_m, " METERS"});
    d.result(6060, {"** RADIATION RESISTANCE =", l.radiation_resistance_ohm, " OHMS"});
    d.result(6070, {"** AVERAGING FACTOR     =", l.averaging_factor});
    d.line(6080);
    // Uses the winding's own diameter and length; the rod length plays no part in this call.
    l.inductance_uh = calc::ferrite_loop_inductance_uh(l.permeability, l.turns,
                                                       l.winding_diameter_in, l.winding_length_in);
    d.result(6090, {"** INDUCTANCE           =", l.inductance_uh, " uH"});
    // Shown but not stored. Microhenries and megahertz cancel their powers of ten, so 100 uH at 1
    // MHz gives about 628 ohms.
    d.result(6100, {"** REACTANCE            =", calc::loop_reactance_ohm(l.inductance_uh, f, pi),
                    " OHMS"});
    d.line(6110);
    // The caution reads ">" but is printed from the threshold itself on.
    if (calc::ferrite_area_caution(l.area_in2, l.wavelength_in)) {
      d.print_line(6110, "**CAUTION - LOOP AREA > .001 LAMBDA^2");
    }
    d.blank_line(6120);

    if (!d.repeat_on_cleared_screen(6130, 6160, 6140)) return;
  }
}

}  // namespace zephira::app
