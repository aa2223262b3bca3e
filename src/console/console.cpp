/*
 * Runs the program's screen and keyboard statements against one text page and one backend.
 * begin_statement settles the previous statement by throwing its held error or a pending stop;
 * until then a raised error turns printing, clearing and input into no-ops, while colour, cursor
 * placement and the beep still act. Answers are edited in read_answer, which echoes accepted
 * characters on the page and shows it after each key.
 */
#include "console/console.h"

#include <vector>

#include "console/number_text.h"

namespace zephira::console {

Console::Console(Backend& backend) : backend_(backend) {}

void Console::begin_statement(int line) {
  if (errors_.raised()) {
    // Copied before the latch is cleared, and line_ still names the statement that failed. Without
    // the clearing, the statements run after the throw would stay suppressed. A held error goes
    // ahead of a stop request.
    const RuntimeErrorRaised raised{errors_.code(), line_};
    errors_.clear();
    throw raised;
  }
  if (backend_.stop_requested()) throw ProgramEnd{EndReason::Stopped};
  line_ = line;
}

void Console::set_colour(int fg, int bg) { page_.set_colour(fg, bg); }

void Console::clear_screen() {
  if (suppressed()) return;
  page_.clear();
}

void Console::locate_cursor(int row, int col) { page_.locate(row, col); }

void Console::print_text(std::string_view text, bool end_row) {
  if (suppressed()) return;
  page_.put_text(text);
  if (end_row) page_.end_row();
}

void Console::fit_before_print(std::size_t length) {
  if (suppressed()) return;
  if (page_.needs_new_row_for(length)) page_.end_row();
}

void Console::print_using_f32(float value) {
  if (suppressed()) return;
  const auto field = console::print_using_f32(value);
  if (!field) {
    errors_.raise(kErrorOutsideDomain);
    return;
  }
  page_.put_text(*field);
}

float Console::input_number() {
  if (suppressed()) return 0.0f;
  return number_answer_value(read_answer(AnswerForm::Number));
}

std::string Console::input_text() {
  if (suppressed()) return {};
  return text_answer_value(read_answer(AnswerForm::Text));
}

std::string Console::read_answer(AnswerForm form) {
  // Where each echoed character went, so that Backspace can take it back exactly, also
  // across a wrap or a scroll.
  struct Echo {
    Cursor before;
    std::uint64_t scrolls_before;
    Cursor written;
    std::uint64_t scrolls_after;
  };
  std::string& typed = typed_;
  typed.clear();
  std::vector<Echo> echoes;
  reading_ = form;
  // Not reading once the answer ends, also when a stop request ends it.
  struct Done {
    std::optional<AnswerForm>& reading;
    ~Done() { reading.reset(); }
  } done{reading_};

  auto append = [&](char c) {
    if (typed.size() >= kMaxAnswerLength) return false;
    typed.push_back(c);
    // The form is tested on the text with the new character already in it, so a refused one is
    // popped again and never reaches the page.
    if (!answer_acceptable(form, typed)) {
      typed.pop_back();
      return false;
    }
    // Taken before put_char, which may wrap and scroll; the second count is read after it for the
    // same reason.
    Echo echo{page_.cursor(), page_.scroll_count(), {}, 0};
    page_.put_char(c);
    echo.scrolls_after = page_.scroll_count();
    // The character stands under a held cursor, otherwise one place before it.
    const Cursor after = page_.cursor();
    echo.written = Cursor{after.row, after.held ? after.col : after.col - 1, false};
    echoes.push_back(echo);
    return true;
  };

  backend_.show(page_, true, ShowReason::AnswerBegins);
  for (;;) {
    const auto key = backend_.next_key();
    if (!key) throw ProgramEnd{EndReason::Stopped};
    switch (key->kind) {
      case KeyKind::Enter:
        page_.end_row();
        backend_.show(page_, false, ShowReason::AnswerEdited);
        return typed;
      case KeyKind::Backspace:
        // typed and echoes grow and shrink together, so a non-empty text guarantees an echo to
        // take back.
        if (!typed.empty()) {
          typed.pop_back();
          const Echo echo = echoes.back();
          echoes.pop_back();
          page_.take_back(echo.before, echo.scrolls_before, echo.written, echo.scrolls_after);
        }
        break;
      case KeyKind::Tab:
        // Blanks up to the next multiple of eight characters, each one tested.
        do {
          // The length is tested after the append: 5 characters gain 3 blanks, 8 gain a full 8. A
          // refused blank ends the loop, which might otherwise never reach a multiple of eight.
          if (!append(' ')) break;
        } while (typed.size() % 8 != 0);
        break;
      case KeyKind::Extended:
        break;
      case KeyKind::Character:
        append(key->ch);
        break;
    }
    backend_.show(page_, true, ShowReason::AnswerEdited);
  }
}

std::optional<Console::AnswerInProgress> Console::answer_in_progress() const {
  if (!reading_) return std::nullopt;
  // The view points into typed_, so it holds only until the answer is next edited.
  return AnswerInProgress{*reading_, typed_};
}

void Console::beep() {
  ++beeps_;
  backend_.show(page_, false, ShowReason::Beep);
  backend_.beep();
}

void Console::end_program() {
  backend_.show(page_, false, ShowReason::ProgramEnds);
  throw ProgramEnd{EndReason::Exit};
}

}  // namespace zephira::console
