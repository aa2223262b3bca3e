// Menu items 18 and 19: octaves and decades to and from a ratio.
//
// The two items are one dialogue: item 19's program lines are item 18's plus 430, and they
// differ only in their texts, their formulas and where a refused octaves or decades value
// goes back to. The code names item 18's program lines; `Scale::line_offset` moves them.
#include <string_view>

#include "app/computations.h"
#include "calc/octaves_decades.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;
using Formula = float (*)(float, console::ErrorLatch&);

struct Scale {
  int line_offset;
  std::string_view question;
  std::string_view letters;  // find the ratio, find the steps, exit
  char steps_letter;
  std::string_view to_steps_title;
  std::string_view to_steps_unit;
  std::string_view to_ratio_title;
  std::string_view steps_prompt;
  std::string_view to_ratio_text;
  float ProgramState::OctavesDecades::*steps;
  Formula ratio_to_steps;
  Formula steps_to_ratio;
  // A refused octaves value clears the screen and shows the title again; a refused
  // decades value only asks its own prompt again.
  bool refused_steps_clears_screen;
};

constexpr Scale kOctaves = {
    .line_offset = 0,
    .question = "*FIND RATIO OR OCTAVES? <R/O/eXit>  ",
    .letters = "ROX",
    .steps_letter = 'O',
    .to_steps_title = "*** CONVERT RATIO TO OCTAVES ***",
    .to_steps_unit = " OCTAVE(S)",
    .to_ratio_title = "*** CONVERT OCTAVES TO RATIO ***",
    .steps_prompt = "*ENTER OCTAVES  ",
    .to_ratio_text = " OCTAVE(S) IS EQUAL TO A RATIO OF",
    .steps = &ProgramState::OctavesDecades::octaves,
    .ratio_to_steps = calc::ratio_to_octaves,
    .steps_to_ratio = calc::octaves_to_ratio,
    .refused_steps_clears_screen = true,
};

constexpr Scale kDecades = {
    .line_offset = 430,
    .question = "*FIND RATIO OR DECADES? <R/D/eXit>  ",
    .letters = "RDX",
    .steps_letter = 'D',
    .to_steps_title = "*** CONVERT RATIO TO DECADES ***",
    .to_steps_unit = " DECADE(S)",
    .to_ratio_title = "*** CONVERT DECADES TO RATIO ***",
    .steps_prompt = "*ENTER DECADES  ",
    .to_ratio_text = " DECADE(S) EQUALS A RATIO OF",
    .steps = &ProgramState::OctavesDecades::decades,
    .ratio_to_steps = calc::ratio_to_decades,
    .steps_to_ratio = calc::decades_to_ratio,
    .refused_steps_clears_screen = false,
};

constexpr std::string_view kRatioPrompt = "*ENTER RATIO  ";

// Ratio to octaves or decades (program lines 6290 to 6420).
void ratio_to_steps(Dialogue& d, ProgramState::OctavesDecades& q, const Scale& scale) {
  const auto at = [&](int line) { return line + scale.line_offset; };
  float& steps = q.*scale.steps;
  d.line(at(6290));
  do {
    d.title({at(6300), at(6310), at(6320), scale.to_steps_title});
    d.number_prompt(at(6330), kRatioPrompt, q.ratio, at(6340), [&] { return q.ratio < 1.0f; });
    d.line(at(6350));
    steps = scale.ratio_to_steps(q.ratio, d.errors());
    d.blank_line(at(6360));
    d.result(at(6370), {"** A RATIO OF", q.ratio, " IS EQUAL TO", steps, scale.to_steps_unit});
    d.blank_line(at(6380));
  } while (d.repeat_question(at(6390), at(6420)));
}

// Octaves or decades to a ratio (program lines 6460 to 6590).
void steps_to_ratio(Dialogue& d, ProgramState::OctavesDecades& q, const Scale& scale) {
  const auto at = [&](int line) { return line + scale.line_offset; };
  float& steps = q.*scale.steps;
  const auto refused = [&] { return steps <= 0.0f; };
  d.line(at(6460));
  for (;;) {
    d.title({at(6470), at(6480), at(6490), scale.to_ratio_title});
    if (scale.refused_steps_clears_screen) {
      d.number_prompt(at(6500), scale.steps_prompt, steps);
      d.line(at(6510));
      if (refused()) {
        d.beep(at(6510));
        continue;
      }
    } else {
      d.number_prompt(at(6500), scale.steps_prompt, steps, at(6510), refused);
    }
    d.line(at(6520));
    q.ratio = scale.steps_to_ratio(steps, d.errors());
    d.blank_line(at(6530));
    d.result(at(6540), {"**", steps, scale.to_ratio_text, q.ratio});
    d.blank_line(at(6550));
    if (!d.repeat_question(at(6560), at(6590))) return;
  }
}

void run_scale(Dialogue& d, ProgramState& s, const Scale& scale) {
  const auto at = [&](int line) { return line + scale.line_offset; };
  d.line(at(6200));
  const char letter = d.sub_menu({at(6210), at(6210), scale.question, at(6250)}, scale.letters);
  if (letter == 'R') {
    steps_to_ratio(d, s.octaves_decades, scale);
  } else if (letter == scale.steps_letter) {
    ratio_to_steps(d, s.octaves_decades, scale);
  }
}

}  // namespace

void item_18_octaves_ratio(Dialogue& d, ProgramState& s) { run_scale(d, s, kOctaves); }

void item_19_decades_ratio(Dialogue& d, ProgramState& s) { run_scale(d, s, kDecades); }

}  // namespace zephira::app
