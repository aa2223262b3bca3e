/*
 * Two Enter keys are enough to bring the main menu's title to row 1.
 */
#include <gtest/gtest.h>

#include "support/replay.h"

namespace {
TEST(Smoke, MenuAppears) {
  const auto r = zephira::testing::replay("\r\r");
  EXPECT_EQ(r.row(1), "*** MAIN MENU ***");
}
}  // namespace
