// Menu items 1 and 2 through the whole program on the in-memory console. Each number of a
// result line is the Number text that tests/expected/power_levels.py works out for the typed
// answers without the program's code; tests/expected/power_levels.txt lists them and
// `make test-expected` checks both.
#include <gtest/gtest.h>

#include <string>

#include "support/replay.h"

namespace {

using zephira::console::Cursor;
using zephira::testing::ended_by_trap;
using zephira::testing::replay_from_menu;
using zephira::testing::shows_trap_report;

// The road of one request: 0 dBm into 50 ohms is sqrt(0.05) V.
TEST(DbmToMicrovoltsDialogue, WholeScreenOfOneRequest) {
  const auto r = replay_from_menu("1\rM\r0\r50\r");
  const std::string expected[] = {
      "*** CONVERT dBm TO MICROVOLTS AT SPECIFIED RESISTIVE IMPEDANCE ***",
      "",
      "*ENTER POWER, dBm  0",
      "*ENTER IMPEDANCE, OHMS  50",
      "",
      "**  0  dBm =  223606.8  MICROVOLTS INTO 50  OHMS",
      "",
      "*ANOTHER RUN? <Y/N>",
      "",
  };
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(r.row(row), expected[row - 1]) << "row " << row;
  EXPECT_EQ(r.cursor, (Cursor{8, 22, false}));
  EXPECT_EQ(r.beeps, 0u);
}

TEST(DbmToMicrovoltsDialogue, NGoesToTheMainMenu) {
  const auto r = replay_from_menu("1\rM\r0\r50\rN\r");
  EXPECT_EQ(r.row(1), "*** MAIN MENU ***");
  EXPECT_EQ(r.beeps, 0u);
}

TEST(DbmToMicrovoltsDialogue, ResultLines) {
  const struct {
    const char* answers;
    const char* result;
  } cases[] = {
      // just under 1 microvolt: a point and seven digits
      {"-107\r50\r", "** -107  dBm =  .9988151  MICROVOLTS INTO 50  OHMS"},
      {"10\r50\r", "**  10  dBm =  707106.8  MICROVOLTS INTO 50  OHMS"},     // sqrt(0.5) V
      {"0\r75\r", "**  0  dBm =  273861.3  MICROVOLTS INTO 75  OHMS"},      // sqrt(0.075) V
      {"-422\r1\r", "** -422  dBm =  0  MICROVOLTS INTO 1  OHMS"},          // watts round to 0
      {"399\r50\r", "**  399  dBm =  INF  MICROVOLTS INTO 50  OHMS"},       // W * Z overflows
      {"\r50\r", "**  0  dBm =  223606.8  MICROVOLTS INTO 50  OHMS"},       // Enter alone: 0 dBm
  };
  for (const auto& c : cases) {
    const auto r = replay_from_menu(std::string("1\rM\r") + c.answers);
    EXPECT_EQ(r.row(6), c.result) << c.answers;
    EXPECT_EQ(r.row(8), "*ANOTHER RUN? <Y/N>") << c.answers;
  }
}

// A refused impedance asks for the impedance again on the next row; the power stays.
TEST(DbmToMicrovoltsDialogue, ImpedanceNotAboveZeroIsAskedAgain) {
  const auto r = replay_from_menu("1\rM\r-3\r-50\r\r50\r");
  EXPECT_EQ(r.row(3), "*ENTER POWER, dBm  -3");
  EXPECT_EQ(r.row(4), "*ENTER IMPEDANCE, OHMS  -50");
  EXPECT_EQ(r.row(5), "*ENTER IMPEDANCE, OHMS");
  EXPECT_EQ(r.row(6), "*ENTER IMPEDANCE, OHMS  50");
  EXPECT_EQ(r.row(8), "** -3  dBm =  158301.5  MICROVOLTS INTO 50  OHMS");
  EXPECT_EQ(r.beeps, 2u);
}

TEST(DbmToMicrovoltsDialogue, RepeatQuestion) {
  // An unaccepted answer beeps and asks again below, without clearing.
  auto r = replay_from_menu("1\rM\r0\r50\rYES\r");
  EXPECT_EQ(r.row(6), "**  0  dBm =  223606.8  MICROVOLTS INTO 50  OHMS");
  EXPECT_EQ(r.row(8), "*ANOTHER RUN? <Y/N>  YES");
  EXPECT_EQ(r.row(9), "*ANOTHER RUN? <Y/N>");
  EXPECT_EQ(r.beeps, 1u);
  // y runs the same direction again from its title on a cleared screen.
  r = replay_from_menu("1\rM\r0\r50\ry\r");
  EXPECT_EQ(r.row(1), "*** CONVERT dBm TO MICROVOLTS AT SPECIFIED RESISTIVE IMPEDANCE ***");
  EXPECT_EQ(r.row(2), "");
  EXPECT_EQ(r.row(3), "*ENTER POWER, dBm");
  EXPECT_EQ(r.row(4), "");
  EXPECT_EQ(r.beeps, 0u);
}

TEST(DbmMicrovoltsQuestion, LettersAndUnacceptedAnswers) {
  auto r = replay_from_menu("1\rm\r");
  EXPECT_EQ(r.row(1), "*** CONVERT dBm TO MICROVOLTS AT SPECIFIED RESISTIVE IMPEDANCE ***");
  r = replay_from_menu("1\rd\r");
  EXPECT_EQ(r.row(1), "*** CONVERT MICROVOLTS TO dBm AT SPECIFIED RESISTIVE IMPEDANCE ***");
  r = replay_from_menu("1\rx\r");
  EXPECT_EQ(r.row(1), "*** MAIN MENU ***");
  for (const char* answer : {"\r", "DM\r", "Q\r", " D\r", "D \r"}) {
    r = replay_from_menu(std::string("1\r") + answer);
    EXPECT_EQ(r.row(1), "*FIND dBm OR MICROVOLTS? <D/M/eXit>") << answer;
    EXPECT_EQ(r.row(2), "") << answer;
    EXPECT_EQ(r.cursor, (Cursor{1, 38, false})) << answer;
    EXPECT_EQ(r.beeps, 1u) << answer;
  }
}

TEST(MicrovoltsToDbmDialogue, ResultLines) {
  const struct {
    const char* answers;
    const char* result;
  } cases[] = {
      // 10 log10(2E-11), about -106.99: the minus sign where a blank would stand
      {"1\r50\r", "**  1  MICROVOLTS = -106.9897  dBm INTO 50  OHMS"},
      {"1000000\r50\r", "**  1000000  MICROVOLTS =  13.0103  dBm INTO 50  OHMS"},  // 10 log10(20)
      // the voltage that 0 dBm gives into 50 ohms does not come back as 0 dBm
      {"223606.8\r50\r", "**  223606.8  MICROVOLTS = -2.588597E-07  dBm INTO 50  OHMS"},
      {"12\r50\r", "**  12  MICROVOLTS = -85.40608  dBm INTO 50  OHMS"},  // V*V, /Z, *1000
      {"5E24\r50\r", "**  5E+24  MICROVOLTS =  INF  dBm INTO 50  OHMS"},
  };
  for (const auto& c : cases) {
    const auto r = replay_from_menu(std::string("1\rD\r") + c.answers);
    EXPECT_EQ(r.row(1), "*** CONVERT MICROVOLTS TO dBm AT SPECIFIED RESISTIVE IMPEDANCE ***");
    EXPECT_EQ(r.row(6), c.result) << c.answers;
    EXPECT_EQ(r.row(8), "*ANOTHER RUN? <Y/N>") << c.answers;
  }
}

TEST(MicrovoltsToDbmDialogue, RefusedVoltageAndImpedance) {
  const auto r = replay_from_menu("1\rD\r0\r-1\r1\r0\r50\r");
  EXPECT_EQ(r.row(3), "*ENTER VOLTAGE, MICROVOLTS  0");
  EXPECT_EQ(r.row(4), "*ENTER VOLTAGE, MICROVOLTS  -1");
  EXPECT_EQ(r.row(5), "*ENTER VOLTAGE, MICROVOLTS  1");
  EXPECT_EQ(r.row(6), "*ENTER IMPEDANCE, OHMS  0");  // asks the impedance, not the voltage
  EXPECT_EQ(r.row(7), "*ENTER IMPEDANCE, OHMS  50");
  EXPECT_EQ(r.row(9), "**  1  MICROVOLTS = -106.9897  dBm INTO 50  OHMS");
  EXPECT_EQ(r.beeps, 3u);
}

TEST(MicrovoltsToDbmDialogue, RepeatRunsTheSameDirection) {
  const auto r = replay_from_menu("1\rD\r1\r50\rY\r");
  EXPECT_EQ(r.row(1), "*** CONVERT MICROVOLTS TO dBm AT SPECIFIED RESISTIVE IMPEDANCE ***");
  EXPECT_EQ(r.row(3), "*ENTER VOLTAGE, MICROVOLTS");
  EXPECT_EQ(r.row(4), "");
}

// The power rounds to zero milliwatts, whose logarithm is error 5 on the formula's line.
TEST(MicrovoltsToDbmDialogue, TinyVoltageEndsInTheErrorTrap) {
  const auto r = replay_from_menu("1\rD\r1e-20\r50\r\r");
  EXPECT_EQ(r.row(3), "*ENTER VOLTAGE, MICROVOLTS  1e-20");
  EXPECT_EQ(r.row(4), "*ENTER IMPEDANCE, OHMS  50");
  EXPECT_TRUE(shows_trap_report(r.final, 6, 1960));
  EXPECT_EQ(r.row(10), "");
  EXPECT_TRUE(ended_by_trap(r));
}

TEST(DbmToMilliwattsDialogue, ResultLines) {
  const struct {
    const char* power;
    const char* result;
  } cases[] = {
      {"0", "**  0  dBm = 1  MILLIWATTS"},  // one blank after "="
      {"-30", "** -30  dBm = .001  MILLIWATTS"},
      {"30", "**  30  dBm = 1000  MILLIWATTS"},
      {"3.5", "**  3.5  dBm = 2.238721  MILLIWATTS"},
      {"-452", "** -452  dBm = 0  MILLIWATTS"},   // below about -451.545 dBm
      {"386", "**  386  dBm = INF  MILLIWATTS"},  // above about 385.32 dBm
      // 3.4028236E+38 is past the largest finite 32-bit number, which the answer gives
      {"340282360000000000000000000000000000000E-0", "**  3.402823E+38  dBm = INF  MILLIWATTS"},
      {"-340282360000000000000000000000000000000E-0", "** -3.402823E+38  dBm = 0  MILLIWATTS"},
  };
  for (const auto& c : cases) {
    const auto r = replay_from_menu(std::string("2\rM\r") + c.power + "\r");
    EXPECT_EQ(r.row(1), "*** CONVERT dBm TO MILLIWATTS ***");
    EXPECT_EQ(r.row(2), "");
    EXPECT_EQ(r.row(3), std::string("*ENTER POWER, dBm  ") + c.power);
    EXPECT_EQ(r.row(4), "");
    EXPECT_EQ(r.row(5), c.result) << c.power;
    EXPECT_EQ(r.row(6), "");
    EXPECT_EQ(r.row(7), "*ANOTHER RUN? <Y/N>") << c.power;
  }
}

TEST(MilliwattsToDbmDialogue, ResultLines) {
  const struct {
    const char* power;
    const char* result;
  } cases[] = {
      {"1", "**  1  MILLIWATTS =  0  dBm"},  // two blanks after "="
      {"2", "**  2  MILLIWATTS =  3.0103  dBm"},
      {".5", "**  .5  MILLIWATTS = -3.0103  dBm"},
      {"7", "**  7  MILLIWATTS =  8.450981  dBm"},  // through 2.302585: ln 10 gives 8.45098
  };
  for (const auto& c : cases) {
    const auto r = replay_from_menu(std::string("2\rD\r") + c.power + "\r");
    EXPECT_EQ(r.row(1), "*** CONVERT MILLIWATTS TO dBm ***");
    EXPECT_EQ(r.row(3), std::string("*ENTER POWER, MILLIWATTS  ") + c.power);
    EXPECT_EQ(r.row(5), c.result) << c.power;
    EXPECT_EQ(r.row(7), "*ANOTHER RUN? <Y/N>") << c.power;
  }
}

TEST(MilliwattsToDbmDialogue, PowerNotAboveZeroIsAskedAgain) {
  const auto r = replay_from_menu("2\rD\r0\r-1\r1\r");
  EXPECT_EQ(r.row(3), "*ENTER POWER, MILLIWATTS  0");
  EXPECT_EQ(r.row(4), "*ENTER POWER, MILLIWATTS  -1");
  EXPECT_EQ(r.row(5), "*ENTER POWER, MILLIWATTS  1");
  EXPECT_EQ(r.row(7), "**  1  MILLIWATTS =  0  dBm");
  EXPECT_EQ(r.beeps, 2u);
}

TEST(DbmMilliwattsDialogue, QuestionAndRepeat) {
  auto r = replay_from_menu("2\rQ\r");
  EXPECT_EQ(r.row(1), "*FIND dBm OR MILLIWATTS? <D/M/eXit>");
  EXPECT_EQ(r.beeps, 1u);
  r = replay_from_menu("2\rX\r");
  EXPECT_EQ(r.row(1), "*** MAIN MENU ***");
  r = replay_from_menu("2\rm\r0\ry\r");
  EXPECT_EQ(r.row(1), "*** CONVERT dBm TO MILLIWATTS ***");
  EXPECT_EQ(r.row(3), "*ENTER POWER, dBm");
  r = replay_from_menu("2\rd\r1\rn\r");
  EXPECT_EQ(r.row(1), "*** MAIN MENU ***");
  r = replay_from_menu("2\rd\r1\rY \r");
  EXPECT_EQ(r.row(7), "*ANOTHER RUN? <Y/N>  Y");
  EXPECT_EQ(r.row(8), "*ANOTHER RUN? <Y/N>");
  EXPECT_EQ(r.beeps, 1u);
}

}  // namespace
