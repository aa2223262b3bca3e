// Menu item 14 through the whole program. The numbers in the expected rows come from
// tests/expected/air_loop.py, which works the formulas at the program's widths and writes them
// as Number text (its table: tests/expected/air_loop.txt).
#include <gtest/gtest.h>

#include <string>

#include "support/replay.h"

namespace {

using zephira::testing::blank_from;
using zephira::testing::ended_by_trap;
using zephira::testing::kToMainMenu;
using zephira::testing::replay;
using zephira::testing::replay_from_menu;
using zephira::testing::Rows;
using zephira::testing::rows_from;
using zephira::testing::shows_trap_report;

const std::string kMenu14 = std::string(kToMainMenu) + "14\rY\r";
constexpr const char* kTitleRow1 =
    "*** COMPUTE SMALL AIR LOOP EFFECTIVE HEIGHT (He), RADIATION RESISTANCE (Rr),";
constexpr const char* kTitleRow2 = "    INDUCTANCE, (L), AND REACTANCE ***";
constexpr const char* kCaution = "** CAUTION - TOTAL LOOP CONDUCTOR LENGTH > 0.1 WAVELENGTH";

TEST(AirLoopDialogue, SquareLoopPassesATenthOfAWavelength) {
  // Ten turns of 0.05 inch over 1 inch, a 24-inch square, 1.5 MHz: conductor length
  // (1 + 24 * 4 * 10) / (39.37 * 200) = .1220472 wavelength, so the caution.
  const auto r = replay(kMenu14 + "S\r10\r.05\r1\r24\r1.5\r");
  EXPECT_EQ(r.final, (Rows{
                         kTitleRow1,
                         kTitleRow2,
                         "",
                         "*CONTINUE? <Y/N>  Y",
                         "",
                         "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>  S",
                         "*ENTER NUMBER OF TURNS, INTEGER  10",
                         "*ENTER CONDUCTOR DIAMETER, INCHES  .05",
                         "*ENTER WINDING LENGTH, INCHES  1",
                         "*ENTER LOOP DIAMETER, INCHES  24",
                         "*ENTER FREQUENCY, MHz  1.5",
                         "",
                         "** EFFECTIVE HEIGHT       = 4.597453  INCHES",
                         "                          = .1168052  METERS",
                         "** RADIATION RESISTANCE   = 2.693172E-04  OHMS",
                         "** INDUCTANCE             = 186.5404  uH",
                         "** REACTANCE              = 1758.102  OHMS",
                         "** TOTAL CONDUCTOR LENGTH = .1220472  WAVELENGTHS AT 1.5  MHz",
                         "",
                         kCaution,
                         "",
                         "*ANOTHER RUN? <Y/N>",
                     }));
  EXPECT_EQ(r.beeps, 0u);
}

TEST(AirLoopDialogue, CircularLoopStaysBelowATenth) {
  // The same dimensions as a circle: smaller area and inductance, (1 + 24 pi 10) / 7874
  // wavelength, no caution; the two blank lines stand together.
  const auto r = replay(kMenu14 + "c\r10\r.05\r1\r24\r1.5\r");
  EXPECT_EQ(r.row(6), "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>  c");
  EXPECT_EQ(r.row(13), "** EFFECTIVE HEIGHT       = 3.610831  INCHES");
  EXPECT_EQ(r.row(14), "                          = .0917386  METERS");
  EXPECT_EQ(r.row(15), "** RADIATION RESISTANCE   = 1.661284E-04  OHMS");
  EXPECT_EQ(r.row(16), "** INDUCTANCE             = 122.0339  uH");
  EXPECT_EQ(r.row(17), "** REACTANCE              = 1150.142  OHMS");
  EXPECT_EQ(r.row(18), "** TOTAL CONDUCTOR LENGTH = 9.588294E-02  WAVELENGTHS AT 1.5  MHz");
  EXPECT_EQ(r.row(19), "");
  EXPECT_EQ(r.row(20), "");
  EXPECT_EQ(r.row(21), "*ANOTHER RUN? <Y/N>");
}

TEST(AirLoopDialogue, OneTurnSkipsTheWindingLength) {
  // One turn of 0.1 inch: the winding length is the conductor diameter. A 12-inch circle
  // at 1 MHz gives 36/55 uH (r = 6, lw = 0.1).
  const auto r = replay(kMenu14 + "C\r1\r.1\r12\r1\r");
  EXPECT_EQ(r.row(7), "*ENTER NUMBER OF TURNS, INTEGER  1");
  EXPECT_EQ(r.row(8), "*ENTER CONDUCTOR DIAMETER, INCHES  .1");
  EXPECT_EQ(r.row(9), "*ENTER LOOP DIAMETER, INCHES  12");
  EXPECT_EQ(r.row(10), "*ENTER FREQUENCY, MHz  1");
  EXPECT_EQ(r.row(12), "** EFFECTIVE HEIGHT       = 6.018052E-02  INCHES");
  EXPECT_EQ(r.row(13), "                          = 1.528976E-03  METERS");
  EXPECT_EQ(r.row(14), "** RADIATION RESISTANCE   = 2.050968E-08  OHMS");
  EXPECT_EQ(r.row(15), "** INDUCTANCE             = .6545454  uH");
  EXPECT_EQ(r.row(16), "** REACTANCE              = 4.11263  OHMS");
  EXPECT_EQ(r.row(17), "** TOTAL CONDUCTOR LENGTH = 3.200331E-03  WAVELENGTHS AT 1  MHz");

  // The square loop of the same single turn takes the square-coil formula.
  const auto square = replay(kMenu14 + "s\r1\r.1\r12\r1\r");
  EXPECT_EQ(square.row(15), "** INDUCTANCE             = 1.177068  uH");
  EXPECT_EQ(square.row(16), "** REACTANCE              = 7.395736  OHMS");
}

TEST(AirLoopDialogue, RefusedShapeAsksAgainWithoutClearing) {
  const auto r = replay(kMenu14 + "X\rx\r\rSC\r");
  EXPECT_EQ(r.row(1), kTitleRow1);
  EXPECT_EQ(r.row(6), "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>  X");
  EXPECT_EQ(r.row(7), "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>  x");
  EXPECT_EQ(r.row(8), "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>");
  EXPECT_EQ(r.row(9), "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>  SC");
  EXPECT_EQ(r.row(10), "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>");
  EXPECT_EQ(r.beeps, 4u);
}

TEST(AirLoopDialogue, RefusedTurnsAndWindingAskAgain) {
  // 2.5 fails the whole-number check, 0 and -3 the check above zero: one beep each. With
  // 10 turns of 0.05 inch, 0.49 inch of winding is refused and 0.5 accepted.
  // The page has scrolled up by one row by the time the repeat question is asked.
  const auto r = replay(kMenu14 + "S\r2.5\r0\r-3\r10\r.05\r.49\r.5\r24\r1\r");
  EXPECT_EQ(r.final, (Rows{
                         kTitleRow2,
                         "",
                         "*CONTINUE? <Y/N>  Y",
                         "",
                         "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>  S",
                         "*ENTER NUMBER OF TURNS, INTEGER  2.5",
                         "*ENTER NUMBER OF TURNS, INTEGER  0",
                         "*ENTER NUMBER OF TURNS, INTEGER  -3",
                         "*ENTER NUMBER OF TURNS, INTEGER  10",
                         "*ENTER CONDUCTOR DIAMETER, INCHES  .05",
                         "*ENTER WINDING LENGTH, INCHES  .49",
                         "*ENTER WINDING LENGTH, INCHES  .5",
                         "*ENTER LOOP DIAMETER, INCHES  24",
                         "*ENTER FREQUENCY, MHz  1",
                         "",
                         "** EFFECTIVE HEIGHT       = 3.064969  INCHES",
                         "                          = 7.787014E-02  METERS",
                         "** RADIATION RESISTANCE   = 5.319845E-05  OHMS",
                         "** INDUCTANCE             = 219.9806  uH",
                         "** REACTANCE              = 1382.179  OHMS",
                         "** TOTAL CONDUCTOR LENGTH = .0813225  WAVELENGTHS AT 1  MHz",
                         "",
                         "",
                         "*ANOTHER RUN? <Y/N>",
                         "",
                     }));
  EXPECT_EQ(r.beeps, 4u);
}

TEST(AirLoopDialogue, RefusedDiametersAndFrequencyAskAgain) {
  const auto r = replay(kMenu14 + "C\r1\r0\r.1\r-2\r12\r0\r1\r");
  EXPECT_EQ(r.row(8), "*ENTER CONDUCTOR DIAMETER, INCHES  0");
  EXPECT_EQ(r.row(9), "*ENTER CONDUCTOR DIAMETER, INCHES  .1");
  EXPECT_EQ(r.row(10), "*ENTER LOOP DIAMETER, INCHES  -2");
  EXPECT_EQ(r.row(11), "*ENTER LOOP DIAMETER, INCHES  12");
  EXPECT_EQ(r.row(12), "*ENTER FREQUENCY, MHz  0");
  EXPECT_EQ(r.row(13), "*ENTER FREQUENCY, MHz  1");
  EXPECT_EQ(r.row(18), "** INDUCTANCE             = .6545454  uH");
  EXPECT_EQ(r.beeps, 3u);
}

TEST(AirLoopDialogue, CautionOnlyAboveTheStoredTenth) {
  // One turn of 0.1 inch, a 1-inch circle: at 364.35793 MHz the conductor length is the
  // 32-bit 0.1 itself (no caution), at 364.358 MHz just above it; both print as .1.
  const auto at = replay(kMenu14 + "C\r1\r.1\r1\r364.35793\r");
  EXPECT_EQ(at.row(17), "** TOTAL CONDUCTOR LENGTH = .1  WAVELENGTHS AT 364.3579  MHz");
  EXPECT_EQ(at.row(18), "");
  EXPECT_EQ(at.row(19), "");
  EXPECT_EQ(at.row(20), "*ANOTHER RUN? <Y/N>");

  const auto above = replay(kMenu14 + "C\r1\r.1\r1\r364.358\r");
  EXPECT_EQ(above.row(17), "** TOTAL CONDUCTOR LENGTH = .1  WAVELENGTHS AT 364.358  MHz");
  EXPECT_EQ(above.row(18), "");
  EXPECT_EQ(above.row(19), kCaution);
}

TEST(AirLoopDialogue, SquareLoopWithAVanishingAreaEndsInTheErrorTrap) {
  // A 1E-23-inch side squares to zero in 32-bit: the logarithm of the square-coil
  // inductance fails at program line 5530 with error 5, before any result line.
  const auto r = replay(kMenu14 + "S\r1\r.1\r1E-23\r1\r\r");
  EXPECT_TRUE(rows_from(r.final, 1,
                        {
                            kTitleRow1,
                            kTitleRow2,
                            "",
                            "*CONTINUE? <Y/N>  Y",
                            "",
                            "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>  S",
                            "*ENTER NUMBER OF TURNS, INTEGER  1",
                            "*ENTER CONDUCTOR DIAMETER, INCHES  .1",
                            "*ENTER LOOP DIAMETER, INCHES  1E-23",
                            "*ENTER FREQUENCY, MHz  1",
                        }));
  EXPECT_TRUE(shows_trap_report(r.final, 12, 5530));
  EXPECT_TRUE(blank_from(r.final, 16));
  EXPECT_TRUE(ended_by_trap(r));

  // The circle of the same size has no logarithm: zero figures and no error.
  const auto circle = replay(kMenu14 + "C\r1\r.1\r1E-23\r1\r");
  EXPECT_EQ(circle.row(12), "** EFFECTIVE HEIGHT       = 0  INCHES");
  EXPECT_EQ(circle.row(15), "** INDUCTANCE             = 0  uH");
  EXPECT_EQ(circle.row(17), "** TOTAL CONDUCTOR LENGTH = 8.466684E-06  WAVELENGTHS AT 1  MHz");
  EXPECT_EQ(circle.row(20), "*ANOTHER RUN? <Y/N>");
}

TEST(AirLoopDialogue, ContinueAndRepeatQuestions) {
  {
    const auto r = replay_from_menu("14\rQ\r");
    EXPECT_EQ(r.final, (Rows{kTitleRow1, kTitleRow2, "", "*CONTINUE? <Y/N>"}));
    EXPECT_EQ(r.beeps, 1u);
  }
  EXPECT_EQ(replay_from_menu("14\rn\r").row(1), "*** MAIN MENU ***");

  const std::string run = kMenu14 + "C\r1\r.1\r12\r1\r";
  // Y clears the screen and asks the shape question on the first row.
  EXPECT_EQ(replay(run + "y\r").final, (Rows{"*SQUARE LOOP OR CIRCULAR LOOP? <S/C>"}));
  {
    const auto r = replay(run + "S\r");  // the shape letter is no answer to this question
    EXPECT_EQ(r.row(20), "*ANOTHER RUN? <Y/N>  S");
    EXPECT_EQ(r.row(21), "*ANOTHER RUN? <Y/N>");
    EXPECT_EQ(r.beeps, 1u);
  }
  EXPECT_EQ(replay(run + "N\r").row(1), "*** MAIN MENU ***");
}

}  // namespace
