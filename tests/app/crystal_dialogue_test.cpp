// Menu item 22 through the whole program on the in-memory console. Expected numbers come
// from tests/expected/crystal_frequency.py (table crystal_frequency.txt), in numpy.float32
// with one rounding per operation (t = channel +/- 1st IF, crystal = (k/256) * t, reference
// = 1000 * (crystal / k)), shown to 7 significant digits; the texts are the program's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/replay.h"

namespace {

using zephira::testing::kToMainMenu;
using zephira::testing::replay;
using zephira::testing::Replay;
using zephira::testing::shows_trap_report;
using zephira::testing::trap_report;

// Key sequences that later tests extend. Each is built from the one above it, and namespace-scope
// strings are initialised in order of definition, so these three lines must keep their order.
const std::string kToItem = std::string(kToMainMenu) + "22\r";
const std::string kToBandMenu = kToItem + "y\r";
// Answer 9 in the band menu leads to the formula code menu, so a test that starts here has already
// passed the title, the continue question and the band menu.
const std::string kToFormulaCodeMenu = kToBandMenu + "9\r";

// The last entry is the prompt before it is answered. Once an answer is typed, row 5 also carries
// that answer, so tests on later screens compare the first four rows only or check row 5 by
// itself.
const std::vector<std::string> kEntryRows = {
    "*** COMPUTE QZR-4400/QZR-4400A CRYSTAL FREQUENCY ***",
    "    (FOR LEGACY USE ONLY - QZR-4400(A) IS A DIS-",
    "                  CONTINUED PRODUCT)",
    "",
    "*CONTINUE? <Y/N>",
};
// On the screen this block follows the five entry rows and one empty row, so it takes rows 7 to 13
// and its prompt stands on row 13.
const std::vector<std::string> kBandMenuRows = {
    " 1) 118-137 MHz (A)             6) 360-407 MHz (D)",
    " 2) 118-174 MHz (A)             7) 400-470 MHz (B)",
    " 3) 136-174 MHz (A)             8) 470-520 MHz (B)",
    " 4) 174-250 MHz (E)             9) GO TO FORMULA CODE MENU",
    " 5) 240-310 MHz (C)",
    "",
    "*ENTER <1-9> FROM ABOVE",
};

// `count` rows of a screen from row `first` (1-based) on.
std::vector<std::string> rows(const zephira::testing::Rows& screen, int first,
                              std::size_t count) {
  // Copies the half-open range that starts at index first - 1. Nothing is clamped, so first must
  // be at least 1 and the last row asked for must still lie on the page.
  return {screen.begin() + (first - 1), screen.begin() + (first - 1) + static_cast<long>(count)};
}

// Passes only while the continue question is waiting: row 5 must hold the bare prompt, and the
// empty row 6 shows that nothing has been printed below it yet.
void expect_entry_screen(const zephira::testing::Rows& screen) {
  EXPECT_EQ(rows(screen, 1, kEntryRows.size()), kEntryRows);
  EXPECT_EQ(screen[5], "");
}

// Checks the same replay at two moments: the screen on which the continue question waits, and the
// final one, where the band menu has been added below without clearing the title.
TEST(CrystalEntry, TitleContinueQuestionAndBandMenu) {
  const Replay r = replay(kToBandMenu);
  // Index 3 is the screen as it stood before the y was typed, which is why the bare prompt can be
  // compared here and the echoed answer only on the last screen.
  expect_entry_screen(r.screens.at(3));
  const auto& menu = r.last_screen();
  EXPECT_EQ(menu[4], "*CONTINUE? <Y/N>  y");
  EXPECT_EQ(menu[5], "");
  EXPECT_EQ(rows(menu, 7, kBandMenuRows.size()), kBandMenuRows);
  EXPECT_EQ(r.cursor.row, 13);
  // The prompt is 23 characters long and two blanks follow it, so the answer starts in column 26.
  EXPECT_EQ(r.cursor.col, 26);
  EXPECT_EQ(r.beeps, 0u);
}

// The continue question goes on only on Y or y; every other answer returns to the main
// menu without a beep.
TEST(CrystalEntry, ContinueQuestionLeavesOnAnythingButY) {
  // Row 13 is the band menu's prompt row, so finding the prompt there shows that the answer was
  // accepted.
  for (const char* answer : {"Y", "y"}) {
    const Replay r = replay(kToItem + answer + "\r");
    EXPECT_EQ(r.last_screen()[12], "*ENTER <1-9> FROM ABOVE") << answer;
  }
  // The answer is compared whole: blanks around the letter are not trimmed, and a word that merely
  // begins with y does not count as Y.
  for (const char* answer : {"N", "n", "", "X", " y", "Y ", "YY", "yes"}) {
    const Replay r = replay(kToItem + answer + "\r");
    // Index 3 is the entry screen and index 4 the one after this answer. Five screens in all mean
    // that the main menu comes directly, with no further prompt between.
    EXPECT_EQ(r.screens.size(), 5u) << '"' << answer << '"';
    EXPECT_EQ(r.last_screen()[0], "*** MAIN MENU ***") << '"' << answer << '"';
    EXPECT_EQ(r.beeps, 0u) << '"' << answer << '"';
  }
}

// Anything but exactly "1" to "9" beeps, prints a blank line and the band menu again below.
TEST(CrystalBandMenu, UnacceptedAnswerShowsTheMenuAgainBelow) {
  // Pairs an answer with the way it is echoed, since the prompt row keeps the refused answer while
  // the menu is printed again below.
  struct Case {
    const char* answer;
    const char* prompt_row;  // trailing blanks removed
  };
  // The echo of " 1" shows three blanks, two from the prompt and one from the answer. The echo of
  // "1 " looks the same as that of an accepted 1 because row texts lose their trailing blanks; the
  // beep and the second menu tell the two apart.
  constexpr Case kCases[] = {
      {"0", "*ENTER <1-9> FROM ABOVE  0"},   {"10", "*ENTER <1-9> FROM ABOVE  10"},
      {" 1", "*ENTER <1-9> FROM ABOVE   1"}, {"1 ", "*ENTER <1-9> FROM ABOVE  1"},
      {"01", "*ENTER <1-9> FROM ABOVE  01"}, {"", "*ENTER <1-9> FROM ABOVE"},
      {"A", "*ENTER <1-9> FROM ABOVE  A"},
  };
  for (const Case& c : kCases) {
    const Replay r = replay(kToBandMenu + c.answer + "\r");
    const auto& screen = r.last_screen();
    // Only rows 1 to 4 are compared, because row 5 now reads "*CONTINUE? <Y/N>  y". That they are
    // still there shows that the refusal does not clear the screen.
    EXPECT_EQ(rows(screen, 1, kEntryRows.size() - 1),
              std::vector<std::string>(kEntryRows.begin(), kEntryRows.end() - 1));
    EXPECT_EQ(screen[12], c.prompt_row);
    EXPECT_EQ(screen[13], "") << '"' << c.answer << '"';
    EXPECT_EQ(rows(screen, 15, kBandMenuRows.size()), kBandMenuRows) << '"' << c.answer << '"';
    // The second menu starts on row 15 and has seven rows, so its prompt waits on row 21.
    EXPECT_EQ(r.cursor.row, 21);
    EXPECT_EQ(r.beeps, 1u) << '"' << c.answer << '"';
  }
}

// The five band paths, one band of each formula code, default 1st IF.
struct PathCase {
  // Has no final return: the test adds one to end the channel frequency and another as an empty
  // 1st-IF answer, which selects the default.
  const char* keys;  // band answer and channel frequency
  std::vector<std::string> result_rows;
};

// Worked for band 2: high-side injection gives t = 150 + 73.35 = 223.35, the crystal is 18/256 *
// 223.35 = 15.7043 MHz and the reference 1000 * 15.7043 / 18 = 872.4609 kHz. Low-side bands
// subtract instead: 450 - 73.35 = 376.65 and 10/256 of that is 14.71289 MHz. Rows are compared in
// full, so wording and indentation count too, including the repeat question, which is indented for
// bands 2, 7 and 5 but not for 6 and 4.
const PathCase kPathCases[] = {
    {"2\r150\r",
     {
         "    *** RECEIVER CHANNEL FREQUENCY IS 150  MHz",
         "    **  RECEIVER FREQUENCY BAND IS 118  - 174  MHz",
         "    **  1st IF IS 73.35  MHz",
         "    **  1st LO INJECTION IS HIGH-SIDE",
         "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/18=14.22222",
         "    **  IF LO-BAND CRYSTAL, INSTALL NO RPB1 JUMPERS",
         "    **  IF HI-BAND CRYSTAL, INSTALL NO RPB1 JUMPERS",
         "    **  PLL REFERENCE FREQUENCY IS 872.4609  kHz",
         "    **  CRYSTAL FORMULA CODE IS A",
         "    *** REQUIRED CRYSTAL FREQUENCY IS 15.7043  MHz",
         "",
         "    *ANOTHER RUN? <Y/N>",
     }},
    {"7\r450\r",
     {
         "    *** RECEIVER CHANNEL FREQUENCY IS 450  MHz",
         "    **  RECEIVER FREQUENCY BAND IS 400  - 470  MHz",
         "    **  1st IF IS 73.35  MHz",
         "    **  1st LO INJECTION IS LOW-SIDE",
         "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/10=25.6",
         "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP12",
         "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPER JP13",
         "    **  PLL REFERENCE FREQUENCY IS 1471.289  kHz",
         "    **  CRYSTAL FORMULA CODE IS B",
         "    *** REQUIRED CRYSTAL FREQUENCY IS 14.71289  MHz",
         "",
         "    *ANOTHER RUN? <Y/N>",
     }},
    {"5\r300\r",
     {
         "    *** RECEIVER CHANNEL FREQUENCY IS 300  MHz",
         "    **  RECEIVER FREQUENCY BAND IS 240  - 310  MHz",
         "    **  1st IF IS 73.35  MHz",
         "    **  1st LO INJECTION IS HIGH-SIDE",
         "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/10=25.6",
         "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP12",
         "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPER JP13",
         "    **  PLL REFERENCE FREQUENCY IS 1458.398  kHz",
         "    **  CRYSTAL FORMULA CODE IS C",
         "    *** REQUIRED CRYSTAL FREQUENCY IS 14.58398  MHz",
         "",
         "    *ANOTHER RUN? <Y/N>",
     }},
    // Above 18 MHz, and still no caution on a band path.
    {"6\r407\r",
     {
         "    *** RECEIVER CHANNEL FREQUENCY IS 407  MHz",
         "    **  RECEIVER FREQUENCY BAND IS 360  - 407  MHz",
         "    **  1st IF IS 73.35  MHz",
         "    **  1st LO INJECTION IS LOW-SIDE",
         "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/14=18.28571",
         "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP10",
         "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPERS JP11",
         "    **  PLL REFERENCE FREQUENCY IS 1303.32  kHz",
         "    **  CRYSTAL FORMULA CODE IS D",
         "    *** REQUIRED CRYSTAL FREQUENCY IS 18.24648  MHz",
         "",
         "*ANOTHER RUN? <Y/N>",
     }},
    {"4\r200\r",
     {
         "    *** RECEIVER CHANNEL FREQUENCY IS 200  MHz",
         "    **  RECEIVER FREQUENCY BAND IS 174  - 250  MHz",
         "    **  1st IF IS 73.35  MHz",
         "    **  1st LO INJECTION IS HIGH-SIDE",
         "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/14=18.28571",
         "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP10",
         "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPERS JP11",
         "    **  PLL REFERENCE FREQUENCY IS 1067.773  kHz",
         "    **  CRYSTAL FORMULA CODE IS E",
         "    *** REQUIRED CRYSTAL FREQUENCY IS 14.94883  MHz",
         "",
         "*ANOTHER RUN? <Y/N>",
     }},
};

TEST(CrystalBandPath, EachFormulaCodesResultScreen) {
  for (const PathCase& c : kPathCases) {
    const Replay r = replay(kToBandMenu + c.keys + "\r");
    // The results replace the inputs on a cleared screen, so the prompts can be checked only on
    // the screen before the last one.
    const auto& inputs = r.screens.at(r.screens.size() - 2);  // at the 1st-IF prompt
    EXPECT_EQ(inputs[13], "") << c.keys;
    EXPECT_EQ(inputs[15], "*ENTER 1st IF, MHz (PRESS <ENTER> FOR 73.350 MHz DEFAULT)") << c.keys;
    const auto& screen = r.last_screen();
    EXPECT_EQ(rows(screen, 1, c.result_rows.size()), c.result_rows) << c.keys;
    // Row 13 held the band menu's prompt before, so an empty row here shows that the old screen is
    // gone and that nothing follows the twelve result rows.
    EXPECT_EQ(screen[12], "") << c.keys;
    EXPECT_EQ(r.beeps, 0u) << c.keys;
  }
}

// Path A with the band edges and the 1st-IF answers that matter: the channel, 1st IF,
// reference and crystal rows.
struct FigureCase {
  // Unlike the keys in PathCase, these include the 1st-IF answer and its return, because that
  // answer is what varies.
  const char* keys;  // band, channel frequency, 1st-IF answer
  const char* channel_row;
  const char* first_if_row;
  const char* pll_row;
  const char* crystal_row;
};

constexpr FigureCase kFigureCases[] = {
    {"1\r118\r\r", "    *** RECEIVER CHANNEL FREQUENCY IS 118  MHz", "    **  1st IF IS 73.35  MHz",
     "    **  PLL REFERENCE FREQUENCY IS 747.4609  kHz",
     "    *** REQUIRED CRYSTAL FREQUENCY IS 13.4543  MHz"},
    {"1\r137\r\r", "    *** RECEIVER CHANNEL FREQUENCY IS 137  MHz", "    **  1st IF IS 73.35  MHz",
     "    **  PLL REFERENCE FREQUENCY IS 821.6797  kHz",
     "    *** REQUIRED CRYSTAL FREQUENCY IS 14.79023  MHz"},
    // No leading number gives a 1st IF of 0; "-0" passes the check as 0.
    {"2\r150\rABC\r", "    *** RECEIVER CHANNEL FREQUENCY IS 150  MHz", "    **  1st IF IS 0  MHz",
     "    **  PLL REFERENCE FREQUENCY IS 585.9375  kHz",
     "    *** REQUIRED CRYSTAL FREQUENCY IS 10.54688  MHz"},
    {"2\r150\r   \r", "    *** RECEIVER CHANNEL FREQUENCY IS 150  MHz", "    **  1st IF IS 0  MHz",
     "    **  PLL REFERENCE FREQUENCY IS 585.9375  kHz",
     "    *** REQUIRED CRYSTAL FREQUENCY IS 10.54688  MHz"},
    {"2\r150\r-0\r", "    *** RECEIVER CHANNEL FREQUENCY IS 150  MHz", "    **  1st IF IS 0  MHz",
     "    **  PLL REFERENCE FREQUENCY IS 585.9375  kHz",
     "    *** REQUIRED CRYSTAL FREQUENCY IS 10.54688  MHz"},
    // So does a negative number too small for extended: it rounds to zero.
    {"2\r150\r-1E-99999999999999999999\r", "    *** RECEIVER CHANNEL FREQUENCY IS 150  MHz",
     "    **  1st IF IS 0  MHz", "    **  PLL REFERENCE FREQUENCY IS 585.9375  kHz",
     "    *** REQUIRED CRYSTAL FREQUENCY IS 10.54688  MHz"},
    // Only the number at the start of the answer is read.
    {"2\r150\r70.5 MHz\r", "    *** RECEIVER CHANNEL FREQUENCY IS 150  MHz",
     "    **  1st IF IS 70.5  MHz", "    **  PLL REFERENCE FREQUENCY IS 861.3281  kHz",
     "    *** REQUIRED CRYSTAL FREQUENCY IS 15.50391  MHz"},
    // Beyond the 32-bit range the 1st IF and both results are infinite.
    {"2\r150\r1E39\r", "    *** RECEIVER CHANNEL FREQUENCY IS 150  MHz",
     "    **  1st IF IS INF  MHz", "    **  PLL REFERENCE FREQUENCY IS INF  kHz",
     "    *** REQUIRED CRYSTAL FREQUENCY IS INF  MHz"},
    {"2\r150\r1E99999999999999999999\r", "    *** RECEIVER CHANNEL FREQUENCY IS 150  MHz",
     "    **  1st IF IS INF  MHz", "    **  PLL REFERENCE FREQUENCY IS INF  kHz",
     "    *** REQUIRED CRYSTAL FREQUENCY IS INF  MHz"},
};

// The rows picked are 1, 3, 8 and 10 of the result screen, the ones that depend on the answers
// typed. The zero beep count also covers crystals far outside 12.25 to 18 MHz, such as 10.54688,
// because a band path prints no caution.
TEST(CrystalBandPath, FiguresAtBandEdgesAndFirstIfAnswers) {
  for (const FigureCase& c : kFigureCases) {
    const Replay r = replay(kToBandMenu + c.keys);
    const auto& screen = r.last_screen();
    EXPECT_EQ(screen[0], c.channel_row) << c.keys;
    EXPECT_EQ(screen[2], c.first_if_row) << c.keys;
    EXPECT_EQ(screen[7], c.pll_row) << c.keys;
    EXPECT_EQ(screen[9], c.crystal_row) << c.keys;
    EXPECT_EQ(r.beeps, 0u) << c.keys;
  }
}

// A 1st IF below zero beeps and asks again on the next row. The check reads the extended
// value: one beyond the extended range is below zero, and so is a subnormal one (-1E-4950
// rounds to -3 times the least extended number), which as a 32-bit Quantity would be 0.
TEST(CrystalBandPath, NegativeFirstIfAsksAgain) {
  for (const std::string answer : {"-1", "-1D999999999999999999", "-1E-4950"}) {
    const Replay r = replay(kToBandMenu + "2\r150\r" + answer + "\r\r");
    const auto& inputs = r.screens.at(r.screens.size() - 2);
    EXPECT_EQ(inputs[15], "*ENTER 1st IF, MHz (PRESS <ENTER> FOR 73.350 MHz DEFAULT)  " + answer);
    EXPECT_EQ(inputs[16], "*ENTER 1st IF, MHz (PRESS <ENTER> FOR 73.350 MHz DEFAULT)") << answer;
    EXPECT_EQ(r.beeps, 1u) << answer;
    EXPECT_EQ(r.last_screen()[2], "    **  1st IF IS 73.35  MHz") << answer;
    EXPECT_EQ(r.last_screen()[9], "    *** REQUIRED CRYSTAL FREQUENCY IS 15.7043  MHz") << answer;
  }
}

// Outside the band: a beep, the message, an empty prompt, then the item from its title.
TEST(CrystalBandPath, OutOfBandPausesAndStartsAgainFromTheTitle) {
  // 137.5 and 117.9999 lie just outside the inclusive edges of band 1. A channel of 0 is handled
  // as out of band here, whereas the formula code menu refuses it and repeats the prompt.
  for (const char* keys : {"1\r137.5\r", "1\r117.9999\r", "6\r100\r", "8\r0\r"}) {
    // These keys stop right after the channel frequency, so the replay ends while the program
    // waits at the empty prompt below the message. The 1st IF is never asked for.
    const Replay pause = replay(kToBandMenu + keys);
    const auto& screen = pause.last_screen();
    EXPECT_EQ(screen[15], "**CHANNEL FREQUENCY OUTSIDE BAND - PRESS <ENTER> TO CONTINUE") << keys;
    EXPECT_EQ(screen[16], "") << keys;
    EXPECT_EQ(pause.cursor.row, 17) << keys;
    EXPECT_EQ(pause.cursor.col, 1) << keys;
    EXPECT_EQ(pause.beeps, 1u) << keys;

    // The text typed at the pause has no effect; whatever it is, the item starts over. The beep
    // count stays at 1, so going on adds no beep.
    const Replay again = replay(kToBandMenu + keys + "anything\r");
    expect_entry_screen(again.last_screen());
    EXPECT_EQ(again.last_screen()[6], "") << keys;
    EXPECT_EQ(again.beeps, 1u) << keys;
  }
}

// Y at a repeat question starts again at the title and continue question; anything else
// goes to the main menu without a beep. The same holds on the formula code menu.
TEST(CrystalRepeat, YStartsAtTheTitleAnythingElseLeaves) {
  // Each run ends at a repeat question, and together they cover its unindented form (band 6), its
  // indented form (band 2) and the formula code menu. Code C at 300 MHz gives 14.58398 MHz and
  // 1458.398 kHz, inside both recommended ranges, so no caution beep disturbs the count of zero.
  for (const std::string& run : {kToBandMenu + "6\r400\r\r", kToBandMenu + "2\r150\r\r",
                                kToFormulaCodeMenu + "C\r300\r\r"}) {
    for (const char* answer : {"Y", "y"}) {
      const Replay r = replay(run + answer + "\r");
      expect_entry_screen(r.last_screen());
      EXPECT_EQ(r.beeps, 0u);
    }
    // As at the continue question, a blank before or after the letter makes it a different answer,
    // and it leads to the main menu.
    for (const char* answer : {"N", "n", "", "X", " Y", "y "}) {
      const Replay r = replay(run + answer + "\r");
      EXPECT_EQ(r.last_screen()[0], "*** MAIN MENU ***") << '"' << answer << '"';
      EXPECT_EQ(r.beeps, 0u) << '"' << answer << '"';
    }
  }
}

// Error 6 from a based 1st-IF answer over 64 bits, reported on each path's check line.
TEST(CrystalErrors, OverlongBasedFirstIfReachesTheTrap) {
  // The keys stop at the 1st-IF prompt, so that each overlong number can be added; line is the
  // program line that the trap report must name.
  struct Case {
    std::string keys;
    int line;
  };
  // One band for each of the codes A to E, then code F through the formula code menu. Every
  // channel frequency lies inside its band, since otherwise the run would pause before the 1st IF
  // is asked for.
  const Case cases[] = {
      {kToBandMenu + "3\r150\r", 12915}, {kToBandMenu + "8\r500\r", 13915},
      {kToBandMenu + "5\r250\r", 14915}, {kToBandMenu + "6\r380\r", 15915},
      {kToBandMenu + "4\r200\r", 17915}, {kToFormulaCodeMenu + "F\r100\r", 17385},
  };
  // The numbers are just too large: the binary one, a 1 with 64 zeros, is 2^64, one more than the
  // largest unsigned 64-bit value. It is 67 characters long with its prefix and starts in column
  // 60, so it wraps, which is why the report's row is searched for instead of fixed.
  const std::string based_answers[] = {"&H10000000000000000", "&O2000000000000000000000",
                                       "&B1" + std::string(64, '0')};
  for (const std::string& based : based_answers) {
    for (const Case& c : cases) {
      const Replay r = replay(c.keys + based + "\r");
      const auto& screen = r.last_screen();
      // The answer may wrap past column 80; the report starts after one blank line.
      const auto trap = std::find(screen.begin(), screen.end(), trap_report(c.line, 6)[0]);
      // Must stop the test here, because without a match the row computed next would lie past the
      // end of the page.
      ASSERT_NE(trap, screen.end()) << c.line << " " << based;
      const int trap_row = static_cast<int>(trap - screen.begin()) + 1;
      EXPECT_TRUE(shows_trap_report(screen, trap_row, c.line, 6)) << based;
      EXPECT_EQ(r.beeps, 1u) << c.line << " " << based;
    }
  }
  // The largest 64-bit numbers pass.
  const Replay r = replay(kToBandMenu + "2\r150\r&HFFFFFFFFFFFFFFFF\r");
  // Sixteen F digits are 18446744073709551615, shown to seven digits as 1.844674E+19. The value is
  // thus read as unsigned; read as -1 it would be refused and asked for again.
  EXPECT_EQ(r.last_screen()[2], "    **  1st IF IS 1.844674E+19  MHz");
}

// The limits themselves count as inside: the cases below expect no caution at exactly 12.25 or 18
// MHz.
constexpr const char* kCrystalCaution =
    "** CAUTION - CRYSTAL FREQUENCY IS OUTSIDE RECOMMENDED 12.25-18.00 MHz RANGE **";
// The upper limit is inclusive too: 1750 kHz passes and 1753.906 kHz does not.
constexpr const char* kPllCaution =
    "** CAUTION - PLL REF. FREQUENCY IS OUTSIDE RECOMMENDED 740-1750 kHz RANGE **";

// The sign before 73.35 tells whether the 1st IF is added to the channel frequency or subtracted
// from it; the result rows print it without a plus or minus. Code F, with a divisor of 12, is
// covered only through this menu, as none of the band cases shows it.
const std::vector<std::string> kFormulaCodeMenuRows = {
    "*** QZR-4400/QZR-4400A CRYSTAL FORMULA CODE MENU ***",
    "",
    " A) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/18 = 14.22222)",
    " B) (1st IF = -73.35 MHz, CRYSTAL MULTIPLIER = 256/10 = 25.60000)",
    " C) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/10 = 25.60000)",
    " D) (1st IF = -73.35 MHz, CRYSTAL MULTIPLIER = 256/14 = 18.28571)",
    " E) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/14 = 18.28571)",
    " F) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/12 = 21.33333)",
    "",
    "*ENTER <A-F> FROM ABOVE",
};
// A refusal here repeats only the prompt, on row 11 directly below the refused one, while the band
// menu is printed again as a whole. The last menu row is left out of the comparison because it
// then carries the answer.
TEST(CrystalFormulaCodeMenu, MenuAndUnacceptedLetters) {
  const Replay r = replay(kToFormulaCodeMenu);
  EXPECT_EQ(rows(r.last_screen(), 1, kFormulaCodeMenuRows.size()), kFormulaCodeMenuRows);
  const std::vector<std::string> rows_before_prompt(kFormulaCodeMenuRows.begin(),
                                                    kFormulaCodeMenuRows.end() - 1);
  for (const char* answer : {" A", "A ", "AA", "G", "X", ""}) {
    const Replay again = replay(kToFormulaCodeMenu + answer + "\r");
    const auto& screen = again.last_screen();
    EXPECT_EQ(rows(screen, 1, 9), rows_before_prompt);
    EXPECT_EQ(screen[10], "*ENTER <A-F> FROM ABOVE") << '"' << answer << '"';
    EXPECT_EQ(again.beeps, 1u) << '"' << answer << '"';
  }
}

// Zero and below beep and ask again; any frequency above zero is taken, in no band.
TEST(CrystalFormulaCodeMenu, ChannelFrequencyAboveZero) {
  // The keys give three refused channel frequencies, 0, -5 and an empty answer, then 100 and an
  // empty 1st-IF answer for the default.
  const Replay r = replay(kToFormulaCodeMenu + "a\r0\r-5\r\r100\r\r");
  const auto& screen = r.screens.at(r.screens.size() - 2);  // at the 1st-IF prompt
  const std::vector<std::string> expected = {
      "*ENTER <A-F> FROM ABOVE  a",
      "",
      "*ENTER CHANNEL (RECEIVER) FREQUENCY, MHz  0",
      "*ENTER CHANNEL (RECEIVER) FREQUENCY, MHz  -5",
      "*ENTER CHANNEL (RECEIVER) FREQUENCY, MHz",
      "*ENTER CHANNEL (RECEIVER) FREQUENCY, MHz  100",
      "*ENTER 1st IF, MHz (PRESS <ENTER> FOR 73.350 MHz DEFAULT)",
  };
  EXPECT_EQ(rows(screen, 10, expected.size()), expected);
  // Three refusals, then both cautions for a crystal of 12.18867 MHz; the page has scrolled
  // up by two rows to keep the repeat question on row 24.
  EXPECT_EQ(r.last_screen()[15], "    *** RECEIVER CHANNEL FREQUENCY IS 100  MHz");
  // Without scrolling, the inputs end on row 16, the results take rows 18 to 21, the cautions rows
  // 23 and 24, and the repeat question falls on row 26. Two rows of scrolling move the second
  // caution to row 22 and the question to row 24.
  EXPECT_EQ(r.last_screen()[21], kPllCaution);
  EXPECT_EQ(r.last_screen()[22], "");
  EXPECT_EQ(r.last_screen()[23], "    *ANOTHER RUN? <Y/N>");
  // Three beeps for the refused frequencies and one for each caution: 12.18867 MHz is below 12.25
  // and 677.1484 kHz is below 740.
  EXPECT_EQ(r.beeps, 3u + 2u);
}

// The results follow the inputs on the same screen; each caution that applies comes with
// its own beep, the crystal's first.
struct CodeCase {
  // The flags say which cautions are expected; the test derives both the caution rows and the
  // number of beeps from them.
  const char* keys;  // letter, channel frequency, 1st-IF answer
  std::vector<std::string> result_rows;
  bool crystal_caution;
  bool pll_caution;
};

// Most cases sit on or next to a limit: code C at 240.25 MHz gives 10/256 * 313.6 = 12.25 exactly,
// and 240.24 gives 12.24961. The reference is in effect 1000 * t / 256 whatever the divisor, but
// the crystal is rounded first, so t = 223.35 shows 872.461 here and 872.4609 in band 2. When
// subtracting the 1st IF makes t negative, as in 50 - 73.35, the results are still printed, with
// the minus sign in place of the blank after IS and no zero before the point.
const CodeCase kCodeCases[] = {
    {"f\r150\r\r",
     {"    *** RECEIVER CHANNEL FREQUENCY IS 150  MHz", "    **  1st IF IS 73.35  MHz",
      "    **  PLL REFERENCE FREQUENCY IS 872.461  kHz",
      "    *** REQUIRED CRYSTAL FREQUENCY IS 10.46953  MHz"},
     true, false},
    {"A\r100\r\r",
     {"    *** RECEIVER CHANNEL FREQUENCY IS 100  MHz", "    **  1st IF IS 73.35  MHz",
      "    **  PLL REFERENCE FREQUENCY IS 677.1484  kHz",
      "    *** REQUIRED CRYSTAL FREQUENCY IS 12.18867  MHz"},
     true, true},
    {"C\r240.25\r\r",
     {"    *** RECEIVER CHANNEL FREQUENCY IS 240.25  MHz", "    **  1st IF IS 73.35  MHz",
      "    **  PLL REFERENCE FREQUENCY IS 1225  kHz",
      "    *** REQUIRED CRYSTAL FREQUENCY IS 12.25  MHz"},
     false, false},
    {"c\r240.24\r\r",
     {"    *** RECEIVER CHANNEL FREQUENCY IS 240.24  MHz", "    **  1st IF IS 73.35  MHz",
      "    **  PLL REFERENCE FREQUENCY IS 1224.961  kHz",
      "    *** REQUIRED CRYSTAL FREQUENCY IS 12.24961  MHz"},
     true, false},
    {"A\r256\r0\r",
     {"    *** RECEIVER CHANNEL FREQUENCY IS 256  MHz", "    **  1st IF IS 0  MHz",
      "    **  PLL REFERENCE FREQUENCY IS 1000  kHz",
      "    *** REQUIRED CRYSTAL FREQUENCY IS 18  MHz"},
     false, false},
    {"A\r256.1\r0\r",
     {"    *** RECEIVER CHANNEL FREQUENCY IS 256.1  MHz", "    **  1st IF IS 0  MHz",
      "    **  PLL REFERENCE FREQUENCY IS 1000.391  kHz",
      "    *** REQUIRED CRYSTAL FREQUENCY IS 18.00703  MHz"},
     true, false},
    {"B\r448\r0\r",
     {"    *** RECEIVER CHANNEL FREQUENCY IS 448  MHz", "    **  1st IF IS 0  MHz",
      "    **  PLL REFERENCE FREQUENCY IS 1750  kHz",
      "    *** REQUIRED CRYSTAL FREQUENCY IS 17.5  MHz"},
     false, false},
    {"b\r449\r0\r",
     {"    *** RECEIVER CHANNEL FREQUENCY IS 449  MHz", "    **  1st IF IS 0  MHz",
      "    **  PLL REFERENCE FREQUENCY IS 1753.906  kHz",
      "    *** REQUIRED CRYSTAL FREQUENCY IS 17.53906  MHz"},
     false, true},
    {"B\r50\r\r",
     {"    *** RECEIVER CHANNEL FREQUENCY IS 50  MHz", "    **  1st IF IS 73.35  MHz",
      "    **  PLL REFERENCE FREQUENCY IS-91.21093  kHz",
      "    *** REQUIRED CRYSTAL FREQUENCY IS-.9121093  MHz"},
     true, true},
};

TEST(CrystalFormulaCodeMenu, ResultsAndCautions) {
  const std::vector<std::string> rows_before_prompt(kFormulaCodeMenuRows.begin(),
                                                    kFormulaCodeMenuRows.end() - 1);
  for (const CodeCase& c : kCodeCases) {
    const Replay r = replay(kToFormulaCodeMenu + c.keys);
    // Builds the rows in the order they are printed: results, a blank row, the crystal caution
    // before the reference caution, another blank row, then the question. With no caution, the two
    // blank rows stand together.
    std::vector<std::string> expected = c.result_rows;
    expected.emplace_back("");
    if (c.crystal_caution) expected.emplace_back(kCrystalCaution);
    if (c.pll_caution) expected.emplace_back(kPllCaution);
    expected.emplace_back("");
    expected.emplace_back("    *ANOTHER RUN? <Y/N>");
    const auto& screen = r.last_screen();
    EXPECT_EQ(rows(screen, 1, 9), rows_before_prompt) << c.keys;
    EXPECT_EQ(screen[13], "") << c.keys;  // the blank line after the 1st-IF answer
    // The letter, a blank row, the two inputs and another blank row take rows 10 to 14. With both
    // cautions the block has nine rows and ends on row 23, so these cases never scroll and the
    // menu stays on rows 1 to 9.
    EXPECT_EQ(rows(screen, 15, expected.size()), expected) << c.keys;
    EXPECT_EQ(r.beeps, (c.crystal_caution ? 1u : 0u) + (c.pll_caution ? 1u : 0u)) << c.keys;
  }
}

}  // namespace
