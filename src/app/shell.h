// The program shell: start-up, banner, introduction, main menu and dispatch, exit sequence
// and error trap. `run_program` runs the whole program on a console and returns how it
// ended; it runs on the program thread.
#pragma once

#include <functional>

#include "console/console.h"
#include "dialogue/dialogue.h"

namespace zephira::app {

// What a watcher may see of the running program (the key-stream fuzzer's checks): the
// dialogue, with its subroutine calls and the trials of the last resonance search. It
// lives until run_program returns.
struct ProgramView {
  const dialogue::Dialogue& dialogue;
};

// `on_start`, if given, is called once before the first statement.
console::EndReason run_program(console::Console& console,
                               const std::function<void(const ProgramView&)>& on_start = {});

}  // namespace zephira::app
