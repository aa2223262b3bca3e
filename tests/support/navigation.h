// Where the answers that leave a computation or run it again lead, written down here from
// what each menu item is meant to do and never asked of the program: the main menu's page,
// the questions whose answers can go back to it, and for each direction of every
// computation the page that Y at its repeat question shows. The key-stream checks watch
// every input against it, and the navigation dialogue test walks every way back with it.
//
// A question is known by its text, which stands just before the cursor when its answer
// begins; a direction by its title, which stands from row 1 of a cleared screen when its
// first answer begins. A direction's later runs may show no title, so a watcher keeps the
// last direction whose title it saw until the main menu comes back.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/text_page.h"

namespace zephira::testing::navigation {

// --- Pages ---

// A page as expected: its rows from row 1 as a page row shows them (without trailing
// blanks), every row after them empty, and the cursor.
struct ExpectedPage {
  std::vector<std::string> rows;
  int cursor_row = 1;
  int cursor_col = 1;
};

inline std::string without_trailing_blanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// The rows of a text printed from column 1 of a cleared screen: each of its lines ('\n'
// between them) ends its row and wraps every 80 characters.
inline std::vector<std::string> printed_rows(std::string_view text) {
  std::vector<std::string> rows;
  for (;;) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    do {
      rows.push_back(without_trailing_blanks(line.substr(0, console::kColumns)));
      line.remove_prefix(std::min(line.size(), static_cast<std::size_t>(console::kColumns)));
    } while (!line.empty());
    if (end == std::string_view::npos) return rows;
    text.remove_prefix(end + 1);
  }
}

// A page answering its first prompt after `head` (a title and its blank row, or nothing)
// on a cleared screen.
inline ExpectedPage prompt_page(std::vector<std::string> head, std::string_view prompt) {
  ExpectedPage page{std::move(head)};
  page.rows.push_back(without_trailing_blanks(prompt));
  page.cursor_row = static_cast<int>(page.rows.size());
  page.cursor_col = static_cast<int>(prompt.size()) + 1;
  return page;
}

// An empty text when the 25 rows of a page (as shown) and its cursor show `expected`, or
// the first thing that differs.
inline std::string difference(std::span<const std::string> rows, int cursor_row,
                              int cursor_col, const ExpectedPage& expected) {
  const std::string empty;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& wanted = i < expected.rows.size() ? expected.rows[i] : empty;
    if (rows[i] != wanted) {
      return "row " + std::to_string(i + 1) + " shows \"" + rows[i] + "\", not \"" + wanted +
             "\"";
    }
  }
  if (cursor_row != expected.cursor_row || cursor_col != expected.cursor_col) {
    return "the cursor stands on row " + std::to_string(cursor_row) + ", column " +
           std::to_string(cursor_col) + ", not on row " + std::to_string(expected.cursor_row) +
           ", column " + std::to_string(expected.cursor_col);
  }
  return {};
}

// --- The main menu ---

inline constexpr std::string_view kMainMenuTitle = "*** MAIN MENU ***";
inline constexpr std::string_view kMainMenuPrompt =
    "*ENTER <1-23> FROM ABOVE, OR ENTER <X> TO EXIT TO WINDOWS  ";
inline constexpr std::array<std::string_view, 20> kMainMenuItems = {
    " 1) CONVERT dBm <--> MICROVOLTS         21) CONVERT PHASE DEV. <--> FREQ. DEV.",
    " 2) CONVERT dBm <--> MILLIWATTS         22) COMPUTE QZR-4400(A) CRYSTAL FREQ.",
    " 3) CONVERT VSWR <--> RETURN LOSS       23) COMPUTE LINE LOSS <--> SERIES Rx",
    " 4) CONVERT VSWR <--> MISMATCH LOSS",
    " 5) CONVERT VSWR <--> REFL. COEF.",
    " 6) CONVERT FIELD STRENGTH <--> dBm",
    " 7) CONVERT uV/m <--> dBuV/m",
    " 8) CONVERT GAIN <--> ANTENNA FACTOR",
    " 9) COMPUTE FAR-FIELD PATH LOSS",
    "10) COMPUTE FAR-FIELD FIELD STRENGTH",
    "11) COMPUTE FAR-FIELD SITE ATTENUATION",
    "12) COMPUTE SOURCE-LOAD MISMATCH LOSS",
    "13) COMPUTE MONOPOLE He, Rr",
    "14) COMPUTE SMALL AIR LOOP He, Rr, L",
    "15) COMPUTE FERRITE LOOP He, Rr, Fa, L",
    "16) COMPUTE ANTENNA LENGTH <--> FREQ.",
    "17) COMPUTE COAXIAL CABLE LOSS",
    "18) CONVERT OCTAVES <--> RATIO",
    "19) CONVERT DECADES <--> RATIO",
    "20) CONVERT BEARING JITTER <--> SNR",
};

