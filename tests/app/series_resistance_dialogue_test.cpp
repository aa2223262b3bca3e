// Menu item 23 through the whole program. Expected numbers come from
// tests/expected/series_resistance.py, written as Number text (its table:
// tests/expected/series_resistance.txt).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/replay.h"

namespace {

using zephira::testing::ended_by_trap;
using zephira::testing::Replay;
using zephira::testing::replay_from_menu;
using zephira::testing::shows_trap_report;
using zephira::testing::top_rows;

// The blank before the asterisks belongs to the text: rows are compared exactly, so trimming it
// here fails each loss test that reads row 1.
constexpr const char* kLossTitle =
    " *** COMPUTE INSERTION LOSS OF SERIES RESISTANCE IN XMISSION LINE ***";
constexpr const char* kResistanceTitle =
    "*** COMPUTE SERIES Rx REQUIRED FOR SPECIFIED INSERTION LOSS IN XMISSION LINE ***";
// Without trailing blanks, so the bare constant matches a prompt that is still open or was
// answered by Enter alone; an answered row is this text, two blanks and the typed characters.
constexpr const char* kImpedance = "*ENTER TRANSMISSION LINE CHARACTERISTIC IMPEDANCE (Zo), OHMS";

// The second answer depends on the direction: a resistance in ohms after D, a loss in dB after R.
// The first two fields are typed as they stand and also expected back on the prompt rows, so they
// must keep their spelling, such as 1E-30.
struct Case {
  const char* impedance;
  const char* second;
  const char* result;
};

// The loss is 20 log10(1 + R / (2 Zo)). For 50 and 900 ohms that is 20 log10(1 + 900 / 100) = 20
// log10(10) = 20 dB.
TEST(SeriesResistanceDialogue, ResistanceToLoss) {
  const Case cases[] = {
      {"50", "100", "** INSERTION LOSS = 6.0206 dB"},      // 20 log10(2)
      {"50", "50", "** INSERTION LOSS = 3.521825 dB"},     // 20 log10(1.5)
      {"50", "900", "** INSERTION LOSS = 20 dB"},
      {"50", "1", "** INSERTION LOSS = 8.642745E-02 dB"},  // 20 log10(1.01)
      {"50", "1E-30", "** INSERTION LOSS = 0 dB"},         // a negative zero
  };
  for (const Case& c : cases) {
    const Replay r =
        replay_from_menu(std::string("23\rD\r") + c.impedance + "\r" + c.second + "\r");
    // Two prompts fill rows 3 and 4, which puts the result on row 6 and the repeat question on row
    // 8.
    EXPECT_EQ(top_rows(r, 9),
              (std::vector<std::string>{kLossTitle, "", std::string(kImpedance) + "  " + c.impedance,
                                        std::string("*ENTER SERIES RESISTANCE, OHMS  ") + c.second,
                                        "", c.result, "", "*ANOTHER RUN? <Y/N>", ""}))
        << c.second;
  }
}

// The inverse: R = 2 Zo (10^(L / 20) - 1). With 50 ohms and 6 dB, 100 * (1.995262 - 1) gives about
// 99.526 ohms.
TEST(SeriesResistanceDialogue, LossToResistance) {
  const Case cases[] = {
      {"50", "20", "** SERIES RESISTANCE = 900.0001 OHMS"},  // the base 2.718282 is not e
      {"50", "6", "** SERIES RESISTANCE = 99.52624 OHMS"},
      {"50", "0", "** SERIES RESISTANCE = 0 OHMS"},
      {"50", "730", "** SERIES RESISTANCE = 3.162294E+38 OHMS"},
      // Beyond the 32-bit range (a loss of 731 dB), and 2 Zo infinite (infinity minus
      // infinity): the console's texts for these values.
      {"50", "731", "** SERIES RESISTANCE = INF OHMS"},
      {"2E+38", "1", "** SERIES RESISTANCE = NAN OHMS"},
  };
  for (const Case& c : cases) {
    const Replay r =
        replay_from_menu(std::string("23\rR\r") + c.impedance + "\r" + c.second + "\r");
    // The 80-character title takes exactly one row.
    EXPECT_EQ(top_rows(r, 9),
              (std::vector<std::string>{kResistanceTitle, "",
                                        std::string(kImpedance) + "  " + c.impedance,
                                        std::string("*ENTER INSERTION LOSS, dB  ") + c.second, "",
                                        c.result, "", "*ANOTHER RUN? <Y/N>", ""}))
        << c.second;
  }
}

// A refused resistance drops the impedance as well, so both are typed anew. The result proves that
// the last impedance counts: 1 + 100 / (2 * 50) is 2, or 6.0206 dB, while the earlier 60 ohms
// would give about 5.27 dB.
TEST(SeriesResistanceDialogue, RefusedResistanceGoesBackToTheImpedance) {
  const Replay r = replay_from_menu("23\rD\r0\r50\r0\r60\r-5\r50\r100\r");
  EXPECT_EQ(r.beeps, 3u);
  EXPECT_EQ(top_rows(r, 11),
            (std::vector<std::string>{
                kLossTitle, "", std::string(kImpedance) + "  0", std::string(kImpedance) + "  50",
                "*ENTER SERIES RESISTANCE, OHMS  0", std::string(kImpedance) + "  60",
                "*ENTER SERIES RESISTANCE, OHMS  -5", std::string(kImpedance) + "  50",
                "*ENTER SERIES RESISTANCE, OHMS  100", "", "** INSERTION LOSS = 6.0206 dB"}));
}

TEST(SeriesResistanceDialogue, RefusedValuesOfTheResistanceDirection) {
  // Enter alone is an impedance of 0; a negative loss asks for the loss again, 0 dB is taken.
  const Replay r = replay_from_menu("23\rR\r\r50\r-1\r0\r");
  EXPECT_EQ(r.beeps, 2u);
  // Row 3 is the bare prompt because Enter alone leaves nothing typed on it. The accepted 50 ohms
  // stays in force while only the loss is asked again.
  EXPECT_EQ(top_rows(r, 8),
            (std::vector<std::string>{kResistanceTitle, "", kImpedance,
                                      std::string(kImpedance) + "  50",
                                      "*ENTER INSERTION LOSS, dB  -1",
                                      "*ENTER INSERTION LOSS, dB  0", "",
                                      "** SERIES RESISTANCE = 0 OHMS"}));
}

// In the first pair 2 Zo / (2 Zo + R) is about 2E-50, below the smallest positive 32-bit number of
// about 1.4E-45. In the second, doubling 2E+38 passes the 32-bit maximum of about 3.4E+38.
TEST(SeriesResistanceDialogue, LogarithmOfZeroEndsInTheErrorTrap) {
  for (const char* inputs : {"1E-30\r1E+20\r", "2E+38\r1\r"}) {
    // The added "\r" is one Enter more than the two answers need; it is typed once the error
    // report is up.
    const Replay r = replay_from_menu(std::string("23\rd\r") + inputs + "\r");
    EXPECT_TRUE(shows_trap_report(r.final, 6, 18700)) << inputs;
    EXPECT_TRUE(ended_by_trap(r)) << inputs;
  }
}

TEST(SeriesResistanceDialogue, LetteredQuestion) {
  // Enter alone and a two-letter word are each refused with a beep, and the question stands on row
  // 1 again instead of moving down.
  const Replay r = replay_from_menu("23\r\rDB\r");
  EXPECT_EQ(r.beeps, 2u);
  EXPECT_EQ(top_rows(r, 2), (std::vector<std::string>{
                                "*FIND dB INSERTION LOSS OR SERIES RESISTANCE? <D/R/eXit>", ""}));
  // The question has 56 characters, so two blanks put the cursor on column 59.
  EXPECT_EQ(r.cursor, (zephira::console::Cursor{1, 59, false}));  // after two blanks
  EXPECT_EQ(replay_from_menu("23\rx\r").row(1), "*** MAIN MENU ***");
  EXPECT_EQ(replay_from_menu("23\rr\r").row(1), kResistanceTitle);
}

TEST(SeriesResistanceDialogue, RepeatQuestion) {
  // Y clears the screen and starts again at the impedance prompt, without the title.
  const Replay loss = replay_from_menu("23\rD\r50\r100\rZ\rY\r");
  EXPECT_EQ(loss.beeps, 1u);
  // Row 1 is already the impedance prompt; a title shown again would push it to row 3.
  EXPECT_EQ(top_rows(loss, 2), (std::vector<std::string>{kImpedance, ""}));
  // The last kept screen is the one on which Y was answered. Z had used the question on row 8, so
  // the repeated one is on row 9.
  EXPECT_EQ(loss.screen_row(loss.screens.size() - 1, 9), "*ANOTHER RUN? <Y/N>");

  const Replay resistance = replay_from_menu("23\rR\r50\r20\ry\r");
  EXPECT_EQ(top_rows(resistance, 2), (std::vector<std::string>{kImpedance, ""}));

  for (const char* keys : {"23\rD\r50\r100\rN\r", "23\rR\r50\r20\rn\r"}) {
    EXPECT_EQ(replay_from_menu(keys).row(1), "*** MAIN MENU ***") << keys;
  }
}

}  // namespace
