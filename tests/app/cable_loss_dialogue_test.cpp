// Menu item 17, coaxial cable loss, through the whole program on the in-memory console.
//
// Expected fields come from tests/expected/coax_cable_loss.py (table coax_cable_loss.txt),
// which works every step with numpy.float32, Python floats and numpy.longdouble (80-bit), one
// rounding per operation in the width the module lists for it, and lays out "###.##" from the
// exact decimal expansion; the comments marked "Python" quote its intermediate figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/cable_loss.h"
#include "app/computations.h"
#include "app/program_state.h"
#include "console/checked_math.h"
#include "console/console.h"
#include "console/memory_backend.h"
#include "dialogue/dialogue.h"
#include "support/replay.h"

namespace {

using zephira::testing::replay;
using zephira::testing::replay_from_menu;
using zephira::testing::Replay;
using zephira::testing::rows_from;
using zephira::testing::shows_trap_report;
using zephira::testing::trap_report;

// From the start to the cable table menu: menu item 17 and Y at the continue question.
std::string item17(std::string_view keys) {
  return std::string(zephira::testing::kToMainMenu) + "17\rY\r" + std::string(keys);
}

std::string matched(std::string_view field) {
  return "** MATCHED CABLE ATTENUATION IS APPROXIMATELY" + std::string(field) + " dB";
}
std::string added(std::string_view field) {
  return "** ADDED ATTENUATION DUE TO VSWR IS APPROXIMATELY" + std::string(field) + " dB";
}
std::string total(std::string_view field) {
  return "** TOTAL ATTENUATION IS APPROXIMATELY" + std::string(field) + " dB";
}

// The rows that end at row 24 once the screen has scrolled, with row 25 left empty.
void expect_bottom_rows(const zephira::testing::Rows& s, const std::vector<std::string>& rows) {
  ASSERT_LE(rows.size(), 24u);
  const std::size_t first = 24 - rows.size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(s[first + i], rows[i]) << "row " << first + i + 1;
  }
  EXPECT_EQ(s[24], "") << "row 25";
}

const std::vector<std::string> kCableMenu = {
    " 1) RG-8, 8A, 10, 10A, 213, 215",
    " 2) RG-8 FOAM",
    " 3) RG-9",
    " 4) RG-9A, 9B, 214",
    " 5) RG-11, 11A, 12, 12A, 13, 13A, 216",
    " 6) RG-17, 17A, 18, 18A, 177, 218, 219",
    " 7) RG-55, 55A, 55B, 223",
    " 8) RG-58, 58B",
    " 9) RG-58A, 58C",
    "10) RG-58 FOAM",
    "11) RG-59, 59A, 59B",
    "12) RG-59 FOAM",
    "13) RG-62, 62A, 71, 71A, 71B",
    "14) RG-141, 141A, 142, 142A, 142B, 303",
    "15) RG-174",
    "16) RG-178, 178A, 196",
    "17) RG-179, 179A, 187",
    "18) 9914F",
    "19) 9913",
    "20) USER DEFINED",
    "",
    "*SELECT <1-20> FROM ABOVE COAXIAL CABLE MENU",
};

TEST(CableMenu, AnswersAndProgramLinesRunInMenuOrder) {
  const auto& menu = zephira::app::kCableMenu;
  for (std::size_t i = 0; i < menu.size(); ++i) {
    const auto& r = menu[i];
    EXPECT_EQ(r.answer, std::to_string(i + 1));
    // The menu line begins with the answer, right-aligned in two places, and ") ".
    const std::string lead = (i < 9 ? " " : "") + std::to_string(i + 1) + ") ";
    EXPECT_EQ(r.menu_line.substr(0, lead.size()), lead);
    if (i > 0) {
      EXPECT_GT(r.print_line, menu[i - 1].print_line);
      EXPECT_GT(r.choice_line, menu[i - 1].choice_line);
    }
  }
  EXPECT_EQ(menu[0].choice_line, 9410);
  EXPECT_EQ(menu[16].choice_line, 9570);
  EXPECT_EQ(menu[17].choice_line, 9571);
  EXPECT_EQ(menu[18].choice_line, 9572);
  EXPECT_EQ(menu[19].choice_line, 9580);
}

