// Menu item 16 through the in-memory console: the sub-menu, monopoles and dipoles of a
// given wire diameter, and the reference monopole with the KTA-1 and KTB-1 aerials.
//
// Expected numbers are Number texts of values from tests/expected/antenna_length.py
// (choice 1 and the resonance search) and tests/expected/telescoping_aerial.py (choices 2
// and 3), whose tables are the .txt files beside them, unless a comment says otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/computations.h"
#include "app/program_state.h"
#include "app/shell.h"
#include "console/console.h"
#include "console/memory_backend.h"
#include "dialogue/dialogue.h"
#include "support/replay.h"

namespace {

using zephira::console::Cursor;
using zephira::console::EndReason;
using zephira::testing::blank_from;
using zephira::testing::kToMainMenu;
using zephira::testing::Replay;
using zephira::testing::replay_from_menu;
using zephira::testing::Rows;
using zephira::testing::rows_from;
using zephira::testing::shows_trap_report;
using zephira::testing::trimmed;

// A result line: the leading text, the Number text and its blank, then the unit.
std::string result(std::string_view label, std::string_view number, std::string_view unit = "") {
  return std::string(label) + std::string(number) + " " + std::string(unit);
}

// Menu item 16 chosen at the main menu, then `after_menu`.
Replay item16(std::string_view after_menu) {
  return replay_from_menu("16\r" + std::string(after_menu));
}

const std::string kSubMenuTitle = "*** ANTENNA LENGTH <--> FREQUENCY SUB-MENU ***";
const std::string kMainMenuTitle = "*** MAIN MENU ***";
const std::string kChoice1Row1 =
    "*COMPUTE MONOPOLE/DIPOLE ANTENNA LENGTH GIVEN RESONANT FREQUENCY OR RESONANT";
const std::string kChoice1Row2 = " FREQUENCY GIVEN LENGTH? <L/F/eXit>";
const std::string kAerialRow1 =
    "*COMPUTE WVB-730 REFERENCE MONOPOLE ANTENNA LENGTH GIVEN RESONANT FREQUENCY OR";
const std::string kAerialRow2 = " RESONANT FREQUENCY GIVEN LENGTH? <L/F/eXit>";
const std::string kMonopoleNote1 =
    "** NOTE 1:  RESULTS NOT VALID IF END INSULATORS OR CAPACITIVE HATS ARE EMPLOYED";
const std::string kMonopoleNote2Row1 =
    "** NOTE 2:  RESULTS ARE MOST ACCURATE FOR DIPOLE, THOUGH STILL USEFUL FOR";
const std::string kMonopoleNote2Row2 = "            MONOPOLE";
const std::string kAerialNote2 =
    "** NOTE 2:  AERIAL MUST BE EXTENDED SO THAT THICKEST SECTIONS ARE EXPOSED FIRST";
const std::string kAnotherRun = "*ANOTHER RUN? <Y/N>";

// --- The sub-menu ---

TEST(AntennaLengthSubMenu, Layout) {
  const auto r = item16("");
  EXPECT_TRUE(rows_from(
      r.last_screen(), 1,
      {kSubMenuTitle, "", " 1) COMPUTE MONOPOLE/DIPOLE ANTENNA LENGTH <--> RESONANT FREQUENCY",
       " 2) COMPUTE WVB-730 REFERENCE MONOPOLE ANTENNA LENGTH <--> RESONANT FREQUENCY",
       "    (USING KTA-1 TELESCOPING AERIAL)",
       " 3) COMPUTE WVB-730 REFERENCE MONOPOLE ANTENNA LENGTH <--> RESONANT FREQUENCY",
       "    (USING KTB-1 TELESCOPING AERIAL)", "",
       "*SELECT <1-3> FROM ABOVE, OR ENTER <X> TO EXIT TO MAIN MENU"}));
  EXPECT_TRUE(blank_from(r.last_screen(), 10));
  EXPECT_EQ(r.cursor, (Cursor{9, 62, false}));
}

TEST(AntennaLengthSubMenu, AcceptedAnswers) {
  struct Case {
    const char* answer;
    std::string row_1;
  };
  const Case cases[] = {{"1", kChoice1Row1}, {"2", kAerialRow1},       {"3", kAerialRow1},
                        {"X", kMainMenuTitle}, {"x", kMainMenuTitle}};
  for (const Case& c : cases) {
    const auto r = item16(std::string(c.answer) + "\r");
    EXPECT_EQ(r.row(1), c.row_1) << c.answer;
    EXPECT_EQ(r.beeps, 0u) << c.answer;
  }
}

TEST(AntennaLengthSubMenu, OtherAnswersBeepAndShowTheSubMenuOnAClearedScreen) {
  for (const char* answer : {"4", "0", " 1", "1 ", "01", "", "12", "x1"}) {
    const auto r = item16(std::string(answer) + "\r");
    EXPECT_EQ(r.beeps, 1u) << '"' << answer << '"';
    EXPECT_EQ(r.row(1), kSubMenuTitle) << '"' << answer << '"';
    EXPECT_EQ(r.row(9), "*SELECT <1-3> FROM ABOVE, OR ENTER <X> TO EXIT TO MAIN MENU");
    EXPECT_TRUE(blank_from(r.final, 10));
  }
}

// --- Choice 1: the lettered question ---

TEST(AntennaLengthChoice1, QuestionWrapsAndTakesItsAnswerOnTheSecondRow) {
  const auto r = item16("1\r");
  EXPECT_TRUE(rows_from(r.final, 1, {kChoice1Row1, kChoice1Row2}));
  EXPECT_TRUE(blank_from(r.final, 3));
  EXPECT_EQ(r.cursor, (Cursor{2, 38, false}));
}

TEST(AntennaLengthChoice1, Answers) {
  struct Case {
    const char* answer;
    std::string row_1;
    unsigned beeps;
  };
  const Case cases[] = {
      {"L", "*** COMPUTE CORRECTED RESONANT LENGTH FOR MONOPOLES/DIPOLES ***", 0},
      {"l", "*** COMPUTE CORRECTED RESONANT LENGTH FOR MONOPOLES/DIPOLES ***", 0},
      {"F", "*** COMPUTE RESONANT FREQUENCY FOR MONOPOLES/DIPOLES ***", 0},
      {"f", "*** COMPUTE RESONANT FREQUENCY FOR MONOPOLES/DIPOLES ***", 0},
      {"X", kMainMenuTitle, 0},
      {"x", kMainMenuTitle, 0},
      // Anything else: a beep and the question again on a cleared screen.
      {"Q", kChoice1Row1, 1},
      {"LF", kChoice1Row1, 1},
      {" L", kChoice1Row1, 1},
      {"", kChoice1Row1, 1},
  };
  for (const Case& c : cases) {
    const auto r = item16(std::string("1\r") + c.answer + "\r");
    EXPECT_EQ(r.row(1), c.row_1) << '"' << c.answer << '"';
    EXPECT_EQ(r.beeps, c.beeps) << '"' << c.answer << '"';
    if (c.beeps != 0) {
      EXPECT_TRUE(blank_from(r.final, 3)) << '"' << c.answer << '"';
    }
  }
}

// --- Choice 1: lengths from a frequency ---

TEST(AntennaLengthChoice1, LengthsAt100MhzWithA01InchWire) {
  // Nominal lengths 0.75 x 39.37 and 1.5 x 39.37 inches (by hand); CF about .963.
  const auto r = item16("1\rL\r100\r.1\r");
  EXPECT_TRUE(rows_from(r.last_screen(), 1,
                        {"*** COMPUTE CORRECTED RESONANT LENGTH FOR MONOPOLES/DIPOLES ***", "",
                         "*ENTER FREQUENCY, MHz  100", "*ENTER WIRE DIAMETER, INCHES  .1", "",
                         result("** MONOPOLE NOMINAL LENGTH =   ", " 29.5275", " INCHES"),
                         result("** DIPOLE NOMINAL LENGTH =     ", " 59.055", " INCHES"),
                         result("** MONOPOLE CORRECTED LENGTH = ", " 28.4305", " INCHES"),
                         result("** DIPOLE CORRECTED LENGTH =   ", " 56.86101", " INCHES"),
                         result("** LENGTH CORRECTION FACTOR =  ", " .9628484"), "", kMonopoleNote1,
                         kMonopoleNote2Row1, kMonopoleNote2Row2, "", kAnotherRun}));
  EXPECT_TRUE(blank_from(r.last_screen(), 17));
  EXPECT_EQ(r.cursor, (Cursor{16, 22, false}));
  EXPECT_EQ(r.beeps, 0u);
}

TEST(AntennaLengthChoice1, WireOfHalfAWavelengthGivesCorrectedLengthsLongerThanNominal) {
  // 1.5 x 39.37 inches at 100 MHz: wavelength / diameter = 2, below e, so CF is above 1.
  const auto r = item16("1\rL\r100\r59.055\r");
  EXPECT_TRUE(rows_from(r.last_screen(), 6,
                        {result("** MONOPOLE NOMINAL LENGTH =   ", " 29.5275", " INCHES"),
                         result("** DIPOLE NOMINAL LENGTH =     ", " 59.055", " INCHES"),
                         result("** MONOPOLE CORRECTED LENGTH = ", " 51.24271", " INCHES"),
                         result("** DIPOLE CORRECTED LENGTH =   ", " 102.4854", " INCHES"),
                         result("** LENGTH CORRECTION FACTOR =  ", " 1.735423")}));
}

TEST(AntennaLengthChoice1, ChecksAskTheirOwnPromptAgainAndKeepTheFrequency) {
  // Enter alone (0) and -5 for the frequency, 0 for the diameter: each beeps and asks the
  // same prompt again on the next row; the refused diameter keeps the frequency.
  const auto r = item16("1\rL\r\r-5\r100\r0\r.1\r");
  EXPECT_EQ(r.beeps, 3u);
  EXPECT_TRUE(
      rows_from(r.last_screen(), 3,
                {"*ENTER FREQUENCY, MHz", "*ENTER FREQUENCY, MHz  -5", "*ENTER FREQUENCY, MHz  100",
                 "*ENTER WIRE DIAMETER, INCHES  0", "*ENTER WIRE DIAMETER, INCHES  .1", "",
                 result("** MONOPOLE NOMINAL LENGTH =   ", " 29.5275", " INCHES")}));
}

TEST(AntennaLengthChoice1, RepeatOfTheLengthDirectionAsksTheFrequencyOnAClearedScreen) {
  const auto r = item16("1\rL\r100\r.1\rY\r");
  EXPECT_EQ(r.row(1), "*ENTER FREQUENCY, MHz");
  EXPECT_TRUE(blank_from(r.final, 2));
  EXPECT_EQ(r.cursor, (Cursor{1, 24, false}));
}

TEST(AntennaLengthChoice1, RepeatQuestionAnswers) {
  // N returns to the main menu; another answer beeps and asks again on the next row.
  const auto n = item16("1\rL\r100\r.1\rn\r");
  EXPECT_EQ(n.row(1), kMainMenuTitle);
  const auto other = item16("1\rL\r100\r.1\ryes\r");
  EXPECT_EQ(other.beeps, 1u);
  EXPECT_EQ(other.row(16), "*ANOTHER RUN? <Y/N>  yes");
  EXPECT_EQ(other.row(17), kAnotherRun);
}

TEST(AntennaLengthChoice1, RatioBelowThe32BitRangeEndsInTheErrorTrapAtLine8560) {
  const auto r = item16("1\rL\r1E38\r1E12\r");
  EXPECT_EQ(r.beeps, 1u);
  EXPECT_TRUE(rows_from(r.last_screen(), 3,
                        {"*ENTER FREQUENCY, MHz  1E38", "*ENTER WIRE DIAMETER, INCHES  1E12"}));
  EXPECT_TRUE(shows_trap_report(r.last_screen(), 6, 8560));
}

TEST(AntennaLengthChoice1, RatioThatRoundsToTheSmallest32BitNumberGivesResults) {
  const auto r = item16("1\rL\r1E38\r1E11\r");
  EXPECT_EQ(r.beeps, 0u);
  EXPECT_TRUE(rows_from(r.last_screen(), 6,
                        {result("** MONOPOLE NOMINAL LENGTH =   ", " 2.95275E-35", " INCHES"),
                         result("** DIPOLE NOMINAL LENGTH =     ", " 5.9055E-35", " INCHES"),
                         result("** MONOPOLE CORRECTED LENGTH = ", " 2.95914E-35", " INCHES"),
                         result("** DIPOLE CORRECTED LENGTH =   ", " 5.91828E-35", " INCHES"),
                         result("** LENGTH CORRECTION FACTOR =  ", " 1.002164")}));
}

TEST(AntennaLengthChoice1, InfiniteWavelengthAndVanishingDiameter) {
  // By hand: below about 8.8E-37 MHz, 300 / f is infinite, so are the lengths; K is 0 and
  // CF 1. A diameter whose metres round to 0 makes wavelength / diameter infinite: CF 1 and
  // the corrected lengths equal the nominal ones (0.75 and 1.5 x 39.37 inches at 100 MHz).
  const auto infinite = item16("1\rL\r1E-37\r1\r");
  EXPECT_TRUE(rows_from(infinite.last_screen(), 6,
                        {result("** MONOPOLE NOMINAL LENGTH =   ", " INF", " INCHES"),
                         result("** DIPOLE NOMINAL LENGTH =     ", " INF", " INCHES"),
                         result("** MONOPOLE CORRECTED LENGTH = ", " INF", " INCHES"),
                         result("** DIPOLE CORRECTED LENGTH =   ", " INF", " INCHES"),
                         result("** LENGTH CORRECTION FACTOR =  ", " 1")}));
  const auto vanishing = item16("1\rL\r100\r1.5E-45\r");
  EXPECT_TRUE(rows_from(vanishing.last_screen(), 6,
                        {result("** MONOPOLE NOMINAL LENGTH =   ", " 29.5275", " INCHES"),
                         result("** DIPOLE NOMINAL LENGTH =     ", " 59.055", " INCHES"),
                         result("** MONOPOLE CORRECTED LENGTH = ", " 29.5275", " INCHES"),
                         result("** DIPOLE CORRECTED LENGTH =   ", " 59.055", " INCHES"),
                         result("** LENGTH CORRECTION FACTOR =  ", " 1")}));
  EXPECT_EQ(infinite.beeps + vanishing.beeps, 0u);
}

// --- Choice 1: frequencies from a length ---

TEST(AntennaLengthChoice1, FrequenciesOfA28InchMonopoleOf01InchWire) {
  // Nominal 75 / (28 / 39.37) MHz and twice that; corrected about 3.7 per cent lower.
  const auto r = item16("1\rF\r28\r.1\r");
  EXPECT_TRUE(rows_from(r.last_screen(), 1,
                        {"*** COMPUTE RESONANT FREQUENCY FOR MONOPOLES/DIPOLES ***", "",
                         "*ENTER LENGTH, INCHES  28", "*ENTER DIAMETER, INCHES  .1", "",
                         result("** MONOPOLE NOMINAL RESONANT FREQUENCY =   ", " 105.4554", " MHz"),
                         result("** DIPOLE NOMINAL RESONANT FREQUENCY =     ", " 210.9107", " MHz"),
                         result("** MONOPOLE CORRECTED RESONANT FREQUENCY = ", " 101.5277", " MHz"),
                         result("** DIPOLE CORRECTED RESONANT FREQUENCY =   ", " 203.0554", " MHz"),
                         result("** FREQUENCY CORRECTION FACTOR =           ", " .9627554"), "",
                         kMonopoleNote1, kMonopoleNote2Row1, kMonopoleNote2Row2, "", kAnotherRun}));
  EXPECT_TRUE(blank_from(r.last_screen(), 17));
  EXPECT_EQ(r.cursor, (Cursor{16, 22, false}));
}

TEST(AntennaLengthChoice1, FrequencyBelow1MhzForALengthLongerThanTheTrialAt1Mhz) {
  const auto r = item16("1\rF\r3000\r.1\r");
  EXPECT_TRUE(rows_from(r.last_screen(), 6,
                        {result("** MONOPOLE NOMINAL RESONANT FREQUENCY =   ", " .98425", " MHz"),
                         result("** DIPOLE NOMINAL RESONANT FREQUENCY =     ", " 1.9685", " MHz"),
                         result("** MONOPOLE CORRECTED RESONANT FREQUENCY = ", " .9635239", " MHz"),
                         result("** DIPOLE CORRECTED RESONANT FREQUENCY =   ", " 1.927048", " MHz"),
                         result("** FREQUENCY CORRECTION FACTOR =           ", " .9789422")}));
}

TEST(AntennaLengthChoice1, FrequencyChecksAskTheirOwnPromptAgain) {
  const auto r = item16("1\rF\r0\r28\r-1\r\r.1\r");
  EXPECT_EQ(r.beeps, 3u);
  EXPECT_TRUE(rows_from(
      r.last_screen(), 3,
      {"*ENTER LENGTH, INCHES  0", "*ENTER LENGTH, INCHES  28", "*ENTER DIAMETER, INCHES  -1",
       "*ENTER DIAMETER, INCHES", "*ENTER DIAMETER, INCHES  .1", "",
       result("** MONOPOLE NOMINAL RESONANT FREQUENCY =   ", " 105.4554", " MHz")}));
}

TEST(AntennaLengthChoice1, RepeatOfTheFrequencyDirectionShowsTheTitleAgain) {
  const auto r = item16("1\rF\r28\r.1\ry\r");
  EXPECT_TRUE(rows_from(
      r.final, 1,
      {"*** COMPUTE RESONANT FREQUENCY FOR MONOPOLES/DIPOLES ***", "", "*ENTER LENGTH, INCHES"}));
  EXPECT_TRUE(blank_from(r.final, 4));
  const auto n = item16("1\rF\r28\r.1\rN\r");
  EXPECT_EQ(n.row(1), kMainMenuTitle);
}

// The rows of a 100-inch search with a 0.25-inch wire: near 28.5 MHz.
const std::vector<std::string> k100InchQuarterInchWire = {
    result("** MONOPOLE NOMINAL RESONANT FREQUENCY =   ", " 29.5275", " MHz"),
    result("** DIPOLE NOMINAL RESONANT FREQUENCY =     ", " 59.055", " MHz"),
    result("** MONOPOLE CORRECTED RESONANT FREQUENCY = ", " 28.48855", " MHz"),
    result("** DIPOLE CORRECTED RESONANT FREQUENCY =   ", " 56.97709", " MHz"),
    result("** FREQUENCY CORRECTION FACTOR =           ", " .9648142")};

TEST(AntennaLengthChoice1, SearchAfterAnEarlierSearchStartsAfresh) {
  // Twice in a row the same search, and after a search whose target is the trial length at
  // 1 MHz (2884.4995 inches, typed with eight digits), which ends at 1 and 2 MHz.
  const auto first = item16("1\rF\r2884.4995\r.25\r");
  EXPECT_TRUE(rows_from(first.last_screen(), 8,
                        {result("** MONOPOLE CORRECTED RESONANT FREQUENCY = ", " 1", " MHz"),
                         result("** DIPOLE CORRECTED RESONANT FREQUENCY =   ", " 2", " MHz"),
                         result("** FREQUENCY CORRECTION FACTOR =           ", " .9768857")}));
  for (const char* earlier : {"100\r.25\rY\r", "2884.4995\r.25\rY\r", "28\r.1\rY\r"}) {
    const auto r = item16(std::string("1\rF\r") + earlier + "100\r.25\r");
    EXPECT_TRUE(rows_from(r.last_screen(), 6, k100InchQuarterInchWire));
  }
}

// Runs menu item 16 alone on a program state prepared by the test, until the keys run out.
Rows run_item_16(zephira::app::ProgramState& state, std::string_view script) {
  zephira::console::set_extended_precision();
  zephira::console::MemoryBackend backend(script);
  zephira::console::Console console(backend);
  zephira::dialogue::Dialogue d(console, state.answer);
  try {
    zephira::app::item_16_antenna_length(d, state);
  } catch (const zephira::console::ProgramEnd&) {
  }
  return zephira::testing::rows_of(console.page());
}

TEST(AntennaLengthChoice1, SearchIgnoresThePreviousLengthItFindsInTheProgramState) {
  // Whatever an earlier computation left as the previous length, including exactly the trial
  // length at 1 MHz for this wire (the coaxial cable computation's reference length can be
  // that value), the search gives the same result.
  for (const float left_behind : {0.0f, 2884.49951f, 50.0f, 100.000023f, -1.0f}) {
    zephira::app::ProgramState state;
    state.previous_length = left_behind;
    const Rows rows = run_item_16(state, "1\rF\r100\r.25\r");
    EXPECT_TRUE(rows_from(rows, 6, k100InchQuarterInchWire));
    EXPECT_EQ(state.frequency_mhz, 28.4885464f) << left_behind;
  }
}

TEST(AntennaLengthChoice1, SearchTellsAWatcherHowManyTrialsItTook) {
  // A watcher of the program reads, at every answer, the trials of the last search: none
  // before the first; then 66 for 100 inches of 0.25-inch wire and 44 for 3000 inches of
  // 0.1-inch wire (the trial counts of tests/expected/antenna_length.txt).
  std::optional<zephira::app::ProgramView> view;
  std::vector<std::uint64_t> trials_seen;
  zephira::console::MemoryBackend backend(
      std::string(kToMainMenu) + "16\r1\rF\r100\r.25\rY\r3000\r.1\r",
      [&](const zephira::console::TextPage&, zephira::console::ShowReason reason) {
        if (view && reason == zephira::console::ShowReason::AnswerBegins) {
          trials_seen.push_back(view->dialogue.search_trials());
        }
      });
  zephira::console::Console console(backend);
  zephira::app::run_program(console,
                            [&](const zephira::app::ProgramView& v) { view.emplace(v); });
  // The banner, the introduction, the main menu, the sub-menu, choice 1's question, the
  // length and the diameter; the repeat question; the length, the diameter and the repeat
  // question again.
  EXPECT_EQ(trials_seen, (std::vector<std::uint64_t>{0, 0, 0, 0, 0, 0, 0, 66, 66, 66, 44}));
}

TEST(AntennaLengthChoice1, SearchAfterTheUserDefinedCableStartsAfresh) {
  // Menu item 17 with the user-defined cable (2 dB at 10 MHz, 8 dB at 100 MHz), whose
  // reference length 2884.4995 feet is the trial length at 1 MHz for a 0.25-inch wire; then
  // 100 feet, VSWR 2, 40 MHz and back to the main menu. The search that follows gives what
  // it gives without that earlier step, not 1 and 2 MHz.
  const auto r = replay_from_menu(std::string("17\rY\r20\r10\r2\r100\r8\r2884.4995\r") +
                                  "100\r2\r40\r5\r16\r1\rF\r100\r.25\r");
  EXPECT_EQ(r.beeps, 0u);
  EXPECT_TRUE(rows_from(r.last_screen(), 1,
                        {"*** COMPUTE RESONANT FREQUENCY FOR MONOPOLES/DIPOLES ***", "",
                         "*ENTER LENGTH, INCHES  100", "*ENTER DIAMETER, INCHES  .25", ""}));
  EXPECT_TRUE(rows_from(r.last_screen(), 6, k100InchQuarterInchWire));
}

// --- Choices 2 and 3: the aerial question ---

TEST(AntennaLengthAerials, QuestionWrapsAndReasksOnAClearedScreen) {
  for (const char* choice : {"2\r", "3\r"}) {
    const auto r = item16(choice);
    EXPECT_TRUE(rows_from(r.final, 1, {kAerialRow1, kAerialRow2}));
    EXPECT_TRUE(blank_from(r.final, 3));
    EXPECT_EQ(r.cursor, (Cursor{2, 47, false}));
    for (const char* answer : {"Y", "l ", "", "LL"}) {
      const auto again = item16(std::string(choice) + answer + "\r");
      EXPECT_EQ(again.beeps, 1u) << choice << answer;
      EXPECT_TRUE(rows_from(again.final, 1, {kAerialRow1, kAerialRow2}));
      EXPECT_TRUE(blank_from(again.final, 3));
    }
    for (const char* answer : {"X", "x"}) {
      EXPECT_EQ(item16(std::string(choice) + answer + "\r").row(1), kMainMenuTitle);
    }
  }
}

// --- The length paths ---

const std::string kKta1LengthTitle1 =
    "*** COMPUTE CORRECTED RESONANT LENGTH FOR WVB-730 REFERENCE MONOPOLE USING";
const std::string kKta1LengthTitle2 = "    KTA-1 TELESCOPING AERIAL ***";
const std::string kAerialLengthNote1Row1 =
    "** NOTE 1:  MONOPOLE LENGTH MEASURED FROM CHASSIS TOPSIDE TO TOP OF AERIAL";
const std::string kAerialLengthNote1Row2 = "            SAFETY TIP";

TEST(AntennaLengthAerials, Kta1LengthAt146Mhz) {
  // Nominal 75 / 146 x 39.37 inches; CF 0.991 + (146 - 81.3) x (-0.00067711).
  const auto r = item16("2\rl\r146\r");
  EXPECT_TRUE(rows_from(
      r.last_screen(), 1,
      {kKta1LengthTitle1, kKta1LengthTitle2, "", "*ENTER FREQUENCY, MHz (80-270 MHz)  146", "",
       result("** MONOPOLE NOMINAL LENGTH =   ", " 20.22432", " INCHES"),
       result("** MONOPOLE CORRECTED LENGTH = ", " 19.15629", " INCHES"),
       result("** LENGTH CORRECTION FACTOR =  ", " .947191"), "", kAerialLengthNote1Row1,
       kAerialLengthNote1Row2, kAerialNote2, "", kAnotherRun}));
  EXPECT_TRUE(blank_from(r.last_screen(), 15));
  EXPECT_EQ(r.cursor, (Cursor{14, 22, false}));
}

TEST(AntennaLengthAerials, Ktb1LengthLayoutAndRepeat) {
  const auto r = item16("3\rL\r450\rY\r");
  EXPECT_TRUE(
      rows_from(r.screens.at(r.screens.size() - 2), 1,
                {"*** COMPUTE CORRECTED RESONANT LENGTH FOR WVB-730 REFERENCE MONOPOLE USING",
                 "    KTB-1 TELESCOPING AERIAL ***", "", "*ENTER FREQUENCY, MHz (144-520 MHz)  450",
                 "", result("** MONOPOLE NOMINAL LENGTH =   ", " 6.561667", " INCHES"),
                 result("** MONOPOLE CORRECTED LENGTH = ", " 5.86613", " INCHES"),
                 result("** LENGTH CORRECTION FACTOR =  ", " .894"), "", kAerialLengthNote1Row1,
                 kAerialLengthNote1Row2, kAerialNote2, "", kAnotherRun}));
  // Y shows the title again on a cleared screen.
  EXPECT_TRUE(
      rows_from(r.final, 1,
                {"*** COMPUTE CORRECTED RESONANT LENGTH FOR WVB-730 REFERENCE MONOPOLE USING",
                 "    KTB-1 TELESCOPING AERIAL ***", "", "*ENTER FREQUENCY, MHz (144-520 MHz)"}));
  EXPECT_TRUE(blank_from(r.final, 5));
}

struct LengthCase {
  const char* keys;  // choice, letter and frequency
  const char* nominal;
  const char* corrected;
  const char* factor;
};

TEST(AntennaLengthAerials, LengthResults) {
  const LengthCase cases[] = {
      {"2\rL\r80\r", " 36.90937", " 36.60968", " .9918802"},
      {"2\rL\r270\r", " 10.93611", " 9.440372", " .8632293"},
      {"3\rL\r144\r", " 20.50521", " 20.03559", " .9770978"},
      // 243 MHz is band 1, 243.0001 MHz band 2; 406 MHz band 3, 450 MHz band 4.
      {"3\rL\r243\r", " 12.15123", " 10.99687", " .9050001"},
      {"3\rL\r243.0001\r", " 12.15123", " 10.99686", " .905"},
      {"3\rL\r406\r", " 7.272783", " 6.501866", " .8939997"},
      {"3\rL\r520\r", " 5.678365", " 5.076459", " .894"},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto r = item16(c.keys);
    EXPECT_TRUE(rows_from(r.last_screen(), 6,
                          {result("** MONOPOLE NOMINAL LENGTH =   ", c.nominal, " INCHES"),
                           result("** MONOPOLE CORRECTED LENGTH = ", c.corrected, " INCHES"),
                           result("** LENGTH CORRECTION FACTOR =  ", c.factor)}));
  }
}

// --- The frequency paths ---

const std::string kAerialFrequencyNote1Row1 =
    "** NOTE 1:  AERIAL LENGTH MEASURED FROM CHASSIS TOPSIDE TO TOP OF AERIAL SAFETY";
const std::string kAerialFrequencyNote1Row2 = "            TIP";

TEST(AntennaLengthAerials, Kta1FrequencyOf20InchesWithThreeNotes) {
  // Nominal 75 / (20 / 39.37) MHz, corrected about 5 per cent lower.
  const auto r = item16("2\rF\r20\r");
  EXPECT_TRUE(rows_from(
      r.last_screen(), 1,
      {"*** COMPUTE RESONANT FREQUENCY FOR WVB-730 REFERENCE MONOPOLE USING KTA-1",
       "    TELESCOPING AERIAL ***", "", "*ENTER LENGTH, INCHES (9.2-37.0 INCHES)  20", "",
       result("** NOMINAL RESONANT FREQUENCY =   ", " 147.6375", " MHz"),
       result("** CORRECTED RESONANT FREQUENCY = ", " 140.4007", " MHz"),
       result("** FREQUENCY CORRECTION FACTOR =  ", " .9509823"), "", kAerialFrequencyNote1Row1,
       kAerialFrequencyNote1Row2, kAerialNote2,
       "** NOTE 3:  SPECIFIED FREQUENCY RANGE FOR KTA-1 AERIAL IS 80-270 MHz", "", kAnotherRun}));
  EXPECT_TRUE(blank_from(r.last_screen(), 16));
  // Its repeat question ends in one blank: the answer begins on column 21.
  EXPECT_EQ(r.cursor, (Cursor{15, 21, false}));
}

TEST(AntennaLengthAerials, Kta1FrequencyRepeatQuestionHasOneTrailingBlank) {
  const auto r = item16("2\rF\r20\rQ\rY\r");
  EXPECT_EQ(r.beeps, 1u);
  EXPECT_EQ(r.screen_row(r.screens.size() - 1, 15), "*ANOTHER RUN? <Y/N> Q");
  EXPECT_EQ(r.screen_row(r.screens.size() - 1, 16), kAnotherRun);
  // Y shows the title again.
  EXPECT_EQ(r.row(1), "*** COMPUTE RESONANT FREQUENCY FOR WVB-730 REFERENCE MONOPOLE USING KTA-1");
  EXPECT_EQ(r.row(4), "*ENTER LENGTH, INCHES (9.2-37.0 INCHES)");
  // The length path's question has two.
  const auto l = item16("2\rL\r146\rQ\r");
  EXPECT_EQ(l.row(14), "*ANOTHER RUN? <Y/N>  Q");
}

TEST(AntennaLengthAerials, Ktb1FrequencyLayoutHasNoThirdNote) {
  const auto r = item16("3\rF\r20\r");
  EXPECT_TRUE(rows_from(
      r.last_screen(), 1,
      {"*** COMPUTE RESONANT FREQUENCY FOR WVB-730 REFERENCE MONOPOLE USING KTB-1",
       "    TELESCOPING AERIAL ***", "", "*ENTER AERIAL LENGTH, INCHES (5-20 INCHES)  20", "",
       result("** NOMINAL RESONANT FREQUENCY =   ", " 147.6375", " MHz"),
       result("** CORRECTED RESONANT FREQUENCY = ", " 144.2314", " MHz"),
       result("** FREQUENCY CORRECTION FACTOR =  ", " .9769294"), "", kAerialFrequencyNote1Row1,
       kAerialFrequencyNote1Row2, kAerialNote2, "", kAnotherRun}));
  EXPECT_TRUE(blank_from(r.last_screen(), 15));
  EXPECT_EQ(r.cursor, (Cursor{14, 22, false}));
  const auto y = item16("3\rF\r20\rY\r");
  EXPECT_EQ(y.row(4), "*ENTER AERIAL LENGTH, INCHES (5-20 INCHES)");
  const auto n = item16("3\rF\r20\rN\r");
  EXPECT_EQ(n.row(1), kMainMenuTitle);
}

struct FrequencyCase {
  const char* keys;  // choice, letter and aerial length
  const char* nominal;
  const char* corrected;
  const char* factor;
};

TEST(AntennaLengthAerials, FrequencyResults) {
  const FrequencyCase cases[] = {
      // 9.2 inches: a little above 270 MHz.
      {"2\rF\r9.2\r", " 320.9511", " 275.795", " .8593056"},
      {"2\rF\r37\r", " 79.80406", " 79.19933", " .9924224"},
      // 11 inches: band 1, just below 243 MHz; 10.9 inches: band 2, just above.
      {"3\rF\r11\r", " 268.4318", " 242.9421", " .9050422"},
      {"3\rF\r10.9\r", " 270.8945", " 245.0009", " .9044144"},
      {"3\rF\r8\r", " 369.0938", " 325.1549", " .8809549"},
      // 6.5 inches: band 3, just above 406 MHz; 6 inches: band 4, about 440 MHz.
      {"3\rF\r6.5\r", " 454.2692", " 406.1257", " .8940199"},
      {"3\rF\r6\r", " 492.125", " 439.9597", " .8939999"},
      // 5 inches: above 520 MHz.
      {"3\rF\r5\r", " 590.55", " 527.9517", " .8940001"},
  };
  for (const FrequencyCase& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto r = item16(c.keys);
    EXPECT_TRUE(rows_from(r.last_screen(), 6,
                          {result("** NOMINAL RESONANT FREQUENCY =   ", c.nominal, " MHz"),
                           result("** CORRECTED RESONANT FREQUENCY = ", c.corrected, " MHz"),
                           result("** FREQUENCY CORRECTION FACTOR =  ", c.factor)}));
  }
}

// --- Accepted ranges, ends included ---

TEST(AntennaLengthAerials, RangesIncludeTheirEnds) {
  struct Case {
    const char* path;  // choice and letter
    const char* prompt;
    const char* value;
    bool accepted;
  };
  const Case cases[] = {
      {"2\rL\r", "*ENTER FREQUENCY, MHz (80-270 MHz)  ", "79.9", false},
      {"2\rL\r", "*ENTER FREQUENCY, MHz (80-270 MHz)  ", "80", true},
      {"2\rL\r", "*ENTER FREQUENCY, MHz (80-270 MHz)  ", "270", true},
      {"2\rL\r", "*ENTER FREQUENCY, MHz (80-270 MHz)  ", "270.1", false},
      {"2\rF\r", "*ENTER LENGTH, INCHES (9.2-37.0 INCHES)  ", "9.19", false},
      {"2\rF\r", "*ENTER LENGTH, INCHES (9.2-37.0 INCHES)  ", "9.2", true},
      {"2\rF\r", "*ENTER LENGTH, INCHES (9.2-37.0 INCHES)  ", "37", true},
      {"2\rF\r", "*ENTER LENGTH, INCHES (9.2-37.0 INCHES)  ", "37.01", false},
      {"3\rL\r", "*ENTER FREQUENCY, MHz (144-520 MHz)  ", "143.9", false},
      {"3\rL\r", "*ENTER FREQUENCY, MHz (144-520 MHz)  ", "144", true},
      {"3\rL\r", "*ENTER FREQUENCY, MHz (144-520 MHz)  ", "520", true},
      {"3\rL\r", "*ENTER FREQUENCY, MHz (144-520 MHz)  ", "520.1", false},
      {"3\rF\r", "*ENTER AERIAL LENGTH, INCHES (5-20 INCHES)  ", "4.99", false},
      {"3\rF\r", "*ENTER AERIAL LENGTH, INCHES (5-20 INCHES)  ", "5", true},
      {"3\rF\r", "*ENTER AERIAL LENGTH, INCHES (5-20 INCHES)  ", "20", true},
      {"3\rF\r", "*ENTER AERIAL LENGTH, INCHES (5-20 INCHES)  ", "20.01", false},
      // Enter alone reads as 0.
      {"3\rF\r", "*ENTER AERIAL LENGTH, INCHES (5-20 INCHES)  ", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + c.value);
    const auto r = item16(std::string(c.path) + c.value + "\r");
    EXPECT_EQ(r.row(4), trimmed(std::string(c.prompt) + c.value));
    if (c.accepted) {
      EXPECT_EQ(r.beeps, 0u);
      EXPECT_EQ(r.row(5), "");
      EXPECT_EQ(r.row(6).substr(0, 3), "** ");
    } else {
      EXPECT_EQ(r.beeps, 1u);
      EXPECT_EQ(r.row(5), trimmed(c.prompt));
      EXPECT_TRUE(blank_from(r.final, 6));
    }
  }
}

}  // namespace
