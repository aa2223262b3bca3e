// Menu items 3, 4 and 5 through the whole program on the in-memory console. Each number of
// a result line is the Number text that tests/expected/reflection.py works out for the typed
// answers without the program's code; tests/expected/reflection.txt lists them and
// `make test-expected` checks both.
#include <gtest/gtest.h>

#include <string>

#include "support/replay.h"

namespace {

using zephira::console::Cursor;
using zephira::testing::ended_by_trap;
using zephira::testing::replay_from_menu;
using zephira::testing::shows_trap_report;

// One answer and the screen it leaves at the repeat question: the title on row 1, the
// prompt on row 3, the result line from row 5 on.
struct OneAnswer {
  const char* typed;
  const char* result;
  const char* second_row = "";  // the row after the result line, where a long one ends
};

void expect_direction(const char* choice, const char* title, const char* prompt,
                      std::initializer_list<OneAnswer> cases) {
  for (const auto& c : cases) {
    const auto r = replay_from_menu(std::string(choice) + c.typed + "\r");
    const int repeat_row = *c.second_row != '\0' ? 8 : 7;
    EXPECT_EQ(r.row(1), title) << c.typed;
    EXPECT_EQ(r.row(2), "") << c.typed;
    EXPECT_EQ(r.row(3), std::string(prompt) + c.typed) << c.typed;
    EXPECT_EQ(r.row(4), "") << c.typed;
    EXPECT_EQ(r.row(5), c.result) << c.typed;
    EXPECT_EQ(r.row(6), c.second_row) << c.typed;
    EXPECT_EQ(r.row(repeat_row - 1), "") << c.typed;
    EXPECT_EQ(r.row(repeat_row), "*ANOTHER RUN? <Y/N>") << c.typed;
    EXPECT_EQ(r.cursor, (Cursor{repeat_row, 22, false})) << c.typed;
    EXPECT_EQ(r.beeps, 0u) << c.typed;
  }
}

TEST(ReturnLossToVswrDialogue, ResultLines) {
  expect_direction("3\rV\r", "*** CONVERT RETURN LOSS TO VSWR ***", "*ENTER RETURN LOSS, dB  ",
                   {
                       // rho = 0.1, VSWR 1.1 / 0.9; "**" has no blank of its own
                       {"20", "** 20  dB RETURN LOSS = 1.222222  VSWR"},
                       {"3", "** 3  dB RETURN LOSS = 5.848043  VSWR"},
                       {"2.6E-7", "** 2.6E-07  dB RETURN LOSS = 3.355443E+07  VSWR"},
                       // below about 2.6E-07 dB rho rounds to 1: 2 / 0
                       {".0000001", "** .0000001  dB RETURN LOSS = INF  VSWR"},
                   });
}

TEST(VswrToReturnLossDialogue, ResultLines) {
  expect_direction("3\rR\r", "*** CONVERT VSWR TO RETURN LOSS ***", "*ENTER VSWR  ",
                   {
                       {"2", "** A VSWR OF 2  = 9.542425  dB RETURN LOSS"},     // 20 log10(3)
                       {"1.5", "** A VSWR OF 1.5  = 13.9794  dB RETURN LOSS"},  // 20 log10(5)
                       // the next 32-bit value above 1 shows as 1
                       {"1.0000001", "** A VSWR OF 1  = 144.4944  dB RETURN LOSS"},
                       // through 2.302585: the exact ln 10 would show 60.00879
                       {"1.002", "** A VSWR OF 1.002  = 60.0088  dB RETURN LOSS"},
                       {"100000000", "** A VSWR OF 1E+08  = 0  dB RETURN LOSS"},  // rho is 1
                   });
}

TEST(VswrToMismatchLossDialogue, ResultLines) {
  expect_direction(
      "4\rM\r", "*** CONVERT VSWR TO MISMATCH LOSS ***", "*ENTER VSWR  ",
      {
          // 10 log10(9/8): a point and seven digits
          {"2", "** A VSWR OF 2  RESULTS IN .5115252  dB OF MISMATCH LOSS"},
          {"3", "** A VSWR OF 3  RESULTS IN 1.249387  dB OF MISMATCH LOSS"},  // 10 log10(4/3)
          {"1.25", "** A VSWR OF 1.25  RESULTS IN 5.395029E-02  dB OF MISMATCH LOSS"},
          {"1.0000001", "** A VSWR OF 1  RESULTS IN 0  dB OF MISMATCH LOSS"},
          // 2^24 still gives a finite loss, about 69 dB
          {"16777216", "** A VSWR OF 1.677722E+07  RESULTS IN 69.2369  dB OF MISMATCH LOSS"},
      });
}

// For 2^24 + 4, S - 1 and 1 + S round alike, rho is 1 and ln(1 - rho * rho) is error 5.
TEST(VswrToMismatchLossDialogue, VswrWhoseCoefficientIsOneEndsInTheErrorTrap) {
  const auto r = replay_from_menu("4\rM\r16777220\r\r");
  EXPECT_EQ(r.row(3), "*ENTER VSWR  16777220");
  EXPECT_TRUE(shows_trap_report(r.final, 5, 3000));
  EXPECT_TRUE(ended_by_trap(r));
}

TEST(MismatchLossToVswrDialogue, ResultLines) {
  expect_direction(
      "4\rV\r", "*** CONVERT MISMATCH LOSS TO VSWR ***", "*ENTER MISMATCH LOSS, dB  ",
      {
          // rho = sqrt(1 - 10^(-0.1)); the line ends with the number's trailing blank
          {"1", "** A MISMATCH LOSS OF 1  dB RESULTS FROM A VSWR OF 2.659723"},
          {"0", "** A MISMATCH LOSS OF 0  dB RESULTS FROM A VSWR OF 1"},  // 0 is accepted
          // the loss that a VSWR of 2 gives, typed back as shown
          {".5115252", "** A MISMATCH LOSS OF .5115252  dB RESULTS FROM A VSWR OF 2"},
          // through 2.718282: 10^(-ML/10) would give 2.283324
          {".72", "** A MISMATCH LOSS OF .72  dB RESULTS FROM A VSWR OF 2.283325"},
          {"72.2", "** A MISMATCH LOSS OF 72.2  dB RESULTS FROM A VSWR OF 3.355443E+07"},
          {"73", "** A MISMATCH LOSS OF 73  dB RESULTS FROM A VSWR OF INF"},  // rho rounds to 1
      });
}

TEST(MismatchLossToVswrDialogue, LossBelowZeroIsAskedAgain) {
  const auto r = replay_from_menu("4\rV\r-1\r-.001\r3\r");
  EXPECT_EQ(r.row(3), "*ENTER MISMATCH LOSS, dB  -1");
  EXPECT_EQ(r.row(4), "*ENTER MISMATCH LOSS, dB  -.001");
  EXPECT_EQ(r.row(5), "*ENTER MISMATCH LOSS, dB  3");
  EXPECT_EQ(r.row(7), "** A MISMATCH LOSS OF 3  dB RESULTS FROM A VSWR OF 5.808899");
  EXPECT_EQ(r.beeps, 2u);
}

TEST(VswrToReflectionDialogue, ResultLines) {
  expect_direction(
      "5\rR\r", "*** CONVERT VSWR TO VOLTAGE REFLECTION COEFFICIENT ***", "*ENTER VSWR  ",
      {
          {"3", "** A VSWR OF 3  IS EQUAL TO A VOLTAGE REFLECTION COEFFICIENT OF .5"},
          {"2", "** A VSWR OF 2  IS EQUAL TO A VOLTAGE REFLECTION COEFFICIENT OF .3333333"},
          {"1.0000001",
           "** A VSWR OF 1  IS EQUAL TO A VOLTAGE REFLECTION COEFFICIENT OF 5.960464E-08"},
          {"100000000", "** A VSWR OF 1E+08  IS EQUAL TO A VOLTAGE REFLECTION COEFFICIENT OF 1"},
          // the coefficient would pass column 80, so it starts the next row
          {"12345678",
           "** A VSWR OF 1.234568E+07  IS EQUAL TO A VOLTAGE REFLECTION COEFFICIENT OF",
           " .9999998"},
      });
}

TEST(ReflectionToVswrDialogue, ResultLines) {
  expect_direction(
      "5\rV\r", "*** CONVERT VOLTAGE REFLECTION COEFFICIENT TO VSWR ***",
      "*ENTER VOLTAGE REFLECTION COEFFICIENT  ",
      {
          {"0", "** A VOLTAGE REFLECTION COEFFICIENT OF 0  IS EQUAL TO A VSWR OF 1"},
          {".5", "** A VOLTAGE REFLECTION COEFFICIENT OF .5  IS EQUAL TO A VSWR OF 3"},
          {".25", "** A VOLTAGE REFLECTION COEFFICIENT OF .25  IS EQUAL TO A VSWR OF 1.666667"},
          // the VSWR in E notation would pass column 80, so it starts the next row
          {".9999999", "** A VOLTAGE REFLECTION COEFFICIENT OF .9999999  IS EQUAL TO A VSWR OF",
           " 1.677722E+07"},
      });
}

TEST(ReflectionToVswrDialogue, CoefficientOutsideZeroToBelowOneIsAskedAgain) {
  const auto r = replay_from_menu("5\rV\r1\r-.1\r1.5\r.5\r");
  EXPECT_EQ(r.row(3), "*ENTER VOLTAGE REFLECTION COEFFICIENT  1");
  EXPECT_EQ(r.row(4), "*ENTER VOLTAGE REFLECTION COEFFICIENT  -.1");
  EXPECT_EQ(r.row(5), "*ENTER VOLTAGE REFLECTION COEFFICIENT  1.5");
  EXPECT_EQ(r.row(6), "*ENTER VOLTAGE REFLECTION COEFFICIENT  .5");
  EXPECT_EQ(r.row(8), "** A VOLTAGE REFLECTION COEFFICIENT OF .5  IS EQUAL TO A VSWR OF 3");
  EXPECT_EQ(r.beeps, 3u);
}

// The VSWR prompts of these three items refuse 1 and below, each on its own prompt.
TEST(ReflectionDialogues, VswrNotAboveOneIsAskedAgain) {
  for (const char* choice : {"3\rR\r", "4\rM\r", "5\rR\r"}) {
    const auto r = replay_from_menu(std::string(choice) + "1\r\r-2\r.5\r3\r");
    EXPECT_EQ(r.row(3), "*ENTER VSWR  1") << choice;
    EXPECT_EQ(r.row(4), "*ENTER VSWR") << choice;
    EXPECT_EQ(r.row(5), "*ENTER VSWR  -2") << choice;
    EXPECT_EQ(r.row(6), "*ENTER VSWR  .5") << choice;
    EXPECT_EQ(r.row(7), "*ENTER VSWR  3") << choice;
    EXPECT_EQ(r.row(8), "") << choice;
    EXPECT_EQ(r.row(11), "*ANOTHER RUN? <Y/N>") << choice;
    EXPECT_EQ(r.beeps, 4u) << choice;
  }
}

TEST(ReflectionDialogues, ReturnLossNotAboveZeroIsAskedAgain) {
  const auto r = replay_from_menu("3\rV\r0\r-20\r20\r");
  EXPECT_EQ(r.row(3), "*ENTER RETURN LOSS, dB  0");
  EXPECT_EQ(r.row(4), "*ENTER RETURN LOSS, dB  -20");
  EXPECT_EQ(r.row(5), "*ENTER RETURN LOSS, dB  20");
  EXPECT_EQ(r.row(7), "** 20  dB RETURN LOSS = 1.222222  VSWR");
  EXPECT_EQ(r.beeps, 2u);
}

TEST(ReflectionDialogues, LetteredQuestions) {
  const struct {
    const char* item;
    const char* question;
    const char* letter;
    const char* title;
  } cases[] = {
      {"3", "*FIND VSWR OR RETURN LOSS? <V/R/eXit>", "v", "*** CONVERT RETURN LOSS TO VSWR ***"},
      {"3", "*FIND VSWR OR RETURN LOSS? <V/R/eXit>", "r", "*** CONVERT VSWR TO RETURN LOSS ***"},
      {"4", "*FIND VSWR OR MISMATCH LOSS? <V/M/eXit>", "v",
       "*** CONVERT MISMATCH LOSS TO VSWR ***"},
      {"4", "*FIND VSWR OR MISMATCH LOSS? <V/M/eXit>", "m",
       "*** CONVERT VSWR TO MISMATCH LOSS ***"},
      {"5", "*FIND VSWR OR REFLECTION COEFFICIENT? <V/R/eXit>", "v",
       "*** CONVERT VOLTAGE REFLECTION COEFFICIENT TO VSWR ***"},
      {"5", "*FIND VSWR OR REFLECTION COEFFICIENT? <V/R/eXit>", "r",
       "*** CONVERT VSWR TO VOLTAGE REFLECTION COEFFICIENT ***"},
  };
  for (const auto& c : cases) {
    const std::string item = std::string(c.item) + "\r";
    // The question with the cursor two blanks after it.
    auto r = replay_from_menu(item);
    EXPECT_EQ(r.row(1), c.question);
    EXPECT_EQ(r.cursor, (Cursor{1, static_cast<int>(std::string(c.question).size()) + 3, false}));
    // A lower-case letter chooses its direction, whose Y shows the title again.
    r = replay_from_menu(item + c.letter + "\r");
    EXPECT_EQ(r.row(1), c.title) << c.item << c.letter;
    // Enter alone, the letter with a blank, a doubled letter: beep, cleared screen, again.
    for (const std::string& bad : {std::string(), std::string(c.letter) + " ",
                                  std::string(c.letter) + c.letter}) {
      r = replay_from_menu(item + bad + "\r");
      EXPECT_EQ(r.row(1), c.question) << c.item << " [" << bad << "]";
      EXPECT_EQ(r.row(2), "") << c.item << " [" << bad << "]";
      EXPECT_EQ(r.beeps, 1u) << c.item << " [" << bad << "]";
    }
    // x goes to the main menu.
    r = replay_from_menu(item + "x\r");
    EXPECT_EQ(r.row(1), "*** MAIN MENU ***") << c.item;
  }
}

TEST(ReflectionDialogues, RepeatQuestions) {
  const struct {
    const char* run;
    const char* title;
    int repeat_row;
  } cases[] = {
      {"3\rV\r20\r", "*** CONVERT RETURN LOSS TO VSWR ***", 7},
      {"3\rR\r2\r", "*** CONVERT VSWR TO RETURN LOSS ***", 7},
      {"4\rM\r2\r", "*** CONVERT VSWR TO MISMATCH LOSS ***", 7},
      {"4\rV\r1\r", "*** CONVERT MISMATCH LOSS TO VSWR ***", 7},
      {"5\rR\r2\r", "*** CONVERT VSWR TO VOLTAGE REFLECTION COEFFICIENT ***", 7},
      {"5\rV\r.5\r", "*** CONVERT VOLTAGE REFLECTION COEFFICIENT TO VSWR ***", 7},
  };
  for (const auto& c : cases) {
    // y: the same direction again from its title, on a cleared screen.
    auto r = replay_from_menu(std::string(c.run) + "y\r");
    EXPECT_EQ(r.row(1), c.title) << c.run;
    EXPECT_EQ(r.row(4), "") << c.run;
    EXPECT_EQ(r.row(5), "") << c.run;
    // Another answer: a beep and the question again on the next row.
    r = replay_from_menu(std::string(c.run) + "NO\r");
    EXPECT_EQ(r.row(c.repeat_row), "*ANOTHER RUN? <Y/N>  NO") << c.run;
    EXPECT_EQ(r.row(c.repeat_row + 1), "*ANOTHER RUN? <Y/N>") << c.run;
    EXPECT_EQ(r.beeps, 1u) << c.run;
    // n: the main menu.
    r = replay_from_menu(std::string(c.run) + "n\r");
    EXPECT_EQ(r.row(1), "*** MAIN MENU ***") << c.run;
  }
}

}  // namespace
