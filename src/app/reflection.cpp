// Menu items 3, 4 and 5: VSWR to and from return loss, mismatch loss and the voltage
// reflection coefficient. Each is a lettered question that names the quantity to find,
// then one direction that repeats from its title until the repeat question is answered N.
#include "calc/reflection.h"

#include "app/computations.h"

namespace zephira::app {

namespace {

using dialogue::Dialogue;

// The VSWR prompt of these items refuses a VSWR of exactly 1.
constexpr std::string_view kVswr = "*ENTER VSWR  ";

void read_vswr(Dialogue& d, int line, int check_line, float& vswr) {
  d.number_prompt(line, kVswr, vswr, check_line, [&vswr] { return vswr <= 1.0f; });
}

// Program lines 2540 to 2650.
void return_loss_to_vswr(Dialogue& d, ProgramState& s) {
  auto& q = s.mismatch;
  for (;;) {
    d.title({2540, 2550, 2550, "*** CONVERT RETURN LOSS TO VSWR ***"});
    d.number_prompt(2560, "*ENTER RETURN LOSS, dB  ", q.return_loss_db, 2570,
                    [&q] { return q.return_loss_db <= 0.0f; });
    d.line(2580);
    q.reflection = calc::return_loss_to_reflection(q.return_loss_db, d.errors());
    d.line(2590);
    s.vswr = calc::reflection_to_vswr(q.reflection);
    d.result_between_blank_lines(2600, 2610,
                                 {"**", q.return_loss_db, " dB RETURN LOSS =", s.vswr, " VSWR"});
    if (!d.repeat_question(2620, 2650)) return;
  }
}

// Program lines 2700 to 2810.
void vswr_to_return_loss(Dialogue& d, ProgramState& s) {
  auto& q = s.mismatch;
  for (;;) {
    d.title({2700, 2710, 2710, "*** CONVERT VSWR TO RETURN LOSS ***"});
    read_vswr(d, 2720, 2730, s.vswr);
    d.line(2740);
    q.reflection = calc::vswr_to_reflection(s.vswr);
    d.line(2750);
    q.return_loss_db = calc::reflection_to_return_loss(q.reflection, d.errors());
    d.result_between_blank_lines(
        2760, 2770, {"** A VSWR OF", s.vswr, " =", q.return_loss_db, " dB RETURN LOSS"});
    if (!d.repeat_question(2780, 2810)) return;
  }
}

// Program lines 2950 to 3060.
void vswr_to_mismatch_loss(Dialogue& d, ProgramState& s) {
  auto& q = s.mismatch;
  for (;;) {
    d.title({2950, 2960, 2960, "*** CONVERT VSWR TO MISMATCH LOSS ***"});
    read_vswr(d, 2970, 2980, s.vswr);
    d.line(2990);
    q.reflection = calc::vswr_to_reflection(s.vswr);
    d.line(3000);
    q.mismatch_loss_db = calc::reflection_to_mismatch_loss(q.reflection, d.errors());
    d.result_between_blank_lines(
        3010, 3020,
        {"** A VSWR OF", s.vswr, " RESULTS IN", q.mismatch_loss_db, " dB OF MISMATCH LOSS"});
    if (!d.repeat_question(3030, 3060)) return;
  }
}

// Program lines 7070 to 7180. The typed loss is stored negated, checked in that form and
// shown negated again, that is, as typed.
void mismatch_loss_to_vswr(Dialogue& d, ProgramState& s) {
  auto& q = s.mismatch;
  for (;;) {
    d.title({7070, 7080, 7080, "*** CONVERT MISMATCH LOSS TO VSWR ***"});
    for (;;) {
      d.number_prompt(7090, "*ENTER MISMATCH LOSS, dB  ", q.mismatch_loss_db);
      q.mismatch_loss_db = -q.mismatch_loss_db;
      d.line(7100);
      if (!(q.mismatch_loss_db > 0.0f)) break;  // a typed loss below zero is refused
      d.beep(7100);
    }
    d.line(7110);
    q.reflection = calc::mismatch_loss_to_reflection(q.mismatch_loss_db, d.errors());
    d.line(7120);
    s.vswr = calc::reflection_to_vswr(q.reflection);
    d.blank_line(7130);
    const float typed_loss_db = -q.mismatch_loss_db;
    d.result(7130, {"** A MISMATCH LOSS OF", typed_loss_db, " dB RESULTS FROM A VSWR OF", s.vswr});
    d.blank_line(7140);
    if (!d.repeat_question(7150, 7180)) return;
  }
}

// Program lines 3200 to 3300.
void vswr_to_reflection(Dialogue& d, ProgramState& s) {
  auto& q = s.mismatch;
  for (;;) {
    d.title({3200, 3210, 3210, "*** CONVERT VSWR TO VOLTAGE REFLECTION COEFFICIENT ***"});
    read_vswr(d, 3220, 3230, s.vswr);
    d.line(3240);
    q.reflection = calc::vswr_to_reflection(s.vswr);
    d.result_between_blank_lines(
        3250, 3260,
        {"** A VSWR OF", s.vswr, " IS EQUAL TO A VOLTAGE REFLECTION COEFFICIENT OF", q.reflection});
    if (!d.repeat_question(3270, 3300)) return;
  }
}

// Program lines 3350 to 3450.
void reflection_to_vswr(Dialogue& d, ProgramState& s) {
  auto& q = s.mismatch;
  for (;;) {
    d.title({3350, 3360, 3360, "*** CONVERT VOLTAGE REFLECTION COEFFICIENT TO VSWR ***"});
    d.number_prompt(3370, "*ENTER VOLTAGE REFLECTION COEFFICIENT  ", q.reflection, 3380,
                    [&q] { return q.reflection < 0.0f || q.reflection >= 1.0f; });
    d.line(3390);
    s.vswr = calc::reflection_to_vswr(q.reflection);
    d.result_between_blank_lines(
        3400, 3410,
        {"** A VOLTAGE REFLECTION COEFFICIENT OF", q.reflection, " IS EQUAL TO A VSWR OF", s.vswr});
    if (!d.repeat_question(3420, 3450)) return;
  }
}

}  // namespace

// Program lines 2440 to 2810. V finds the VSWR, R the return loss, X the main menu.
void item_03_vswr_return_loss(Dialogue& d, ProgramState& s) {
  d.sub_menu({2450, 2450, "*FIND VSWR OR RETURN LOSS? <V/R/eXit>  ", 2490},
             {{'V', return_loss_to_vswr}, {'R', vswr_to_return_loss}}, s);
}

// Program lines 2850 to 3060 and 7060 to 7180. V finds the VSWR, M the mismatch loss, X the
// main menu.
void item_04_vswr_mismatch_loss(Dialogue& d, ProgramState& s) {
  d.sub_menu({2860, 2860, "*FIND VSWR OR MISMATCH LOSS? <V/M/eXit>  ", 2900},
             {{'V', mismatch_loss_to_vswr}, {'M', vswr_to_mismatch_loss}}, s);
}

// Program lines 3100 to 3450. V finds the VSWR, R the reflection coefficient, X the main
// menu.
void item_05_vswr_reflection_coefficient(Dialogue& d, ProgramState& s) {
  d.sub_menu({3110, 3110, "*FIND VSWR OR REFLECTION COEFFICIENT? <V/R/eXit>  ", 3150},
             {{'V', reflection_to_vswr}, {'R', vswr_to_reflection}}, s);
}

}  // namespace zephira::app
