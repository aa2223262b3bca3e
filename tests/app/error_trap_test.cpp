// The error trap, reached through a computation that raises a runtime error.
#include <gtest/gtest.h>

#include <string>

#include "support/replay.h"

namespace {

using zephira::testing::ended_by_trap;
using zephira::testing::replay;
using zephira::testing::replay_from_menu;
using zephira::testing::shows_trap_report;

// Menu item 1, microvolts to dBm: 1E-20 microvolts into 50 ohms makes the power in
// milliwatts round to zero, whose logarithm raises error 5 on program line 1960.
TEST(ErrorTrap, ReportsTheLineAndTheCodeAndEndsOnEnter) {
  const auto r = replay_from_menu("1\rD\r1E-20\r50\r\r");
  EXPECT_TRUE(ended_by_trap(r));  // grey on black, the report left on the screen
  EXPECT_EQ(r.row(1), "*** CONVERT MICROVOLTS TO dBm AT SPECIFIED RESISTIVE IMPEDANCE ***");
  EXPECT_EQ(r.row(3), "*ENTER VOLTAGE, MICROVOLTS  1E-20");
  EXPECT_EQ(r.row(4), "*ENTER IMPEDANCE, OHMS  50");
  EXPECT_TRUE(shows_trap_report(r.final, 6, 1960));  // after the blank row 5
  // The page before Enter shows the prompt's trailing blank and the cursor after it.
  EXPECT_EQ(r.screens.back()[8], "** PRESS <ENTER> TO EXIT TO DOS");
}

}  // namespace
