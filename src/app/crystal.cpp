// Menu item 22: the crystal frequency that the QZR-4400 and QZR-4400A receivers need for a
// channel frequency, chosen by receiver band (the band menu and its band paths) or by
// formula code (the formula code menu). The continue and repeat questions of this item go
// on only on Y or y; every other answer returns to the main menu, without a beep.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/computations.h"
#include "calc/crystal.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;
using dialogue::YesNo;
using Crystal = ProgramState::Crystal;

constexpr std::string_view kTitle = "*** COMPUTE QZR-4400/QZR-4400A CRYSTAL FREQUENCY ***";
constexpr std::string_view kDiscontinuedNote1 = "    (FOR LEGACY USE ONLY - QZR-4400(A) IS A DIS-";
constexpr std::string_view kDiscontinuedNote2 = "                  CONTINUED PRODUCT)";

struct MenuRow {
  int line;
  std::string_view text;
};
constexpr MenuRow kBandMenuRows[] = {
    {12540, " 1) 118-137 MHz (A)             6) 360-407 MHz (D)"},
    {12550, " 2) 118-174 MHz (A)             7) 400-470 MHz (B)"},
    {12560, " 3) 136-174 MHz (A)             8) 470-520 MHz (B)"},
    {12570, " 4) 174-250 MHz (E)             9) GO TO FORMULA CODE MENU"},
    {12580, " 5) 240-310 MHz (C)"},
};
constexpr std::string_view kBandPrompt = "*ENTER <1-9> FROM ABOVE  ";

// The band menu's answer for each receiver band and the program line that compares it, in
// the order of the band table.
struct BandAnswer {
  std::string_view answer;
  int test_line;
};
constexpr std::array<BandAnswer, 8> kBandAnswers{{
    {"1", 12600},
    {"2", 12610},
    {"3", 12620},
    {"4", 12625},
    {"5", 12630},
    {"6", 12640},
    {"7", 12650},
    {"8", 12660},
}};
static_assert(kBandAnswers.size() == calc::kReceiverBands.size(), "one answer for each band");
constexpr std::string_view kFormulaCodeMenuAnswer = "9";
constexpr int kFormulaCodeMenuTestLine = 12670;

// The band paths stand on path A's program lines plus the offset of their formula code.
constexpr int kPathALine = 12800;

constexpr std::string_view kChannelPrompt = "*ENTER CHANNEL (RECEIVER) FREQUENCY, MHz  ";
constexpr std::string_view kOutsideBand =
    "**CHANNEL FREQUENCY OUTSIDE BAND - PRESS <ENTER> TO CONTINUE";
constexpr std::string_view kFirstIfPrompt =
    "*ENTER 1st IF, MHz (PRESS <ENTER> FOR 73.350 MHz DEFAULT)  ";

constexpr std::string_view kChannelResult = "    *** RECEIVER CHANNEL FREQUENCY IS";
constexpr std::string_view kBandResult = "    **  RECEIVER FREQUENCY BAND IS";
constexpr std::string_view kFirstIfResult = "    **  1st IF IS";
constexpr std::string_view kPllResult = "    **  PLL REFERENCE FREQUENCY IS";
constexpr std::string_view kCrystalResult = "    *** REQUIRED CRYSTAL FREQUENCY IS";

constexpr std::string_view kHighSide = "    **  1st LO INJECTION IS HIGH-SIDE";
constexpr std::string_view kLowSide = "    **  1st LO INJECTION IS LOW-SIDE";
constexpr std::string_view kRatio18 =
    "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/18=14.22222";
constexpr std::string_view kRatio10 =
    "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/10=25.6";
constexpr std::string_view kRatio14 =
    "    **  CRYSTAL FREQUENCY NET MULTIPLICATION RATIO IS 256/14=18.28571";
constexpr std::string_view kIndentedRepeatPrompt = "    *ANOTHER RUN? <Y/N>  ";

