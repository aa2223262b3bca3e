// Menu item 17's three result lines (program lines 9790 to 9827), on their own so that each
// of their failing lines can be reached with any pair of values.
#pragma once

#include "dialogue/dialogue.h"

namespace zephira::app {

// Clears the screen and shows the matched, the added and the total attenuation, each as
// its label, its "###.##" field right behind it and " dB". A field of an infinite or
// undefined value raises runtime error 5 on the field's own program line (9810, 9823,
// 9826), and the rest of the row is not printed.
void coaxial_cable_results(dialogue::Dialogue& d, float matched_db, float added_db);

}  // namespace zephira::app
