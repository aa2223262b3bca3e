// Menu items 9, 10 and 11 through the whole program on the in-memory console. Each test
// types its keys from the start and compares whole screen rows. Each number of a result line
// is the Number text that tests/expected/far_field.py works out for the typed answers;
// tests/expected/far_field.txt lists them and `make test-expected` checks both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/replay.h"

namespace {

using zephira::testing::replay_from_menu;
using zephira::testing::Replay;
using zephira::testing::rows_from;
using zephira::testing::shows_trap_report;
using zephira::testing::whole_page;

const std::string kTitle9 = "*** COMPUTE FAR-FIELD PATH LOSS FOR ISOTROPIC ANTENNAS ***";
const std::string kTitle10 = "*** COMPUTE FAR-FIELD ELECTRIC FIELD STRENGTH ***";
const std::string kTitle11 = "*** COMPUTE FAR-FIELD SITE ATTENUATION ***";
const std::string kContinue = "*CONTINUE? <Y/N>  ";
const std::string kFrequency = "*ENTER FREQUENCY, MHz  ";
const std::string kDistance = "*ENTER DISTANCE, METERS  ";
const std::string kDistance10 = "*ENTER DISTANCE FROM TRANSMIT ANTENNA, METERS  ";
const std::string kPower10 = "*ENTER POWER APPLIED TO TRANSMIT ANTENNA, dBm  ";
const std::string kTransmitGain = "*ENTER TRANSMIT ANTENNA GAIN, dBi  ";
const std::string kReceiveGain = "*ENTER RECEIVE ANTENNA GAIN, dBi  ";
const std::string kCableLoss10 = "*ENTER CABLE LOSSES, dB  ";
const std::string kCableLoss11 = "*ENTER COMBINED CABLE LOSS, dB  ";
const std::string kVswr = "*ENTER VSWR (>=1)  ";
const std::string kAnotherRun = "*ANOTHER RUN? <Y/N>";

// The two rows of each caution, as the page shows them.
const std::vector<std::string> kCaution9 = {
    "** CAUTION:  SPECIFIED DISTANCE IS LESS THAN ONE WAVELENGTH - CONFIRM PATH LOSS",
    "   WITH NEAR-FIELD ANALYSIS"};
const std::vector<std::string> kCaution10 = {
    "** CAUTION:  SPECIFIED DISTANCE IS LESS THAN ONE WAVELENGTH - CONFIRM RESULTS",
    "   WITH NEAR-FIELD ANALYSIS"};
const std::vector<std::string> kCaution11 = {
    "** CAUTION:  SPECIFIED DISTANCE < 1 WAVELENGTH - CONFIRM PATH LOSS WITH NEAR-",
    "   FIELD ANALYSIS"};

std::string distance_row(const std::string& wavelengths, const std::string& frequency) {
  return "** THE SPECIFIED DISTANCE IS" + wavelengths + "  WAVELENGTH(S) AT" + frequency + "  MHz";
}

// The rows from `first` on: the distance row, and the caution with its blank line when
// `caution` is given, then the blank line and the repeat question.
void expect_tail(const Replay& r, int first, const std::string& distance,
                 const std::vector<std::string>* caution) {
  std::vector<std::string> rows = {distance};
  if (caution != nullptr) {
    rows.push_back("");
    rows.insert(rows.end(), caution->begin(), caution->end());
  }
  rows.push_back("");
  rows.push_back(kAnotherRun);
  EXPECT_TRUE(rows_from(r.final, first, rows));
  EXPECT_EQ(r.row(first + static_cast<int>(rows.size())), "");
}

// --- Menu item 9 ---

TEST(FarFieldPathLossDialogue, WorkedValue) {
  // PL = 20 log10(100 pi 1000 / 75) = 72.44177; NW = the 32-bit 1000/3; no caution.
  const Replay r = replay_from_menu("9\rY\r100\r1000\r");
  EXPECT_TRUE(
      whole_page(r.final, {kTitle9, "", kContinue + "Y", "", kFrequency + "100", kDistance + "1000",
                           "", "** THE FAR-FIELD PATH LOSS IS 72.44177  dB",
                           distance_row(" 333.3333", " 100"), "", kAnotherRun}));
  EXPECT_EQ(r.beeps, 0u);
}

TEST(FarFieldPathLossDialogue, CautionTestIsStrict) {
  struct Case {
    const char* frequency;
    const char* distance;
    const char* loss;         // Number text of PL
    const char* wavelengths;  // Number text of NW
    bool caution;
  };
  const Case cases[] = {
      // 1 MHz, 1 m: PL -27.55823, its minus sign right after "IS"; NW the 32-bit 1/300.
      {"1", "1", "-27.55823", " 3.333333E-03", true},
      // Exactly one wavelength: no caution.
      {"300", "1", " 21.9842", " 1", false},
      {"100", "3", " 21.9842", " 1", false},
      // The 32-bit value just below 3 m: NW .99999994, shown as .9999999, and the caution.
      {"100", "2.9999998", " 21.9842", " .9999999", true},
      // 300 / F overflows: WL is infinite, NW 0 and the caution appears.
      {"1E-37", "1", "-767.5582", " 0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.frequency) + " MHz, " + c.distance + " m");
    const Replay r =
        replay_from_menu("9\ry\r" + std::string(c.frequency) + "\r" + c.distance + "\r");
    EXPECT_EQ(r.row(8), "** THE FAR-FIELD PATH LOSS IS" + std::string(c.loss) + "  dB");
    const std::string frequency =
        c.frequency == std::string("1E-37") ? " 1E-37" : std::string(" ") + c.frequency;
    expect_tail(r, 9, distance_row(c.wavelengths, frequency), c.caution ? &kCaution9 : nullptr);
  }
}

TEST(FarFieldPathLossDialogue, InfiniteResultsAreShownWithoutError) {
  const Replay r = replay_from_menu("9\ry\r1E38\r1E38\r");
  EXPECT_EQ(r.row(8), "** THE FAR-FIELD PATH LOSS IS INF  dB");
  expect_tail(r, 9, distance_row(" INF", " 1E+38"), nullptr);
}

TEST(FarFieldPathLossDialogue, ChecksAskTheirOwnPromptAgain) {
  const Replay r = replay_from_menu("9\ry\r0\r100\r0\r-3\r1000\r");
  EXPECT_EQ(r.row(5), kFrequency + "0");
  EXPECT_EQ(r.row(6), kFrequency + "100");
  EXPECT_EQ(r.row(7), kDistance + "0");
  EXPECT_EQ(r.row(8), kDistance + "-3");
  EXPECT_EQ(r.row(9), kDistance + "1000");
  EXPECT_EQ(r.row(11), "** THE FAR-FIELD PATH LOSS IS 72.44177  dB");
  EXPECT_EQ(r.beeps, 3u);
}

TEST(FarFieldPathLossDialogue, ContinueQuestion) {
  // Another answer beeps and shows the title and the question again on a cleared screen.
  const Replay other = replay_from_menu("9\rYES\r");
  EXPECT_TRUE(whole_page(other.final, {kTitle9, "", "*CONTINUE? <Y/N>"}));
  EXPECT_EQ(other.beeps, 1u);
  EXPECT_EQ(replay_from_menu("9\rn\r").row(1), "*** MAIN MENU ***");
  EXPECT_EQ(replay_from_menu("9\rN\r").row(1), "*** MAIN MENU ***");
}

TEST(FarFieldPathLossDialogue, RepeatGoesStraightToTheFrequencyPrompt) {
  const Replay y = replay_from_menu("9\ry\r100\r1000\ry\r300\r1\r");
  EXPECT_TRUE(whole_page(y.final, {kFrequency + "300", kDistance + "1", "",
                                   "** THE FAR-FIELD PATH LOSS IS 21.9842  dB",
                                   distance_row(" 1", " 300"), "", kAnotherRun}));
  const Replay other = replay_from_menu("9\ry\r100\r1000\rmaybe\r");
  EXPECT_EQ(other.row(11), kAnotherRun + "  maybe");
  EXPECT_EQ(other.row(12), kAnotherRun);
  EXPECT_EQ(other.beeps, 1u);
  EXPECT_EQ(replay_from_menu("9\ry\r100\r1000\rn\r").row(1), "*** MAIN MENU ***");
}

TEST(FarFieldPathLossDialogue, ArgumentRoundingToZeroReachesTheErrorTrap) {
  const Replay r = replay_from_menu("9\ry\r1E-25\r1E-25\r");
  EXPECT_EQ(r.row(6), kDistance + "1E-25");
  EXPECT_TRUE(shows_trap_report(r.final, 8, 4200));
}

// --- Menu item 10 ---

std::string run10(const std::string& frequency, const std::string& distance,
                  const std::string& vswr) {
  return "10\ry\r" + frequency + "\r" + distance + "\r30\r0\r0\r" + vswr + "\r";
}

TEST(FarFieldFieldStrengthDialogue, WorkedValue) {
  // E = (100 * 7255.197) * 10^((30 - 72.44177) / 20) = 5477.225 uV/m.
  const Replay r = replay_from_menu(run10("100", "1000", "1"));
  EXPECT_TRUE(whole_page(
      r.final, {kTitle10, "", kContinue + "y", "", kFrequency + "100", kDistance10 + "1000",
                kPower10 + "30", kTransmitGain + "0", kCableLoss10 + "0", kVswr + "1", "",
                "** FAR-FIELD ELECTRIC FIELD STRENGTH IS 5477.225  uV/m",
                distance_row(" 333.3333", " 100"), "", kAnotherRun}));
}

TEST(FarFieldFieldStrengthDialogue, CautionComparesDistanceWithWavelength) {
  struct Case {
    const char* distance;
    const char* vswr;
    const char* field;        // Number text of E
    const char* wavelengths;  // Number text of D / WL
    bool caution;
  };
  const Case cases[] = {
      // VSWR 2: ML = 10 log10(9/8) through the 32-bit 1/3; E lower by that: 5163.976.
      {"1000", "2", " 5163.976", " 333.3333", false},
      {"2.9", "1", " 1888698", " .9666667", true},
      // D equals WL: no caution.
      {"3", "1", " 1825742", " 1", false},
      {"2.9999998", "1", " 1825742", " .9999999", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.distance) + " m, VSWR " + c.vswr);
    const Replay r = replay_from_menu(run10("100", c.distance, c.vswr));
    EXPECT_EQ(r.row(12),
              "** FAR-FIELD ELECTRIC FIELD STRENGTH IS" + std::string(c.field) + "  uV/m");
    expect_tail(r, 13, distance_row(c.wavelengths, " 100"), c.caution ? &kCaution10 : nullptr);
  }
}

TEST(FarFieldFieldStrengthDialogue, ChecksAtTheirBoundaries) {
  // A cable loss of -0.01 and a VSWR of 0.99 are refused; 0 and exactly 1 are accepted.
  // The power and the gain are taken as typed, also negative.
  const Replay r = replay_from_menu("10\ry\r100\r1000\r-10\r-3\r-0.01\r0\r0.99\r1\r");
  EXPECT_EQ(r.row(7), kPower10 + "-10");
  EXPECT_EQ(r.row(8), kTransmitGain + "-3");
  EXPECT_EQ(r.row(9), kCableLoss10 + "-0.01");
  EXPECT_EQ(r.row(10), kCableLoss10 + "0");
  EXPECT_EQ(r.row(11), kVswr + "0.99");
  EXPECT_EQ(r.row(12), kVswr + "1");
  EXPECT_EQ(r.beeps, 2u);
}

TEST(FarFieldFieldStrengthDialogue, ContinueAndRepeat) {
  EXPECT_TRUE(whole_page(replay_from_menu("10\rno\r").final, {kTitle10, "", "*CONTINUE? <Y/N>"}));
  const Replay y = replay_from_menu(run10("100", "1000", "1") + "Y\r");
  EXPECT_TRUE(whole_page(y.final, {"*ENTER FREQUENCY, MHz"}));
  EXPECT_EQ(y.cursor.col, static_cast<int>(kFrequency.size()) + 1);
  EXPECT_EQ(replay_from_menu(run10("100", "1000", "1") + "N\r").row(1), "*** MAIN MENU ***");
}

TEST(FarFieldFieldStrengthDialogue, ErrorsReachTheErrorTrap) {
  struct Case {
    std::string typed;
    int line;
  };
  const Case cases[] = {
      {run10("100", "1000", "40000000"), 10270},
      {run10("1E-25", "1E-25", "1"), 10280},
  };
  for (const auto& c : cases) {
    const Replay r = replay_from_menu(c.typed);
    EXPECT_TRUE(shows_trap_report(r.final, 12, c.line));
  }
}

// --- Menu item 11 ---

std::string run11(const std::string& frequency, const std::string& distance,
                  const std::string& gains_and_loss) {
  return "11\ry\r" + frequency + "\r" + distance + "\r" + gains_and_loss;
}

TEST(FarFieldSiteAttenuationDialogue, WorkedValue) {
  const Replay r = replay_from_menu(run11("100", "10", "10\r3\r2\r"));
  // 20 + 40 - 27.55822 - 10 - 3 + 2 = 21.44178; NW the 32-bit 10/3.
  EXPECT_TRUE(
      whole_page(r.final, {kTitle11, "", kContinue + "y", "", kFrequency + "100", kDistance + "10",
                           kTransmitGain + "10", kReceiveGain + "3", kCableLoss11 + "2", "",
                           "** THE FAR-FIELD SITE ATTENUATION IS 21.44178  dB",
                           distance_row(" 3.333333", " 100"), "", kAnotherRun}));
}

TEST(FarFieldSiteAttenuationDialogue, DiffersFromThePathLossOfTheSamePathInTheLastDigit) {
  // The site attenuation takes the logarithms of F and D apart and subtracts 27.55822.
  struct Case {
    const char* frequency;
    const char* distance;
    const char* path_loss;
    const char* attenuation;
  };
  const Case cases[] = {
      {"100", "1000", " 72.44177", " 72.44179"},
      {"1", "1", "-27.55823", "-27.55822"},
  };
  for (const auto& c : cases) {
    const Replay nine =
        replay_from_menu("9\ry\r" + std::string(c.frequency) + "\r" + c.distance + "\r");
    EXPECT_EQ(nine.row(8), "** THE FAR-FIELD PATH LOSS IS" + std::string(c.path_loss) + "  dB");
    const Replay eleven = replay_from_menu(run11(c.frequency, c.distance, "0\r0\r0\r"));
    EXPECT_EQ(eleven.row(11),
              "** THE FAR-FIELD SITE ATTENUATION IS" + std::string(c.attenuation) + "  dB");
  }
}

TEST(FarFieldSiteAttenuationDialogue, CautionWrapsAfterNear) {
  const Replay r = replay_from_menu(run11("1", "1", "0\r0\r0\r"));
  expect_tail(r, 12, distance_row(" 3.333333E-03", " 1"), &kCaution11);
  // Exactly one wavelength: no caution.
  expect_tail(replay_from_menu(run11("100", "3", "0\r0\r0\r")), 12, distance_row(" 1", " 100"),
              nullptr);
}

TEST(FarFieldSiteAttenuationDialogue, ChecksAtTheirBoundaries) {
  // Negative gains are taken as typed; a combined loss of -0.01 is refused, 0 accepted.
  // 60 + 40 - 27.55822 + 3 + 2.5 = 77.94179.
  const Replay r = replay_from_menu(run11("0", "-1\r100", "1000\r-3\r-2.5\r-0.01\r0\r"));
  EXPECT_EQ(r.row(5), kFrequency + "0");
  EXPECT_EQ(r.row(6), kFrequency + "-1");
  EXPECT_EQ(r.row(7), kFrequency + "100");
  EXPECT_EQ(r.row(8), kDistance + "1000");
  EXPECT_EQ(r.row(9), kTransmitGain + "-3");
  EXPECT_EQ(r.row(10), kReceiveGain + "-2.5");
  EXPECT_EQ(r.row(11), kCableLoss11 + "-0.01");
  EXPECT_EQ(r.row(12), kCableLoss11 + "0");
  EXPECT_EQ(r.row(14), "** THE FAR-FIELD SITE ATTENUATION IS 77.94179  dB");
  EXPECT_EQ(r.beeps, 3u);
}

TEST(FarFieldSiteAttenuationDialogue, RepeatGoesStraightToTheFrequencyPrompt) {
  const Replay y = replay_from_menu(run11("100", "10", "10\r3\r2\r") + "y\r");
  EXPECT_TRUE(whole_page(y.final, {"*ENTER FREQUENCY, MHz"}));
  EXPECT_EQ(y.cursor.row, 1);
  EXPECT_EQ(y.cursor.col, static_cast<int>(kFrequency.size()) + 1);
  const Replay other = replay_from_menu("11\r\r");
  EXPECT_TRUE(whole_page(other.final, {kTitle11, "", "*CONTINUE? <Y/N>"}));
  EXPECT_EQ(other.beeps, 1u);
}

}  // namespace
