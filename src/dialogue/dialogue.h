// The dialogue steps that the shell and every computation are made of. Each step stands on
// a numbered program line and takes that number first, so that the error trap reports the
// line last begun. A step settles the statement before it (see Console::begin_statement).
//
// A computation is a short function over these steps plus pure formulas; its loops and
// returns mirror the jumps of its program lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/checked_math.h"
#include "console/console.h"

namespace zephira::dialogue {

inline constexpr std::string_view kAnotherRun = "*ANOTHER RUN? <Y/N>  ";
inline constexpr std::string_view kContinue = "*CONTINUE? <Y/N>  ";

// One item of a result line.
//   - a text literal: printed under the fit rule;
//   - a 32-bit number: its Number text and one blank, one item under the fit rule;
//   - Field{x}: the "###.##" field of x, printed at once with no fit rule and no blank;
//   - Whole{n}: a whole number as a blank and its digits, and one blank, under the fit rule;
//   - Unsigned{n}: the same for an unsigned 32-bit number (the error trap's error code).
struct Field {
  float value;
};
struct Whole {
  double value;
};
struct Unsigned {
  std::uint32_t value;
};

class Item {
 public:
  enum class Kind { Text, Number, Field, Whole, Unsigned };

  Item(const char* text) : kind_(Kind::Text), text_(text) {}  // NOLINT: literal items
  Item(std::string_view text) : kind_(Kind::Text), text_(text) {}  // NOLINT
  Item(const std::string& text) : kind_(Kind::Text), text_(text) {}  // NOLINT
  Item(float value) : kind_(Kind::Number), value_(value) {}  // NOLINT: stored Quantities
  Item(Field field) : kind_(Kind::Field), value_(field.value) {}  // NOLINT
  Item(Whole whole) : kind_(Kind::Whole), whole_(whole.value) {}  // NOLINT
  Item(Unsigned number) : kind_(Kind::Unsigned), unsigned_(number.value) {}  // NOLINT
  // Numbers are shown from stored 32-bit Quantities: store a wider value first.
  Item(double) = delete;
  Item(long double) = delete;

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] std::string_view text() const { return text_; }
  [[nodiscard]] float value() const { return value_; }
  [[nodiscard]] double whole() const { return whole_; }
  [[nodiscard]] std::uint32_t unsigned_value() const { return unsigned_; }

 private:
  Kind kind_;
  std::string_view text_;
  float value_ = 0;
  double whole_ = 0;
  std::uint32_t unsigned_ = 0;
};

// The answer to a yes/no question.
enum class YesNo { Yes, No, Other };

// A title on a cleared screen (a computation's, a menu's or the introduction's): the screen
// is cleared on `clear_line`, the title printed on `title_line` and a blank line printed on
// `blank_line`.
struct Title {
  int clear_line;
  int title_line;
  int blank_line;
  std::string_view text;
};

// A sub-menu's program lines and question: it clears the screen on `clear_line`, asks the
// question on `question_line` and beeps on `beep_line` after an answer it does not accept.
struct SubMenu {
  int clear_line;
  int question_line;
  std::string_view question;
  int beep_line;
};

class Dialogue;

// One answer of a sub-menu and the direction of the conversion that it leads to.
template <class State>
struct Direction {
  char letter;                     // the accepted letter, upper case
  void (*run)(Dialogue&, State&);  // the direction's own dialogue
};

class Dialogue {
 public:
  // `answer_text` is the program state's answer text, which every text answer replaces.
  Dialogue(console::Console& console, std::string& answer_text);

  // A statement of its own on `line` that is not one of the steps below (a formula step,
  // for instance): settles the statement before it and begins the line.
  void line(int line);

  // The running statement's error latch, for formulas that raise runtime errors.
  console::ErrorLatch& errors();

  void clear_screen(int line);
  void set_colour(int line, int fg, int bg);
  void locate_cursor(int line, int row, int col);

  // A title, caution, note or other fixed line: one item under the fit rule, then a row end.
  void print_line(int line, std::string_view text);
  void blank_line(int line);

  // A title on a cleared screen, on the program lines that `title` names.
  void title(const Title& title);

  // A result line: the items in order, then a row end (`print_items` leaves the row open).
  void result(int line, std::initializer_list<Item> items);
  void print_items(int line, std::initializer_list<Item> items);

