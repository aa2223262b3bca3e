// The frequency prompt that the computations asking for a plain frequency in MHz share.
#pragma once

#include <string_view>

#include "app/program_state.h"
#include "dialogue/dialogue.h"

namespace zephira::app {

inline constexpr std::string_view kFrequencyPrompt = "*ENTER FREQUENCY, MHz  ";

// Asks for the shared frequency on `prompt_line`. A frequency not above zero is refused on
// `check_line`: a beep, and the prompt again on the next row.
inline void frequency_prompt(dialogue::Dialogue& d, ProgramState& s, int prompt_line,
                             int check_line) {
  d.number_prompt(prompt_line, kFrequencyPrompt, s.frequency_mhz, check_line,
                  [&s] { return s.frequency_mhz <= 0.0f; });
}

}  // namespace zephira::app
