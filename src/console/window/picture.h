// The picture of the text page: 8x16 cells in the 16-colour palette and blinking
// characters, drawn row by row; where the picture stands in a window of any size; and the
// blinking cursor bar that the window draws over it. Pure code with no GL, so that it can be
// tested without a display.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "console/text_page.h"
#include "console/window/cp437_font.h"

namespace zephira::console::window {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kPictureWidth = kColumns * kCellWidth;   // 640
inline constexpr int kPictureHeight = kRows * kCellHeight;    // 400

struct Rgb {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The standard 16 colours of a colour text screen.
inline constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},  //  0 black
    {0x00, 0x00, 0xAA},  //  1 blue
    {0x00, 0xAA, 0x00},  //  2 green
    {0x00, 0xAA, 0xAA},  //  3 cyan
    {0xAA, 0x00, 0x00},  //  4 red
    {0xAA, 0x00, 0xAA},  //  5 magenta
    {0xAA, 0x55, 0x00},  //  6 brown
    {0xAA, 0xAA, 0xAA},  //  7 grey
    {0x55, 0x55, 0x55},  //  8 dark grey
    {0x55, 0x55, 0xFF},  //  9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

// The border around the picture when the window is larger than it. The program never sets
// a border colour, so it stays black, as a text screen starts.
inline constexpr int kBorderColour = 0;

// The cursor is a bar over the cell's two lowest scan lines, in the cell's foreground
// colour (also while a blinking character is hidden), as a text screen shows it.
inline constexpr int kCursorFirstLine = 14;

// The blink clock: the cursor turns on or off at every tick, blinking characters at every
// second tick. A tick that only turns the cursor redraws and presents the cursor's cell
// alone; one that turns blinking characters draws their rows again.
inline constexpr int kBlinkTickMs = 530;
inline constexpr int kTicksPerTextBlink = 2;

// Foregrounds 16 to 31 are the blinking forms of 0 to 15.
inline constexpr int kBlinkingForeground = 16;

// What the window shows of the page: its cells and cursor, and whether an answer is being
// read (the cursor shows only then).
struct PageView {
  std::array<Cell, kRows * kColumns> cells{};
  Cursor cursor{};
  bool reading_answer = false;

