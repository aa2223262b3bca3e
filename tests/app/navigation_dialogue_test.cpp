// Every way back to the main menu and every run-again answer of every menu item, through the
// in-memory console. Each row's keys lead from the main menu to one question without a beep;
// each of its answers must then lead, again without a beep, to the main menu or to the page
// that the direction's repeat target shows, as tests/support/navigation.h writes them down.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/navigation.h"
#include "support/replay.h"

namespace {

namespace nav = zephira::testing::navigation;
using zephira::testing::replay_from_menu;

struct QuestionCase {
  // The question the keys reach: for a repeat question, the direction's name in the
  // navigation table.
  std::string_view where;
  std::string_view keys;                // from the main menu
  std::vector<std::string_view> back;   // answers that go back to the main menu
  std::vector<std::string_view> again;  // answers that run the direction again
};

const std::vector<std::string_view> kNo = {"N", "n"};
const std::vector<std::string_view> kYes = {"Y", "y"};
const std::vector<std::string_view> kExit = {"X", "x"};
// Menu item 22 goes back on any answer but Y or y.
const std::vector<std::string_view> kNotYes = {"N", "n", "", "NO", "YES"};

const QuestionCase kCases[] = {
    {"item 1, lettered question", "1\r", kExit, {}},
    {"item 1, dBm to microvolts", "1\rM\r0\r50\r", kNo, kYes},
    {"item 1, microvolts to dBm", "1\rD\r1\r50\r", kNo, kYes},
    {"item 2, lettered question", "2\r", kExit, {}},
    {"item 2, dBm to milliwatts", "2\rM\r0\r", kNo, kYes},
    {"item 2, milliwatts to dBm", "2\rD\r2\r", kNo, kYes},
    {"item 3, lettered question", "3\r", kExit, {}},
    {"item 3, return loss to VSWR", "3\rV\r20\r", kNo, kYes},
    {"item 3, VSWR to return loss", "3\rR\r2\r", kNo, kYes},
    {"item 4, lettered question", "4\r", kExit, {}},
    {"item 4, VSWR to mismatch loss", "4\rM\r2\r", kNo, kYes},
    {"item 4, mismatch loss to VSWR", "4\rV\r1\r", kNo, kYes},
    {"item 5, lettered question", "5\r", kExit, {}},
    {"item 5, VSWR to reflection coefficient", "5\rR\r2\r", kNo, kYes},
    {"item 5, reflection coefficient to VSWR", "5\rV\r.5\r", kNo, kYes},
    {"item 6, lettered question", "6\r", kExit, {}},
    {"item 6, power to field strength", "6\rF\r-80\r100\r0\r0\r1\r", kNo, kYes},
    {"item 6, field strength to power", "6\rP\r10\r100\r0\r0\r1\r", kNo, kYes},
    {"item 7, lettered question", "7\r", kExit, {}},
    {"item 7, uV/m to dBuV/m", "7\rD\r10\r", kNo, kYes},
    {"item 7, dBuV/m to uV/m", "7\rU\r20\r", kNo, kYes},
    {"item 8, lettered question", "8\r", kExit, {}},
    {"item 8, antenna factor to gain", "8\rG\r10\r100\r50\r50\r", kNo, kYes},
    {"item 8, gain to antenna factor", "8\rF\r2\r100\r50\r50\r", kNo, kYes},
    {"item 9, continue question", "9\r", kNo, {}},
    {"item 9, far-field path loss", "9\rY\r100\r1000\r", kNo, kYes},
    {"item 10, continue question", "10\r", kNo, {}},
    {"item 10, far-field field strength", "10\rY\r100\r1000\r10\r3\r2\r1.5\r", kNo, kYes},
    {"item 11, continue question", "11\r", kNo, {}},
    {"item 11, far-field site attenuation", "11\rY\r100\r10\r10\r3\r2\r", kNo, kYes},
    {"item 12, continue question", "12\r", kNo, {}},
    {"item 12, source-load mismatch loss", "12\rY\r50\r50\r50\r", kNo, kYes},
    {"item 13, continue question", "13\r", kNo, {}},
    {"item 13, monopole", "13\rY\r12\r10\r", kNo, kYes},
    {"item 14, continue question", "14\r", kNo, {}},
    {"item 14, small air loop", "14\rY\rC\r10\r.05\r1\r24\r1\r", kNo, kYes},
    {"item 15, continue question", "15\r", kNo, {}},
    {"item 15, ferrite loop", "15\rY\r10\r.5\r2\r4\r100\r1\r", kNo, kYes},
    {"item 16, sub-menu", "16\r", kExit, {}},
    {"item 16, choice 1's lettered question", "16\r1\r", kExit, {}},
    {"item 16, monopole/dipole length", "16\r1\rL\r100\r.1\r", kNo, kYes},
    {"item 16, monopole/dipole frequency", "16\r1\rF\r28\r.1\r", kNo, kYes},
    {"item 16, choice 2's lettered question", "16\r2\r", kExit, {}},
    {"item 16, KTA-1 length", "16\r2\rL\r100\r", kNo, kYes},
    {"item 16, KTA-1 frequency", "16\r2\rF\r20\r", kNo, kYes},
    {"item 16, choice 3's lettered question", "16\r3\r", kExit, {}},
    {"item 16, KTB-1 length", "16\r3\rL\r200\r", kNo, kYes},
    {"item 16, KTB-1 frequency", "16\r3\rF\r10\r", kNo, kYes},
    {"item 17, continue question", "17\r", kNo, {}},
    {"item 17, change menu", "17\rY\r8\r100\r1.5\r100\r", {"5"}, {}},
    {"item 18, lettered question", "18\r", kExit, {}},
    {"item 18, ratio to octaves", "18\rO\r4\r", kNo, kYes},
    {"item 18, octaves to ratio", "18\rR\r2\r", kNo, kYes},
    {"item 19, lettered question", "19\r", kExit, {}},
    {"item 19, ratio to decades", "19\rD\r100\r", kNo, kYes},
    {"item 19, decades to ratio", "19\rR\r2\r", kNo, kYes},
    {"item 20, lettered question", "20\r", kExit, {}},
    {"item 20, signal-to-noise ratio to jitter", "20\rJ\r10\r", kNo, kYes},
    {"item 20, jitter to signal-to-noise ratio", "20\rS\r5\r", kNo, kYes},
    {"item 21, lettered question", "21\r", kExit, {}},
    {"item 21, phase to frequency deviation", "21\rF\r10\r1000\r", kNo, kYes},
    {"item 21, frequency to phase deviation", "21\rP\r1000\r100\r", kNo, kYes},
    {"item 22, continue question", "22\r", kNotYes, {}},
    // The five formula codes of the band menu's paths (bands 2, 7, 5, 6 and 4: codes A to
    // E, at a channel frequency within the band and the default 1st IF), then the formula
    // code menu (code C at 240.25 MHz, which needs no caution).
    {"item 22, crystal frequency", "22\rY\r2\r150\r\r", kNotYes, kYes},
    {"item 22, crystal frequency", "22\rY\r7\r450\r\r", kNotYes, kYes},
    {"item 22, crystal frequency", "22\rY\r5\r250\r\r", kNotYes, kYes},
    {"item 22, crystal frequency", "22\rY\r6\r380\r\r", kNotYes, kYes},
    {"item 22, crystal frequency", "22\rY\r4\r200\r\r", kNotYes, kYes},
    {"item 22, formula code menu", "22\rY\r9\rC\r240.25\r\r", kNotYes, kYes},
    {"item 23, lettered question", "23\r", kExit, {}},
    {"item 23, series resistance to insertion loss", "23\rD\r50\r100\r", kNo, kYes},
    {"item 23, insertion loss to series resistance", "23\rR\r50\r20\r", kNo, kYes},
};

const nav::Direction* direction_named(std::string_view name) {
  for (const nav::Direction& direction : nav::kDirections) {
    if (direction.name == name) return &direction;
  }
  return nullptr;
}

// The keys, the answer and Enter from the main menu lead without a beep to `expected`.
::testing::AssertionResult leads_to(std::string_view keys, std::string_view answer,
                                    const nav::ExpectedPage& expected) {
  const auto r = replay_from_menu(std::string(keys) + std::string(answer) + "\r");
  const std::string difference =
      nav::difference(r.last_screen(), r.cursor.row, r.cursor.col, expected);
  if (!difference.empty()) return ::testing::AssertionFailure() << difference;
  if (r.beeps != 0) return ::testing::AssertionFailure() << r.beeps << " beeps";
  return ::testing::AssertionSuccess();
}

TEST(Navigation, EveryWayBackAndEveryRunAgain) {
  for (const QuestionCase& c : kCases) {
    for (const std::string_view answer : c.back) {
      EXPECT_TRUE(leads_to(c.keys, answer, nav::main_menu_page()))
          << c.where << ": \"" << answer << "\" back to the main menu";
    }
    if (c.again.empty()) continue;
    const nav::Direction* direction = direction_named(c.where);
    ASSERT_NE(direction, nullptr) << c.where;
    for (const std::string_view answer : c.again) {
      EXPECT_TRUE(leads_to(c.keys, answer, nav::again_page(*direction)))
          << c.where << ": \"" << answer << "\" runs it again";
    }
  }
}

}  // namespace
