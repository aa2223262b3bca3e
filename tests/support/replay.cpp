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
  return std::vector<std::string>(r.final.begin(), r.final.begin() + count);
}

}  // namespace zephira::testing
