/*
 * Keeps the page as one row-by-row array of cells and moves the cursor through it. Characters go
 * through put_char, which puts off the wrap at column 80 by holding the cursor; new_row then
 * carries out the move and scrolls when needed. Each scroll is counted, so take_back can find
 * where an earlier position has moved to.
 */
#include "console/text_page.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zephira::console {

TextPage::TextPage() = default;

std::size_t TextPage::cell_index(int row, int col) {
#if defined(_GLIBCXX_ASSERTIONS)
  if (row < 1 || row > kRows || col < 1 || col > kColumns) {
    std::fprintf(stderr, "text page: cell at row %d, column %d is off the page\n", row, col);
    std::abort();
  }
#endif
  // Row 1, column 1 is cell 0, row 2, column 1 is cell 80 and row 25, column 80 is cell 1999.
  return static_cast<std::size_t>((row - 1) * kColumns + (col - 1));
}

Cell& TextPage::at(int row, int col) { return cells_[cell_index(row, col)]; }

const Cell& TextPage::cell(int row, int col) const { return cells_.at(cell_index(row, col)); }

std::string TextPage::row_text(int row) const {
  std::string text(kColumns, ' ');
  for (int col = 1; col <= kColumns; ++col) text[static_cast<std::size_t>(col - 1)] = cell(row, col).ch;
  return text;
}

void TextPage::set_colour(int fg, int bg) {
  fg_ = static_cast<std::uint8_t>(std::clamp(fg, 0, 31));
  bg_ = static_cast<std::uint8_t>(std::clamp(bg, 0, 7));
}

void TextPage::clear() {
  cells_.fill(Cell{' ', fg_, bg_});
  cursor_ = Cursor{};
}

void TextPage::locate(int row, int col) {
  cursor_ = Cursor{std::clamp(row, 1, kRows), std::clamp(col, 1, kColumns), false};
}

void TextPage::scroll_up() {
  const auto row_width = static_cast<std::ptrdiff_t>(kColumns);
  // The ranges overlap, which std::copy allows here because the destination starts before the
  // source.
  std::copy(cells_.begin() + row_width, cells_.begin() + kScrollRows * row_width, cells_.begin());
  std::fill(cells_.begin() + (kScrollRows - 1) * row_width, cells_.begin() + kScrollRows * row_width,
            Cell{' ', fg_, bg_});
  ++scrolls_;
}

void TextPage::new_row() {
  cursor_.col = 1;
  cursor_.held = false;
  // Row 25 also comes this way: a row end there scrolls the rows above and leaves the cursor on
  // row 24.
  if (cursor_.row >= kScrollRows) {
    // Below row 24 the scrolling rows move up; row 25 stays where it is.
    scroll_up();
    cursor_.row = kScrollRows;
  } else {
    ++cursor_.row;
  }
}

void TextPage::put_char(char c) {
  // Because the wrap waits for the next character, filling column 80 of row 24 does not scroll by
  // itself.
  if (cursor_.held) new_row();
  at(cursor_.row, cursor_.col) = Cell{c, fg_, bg_};
  if (cursor_.col == kColumns) {
    cursor_.held = true;
  } else {
    ++cursor_.col;
  }
}

void TextPage::put_text(std::string_view text) {
  for (const char c : text) put_char(c);
}

void TextPage::end_row() { new_row(); }

bool TextPage::needs_new_row_for(std::size_t length) const {
  if (cursor_.held || cursor_.col == 1) return false;
  // From column 71, 10 characters end on column 80 and fit; 11 would end on 81 and need a new row.
  return static_cast<std::size_t>(cursor_.col) + length - 1 > static_cast<std::size_t>(kColumns);
}

int TextPage::shifted_row(int row, std::uint64_t scrolls_then) const {
  if (row > kScrollRows) return row;  // row 25 never moves
  const auto moved = scrolls_ - scrolls_then;
  // 0 means scrolled off the top: after 2 scrolls row 5 is row 3, after 5 it is gone.
  return moved >= static_cast<std::uint64_t>(row) ? 0 : row - static_cast<int>(moved);
}

void TextPage::take_back(Cursor before, std::uint64_t scrolls_before, Cursor written,
                         std::uint64_t scrolls_after) {
  // Each position is shifted from its own count, since the echo itself may have scrolled. A
  // character typed with the cursor held on row 24 lands on row 24 after one scroll, while the
  // position before it is now row 23, column 80, still held.
  const int written_row = shifted_row(written.row, scrolls_after);
  if (written_row >= 1) at(written_row, written.col) = Cell{' ', fg_, bg_};
  const int before_row = shifted_row(before.row, scrolls_before);
  if (before_row >= 1) {
    cursor_ = Cursor{before_row, before.col, before.held};
  } else {
    // The answer's start has scrolled off the page: stand where the character was.
    cursor_ = Cursor{std::max(written_row, 1), written.col, false};
  }
}

std::string trimmed_row_text(const TextPage& page, int row) {
  std::string text = page.row_text(row);
  // On a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace zephira::console
