// Menu item 14: small square or circular air loop (program lines 5220 to 5710).
#include "app/computations.h"
#include "app/frequency_prompt.h"
#include "app/turns_prompt.h"
#include "calc/air_loop.h"

namespace zephira::app {

namespace {

// 118 characters: the blanks after "(Rr)," fill the first row to column 80 and indent the
// second row by four.
constexpr dialogue::Title kTitle = {
    5230, 5240, 5250,
    "*** COMPUTE SMALL AIR LOOP EFFECTIVE HEIGHT (He), RADIATION RESISTANCE (Rr),        "
    "INDUCTANCE, (L), AND REACTANCE ***"};

constexpr const char* kConductorCaution =
    "** CAUTION - TOTAL LOOP CONDUCTOR LENGTH > 0.1 WAVELENGTH";

// The loop shape is the answer to the shape question, kept in the answer text.
bool is_square(const std::string& answer) {
  return dialogue::strings_equal(answer, "S") || dialogue::strings_equal(answer, "s");
}
bool is_circular(const std::string& answer) {
  return dialogue::strings_equal(answer, "C") || dialogue::strings_equal(answer, "c");
}

}  // namespace

// Each round asks for the shape, the dimensions and the frequency, then computes and prints.
// Inputs and results stay in s.air_loop and s.frequency_mhz, so they outlive the round and the
// item.
void item_14_small_air_loop(dialogue::Dialogue& d, ProgramState& s) {
  auto& l = s.air_loop;
  float& f = s.frequency_mhz;
  const float pi = s.stored_pi;
  // A reference, not a copy: every shape test below reads s.answer as it stands at that moment, so
  // nothing between the shape question and the last caution may overwrite it.
  const std::string& shape_answer = s.answer;

  if (!d.title_and_continue(kTitle, 5260, 5290)) return;
  d.blank_line(5300);

  for (;;) {
    // A '\0' means the answer was neither letter, so the question is put again after a beep.
    while (d.lettered(5310, "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>  ", "SC") == '\0') {
      d.beep(5320);
    }
    turns_prompt(d, 5330, 5340, 5350, l.turns);
    d.number_prompt(5360, "*ENTER CONDUCTOR DIAMETER, INCHES  ", l.conductor_diameter_in, 5370,
                    [&] { return l.conductor_diameter_in <= 0; });
    d.line(5380);
    // A single turn is as long as the wire is thick, so 0.1 inch wire gives a winding length of
    // 0.1 inch and no question. With more turns the limit depends on the turns and the conductor
    // diameter, which must therefore be answered first.
    if (l.turns == 1) {
      l.winding_length_in = l.conductor_diameter_in;
    } else {
      d.number_prompt(5390, "*ENTER WINDING LENGTH, INCHES  ", l.winding_length_in, 5400, [&] {
        return calc::winding_too_short(l.turns, l.conductor_diameter_in, l.winding_length_in);
      });
    }
    d.number_prompt(5410, "*ENTER LOOP DIAMETER, INCHES  ", l.loop_diameter_in, 5420,
                    [&] { return l.loop_diameter_in <= 0; });
    // The line calls stand outside the shape tests, so both shapes pass 5430 and 5440 in turn and
    // only the assignment depends on the shape.
    d.line(5430);
    if (is_square(shape_answer)) {
      l.area_in2 = calc::air_loop_area(calc::LoopShape::Square, l.loop_diameter_in, pi);
    }
    d.line(5440);
    if (is_circular(shape_answer)) {
      l.area_in2 = calc::air_loop_area(calc::LoopShape::Circular, l.loop_diameter_in, pi);
    }
    frequency_prompt(d, s, 5450, 5460);

    d.line(5470);
    // f refers to s.frequency_mhz, so this sees the frequency just entered. The wavelength must
    // come first, since the effective height and the wave number are both derived from it.
    l.wavelength_in = calc::loop_wavelength_in(f);
    d.line(5480);
    l.effective_height_in =
        calc::air_loop_effective_height_in(l.area_in2, l.turns, l.wavelength_in, pi);
    l.effective_height_m = calc::loop_effective_height_m(l.effective_height_in);
    d.line(5490);
    l.area_m2 = calc::loop_area_m2(l.area_in2);
    l.wave_number_per_m = calc::loop_wave_number_per_m(l.wavelength_in, pi);
    d.line(5500);
    l.radiation_resistance_ohm = calc::loop_radiation_resistance_ohm(
        calc::air_loop_moment_m2(l.turns, l.area_m2), l.wave_number_per_m, pi, d.errors());
    d.line(5510);
    // The circular formula takes the winding length and area in inches. The square one needs side
    // and winding in centimetres, hence the extra step at 5520 before 5530. Both store into
    // inductance_uh, which the reactance below reads.
    if (is_circular(shape_answer)) {
      l.inductance_uh = calc::circular_loop_inductance_uh(l.turns, l.winding_length_in, l.area_in2,
                                                          pi, d.errors());
    }
    d.line(5520);
    if (is_square(shape_answer)) {
      l.side_cm = calc::square_loop_side_cm(l.area_in2, d.errors());
      l.winding_cm = calc::square_loop_winding_cm(l.winding_length_in);
    }
    d.line(5530);
    if (is_square(shape_answer)) {
      l.inductance_uh =
          calc::square_loop_inductance_uh(l.turns, l.side_cm, l.winding_cm, d.errors());
    }

    // Every text after a number here begins with its own blank.
    d.blank_line(5540);
    d.result(5540, {"** EFFECTIVE HEIGHT       =", l.effective_height_in, " INCHES"});
    d.result(5550, {"                          =", l.effective_height_m, " METERS"});
    d.result(5560, {"** RADIATION RESISTANCE   =", l.radiation_resistance_ohm, " OHMS"});
    d.result(5570, {"** INDUCTANCE             =", l.inductance_uh, " uH"});
    d.result(5580, {"** REACTANCE              =", calc::loop_reactance_ohm(l.inductance_uh, f, pi),
                    " OHMS"});
    d.line(5590);
    // Both lengths are computed whatever the shape; the shape then selects which one is printed
    // and tested for the caution.
    const calc::LoopConductorLengths lengths =
        calc::loop_conductor_lengths(l.winding_length_in, l.loop_diameter_in, l.turns, f, pi);
    l.square_conductor_wl = lengths.square_wl;
    l.circular_conductor_wl = lengths.circular_wl;
    d.line(5600);
    if (is_circular(shape_answer)) {
      d.result(5630, {"** TOTAL CONDUCTOR LENGTH =", l.circular_conductor_wl, " WAVELENGTHS AT", f,
                      " MHz"});
    } else {
      d.result(5610, {"** TOTAL CONDUCTOR LENGTH =", l.square_conductor_wl, " WAVELENGTHS AT", f,
                      " MHz"});
      d.line(5620);
    }
    d.blank_line(5640);
    d.line(5650);
    // The shape tests exclude each other, so at most one of the two cautions appears.
    if (is_square(shape_answer) && calc::conductor_length_caution(l.square_conductor_wl)) {
      d.print_line(5650, kConductorCaution);
    }
    d.line(5660);
    if (is_circular(shape_answer) && calc::conductor_length_caution(l.circular_conductor_wl)) {
      d.print_line(5660, kConductorCaution);
    }
    d.blank_line(5670);

    // Another round starts at the shape question; the title is not shown again.
    if (!d.repeat_on_cleared_screen(5680, 5710, 5690)) return;
  }
}

}  // namespace zephira::app
