// Menu item 17's three result lines (program lines 9790 to 9827), on their own so that each
// of their failing lines can be reached with any pair of values.
#pragma once

#include <array>
#include <string_view>

#include "calc/cable_loss.h"
#include "dialogue/dialogue.h"

namespace zephira::app {

// One row of the cable table menu, in the order of the cable table's attenuations.
struct CableMenuRow {
  std::string_view answer;     // the exact answer that chooses the row
  std::string_view menu_line;  // the row as the menu shows it
  int print_line;              // the program line that prints the menu line
  int choice_line;             // the program line that tests the answer and takes the row
};

inline constexpr std::array<CableMenuRow, 20> kCableMenu{{
    {"1", " 1) RG-8, 8A, 10, 10A, 213, 215", 9210, 9410},
    {"2", " 2) RG-8 FOAM", 9220, 9420},
    {"3", " 3) RG-9", 9230, 9430},
    {"4", " 4) RG-9A, 9B, 214", 9240, 9440},
    {"5", " 5) RG-11, 11A, 12, 12A, 13, 13A, 216", 9250, 9450},
    {"6", " 6) RG-17, 17A, 18, 18A, 177, 218, 219", 9260, 9460},
    {"7", " 7) RG-55, 55A, 55B, 223", 9270, 9470},
    {"8", " 8) RG-58, 58B", 9280, 9480},
    {"9", " 9) RG-58A, 58C", 9290, 9490},
    {"10", "10) RG-58 FOAM", 9300, 9500},
    {"11", "11) RG-59, 59A, 59B", 9310, 9510},
    {"12", "12) RG-59 FOAM", 9320, 9520},
    {"13", "13) RG-62, 62A, 71, 71A, 71B", 9330, 9530},
    {"14", "14) RG-141, 141A, 142, 142A, 142B, 303", 9340, 9540},
    {"15", "15) RG-174", 9350, 9550},
    {"16", "16) RG-178, 178A, 196", 9360, 9560},
    {"17", "17) RG-179, 179A, 187", 9370, 9570},
    {"18", "18) 9914F", 9371, 9571},
    {"19", "19) 9913", 9372, 9572},
    {"20", "20) USER DEFINED", 9380, 9580},
}};
static_assert(kCableMenu.size() == calc::kCableAttenuations.size(), "one menu row for each cable");

// Clears the screen and shows the matched, the added and the total attenuation, each as
// its label, its "###.##" field right behind it and " dB". A field of an infinite or
// undefined value raises runtime error 5 on the field's own program line (9810, 9823,
// 9826), and the rest of the row is not printed.
void coaxial_cable_results(dialogue::Dialogue& d, float matched_db, float added_db);

}  // namespace zephira::app