// What the dialogue shows for each formula code, in the order of the formula code table.
struct FormulaCodeTexts {
  int band_path_line;         // first program line of its band path; 0: no band path
  std::string_view menu_row;  // its row of the formula code menu
  // The band path's result lines and repeat prompt (empty for a code without a band path).
  std::string_view injection_line;
  std::string_view ratio_line;
  std::string_view lo_band_jumper_line;
  std::string_view hi_band_jumper_line;
  std::string_view code_line;
  std::string_view repeat_prompt;
};

constexpr std::array<FormulaCodeTexts, 6> kFormulaCodeTexts{{
    {12800, " A) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/18 = 14.22222)", kHighSide,
     kRatio18, "    **  IF LO-BAND CRYSTAL, INSTALL NO RPB1 JUMPERS",
     "    **  IF HI-BAND CRYSTAL, INSTALL NO RPB1 JUMPERS", "    **  CRYSTAL FORMULA CODE IS A",
     kIndentedRepeatPrompt},
    {13800, " B) (1st IF = -73.35 MHz, CRYSTAL MULTIPLIER = 256/10 = 25.60000)", kLowSide,
     kRatio10, "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP12",
     "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPER JP13", "    **  CRYSTAL FORMULA CODE IS B",
     kIndentedRepeatPrompt},
    {14800, " C) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/10 = 25.60000)", kHighSide,
     kRatio10, "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP12",
     "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPER JP13", "    **  CRYSTAL FORMULA CODE IS C",
     kIndentedRepeatPrompt},
    {15800, " D) (1st IF = -73.35 MHz, CRYSTAL MULTIPLIER = 256/14 = 18.28571)", kLowSide,
     kRatio14, "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP10",
     "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPERS JP11", "    **  CRYSTAL FORMULA CODE IS D",
     dialogue::kAnotherRun},
    {17800, " E) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/14 = 18.28571)", kHighSide,
     kRatio14, "    **  IF LO-BAND CRYSTAL, INSTALL RPB1 JUMPER JP10",
     "    **  IF HI-BAND CRYSTAL, INSTALL RPB1 JUMPERS JP11", "    **  CRYSTAL FORMULA CODE IS E",
     dialogue::kAnotherRun},
    {0, " F) (1st IF = +73.35 MHz, CRYSTAL MULTIPLIER = 256/12 = 21.33333)", "", "", "", "", "",
     ""},
}};
static_assert(kFormulaCodeTexts.size() == calc::kFormulaCodes.size(), "texts for each code");

// The position of `code` in the formula code table (`code` is one of its entries).
std::size_t index_of(const calc::FormulaCode& code) {
  return static_cast<std::size_t>(&code - calc::kFormulaCodes.data());
}

const FormulaCodeTexts& texts_of(const calc::FormulaCode& code) {
  return kFormulaCodeTexts.at(index_of(code));
}

constexpr std::string_view kFormulaCodeTitle =
    "*** QZR-4400/QZR-4400A CRYSTAL FORMULA CODE MENU ***";
constexpr std::string_view kFormulaCodePrompt = "*ENTER <A-F> FROM ABOVE  ";
constexpr std::string_view kFormulaCodeLetters = "ABCDEF";
constexpr bool letters_follow_the_table() {
  for (std::size_t i = 0; i < calc::kFormulaCodes.size(); ++i) {
    if (kFormulaCodeLetters.at(i) != calc::kFormulaCodes.at(i).letter) return false;
  }
  return kFormulaCodeLetters.size() == calc::kFormulaCodes.size();
}
static_assert(letters_follow_the_table(), "the menu's letters are the table's, in order");
constexpr std::string_view kCrystalCaution =
    "** CAUTION - CRYSTAL FREQUENCY IS OUTSIDE RECOMMENDED 12.25-18.00 MHz RANGE **";
constexpr std::string_view kPllCaution =
    "** CAUTION - PLL REF. FREQUENCY IS OUTSIDE RECOMMENDED 740-1750 kHz RANGE **";

