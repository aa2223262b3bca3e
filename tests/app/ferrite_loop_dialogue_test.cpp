// Menu item 15 through the whole program. The numbers in the expected rows come from
// tests/expected/ferrite_loop.py, which works the formulas at the program's widths and writes
// them as Number text (its table: tests/expected/ferrite_loop.txt).
#include <gtest/gtest.h>

#include <string>

#include "support/replay.h"

namespace {

using zephira::testing::kToMainMenu;
using zephira::testing::replay;
using zephira::testing::replay_from_menu;
using zephira::testing::Rows;

const std::string kMenu15 = std::string(kToMainMenu) + "15\rY\r";
constexpr const char* kTitleRow1 =
    "*** COMPUTE CYLINDRICAL FERRITE LOOP EFFECTIVE HEIGHT (He), RADIATION RESIST-";
constexpr const char* kTitleRow2 =
    "    ANCE (Rr), AVERAGING FACTOR (Fa), INDUCTANCE (L), AND REACTANCE ***";
constexpr const char* kCaution = "**CAUTION - LOOP AREA > .001 LAMBDA^2";

TEST(FerriteLoopDialogue, WorkedWinding) {
  // 20 turns on a 0.5-inch winding 1 inch long, a 4-inch rod, permeability 125, 1 MHz:
  // Fa = 1 - 0.25 * 0.17, L = 125 * 25 / 12.25 uH, X = L * 2 pi ohms; no caution.
  const auto r = replay(kMenu15 + "20\r.5\r1\r4\r125\r1\r");
  EXPECT_EQ(r.final, (Rows{
                         kTitleRow1,
                         kTitleRow2,
                         "",
                         "*CONTINUE? <Y/N>  Y",
                         "",
                         "*ENTER NUMBER OF TURNS, INTEGER  20",
                         "*ENTER WINDING DIAMETER, INCHES  .5",
                         "*ENTER WINDING LENGTH, INCHES  1",
                         "*ENTER FERRITE ROD LENGTH, INCHES (>= WINDING LENGTH)  4",
                         "*ENTER FERRITE EFFECTIVE PERMEABILITY  125",
                         "*ENTER FREQUENCY, MHz  1",
                         "",
                         "** EFFECTIVE HEIGHT     = .2500992  INCHES",
                         "                        = 6.354145E-03  METERS",
                         "** RADIATION RESISTANCE = 3.542186E-07  OHMS",
                         "** AVERAGING FACTOR     = .9575",
                         "** INDUCTANCE           = 255.102  uH",
                         "** REACTANCE            = 1602.853  OHMS",
                         "",
                         "*ANOTHER RUN? <Y/N>",
                     }));
  EXPECT_EQ(r.beeps, 0u);
}

TEST(FerriteLoopDialogue, CautionFromTheThresholdOn) {
  // 10 turns, 1 inch long, 6-inch rod, permeability 40, 300 MHz: a 1.5-inch winding
  // (1.767 square inches) passes the threshold of 1.549, a 1-inch one (.785) does not.
  const auto wide = replay(kMenu15 + "10\r1.5\r1\r6\r40\r300\r");
  EXPECT_EQ(wide.row(13), "** EFFECTIVE HEIGHT     = 109.6414  INCHES");
  EXPECT_EQ(wide.row(14), "                        = 2.785604  METERS");
  EXPECT_EQ(wide.row(15), "** RADIATION RESISTANCE = 6126.869  OHMS");
  EXPECT_EQ(wide.row(16), "** AVERAGING FACTOR     = .9716667");
  EXPECT_EQ(wide.row(17), "** INDUCTANCE           = 134.3284  uH");
  EXPECT_EQ(wide.row(18), "** REACTANCE            = 253203  OHMS");
  EXPECT_EQ(wide.row(19), kCaution);
  EXPECT_EQ(wide.row(20), "");
  EXPECT_EQ(wide.row(21), "*ANOTHER RUN? <Y/N>");

  const auto narrow = replay(kMenu15 + "10\r1\r1\r6\r40\r300\r");
  EXPECT_EQ(narrow.row(13), "** EFFECTIVE HEIGHT     = 48.7295  INCHES");
  EXPECT_EQ(narrow.row(17), "** INDUCTANCE           = 68.96552  uH");
  EXPECT_EQ(narrow.row(18), "** REACTANCE            = 129996.9  OHMS");
  EXPECT_EQ(narrow.row(19), "");
  EXPECT_EQ(narrow.row(20), "*ANOTHER RUN? <Y/N>");

  // A 0.21-inch winding at 2006.375 MHz has an area equal to the stored threshold: the
  // caution is printed although its text says ">". At 2006.3 MHz the threshold is larger.
  const auto equal = replay(kMenu15 + "1\r.21\r1\r1\r1\r2006.375\r");
  EXPECT_EQ(equal.row(18), "** REACTANCE            = 12.69857  OHMS");
  EXPECT_EQ(equal.row(19), kCaution);
  const auto below = replay(kMenu15 + "1\r.21\r1\r1\r1\r2006.3\r");
  EXPECT_EQ(below.row(18), "** REACTANCE            = 12.6981  OHMS");
  EXPECT_EQ(below.row(19), "");
  EXPECT_EQ(below.row(20), "*ANOTHER RUN? <Y/N>");
}

TEST(FerriteLoopDialogue, OneTurnStillAsksForTheWindingLength) {
  // One turn, a rod as long as the winding (Fa = 1 - 0.17 = .83), permeability 0.5.
  const auto r = replay(kMenu15 + "1\r.5\r1\r1\r.5\r1\r");
  EXPECT_EQ(r.row(6), "*ENTER NUMBER OF TURNS, INTEGER  1");
  EXPECT_EQ(r.row(7), "*ENTER WINDING DIAMETER, INCHES  .5");
  EXPECT_EQ(r.row(8), "*ENTER WINDING LENGTH, INCHES  1");
  EXPECT_EQ(r.row(9), "*ENTER FERRITE ROD LENGTH, INCHES (>= WINDING LENGTH)  1");
  EXPECT_EQ(r.row(10), "*ENTER FERRITE EFFECTIVE PERMEABILITY  .5");
  EXPECT_EQ(r.row(11), "*ENTER FREQUENCY, MHz  1");
  EXPECT_EQ(r.row(13), "** EFFECTIVE HEIGHT     = 4.335923E-05  INCHES");
  EXPECT_EQ(r.row(14), "                        = 1.101606E-06  METERS");
  EXPECT_EQ(r.row(15), "** RADIATION RESISTANCE = 1.064658E-14  OHMS");
  EXPECT_EQ(r.row(16), "** AVERAGING FACTOR     = .83");
  EXPECT_EQ(r.row(17), "** INDUCTANCE           = 2.55102E-03  uH");
  EXPECT_EQ(r.row(18), "** REACTANCE            = 1.602853E-02  OHMS");
  EXPECT_EQ(r.beeps, 0u);
}

TEST(FerriteLoopDialogue, RefusedInputsAskAgain) {
  // Turns 2.5, 0 and -3; winding diameter 0; winding length 0; rod lengths 0 and 0.5
  // (shorter than the winding); permeability 0; frequency 0: one beep each, the same
  // prompt on the next row. The page has scrolled by the time the results are shown.
  const auto r = replay(kMenu15 + "2.5\r0\r-3\r20\r0\r.5\r0\r1\r0\r.5\r4\r0\r125\r0\r1\r");
  EXPECT_EQ(r.beeps, 9u);
  ASSERT_GE(r.screens.size(), 2u);
  const Rows& at_frequency = r.screens[r.screens.size() - 2];  // the last frequency prompt
  EXPECT_EQ(at_frequency, (Rows{
                              kTitleRow1,
                              kTitleRow2,
                              "",
                              "*CONTINUE? <Y/N>  Y",
                              "",
                              "*ENTER NUMBER OF TURNS, INTEGER  2.5",
                              "*ENTER NUMBER OF TURNS, INTEGER  0",
                              "*ENTER NUMBER OF TURNS, INTEGER  -3",
                              "*ENTER NUMBER OF TURNS, INTEGER  20",
                              "*ENTER WINDING DIAMETER, INCHES  0",
                              "*ENTER WINDING DIAMETER, INCHES  .5",
                              "*ENTER WINDING LENGTH, INCHES  0",
                              "*ENTER WINDING LENGTH, INCHES  1",
                              "*ENTER FERRITE ROD LENGTH, INCHES (>= WINDING LENGTH)  0",
                              "*ENTER FERRITE ROD LENGTH, INCHES (>= WINDING LENGTH)  .5",
                              "*ENTER FERRITE ROD LENGTH, INCHES (>= WINDING LENGTH)  4",
                              "*ENTER FERRITE EFFECTIVE PERMEABILITY  0",
                              "*ENTER FERRITE EFFECTIVE PERMEABILITY  125",
                              "*ENTER FREQUENCY, MHz  0",
                              "*ENTER FREQUENCY, MHz",
                          }));
  // The accepted values are the worked winding's; the page has scrolled up by five rows,
  // and the repeat question stands on row 24.
  EXPECT_EQ(r.row(21), "** INDUCTANCE           = 255.102  uH");
  EXPECT_EQ(r.row(24), "*ANOTHER RUN? <Y/N>");
}

TEST(FerriteLoopDialogue, ContinueAndRepeatQuestions) {
  {
    const auto r = replay_from_menu("15\ryes\r");
    EXPECT_EQ(r.final, (Rows{kTitleRow1, kTitleRow2, "", "*CONTINUE? <Y/N>"}));
    EXPECT_EQ(r.beeps, 1u);
  }
  EXPECT_EQ(replay_from_menu("15\rN\r").row(1), "*** MAIN MENU ***");

  const std::string run = kMenu15 + "20\r.5\r1\r4\r125\r1\r";
  // Y clears the screen and asks for the turns on the first row.
  EXPECT_EQ(replay(run + "Y\r").final, (Rows{"*ENTER NUMBER OF TURNS, INTEGER"}));
  {
    const auto r = replay(run + "\r");
    EXPECT_EQ(r.row(20), "*ANOTHER RUN? <Y/N>");
    EXPECT_EQ(r.row(21), "*ANOTHER RUN? <Y/N>");
    EXPECT_EQ(r.beeps, 1u);
  }
  EXPECT_EQ(replay(run + "n\r").row(1), "*** MAIN MENU ***");
}

}  // namespace