TEST(CableMenu, EveryRowShowsItsOwnAttenuationsAtItsOwnFrequencies) {
  // The cable table as the computation gives it, by hand: over 100 feet at VSWR 1 the
  // matched attenuation at a row's own low and high frequency is its own attenuation per
  // 100 feet. Rows 2 (high point at 300 MHz) and 9 (low point at 100 MHz) differ from the
  // usual 10 and 400 MHz; rows 10 and 11, and rows 12 and 13, hold the same values.
  struct Row {
    const char* answer;
    const char* f_lo_mhz;
    const char* f_hi_mhz;
    const char* a_lo_field;
    const char* a_hi_field;
  };
  const Row rows[] = {
      {"1", "10", "400", "  0.55", "  4.60"},  {"2", "10", "300", "  0.50", "  3.00"},
      {"3", "10", "400", "  0.57", "  4.25"},  {"4", "10", "400", "  0.61", "  5.00"},
      {"5", "10", "400", "  0.66", "  4.75"},  {"6", "10", "400", "  0.24", "  2.40"},
      {"7", "10", "400", "  1.20", " 10.30"},  {"8", "10", "400", "  1.25", " 10.40"},
      {"9", "100", "400", "  6.00", " 13.50"}, {"10", "10", "400", "  1.07", "  7.00"},
      {"11", "10", "400", "  1.07", "  7.00"}, {"12", "10", "400", "  0.85", "  5.30"},
      {"13", "10", "400", "  0.85", "  5.30"}, {"14", "10", "400", "  1.13", "  8.50"},
      {"15", "10", "400", "  3.90", " 17.40"}, {"16", "10", "400", "  5.60", " 28.00"},
      {"17", "10", "400", "  5.30", " 16.00"}, {"18", "10", "400", "  0.52", "  2.90"},
      {"19", "10", "400", "  0.40", "  2.60"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answer);
    // The first pass at the low frequency, then the change menu's new frequency.
    const Replay r = replay(item17(std::string(row.answer) + "\r100\r1\r" + row.f_lo_mhz +
                                   "\r4\r" + row.f_hi_mhz + "\r"));
    EXPECT_EQ(r.beeps, 0u);
    ASSERT_EQ(r.screens.size(), 11u);
    EXPECT_EQ(r.screen_row(9, 1), matched(row.a_lo_field));
    EXPECT_EQ(r.row(1), matched(row.a_hi_field));
  }
}

TEST(CableLossDialogue, TitleAndContinueQuestion) {
  // Any answer but Y, y, N or n beeps and shows the title and the question again on a
  // cleared screen; N leads to the main menu.
  const Replay r = replay_from_menu("17\ryes\rn\r");
  EXPECT_EQ(r.screen_row(4, 1), "*** COMPUTE APPROXIMATE dB LOSS FOR VARIOUS COAXIAL CABLES ***");
  EXPECT_EQ(r.screen_row(4, 2), "");
  EXPECT_EQ(r.screen_row(4, 3), "*CONTINUE? <Y/N>");
  EXPECT_EQ(r.screen_row(5, 3), "*CONTINUE? <Y/N>");
  EXPECT_EQ(r.screen_row(5, 4), "");
  EXPECT_EQ(r.beeps, 1u);
  EXPECT_EQ(r.row(1), "*** MAIN MENU ***");
}

TEST(CableLossDialogue, CableMenuRefusesAllButItsTwentyAnswers) {
  // "01", "1.0", "21", "0" and an empty answer each beep and show the menu again on a
  // cleared screen.
  const Replay r = replay(item17("01\r1.0\r21\r0\r\r"));
  EXPECT_EQ(r.beeps, 5u);
  ASSERT_EQ(r.screens.size(), 10u);
  for (std::size_t n = 5; n <= 10; ++n) {
    SCOPED_TRACE(n);
    for (std::size_t i = 0; i < kCableMenu.size(); ++i) {
      EXPECT_EQ(r.screen_row(n, static_cast<int>(i) + 1), kCableMenu[i]);
    }
    EXPECT_EQ(r.screen_row(n, 23), "");
  }
}