// The main menu waiting for its answer: the title, a blank row, the 20 item rows, a blank
// row and the prompt on row 24.
inline const ExpectedPage& main_menu_page() {
  static const ExpectedPage page = [] {
    std::vector<std::string> head{std::string(kMainMenuTitle), ""};
    for (const std::string_view item : kMainMenuItems) head.emplace_back(item);
    head.emplace_back();
    return prompt_page(std::move(head), kMainMenuPrompt);
  }();
  return page;
}

// --- Questions ---

enum class Question {
  Continue,    // under a computation's title: N or n goes back
  Repeat,      // at the end of a run: N or n goes back, Y or y runs the direction again
  Exit,        // a lettered question or sub-menu that offers X: X or x goes back
  ChangeMenu,  // the coaxial cable computation's change menu: 5 goes back
};

struct AskedQuestion {
  std::string_view text;  // as printed from column 1, with its trailing blanks
  Question kind;
};

inline constexpr AskedQuestion kQuestions[] = {
    {"*CONTINUE? <Y/N>  ", Question::Continue},
    {"*ANOTHER RUN? <Y/N>  ", Question::Repeat},
    {"*ANOTHER RUN? <Y/N> ", Question::Repeat},        // the KTA-1 frequency path's
    {"    *ANOTHER RUN? <Y/N>  ", Question::Repeat},  // the crystal computation's
    {"*FIND dBm OR MICROVOLTS? <D/M/eXit>  ", Question::Exit},
    {"*FIND dBm OR MILLIWATTS? <D/M/eXit>  ", Question::Exit},
    {"*FIND VSWR OR RETURN LOSS? <V/R/eXit>  ", Question::Exit},
    {"*FIND VSWR OR MISMATCH LOSS? <V/M/eXit>  ", Question::Exit},
    {"*FIND VSWR OR REFLECTION COEFFICIENT? <V/R/eXit>  ", Question::Exit},
    {"*FIND ELECTRIC FIELD STRENGTH (uV/m) OR ANTENNA OUTPUT POWER (dBm)? <F/P/eXit>   ",
     Question::Exit},
    {"*FIND uV/m OR dBuV/m? <U/D/eXit>  ", Question::Exit},
    {"*FIND RESONANT ANTENNA GAIN OR ANTENNA FACTOR? <G/F/eXit>  ", Question::Exit},
    {"*SELECT <1-3> FROM ABOVE, OR ENTER <X> TO EXIT TO MAIN MENU  ", Question::Exit},
    {"*COMPUTE MONOPOLE/DIPOLE ANTENNA LENGTH GIVEN RESONANT FREQUENCY OR RESONANT     "
     "FREQUENCY GIVEN LENGTH? <L/F/eXit>  ",
     Question::Exit},
    {"*COMPUTE WVB-730 REFERENCE MONOPOLE ANTENNA LENGTH GIVEN RESONANT FREQUENCY OR   "
     "RESONANT FREQUENCY GIVEN LENGTH? <L/F/eXit>  ",
     Question::Exit},
    {"*FIND RATIO OR OCTAVES? <R/O/eXit>  ", Question::Exit},
    {"*FIND RATIO OR DECADES? <R/D/eXit>  ", Question::Exit},
    {"*FIND BEARING JITTER OR BEARING SIGNAL-TO-NOISE RATIO? <J/S/eXit>  ", Question::Exit},
    {"*FIND FREQUENCY DEVIATION OR PHASE DEVIATION? <F/P/eXit>  ", Question::Exit},
    {"*FIND dB INSERTION LOSS OR SERIES RESISTANCE? <D/R/eXit>  ", Question::Exit},
    {"*ENTER <1-5> FROM ABOVE  ", Question::ChangeMenu},
};

