// Menu item 12: mismatch loss from a generator with series resistance and reactance into a
// resistive load.
#include "app/computations.h"
#include "calc/source_mismatch.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;

constexpr dialogue::Title kTitle = {
    4340, 4350, 4350,
    "*** COMPUTE MISMATCH LOSS FROM SOURCE WITH SERIES RESISTANCE AND REACTANCE TO       "
    "RESISTIVE LOAD ***"};

}  // namespace

void item_12_source_load_mismatch(Dialogue& d, ProgramState& s) {
  ProgramState::SourceMismatch& q = s.source_mismatch;
  d.line(4330);
  if (!d.title_and_continue(kTitle, 4360, 4390)) return;
  d.blank_line(4400);
  for (;;) {
    d.number_prompt(4410, "*ENTER GENERATOR SERIES RESISTANCE, OHMS  ",
                    q.generator_resistance_ohms, 4420,
                    [&] { return q.generator_resistance_ohms <= 0.0f; });
    d.number_prompt(4430, "*ENTER GENERATOR SERIES REACTANCE, +OHMS  ",
                    q.generator_reactance_ohms, 4440,
                    [&] { return q.generator_reactance_ohms < 0.0f; });
    d.number_prompt(4450, "*ENTER LOAD RESISTANCE, OHMS  ", q.load_resistance_ohms, 4460,
                    [&] { return q.load_resistance_ohms <= 0.0f; });
    // The six formulas stand on lines 4470 to 4520. Only the last, the logarithm on 4520,
    // can raise a runtime error, so the error trap reports that line.
    for (int line = 4470; line <= 4520; line += 10) d.line(line);
    const calc::SourceLoadMismatch m = calc::source_load_mismatch_loss(
        q.generator_resistance_ohms, q.generator_reactance_ohms, q.load_resistance_ohms,
        d.errors());
    q.total_resistance_ohms = m.total_resistance_ohms;
    q.load_current_a = m.load_current_a;
    q.load_power_w = m.load_power_w;
    q.matched_current_a = m.matched_current_a;
    q.available_power_w = m.available_power_w;
    q.mismatch_loss_db = m.loss_db;
    d.result_between_blank_lines(4530, 4540, {"** MISMATCH LOSS =", q.mismatch_loss_db, " dB"});
    if (!d.repeat_on_cleared_screen(4550, 4580, 4560)) return;
  }
}

}  // namespace zephira::app
