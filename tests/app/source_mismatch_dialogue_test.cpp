// Menu item 12 through the whole program. Expected numbers come from
// tests/expected/source_mismatch.py, written as Number text (its table:
// tests/expected/source_mismatch.txt).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/replay.h"

namespace {

using zephira::testing::answered;
using zephira::testing::ended_by_trap;
using zephira::testing::Replay;
using zephira::testing::replay_from_menu;
using zephira::testing::shows_trap_report;
using zephira::testing::top_rows;

constexpr const char* kTitle1 =
    "*** COMPUTE MISMATCH LOSS FROM SOURCE WITH SERIES RESISTANCE AND REACTANCE TO";
constexpr const char* kTitle2 = "    RESISTIVE LOAD ***";
constexpr const char* kGenerator = "*ENTER GENERATOR SERIES RESISTANCE, OHMS";
constexpr const char* kReactance = "*ENTER GENERATOR SERIES REACTANCE, +OHMS";
constexpr const char* kLoad = "*ENTER LOAD RESISTANCE, OHMS";

struct Case {
  std::string generator, reactance, load;
  const char* result;
};

TEST(SourceMismatchDialogue, Losses) {
  const Case cases[] = {
      {"50", "50", "50", "** MISMATCH LOSS = .9690998  dB"},  // about 10 log10(1.25)
      {"50", "", "50", "** MISMATCH LOSS = 0  dB"},           // matched: a negative zero
      // One 32-bit step above 50 ohms: a tiny negative loss right after the "=".
      {"50", "0", "50.000004", "** MISMATCH LOSS =-5.177193E-07  dB"},
      {"50", "0", "75", "** MISMATCH LOSS = .177287  dB"},
      {"75", "0", "50", "** MISMATCH LOSS = .1772872  dB"},  // not symmetric in the last digit
      {"10", "100", "50", "** MISMATCH LOSS = 8.325089  dB"},  // about 10 log10(6.8)
      {"1", "0", "1000000", "** MISMATCH LOSS = 53.97941  dB"},  // about 10 log10(250000)
      // Pavail rounds to 0: an infinite loss, no error.
      {"2E+22", "0", "50", "** MISMATCH LOSS =-INF  dB"},
  };
  for (const Case& c : cases) {
    const Replay r =
        replay_from_menu("12\rY\r" + c.generator + "\r" + c.reactance + "\r" + c.load + "\r");
    EXPECT_EQ(top_rows(r, 13),
              (std::vector<std::string>{kTitle1, kTitle2, "", "*CONTINUE? <Y/N>  Y", "",
                                        answered(kGenerator, c.generator),
                                        answered(kReactance, c.reactance),
                                        answered(kLoad, c.load), "", c.result, "",
                                        "*ANOTHER RUN? <Y/N>", ""}))
        << c.result;
    EXPECT_EQ(r.beeps, 0u);
  }
}

TEST(SourceMismatchDialogue, RefusedValuesAskTheirOwnPromptAgain) {
  // Enter alone and 0 are refused as resistances; -1 is refused as a reactance and asks
  // for the reactance again, not for the resistance.
  const Replay r = replay_from_menu("12\ry\r\r50\r-1\r50\r0\r50\r");
  EXPECT_EQ(r.beeps, 3u);
  EXPECT_EQ(top_rows(r, 13),
            (std::vector<std::string>{kTitle1, kTitle2, "", "*CONTINUE? <Y/N>  y", "",
                                      kGenerator, answered(kGenerator, "50"),
                                      answered(kReactance, "-1"), answered(kReactance, "50"),
                                      answered(kLoad, "0"), answered(kLoad, "50"), "",
                                      "** MISMATCH LOSS = .9690998  dB"}));
}

TEST(SourceMismatchDialogue, PowerRatioOfZeroEndsInTheErrorTrap) {
  // The reactance squared overflows (I is 0), I * I underflows, or Pavail is infinite.
  for (const char* inputs : {"50\r1E+20\r50\r", "50\r0\r3.8E+22\r", "2.7E-20\r0\r50\r"}) {
    const Replay r = replay_from_menu(std::string("12\rY\r") + inputs + "\r");
    EXPECT_TRUE(shows_trap_report(r.final, 10, 4520)) << inputs;
    EXPECT_TRUE(ended_by_trap(r)) << inputs;
  }
}

TEST(SourceMismatchDialogue, ContinueQuestion) {
  // Another answer beeps, clears the screen and shows the title and the question again.
  const Replay r = replay_from_menu("12\rYES\r");
  EXPECT_EQ(r.beeps, 1u);
  EXPECT_EQ(top_rows(r, 5),
            (std::vector<std::string>{kTitle1, kTitle2, "", "*CONTINUE? <Y/N>", ""}));
  EXPECT_EQ(replay_from_menu("12\rN\r").row(1), "*** MAIN MENU ***");
  EXPECT_EQ(replay_from_menu("12\rn\r").row(1), "*** MAIN MENU ***");
}

TEST(SourceMismatchDialogue, RepeatQuestion) {
  // Another answer asks again below; Y clears the screen and asks the first input on row 1
  // with no title, no continue question and no blank line.
  const Replay r = replay_from_menu("12\rY\r50\r50\r50\r?\rY\r75\r0\r50\r");
  EXPECT_EQ(r.beeps, 1u);
  EXPECT_EQ(r.screen_row(r.screens.size() - 4, 13), "*ANOTHER RUN? <Y/N>");
  EXPECT_EQ(top_rows(r, 7),
            (std::vector<std::string>{answered(kGenerator, "75"), answered(kReactance, "0"),
                                      answered(kLoad, "50"), "",
                                      "** MISMATCH LOSS = .1772872  dB", "",
                                      "*ANOTHER RUN? <Y/N>"}));
  EXPECT_EQ(replay_from_menu("12\rY\r50\r50\r50\rN\r").row(1), "*** MAIN MENU ***");
}

}  // namespace
