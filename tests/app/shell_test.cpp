// The program shell through the in-memory console: banner, introduction, main menu, exit.
#include <gtest/gtest.h>

#include <string>

#include "support/replay.h"

namespace {

using zephira::console::Cursor;
using zephira::console::EndReason;
using zephira::testing::kToMainMenu;
using zephira::testing::replay;
using zephira::testing::replay_from_menu;

// Plays scripted keys through the whole program and checks the text, cursor, colours, beeps and
// end reason that the replay recorded. The tests follow the program's own order: banner,
// introduction, main menu, exit. A script that runs out while a question waits ends as Stopped,
// whereas an accepted X ends as Exit. Saved screens are indexed from 0, but row() counts from 1,
// so screen[24] is row 25.
const char* const kMenuPrompt = "*ENTER <1-23> FROM ABOVE, OR ENTER <X> TO EXIT TO WINDOWS";

TEST(Shell, BannerFillsRows1To15AndAsksOnRow25) {
  const auto r = replay("");
  // An assertion that returns at once, because the next line indexes the first screen and must not
  // run on an empty list.
  ASSERT_EQ(r.screens.size(), 1u);
  const auto& screen = r.screens[0];
  EXPECT_EQ(screen[0], "                      * * * * * * * ZEPHIRA1 * * * * * * *");
  EXPECT_EQ(screen[1], "                      *           Version 1.02d          *");
  EXPECT_EQ(screen[3], "                      *  QVT MISCELLANEOUS COMPUTATION   *");
  EXPECT_EQ(screen[4], "                      *  AND CONVERSION UTILITY PROGRAM  *");
  for (int row = 0; row < 15; ++row) {
    // 22 blanks of margin plus a 36-column box give 58.
    EXPECT_EQ(screen[row].size(), 58u) << "row " << row + 1;
    EXPECT_EQ(screen[row].substr(0, 23), std::string(22, ' ') + "*") << "row " << row + 1;
    EXPECT_EQ(screen[row].back(), '*') << "row " << row + 1;
  }
  for (int row = 15; row < 24; ++row) EXPECT_EQ(screen[row], "") << "row " << row + 1;
  EXPECT_EQ(screen[24], "                          *PRESS <ENTER> TO CONTINUE*");
  // The prompt ends in column 53 and two blanks follow it, so typing starts in column 56.
  EXPECT_EQ(r.cursor, (Cursor{25, 56, false}));
  EXPECT_EQ(r.fg, 15);
  EXPECT_EQ(r.bg, 1);
  EXPECT_EQ(r.end, EndReason::Stopped);
}

TEST(Shell, AnyAnswerAtTheBannerLeadsToTheIntroduction) {
  // X is among the answers because it does not exit here, unlike at the next two questions.
  for (const char* keys : {"\r", "X\r", "hello\r"}) {
    const auto r = replay(keys);
    EXPECT_EQ(r.row(1), "*** QVT UTILITY PROGRAM ***") << keys;
    EXPECT_EQ(r.row(2), "");
    EXPECT_EQ(r.row(3), "This program performs miscellaneous conversions and computations useful");
    EXPECT_EQ(r.row(4), "in RF, QVT, and antenna work.");
    EXPECT_EQ(r.row(5), "");
    EXPECT_EQ(r.row(6), "*PRESS <RET> TO CONTINUE OR ENTER <X> TO EXIT TO WINDOWS");
    EXPECT_EQ(r.cursor, (Cursor{6, 59, false}));
  }
}

TEST(Shell, XAtTheIntroductionEndsTheProgramOnAGreyPage) {
  for (const char* keys : {"\rX\r", "\rx\r"}) {
    const auto r = replay(keys);
    EXPECT_EQ(r.end, EndReason::Exit);
    EXPECT_EQ(r.fg, 7);
    EXPECT_EQ(r.bg, 0);
    EXPECT_EQ(r.cursor, (Cursor{1, 1, false}));
    // Together with the cursor at 1,1 this shows that the page was cleared after the colours'
    // screen text, leaving no prompt behind.
    for (const auto& row : r.final) EXPECT_EQ(row, "");
    EXPECT_EQ(r.beeps, 0u);
  }
}

TEST(Shell, MainMenuLayout) {
  const auto r = replay(kToMainMenu);
  EXPECT_EQ(r.row(1), "*** MAIN MENU ***");
  EXPECT_EQ(r.row(2), "");
  // Item n of the left column stands on row n + 2, so item 20 is on row 22; items 21 to 23 start
  // in column 41 of rows 3 to 5.
  EXPECT_EQ(r.row(3), " 1) CONVERT dBm <--> MICROVOLTS         21) CONVERT PHASE DEV. <--> FREQ. DEV.");
  EXPECT_EQ(r.row(4), " 2) CONVERT dBm <--> MILLIWATTS         22) COMPUTE QZR-4400(A) CRYSTAL FREQ.");
  EXPECT_EQ(r.row(5), " 3) CONVERT VSWR <--> RETURN LOSS       23) COMPUTE LINE LOSS <--> SERIES Rx");
  EXPECT_EQ(r.row(6), " 4) CONVERT VSWR <--> MISMATCH LOSS");
  EXPECT_EQ(r.row(12), "10) COMPUTE FAR-FIELD FIELD STRENGTH");
  EXPECT_EQ(r.row(18), "16) COMPUTE ANTENNA LENGTH <--> FREQ.");
  EXPECT_EQ(r.row(22), "20) CONVERT BEARING JITTER <--> SNR");
  EXPECT_EQ(r.row(23), "");
  EXPECT_EQ(r.row(24), kMenuPrompt);
  EXPECT_EQ(r.row(25), "");
}

TEST(Shell, UnacceptedMenuAnswersBeepAndShowTheMenuAgain) {
  // Answers are matched as exact text, not as numbers: four of these equal 1 in value and are
  // still refused. 24 and 0 lie just outside the range.
  for (const char* answer : {" 1", "1 ", "01", "1.0", "24", "0", "", "X1", "xx"}) {
    const auto r = replay_from_menu(std::string(answer) + "\r");
    EXPECT_EQ(r.beeps, 1u) << '"' << answer << '"';
    EXPECT_EQ(r.row(1), "*** MAIN MENU ***") << answer;
    EXPECT_EQ(r.row(24), kMenuPrompt) << answer;  // on a cleared screen
    // Banner, introduction, first menu and the menu drawn again make four.
    EXPECT_EQ(r.screens.size(), 4u) << answer;
  }
}

TEST(Shell, XAtTheMainMenuEnds) {
  for (const char* keys : {"\r\rX\r", "\r\rx\r"}) {
    const auto r = replay(keys);
    EXPECT_EQ(r.end, EndReason::Exit);
    EXPECT_EQ(r.fg, 7);
    EXPECT_EQ(r.bg, 0);
    EXPECT_EQ(r.row(1), "");
  }
}

TEST(Shell, StopRequestWhileTheMenuWaitsEndsAtOnce) {
  // No Enter follows the 1, so item 1 is typed but never chosen.
  const auto r = replay_from_menu("1");
  EXPECT_EQ(r.end, EndReason::Stopped);
  EXPECT_EQ(r.row(24), std::string(kMenuPrompt) + "  1");
  EXPECT_EQ(r.fg, 15);  // nothing more ran: the colours are still white on blue
}

}  // namespace
