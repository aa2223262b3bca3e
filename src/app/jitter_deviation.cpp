// Menu items 20 and 21: bearing signal-to-noise ratio to and from RMS bearing jitter, and
// phase deviation to and from frequency deviation.
#include <string_view>

#include "app/computations.h"
#include "calc/jitter_deviation.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;
using Quantities = ProgramState::JitterDeviation;

// Signal-to-noise ratio to jitter (program lines 7670 to 7760). The ratio is taken
// unchecked.
void snr_to_jitter(Dialogue& d, Quantities& q) {
  do {
    d.line(7670);
    d.title({7680, 7690, 7690,
             "*** CONVERT BEARING SIGNAL-TO-NOISE RATIO (BEARING-TO-NOISE RATIO) INTO EQUI-"
             "       VALENT RMS BEARING JITTER ***"});
    d.number_prompt(7700, "*ENTER BEARING SIGNAL-TO-NOISE RATIO (dB)  ", q.bearing_snr_db);
    d.line(7710);
    q.bearing_jitter_deg = calc::snr_to_jitter(q.bearing_snr_db, d.errors());
    d.result_between_blank_lines(7720, 7720,
                                 {"** A BEARING-TO-NOISE RATIO OF", q.bearing_snr_db,
                                  " dB =", q.bearing_jitter_deg, " DEGREES RMS BEARING JITTER"});
  } while (d.repeat_question(7730, 7760));
}

// Jitter to signal-to-noise ratio (program lines 7800 to 7900). A jitter outside 0 to 90
// degrees, both excluded, clears the screen and shows the title again.
void jitter_to_snr(Dialogue& d, Quantities& q) {
  d.line(7800);
  for (;;) {
    d.title({7810, 7820, 7820,
             "*** CONVERT RMS BEARING JITTER INTO EQUIVALENT BEARING SIGNAL-TO-NOISE RATIO"
             "        (BEARING-TO-NOISE RATIO) ***"});
    d.number_prompt(7830, "*ENTER RMS BEARING JITTER (DEGREES)  ", q.bearing_jitter_deg);
    d.line(7840);
    if (q.bearing_jitter_deg <= 0.0f || q.bearing_jitter_deg >= 90.0f) {
      d.beep(7840);
      continue;
    }
    d.line(7850);
    q.bearing_snr_db = calc::jitter_to_snr(q.bearing_jitter_deg, d.errors());
    d.result_between_blank_lines(7860, 7860,
                                 {"**", q.bearing_jitter_deg, " DEGREES RMS BEARING JITTER =",
                                  q.bearing_snr_db, " dB BEARING-TO-NOISE RATIO"});
    if (!d.repeat_question(7870, 7900)) return;
    d.line(7800);
  }
}

// One direction of menu item 21: its program lines, texts, Quantities and formula. Both
// read one deviation and the modulation frequency, each checked against its own prompt.
struct Deviation {
  int entry_line;
  dialogue::Title title;
  int known_line;  // the known deviation's prompt, checked ten lines on
  std::string_view known_prompt;
  float Quantities::*known;
  int modulation_line;  // the modulation frequency's prompt, checked ten lines on
  int formula_line;
  int result_blank_line;  // the blank line before the result: its own line, or the formula's
  float (*formula)(float known, float modulation_hz);
  float Quantities::*found;
  int result_line;  // two result lines, ten lines apart; the blank line after is the second's
  std::string_view known_text;
  std::string_view found_text;
  std::string_view modulation_unit;  // "Hz" in one direction, " Hz" in the other
  int repeat_line;
  int repeat_beep_line;
};

constexpr Deviation kPhaseToFrequency = {
    .entry_line = 12060,
    .title = {12070, 12080, 12090, "*** CONVERT PHASE DEVIATION TO FREQUENCY DEVIATION ***"},
    .known_line = 12100,
    .known_prompt = "*ENTER PHASE DEVIATION, DEGREES  ",
    .known = &Quantities::phase_deviation_deg,
    .modulation_line = 12120,
    .formula_line = 12140,
    .result_blank_line = 12150,
    .formula = calc::phase_to_frequency_deviation,
    .found = &Quantities::frequency_deviation_hz,
    .result_line = 12160,
    .known_text = " DEGREES PHASE DEVIATION RESULTS IN",
    .found_text = " Hz FREQUENCY DEVIATION",
    .modulation_unit = "Hz",
    .repeat_line = 12180,
    .repeat_beep_line = 12210,
};

constexpr Deviation kFrequencyToPhase = {
    .entry_line = 12300,
    .title = {12310, 12315, 12317, "*** CONVERT FREQUENCY DEVIATION TO PHASE DEVIATION ***"},
    .known_line = 12320,
    .known_prompt = "*ENTER FREQUENCY DEVIATION, Hz  ",
    .known = &Quantities::frequency_deviation_hz,
    .modulation_line = 12340,
    .formula_line = 12360,
    .result_blank_line = 12360,
    .formula = calc::frequency_to_phase_deviation,
    .found = &Quantities::phase_deviation_deg,
    .result_line = 12370,
    .known_text = " Hz FREQUENCY DEVIATION RESULTS IN",
    .found_text = " DEGREES PHASE DEVIATION",
    .modulation_unit = " Hz",
    .repeat_line = 12390,
    .repeat_beep_line = 12420,
};

void convert_deviation(Dialogue& d, Quantities& q, const Deviation& dir) {
  float& known = q.*dir.known;
  float& found = q.*dir.found;
  do {
    d.line(dir.entry_line);
    d.title(dir.title);
    d.number_prompt(dir.known_line, dir.known_prompt, known, dir.known_line + 10,
                    [&] { return known <= 0.0f; });
    d.number_prompt(dir.modulation_line, "*ENTER MODULATION FREQUENCY, Hz  ",
                    q.modulation_frequency_hz, dir.modulation_line + 10,
                    [&] { return q.modulation_frequency_hz <= 0.0f; });
    d.line(dir.formula_line);
    found = dir.formula(known, q.modulation_frequency_hz);
    d.blank_line(dir.result_blank_line);
    d.result(dir.result_line, {"**", known, dir.known_text, found, dir.found_text});
    d.result(dir.result_line + 10,
             {"   FOR A MODULATION FREQUENCY OF", q.modulation_frequency_hz, dir.modulation_unit});
    d.blank_line(dir.result_line + 10);
  } while (d.repeat_question(dir.repeat_line, dir.repeat_beep_line));
}

void phase_to_frequency(Dialogue& d, Quantities& q) { convert_deviation(d, q, kPhaseToFrequency); }
void frequency_to_phase(Dialogue& d, Quantities& q) { convert_deviation(d, q, kFrequencyToPhase); }

}  // namespace

// J finds the jitter, S the signal-to-noise ratio, X goes to the main menu.
void item_20_bearing_jitter(Dialogue& d, ProgramState& s) {
  d.line(7570);
  d.sub_menu({7580, 7590, "*FIND BEARING JITTER OR BEARING SIGNAL-TO-NOISE RATIO? <J/S/eXit>  ",
              7630},
             {{'J', snr_to_jitter}, {'S', jitter_to_snr}}, s.jitter_deviation);
}

// F finds the frequency deviation, P the phase deviation, X goes to the main menu.
void item_21_deviation(Dialogue& d, ProgramState& s) {
  d.line(12000);
  d.sub_menu({12010, 12010, "*FIND FREQUENCY DEVIATION OR PHASE DEVIATION? <F/P/eXit>  ", 12050},
             {{'F', phase_to_frequency}, {'P', frequency_to_phase}}, s.jitter_deviation);
}

}  // namespace zephira::app
