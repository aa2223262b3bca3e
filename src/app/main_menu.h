#pragma once

#include <span>
#include <string_view>

#include "app/computations.h"

namespace zephira::app {

struct MenuEntry {
  std::string_view answer;
  int test_line;   // the program line that compares the answer
  int first_line;  // the computation's first program line
  Computation run;  // nullptr while the computation is not there
};

std::span<const MenuEntry> main_menu_entries();

}  // namespace zephira::app
