// The window's pure parts: where the picture stands, how cells become pixels, how typed
// characters become keys, and the beep's samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "console/window/keys.h"
#include "console/window/picture.h"
#include "console/window/tone.h"

namespace {

using namespace zephira::console;
using namespace zephira::console::window;

// Placements worked by hand: scale = min(w / 640, h / 400), at least 1; the picture centred
// in what is left, or at the top left when the window is smaller than the picture.
TEST(WindowPlacement, LargestWholeScaleCentred) {
  struct Case {
    int width, height;
    Placement want;
  };
  const Case cases[] = {
      {640, 400, {1, 0, 0}},      // the window's own size
      {1300, 850, {2, 10, 25}},   // (1300 - 1280) / 2, (850 - 800) / 2
      {1280, 800, {2, 0, 0}},
      {1279, 800, {1, 319, 200}},  // one pixel short of scale 2
      {1920, 1080, {2, 320, 140}},  // full screen: the height limits the scale
      {2560, 1600, {4, 0, 0}},
      {641, 401, {1, 0, 0}},       // an odd pixel left over stays on the right and bottom
      {600, 300, {1, 0, 0}},       // smaller than the picture: its top left shows
  };
  for (const Case& c : cases) {
    EXPECT_EQ(place_picture(c.width, c.height), c.want) << c.width << "x" << c.height;
  }
}

class WindowPicture : public ::testing::Test {
 protected:
  PageView view;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kRowPixels);

  void SetUp() override {
    for (Cell& cell : view.cells) cell = Cell{' ', 15, 1};
  }
  Cell& cell(int row, int col) {
    return view.cells[static_cast<std::size_t>((row - 1) * kColumns + (col - 1))];
  }
  void compose(int row, bool text_on = true) {
    compose_row(view, row, text_on, std::span<std::uint32_t, kRowPixels>(pixels));
  }
  // The 8 pixels of one scan line of a cell of the composed row as a bit pattern of those
  // equal to `colour`.
  unsigned line_bits(int col, int line, Rgb colour) const {
    unsigned bits = 0;
    for (int x = 0; x < kCellWidth; ++x) {
      const auto index = static_cast<std::size_t>(line * kPictureWidth + (col - 1) * kCellWidth + x);
      if (pixels[index] == packed_pixel(colour)) bits |= 0x80u >> x;
    }
    return bits;
  }
};

constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kBlue{0x00, 0x00, 0xAA};
constexpr Rgb kGrey{0xAA, 0xAA, 0xAA};

// The font's capital A, as the 8 by 16 code page 437 character set draws it.
constexpr unsigned kLetterA[16] = {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE,
                                   0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00};

TEST_F(WindowPicture, GlyphInItsCellInForegroundOnBackground) {
  cell(3, 80) = Cell{'A', 15, 1};
  compose(3);
  for (int line = 0; line < kCellHeight; ++line) {
    EXPECT_EQ(line_bits(80, line, kWhite), kLetterA[line]) << "line " << line;
    EXPECT_EQ(line_bits(80, line, kBlue), ~kLetterA[line] & 0xFFu) << "line " << line;
  }
  // The neighbour stays blank blue, and so does the same column of another row.
  EXPECT_EQ(line_bits(79, 7, kBlue), 0xFFu);
  compose(4);
  EXPECT_EQ(line_bits(80, 7, kBlue), 0xFFu);
}

// The window draws the cursor over the picture: a blink leaves the picture as it is.
TEST_F(WindowPicture, HoldsNoCursor) {
  view.cursor = Cursor{24, 60, false};
  view.reading_answer = true;
  compose(24);
  EXPECT_EQ(line_bits(60, 14, kBlue), 0xFFu);
  EXPECT_EQ(line_bits(60, 15, kBlue), 0xFFu);
}

TEST_F(WindowPicture, BlinkingForegroundHidesInTheOffPhase) {
  cell(1, 1) = Cell{'A', 16 + 7, 1};  // blinking grey
  compose(1, true);
  EXPECT_EQ(line_bits(1, 7, kGrey), kLetterA[7]);
  compose(1, false);
  EXPECT_EQ(line_bits(1, 7, kGrey), 0u);
  EXPECT_EQ(line_bits(1, 7, kBlue), 0xFFu);
}

