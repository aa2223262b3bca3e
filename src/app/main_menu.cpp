// The main menu's dispatch table: each answer, the program line that tests it, the first
// program line of its computation and the computation itself.
#include "app/main_menu.h"

#include "app/computations.h"

namespace zephira::app {

namespace {

// Rows follow ascending test lines, which step by ten up to answer 20 and then use 1595 to 1597.
// The first lines are not in order: answer 7 starts at 7190 and answer 9 at 4080. Answers are
// text, so "01" does not match "1".
constexpr MenuEntry kMenu[] = {
    {"1", 1400, 1640, &item_01_dbm_microvolts},
    {"2", 1410, 2060, &item_02_dbm_milliwatts},
    {"3", 1420, 2440, &item_03_vswr_return_loss},
    {"4", 1430, 2850, &item_04_vswr_mismatch_loss},
    {"5", 1440, 3100, &item_05_vswr_reflection_coefficient},
    {"6", 1450, 3490, &item_06_field_strength_dbm},
    {"7", 1460, 7190, &item_07_uvm_dbuvm},
    {"8", 1470, 10670, &item_08_gain_antenna_factor},
    {"9", 1480, 4080, &item_09_far_field_path_loss},
    {"10", 1490, 10090, &item_10_far_field_field_strength},
    {"11", 1500, 8810, &item_11_far_field_site_attenuation},
    {"12", 1510, 4330, &item_12_source_load_mismatch},
    {"13", 1520, 4620, &item_13_monopole},
    {"14", 1530, 5220, &item_14_small_air_loop},
    {"15", 1540, 5750, &item_15_ferrite_loop},
    {"16", 1550, 7910, &item_16_antenna_length},
    {"17", 1560, 9100, &item_17_coaxial_cable_loss},
    {"18", 1570, 6200, &item_18_octaves_ratio},
    {"19", 1580, 6630, &item_19_decades_ratio},
    {"20", 1590, 7570, &item_20_bearing_jitter},
    {"21", 1595, 12000, &item_21_deviation},
    {"22", 1596, 12500, &item_22_crystal_frequency},
    {"23", 1597, 18200, &item_23_series_resistance_loss},
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run. Its
// length comes from the array, so an added row is included without a count to update.
std::span<const MenuEntry> main_menu_entries() { return kMenu; }

}  // namespace zephira::app