TEST(CableLossDialogue, Row8Over100FtAtVswr1Point5And100MhzThenTheChangeMenu) {
  const Replay r = replay(item17("8\r100\r1.5\r100\r"));
  // The first pass asks its prompts under the selection prompt; the screen then scrolls.
  EXPECT_EQ(r.screen_row(6, 22), "*SELECT <1-20> FROM ABOVE COAXIAL CABLE MENU  8");
  EXPECT_EQ(r.screen_row(6, 23), "*ENTER DESIRED CABLE LENGTH, FEET");
  EXPECT_EQ(r.screen_row(8, 22), "*ENTER DESIRED CABLE LENGTH, FEET  100");
  EXPECT_EQ(r.screen_row(8, 23), "*ENTER VSWR (>=1)  1.5");
  EXPECT_EQ(r.screen_row(8, 24), "*ENTER FREQUENCY, MHz");
  EXPECT_EQ(r.screen_row(8, 25), "");
  EXPECT_TRUE(rows_from(
      r.final, 1,
      {matched("  4.69"), added("  0.16"), total("  4.85"), "",
       " 1) CHANGE CABLE TYPE (CURRENTLY MAIN MENU SELECTION <8>)",
       " 2) CHANGE CABLE LENGTH (CURRENTLY 100  FEET)", " 3) CHANGE VSWR (CURRENTLY 1.5  TO 1)",
       " 4) CHANGE FREQUENCY (CURRENTLY 100  MHz)", " 5) EXIT TO MAIN MENU", "",
       "*ENTER <1-5> FROM ABOVE", ""}));
  EXPECT_EQ(r.cursor.row, 11);
  EXPECT_EQ(r.cursor.col, 26);
  EXPECT_EQ(r.beeps, 0u);
}