// Where the item goes after one run.
enum class Next { Title, MainMenu };

// The item's yes/no questions: Y or y prints a blank line (on the answer's test line) and
// goes on; any other answer, Enter alone included, does not, and nothing beeps.
bool yes_goes_on(Dialogue& d, int line, int test_line, std::string_view question) {
  if (d.yes_no(line, question) != YesNo::Yes) return false;
  d.blank_line(test_line);
  return true;
}

// The 1st-IF prompt on lines p, p + 5 and p + 10. The answer is a text: below zero beeps
// and asks again; empty gives the default; otherwise the number at its start (none gives 0).
// A based number over 64 bits raises error 6 on the check line.
void first_if_prompt(Dialogue& d, ProgramState& s, int line) {
  for (;;) {
    d.text_prompt(line, kFirstIfPrompt);
    d.line(line + 5);
    const bool below_zero = d.answer_value() < 0.0L;
    if (!below_zero) break;
    d.beep(line + 5);
  }
  d.line(line + 10);
  s.crystal.first_if_mhz =
      s.answer.empty() ? calc::kDefaultFirstIfMhz : static_cast<float>(d.answer_value());
}

void store_crystal_for_code(const calc::FormulaCode& code, Crystal& q) {
  const calc::CrystalFrequencies result =
      calc::crystal_for_code(code, q.channel_mhz, q.first_if_mhz);
  q.crystal_mhz = result.crystal_mhz;
  q.pll_reference_khz = result.pll_reference_khz;
}

// 12540 to 12790: the band menu, shown again below itself after an unaccepted answer.
// Returns the chosen band, or nullptr for the formula code menu.
const calc::ReceiverBand* band_menu(Dialogue& d) {
  for (;;) {
    for (const MenuRow& row : kBandMenuRows) d.print_line(row.line, row.text);
    d.blank_line(12580);
    const std::string& answer = d.text_prompt(12590, kBandPrompt);
    for (std::size_t i = 0; i < kBandAnswers.size(); ++i) {
      d.line(kBandAnswers[i].test_line);
      if (dialogue::strings_equal(answer, kBandAnswers[i].answer)) return &calc::kReceiverBands[i];
    }
    d.line(kFormulaCodeMenuTestLine);
    if (dialogue::strings_equal(answer, kFormulaCodeMenuAnswer)) return nullptr;
    d.beep(12790);
    d.blank_line(12790);
  }
}

// One band path, for the formula code that the band menu set. A channel frequency outside
// the band pauses with a message and starts the item again from its title.
Next band_path(Dialogue& d, ProgramState& s) {
  const calc::FormulaCode& code = *calc::find_formula_code(s.formula_code);
  const FormulaCodeTexts& texts = texts_of(code);
  const int offset = texts.band_path_line - kPathALine;
  Crystal& q = s.crystal;

  d.blank_line(12800 + offset);
  d.number_prompt(12820 + offset, kChannelPrompt, q.channel_mhz);
  d.line(12830 + offset);
  if (calc::outside_band(q.band_low_edge_mhz, q.band_high_edge_mhz, q.channel_mhz)) {
    d.beep(12830 + offset);
    d.print_line(12830 + offset, kOutsideBand);
    d.text_prompt(12830 + offset, "");
    d.clear_screen(12830 + offset);
    return Next::Title;
  }
  first_if_prompt(d, s, 12910 + offset);
  d.blank_line(13000 + offset);
  d.line(13010 + offset);
  store_crystal_for_code(code, q);

  d.clear_screen(13015 + offset);
  d.result(13018 + offset, {kChannelResult, q.channel_mhz, " MHz"});
  d.result(13020 + offset,
           {kBandResult, q.band_low_edge_mhz, " -", q.band_high_edge_mhz, " MHz"});
  d.result(13030 + offset, {kFirstIfResult, q.first_if_mhz, " MHz"});
  d.print_line(13040 + offset, texts.injection_line);
  d.print_line(13045 + offset, texts.ratio_line);
  d.print_line(13046 + offset, texts.lo_band_jumper_line);
  d.print_line(13047 + offset, texts.hi_band_jumper_line);
  d.result(13048 + offset, {kPllResult, q.pll_reference_khz, " kHz"});
  d.print_line(13049 + offset, texts.code_line);
  d.result(13070 + offset, {kCrystalResult, q.crystal_mhz, " MHz"});
  d.blank_line(13070 + offset);
  return yes_goes_on(d, 13080 + offset, 13090 + offset, texts.repeat_prompt) ? Next::Title
                                                                            : Next::MainMenu;
}