// The question printed from column 1 that ends just before the cursor, or none of these:
// `before_cursor` is every character of the page that stands before the cursor.
inline const AskedQuestion* question_before(std::string_view before_cursor) {
  for (const AskedQuestion& question : kQuestions) {
    if (before_cursor.ends_with(question.text) &&
        (before_cursor.size() - question.text.size()) % console::kColumns == 0) {
      return &question;
    }
  }
  return nullptr;
}

// --- Directions ---

// What Y or y at a direction's repeat question shows, always on a cleared screen.
enum class Again {
  Title,   // the title, a blank row and the first prompt (menu item 22: the continue question)
  Prompt,  // the first prompt on row 1, with no title
};

struct Direction {
  std::string_view name;    // the menu item and the direction, for messages
  std::string_view title;   // as printed from row 1, '\n' between its lines
  Again again;
  std::string_view prompt;  // the first prompt of a run again, with its trailing blanks
  // The title that a run again shows when it is not the direction's own.
  std::string_view again_title = {};
  // Any answer but Y or y at the continue and repeat questions goes back, without a beep.
  bool only_yes_stays = false;
};

inline constexpr std::string_view kCrystalTitle =
    "*** COMPUTE QZR-4400/QZR-4400A CRYSTAL FREQUENCY ***\n"
    "    (FOR LEGACY USE ONLY - QZR-4400(A) IS A DIS-\n"
    "                  CONTINUED PRODUCT)";
inline constexpr std::string_view kContinue = "*CONTINUE? <Y/N>  ";
inline constexpr std::string_view kFrequencyPrompt = "*ENTER FREQUENCY, MHz  ";
inline constexpr std::string_view kLineImpedancePrompt =
    "*ENTER TRANSMISSION LINE CHARACTERISTIC IMPEDANCE (Zo), OHMS  ";

