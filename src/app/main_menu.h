// The main menu's dispatch table: the 23 answers in the order the menu compares them.
#pragma once

#include <span>
#include <string_view>

#include "app/computations.h"

namespace zephira::app {

struct MenuEntry {
  std::string_view answer;  // "1" to "23", compared exactly
  int test_line;            // the program line that compares the answer
  int first_line;           // the computation's first program line
  Computation run;          // the computation
};

std::span<const MenuEntry> main_menu_entries();

}  // namespace zephira::app
