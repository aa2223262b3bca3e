// Menu item 13 through the whole program. The numbers in the expected rows come from
// tests/expected/monopole.py, which works the formulas at the program's widths and writes them
// as Number text (its table: tests/expected/monopole.txt).
#include <gtest/gtest.h>

#include <string>

#include "support/replay.h"

namespace {

using zephira::testing::kToMainMenu;
using zephira::testing::replay;
using zephira::testing::Rows;

const std::string kMenu13 = std::string(kToMainMenu) + "13\r";
constexpr const char* kTitle =
    "*** COMPUTE MONOPOLE EFFECTIVE HEIGHT (He) AND RADIATION RESISTANCE (Rr) ***";

TEST(MonopoleDialogue, ShortHeightAtTenMegahertz) {
  // 12 inches at 10 MHz: He close to half the height, Rr close to 40 pi^2 (h/lambda)^2.
  const auto r = replay(kMenu13 + "Y\r12\r10\r");
  EXPECT_EQ(r.final, (Rows{
                         kTitle,
                         "",
                         "*CONTINUE? <Y/N>  Y",
                         "",
                         "*ENTER PHYSICAL HEIGHT, INCHES  12",
                         "*ENTER FREQUENCY, MHz  10",
                         "",
                         "** EFFECTIVE HEIGHT     = 6.002038 INCHES",
                         "                        = .1524521 METERS",
                         "** RADIATION RESISTANCE = .040752 OHMS",
                         "",
                         "** He IS EXACT FOR PHYSICAL HEIGHT <= 1/4 WAVELENGTH",
                         "** Rr IS APPROXIMATION VALID FOR SHORT MONOPOLE",
                         "** DOUBLE ALL NUMBERS ABOVE (EXCEPT FREQUENCY) FOR DIPOLE",
                         "",
                         "*ANOTHER RUN? <Y/N>",
                     }));
  EXPECT_EQ(r.beeps, 0u);
}

struct CautionCase {
  const char* height;
  const char* effective_height_row;
  const char* metres_row;
  const char* resistance_row;
  bool caution;
};

TEST(MonopoleDialogue, CautionAboveTheQuarterWavelength) {
  // 295.275 inches is the stored quarter wavelength at 10 MHz (no caution, He = lambda/2pi,
  // Rr = 40 pi^2 / 16); 295.3 passes it; 900 lies between a half and a whole wavelength.
  const CautionCase cases[] = {
      {"295.275", "** EFFECTIVE HEIGHT     = 187.9779 INCHES",
       "                        = 4.774648 METERS", "** RADIATION RESISTANCE = 24.67401 OHMS", false},
      {"295.3", "** EFFECTIVE HEIGHT     = 188.0029 INCHES",
       "                        = 4.775283 METERS", "** RADIATION RESISTANCE = 24.67819 OHMS", true},
      {"900", "** EFFECTIVE HEIGHT     =-174.3117 INCHES",
       "                        =-4.427525 METERS", "** RADIATION RESISTANCE = 229.23 OHMS", true},
  };
  for (const CautionCase& c : cases) {
    SCOPED_TRACE(c.height);
    const auto r = replay(kMenu13 + "Y\r" + c.height + "\r10\r");
    EXPECT_EQ(r.row(5), std::string("*ENTER PHYSICAL HEIGHT, INCHES  ") + c.height);
    EXPECT_EQ(r.row(8), c.effective_height_row);
    EXPECT_EQ(r.row(9), c.metres_row);
    EXPECT_EQ(r.row(10), c.resistance_row);
    const int remarks = c.caution ? 13 : 12;
    if (c.caution) {
      EXPECT_EQ(r.row(11), "**CAUTION - PHYSICAL HEIGHT > 1/4 WAVELENGTH");
    }
    EXPECT_EQ(r.row(remarks - 1), "");
    EXPECT_EQ(r.row(remarks), "** He IS EXACT FOR PHYSICAL HEIGHT <= 1/4 WAVELENGTH");
    EXPECT_EQ(r.row(remarks + 1), "** Rr IS APPROXIMATION VALID FOR SHORT MONOPOLE");
    EXPECT_EQ(r.row(remarks + 2), "** DOUBLE ALL NUMBERS ABOVE (EXCEPT FREQUENCY) FOR DIPOLE");
    EXPECT_EQ(r.row(remarks + 3), "");
    EXPECT_EQ(r.row(remarks + 4), "*ANOTHER RUN? <Y/N>");
  }
}

TEST(MonopoleDialogue, VanishingHeightGivesAnUndefinedEffectiveHeight) {
  // 1E-44 inches at 10 MHz: both sine arguments round to zero in 32-bit, so He is 0 / 0;
  // the radiation resistance underflows to 0. No runtime error.
  const auto r = replay(kMenu13 + "Y\r1E-44\r10\r");
  EXPECT_EQ(r.row(8), "** EFFECTIVE HEIGHT     = NAN INCHES");
  EXPECT_EQ(r.row(9), "                        = NAN METERS");
  EXPECT_EQ(r.row(10), "** RADIATION RESISTANCE = 0 OHMS");
  EXPECT_EQ(r.row(16), "*ANOTHER RUN? <Y/N>");
}

TEST(MonopoleDialogue, RefusedHeightAndFrequencyAskAgain) {
  // Heights of 0 and -1 and a frequency of 0 each beep once and ask the same prompt again
  // on the next row; the height already taken stays.
  const auto r = replay(kMenu13 + "Y\r0\r-1\r12\r0\r10\r");
  EXPECT_EQ(r.row(5), "*ENTER PHYSICAL HEIGHT, INCHES  0");
  EXPECT_EQ(r.row(6), "*ENTER PHYSICAL HEIGHT, INCHES  -1");
  EXPECT_EQ(r.row(7), "*ENTER PHYSICAL HEIGHT, INCHES  12");
  EXPECT_EQ(r.row(8), "*ENTER FREQUENCY, MHz  0");
  EXPECT_EQ(r.row(9), "*ENTER FREQUENCY, MHz  10");
  EXPECT_EQ(r.row(11), "** EFFECTIVE HEIGHT     = 6.002038 INCHES");
  EXPECT_EQ(r.beeps, 3u);
}

TEST(MonopoleDialogue, ContinueQuestion) {
  // Anything but Y, y, N or n beeps and shows the title and the question on a cleared
  // screen; N returns to the main menu.
  for (const char* other : {"YES\r", "\r", " Y\r"}) {
    SCOPED_TRACE(other);
    const auto r = replay(kMenu13 + other);
    EXPECT_EQ(r.final, (Rows{kTitle, "", "*CONTINUE? <Y/N>"}));
    EXPECT_EQ(r.beeps, 1u);
  }
  for (const char* no : {"N\r", "n\r"}) {
    EXPECT_EQ(replay(kMenu13 + no).row(1), "*** MAIN MENU ***");
  }
  EXPECT_EQ(replay(kMenu13 + "y\r").row(5), "*ENTER PHYSICAL HEIGHT, INCHES");
}

TEST(MonopoleDialogue, RepeatQuestion) {
  const std::string run = kMenu13 + "Y\r12\r10\r";
  {
    // Y clears the screen and starts at the height prompt, with no title.
    const auto r = replay(run + "Y\r");
    EXPECT_EQ(r.final, (Rows{"*ENTER PHYSICAL HEIGHT, INCHES"}));
  }
  {
    // Another answer beeps and asks again on the next row, without clearing the screen.
    const auto r = replay(run + "MAYBE\r");
    EXPECT_EQ(r.row(16), "*ANOTHER RUN? <Y/N>  MAYBE");
    EXPECT_EQ(r.row(17), "*ANOTHER RUN? <Y/N>");
    EXPECT_EQ(r.row(1), kTitle);
    EXPECT_EQ(r.beeps, 1u);
  }
  EXPECT_EQ(replay(run + "n\r").row(1), "*** MAIN MENU ***");
}

}  // namespace