inline constexpr Direction kDirections[] = {
    {"item 1, dBm to microvolts",
     "*** CONVERT dBm TO MICROVOLTS AT SPECIFIED RESISTIVE IMPEDANCE ***", Again::Title,
     "*ENTER POWER, dBm  "},
    {"item 1, microvolts to dBm",
     "*** CONVERT MICROVOLTS TO dBm AT SPECIFIED RESISTIVE IMPEDANCE ***", Again::Title,
     "*ENTER VOLTAGE, MICROVOLTS  "},
    {"item 2, dBm to milliwatts", "*** CONVERT dBm TO MILLIWATTS ***", Again::Title,
     "*ENTER POWER, dBm  "},
    {"item 2, milliwatts to dBm", "*** CONVERT MILLIWATTS TO dBm ***", Again::Title,
     "*ENTER POWER, MILLIWATTS  "},
    {"item 3, return loss to VSWR", "*** CONVERT RETURN LOSS TO VSWR ***", Again::Title,
     "*ENTER RETURN LOSS, dB  "},
    {"item 3, VSWR to return loss", "*** CONVERT VSWR TO RETURN LOSS ***", Again::Title,
     "*ENTER VSWR  "},
    {"item 4, VSWR to mismatch loss", "*** CONVERT VSWR TO MISMATCH LOSS ***", Again::Title,
     "*ENTER VSWR  "},
    {"item 4, mismatch loss to VSWR", "*** CONVERT MISMATCH LOSS TO VSWR ***", Again::Title,
     "*ENTER MISMATCH LOSS, dB  "},
    {"item 5, VSWR to reflection coefficient",
     "*** CONVERT VSWR TO VOLTAGE REFLECTION COEFFICIENT ***", Again::Title, "*ENTER VSWR  "},
    {"item 5, reflection coefficient to VSWR",
     "*** CONVERT VOLTAGE REFLECTION COEFFICIENT TO VSWR ***", Again::Title,
     "*ENTER VOLTAGE REFLECTION COEFFICIENT  "},
    {"item 6, power to field strength",
     "*** CONVERT dBm ANTENNA POWER OUTPUT TO uV/m ELECTRIC FIELD STRENGTH ***", Again::Title,
     "*ENTER POWER OUTPUT OF RECEIVE ANTENNA, dBm  "},
    {"item 6, field strength to power",
     "*** CONVERT uV/m ELECTRIC FIELD STRENGTH TO dBm ANTENNA POWER OUTPUT ***", Again::Title,
     "*ENTER uV/m INCIDENT ELECTRIC FIELD STRENGTH AT RECEIVE ANTENNA  "},
    {"item 7, uV/m to dBuV/m", "*** CONVERT uV/m TO dbuV/m ***", Again::Title,
     "*ENTER FIELD STRENGTH, uV/m  "},
    {"item 7, dBuV/m to uV/m", "*** CONVERT dBuV/m TO uV/m ***", Again::Title,
     "*ENTER FIELD STRENGTH, dBuV/m  "},
    {"item 8, antenna factor to gain",
     "*** CONVERT ANTENNA FACTOR TO RESONANT ANTENNA GAIN AT SPECIFIED FREQUENCY ***",
     Again::Title, "*ENTER ANTENNA FACTOR, dB  "},
    {"item 8, gain to antenna factor",
     "*** CONVERT RESONANT ANTENNA GAIN TO ANTENNA FACTOR AT SPECIFIED FREQUENCY ***",
     Again::Title, "*ENTER ANTENNA GAIN, dBi  "},
    {"item 9, far-field path loss", "*** COMPUTE FAR-FIELD PATH LOSS FOR ISOTROPIC ANTENNAS ***",
     Again::Prompt, kFrequencyPrompt},
    {"item 10, far-field field strength", "*** COMPUTE FAR-FIELD ELECTRIC FIELD STRENGTH ***",
     Again::Prompt, kFrequencyPrompt},
    {"item 11, far-field site attenuation", "*** COMPUTE FAR-FIELD SITE ATTENUATION ***",
     Again::Prompt, kFrequencyPrompt},
    {"item 12, source-load mismatch loss",
     "*** COMPUTE MISMATCH LOSS FROM SOURCE WITH SERIES RESISTANCE AND REACTANCE TO       "
     "RESISTIVE LOAD ***",
     Again::Prompt, "*ENTER GENERATOR SERIES RESISTANCE, OHMS  "},
    {"item 13, monopole",
     "*** COMPUTE MONOPOLE EFFECTIVE HEIGHT (He) AND RADIATION RESISTANCE (Rr) ***",
     Again::Prompt, "*ENTER PHYSICAL HEIGHT, INCHES  "},
    {"item 14, small air loop",
     "*** COMPUTE SMALL AIR LOOP EFFECTIVE HEIGHT (He), RADIATION RESISTANCE (Rr),        "
     "INDUCTANCE, (L), AND REACTANCE ***",
     Again::Prompt, "*SQUARE LOOP OR CIRCULAR LOOP? <S/C>  "},
    {"item 15, ferrite loop",
     "*** COMPUTE CYLINDRICAL FERRITE LOOP EFFECTIVE HEIGHT (He), RADIATION RESIST-       "
     "ANCE (Rr), AVERAGING FACTOR (Fa), INDUCTANCE (L), AND REACTANCE ***",
     Again::Prompt, "*ENTER NUMBER OF TURNS, INTEGER  "},
    {"item 16, monopole/dipole length",
     "*** COMPUTE CORRECTED RESONANT LENGTH FOR MONOPOLES/DIPOLES ***", Again::Prompt,
     kFrequencyPrompt},
    {"item 16, monopole/dipole frequency",
     "*** COMPUTE RESONANT FREQUENCY FOR MONOPOLES/DIPOLES ***", Again::Title,
     "*ENTER LENGTH, INCHES  "},
    {"item 16, KTA-1 length",
     "*** COMPUTE CORRECTED RESONANT LENGTH FOR WVB-730 REFERENCE MONOPOLE USING          "
     "KTA-1 TELESCOPING AERIAL ***",
     Again::Title, "*ENTER FREQUENCY, MHz (80-270 MHz)  "},
    {"item 16, KTA-1 frequency",
     "*** COMPUTE RESONANT FREQUENCY FOR WVB-730 REFERENCE MONOPOLE USING KTA-1           "
     "TELESCOPING AERIAL ***",
     Again::Title, "*ENTER LENGTH, INCHES (9.2-37.0 INCHES)  "},
    {"item 16, KTB-1 length",
     "*** COMPUTE CORRECTED RESONANT LENGTH FOR WVB-730 REFERENCE MONOPOLE USING          "
     "KTB-1 TELESCOPING AERIAL ***",
     Again::Title, "*ENTER FREQUENCY, MHz (144-520 MHz)  "},
    {"item 16, KTB-1 frequency",
     "*** COMPUTE RESONANT FREQUENCY FOR WVB-730 REFERENCE MONOPOLE USING KTB-1           "
     "TELESCOPING AERIAL ***",
     Again::Title, "*ENTER AERIAL LENGTH, INCHES (5-20 INCHES)  "},
    {"item 18, ratio to octaves", "*** CONVERT RATIO TO OCTAVES ***", Again::Title,
     "*ENTER RATIO  "},
    {"item 18, octaves to ratio", "*** CONVERT OCTAVES TO RATIO ***", Again::Title,
     "*ENTER OCTAVES  "},
    {"item 19, ratio to decades", "*** CONVERT RATIO TO DECADES ***", Again::Title,
     "*ENTER RATIO  "},
    {"item 19, decades to ratio", "*** CONVERT DECADES TO RATIO ***", Again::Title,
     "*ENTER DECADES  "},
    {"item 20, signal-to-noise ratio to jitter",
     "*** CONVERT BEARING SIGNAL-TO-NOISE RATIO (BEARING-TO-NOISE RATIO) INTO EQUI-       "
     "VALENT RMS BEARING JITTER ***",
     Again::Title, "*ENTER BEARING SIGNAL-TO-NOISE RATIO (dB)  "},
    {"item 20, jitter to signal-to-noise ratio",
     "*** CONVERT RMS BEARING JITTER INTO EQUIVALENT BEARING SIGNAL-TO-NOISE RATIO        "
     "(BEARING-TO-NOISE RATIO) ***",
     Again::Title, "*ENTER RMS BEARING JITTER (DEGREES)  "},
    {"item 21, phase to frequency deviation",
     "*** CONVERT PHASE DEVIATION TO FREQUENCY DEVIATION ***", Again::Title,
     "*ENTER PHASE DEVIATION, DEGREES  "},
    {"item 21, frequency to phase deviation",
     "*** CONVERT FREQUENCY DEVIATION TO PHASE DEVIATION ***", Again::Title,
     "*ENTER FREQUENCY DEVIATION, Hz  "},
    {"item 22, crystal frequency", kCrystalTitle, Again::Title, kContinue, {}, true},
    {"item 22, formula code menu", "*** QZR-4400/QZR-4400A CRYSTAL FORMULA CODE MENU ***",
     Again::Title, kContinue, kCrystalTitle, true},
    {"item 23, series resistance to insertion loss",
     " *** COMPUTE INSERTION LOSS OF SERIES RESISTANCE IN XMISSION LINE ***", Again::Prompt,
     kLineImpedancePrompt},
    {"item 23, insertion loss to series resistance",
     "*** COMPUTE SERIES Rx REQUIRED FOR SPECIFIED INSERTION LOSS IN XMISSION LINE ***",
     Again::Prompt, kLineImpedancePrompt},
};

