// The window's pure parts: where the picture stands, how cells become pixels, how typed
// characters become keys, and the beep's samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kPicturePixels);

  void SetUp() override {
    for (Cell& cell : view.cells) cell = Cell{' ', 15, 1};
  }
  Cell& cell(int row, int col) {
    return view.cells[static_cast<std::size_t>((row - 1) * kColumns + (col - 1))];
  }
  void compose(BlinkPhase phase = {}) {
    compose_picture(view, phase, std::span<std::uint32_t, kPicturePixels>(pixels));
  }
  // The 8 pixels of one scan line of a cell as a bit pattern of those equal to `colour`.
  unsigned line_bits(int row, int col, int line, Rgb colour) const {
    unsigned bits = 0;
    for (int x = 0; x < kCellWidth; ++x) {
      const auto index = static_cast<std::size_t>(((row - 1) * kCellHeight + line) *
                                                      kPictureWidth +
                                                  (col - 1) * kCellWidth + x);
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
  compose();
  for (int line = 0; line < kCellHeight; ++line) {
    EXPECT_EQ(line_bits(3, 80, line, kWhite), kLetterA[line]) << "line " << line;
    EXPECT_EQ(line_bits(3, 80, line, kBlue), ~kLetterA[line] & 0xFFu) << "line " << line;
  }
  // The neighbours stay blank blue.
  EXPECT_EQ(line_bits(3, 79, 7, kBlue), 0xFFu);
  EXPECT_EQ(line_bits(4, 80, 0, kBlue), 0xFFu);
}

TEST_F(WindowPicture, CursorBarOnlyWhileAnAnswerIsReadAndInItsBlinkPhase) {
  view.cursor = Cursor{24, 60, false};
  struct Case {
    bool reading;
    bool cursor_on;
    unsigned bar;  // expected white bits on scan lines 14 and 15
  };
  const Case cases[] = {{true, true, 0xFF}, {true, false, 0x00}, {false, true, 0x00}};
  for (const Case& c : cases) {
    view.reading_answer = c.reading;
    compose(BlinkPhase{c.cursor_on, true});
    EXPECT_EQ(line_bits(24, 60, 14, kWhite), c.bar);
    EXPECT_EQ(line_bits(24, 60, 15, kWhite), c.bar);
    EXPECT_EQ(line_bits(24, 60, 13, kWhite), 0u);  // above the bar: the blank cell
    EXPECT_EQ(line_bits(24, 61, 15, kWhite), 0u);  // the next cell has no bar
  }
}

TEST_F(WindowPicture, BlinkingForegroundHidesInTheOffPhase) {
  cell(1, 1) = Cell{'A', 16 + 7, 1};  // blinking grey
  compose(BlinkPhase{true, true});
  EXPECT_EQ(line_bits(1, 1, 7, kGrey), kLetterA[7]);
  compose(BlinkPhase{true, false});
  EXPECT_EQ(line_bits(1, 1, 7, kGrey), 0u);
  EXPECT_EQ(line_bits(1, 1, 7, kBlue), 0xFFu);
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