TEST(CableLossDialogue, ResultFields) {
  struct Case {
    std::string_view name;
    std::string_view keys;  // cable choice, length, VSWR, frequency
    std::string_view matched, added, total;
  };
  const Case cases[] = {
      {"row 8, 250 ft, VSWR 2, 146 MHz", "8\r250\r2\r146\r", " 14.57", "  0.51", " 15.09"},
      {"extrapolated, 1000 MHz", "8\r100\r3\r1000\r", " 17.60", "  1.25", " 18.85"},
      {"at the low frequency, VSWR 1", "8\r100\r1\r10\r", "  1.25", "  0.00", "  1.25"},
      {"at the high frequency, VSWR 1", "8\r100\r1\r400\r", " 10.40", "  0.00", " 10.40"},
      // A negative residue at VSWR 1: a blank and a minus sign before 0.00.
      {"negative residue at VSWR 1", "8\r100\r1\r100\r", "  4.69", " -0.00", "  4.69"},
      // Python: row 16 at 100 ft and 3000 MHz is 67.44392 dB matched.
      {"row 16, 3000 MHz, 100 ft", "16\r100\r1.5\r3000\r", " 67.44", "  0.18", " 67.62"},
      // Python: rho rounds to 0.9999998, q = 7285247.5.
      {"VSWR 9.9E+06", "8\r100\r9.9E6\r100\r", "  4.69", " 63.93", " 68.62"},
      // Python: 64.255005 dB; a slope taken in 64-bit would give 64.25.
      {"row 7, 1000 ft, 178 MHz", "7\r1000\r1.5\r178\r", " 64.26", "  0.18", " 64.43"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Replay r = replay(item17(c.keys));
    EXPECT_TRUE(rows_from(r.final, 1, {matched(c.matched), added(c.added), total(c.total), ""}));
    EXPECT_EQ(r.row(11), "*ENTER <1-5> FROM ABOVE");
  }
}

TEST(CableLossDialogue, UserDefinedCable) {
  const Replay r = replay(item17("20\r10\r2\r100\r8\r50\r100\r2\r40\r"));
  // The explanation, its closing blank line and the five prompts, as the screen stands at
  // the first pass's length prompt (scrolled by then).
  const std::vector<std::string> expected = {
      "*SELECT <1-20> FROM ABOVE COAXIAL CABLE MENU  20",
      "",
      "*IF COAXIAL CABLE ATTENUATION IS KNOWN AT TWO FREQUENCIES FOR A SPECIFIED",
      "LENGTH (EITHER BY DIRECT MEASUREMENT OR BY CONSULTING MANUFACTURER-SUPPLIED",
      "DATA), THIS PROGRAM CAN COMPUTE ATTENUATION AT OTHER FREQUENCIES AND FOR OTHER",
      "LENGTHS.  THE TWO SPECIFIED FREQUENCIES SHOULD BE AS FAR APART AS POSSIBLE IN",
      "THE FREQUENCY RANGE OF INTEREST.",
      "",
      "*ENTER LOW FREQUENCY, MHz  10",
      "*ENTER dB ATTENUATION AT LOW FREQUENCY  2",
      "*ENTER HIGH FREQUENCY, MHz  100",
      "*ENTER dB ATTENUATION AT HIGH FREQUENCY  8",
      "*ENTER CABLE LENGTH IN FEET FOR WHICH ABOVE ATTENUATION IS SPECIFIED  50",
      "",
      "*ENTER DESIRED CABLE LENGTH, FEET",
  };
  // The screen at the first pass's length prompt (the 11th answer), scrolled by then.
  expect_bottom_rows(r.screens.at(10), expected);
  EXPECT_EQ(r.screen_row(11, 8), "20) USER DEFINED");  // scrolled by 12 rows

  EXPECT_TRUE(rows_from(
      r.final, 1,
      {matched("  9.22"), added("  0.50"), total("  9.72"), "",
       " 1) CHANGE CABLE TYPE (CURRENTLY MAIN MENU SELECTION <20>)",
       " 2) CHANGE CABLE LENGTH (CURRENTLY 100  FEET)", " 3) CHANGE VSWR (CURRENTLY 2  TO 1)",
       " 4) CHANGE FREQUENCY (CURRENTLY 40  MHz)"}));
}

TEST(CableLossDialogue, UserDefinedChecks) {
  // Each refusal beeps and asks the same prompt again on the next row: a low frequency of
  // 0, a low attenuation of 0, a high frequency equal to the low one, a high attenuation
  // equal to and below the low one, a reference length of 0.
  const Replay r = replay(item17("20\r0\r10\r0\r2\r10\r100\r2\r1.5\r8\r0\r50\r"));
  EXPECT_EQ(r.beeps, 6u);
  expect_bottom_rows(r.last_screen(),
                     {
                         "*ENTER LOW FREQUENCY, MHz  0",
                         "*ENTER LOW FREQUENCY, MHz  10",
                         "*ENTER dB ATTENUATION AT LOW FREQUENCY  0",
                         "*ENTER dB ATTENUATION AT LOW FREQUENCY  2",
                         "*ENTER HIGH FREQUENCY, MHz  10",
                         "*ENTER HIGH FREQUENCY, MHz  100",
                         "*ENTER dB ATTENUATION AT HIGH FREQUENCY  2",
                         "*ENTER dB ATTENUATION AT HIGH FREQUENCY  1.5",
                         "*ENTER dB ATTENUATION AT HIGH FREQUENCY  8",
                         "*ENTER CABLE LENGTH IN FEET FOR WHICH ABOVE ATTENUATION IS SPECIFIED  0",
                         "*ENTER CABLE LENGTH IN FEET FOR WHICH ABOVE ATTENUATION IS SPECIFIED  50",
                         "",
                         "*ENTER DESIRED CABLE LENGTH, FEET",
                     });
}

TEST(CableLossDialogue, FirstPassChecks) {
  // A length of 0, a VSWR just below 1 and a frequency of 0 are refused; a VSWR of exactly
  // 1 is taken.
  const Replay r = replay(item17("8\r0\r100\r0.9999999\r1\r0\r100\r"));
  EXPECT_EQ(r.beeps, 3u);
  // The screen at the second frequency prompt, the 11th answer.
  expect_bottom_rows(r.screens.at(10), {
                                          "*SELECT <1-20> FROM ABOVE COAXIAL CABLE MENU  8",
                                          "*ENTER DESIRED CABLE LENGTH, FEET  0",
                                          "*ENTER DESIRED CABLE LENGTH, FEET  100",
                                          "*ENTER VSWR (>=1)  0.9999999",
                                          "*ENTER VSWR (>=1)  1",
                                          "*ENTER FREQUENCY, MHz  0",
                                          "*ENTER FREQUENCY, MHz",
                                      });
  EXPECT_EQ(r.row(3), total("  4.69"));
}

TEST(CableLossDialogue, ChangeLengthKeepsTheOtherInputs) {
  // Row 8, VSWR 2, 146 MHz over 100 ft, then the length changed to 250 ft (after a refused
  // 0): the fields of row 8 over 250 ft at VSWR 2 and 146 MHz.
  const Replay r = replay(item17("8\r100\r2\r146\r2\r0\r250\r"));
  EXPECT_EQ(r.screen_row(10, 11), "*ENTER <1-5> FROM ABOVE  2");
  EXPECT_EQ(r.screen_row(10, 12), "*ENTER DESIRED CABLE LENGTH, FEET");
  EXPECT_EQ(r.screen_row(11, 13), "*ENTER DESIRED CABLE LENGTH, FEET");
  EXPECT_EQ(r.beeps, 1u);
  EXPECT_TRUE(
      rows_from(r.final, 1,
                {matched(" 14.57"), added("  0.51"), total(" 15.09"), "",
                 " 1) CHANGE CABLE TYPE (CURRENTLY MAIN MENU SELECTION <8>)",
                 " 2) CHANGE CABLE LENGTH (CURRENTLY 250  FEET)",
                 " 3) CHANGE VSWR (CURRENTLY 2  TO 1)", " 4) CHANGE FREQUENCY (CURRENTLY 146  MHz)",
                 " 5) EXIT TO MAIN MENU", "", "*ENTER <1-5> FROM ABOVE", ""}));
}

TEST(CableLossDialogue, ChangeVswrFrequencyAndCable) {
  struct Case {
    std::string_view name;
    std::string_view change;
    std::vector<std::string> rows;  // rows 1 to 8
  };
  // Python: 14.57, 0.18, 14.75 / 11.73, 0.51, 12.24 / 45.10, 0.51, 45.61.
  const Case cases[] = {
      {"VSWR 1.5 from 2", "3\r1.5\r",
       {matched(" 14.57"), added("  0.18"), total(" 14.75"), "",
        " 1) CHANGE CABLE TYPE (CURRENTLY MAIN MENU SELECTION <8>)",
        " 2) CHANGE CABLE LENGTH (CURRENTLY 250  FEET)", " 3) CHANGE VSWR (CURRENTLY 1.5  TO 1)",
        " 4) CHANGE FREQUENCY (CURRENTLY 146  MHz)"}},
      {"frequency 100 MHz from 146", "4\r100\r",
       {matched(" 11.73"), added("  0.51"), total(" 12.24"), "",
        " 1) CHANGE CABLE TYPE (CURRENTLY MAIN MENU SELECTION <8>)",
        " 2) CHANGE CABLE LENGTH (CURRENTLY 250  FEET)", " 3) CHANGE VSWR (CURRENTLY 2  TO 1)",
        " 4) CHANGE FREQUENCY (CURRENTLY 100  MHz)"}},
      {"cable row 16 from 8", "1\r16\r",
       {matched(" 45.10"), added("  0.51"), total(" 45.61"), "",
        " 1) CHANGE CABLE TYPE (CURRENTLY MAIN MENU SELECTION <16>)",
        " 2) CHANGE CABLE LENGTH (CURRENTLY 250  FEET)", " 3) CHANGE VSWR (CURRENTLY 2  TO 1)",
        " 4) CHANGE FREQUENCY (CURRENTLY 146  MHz)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Replay r = replay(item17("8\r250\r2\r146\r" + std::string(c.change)));
    EXPECT_TRUE(rows_from(r.final, 1, c.rows));
    EXPECT_EQ(r.beeps, 0u);
  }
}

TEST(CableLossDialogue, ChangeCableShowsTheCableMenuOnAClearedScreen) {
  const Replay r = replay(item17("8\r250\r2\r146\r1\r"));
  for (std::size_t i = 0; i < kCableMenu.size(); ++i) {
    EXPECT_EQ(r.screen_row(10, static_cast<int>(i) + 1), kCableMenu[i]);
  }
}

TEST(CableLossDialogue, ChangeMenuRefusalsAskAgainBelow) {
  // "6", "0" and "01" beep and ask again on the next row; enough refusals scroll the
  // screen, keeping row 25 empty; "5" leads to the main menu.
  std::string keys = item17("8\r100\r1.5\r100\r6\r0\r01\r");
  const Replay three = replay(keys);
  EXPECT_EQ(three.beeps, 3u);
  EXPECT_TRUE(rows_from(
      three.final, 9,
      {" 5) EXIT TO MAIN MENU", "", "*ENTER <1-5> FROM ABOVE  6", "*ENTER <1-5> FROM ABOVE  0",
       "*ENTER <1-5> FROM ABOVE  01", "*ENTER <1-5> FROM ABOVE", ""}));

  for (int i = 0; i < 12; ++i) keys += "9\r";
  const Replay many = replay(keys);
  EXPECT_EQ(many.row(1), total("  4.85"));  // two rows scrolled away
  EXPECT_EQ(many.row(24), "*ENTER <1-5> FROM ABOVE");
  EXPECT_EQ(many.row(25), "");

  const Replay done = replay(keys + "5\r");
  EXPECT_EQ(done.row(1), "*** MAIN MENU ***");
  EXPECT_EQ(done.beeps, 15u);
}

TEST(CableLossDialogue, NewVisitAsksEveryInputAgain) {
  const Replay r = replay(item17("8\r100\r1.5\r100\r5\r17\rY\r"));
  EXPECT_EQ(r.row(1), kCableMenu[0]);
  EXPECT_EQ(r.row(22), kCableMenu[21]);
}

// --- Runtime errors ---

TEST(CableLossDialogue, ErrorAt9750WhenTheUserAttenuationRoundsToZero) {
  // 1E-40 dB over 1E+10 ft is 1E-48 dB per 100 ft: 0 in 32-bit; its logarithm fails.
  const Replay r = replay(item17("20\r10\r1E-40\r100\r1\r1E10\r100\r2\r40\r"));
  // The failing statement prints nothing: the trap follows the last answer.
  const auto rows = r.final;
  const auto at = std::find(rows.begin(), rows.end(), "*ENTER FREQUENCY, MHz  40");
  ASSERT_NE(at, rows.end());
  const int row = static_cast<int>(at - rows.begin()) + 1;
  EXPECT_TRUE(shows_trap_report(r.final, row + 2, 9750));
}

TEST(CableLossDialogue, ErrorAt9810WhenTheMatchedAttenuationIsInfinite) {
  // Python: row 16 at 1E+38 MHz over 1E+38 ft passes the 32-bit range.
  const Replay r = replay(item17("16\r1E38\r1.5\r1E38\r"));
  EXPECT_TRUE(rows_from(r.final, 1, {"** MATCHED CABLE ATTENUATION IS APPROXIMATELY"}));
  EXPECT_TRUE(rows_from(r.final, 2, trap_report(9810)));
  EXPECT_EQ(r.beeps, 1u);
}

TEST(CableLossDialogue, ErrorAt9823WhenTheAddedAttenuationIsNotFinite) {
  struct Case {
    std::string_view name;
    std::string_view keys;
    std::string_view matched_field;
  };
  const Case cases[] = {
      // 1348.88 dB matched: a widened field with "%" in front; R is infinite, q undefined.
      {"row 16, 3000 MHz, 2000 ft", "16\r2000\r1.5\r3000\r", "%1348.88"},
      // rho rounds to 1: q divides by zero.
      {"VSWR 1.7E+07", "8\r100\r1.7E7\r100\r", "  4.69"},
      // Python: 202.33 dB matched, where R * R already passes the 32-bit range.
      {"row 16, 3000 MHz, 300 ft", "16\r300\r1.5\r3000\r", "202.33"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Replay r = replay(item17(c.keys));
    EXPECT_TRUE(
        rows_from(r.final, 1,
                  {matched(c.matched_field), "** ADDED ATTENUATION DUE TO VSWR IS APPROXIMATELY"}));
    EXPECT_TRUE(rows_from(r.final, 3, trap_report(9823)));
  }
}

// Directly on the program's steps, with the program state at hand.
struct Direct {
  explicit Direct(std::string_view keys) : backend(keys), console(backend), d(console, state.answer) {
    zephira::console::set_extended_precision();
  }
  void run_item_17() {
    try {
      zephira::app::item_17_coaxial_cable_loss(d, state);
    } catch (const zephira::console::ProgramEnd&) {
      // the keys ran out
    }
  }
  std::string row(int r) const { return zephira::console::trimmed_row_text(console.page(), r); }

  zephira::console::MemoryBackend backend;
  zephira::console::Console console;
  zephira::app::ProgramState state;
  zephira::dialogue::Dialogue d;
};

TEST(CableLossDialogue, ErrorAt9826WhenOnlyTheTotalIsInfinite) {
  // Two finite attenuations whose 32-bit sum is not: the third field fails on its own line.
  Direct direct("");
  direct.d.line(9750);
  try {
    // The error settles when 9827 begins.
    zephira::app::coaxial_cable_results(direct.d, 3e38f, 3e38f);
    FAIL() << "no runtime error";
  } catch (const zephira::console::RuntimeErrorRaised& error) {
    EXPECT_EQ(error.line, 9826);
    EXPECT_EQ(error.code, 5);
  }
  // Each 43-character field passes column 80 and wraps there; " dB" then fits behind it.
  const std::string row1 = matched("%300000000549775575777803994281145270272.00");
  const std::string row3 = added("%300000000549775575777803994281145270272.00");
  EXPECT_EQ(direct.row(1), row1.substr(0, 80));
  EXPECT_EQ(direct.row(2), row1.substr(80));
  EXPECT_EQ(direct.row(3), row3.substr(0, 80));
  EXPECT_EQ(direct.row(4), row3.substr(80));
  EXPECT_EQ(direct.row(5), "** TOTAL ATTENUATION IS APPROXIMATELY");
}

TEST(CableLossDialogue, ReferenceLengthGoesIntoThePreviousLength) {
  // The user-defined cable keeps its reference length in the previous length; asking it
  // again overwrites it; a table row leaves it as it was.
  const std::string first = "Y\r20\r10\r2\r100\r8\r50\r100\r2\r40\r";
  Direct once(first);
  once.state.previous_length = 7;
  once.run_item_17();
  EXPECT_EQ(once.state.previous_length, 50.0f);
  EXPECT_EQ(once.state.coax.a_lo_db, 4.0f);
  EXPECT_EQ(once.state.coax.a_hi_db, 16.0f);
  EXPECT_EQ(once.state.cable_choice, "20");

  Direct again(first + "1\r20\r10\r2\r100\r8\r25\r");
  again.run_item_17();
  EXPECT_EQ(again.state.previous_length, 25.0f);
  EXPECT_EQ(again.row(1), matched(" 18.43"));  // Python: twice the attenuation per 100 ft

  Direct table(first + "1\r8\r");
  table.run_item_17();
  EXPECT_EQ(table.state.previous_length, 50.0f);
  EXPECT_EQ(table.state.coax.a_lo_db, 1.25f);
  EXPECT_EQ(table.state.cable_choice, "8");

  Direct row_only("Y\r8\r100\r2\r40\r");
  row_only.state.previous_length = 7;
  row_only.run_item_17();
  EXPECT_EQ(row_only.state.previous_length, 7.0f);
}

TEST(CableLossDialogue, EveryCallReturns) {
  // After the first pass and after each change the computation has no call outstanding.
  for (std::string_view change : {"", "1\r20\r10\r2\r100\r8\r50\r", "1\r3\r", "2\r5\r", "3\r2\r", "4\r9\r"}) {
    SCOPED_TRACE(change);
    Direct direct("Y\r8\r100\r1.5\r100\r" + std::string(change));
    direct.run_item_17();
    EXPECT_EQ(direct.d.calls_outstanding(), 0u);
    EXPECT_EQ(direct.row(11), "*ENTER <1-5> FROM ABOVE");
  }
}

}  // namespace
