// The 80x25 text page: cells, colours and the cursor, with the wrap and scroll rules.
//
// Rows and columns count from 1, as the program addresses them. Rows 1 to 24 scroll;
// row 25 is written only after the cursor has been placed there and never scrolls.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace zephira::console {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kScrollRows = 24;  // rows 1..24 scroll, row 25 stays

struct Cell {
  char ch = ' ';
  std::uint8_t fg = 7;  // 0..31; 16..31 are the blinking forms of 0..15
  std::uint8_t bg = 0;  // 0..7

  friend bool operator==(const Cell&, const Cell&) = default;
};

// Where the cursor stands. `held` is set after a character was written on column 80 and
// the text did not end the row: the next character, or a row end, moves on first.
struct Cursor {
  int row = 1;
  int col = 1;
  bool held = false;

  friend bool operator==(const Cursor&, const Cursor&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Cursor& c) {
    return out << "row " << c.row << " col " << c.col << (c.held ? " held" : "");
  }
};

class TextPage {
 public:
  TextPage();

  void set_colour(int fg, int bg);
  void clear();  // every cell blank in the current colours, cursor to row 1, column 1
  void locate(int row, int col);

  // Writes one character at the cursor and advances, wrapping at column 80.
  void put_char(char c);
  void put_text(std::string_view text);
  void end_row();  // a row end: column 1 of the next row, scrolling below row 24

  // True when an item of `length` characters printed now would pass column 80 and should
  // start on a new row: the cursor is neither held nor on column 1.
  [[nodiscard]] bool needs_new_row_for(std::size_t length) const;

  // Undoes one echoed character: puts the cursor back to `before` (where it stood when the
  // scroll count was `scrolls_before`) and blanks the cell at `written` (where the
  // character went, the count then being `scrolls_after`); rows are shifted by the scrolls
  // since.
  void take_back(Cursor before, std::uint64_t scrolls_before, Cursor written,
                 std::uint64_t scrolls_after);

  [[nodiscard]] const Cursor& cursor() const { return cursor_; }
  [[nodiscard]] int fg() const { return fg_; }
  [[nodiscard]] int bg() const { return bg_; }
  [[nodiscard]] const Cell& cell(int row, int col) const;
  [[nodiscard]] std::string row_text(int row) const;  // the row's 80 characters
  [[nodiscard]] std::uint64_t scroll_count() const { return scrolls_; }
  [[nodiscard]] const std::array<Cell, kRows * kColumns>& cells() const { return cells_; }

 private:
  // The place of the cell on `row`, `col` in `cells_`. In the builds with
  // _GLIBCXX_ASSERTIONS (the sanitizer and fuzz builds) a row or column off the page stops
  // the program at once, also where the index would still fall inside the cells.
  static std::size_t cell_index(int row, int col);
  Cell& at(int row, int col);
  void new_row();
  void scroll_up();
  [[nodiscard]] int shifted_row(int row, std::uint64_t scrolls_then) const;

  std::array<Cell, kRows * kColumns> cells_{};
  Cursor cursor_{};
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
  std::uint64_t scrolls_ = 0;
};

// The row's characters with trailing blanks removed, as the replay tool lists them.
std::string trimmed_row_text(const TextPage& page, int row);

}  // namespace zephira::console
