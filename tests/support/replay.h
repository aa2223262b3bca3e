// Runs the whole program on the in-memory console with a script of keys, the way the
// replay tool does, and keeps the page at every answer and at the end.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/text_page.h"

namespace zephira::testing {

// Keys from the start to the main menu: Enter at the banner, Enter at the introduction.
inline constexpr std::string_view kToMainMenu = "\r\r";

// The 25 rows of a page, each with its trailing blanks removed (as the replay tool shows
// them); index 0 is row 1.
using Rows = std::array<std::string, console::kRows>;
Rows rows_of(const console::TextPage& page);

struct Replay {
  std::vector<Rows> screens;  // the page each time an answer began to be read
  Rows final;                 // the page when the program ended
  console::Cursor cursor;
  int fg = 0;
  int bg = 0;
  std::uint64_t beeps = 0;
  console::EndReason end = console::EndReason::Stopped;

  // Row `row` (1-based) of the final page / of the screen shown at answer `n` (1-based).
  [[nodiscard]] const std::string& row(int row) const { return final.at(row - 1); }
  [[nodiscard]] const std::string& screen_row(std::size_t n, int row) const {
    return screens.at(n - 1).at(row - 1);
  }
  // The page shown at the last answer the program asked for.
  [[nodiscard]] const Rows& last_screen() const { return screens.back(); }
};

// Runs the program with `keys` (bytes as the replay tool reads them: '\r' or '\n' Enter,
// '\b' Backspace, '\t' Tab, '\x1b' an extended key). When the keys run out the program is
// stopped, as if the window were closed.
Replay replay(std::string_view keys);

// The same, starting with the keys that reach the main menu.
Replay replay_from_menu(std::string_view keys);

// Rows 1 to `count` of the final page.
std::vector<std::string> top_rows(const Replay& r, int count);

}  // namespace zephira::testing
