// Runs the whole program on the in-memory console with a script of keys, the way the
// replay tool does, and keeps the page at every answer and at the end.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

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

// A prompt row once its answer was typed: the prompt, two blanks and the answer; the
// prompt alone when the answer is empty (Enter alone leaves no trailing blanks on the row).
std::string answered(const char* prompt, const std::string& answer);

// `text` without trailing blanks, as a page row shows it.
std::string trimmed(std::string text);

// The four rows of the error trap's report for error `code` raised on program line `line`.
std::vector<std::string> trap_report(int line, int code = 5);

// Whether `page` shows `rows` from row `first_row` (1-based) on. Expected rows are compared
// as a page row shows them, without trailing blanks. Use with EXPECT_TRUE: the message
// names every row that differs.
::testing::AssertionResult rows_from(const Rows& page, int first_row,
                                     const std::vector<std::string>& rows);

// Whether rows `first_row` to 25 of `page` are empty.
::testing::AssertionResult blank_from(const Rows& page, int first_row);

// Whether `page` shows `rows` from row 1 on and every row after them is empty.
::testing::AssertionResult whole_page(const Rows& page, const std::vector<std::string>& rows);

// Whether `page` shows the error trap's report for `line` and `code` from row `first_row`
// on, after the blank row that ends the failing line.
::testing::AssertionResult shows_trap_report(const Rows& page, int first_row, int line,
                                             int code = 5);

// Whether the program ended as the error trap ends it once Enter closes the report: the
// trap's one beep and no other, ended by exit, grey on black left on the screen.
::testing::AssertionResult ended_by_trap(const Replay& r);

}  // namespace zephira::testing