  friend bool operator==(const PageView&, const PageView&) = default;
};

struct BlinkPhase {
  bool cursor_on = true;
  bool text_on = true;
};

constexpr bool is_blinking(const Cell& cell) { return cell.fg >= kBlinkingForeground; }

// Whether the picture changes with the blink clock at all.
constexpr bool needs_blink_clock(const PageView& view) {
  return view.reading_answer || std::any_of(view.cells.begin(), view.cells.end(), is_blinking);
}

// A set of text rows: bit row - 1 stands for row `row`.
using RowSet = std::bitset<kRows>;

// The cells of one text row (1 to 25).
constexpr std::span<const Cell, kColumns> row_cells(const PageView& view, int row) {
  return std::span<const Cell, kColumns>(
      view.cells.data() + static_cast<std::size_t>((row - 1) * kColumns), kColumns);
}

// The rows whose cells differ between two views: the rows to draw again.
inline RowSet changed_rows(const PageView& before, const PageView& after) {
  RowSet rows;
  for (int row = 1; row <= kRows; ++row) {
    const auto a = row_cells(before, row);
    const auto b = row_cells(after, row);
    rows[static_cast<std::size_t>(row - 1)] = !std::equal(a.begin(), a.end(), b.begin());
  }
  return rows;
}

// The rows that hold blinking characters: the rows a text blink draws again.
inline RowSet rows_with_blinking_text(const PageView& view) {
  RowSet rows;
  for (int row = 1; row <= kRows; ++row) {
    const auto cells = row_cells(view, row);
    rows[static_cast<std::size_t>(row - 1)] = std::any_of(cells.begin(), cells.end(), is_blinking);
  }
  return rows;
}

// A pixel as the GL texture takes it: the bytes R, G, B, A in memory order.
constexpr std::uint32_t packed_pixel(Rgb c) {
  return std::uint32_t{c.r} | (std::uint32_t{c.g} << 8) | (std::uint32_t{c.b} << 16) |
         (std::uint32_t{0xFF} << 24);
}

// The palette colour of a foreground, blinking or not.
constexpr int foreground_colour(int fg) { return fg & 15; }
constexpr Rgb foreground_rgb(int fg) {
  return kPalette[static_cast<std::size_t>(foreground_colour(fg))];
}
constexpr Rgb background_rgb(int bg) { return kPalette[static_cast<std::size_t>(bg & 7)]; }

// The 16 row bytes of the glyph of a character code.
constexpr std::span<const std::uint8_t, kCellHeight> glyph_of(char ch) {
  const auto code = static_cast<std::size_t>(static_cast<unsigned char>(ch));
  return std::span<const std::uint8_t, kCellHeight>(kCp437Glyphs.data() + code * kCellHeight,
                                                    kCellHeight);
}

inline constexpr std::size_t kRowPixels = std::size_t{kPictureWidth} * kCellHeight;

// Draws one text row (1 to 25) of the page into its 640x16 pixels, top line first,
// without the cursor: the window draws the cursor over the picture, so that a blink
// changes nothing here.
inline void compose_row(const PageView& view, int row, bool text_on,
                        std::span<std::uint32_t, kRowPixels> pixels) {
  const auto cells = row_cells(view, row);
  for (int col = 1; col <= kColumns; ++col) {
    const Cell& cell = cells[static_cast<std::size_t>(col - 1)];
    const std::uint32_t bg = packed_pixel(background_rgb(cell.bg));
    const std::uint32_t fg =
        is_blinking(cell) && !text_on ? bg : packed_pixel(foreground_rgb(cell.fg));
    const auto glyph = glyph_of(cell.ch);
    for (int line = 0; line < kCellHeight; ++line) {
      const std::uint8_t bits = glyph[static_cast<std::size_t>(line)];
      std::uint32_t* out =
          pixels.data() + static_cast<std::size_t>(line * kPictureWidth + (col - 1) * kCellWidth);
      for (int x = 0; x < kCellWidth; ++x) {
        out[x] = (bits & (0x80u >> x)) ? fg : bg;
      }
    }
  }
}

// Where the picture stands in a window: the largest whole-number scale that fits (1 when
// even that does not fit), centred; a window smaller than the picture shows its top left.
struct Placement {
  int scale = 1;
  int left = 0;  // from the window's left edge, in window pixels
  int top = 0;   // from the window's top edge

  friend constexpr bool operator==(const Placement&, const Placement&) = default;
};

constexpr Placement place_picture(int window_width, int window_height) {
  const int scale =
      std::max(1, std::min(window_width / kPictureWidth, window_height / kPictureHeight));
  return Placement{scale, std::max(0, (window_width - kPictureWidth * scale) / 2),
                   std::max(0, (window_height - kPictureHeight * scale) / 2)};
}

// A rectangle of window pixels, counted from the window's top left.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The cell at a row and column (from 1) of the picture as placed in the window.
constexpr PixelRect cell_rect(Placement place, int row, int col) {
  return PixelRect{place.left + (col - 1) * kCellWidth * place.scale,
                   place.top + (row - 1) * kCellHeight * place.scale, kCellWidth * place.scale,
                   kCellHeight * place.scale};
}

// The cursor bar as the window draws it over the picture.
struct CursorBar {
  PixelRect rect;
  int colour = 0;  // in the palette

  friend constexpr bool operator==(const CursorBar&, const CursorBar&) = default;
};

// The cursor bar, while an answer is being read and the cursor is in its on phase.
constexpr std::optional<CursorBar> cursor_bar(const PageView& view, BlinkPhase phase,
                                              Placement place) {
  if (!view.reading_answer || !phase.cursor_on) return std::nullopt;
  const PixelRect cell = cell_rect(place, view.cursor.row, view.cursor.col);
  const int first = kCursorFirstLine * place.scale;
  const Cell& under = row_cells(view, view.cursor.row)[static_cast<std::size_t>(view.cursor.col - 1)];
  return CursorBar{PixelRect{cell.left, cell.top + first, cell.width, cell.height - first},
                   foreground_colour(under.fg)};
}

}  // namespace zephira::console::window
