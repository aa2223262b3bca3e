// Menu items 6 and 7 through the whole program on the in-memory console. Each test types
// its keys from the start and compares whole screen rows. Each number of a result line is
// the Number text that tests/expected/field_strength.py works out for the typed answers;
// tests/expected/field_strength.txt lists them and `make test-expected` checks both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/replay.h"

namespace {

using zephira::testing::replay_from_menu;
using zephira::testing::Replay;
using zephira::testing::shows_trap_report;
using zephira::testing::whole_page;

// A prompt still waiting for its answer, as a row shows it (trailing blanks removed).
std::string waiting(const std::string& prompt) {
  return prompt.substr(0, prompt.find_last_not_of(' ') + 1);
}

// The cursor stands right after the prompt's last blank on `row`.
void expect_cursor_after(const Replay& r, int row, const std::string& prompt) {
  EXPECT_EQ(r.cursor.row, row);
  EXPECT_EQ(r.cursor.col, static_cast<int>(prompt.size()) + 1);
}

const std::string kQuestion6 =
    "*FIND ELECTRIC FIELD STRENGTH (uV/m) OR ANTENNA OUTPUT POWER (dBm)? <F/P/eXit>";
const std::string kTitleF =
    "*** CONVERT dBm ANTENNA POWER OUTPUT TO uV/m ELECTRIC FIELD STRENGTH ***";
const std::string kTitleP =
    "*** CONVERT uV/m ELECTRIC FIELD STRENGTH TO dBm ANTENNA POWER OUTPUT ***";
const std::string kPowerPrompt = "*ENTER POWER OUTPUT OF RECEIVE ANTENNA, dBm  ";
const std::string kFieldPrompt =
    "*ENTER uV/m INCIDENT ELECTRIC FIELD STRENGTH AT RECEIVE ANTENNA  ";
const std::string kFrequencyPrompt = "*ENTER SIGNAL FREQUENCY, MHz  ";
const std::string kGainPrompt = "*ENTER RECEIVE ANTENNA GAIN, dBi  ";
const std::string kLossPrompt = "*ENTER RECEIVE ANTENNA CABLE LOSSES, dB  ";
const std::string kVswrPrompt = "*ENTER VSWR (>=1)  ";
const std::string kAnotherRun = "*ANOTHER RUN? <Y/N>";

// --- Menu item 6: the lettered question ---

TEST(FieldStrengthQuestion, EightyOneCharactersWrapAndTheAnswerFollowsOnTheNextRow) {
  // The question's third trailing blank stands on column 1 of row 2.
  const Replay r = replay_from_menu("6\rFIEL");
  EXPECT_TRUE(whole_page(r.final, {kQuestion6, " FIEL"}));
  EXPECT_EQ(r.cursor.row, 2);
  EXPECT_EQ(r.cursor.col, 6);
}

TEST(FieldStrengthQuestion, OtherAnswersBeepAndAskAgainOnAClearedScreen) {
  for (const char* answer : {"FIELD", "", " F", "FF"}) {
    const Replay r = replay_from_menu("6\r" + std::string(answer) + "\r");
    EXPECT_TRUE(whole_page(r.final, {kQuestion6}));
    EXPECT_EQ(r.beeps, 1u) << '"' << answer << '"';
  }
}

TEST(FieldStrengthQuestion, LettersLeadToTheirDirectionsAndXToTheMainMenu) {
  EXPECT_EQ(replay_from_menu("6\rf\r").row(1), kTitleF);
  EXPECT_EQ(replay_from_menu("6\rF\r").row(1), kTitleF);
  EXPECT_EQ(replay_from_menu("6\rp\r").row(1), kTitleP);
  EXPECT_EQ(replay_from_menu("6\rx\r").row(1), "*** MAIN MENU ***");
}

// --- Menu item 6: field strength from output power ---

TEST(PowerToFieldStrengthDialogue, MatchedAntenna) {
  // E = 10^(-50/20) * 100 * 7255.197 = 2294.2947.
  const Replay r = replay_from_menu("6\rF\r-50\r100\r0\r0\r1\r");
  EXPECT_TRUE(whole_page(
      r.final, {kTitleF, "", kPowerPrompt + "-50", kFrequencyPrompt + "100", kGainPrompt + "0",
                kLossPrompt + "0", kVswrPrompt + "1", "",
                "** AN INCIDENT ELECTRIC FIELD STRENGTH OF 2294.295  uV/m IS REQUIRED TO PRODUCE",
                "   A POWER OUTPUT OF -50  dBm FROM THE RECEIVE ANTENNA", "", kAnotherRun}));
  EXPECT_EQ(r.beeps, 0u);
}

TEST(PowerToFieldStrengthDialogue, GainLossAndMismatch) {
  // rho = .2, ML = 10 log10(1/.96), T = -50 - 2.15 + 1.5 + ML = -50.47271, E = 2172.769.
  const Replay r = replay_from_menu("6\rF\r-50\r100\r2.15\r1.5\r1.5\r");
  EXPECT_EQ(r.row(9),
            "** AN INCIDENT ELECTRIC FIELD STRENGTH OF 2172.769  uV/m IS REQUIRED TO PRODUCE");
  EXPECT_EQ(r.row(10), "   A POWER OUTPUT OF -50  dBm FROM THE RECEIVE ANTENNA");
}

TEST(PowerToFieldStrengthDialogue, ALongFieldStrengthPushesTheUnitToTheNextRow) {
  // 50 dBm gives 2.294295E+08 uV/m: the unit literal would pass column 80.
  const Replay r = replay_from_menu("6\rF\r50\r100\r0\r0\r1\r");
  EXPECT_EQ(r.row(9), "** AN INCIDENT ELECTRIC FIELD STRENGTH OF 2.294295E+08");
  EXPECT_EQ(r.row(10), " uV/m IS REQUIRED TO PRODUCE");
  EXPECT_EQ(r.row(11), "   A POWER OUTPUT OF  50  dBm FROM THE RECEIVE ANTENNA");
  EXPECT_EQ(r.row(13), kAnotherRun);
}

TEST(PowerToFieldStrengthDialogue, ChecksAtTheirBoundaries) {
  // A frequency of 0, a cable loss of -0.01 and a VSWR of 0.99 are refused; a cable loss of
  // 0 and a VSWR of 1 are accepted. Each refusal asks again on the next row.
  const Replay r = replay_from_menu("6\rF\r-50\r0\r100\r0\r-0.01\r0\r0.99\r1\r");
  EXPECT_TRUE(whole_page(
      r.final, {kTitleF, "", kPowerPrompt + "-50", kFrequencyPrompt + "0", kFrequencyPrompt + "100",
                kGainPrompt + "0", kLossPrompt + "-0.01", kLossPrompt + "0", kVswrPrompt + "0.99",
                kVswrPrompt + "1", "",
                "** AN INCIDENT ELECTRIC FIELD STRENGTH OF 2294.295  uV/m IS REQUIRED TO PRODUCE",
                "   A POWER OUTPUT OF -50  dBm FROM THE RECEIVE ANTENNA", "", kAnotherRun}));
  EXPECT_EQ(r.beeps, 3u);
}

TEST(PowerToFieldStrengthDialogue, RepeatQuestion) {
  // An unaccepted answer beeps and asks again on the next row; Y shows the title again on a
  // cleared screen; N goes to the main menu.
  const Replay again = replay_from_menu("6\rF\r-50\r100\r0\r0\r1\rYES\r");
  EXPECT_EQ(again.row(12), kAnotherRun + "  YES");
  EXPECT_EQ(again.row(13), kAnotherRun);
  EXPECT_EQ(again.beeps, 1u);
  const Replay y = replay_from_menu("6\rF\r-50\r100\r0\r0\r1\ry\r");
  EXPECT_TRUE(whole_page(y.final, {kTitleF, "", waiting(kPowerPrompt)}));
  expect_cursor_after(y, 3, kPowerPrompt);
  EXPECT_EQ(replay_from_menu("6\rF\r-50\r100\r0\r0\r1\rn\r").row(1), "*** MAIN MENU ***");
}

// --- Menu item 6: output power from field strength ---

TEST(FieldStrengthToPowerDialogue, MatchedAntenna) {
  // P = 20 log10(1000 / (100 * 7255.197)) = -57.21299; its unit opens the second row.
  const Replay r = replay_from_menu("6\rP\r1000\r100\r0\r0\r1\r");
  EXPECT_TRUE(whole_page(
      r.final, {kTitleP, "", kFieldPrompt + "1000", kFrequencyPrompt + "100", kGainPrompt + "0",
                kLossPrompt + "0", kVswrPrompt + "1", "",
                "** AN INCIDENT ELECTRIC FIELD STRENTGH OF 1000  uV/m RESULTS IN A -57.21299",
                "   dBm RECEIVE ANTENNA POWER OUTPUT", "", kAnotherRun}));
}

TEST(FieldStrengthToPowerDialogue, TheFieldStrengthShownForMinus50DbmGivesMinus50Back) {
  // 2172.769 uV/m with 2.15 dBi, 1.5 dB and VSWR 1.5 gives -50.000004, shown as -50.
  const Replay r = replay_from_menu("6\rP\r2172.769\r100\r2.15\r1.5\r1.5\r");
  EXPECT_EQ(r.row(9),
            "** AN INCIDENT ELECTRIC FIELD STRENTGH OF 2172.769  uV/m RESULTS IN A -50");
  EXPECT_EQ(r.row(10), "   dBm RECEIVE ANTENNA POWER OUTPUT");
}

TEST(FieldStrengthToPowerDialogue, FirstRowEndingOnColumn80MovesOnOnlyOnce) {
  // 1234.567 uV/m gives -55.38269 dBm: the first row is exactly 80 characters, so the
  // row end of the unit line moves on once and no empty row follows.
  const Replay r = replay_from_menu("6\rP\r1234.567\r100\r0\r0\r1\r");
  EXPECT_EQ(r.row(9),
            "** AN INCIDENT ELECTRIC FIELD STRENTGH OF 1234.567  uV/m RESULTS IN A -55.38269");
  EXPECT_EQ(r.row(10), "   dBm RECEIVE ANTENNA POWER OUTPUT");
  EXPECT_EQ(r.row(11), "");
  EXPECT_EQ(r.row(12), kAnotherRun);
}

TEST(FieldStrengthToPowerDialogue, ALongFieldStrengthPushesThePowerToTheNextRow) {
  // 123456700 uV/m (1.234567E+08) gives 44.61731 dBm, which would pass column 80.
  const Replay r = replay_from_menu("6\rP\r123456700\r100\r0\r0\r1\r");
  EXPECT_EQ(r.row(9),
            "** AN INCIDENT ELECTRIC FIELD STRENTGH OF 1.234567E+08  uV/m RESULTS IN A");
  EXPECT_EQ(r.row(10), " 44.61731");
  EXPECT_EQ(r.row(11), "   dBm RECEIVE ANTENNA POWER OUTPUT");
  EXPECT_EQ(r.row(13), kAnotherRun);
}

TEST(FieldStrengthToPowerDialogue, FieldStrengthOfZeroIsRefused) {
  const Replay r = replay_from_menu("6\rP\r0\r-1\r1000\r");
  EXPECT_TRUE(whole_page(r.final, {kTitleP, "", kFieldPrompt + "0", kFieldPrompt + "-1",
                                   kFieldPrompt + "1000", waiting(kFrequencyPrompt)}));
  expect_cursor_after(r, 6, kFrequencyPrompt);
  EXPECT_EQ(r.beeps, 2u);
}

TEST(FieldStrengthToPowerDialogue, RepeatYShowsTheTitleAgain) {
  const Replay r = replay_from_menu("6\rP\r1000\r100\r0\r0\r1\rY\r");
  EXPECT_TRUE(whole_page(r.final, {kTitleP, "", waiting(kFieldPrompt)}));
  expect_cursor_after(r, 3, kFieldPrompt);
}

// --- Menu item 6: a VSWR so large that rho is 1 ---

TEST(FieldStrengthErrors, HugeVswrReachesTheErrorTrapAtTheMismatchLoss) {
  struct Case {
    const char* typed;
    int line;
  };
  const Case cases[] = {
      {"6\rF\r-50\r100\r0\r0\r40000000\r", 3700},
      {"6\rP\r1000\r100\r0\r0\r40000000\r", 3960},
  };
  for (const auto& c : cases) {
    const Replay r = replay_from_menu(c.typed);
    EXPECT_EQ(r.row(7), kVswrPrompt + "40000000");
    EXPECT_TRUE(shows_trap_report(r.final, 9, c.line));
    EXPECT_EQ(r.beeps, 1u);
  }
}

// --- Menu item 7 ---

const std::string kQuestion7 = "*FIND uV/m OR dBuV/m? <U/D/eXit>";

TEST(UvmDbuvmQuestion, AnswersAndTheirTargets) {
  EXPECT_EQ(replay_from_menu("7\rd\r").row(1), "*** CONVERT uV/m TO dbuV/m ***");
  EXPECT_EQ(replay_from_menu("7\rU\r").row(1), "*** CONVERT dBuV/m TO uV/m ***");
  EXPECT_EQ(replay_from_menu("7\rX\r").row(1), "*** MAIN MENU ***");
  const Replay other = replay_from_menu("7\rDB\r");
  EXPECT_TRUE(whole_page(other.final, {kQuestion7}));
  EXPECT_EQ(other.beeps, 1u);
}

TEST(UvmToDbuvmDialogue, WorkedValues) {
  struct Case {
    const char* typed;
    const char* result;
  };
  const Case cases[] = {
      // 20 * ln(1000) / 2.302585 = 60.0000038, shown as 60.
      {"1000", "** 1000 uV/m = 60  dBuV/m"},
      // 20 log10(0.5): the minus sign follows the "=" directly.
      {".5", "** .5 uV/m =-6.0206  dBuV/m"},
  };
  for (const auto& c : cases) {
    const Replay r = replay_from_menu("7\rD\r" + std::string(c.typed) + "\r");
    EXPECT_TRUE(whole_page(r.final, {"*** CONVERT uV/m TO dbuV/m ***", "",
                                     "*ENTER FIELD STRENGTH, uV/m  " + std::string(c.typed), "",
                                     c.result, "", kAnotherRun}));
  }
}

TEST(UvmToDbuvmDialogue, ZeroAndNegativeFieldStrengthsAreRefused) {
  const Replay r = replay_from_menu("7\rD\r0\r-5\r1000\r");
  EXPECT_EQ(r.row(3), "*ENTER FIELD STRENGTH, uV/m  0");
  EXPECT_EQ(r.row(4), "*ENTER FIELD STRENGTH, uV/m  -5");
  EXPECT_EQ(r.row(5), "*ENTER FIELD STRENGTH, uV/m  1000");
  EXPECT_EQ(r.row(7), "** 1000 uV/m = 60  dBuV/m");
  EXPECT_EQ(r.beeps, 2u);
}

TEST(DbuvmToUvmDialogue, WorkedValuesAndLimits) {
  struct Case {
    const char* typed;
    const char* result;
  };
  const Case cases[] = {
      {"60", "**  60 dBuV/m = 1000  uV/m"},
      {"0", "**  0 dBuV/m = 1  uV/m"},            // taken as typed: no check
      {"-20", "** -20 dBuV/m = .1  uV/m"},
      {"800", "**  800 dBuV/m = INF  uV/m"},      // overflows from about 770.64 dBuV/m
      {"-1000", "** -1000 dBuV/m = 0  uV/m"},     // underflows below about -903.09 dBuV/m
  };
  for (const auto& c : cases) {
    const Replay r = replay_from_menu("7\rU\r" + std::string(c.typed) + "\r");
    EXPECT_TRUE(whole_page(r.final, {"*** CONVERT dBuV/m TO uV/m ***", "",
                                     "*ENTER FIELD STRENGTH, dBuV/m  " + std::string(c.typed), "",
                                     c.result, "", kAnotherRun}));
    EXPECT_EQ(r.beeps, 0u);
  }
}

TEST(DbuvmToUvmDialogue, RepeatYShowsTheTitleAgain) {
  const Replay r = replay_from_menu("7\rU\r60\ry\r");
  EXPECT_TRUE(
      whole_page(r.final, {"*** CONVERT dBuV/m TO uV/m ***", "", "*ENTER FIELD STRENGTH, dBuV/m"}));
  expect_cursor_after(r, 3, "*ENTER FIELD STRENGTH, dBuV/m  ");
}

}  // namespace