// Cells worked by hand: left = placement left + (col - 1) * 8 * scale, top = placement top +
// (row - 1) * 16 * scale.
TEST(WindowCells, CellRectangles) {
  struct Case {
    Placement place;
    int row, col;
    PixelRect want;
  };
  const Case cases[] = {
      {{1, 0, 0}, 1, 1, {0, 0, 8, 16}},
      {{1, 0, 0}, 25, 80, {632, 384, 8, 16}},
      {{2, 10, 25}, 25, 80, {10 + 79 * 16, 25 + 24 * 32, 16, 32}},  // 1274, 793
      {{1, 319, 200}, 2, 3, {335, 216, 8, 16}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cell_rect(c.place, c.row, c.col), c.want) << c.row << "," << c.col;
  }
}

// The bar covers the cell's scan lines 14 and 15, in the foreground of the cell under it,
// only while an answer is read and the cursor is in its on phase.
TEST(WindowCursor, BarWhileAnAnswerIsReadAndInItsOnPhase) {
  PageView view;
  view.cursor = Cursor{24, 60, false};
  view.cells[23 * kColumns + 59] = Cell{'A', 14, 1};  // yellow (14) on blue
  struct Case {
    bool reading, cursor_on;
    Placement place;
    std::optional<CursorBar> want;
  };
  const Case cases[] = {
      // Cell (24, 60) at scale 1: left 59 * 8 = 472, top 23 * 16 = 368, bar from 368 + 14.
      {true, true, {1, 0, 0}, CursorBar{{472, 382, 8, 2}, 14}},
      // At scale 2 from (10, 25): left 10 + 59 * 16 = 954, top 25 + 23 * 32 = 761, bar from
      // 761 + 28, 4 window lines high.
      {true, true, {2, 10, 25}, CursorBar{{954, 789, 16, 4}, 14}},
      {true, false, {1, 0, 0}, std::nullopt},
      {false, true, {1, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    view.reading_answer = c.reading;
    EXPECT_EQ(cursor_bar(view, BlinkPhase{c.cursor_on, true}, c.place), c.want)
        << c.reading << c.cursor_on << " scale " << c.place.scale;
  }
  // Over a blinking character the bar keeps the foreground, also while the text is hidden.
  view.reading_answer = true;
  view.cells[23 * kColumns + 59] = Cell{'A', 16 + 14, 1};
  const auto bar = cursor_bar(view, BlinkPhase{true, false}, Placement{});
  ASSERT_TRUE(bar.has_value());
  EXPECT_EQ(bar->colour, 14);
}

RowSet rows_of(std::initializer_list<int> rows) {
  RowSet set;
  for (int row : rows) set.set(static_cast<std::size_t>(row - 1));
  return set;
}

TEST(WindowRows, ChangedRowsAreTheRowsWithADifferentCell) {
  const PageView before;
  struct Case {
    const char* what;
    std::vector<std::pair<int, Cell>> changes;  // cell index, new cell
    Cursor cursor;
    RowSet want;
  };
  const Case cases[] = {
      {"nothing", {}, Cursor{}, RowSet{}},
      {"a character in row 5", {{4 * kColumns + 10, Cell{'1', 7, 0}}}, Cursor{}, rows_of({5})},
      {"a colour alone in row 7", {{6 * kColumns, Cell{' ', 7, 1}}}, Cursor{}, rows_of({7})},
      {"the first and the last cell",
       {{0, Cell{'x', 7, 0}}, {kRows * kColumns - 1, Cell{'y', 7, 0}}}, Cursor{},
       rows_of({1, 25})},
      // The cursor is drawn over the picture: moving it changes no row.
      {"the cursor alone", {}, Cursor{12, 40, false}, RowSet{}},
  };
  for (const Case& c : cases) {
    PageView after = before;
    for (const auto& [index, cell] : c.changes) after.cells[static_cast<std::size_t>(index)] = cell;
    after.cursor = c.cursor;
    EXPECT_EQ(changed_rows(before, after), c.want) << c.what;
  }
}

TEST(WindowRows, BlinkingRowsHoldABlinkingForeground) {
  PageView view;
  EXPECT_EQ(rows_with_blinking_text(view), RowSet{});
  view.cells[1 * kColumns] = Cell{'a', 31, 0};       // row 2, blinking white
  view.cells[kRows * kColumns - 1] = Cell{' ', 16, 0};  // row 25, blinking black
  view.cells[2 * kColumns] = Cell{'b', 15, 0};       // row 3, steady white
  EXPECT_EQ(rows_with_blinking_text(view), rows_of({2, 25}));
}

TEST(WindowBlinkClock, RunsOnlyForACursorOrBlinkingText) {
  PageView view;
  EXPECT_FALSE(needs_blink_clock(view));
  view.reading_answer = true;
  EXPECT_TRUE(needs_blink_clock(view));
  view.reading_answer = false;
  view.cells[100].fg = 31;
  EXPECT_TRUE(needs_blink_clock(view));
}

TEST(WindowFont, EveryPrintableAsciiCharacterHasAGlyphOfItsOwn) {
  const auto substitute = std::span<const std::uint8_t>(kSubstituteGlyph);
  for (int code = 0x21; code < 0x7F; ++code) {
    const auto glyph = glyph_of(static_cast<char>(code));
    EXPECT_TRUE(std::any_of(glyph.begin(), glyph.end(), [](auto b) { return b != 0; }))
        << code;
    EXPECT_FALSE(std::equal(glyph.begin(), glyph.end(), substitute.begin())) << code;
  }
  const auto blank = glyph_of(' ');
  EXPECT_TRUE(std::all_of(blank.begin(), blank.end(), [](auto b) { return b == 0; }));
}

// Code page 437 codes from its published chart: é 0x82, µ 0xE6, ü 0x81, ÿ 0x98.
TEST(WindowKeys, TypedCharactersBecomeKeys) {
  struct Case {
    unsigned char code;
    bool alt;
    Key want;
  };
  const Case cases[] = {
      {13, false, Key::enter()},       // Enter and keypad Enter
      {8, false, Key::backspace()},
      {9, false, Key::tab()},
      {27, false, Key::extended()},    // Escape
      {127, false, Key::extended()},   // Delete
      {3, false, Key::extended()},     // Ctrl+C
      {'a', false, Key::character('a')},
      {' ', false, Key::character(' ')},
      {'~', false, Key::character('~')},
      {'a', true, Key::extended()},    // Alt+A
      {0xE9, false, Key::character(static_cast<char>(0x82))},
      {0xB5, false, Key::character(static_cast<char>(0xE6))},
      {0xFC, false, Key::character(static_cast<char>(0x81))},
      {0xFF, false, Key::character(static_cast<char>(0x98))},
      {0xA4, false, Key::extended()},  // the currency sign: not in code page 437
  };
  for (const Case& c : cases) {
    EXPECT_EQ(key_from_typed(c.code, c.alt), c.want) << int{c.code} << " alt " << c.alt;
  }
}

// 0.2 s at 44100 Hz is 8820 samples; 783.99 Hz over 0.2 s is 156.8 cycles.
TEST(WindowTone, BeepSamples) {
  const std::vector<std::int16_t> tone = make_beep_tone();
  ASSERT_EQ(tone.size(), 8820u);
  EXPECT_EQ(tone.front(), 0);
  EXPECT_EQ(tone.back(), 0);
  int peak = 0;
  int rising = 0;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    peak = std::max(peak, std::abs(int{tone[i]}));
    if (i > 0 && tone[i - 1] < 0 && tone[i] >= 0) ++rising;
  }
  EXPECT_NEAR(peak, 16384, 2);  // half of full scale
  EXPECT_TRUE(rising == 156 || rising == 157) << rising;
  // Soft ends: within the first millisecond (44 samples) the tone stays below a third of
  // its peak (the 5 ms raised cosine reaches 0.5 - 0.5 cos(pi / 5) = 0.095 there).
  for (std::size_t i = 0; i < 44; ++i) {
    EXPECT_LT(std::abs(int{tone[i]}), peak / 3);
    EXPECT_LT(std::abs(int{tone[tone.size() - 1 - i]}), peak / 3);
  }
}

}  // namespace
