/*
 * Carries out each dialogue step as calls on the one console: a step begins its numbered
 * statement, then prints, reads or beeps. Result lines go item by item through print_item, which
 * picks the text form and whether the fit rule applies. Letter questions build on each other, from
 * text_prompt through lettered to yes_no, and the loops around them ask again until an answer is
 * accepted. They share one answer string, owned by the caller, so each new answer overwrites the
 * last. Subroutine calls leave nothing behind but a counter.
 */
#include "dialogue/dialogue.h"

#include "console/number_text.h"
#include "console/text_value.h"

namespace zephira::dialogue {

bool strings_equal(std::string_view answer, std::string_view accepted) { return answer == accepted; }

Dialogue::Dialogue(console::Console& console, std::string& answer_text)
    : console_(console), answer_(answer_text) {}

void Dialogue::line(int line) { console_.begin_statement(line); }

console::ErrorLatch& Dialogue::errors() { return console_.errors(); }

void Dialogue::clear_screen(int line) {
  console_.begin_statement(line);
  console_.clear_screen();
}

void Dialogue::set_colour(int line, int fg, int bg) {
  console_.begin_statement(line);
  console_.set_colour(fg, bg);
}

void Dialogue::locate_cursor(int line, int row, int col) {
  console_.begin_statement(line);
  console_.locate_cursor(row, col);
}

// The console gets the full length before any character is printed, so for a number the blank
// added by print_item counts towards the fit too.
void Dialogue::print_fitted(std::string_view text) {
  console_.fit_before_print(text.size());
  console_.print_text(text, false);
}

// The joined number text is a temporary that lives until print_fitted returns, so the view passed
// on stays valid during the call.
void Dialogue::print_item(const Item& item) {
  switch (item.kind()) {
    case Item::Kind::Text: return print_fitted(item.text());
    case Item::Kind::Number: return print_fitted(console::number_text_f32(item.value()) + " ");
    case Item::Kind::Whole: return print_fitted(console::number_text_f64(item.whole()) + " ");
    case Item::Kind::Unsigned:
      return print_fitted(console::number_text_u32(item.unsigned_value()) + " ");
    case Item::Kind::Field: return console_.print_using_f32(item.value());
  }
}

void Dialogue::print_all(std::initializer_list<Item> items) {
  for (const Item& item : items) print_item(item);
}

void Dialogue::print_line(int line, std::string_view text) { result(line, {text}); }

void Dialogue::blank_line(int line) {
  console_.begin_statement(line);
  console_.print_text({}, true);
}

void Dialogue::title(const Title& title) {
  clear_screen(title.clear_line);
  print_line(title.title_line, title.text);
  blank_line(title.blank_line);
}

void Dialogue::result(int line, std::initializer_list<Item> items) {
  console_.begin_statement(line);
  print_all(items);
  // The items were printed without a row end, so this empty text closes the row they share.
  console_.print_text({}, true);
}

void Dialogue::result_between_blank_lines(int line, int blank_after_line,
                                          std::initializer_list<Item> items) {
  blank_line(line);
  result(line, items);
  blank_line(blank_after_line);
}

void Dialogue::print_items(int line, std::initializer_list<Item> items) {
  console_.begin_statement(line);
  print_all(items);
}

void Dialogue::number_prompt(int line, std::string_view prompt, float& quantity) {
  console_.begin_statement(line);
  console_.print_text(prompt, false);
  quantity = console_.input_number();
}

// `rejects` takes no argument, so it must look at the variable that `quantity` refers to; the
// answer is stored there before the check runs. The check and its beep both belong to
// `check_line`, and a retry begins `line` again and overwrites the refused number.
void Dialogue::number_prompt(int line, std::string_view prompt, float& quantity, int check_line,
                             const std::function<bool()>& rejects) {
  for (;;) {
    number_prompt(line, prompt, quantity);
    console_.begin_statement(check_line);
    if (!rejects()) return;
    console_.beep();
  }
}

const std::string& Dialogue::text_prompt(int line, std::string_view prompt) {
  return text_prompt(line, prompt, answer_);
}

// The result refers to `target` itself, not a copy: a later prompt into the same string changes
// what the caller sees.
const std::string& Dialogue::text_prompt(int line, std::string_view prompt, std::string& target) {
  console_.begin_statement(line);
  console_.print_text(prompt, false);
  target = console_.input_text();
  return target;
}

// The whole answer must match: for 'Y', "Y" and "y" are accepted, while "yes" and an empty answer
// are not.
char Dialogue::lettered(int line, std::string_view question, std::string_view letters) {
  const std::string& answer = text_prompt(line, question);
  for (const char letter : letters) {
    const char lower = (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
    if (strings_equal(answer, std::string_view(&letter, 1)) ||
        strings_equal(answer, std::string_view(&lower, 1))) {
      return letter;
    }
  }
  // This value counts as false, which is how sub_menu tells a refused answer from an accepted
  // letter.
  return '\0';
}

char Dialogue::sub_menu(const SubMenu& menu, std::string_view letters) {
  for (;;) {
    clear_screen(menu.clear_line);
    if (const char letter = lettered(menu.question_line, menu.question, letters)) return letter;
    beep(menu.beep_line);
  }
}

YesNo Dialogue::yes_no(int line, std::string_view question) {
  switch (lettered(line, question, "YN")) {
    case 'Y': return YesNo::Yes;
    case 'N': return YesNo::No;
    default: return YesNo::Other;
  }
}

bool Dialogue::title_and_continue(const Title& title, int question_line, int beep_line) {
  for (;;) {
    // The parameter hides the method of the same name, hence `this->`.
    this->title(title);
    const YesNo reply = yes_no(question_line, kContinue);
    if (reply != YesNo::Other) return reply == YesNo::Yes;
    beep(beep_line);
  }
}

bool Dialogue::repeat_question(int line, int beep_line, std::string_view question) {
  for (;;) {
    const YesNo reply = yes_no(line, question);
    if (reply != YesNo::Other) return reply == YesNo::Yes;
    beep(beep_line);
  }
}

bool Dialogue::repeat_on_cleared_screen(int line, int beep_line, int clear_line) {
  // After a no, the screen stays as it is and `clear_line` is never begun.
  if (!repeat_question(line, beep_line)) return false;
  clear_screen(clear_line);
  return true;
}

void Dialogue::beep(int line) {
  console_.begin_statement(line);
  console_.beep();
}

long double Dialogue::answer_value() { return console::text_value(answer_, console_.errors()); }

void Dialogue::end_program() { console_.end_program(); }

void Dialogue::call(int line) {
  console_.begin_statement(line);
  ++calls_;
}

void Dialogue::ret(int line) {
  console_.begin_statement(line);
  // The counter is unsigned, so taking one from 0 would wrap to a huge count. After call, ret, ret
  // it goes 1, 0, and the second ret raises the error and leaves it at 0.
  if (calls_ == 0) {
    console_.errors().raise(console::kErrorNoCallOutstanding);
    return;
  }
  --calls_;
}

}  // namespace zephira::dialogue
