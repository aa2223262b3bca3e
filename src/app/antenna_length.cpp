// Menu item 16: antenna length and resonant frequency. A sub-menu of three choices:
// monopoles and dipoles of a given wire diameter (choice 1), and the WVB-730 reference
// monopole with the KTA-1 (choice 2) or KTB-1 (choice 3) telescoping aerial.
#include <string_view>

#include "app/computations.h"
#include "app/frequency_prompt.h"
#include "calc/antenna_length.h"

namespace zephira::app {

namespace {

using calc::Aerial;
using dialogue::Dialogue;

// Shared by both directions of choice 1, so a change of wording shows up in the length results and
// in the frequency results.
constexpr std::string_view kNote1Monopole =
    "** NOTE 1:  RESULTS NOT VALID IF END INSULATORS OR CAPACITIVE HATS ARE EMPLOYED";
// The two literals join into one string, and the blanks place the wrap on an 80-column screen. The
// first literal is 73 characters long. Of the 19 blanks, 7 fill the row and 12 indent the next
// one, so MONOPOLE stands under RESULTS. A change to the wording needs the blanks counted again.
constexpr std::string_view kNote2Monopole =
    "** NOTE 2:  RESULTS ARE MOST ACCURATE FOR DIPOLE, THOUGH STILL USEFUL FOR"
    "                   MONOPOLE";

// --- Choice 1: monopoles and dipoles ---

// Program lines 8470 to 8690: lengths from a frequency and a wire diameter.
void monopole_dipole_length(Dialogue& d, ProgramState& s) {
  // A reference into the program state: the inputs and intermediate values stored through it are
  // still there after the function returns.
  ProgramState::AntennaLength& a = s.antenna;
  d.title({8480, 8490, 8500, "*** COMPUTE CORRECTED RESONANT LENGTH FOR MONOPOLES/DIPOLES ***"});
  for (;;) {
    frequency_prompt(d, s, 8510, 8520);
    // The condition describes the answers to refuse, not those to accept. A diameter of zero must
    // not get through, because the wavelength is divided by the diameter below.
    d.number_prompt(8530, "*ENTER WIRE DIAMETER, INCHES  ", a.wire_diameter, 8540,
                    [&] { return a.wire_diameter <= 0.0f; });
    d.line(8550);
    // Converts in place: the field holds inches as typed before this line and metres after it. The
    // conversion must run once per answer, since a second pass would shrink the value again. An
    // answer of 1 inch becomes about 0.0254 m.
    a.wire_diameter = calc::wire_diameter_m(a.wire_diameter);
    a.wavelength_m = calc::wavelength_m(s.frequency_mhz);
    d.line(8560);
    // Both lengths are in metres, so their ratio has no unit. At 300 MHz the wavelength is about 1
    // m, and a 1 inch wire gives a ratio of about 39. An error raised in this calculation goes to
    // the dialogue's error object. The line that starts next must stay behind the calculation, so
    // that the error is reported with 8560 as the line last begun.
    a.shortening_fraction = calc::shortening_fraction(a.wavelength_m / a.wire_diameter, d.errors());
    d.line(8570);
    a.correction_factor = calc::correction_factor(a.shortening_fraction);
    d.blank_line(8580);
    // One factor corrects both antennas, which is why a single correction factor is printed under
    // the four lengths.
    const calc::MonopoleDipoleLengths lengths =
        calc::monopole_dipole_lengths(a.wavelength_m, a.correction_factor);
    d.result(8590, {"** MONOPOLE NOMINAL LENGTH =   ", lengths.monopole_nominal_in, " INCHES"});
    d.result(8600, {"** DIPOLE NOMINAL LENGTH =     ", lengths.dipole_nominal_in, " INCHES"});
    d.result(8610, {"** MONOPOLE CORRECTED LENGTH = ", lengths.monopole_corrected_in, " INCHES"});
    d.result(8620, {"** DIPOLE CORRECTED LENGTH =   ", lengths.dipole_corrected_in, " INCHES"});
    d.result(8630, {"** LENGTH CORRECTION FACTOR =  ", a.correction_factor});
    d.blank_line(8640);
    d.print_line(8640, kNote1Monopole);
    d.print_line(8650, kNote2Monopole);
    d.blank_line(8650);
    // Again: a cleared screen and the frequency prompt, with no title.
    if (!d.repeat_on_cleared_screen(8660, 8690, 8670)) return;
  }
}

// Program lines 10400 to 10660: resonant frequencies from a monopole length and a wire
// diameter, by the resonance search.
void monopole_dipole_frequency(Dialogue& d, ProgramState& s) {
  // The same state block as in the length direction, including the wire diameter field, which each
  // direction fills from its own prompt before reading it.
  ProgramState::AntennaLength& a = s.antenna;
  for (;;) {
    // The title is inside the loop here, so a repeated run shows it again. The length direction
    // prints its title once, ahead of its loop.
    d.title({10410, 10410, 10410, "*** COMPUTE RESONANT FREQUENCY FOR MONOPOLES/DIPOLES ***"});
    d.number_prompt(10420, "*ENTER LENGTH, INCHES  ", a.target_length_in, 10430,
                    [&] { return a.target_length_in <= 0.0f; });
    d.number_prompt(10440, "*ENTER DIAMETER, INCHES  ", a.wire_diameter, 10450,
                    [&] { return a.wire_diameter <= 0.0f; });
    d.line(10460);
    // Metres from here on, while the target length stays in inches. The search below takes this
    // mixed pair, so neither value may be converted again on the way.
    a.wire_diameter = calc::wire_diameter_m(a.wire_diameter);
    // Program lines 10470 to 10540. The search starts afresh: a previous length that the
    // coaxial cable computation left is never compared with its trials.
    d.line(10470);
    const calc::ResonanceSearch found =
        calc::resonance_search(a.target_length_in, a.wire_diameter, d.errors());
    // Overwrites the frequency shared by the whole program state, the same field that the
    // frequency prompts of the length computations fill. The three values after it come from the
    // search's last trial, so they belong together.
    s.frequency_mhz = found.frequency_mhz;
    a.shortening_fraction = found.last.shortening_fraction;
    a.correction_factor = found.last.correction_factor;
    // The length of the last trial, not the length typed in, which stays in the target length
    // field.
    a.corrected_length_in = found.last.length_in;
    d.note_search_trials(found.trials);

    d.blank_line(10550);
    // The nominal frequencies come from the typed length alone. Wire diameter and search affect
    // the corrected ones.
    d.result(10560, {"** MONOPOLE NOMINAL RESONANT FREQUENCY =   ",
                     calc::monopole_nominal_frequency_mhz(a.target_length_in), " MHz"});
    d.result(10570, {"** DIPOLE NOMINAL RESONANT FREQUENCY =     ",
                     calc::dipole_nominal_frequency_mhz(a.target_length_in), " MHz"});
    d.result(10580, {"** MONOPOLE CORRECTED RESONANT FREQUENCY = ", s.frequency_mhz, " MHz"});
    // Derived from the monopole's corrected frequency, so the search result must already be
    // stored.
    d.result(10590, {"** DIPOLE CORRECTED RESONANT FREQUENCY =   ",
                     calc::dipole_corrected_frequency_mhz(s.frequency_mhz), " MHz"});
    d.result(10600, {"** FREQUENCY CORRECTION FACTOR =           ", a.correction_factor});
    d.blank_line(10610);
    d.print_line(10610, kNote1Monopole);
    d.print_line(10620, kNote2Monopole);
    d.blank_line(10620);
    if (!d.repeat_question(10630, 10660)) return;
    // Reached when the user asks for another run, ahead of the title that opens the next pass.
    d.blank_line(10640);
  }
}

// Program lines 8410 to 8460: which direction of choice 1.
void monopole_dipole(Dialogue& d, ProgramState& s) {
  // The table pairs letters with handlers of one common signature. X appears in the question but
  // has no entry, so leaving is up to the sub-menu itself.
  d.sub_menu({8420, 8420,
              "*COMPUTE MONOPOLE/DIPOLE ANTENNA LENGTH GIVEN RESONANT FREQUENCY OR "
              "RESONANT     FREQUENCY GIVEN LENGTH? <L/F/eXit>  ",
              8460},
             {{'L', monopole_dipole_length}, {'F', monopole_dipole_frequency}}, s);
}

// --- Choices 2 and 3: the reference monopole with a telescoping aerial ---

constexpr std::string_view kAerialQuestion =
    "*COMPUTE WVB-730 REFERENCE MONOPOLE ANTENNA LENGTH GIVEN RESONANT FREQUENCY OR   "
    "RESONANT FREQUENCY GIVEN LENGTH? <L/F/eXit>  ";
// Padded for the 80-column wrap like the monopole notes: 74 characters and 18 blanks make 92,
// which puts SAFETY at an indent of 12 on the second row.
constexpr std::string_view kNote1AerialLength =
    "** NOTE 1:  MONOPOLE LENGTH MEASURED FROM CHASSIS TOPSIDE TO TOP OF AERIAL"
    "                  SAFETY TIP";
// Speaks of the aerial length, the value typed in on the frequency path, where the note above
// speaks of the monopole length, the value computed on the length path.
constexpr std::string_view kNote1AerialFrequency =
    "** NOTE 1:  AERIAL LENGTH MEASURED FROM CHASSIS TOPSIDE TO TOP OF AERIAL SAFETY"
    "             TIP";
constexpr std::string_view kNote2Aerial =
    "** NOTE 2:  AERIAL MUST BE EXTENDED SO THAT THICKEST SECTIONS ARE EXPOSED FIRST";

// The steps of an aerial's length path (corrected length from a frequency).
struct LengthPath {
  std::string_view title;
  std::string_view prompt;
  int title_line;    // clears the screen, shows the title and a blank line
  int prompt_line;   // the frequency, checked on the next line
  int check_line;
  int blank_line;    // under the answer
  int factor_line;   // the correction factor (the KTB-1's band tests begin here)
  int length_line;
  // For the KTA-1, 8160 stands for 8160, 8170 and 8180. The code adds the steps itself, so an
  // aerial whose result lines were spaced differently would not fit this table.
  int result_line;   // three result lines, ten lines apart
  int notes_blank_line;  // the blank line before the notes
  int note_1_line;
  int note_2_line;
  // May equal the second note's line, as it does for the KTB-1 (11270). The KTA-1 has a separate
  // line, 8220.
  int notes_end_line;    // the blank line after them
  int repeat_line;
  int repeat_beep_line;
};

// The steps of an aerial's frequency path (corrected frequency from an aerial length).
struct FrequencyPath {
  std::string_view title;
  std::string_view prompt;
  // An empty text means that no third note is printed.
  std::string_view note_3;  // none for the KTB-1
  std::string_view repeat_question;
  int title_line;
  int prompt_line;
  int check_line;
  int blank_line;      // under the answer
  // May equal the blank line's number: both are 8300 for the KTA-1, but 11360 and 11370 for the
  // KTB-1.
  int frequency_line;  // the corrected frequency (the KTB-1's band tests begin here)
  int result_line;     // three result lines, ten lines apart, then a blank line
  // The second note has no field; it is printed ten lines further on.
  int note_1_line;
  // With a third note this is 20 past the first note (8340 and 8360 for the KTA-1). Without one it
  // is the second note's line (11450 and 11460 for the KTB-1).
  int last_note_line;  // the last note, then a blank line
  int repeat_line;
  int repeat_beep_line;
};

// Holds what differs between the two aerials in texts and program lines, so that one set of
// functions serves both. The numeric limits and formulas are chosen through the aerial value
// instead.
struct AerialChoice {
  Aerial aerial;
  int first_clear_line;  // an extra clear screen on entry, or 0 for none
  int question_line;     // clears the screen and asks the question
  int question_beep_line;
  LengthPath length;
  FrequencyPath frequency;
};

// The ranges in the prompts are plain text. The limits that are enforced come from the calc
// functions, so a change to one must be matched in the other. Designated initializers must also
// keep the order in which the fields are declared.
constexpr AerialChoice kKta1Choice{
    .aerial = Aerial::Kta1,
    .first_clear_line = 0,
    .question_line = 8040,
    .question_beep_line = 8080,
    .length = {.title = "*** COMPUTE CORRECTED RESONANT LENGTH FOR WVB-730 REFERENCE MONOPOLE "
                        "USING          KTA-1 TELESCOPING AERIAL ***",
               .prompt = "*ENTER FREQUENCY, MHz (80-270 MHz)  ",
               .title_line = 8100,
               .prompt_line = 8110,
               .check_line = 8120,
               .blank_line = 8130,
               .factor_line = 8140,
               .length_line = 8150,
               .result_line = 8160,
               .notes_blank_line = 8190,
               .note_1_line = 8200,
               .note_2_line = 8210,
               .notes_end_line = 8220,
               .repeat_line = 8230,
               .repeat_beep_line = 8260},
    .frequency = {.title = "*** COMPUTE RESONANT FREQUENCY FOR WVB-730 REFERENCE MONOPOLE USING "
                           "KTA-1           TELESCOPING AERIAL ***",
                  .prompt = "*ENTER LENGTH, INCHES (9.2-37.0 INCHES)  ",
                  .note_3 = "** NOTE 3:  SPECIFIED FREQUENCY RANGE FOR KTA-1 AERIAL IS 80-270 MHz",
                  .repeat_question = "*ANOTHER RUN? <Y/N> ",
                  .title_line = 8270,
                  .prompt_line = 8280,
                  .check_line = 8290,
                  .blank_line = 8300,
                  .frequency_line = 8300,
                  .result_line = 8310,
                  .note_1_line = 8340,
                  .last_note_line = 8360,
                  .repeat_line = 8370,
                  .repeat_beep_line = 8400},
};

// Differs from the KTA-1 in more than numbers: it clears the screen once more on entry, has no
// third note and uses the shared repeat question.
constexpr AerialChoice kKtb1Choice{
    .aerial = Aerial::Ktb1,
    .first_clear_line = 11060,
    .question_line = 11070,
    .question_beep_line = 11110,
    .length = {.title = "*** COMPUTE CORRECTED RESONANT LENGTH FOR WVB-730 REFERENCE MONOPOLE "
                        "USING          KTB-1 TELESCOPING AERIAL ***",
               .prompt = "*ENTER FREQUENCY, MHz (144-520 MHz)  ",
               .title_line = 11130,
               .prompt_line = 11140,
               .check_line = 11150,
               .blank_line = 11160,
               .factor_line = 11170,
               .length_line = 11210,
               .result_line = 11220,
               .notes_blank_line = 11250,
               .note_1_line = 11260,
               .note_2_line = 11270,
               .notes_end_line = 11270,
               .repeat_line = 11280,
               .repeat_beep_line = 11310},
    .frequency = {.title = "*** COMPUTE RESONANT FREQUENCY FOR WVB-730 REFERENCE MONOPOLE USING "
                           "KTB-1           TELESCOPING AERIAL ***",
                  .prompt = "*ENTER AERIAL LENGTH, INCHES (5-20 INCHES)  ",
                  .note_3 = {},
                  .repeat_question = dialogue::kAnotherRun,
                  .title_line = 11330,
                  .prompt_line = 11340,
                  .check_line = 11350,
                  .blank_line = 11360,
                  .frequency_line = 11370,
                  .result_line = 11420,
                  .note_1_line = 11450,
                  .last_note_line = 11460,
                  .repeat_line = 11470,
                  .repeat_beep_line = 11500},
};

bool outside(calc::AcceptedRange range, float value) {
  return value < range.lowest || value > range.highest;
}

// Runs the length direction for either aerial. The range is looked up once, and the loop then goes
// through title, prompt, calculation and results until the repeat question is declined.
void aerial_length(Dialogue& d, ProgramState& s, Aerial aerial, const LengthPath& p) {
  ProgramState::AntennaLength& a = s.antenna;
  const calc::AcceptedRange range = calc::aerial_frequency_range_mhz(aerial);
  do {
    d.title({p.title_line, p.title_line, p.title_line, p.title});
    // The prompt writes into the shared frequency, and the check reads that same field through its
    // reference captures.
    d.number_prompt(p.prompt_line, p.prompt, s.frequency_mhz, p.check_line,
                    [&] { return outside(range, s.frequency_mhz); });
    d.blank_line(p.blank_line);
    d.line(p.factor_line);
    // The factor must come first, because the corrected length is computed from it and the
    // frequency.
    a.correction_factor = calc::aerial_correction_factor(aerial, s.frequency_mhz);
    d.line(p.length_line);
    a.corrected_length_in = calc::aerial_corrected_length_in(a.correction_factor, s.frequency_mhz);
    d.result(p.result_line, {"** MONOPOLE NOMINAL LENGTH =   ",
                             calc::aerial_nominal_length_in(s.frequency_mhz), " INCHES"});
    d.result(p.result_line + 10,
             {"** MONOPOLE CORRECTED LENGTH = ", a.corrected_length_in, " INCHES"});
    d.result(p.result_line + 20, {"** LENGTH CORRECTION FACTOR =  ", a.correction_factor});
    d.blank_line(p.notes_blank_line);
    d.print_line(p.note_1_line, kNote1AerialLength);
    d.print_line(p.note_2_line, kNote2Aerial);
    d.blank_line(p.notes_end_line);
  } while (d.repeat_question(p.repeat_line, p.repeat_beep_line));
}

// The reverse direction, built like the length path, but with its limits in inches and its answer
// kept in a field separate from the target length of choice 1.
void aerial_frequency(Dialogue& d, ProgramState& s, Aerial aerial, const FrequencyPath& p) {
  ProgramState::AntennaLength& a = s.antenna;
  const calc::AcceptedRange range = calc::aerial_length_range_in(aerial);
  do {
    d.title({p.title_line, p.title_line, p.title_line, p.title});
    d.number_prompt(p.prompt_line, p.prompt, a.aerial_length_in, p.check_line,
                    [&] { return outside(range, a.aerial_length_in); });
    d.blank_line(p.blank_line);
    d.line(p.frequency_line);
    // Replaces the shared frequency with the result, and the factor printed below is worked out
    // from it.
    s.frequency_mhz = calc::aerial_resonant_frequency(aerial, a.aerial_length_in);
    d.result(p.result_line, {"** NOMINAL RESONANT FREQUENCY =   ",
                             calc::aerial_nominal_frequency_mhz(a.aerial_length_in), " MHz"});
    d.result(p.result_line + 10, {"** CORRECTED RESONANT FREQUENCY = ", s.frequency_mhz, " MHz"});
    // Computed for display and not stored: the correction factor in the program state keeps the
    // value it had before.
    d.result(p.result_line + 20,
             {"** FREQUENCY CORRECTION FACTOR =  ",
              calc::frequency_correction_factor(a.aerial_length_in, s.frequency_mhz)});
    d.blank_line(p.result_line + 20);
    d.print_line(p.note_1_line, kNote1AerialFrequency);
    d.print_line(p.note_1_line + 10, kNote2Aerial);
    // Skipped for an empty text, while the blank line after it is printed either way.
    if (!p.note_3.empty()) d.print_line(p.last_note_line, p.note_3);
    d.blank_line(p.last_note_line);
  } while (d.repeat_question(p.repeat_line, p.repeat_beep_line, p.repeat_question));
}

// Program lines 8040 to 8400 (KTA-1) and 11050 to 11500 (KTB-1).
void aerial_choice(Dialogue& d, ProgramState& s, const AerialChoice& c) {
  if (c.first_clear_line != 0) d.clear_screen(c.first_clear_line);
  for (;;) {
    // Inside the loop, so an answer that is not accepted beeps and the question returns on a clean
    // screen.
    d.clear_screen(c.question_line);
    switch (d.lettered(c.question_line, kAerialQuestion, "LFX")) {
      // Returning here means that a finished path leaves the choice altogether and does not come
      // back to the L/F question.
      case 'L': return aerial_length(d, s, c.aerial, c.length);
      case 'F': return aerial_frequency(d, s, c.aerial, c.frequency);
      case 'X': return;
      default: d.beep(c.question_beep_line);
    }
  }
}

}  // namespace

// Program lines 7910 to 8030: the sub-menu.
void item_16_antenna_length(Dialogue& d, ProgramState& s) {
  // Goes round again after an answer outside the list. A completed choice returns from the
  // function, so the sub-menu is not shown again after a computation.
  for (;;) {
    d.title({7920, 7930, 7930, "*** ANTENNA LENGTH <--> FREQUENCY SUB-MENU ***"});
    d.print_line(7940, " 1) COMPUTE MONOPOLE/DIPOLE ANTENNA LENGTH <--> RESONANT FREQUENCY");
    d.print_line(7950,
                 " 2) COMPUTE WVB-730 REFERENCE MONOPOLE ANTENNA LENGTH <--> RESONANT FREQUENCY"
                 "       (USING KTA-1 TELESCOPING AERIAL)");
    d.print_line(7960,
                 " 3) COMPUTE WVB-730 REFERENCE MONOPOLE ANTENNA LENGTH <--> RESONANT FREQUENCY"
                 "       (USING KTB-1 TELESCOPING AERIAL)");
    d.blank_line(7970);
    switch (d.lettered(7980, "*SELECT <1-3> FROM ABOVE, OR ENTER <X> TO EXIT TO MAIN MENU  ",
                       "123X")) {
      case '1': return monopole_dipole(d, s);
      case '2': return aerial_choice(d, s, kKta1Choice);
      case '3': return aerial_choice(d, s, kKtb1Choice);
      case 'X': return;
      default: d.beep(8030);
    }
  }
}

}  // namespace zephira::app
