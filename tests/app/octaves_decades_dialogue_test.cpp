// Menu items 18 and 19 through the whole program. Expected numbers come from
// tests/expected/octaves_decades.py (logarithms in float64, powers in longdouble, results
// rounded to float32), written as Number text (its table: tests/expected/octaves_decades.txt).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/replay.h"

namespace {

using zephira::testing::Replay;
using zephira::testing::replay_from_menu;
using zephira::testing::top_rows;

struct ResultCase {
  const char* keys;    // menu answer, letter and the one number
  const char* prompt;  // row 3 as answered
  const char* result;  // row 5
};

TEST(OctavesDecadesDialogue, RatioToOctavesAndDecades) {
  const ResultCase cases[] = {
      {"18\rO\r2\r", "*ENTER RATIO  2", "** A RATIO OF 2  IS EQUAL TO 1  OCTAVE(S)"},
      {"18\ro\r10\r", "*ENTER RATIO  10", "** A RATIO OF 10  IS EQUAL TO 3.321928  OCTAVE(S)"},
      {"18\rO\r1.5\r", "*ENTER RATIO  1.5",
       "** A RATIO OF 1.5  IS EQUAL TO .5849625  OCTAVE(S)"},
      {"18\rO\r1\r", "*ENTER RATIO  1", "** A RATIO OF 1  IS EQUAL TO 0  OCTAVE(S)"},
      // Past the largest finite 32-bit number (2 - 2^-23) * 2^127, whose octaves are
      // 128 + log2(1 - 2^-24): 128 once rounded to 32 bits.
      {"18\rO\r3.4028236E38\r", "*ENTER RATIO  3.4028236E38",
       "** A RATIO OF 3.402823E+38  IS EQUAL TO 128  OCTAVE(S)"},
      {"19\rD\r2\r", "*ENTER RATIO  2", "** A RATIO OF 2  IS EQUAL TO .30103  DECADE(S)"},
      {"19\rd\r1000\r", "*ENTER RATIO  1000", "** A RATIO OF 1000  IS EQUAL TO 3  DECADE(S)"},
      {"19\rD\r1\r", "*ENTER RATIO  1", "** A RATIO OF 1  IS EQUAL TO 0  DECADE(S)"},
  };
  for (const ResultCase& c : cases) {
    const Replay r = replay_from_menu(c.keys);
    const bool octaves = std::string(c.keys).starts_with("18");
    EXPECT_EQ(top_rows(r, 8),
              (std::vector<std::string>{octaves ? "*** CONVERT RATIO TO OCTAVES ***"
                                                : "*** CONVERT RATIO TO DECADES ***",
                                        "", c.prompt, "", c.result, "", "*ANOTHER RUN? <Y/N>",
                                        ""}))
        << c.keys;
    EXPECT_EQ(r.beeps, 0u) << c.keys;
    EXPECT_EQ(r.cursor, (zephira::console::Cursor{7, 22, false})) << c.keys;
  }
}

TEST(OctavesDecadesDialogue, OctavesAndDecadesToRatio) {
  const ResultCase cases[] = {
      {"18\rR\r0.5\r", "*ENTER OCTAVES  0.5", "** .5  OCTAVE(S) IS EQUAL TO A RATIO OF 1.414214"},
      {"18\rr\r3\r", "*ENTER OCTAVES  3", "** 3  OCTAVE(S) IS EQUAL TO A RATIO OF 8"},
      {"18\rR\r10\r", "*ENTER OCTAVES  10", "** 10  OCTAVE(S) IS EQUAL TO A RATIO OF 1024"},
      {"18\rR\r127.5\r", "*ENTER OCTAVES  127.5",
       "** 127.5  OCTAVE(S) IS EQUAL TO A RATIO OF 2.40616E+38"},
      // 2^128 is beyond the 32-bit range and is stored as infinity.
      {"18\rR\r128\r", "*ENTER OCTAVES  128", "** 128  OCTAVE(S) IS EQUAL TO A RATIO OF INF"},
      {"19\rR\r2\r", "*ENTER DECADES  2", "** 2  DECADE(S) EQUALS A RATIO OF 100"},
      {"19\rr\r0.5\r", "*ENTER DECADES  0.5", "** .5  DECADE(S) EQUALS A RATIO OF 3.162278"},
      {"19\rR\r38.5\r", "*ENTER DECADES  38.5",
       "** 38.5  DECADE(S) EQUALS A RATIO OF 3.162278E+38"},
  };
  for (const ResultCase& c : cases) {
    const Replay r = replay_from_menu(c.keys);
    const bool octaves = std::string(c.keys).starts_with("18");
    EXPECT_EQ(top_rows(r, 8),
              (std::vector<std::string>{octaves ? "*** CONVERT OCTAVES TO RATIO ***"
                                                : "*** CONVERT DECADES TO RATIO ***",
                                        "", c.prompt, "", c.result, "", "*ANOTHER RUN? <Y/N>",
                                        ""}))
        << c.keys;
  }
}

TEST(OctavesDecadesDialogue, RatioBelowOneAsksAgainBelow) {
  for (const char* item : {"18\rO\r", "19\rD\r"}) {
    const Replay r = replay_from_menu(std::string(item) + "0.5\r\r1\r");
    EXPECT_EQ(r.row(3), "*ENTER RATIO  0.5");
    EXPECT_EQ(r.row(4), "*ENTER RATIO");  // Enter alone reads 0
    EXPECT_EQ(r.row(5), "*ENTER RATIO  1");
    EXPECT_EQ(r.row(7).substr(0, 17), "** A RATIO OF 1  ");
    EXPECT_EQ(r.beeps, 2u);
  }
}

TEST(OctavesDecadesDialogue, RefusedOctavesClearTheScreen) {
  const Replay r = replay_from_menu("18\rR\r0\r-1\r3\r");
  EXPECT_EQ(r.beeps, 2u);
  EXPECT_EQ(top_rows(r, 8),
            (std::vector<std::string>{"*** CONVERT OCTAVES TO RATIO ***", "",
                                      "*ENTER OCTAVES  3", "",
                                      "** 3  OCTAVE(S) IS EQUAL TO A RATIO OF 8", "",
                                      "*ANOTHER RUN? <Y/N>", ""}));
  // The second prompt stood on a cleared screen under the title again.
  const std::size_t second = r.screens.size() - 2;
  EXPECT_EQ(r.screen_row(second, 1), "*** CONVERT OCTAVES TO RATIO ***");
  EXPECT_EQ(r.screen_row(second, 3), "*ENTER OCTAVES");
  EXPECT_EQ(r.screen_row(second, 4), "");
}

TEST(OctavesDecadesDialogue, RefusedDecadesAskTheirOwnPromptAgain) {
  const Replay r = replay_from_menu("19\rR\r0\r-1\r2\r");
  EXPECT_EQ(r.beeps, 2u);
  EXPECT_EQ(top_rows(r, 10),
            (std::vector<std::string>{"*** CONVERT DECADES TO RATIO ***", "",
                                      "*ENTER DECADES  0", "*ENTER DECADES  -1",
                                      "*ENTER DECADES  2", "",
                                      "** 2  DECADE(S) EQUALS A RATIO OF 100", "",
                                      "*ANOTHER RUN? <Y/N>", ""}));
}

TEST(OctavesDecadesDialogue, LetteredQuestionTakesExactLetters) {
  // A blank before the letter, a word and Enter alone each beep and clear the screen.
  for (const char* item : {"18\r", "19\r"}) {
    const Replay r = replay_from_menu(std::string(item) + " R\rRATIO\r\r");
    EXPECT_EQ(r.beeps, 3u);
    EXPECT_EQ(r.row(2), "");
    EXPECT_EQ(r.row(1), std::string(item) == "18\r" ? "*FIND RATIO OR OCTAVES? <R/O/eXit>"
                                                    : "*FIND RATIO OR DECADES? <R/D/eXit>");
    // Two blanks end the question: the answer starts on column 37.
    EXPECT_EQ(r.cursor, (zephira::console::Cursor{1, 37, false}));
  }
  // The letter of the other item is not accepted.
  EXPECT_EQ(replay_from_menu("18\rD\r").beeps, 1u);
  EXPECT_EQ(replay_from_menu("19\rO\r").beeps, 1u);
}

TEST(OctavesDecadesDialogue, ExitAndNoReturnToTheMainMenu) {
  for (const char* keys : {"18\rX\r", "19\rx\r", "18\rO\r2\rN\r", "19\rR\r2\rn\r"}) {
    const Replay r = replay_from_menu(keys);
    EXPECT_EQ(r.row(1), "*** MAIN MENU ***") << keys;
    EXPECT_EQ(r.beeps, 0u) << keys;
  }
}

TEST(OctavesDecadesDialogue, RepeatQuestion) {
  // Another answer beeps and asks again on the next row; Y clears the screen and shows
  // the same direction's title.
  const Replay asked = replay_from_menu("19\rD\r10\rQ\r");
  EXPECT_EQ(asked.row(7), "*ANOTHER RUN? <Y/N>  Q");
  EXPECT_EQ(asked.row(8), "*ANOTHER RUN? <Y/N>");
  EXPECT_EQ(asked.beeps, 1u);

  const Replay again = replay_from_menu("18\rR\r3\rY\r");
  EXPECT_EQ(top_rows(again, 4), (std::vector<std::string>{"*** CONVERT OCTAVES TO RATIO ***",
                                                          "", "*ENTER OCTAVES", ""}));
  const Replay again_ratio = replay_from_menu("19\rD\r10\ry\r");
  EXPECT_EQ(top_rows(again_ratio, 4), (std::vector<std::string>{
                                          "*** CONVERT RATIO TO DECADES ***", "",
                                          "*ENTER RATIO", ""}));
}

}  // namespace
