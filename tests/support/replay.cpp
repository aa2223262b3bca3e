/*
 * Plays a script of keys through the whole program on an in-memory console and reduces the result
 * to plain strings, colours and a beep count that tests can compare. A replay collects a page as
 * each answer begins, then reads the final state once the program has returned. The row checks all
 * end in one comparison, which trims the expected text because captured rows carry no trailing
 * blanks.
 */
#include "support/replay.h"

#include "app/shell.h"
#include "console/memory_backend.h"

namespace zephira::testing {

Rows rows_of(const console::TextPage& page) {
  Rows rows;
  for (int row = 1; row <= console::kRows; ++row) {
    rows[static_cast<std::size_t>(row - 1)] = console::trimmed_row_text(page, row);
  }
  return rows;
}

Replay replay(std::string_view keys) {
  Replay result;
  // The callback writes into the result by reference while the program runs, so the result is
  // declared before the backend. Pages shown for other reasons are skipped, which keeps one screen
  // per answer.
  console::MemoryBackend backend(keys, [&](const console::TextPage& page, console::ShowReason reason) {
    if (reason == console::ShowReason::AnswerBegins) result.screens.push_back(rows_of(page));
  });
  console::Console con(backend);
  result.end = app::run_program(con);
  const console::TextPage& page = con.page();
  result.final = rows_of(page);
  result.cursor = page.cursor();
  result.fg = page.fg();
  result.bg = page.bg();
  result.beeps = con.beeps();
  return result;
}

Replay replay_from_menu(std::string_view keys) {
  return replay(std::string(kToMainMenu) + std::string(keys));
}

std::vector<std::string> top_rows(const Replay& r, int count) {
  // The count must lie between 0 and 25, as it is used unchecked as an offset into the final rows.
  return std::vector<std::string>(r.final.begin(), r.final.begin() + count);
}

std::string answered(const char* prompt, const std::string& answer) {
  return answer.empty() ? prompt : std::string(prompt) + "  " + answer;
}

std::vector<std::string> trap_report(int line, int code) {
  return {"** AN UNEXPECTED ERROR HAS OCCURRED FROM WHICH THE PROGRAM CANNOT RECOVER",
          "** THE PROGRAM LINE NUMBER AT WHICH THIS ERROR OCCURRED IS " + std::to_string(line),
          "** THE ERROR CODE IS " + std::to_string(code), "** PRESS <ENTER> TO EXIT TO DOS"};
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

::testing::AssertionResult rows_from(const Rows& page, int first_row,
                                     const std::vector<std::string>& rows) {
  // Keeps the page index below in range: 6 rows from row 20 give 19 + 6 = 25 and fit, while 7 give
  // 26 and are refused.
  if (first_row < 1 || first_row - 1 + static_cast<int>(rows.size()) > console::kRows) {
    return ::testing::AssertionFailure()
           << rows.size() << " rows from row " << first_row << " do not fit on the page";
  }
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  bool same = true;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = first_row + static_cast<int>(i);
    const std::string& shown = page[static_cast<std::size_t>(row - 1)];
    const std::string expected = trimmed(rows[i]);
    if (shown == expected) continue;
    // Only the first difference replaces the success result; doing so again would discard the rows
    // already described.
    if (same) result = ::testing::AssertionFailure();
    same = false;
    result << "\nrow " << row << ": \"" << shown << "\"\n  expected \"" << expected << "\"";
  }
  return result;
}

::testing::AssertionResult blank_from(const Rows& page, int first_row) {
  // Past row 25 nothing is left to compare, and from row 27 on the count below would be negative
  // and convert to a huge size.
  if (first_row > console::kRows) return ::testing::AssertionSuccess();
  return rows_from(page, first_row,
                   std::vector<std::string>(static_cast<std::size_t>(console::kRows - first_row + 1)));
}

::testing::AssertionResult whole_page(const Rows& page, const std::vector<std::string>& rows) {
  std::vector<std::string> all(rows);
  // The added entries are empty strings, so the rows after the expected ones must be blank.
  all.resize(static_cast<std::size_t>(console::kRows));
  return rows_from(page, 1, all);
}

::testing::AssertionResult shows_trap_report(const Rows& page, int first_row, int line,
                                             int code) {
  std::vector<std::string> rows = trap_report(line, code);
  // The blank row shifts the comparison up by one, so a report said to start at row 1 fails the
  // range check.
  rows.insert(rows.begin(), "");
  return rows_from(page, first_row - 1, rows);
}

::testing::AssertionResult ended_by_trap(const Replay& r) {
  if (r.end == console::EndReason::Exit && r.beeps == 1 && r.fg == 7 && r.bg == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "ended " << (r.end == console::EndReason::Exit ? "by exit" : "stopped") << " with "
         << r.beeps << " beeps in colours " << r.fg << " on " << r.bg
         << "; the trap ends by exit with 1 beep in colours 7 on 0";
}

}  // namespace zephira::testing