// The direction whose title stands from row 1 of the 25 rows of a page (as shown), or none.
inline const Direction* direction_titled(std::span<const std::string> rows) {
  static const auto titles = [] {
    std::vector<std::vector<std::string>> all;
    for (const Direction& direction : kDirections) all.push_back(printed_rows(direction.title));
    return all;
  }();
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const std::vector<std::string>& title = titles[i];
    if (title.size() <= rows.size() && std::equal(title.begin(), title.end(), rows.begin())) {
      return &kDirections[i];
    }
  }
  return nullptr;
}

// The page where a direction's first answer of a run again begins.
inline ExpectedPage again_page(const Direction& direction) {
  if (direction.again == Again::Prompt) return prompt_page({}, direction.prompt);
  std::vector<std::string> head = printed_rows(
      direction.again_title.empty() ? direction.title : direction.again_title);
  head.emplace_back();
  return prompt_page(std::move(head), direction.prompt);
}

// --- Answers ---

// Whether `answer` (as the program reads it, without quotes) to `question` goes back to the
// main menu, in `direction` (the last one whose title was seen, or none).
inline bool goes_back(Question question, std::string_view answer, const Direction* direction) {
  switch (question) {
    case Question::Continue:
    case Question::Repeat:
      if (direction != nullptr && direction->only_yes_stays) return answer != "Y" && answer != "y";
      return answer == "N" || answer == "n";
    case Question::Exit:
      return answer == "X" || answer == "x";
    case Question::ChangeMenu:
      return answer == "5";
  }
  return false;
}

// Whether `answer` to `question` runs the direction again.
inline bool runs_again(Question question, std::string_view answer) {
  return question == Question::Repeat && (answer == "Y" || answer == "y");
}

}  // namespace zephira::testing::navigation