  // A result line set off by blank lines: a blank line and the result on `line`, then a
  // blank line on `blank_after_line`.
  void result_between_blank_lines(int line, int blank_after_line,
                                  std::initializer_list<Item> items);

  // A number prompt with no check: the prompt where the cursor stands, then a number
  // answer into `quantity`.
  void number_prompt(int line, std::string_view prompt, float& quantity);

  // A number prompt with its check on `check_line`: while `rejects()` holds for the stored
  // answer, beeps and asks the same prompt again on the next row.
  void number_prompt(int line, std::string_view prompt, float& quantity, int check_line,
                     const std::function<bool()>& rejects);

  // A prompt read as a text answer into the answer text; returns it.
  const std::string& text_prompt(int line, std::string_view prompt);
  // The same into another text of the program state (the cable choice).
  const std::string& text_prompt(int line, std::string_view prompt, std::string& target);

  // A lettered question: the question like a prompt, a text answer into the answer text.
  // Returns the accepted letter (upper case) that the answer matches, or '\0'. Each letter
  // of `letters` is accepted in upper and lower case; include 'X' where "eXit" is offered.
  char lettered(int line, std::string_view question, std::string_view letters);

  // A sub-menu: clears the screen, asks the question and returns the accepted letter (as
  // `lettered`); any other answer beeps and starts again from the clear screen.
  char sub_menu(const SubMenu& menu, std::string_view letters);

  // A sub-menu that chooses one direction of a conversion: accepts each direction's letter
  // and X, runs the chosen direction over `state` and returns when it does; X returns at
  // once, to the main menu.
  template <class State, std::size_t N>
  void sub_menu(const SubMenu& menu, const Direction<State> (&directions)[N], State& state);

  // A yes/no question asked once: Y or y, N or n, anything else.
  YesNo yes_no(int line, std::string_view question);

  // The title on a cleared screen and the continue question under it, on `question_line`:
  // true for Y or y, false for N or n; any other answer beeps on `beep_line` and shows the
  // title and the question again.
  bool title_and_continue(const Title& title, int question_line, int beep_line);

  // The repeat question: true for Y or y, false for N or n; any other answer beeps on
  // `beep_line` and asks again on the next row.
  bool repeat_question(int line, int beep_line, std::string_view question = kAnotherRun);

  // The repeat question, as above; on Y or y the screen is then cleared on `clear_line`, for
  // a next run that starts on a cleared screen without the title.
  bool repeat_on_cleared_screen(int line, int beep_line, int clear_line);

  void beep(int line);

  // Subroutine call and return. `call` counts a call outstanding; `ret` checks that one is
  // (runtime error 3 otherwise) and takes it off. The C++ call that follows `call` carries
  // the return itself, so nothing more needs keeping.
  void call(int line);
  void ret(int line);
  [[nodiscard]] std::size_t calls_outstanding() const { return calls_; }

  // A formula step that searches (the resonance search) notes how many trials it took.
  // Nothing in the program reads the count: it is for watchers, which bound the work of a
  // search.
  void note_search_trials(std::uint64_t trials) { search_trials_ = trials; }
  [[nodiscard]] std::uint64_t search_trials() const { return search_trials_; }

  // The number at the start of the answer text (the console's `text_value`), read by the
  // running statement: a based number over 64 bits raises error 6 and gives 0.
  long double answer_value();

  // Ends the program: closes the window, or ends the replay; never returns.
  [[noreturn]] void end_program();

  [[nodiscard]] const std::string& answer() const { return answer_; }

 private:
  void print_fitted(std::string_view text);
  void print_item(const Item& item);
  void print_all(std::initializer_list<Item> items);

  console::Console& console_;
  std::string& answer_;
  std::size_t calls_ = 0;
  std::uint64_t search_trials_ = 0;  // of the last search
};

// True when `answer` is exactly `accepted`, letter case included.
bool strings_equal(std::string_view answer, std::string_view accepted);

template <class State, std::size_t N>
void Dialogue::sub_menu(const SubMenu& menu, const Direction<State> (&directions)[N],
                        State& state) {
  std::array<char, N + 1> letters{};
  for (std::size_t i = 0; i < N; ++i) letters[i] = directions[i].letter;
  letters[N] = 'X';
  const char chosen = sub_menu(menu, std::string_view(letters.data(), letters.size()));
  for (const Direction<State>& direction : directions) {
    if (direction.letter == chosen) return direction.run(*this, state);
  }
}

}  // namespace zephira::dialogue
