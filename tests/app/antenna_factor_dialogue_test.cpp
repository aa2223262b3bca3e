// Menu item 8 through the whole program. Expected numbers come from
// tests/expected/antenna_factor.py (Zo / Rr in float32, the rest in float64), written as Number
// text (its table: tests/expected/antenna_factor.txt).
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

constexpr const char* kFactorTitle =
    "*** CONVERT ANTENNA FACTOR TO RESONANT ANTENNA GAIN AT SPECIFIED FREQUENCY ***";
constexpr const char* kGainTitle =
    "*** CONVERT RESONANT ANTENNA GAIN TO ANTENNA FACTOR AT SPECIFIED FREQUENCY ***";
constexpr const char* kFrequency = "*ENTER FREQUENCY, MHz";
constexpr const char* kRadiation =
    "*ENTER ANTENNA RADIATION RESISTANCE, OHMS (NO REACTANCE ASSUMED)";
constexpr const char* kLine = "*ENTER LINE IMPEDANCE, OHMS (NORMALLY 50 OHMS)";

struct Case {
  char letter;
  std::string known, frequency, radiation, line;
  const char* result;
};

TEST(AntennaFactorDialogue, BothDirections) {
  const Case cases[] = {
      // 20 ln 100 / 2.302585 is 40.0000016, so not -1.42.
      {'G', "10", "100", "50", "50", "** ANTENNA GAIN IS -1.419998  dB"},
      {'F', "2.15", "100", "73", "50", "** THE ANTENNA FACTOR IS  8.07353  dB"},
      // Enter alone is a factor of 0: at 1 MHz with Zo = Rr only -31.42 is left.
      {'G', "", "1", "50", "50", "** ANTENNA GAIN IS -31.42  dB"},
      {'f', "-5", "1", "75", "75", "** THE ANTENNA FACTOR IS -26.42  dB"},
      // The shown results back in the other direction.
      {'F', "-1.419998", "100", "50", "50", "** THE ANTENNA FACTOR IS  10  dB"},
      {'g', "8.07353", "100", "73", "50", "** ANTENNA GAIN IS  2.15  dB"},
      // Zo / Rr beyond the 32-bit range: minus infinity, no error.
      {'G', "0", "100", "1E-30", "1E+30", "** ANTENNA GAIN IS -INF  dB"},
  };
  for (const Case& c : cases) {
    const bool gain_found = c.letter == 'G' || c.letter == 'g';
    const Replay r = replay_from_menu("8\r" + std::string(1, c.letter) + "\r" + c.known + "\r" +
                                      c.frequency + "\r" + c.radiation + "\r" + c.line + "\r");
    EXPECT_EQ(top_rows(r, 11),
              (std::vector<std::string>{
                  gain_found ? kFactorTitle : kGainTitle, "",
                  answered(gain_found ? "*ENTER ANTENNA FACTOR, dB" : "*ENTER ANTENNA GAIN, dBi",
                           c.known),
                  answered(kFrequency, c.frequency), answered(kRadiation, c.radiation),
                  answered(kLine, c.line), "", c.result, "", "*ANOTHER RUN? <Y/N>", ""}))
        << c.result;
    EXPECT_EQ(r.beeps, 0u);
  }
}

TEST(AntennaFactorDialogue, RefusedValuesAskTheirOwnPromptAgain) {
  const Replay r = replay_from_menu("8\rG\r10\r0\r-1\r100\r\r50\r-50\r50\r");
  EXPECT_EQ(r.beeps, 4u);
  EXPECT_EQ(top_rows(r, 12),
            (std::vector<std::string>{
                kFactorTitle, "", "*ENTER ANTENNA FACTOR, dB  10", answered(kFrequency, "0"),
                answered(kFrequency, "-1"), answered(kFrequency, "100"), kRadiation,
                answered(kRadiation, "50"), answered(kLine, "-50"), answered(kLine, "50"), "",
                "** ANTENNA GAIN IS -1.419998  dB"}));
}

TEST(AntennaFactorDialogue, ImpedanceRatioOfZeroEndsInTheErrorTrap) {
  // Zo / Rr underflows to 0: the logarithm of its root raises error 5 on the formula line.
  const struct {
    const char* letter;
    int line;
  } cases[] = {{"G", 10830}, {"F", 10990}};
  for (const auto& c : cases) {
    const Replay r = replay_from_menu(std::string("8\r") + c.letter + "\r0\r100\r1E+30\r1E-30\r\r");
    EXPECT_EQ(r.row(7), "") << c.letter;
    EXPECT_TRUE(shows_trap_report(r.final, 9, c.line)) << c.letter;
    EXPECT_TRUE(ended_by_trap(r)) << c.letter;
  }
}

TEST(AntennaFactorDialogue, LetteredAndRepeatQuestions) {
  const Replay refused = replay_from_menu("8\rA\rGG\r");
  EXPECT_EQ(refused.beeps, 2u);
  EXPECT_EQ(top_rows(refused, 2),
            (std::vector<std::string>{
                "*FIND RESONANT ANTENNA GAIN OR ANTENNA FACTOR? <G/F/eXit>", ""}));
  EXPECT_EQ(refused.cursor, (zephira::console::Cursor{1, 60, false}));  // after two blanks
  EXPECT_EQ(replay_from_menu("8\rX\r").row(1), "*** MAIN MENU ***");

  // Another answer asks again below; Y shows the same direction's title and all prompts.
  const Replay again = replay_from_menu("8\rF\r2.15\r100\r73\r50\rYES\rY\r");
  EXPECT_EQ(again.beeps, 1u);
  EXPECT_EQ(again.screen_row(again.screens.size() - 1, 11), "*ANOTHER RUN? <Y/N>");
  EXPECT_EQ(top_rows(again, 4), (std::vector<std::string>{kGainTitle, "",
                                                         "*ENTER ANTENNA GAIN, dBi", ""}));
  EXPECT_EQ(replay_from_menu("8\rG\r10\r100\r50\r50\rN\r").row(1), "*** MAIN MENU ***");
}

}  // namespace
