// The number-of-turns prompt of the two loop computations (menu items 14 and 15).
#pragma once

#include "console/checked_math.h"
#include "dialogue/dialogue.h"

namespace zephira::app {

// Asks for a whole number of turns above zero. Two check lines follow the prompt: the
// first refuses a fractional part, the second zero or below; each beeps once and asks the
// prompt again.
inline void turns_prompt(dialogue::Dialogue& d, int prompt_line, int whole_check_line,
                         int positive_check_line, float& turns) {
  for (;;) {
    d.number_prompt(prompt_line, "*ENTER NUMBER OF TURNS, INTEGER  ", turns, whole_check_line,
                    [&] { return turns != console::floor_f32(turns); });
    d.line(positive_check_line);
    if (turns > 0) return;
    d.beep(positive_check_line);
  }
}

}  // namespace zephira::app
