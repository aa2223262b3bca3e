// Menu item 8: antenna factor to resonant antenna gain and back, at a frequency, for a
// radiation resistance and a line impedance.
//
// The two directions are built alike: the gain-to-factor lines are the factor-to-gain
// lines plus 160. The code names the factor-to-gain lines; `Direction::line_offset` moves
// them.
#include <string_view>

#include "app/computations.h"
#include "app/frequency_prompt.h"
#include "calc/antenna_factor.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;

// The antenna factor or the gain: its prompt where it is known, its label where it is found.
struct GainOrFactor {
  std::string_view prompt;
  std::string_view result_label;
  float ProgramState::GainFactor::*value;
};

constexpr GainOrFactor kFactor = {
    .prompt = "*ENTER ANTENNA FACTOR, dB  ",
    .result_label = "** THE ANTENNA FACTOR IS ",
    .value = &ProgramState::GainFactor::antenna_factor_db,
};

constexpr GainOrFactor kGain = {
    .prompt = "*ENTER ANTENNA GAIN, dBi  ",
    .result_label = "** ANTENNA GAIN IS ",
    .value = &ProgramState::GainFactor::antenna_gain_db,
};

struct Direction {
  int line_offset;
  std::string_view title;
  const GainOrFactor& known;
  const GainOrFactor& found;
};

constexpr Direction kFactorToGain = {
    .line_offset = 0,
    .title = "*** CONVERT ANTENNA FACTOR TO RESONANT ANTENNA GAIN AT SPECIFIED FREQUENCY ***",
    .known = kFactor,
    .found = kGain,
};

constexpr Direction kGainToFactor = {
    .line_offset = 160,
    .title = "*** CONVERT RESONANT ANTENNA GAIN TO ANTENNA FACTOR AT SPECIFIED FREQUENCY ***",
    .known = kGain,
    .found = kFactor,
};

// Program lines 10730 to 10880 (antenna factor to gain) or 10890 to 11040 (gain to
// antenna factor).
void convert(Dialogue& d, ProgramState& s, const Direction& dir) {
  const auto at = [&](int line) { return line + dir.line_offset; };
  ProgramState::GainFactor& q = s.gain_factor;
  float& known = q.*dir.known.value;
  float& found = q.*dir.found.value;
  do {
    d.title({at(10730), at(10730), at(10740), dir.title});
    d.number_prompt(at(10750), dir.known.prompt, known);
    frequency_prompt(d, s, at(10760), at(10770));
    d.number_prompt(at(10780),
                    "*ENTER ANTENNA RADIATION RESISTANCE, OHMS (NO REACTANCE ASSUMED)  ",
                    q.radiation_resistance_ohms, at(10790),
                    [&] { return q.radiation_resistance_ohms <= 0.0f; });
    d.number_prompt(at(10800), "*ENTER LINE IMPEDANCE, OHMS (NORMALLY 50 OHMS)  ",
                    q.line_impedance_ohms, at(10810),
                    [&] { return q.line_impedance_ohms <= 0.0f; });
    d.blank_line(at(10820));
    d.line(at(10830));
    found = calc::convert_gain_factor(known, s.frequency_mhz, q.radiation_resistance_ohms,
                                      q.line_impedance_ohms, d.errors());
    d.result(at(10840), {dir.found.result_label, found, " dB"});
    d.blank_line(at(10840));
  } while (d.repeat_question(at(10850), at(10880)));
}

void factor_to_gain(Dialogue& d, ProgramState& s) { convert(d, s, kFactorToGain); }
void gain_to_factor(Dialogue& d, ProgramState& s) { convert(d, s, kGainToFactor); }

}  // namespace

// G finds the gain, F the antenna factor, X goes to the main menu.
void item_08_gain_antenna_factor(Dialogue& d, ProgramState& s) {
  d.line(10670);
  d.sub_menu({10680, 10680, "*FIND RESONANT ANTENNA GAIN OR ANTENNA FACTOR? <G/F/eXit>  ", 10720},
             {{'G', factor_to_gain}, {'F', gain_to_factor}}, s);
}

}  // namespace zephira::app
