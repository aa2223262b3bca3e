// Menu items 1 and 2: dBm to and from microvolts across a resistive impedance, and dBm to
// and from milliwatts. Each is a lettered question that names the quantity to find, then
// one direction that repeats from its title until the repeat question is answered N.
#include "calc/power_levels.h"

#include "app/computations.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;

constexpr std::string_view kPowerDbm = "*ENTER POWER, dBm  ";
constexpr std::string_view kImpedance = "*ENTER IMPEDANCE, OHMS  ";

// Program lines 1740 to 1850.
void dbm_to_microvolts(Dialogue& d, ProgramState::PowerLevels& q) {
  for (;;) {
    d.title({1740, 1750, 1750,
             "*** CONVERT dBm TO MICROVOLTS AT SPECIFIED RESISTIVE IMPEDANCE ***"});
    d.number_prompt(1760, kPowerDbm, q.power_dbm);
    d.number_prompt(1770, kImpedance, q.impedance_ohms, 1780,
                    [&q] { return q.impedance_ohms <= 0.0f; });
    d.line(1790);
    const calc::DbmToMicrovolts r =
        calc::dbm_to_microvolts(q.power_dbm, q.impedance_ohms, d.errors());
    q.power = r.power_w;
    q.volts = r.volts;
    q.microvolts = r.microvolts;
    d.result_between_blank_lines(1800, 1810,
                                 {"** ", q.power_dbm, " dBm = ", q.microvolts, " MICROVOLTS INTO",
                                  q.impedance_ohms, " OHMS"});
    if (!d.repeat_question(1820, 1850)) return;
    // Only this direction ends a Y with a blank line before the screen is cleared.
    d.blank_line(1830);
  }
}

// Program lines 1900 to 2020.
void microvolts_to_dbm(Dialogue& d, ProgramState::PowerLevels& q) {
  for (;;) {
    d.title({1900, 1910, 1910,
             "*** CONVERT MICROVOLTS TO dBm AT SPECIFIED RESISTIVE IMPEDANCE ***"});
    d.number_prompt(1920, "*ENTER VOLTAGE, MICROVOLTS  ", q.microvolts, 1930,
                    [&q] { return q.microvolts <= 0.0f; });
    d.number_prompt(1940, kImpedance, q.impedance_ohms, 1950,
                    [&q] { return q.impedance_ohms <= 0.0f; });
    d.line(1960);
    const calc::MicrovoltsToDbm r =
        calc::microvolts_to_dbm(q.microvolts, q.impedance_ohms, d.errors());
    q.volts = r.volts;
    q.power = r.power_mw;
    q.power_dbm = r.power_dbm;
    d.result_between_blank_lines(1970, 1980,
                                 {"** ", q.microvolts, " MICROVOLTS = ", q.power_dbm, " dBm INTO",
                                  q.impedance_ohms, " OHMS"});
    if (!d.repeat_question(1990, 2020)) return;
  }
}

// Program lines 2160 to 2250.
void dbm_to_milliwatts(Dialogue& d, ProgramState::PowerLevels& q) {
  for (;;) {
    d.title({2160, 2170, 2170, "*** CONVERT dBm TO MILLIWATTS ***"});
    d.number_prompt(2180, kPowerDbm, q.power_dbm);
    d.line(2190);
    q.power_mw = calc::dbm_to_milliwatts(q.power_dbm, d.errors());
    d.result_between_blank_lines(2200, 2210,
                                 {"** ", q.power_dbm, " dBm =", q.power_mw, " MILLIWATTS"});
    if (!d.repeat_question(2220, 2250)) return;
  }
}

// Program lines 2300 to 2400.
void milliwatts_to_dbm(Dialogue& d, ProgramState::PowerLevels& q) {
  for (;;) {
    d.title({2300, 2310, 2310, "*** CONVERT MILLIWATTS TO dBm ***"});
    d.number_prompt(2320, "*ENTER POWER, MILLIWATTS  ", q.power_mw, 2330,
                    [&q] { return q.power_mw <= 0.0f; });
    d.line(2340);
    q.power_dbm = calc::milliwatts_to_dbm(q.power_mw, d.errors());
    d.result_between_blank_lines(2350, 2360,
                                 {"** ", q.power_mw, " MILLIWATTS = ", q.power_dbm, " dBm"});
    if (!d.repeat_question(2370, 2400)) return;
  }
}

}  // namespace

// Program lines 1640 to 2020. D finds dBm, M finds microvolts, X goes to the main menu.
void item_01_dbm_microvolts(Dialogue& d, ProgramState& s) {
  d.sub_menu({1650, 1650, "*FIND dBm OR MICROVOLTS? <D/M/eXit>  ", 1690},
             {{'D', microvolts_to_dbm}, {'M', dbm_to_microvolts}}, s.levels);
}

// Program lines 2060 to 2400. D finds dBm, M finds milliwatts, X goes to the main menu.
void item_02_dbm_milliwatts(Dialogue& d, ProgramState& s) {
  d.sub_menu({2070, 2070, "*FIND dBm OR MILLIWATTS? <D/M/eXit>  ", 2110},
             {{'D', milliwatts_to_dbm}, {'M', dbm_to_milliwatts}}, s.levels);
}

}  // namespace zephira::app
