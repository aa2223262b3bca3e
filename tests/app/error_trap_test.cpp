// The error trap, reached through a computation that raises a runtime error.
#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.h"
#include "support/replay.h"

namespace {

using zephira::console::EndReason;
using zephira::testing::kToMainMenu;
using zephira::testing::replay;

// Menu item 1, microvolts to dBm: 1E-20 microvolts into 50 ohms makes the power in
// milliwatts round to zero, whose logarithm raises error 5 on program line 1960.
TEST(ErrorTrap, ReportsTheLineAndTheCodeAndEndsOnEnter) {
  if (zephira::app::main_menu_entries()[0].run == nullptr) GTEST_SKIP() << "menu item 1 not built";
  const auto r = replay(std::string(kToMainMenu) + "1\rD\r1E-20\r50\r\r");
  EXPECT_EQ(r.end, EndReason::Exit);
  EXPECT_EQ(r.row(1), "*** CONVERT MICROVOLTS TO dBm AT SPECIFIED RESISTIVE IMPEDANCE ***");
  EXPECT_EQ(r.row(3), "*ENTER VOLTAGE, MICROVOLTS  1E-20");
  EXPECT_EQ(r.row(4), "*ENTER IMPEDANCE, OHMS  50");
  EXPECT_EQ(r.row(5), "");
  EXPECT_EQ(r.row(6), "** AN UNEXPECTED ERROR HAS OCCURRED FROM WHICH THE PROGRAM CANNOT RECOVER");
  EXPECT_EQ(r.row(7), "** THE PROGRAM LINE NUMBER AT WHICH THIS ERROR OCCURRED IS 1960");
  EXPECT_EQ(r.row(8), "** THE ERROR CODE IS 5");
  EXPECT_EQ(r.row(9), "** PRESS <ENTER> TO EXIT TO DOS");
  EXPECT_EQ(r.beeps, 1u);
  EXPECT_EQ(r.fg, 7);  // grey on black, the report left on the screen
  EXPECT_EQ(r.bg, 0);
  // The page before Enter shows the prompt's trailing blank and the cursor after it.
  EXPECT_EQ(r.screens.back()[8], "** PRESS <ENTER> TO EXIT TO DOS");
}

}  // namespace