// 17100 to 17710: the formula code menu. Any channel frequency above zero is taken; the
// results follow the inputs on the same screen, with a beep and a caution for each result
// outside its recommended range.
Next formula_code_menu(Dialogue& d, ProgramState& s) {
  d.title({17110, 17120, 17130, kFormulaCodeTitle});
  int row_line = 17140;
  for (const FormulaCodeTexts& texts : kFormulaCodeTexts) {
    d.print_line(row_line, texts.menu_row);
    row_line += 10;
  }
  d.blank_line(17200);
  char letter = '\0';
  while ((letter = d.lettered(17210, kFormulaCodePrompt, kFormulaCodeLetters)) == '\0') {
    d.beep(17360);
  }
  s.formula_code = std::string(1, letter);
  const calc::FormulaCode& code = *calc::find_formula_code(s.formula_code);
  const int formula_line = 17500 + 10 * static_cast<int>(index_of(code));
  Crystal& q = s.crystal;

  d.blank_line(17370);
  d.number_prompt(17372, kChannelPrompt, q.channel_mhz, 17374,
                  [&q] { return q.channel_mhz <= 0.0f; });
  first_if_prompt(d, s, 17380);
  d.blank_line(17395);
  d.line(formula_line);
  store_crystal_for_code(code, q);

  d.result(17600, {kChannelResult, q.channel_mhz, " MHz"});
  d.result(17610, {kFirstIfResult, q.first_if_mhz, " MHz"});
  d.result(17620, {kPllResult, q.pll_reference_khz, " kHz"});
  d.result(17630, {kCrystalResult, q.crystal_mhz, " MHz"});
  d.blank_line(17630);
  d.line(17650);
  if (calc::crystal_outside_recommended_range(q.crystal_mhz)) {
    d.beep(17650);
    d.print_line(17650, kCrystalCaution);
  }
  d.line(17660);
  if (calc::pll_reference_outside_recommended_range(q.pll_reference_khz)) {
    d.beep(17660);
    d.print_line(17660, kPllCaution);
  }
  d.blank_line(17670);
  return yes_goes_on(d, 17700, 17710, kIndentedRepeatPrompt) ? Next::Title
                                                                   : Next::MainMenu;
}

// 12510 to 12790: title, discontinued-product note, continue question and band menu, then
// the chosen band path or the formula code menu.
Next run_from_title(Dialogue& d, ProgramState& s) {
  d.clear_screen(12510);
  d.print_line(12520, kTitle);
  d.print_line(12525, kDiscontinuedNote1);
  d.print_line(12527, kDiscontinuedNote2);
  d.blank_line(12527);
  if (!yes_goes_on(d, 12530, 12532, dialogue::kContinue)) return Next::MainMenu;

  const calc::ReceiverBand* band = band_menu(d);
  if (band == nullptr) return formula_code_menu(d, s);
  s.crystal.band_low_edge_mhz = band->low_edge_mhz;
  s.crystal.band_high_edge_mhz = band->high_edge_mhz;
  s.formula_code = std::string(1, band->formula_code);
  return band_path(d, s);
}

}  // namespace

// Entered at 12500 from the main menu; every later run starts again at the title.
void item_22_crystal_frequency(Dialogue& d, ProgramState& s) {
  while (run_from_title(d, s) == Next::Title) {
  }
}

}  // namespace zephira::app
