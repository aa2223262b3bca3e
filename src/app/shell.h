// The program shell: start-up, banner, introduction, main menu and dispatch, exit sequence
// and error trap. `run_program` runs the whole program on a console and returns how it
// ended; it runs on the program thread.
#pragma once

#include "console/console.h"

namespace zephira::app {

console::EndReason run_program(console::Console& console);

}  // namespace zephira::app
