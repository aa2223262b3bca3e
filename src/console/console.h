// The console runtime as the program sees it: the text page with its wrap, scroll and fit
// rules, answer editing, the beep, runtime errors held to the end of their statement, the
// stop request and the end of the program.
//
// Two exceptions carry control out of the program's steps: ProgramEnd (the program ends,
// by its own exit or by a stop request) and RuntimeErrorRaised (a statement that raised a
// runtime error has ended; the error trap takes over). Both are caught by the program shell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/answer_form.h"
#include "console/backend.h"
#include "console/checked_math.h"
#include "console/text_page.h"

namespace zephira::console {

enum class EndReason {
  Exit,     // the program ended by itself (end_program)
  Stopped,  // a stop request: window closed, Alt+F4, Ctrl+Break, or replay input exhausted
};

struct ProgramEnd {
  EndReason reason;
};

struct RuntimeErrorRaised {
  int code;
  int line;  // the program line last begun
};

class Console {
 public:
  explicit Console(Backend& backend);

  // Statement boundary. Settles the statement that has just ended (a held runtime error
  // throws RuntimeErrorRaised with the line last begun; a stop request throws ProgramEnd)
  // and makes `line` the program line last begun.
  void begin_statement(int line);
  [[nodiscard]] int line_last_begun() const { return line_; }

  // The error latch of the running statement. While it holds an error, prints, input and
  // clearing do nothing until the statement ends.
  ErrorLatch& errors() { return errors_; }

  void set_colour(int fg, int bg);
  void clear_screen();
  void locate_cursor(int row, int col);
  void print_text(std::string_view text, bool end_row);
  void fit_before_print(std::size_t length);
  // The "###.##" field of a value, printed at the cursor with no fit rule; an infinite or
  // undefined value raises error 5 and prints nothing.
  void print_using_f32(float value);

  // Reads one answer: the number answer form into a Quantity, the text answer form into a
  // text. A stop request ends the answer at once and the program with it.
  float input_number();
  std::string input_text();

  void beep();

  // Closes the window and ends the program; never returns.
  [[noreturn]] void end_program();

  [[nodiscard]] const TextPage& page() const { return page_; }
  [[nodiscard]] std::uint64_t beeps() const { return beeps_; }

  // The answer being read, while one is: its form and the characters typed so far. For
  // watchers of the console, such as the key-stream fuzzer's checks.
  struct AnswerInProgress {
    AnswerForm form;
    std::string_view typed;
  };
  [[nodiscard]] std::optional<AnswerInProgress> answer_in_progress() const;

 private:
  std::string read_answer(AnswerForm form);
  [[nodiscard]] bool suppressed() const { return errors_.raised(); }

  Backend& backend_;
  TextPage page_;
  std::optional<AnswerForm> reading_;  // the form of the answer being read, if any
  std::string typed_;                  // its characters so far
  ErrorLatch errors_;
  int line_ = 0;
  std::uint64_t beeps_ = 0;
};

}  // namespace zephira::console
