// Menu items 20 and 21 through the whole program. Expected numbers come from
// tests/expected/jitter_deviation.py, written as Number text (its table:
// tests/expected/jitter_deviation.txt).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/replay.h"

namespace {

using zephira::testing::answered;
using zephira::testing::Replay;
using zephira::testing::replay_from_menu;
using zephira::testing::top_rows;

// Checks two converters, bearing signal-to-noise ratio against RMS bearing jitter and phase
// deviation against frequency deviation, by typing keys from the main menu and comparing the rows
// left on the screen. Each replay starts the program afresh, so no case depends on another. The
// tables hold typed answers and the result rows they must give; the loops build the page around
// them, from the title to the repeat question. Other tests cover refused answers, beeps, the
// cursor and the ways back to the title or the main menu.
constexpr const char* kSnrTitle1 =
    "*** CONVERT BEARING SIGNAL-TO-NOISE RATIO (BEARING-TO-NOISE RATIO) INTO EQUI-";
constexpr const char* kSnrTitle2 = "    VALENT RMS BEARING JITTER ***";
constexpr const char* kJitterTitle1 =
    "*** CONVERT RMS BEARING JITTER INTO EQUIVALENT BEARING SIGNAL-TO-NOISE RATIO";
constexpr const char* kJitterTitle2 = "    (BEARING-TO-NOISE RATIO) ***";
// The prompts are written without the blanks that follow them on the screen, because rows are
// compared with trailing blanks removed. A prompt still waiting for its answer therefore equals
// the bare constant.
constexpr const char* kSnrPrompt = "*ENTER BEARING SIGNAL-TO-NOISE RATIO (dB)";
constexpr const char* kJitterPrompt = "*ENTER RMS BEARING JITTER (DEGREES)";

// A result line that passes column 80 moves only its last piece to the next row, which
// `second` shows (empty when the line takes one row).
struct Case {
  // A std::string, so that it can be joined with the literal keys around it; two character
  // pointers could not be added.
  std::string input;
  // Blanks count in the comparison. A number that is not negative has a blank in the place of its
  // sign, while a minus fills it: "OF 10" but "OF-10".
  const char* result;
  const char* second;
};

// The jitter is the arctangent of 10^(-dB/20), in degrees: 20 dB gives atan(0.1) = 5.710593, and 0
// dB gives atan(1) = 45. The cases at 1000 and -1000 dB pin the two ends, 0 and 90 degrees. An
// empty answer counts as 0 dB and is accepted.
TEST(BearingJitterDialogue, SnrToJitter) {
  const Case cases[] = {
      {"20", "** A BEARING-TO-NOISE RATIO OF 20  dB = 5.710593  DEGREES RMS BEARING JITTER", ""},
      {"10", "** A BEARING-TO-NOISE RATIO OF 10  dB = 17.5484  DEGREES RMS BEARING JITTER", ""},
      {"", "** A BEARING-TO-NOISE RATIO OF 0  dB = 45  DEGREES RMS BEARING JITTER", ""},
      {"-10", "** A BEARING-TO-NOISE RATIO OF-10  dB = 72.4516  DEGREES RMS BEARING JITTER", ""},
      {"1000", "** A BEARING-TO-NOISE RATIO OF 1000  dB = 0  DEGREES RMS BEARING JITTER", ""},
      {"-1000", "** A BEARING-TO-NOISE RATIO OF-1000  dB = 90  DEGREES RMS BEARING JITTER", ""},
      // 81 characters: the last piece starts the next row.
      {"100", "** A BEARING-TO-NOISE RATIO OF 100  dB = 5.729578E-04",
       " DEGREES RMS BEARING JITTER"},
  };
  for (const Case& c : cases) {
    const Replay r = replay_from_menu("20\rJ\r" + c.input + "\r");
    std::vector<std::string> expected = {kSnrTitle1, kSnrTitle2, "", answered(kSnrPrompt, c.input),
                                         "", c.result};
    // Only the 100 dB case adds a row. Its first piece is 53 characters plus the number's trailing
    // blank, and the last piece is 27, which makes 81.
    if (*c.second != '\0') expected.emplace_back(c.second);
    // The closing empty string also checks that nothing stands below the repeat question.
    expected.insert(expected.end(), {"", "*ANOTHER RUN? <Y/N>", ""});
    EXPECT_EQ(top_rows(r, static_cast<int>(expected.size())), expected) << c.input;
    EXPECT_EQ(r.beeps, 0u);
  }
}

// The inverse conversion, -20 log10(tan(jitter)): 1 degree gives 35.16157 dB. Above 45 degrees the
// ratio turns negative, and 89.99999 tests an accepted value just under the refused 90.
TEST(BearingJitterDialogue, JitterToSnr) {
  const Case cases[] = {
      // The 20 dB jitter as shown gives 20 dB back.
      {"5.710593", "** 5.710593  DEGREES RMS BEARING JITTER = 20  dB BEARING-TO-NOISE RATIO", ""},
      // Not 0: 57.29578 is a little above 180/pi.
      {"45", "** 45  DEGREES RMS BEARING JITTER = 1.15949E-07  dB BEARING-TO-NOISE RATIO", ""},
      {"1", "** 1  DEGREES RMS BEARING JITTER = 35.16157  dB BEARING-TO-NOISE RATIO", ""},
      {"89.99999",
       "** 89.99999  DEGREES RMS BEARING JITTER =-136.6828  dB BEARING-TO-NOISE RATIO", ""},
  };
  for (const Case& c : cases) {
    const Replay r = replay_from_menu("20\rs\r" + c.input + "\r");
    // Every result here fits on one row, so the page always has nine rows to compare. The
    // parentheses around the vector keep the macro from splitting its braces at the commas.
    EXPECT_EQ(top_rows(r, 9),
              (std::vector<std::string>{kJitterTitle1, kJitterTitle2, "",
                                        answered(kJitterPrompt, c.input), "", c.result, "",
                                        "*ANOTHER RUN? <Y/N>", ""}))
        << c.input;
  }
}

// Jitter must lie strictly between 0 and 90 degrees. The answers 0, -5, 90 and 100 make the four
// beeps, and only 1 is taken.
TEST(BearingJitterDialogue, RefusedJitterClearsTheScreen) {
  const Replay r = replay_from_menu("20\rS\r0\r-5\r90\r100\r1\r");
  EXPECT_EQ(r.beeps, 4u);
  // The accepted answer stands on row 4, directly under the title block, so none of the four
  // refused answers has left a row behind.
  EXPECT_EQ(top_rows(r, 7),
            (std::vector<std::string>{kJitterTitle1, kJitterTitle2, "",
                                      answered(kJitterPrompt, "1"), "",
                                      "** 1  DEGREES RMS BEARING JITTER = 35.16157  dB "
                                      "BEARING-TO-NOISE RATIO",
                                      ""}));
  // Each refusal showed the title again over an otherwise empty screen.
  const Replay refused = replay_from_menu("20\rS\r90\r");
  EXPECT_EQ(top_rows(refused, 5), (std::vector<std::string>{kJitterTitle1, kJitterTitle2, "",
                                                           kJitterPrompt, ""}));
}

TEST(BearingJitterDialogue, LetteredAndRepeatQuestions) {
  // Two refusals: "JS", because one letter must stand alone, and an empty answer. Row 2 stays
  // empty, so the question is asked again on a cleared screen.
  const Replay refused = replay_from_menu("20\rJS\r\r");
  EXPECT_EQ(refused.beeps, 2u);
  EXPECT_EQ(top_rows(refused, 2), (std::vector<std::string>{
                                      "*FIND BEARING JITTER OR BEARING SIGNAL-TO-NOISE RATIO? "
                                      "<J/S/eXit>",
                                      ""}));
  // The question has 65 characters; with two blanks after it the cursor waits on column 68.
  EXPECT_EQ(refused.cursor, (zephira::console::Cursor{1, 68, false}));  // after two blanks
  EXPECT_EQ(replay_from_menu("20\rx\r").row(1), "*** MAIN MENU ***");

  const Replay again = replay_from_menu("20\rj\r20\rNO\rY\r");
  EXPECT_EQ(again.beeps, 1u);
  // The accepted Y clears the page, so the question asked again after NO is looked up in the last
  // stored screen. NO was typed on row 8, which puts the new question on row 9, still without its
  // answer.
  EXPECT_EQ(again.screen_row(again.screens.size() - 1, 9), "*ANOTHER RUN? <Y/N>");
  EXPECT_EQ(top_rows(again, 5),
            (std::vector<std::string>{kSnrTitle1, kSnrTitle2, "", kSnrPrompt, ""}));
  // Y repeats the direction already chosen and does not go back to the lettered question.
  const Replay again_jitter = replay_from_menu("20\rS\r1\ry\r");
  EXPECT_EQ(again_jitter.row(1), kJitterTitle1);
  EXPECT_EQ(again_jitter.row(4), kJitterPrompt);
  EXPECT_EQ(replay_from_menu("20\rS\r1\rN\r").row(1), "*** MAIN MENU ***");
}

constexpr const char* kPhaseTitle = "*** CONVERT PHASE DEVIATION TO FREQUENCY DEVIATION ***";
constexpr const char* kFrequencyTitle = "*** CONVERT FREQUENCY DEVIATION TO PHASE DEVIATION ***";
constexpr const char* kPhasePrompt = "*ENTER PHASE DEVIATION, DEGREES";
constexpr const char* kDeviationPrompt = "*ENTER FREQUENCY DEVIATION, Hz";
// Both directions ask for the modulation frequency with this same prompt.
constexpr const char* kModulationPrompt = "*ENTER MODULATION FREQUENCY, Hz";

struct DeviationCase {
  std::string deviation;
  std::string modulation;
  // Two rows normally, three when the first line wraps.
  std::vector<std::string> result;  // the result rows
};

// The result is degrees / 57.29578 * modulation frequency: 1 degree at 1000 Hz gives 17.45329 Hz.
// With 1E+30 for both, the product is far above the 32-bit limit of about 3.4E+38, and the page
// shows INF without a beep-and-ask-again step.
TEST(DeviationDialogue, PhaseToFrequency) {
  const DeviationCase cases[] = {
      // One blank between the modulation frequency and "Hz" in this direction.
      {"1", "1000",
       {"** 1  DEGREES PHASE DEVIATION RESULTS IN 17.45329  Hz FREQUENCY DEVIATION",
        "   FOR A MODULATION FREQUENCY OF 1000 Hz"}},
      {"57.29578", "1000",
       {"** 57.29578  DEGREES PHASE DEVIATION RESULTS IN 1000  Hz FREQUENCY DEVIATION",
        "   FOR A MODULATION FREQUENCY OF 1000 Hz"}},
      // 83 characters: the last piece starts the next row.
      {"1234567", "1000",
       {"** 1234567  DEGREES PHASE DEVIATION RESULTS IN 2.154726E+07",
        " Hz FREQUENCY DEVIATION", "   FOR A MODULATION FREQUENCY OF 1000 Hz"}},
      // Beyond the 32-bit range: stored as infinity.
      {"1E+30", "1E+30",
       {"** 1E+30  DEGREES PHASE DEVIATION RESULTS IN INF  Hz FREQUENCY DEVIATION",
        "   FOR A MODULATION FREQUENCY OF 1E+30 Hz"}},
  };
  for (const DeviationCase& c : cases) {
    const Replay r = replay_from_menu("21\rF\r" + c.deviation + "\r" + c.modulation + "\r");
    std::vector<std::string> expected = {kPhaseTitle, "", answered(kPhasePrompt, c.deviation),
                                         answered(kModulationPrompt, c.modulation), ""};
    expected.insert(expected.end(), c.result.begin(), c.result.end());
    expected.insert(expected.end(), {"", "*ANOTHER RUN? <Y/N>", ""});
    EXPECT_EQ(top_rows(r, static_cast<int>(expected.size())), expected) << c.deviation;
  }
}

// The inverse, deviation / modulation frequency * 57.29578: 5000 / 3000 gives 95.49297 degrees.
TEST(DeviationDialogue, FrequencyToPhase) {
  const DeviationCase cases[] = {
      // Two blanks between the modulation frequency and "Hz" in this direction.
      {"1000", "1000",
       {"** 1000  Hz FREQUENCY DEVIATION RESULTS IN 57.29578  DEGREES PHASE DEVIATION",
        "   FOR A MODULATION FREQUENCY OF 1000  Hz"}},
      {"5000", "3000",
       {"** 5000  Hz FREQUENCY DEVIATION RESULTS IN 95.49297  DEGREES PHASE DEVIATION",
        "   FOR A MODULATION FREQUENCY OF 3000  Hz"}},
      // The 1-degree result back: exactly 80 characters, one row.
      {"17.45329", "1000",
       {"** 17.45329  Hz FREQUENCY DEVIATION RESULTS IN .9999999  DEGREES PHASE DEVIATION",
        "   FOR A MODULATION FREQUENCY OF 1000  Hz"}},
  };
  for (const DeviationCase& c : cases) {
    const Replay r = replay_from_menu("21\rp\r" + c.deviation + "\r" + c.modulation + "\r");
    std::vector<std::string> expected = {kFrequencyTitle, "",
                                         answered(kDeviationPrompt, c.deviation),
                                         answered(kModulationPrompt, c.modulation), ""};
    // The modulation row must follow the result directly. In the 80-character case, a second move
    // to the next row would leave an empty row between them and fail the comparison.
    expected.insert(expected.end(), c.result.begin(), c.result.end());
    expected.insert(expected.end(), {"", "*ANOTHER RUN? <Y/N>", ""});
    EXPECT_EQ(top_rows(r, static_cast<int>(expected.size())), expected) << c.deviation;
  }
}

// Both values must be above 0, and an empty modulation frequency is refused as well. A refused
// answer stays visible and its prompt comes again on the next row, unlike the jitter prompt, which
// clears the screen. The deviation already accepted is not asked for again.
TEST(DeviationDialogue, RefusedValuesAskTheirOwnPromptAgain) {
  const Replay phase = replay_from_menu("21\rF\r0\r-1\r1\r\r1000\r");
  EXPECT_EQ(phase.beeps, 3u);
  EXPECT_EQ(top_rows(phase, 8),
            (std::vector<std::string>{kPhaseTitle, "", answered(kPhasePrompt, "0"),
                                      answered(kPhasePrompt, "-1"), answered(kPhasePrompt, "1"),
                                      kModulationPrompt, answered(kModulationPrompt, "1000"),
                                      ""}));
  const Replay frequency = replay_from_menu("21\rP\r-1000\r1000\r0\r1000\r");
  EXPECT_EQ(frequency.beeps, 2u);
  EXPECT_EQ(top_rows(frequency, 7),
            (std::vector<std::string>{kFrequencyTitle, "", answered(kDeviationPrompt, "-1000"),
                                      answered(kDeviationPrompt, "1000"),
                                      answered(kModulationPrompt, "0"),
                                      answered(kModulationPrompt, "1000"), ""}));
}

TEST(DeviationDialogue, LetteredAndRepeatQuestions) {
  const Replay refused = replay_from_menu("21\rD\r");
  EXPECT_EQ(refused.beeps, 1u);
  EXPECT_EQ(top_rows(refused, 2), (std::vector<std::string>{
                                      "*FIND FREQUENCY DEVIATION OR PHASE DEVIATION? <F/P/eXit>",
                                      ""}));
  // 56 characters and two blanks put the cursor on column 59.
  EXPECT_EQ(refused.cursor, (zephira::console::Cursor{1, 59, false}));  // after two blanks
  EXPECT_EQ(replay_from_menu("21\rX\r").row(1), "*** MAIN MENU ***");

  // A single blank is not accepted as Y or N, so it beeps once and the question moves from row 9
  // to row 10.
  const Replay again = replay_from_menu("21\rP\r1000\r1000\r \rY\r");
  EXPECT_EQ(again.beeps, 1u);
  EXPECT_EQ(again.screen_row(again.screens.size() - 1, 10), "*ANOTHER RUN? <Y/N>");
  EXPECT_EQ(top_rows(again, 4),
            (std::vector<std::string>{kFrequencyTitle, "", kDeviationPrompt, ""}));
  const Replay again_phase = replay_from_menu("21\rf\r1\r1000\ry\r");
  EXPECT_EQ(again_phase.row(1), kPhaseTitle);
  EXPECT_EQ(again_phase.row(3), kPhasePrompt);
  EXPECT_EQ(replay_from_menu("21\rF\r1\r1000\rn\r").row(1), "*** MAIN MENU ***");
}

}  // namespace
