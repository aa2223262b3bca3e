#include "support/key_stream_check.h"

#include <array>
#include <charconv>
#include <deque>
#include <optional>

#include "app/shell.h"
#include "console/answer_form.h"
#include "console/console.h"
#include "console/memory_backend.h"
#include "console/text_page.h"
#include "support/navigation.h"

namespace zephira::testing {

namespace {

using console::AnswerForm;
using console::Cell;
using console::Cursor;
using console::ShowReason;
using console::TextPage;

// Program lines of the prompts whose answers may end the program.
constexpr int kBannerLine = 270;         // the banner's continue prompt, on row 25
constexpr int kIntroductionLine = 1060;  // X or x ends the program
constexpr int kMainMenuLine = 1380;      // X or x ends the program
constexpr int kTrapLine = 11535;         // Enter ends the program
constexpr int kSearchDiameterLine = 10440;  // an accepted diameter starts a resonance search
constexpr std::string_view kTrapCodeText = "** THE ERROR CODE IS";
constexpr std::size_t kMostCallsOutstanding = 2;
constexpr std::size_t kLongestAnswer = 255;
// The trials of resonance searches past which the check ends an input, as if its keys had
// run out. The search that passes the budget runs to its end, so that an input runs at
// most three of the slowest searches, well within the fuzzer's timeout.
constexpr std::uint64_t kSearchTrialBudget = 2 * kMostSearchTrials;

constexpr unsigned char kEnter = '\r';
constexpr unsigned char kBackspace = '\b';

bool is_enter(unsigned char byte) { return byte == '\r' || byte == '\n'; }

bool is_control(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

// The page as it stands: every cell and the cursor.
struct Snapshot {
  std::array<Cell, console::kRows * console::kColumns> cells;
  Cursor cursor;
  std::uint64_t scrolls;

  explicit Snapshot(const TextPage& page)
      : cells(page.cells()), cursor(page.cursor()), scrolls(page.scroll_count()) {}
  [[nodiscard]] bool same_page(const TextPage& page) const {
    return cells == page.cells() && cursor == page.cursor();
  }
};

std::array<Cell, console::kColumns> last_row(const TextPage& page) {
  std::array<Cell, console::kColumns> row{};
  for (int col = 1; col <= console::kColumns; ++col) {
    row[static_cast<std::size_t>(col - 1)] = page.cell(console::kRows, col);
  }
  return row;
}

bool blank_in_one_colour(const std::array<Cell, console::kColumns>& row) {
  for (const Cell& cell : row) {
    if (cell != Cell{' ', row[0].fg, row[0].bg}) return false;
  }
  return row[0].ch == ' ';
}

// The answer after `key`, as the editing rule makes it from `typed`.
std::string edited(std::string typed, AnswerForm form, console::Key key) {
  const auto append = [&](char c) {
    if (typed.size() >= console::kMaxAnswerLength) return false;
    if (!console::answer_acceptable(form, typed + c)) return false;
    typed.push_back(c);
    return true;
  };
  switch (key.kind) {
    case console::KeyKind::Character:
      append(key.ch);
      break;
    case console::KeyKind::Tab:
      do {
        if (!append(' ')) break;
      } while (typed.size() % 8 != 0);
      break;
    case console::KeyKind::Backspace:
      if (!typed.empty()) typed.pop_back();
      break;
    case console::KeyKind::Enter:
    case console::KeyKind::Extended:
      break;
  }
  return typed;
}

class Checker {
 public:
  explicit Checker(std::string_view input) {
    if (!input.empty() && input[0] == '\0') {
      input.remove_prefix(1);
    } else {
      keys_.assign({kEnter, kEnter});
    }
    keys_.insert(keys_.end(), input.begin(), input.end());
  }

  std::string run() {
    console::MemoryBackend backend([this] { return next_byte(); },
                                   [this](const TextPage& page, ShowReason reason) {
                                     shown(page, reason);
                                   });
    console::Console con(backend);
    console_ = &con;
    const console::EndReason end =
        app::run_program(con, [this](const app::ProgramView& view) { view_.emplace(view); });
    if (!failure_.empty()) return failure_;
    if (end == console::EndReason::Exit) {
      if (!last_answer_ends_program() && answer_line_ != kTrapLine) {
        fail("the program ended after the answer \"" + answer_ + "\" of line " +
             std::to_string(answer_line_));
      }
    }
    return failure_;
  }

 private:
  // --- Keys ---

  // The next key for the answer being read: its own keys, Backspace over all of them, its
  // keys again, then Enter.
  std::optional<unsigned char> next_byte() {
    if (!failure_.empty() || search_trials_ > kSearchTrialBudget) return end_of_input();
    if (plan_.empty() && !plan_answer()) return end_of_input();
    const unsigned char byte = plan_.front();
    plan_.pop_front();
    const auto answer = console_->answer_in_progress();
    before_key_.emplace(console_->page());
    typed_before_ = answer ? std::string(answer->typed) : std::string();
    key_ = console::key_from_byte(byte);
    if (key_.kind == console::KeyKind::Enter) {
      answer_ = typed_before_;
      // What the program reads: a text answer without its quotes.
      answer_value_ = answer && answer->form == AnswerForm::Text
                          ? console::text_answer_value(typed_before_)
                          : typed_before_;
      answer_line_ = console_->line_last_begun();
      expect_where_answer_leads();
    }
    return byte;
  }

  static std::optional<unsigned char> end_of_input() { return std::nullopt; }

  // The last answer was X or x at the introduction or the main menu, quoted or not.
  [[nodiscard]] bool last_answer_ends_program() const {
    return (answer_line_ == kIntroductionLine || answer_line_ == kMainMenuLine) &&
           (answer_value_ == "X" || answer_value_ == "x");
  }

  // Called when the keys of the current phase are used up: moves the answer to its next
  // phase and plans its keys. False when the input has no keys left for the answer.
  bool plan_answer() {
    const TextPage& page = console_->page();
    switch (phase_) {
      case Phase::Typing:
        // Take all of the answer back, unless it scrolled the page (the rows that scrolled
        // off cannot come back, and the answer goes in as typed).
        if (page.scroll_count() != answer_start_->scrolls) return finish_answer();
        phase_ = Phase::TakingBack;
        plan_.assign(console_->answer_in_progress()->typed.size(), kBackspace);
        if (!plan_.empty()) return true;
        [[fallthrough]];
      case Phase::TakingBack:
        if (!answer_start_->same_page(page)) {
          fail("Backspace over the whole answer did not restore the page");
        }
        phase_ = Phase::Retyping;
        plan_.assign(answer_keys_.begin(), answer_keys_.end());
        if (!plan_.empty()) return true;
        [[fallthrough]];
      case Phase::Retyping:
        if (typed_once_ && !typed_once_->same_page(page)) {
          fail("typing the answer again gave another page");
        }
        return finish_answer();
      case Phase::Done:
        return false;
    }
    return false;
  }

  bool finish_answer() {
    phase_ = Phase::Done;
    if (!answer_has_enter_) return false;
    plan_.assign({kEnter});
    return true;
  }

  // A new answer begins: its keys are the input's up to the next Enter.
  void begin_answer(const TextPage& page) {
    answer_keys_.clear();
    answer_has_enter_ = false;
    while (!keys_.empty()) {
      const unsigned char byte = keys_.front();
      keys_.pop_front();
      if (is_enter(byte)) {
        answer_has_enter_ = true;
        break;
      }
      answer_keys_.push_back(byte);
    }
    answer_start_.emplace(page);
    typed_once_.reset();
    phase_ = Phase::Typing;
    plan_.assign(answer_keys_.begin(), answer_keys_.end());
    if (plan_.empty()) plan_answer();
  }

  // --- Pages ---

  void shown(const TextPage& page, ShowReason reason) {
    if (!failure_.empty()) return;
    check_cells(page);
    check_last_row(page);
    switch (reason) {
      case ShowReason::AnswerBegins:
        check_answer_page(page);
        begin_answer(page);
        break;
      case ShowReason::AnswerEdited:
        if (before_key_ && key_.kind != console::KeyKind::Enter) check_key(page);
        if (phase_ == Phase::Typing && plan_.empty()) typed_once_.emplace(page);
        break;
      case ShowReason::Beep:
        ++beeps_since_answer_;
        break;
      case ShowReason::ProgramEnds:
        break;
    }
  }

  void check_cells(const TextPage& page) {
    for (const Cell& cell : page.cells()) {
      if (is_control(cell.ch)) {
        fail("a cell holds the control character " +
             std::to_string(static_cast<unsigned char>(cell.ch)));
        return;
      }
    }
  }

  void check_last_row(const TextPage& page) {
    const auto row = last_row(page);
    if (row != last_row_ && page.cursor().row != console::kRows && !blank_in_one_colour(row)) {
      fail("row 25 changed while the cursor stood on row " + std::to_string(page.cursor().row));
    }
    last_row_ = row;
  }

  void check_answer_page(const TextPage& page) {
    const int line = console_->line_last_begun();
    if (last_answer_ends_program()) fail("X did not end the program");
    if (page.cursor().row == console::kRows && line != kBannerLine) {
      fail("the cursor stands on row 25 at the answer of line " + std::to_string(line));
    }
    if (view_ && view_->dialogue.calls_outstanding() > kMostCallsOutstanding) {
      fail(std::to_string(view_->dialogue.calls_outstanding()) + " subroutine calls outstanding");
    }
    if (view_ && answer_line_ == kSearchDiameterLine && line != kSearchDiameterLine) {
      const std::uint64_t trials = view_->dialogue.search_trials();
      if (trials > kMostSearchTrials) {
        fail("a resonance search took " + std::to_string(trials) + " trials");
      }
      search_trials_ += trials;
    }
    if (line == kTrapLine) check_trap_code(page);
    check_navigation(page);
  }

  // --- Navigation ---

  // Called as the answer just ended with Enter goes in: where it must lead, when it is an
  // answer that goes back to the main menu or runs the direction again.
  void expect_where_answer_leads() {
    expected_.reset();
    beeps_since_answer_ = 0;
    if (question_ == nullptr) return;
    const std::string answer = "\"" + answer_ + "\" at \"" + std::string(question_->text) + "\"";
    if (navigation::goes_back(question_->kind, answer_value_, direction_)) {
      expected_ = Expectation{answer, "the main menu", navigation::main_menu_page()};
    } else if (navigation::runs_again(question_->kind, answer_value_) && direction_ != nullptr) {
      expected_ = Expectation{answer, std::string(direction_->name) + " again",
                              navigation::again_page(*direction_)};
    }
  }

  // A new answer begins: checks where the last one led, then notes the direction whose
  // title the page shows and the question being asked.
  void check_navigation(const TextPage& page) {
    std::array<std::string, console::kRows> rows;
    for (int row = 1; row <= console::kRows; ++row) {
      rows[static_cast<std::size_t>(row - 1)] = console::trimmed_row_text(page, row);
    }
    const Cursor cursor = page.cursor();
    if (expected_) {
      const std::string difference =
          navigation::difference(rows, cursor.row, cursor.col, expected_->page);
      if (!difference.empty()) {
        fail(expected_->answer + " did not lead to " + expected_->where + ": " + difference);
      } else if (beeps_since_answer_ != 0) {
        fail(expected_->answer + " beeped on the way to " + expected_->where);
      }
      expected_.reset();
    }
    if (rows[0] == navigation::kMainMenuTitle &&
        navigation::difference(rows, cursor.row, cursor.col, navigation::main_menu_page())
            .empty()) {
      direction_ = nullptr;
    } else if (const navigation::Direction* direction = navigation::direction_titled(rows)) {
      direction_ = direction;
    }
    question_ = navigation::question_before(text_before_cursor(page));
  }

  // Every character of the page before the cursor, row by row; a cursor held on column 80
  // stands after it.
  static std::string text_before_cursor(const TextPage& page) {
    const Cursor cursor = page.cursor();
    std::string text;
    for (int row = 1; row < cursor.row; ++row) text += page.row_text(row);
    text += page.row_text(cursor.row).substr(0, static_cast<std::size_t>(
                                                    cursor.held ? cursor.col : cursor.col - 1));
    return text;
  }

  // The error trap's report stands on the rows above its prompt.
  void check_trap_code(const TextPage& page) {
    const int row = page.cursor().row - 1;
    const std::string text = row >= 1 ? console::trimmed_row_text(page, row) : std::string();
    // The text, a blank, then the code's digits.
    const std::string_view code_text = text.starts_with(kTrapCodeText)
                                           ? std::string_view(text).substr(kTrapCodeText.size())
                                           : std::string_view{};
    int code = 0;
    const bool found =
        code_text.size() > 1 && code_text[0] == ' ' &&
        std::from_chars(code_text.data() + 1, code_text.data() + code_text.size(), code).ec ==
            std::errc{};
    if (!found) {
      fail("the error trap shows no error code above its prompt: \"" + text + "\"");
    } else if (code != console::kErrorOutsideDomain &&
               code != console::kErrorWholeNumberPast64Bits) {
      fail("the error trap reports error code " + std::to_string(code));
    }
  }

  // The key just fed, against the page and the answer before it.
  void check_key(const TextPage& page) {
    const auto answer = console_->answer_in_progress();
    if (!answer) return;
    const std::string typed(answer->typed);
    if (typed.size() > kLongestAnswer) {
      fail("the answer holds " + std::to_string(typed.size()) + " characters");
    } else if (typed != edited(typed_before_, answer->form, key_)) {
      fail("the key " + std::to_string(static_cast<unsigned char>(key_.ch)) + " made \"" +
           typed_before_ + "\" into \"" + typed + "\"");
    } else if (typed == typed_before_ && !before_key_->same_page(page)) {
      fail("the refused key " + std::to_string(static_cast<unsigned char>(key_.ch)) +
           " changed the page");
    } else if (typed != typed_before_ && before_key_->same_page(page)) {
      fail("the key " + std::to_string(static_cast<unsigned char>(key_.ch)) +
           " changed the answer but not the page");
    }
  }

  void fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
  }

  enum class Phase { Typing, TakingBack, Retyping, Done };

  std::deque<unsigned char> keys_;       // the input's keys not yet given to an answer
  std::string answer_keys_;              // the current answer's keys, without its Enter
  bool answer_has_enter_ = false;
  std::deque<unsigned char> plan_;       // the keys still to feed in the current phase
  Phase phase_ = Phase::Done;
  std::optional<Snapshot> answer_start_;  // the page where the answer began
  std::optional<Snapshot> typed_once_;    // the page once its keys were typed
  std::optional<Snapshot> before_key_;    // the page before the key just fed
  std::string typed_before_;
  console::Key key_{};
  std::string answer_;      // the last answer ended with Enter, as typed
  std::string answer_value_;  // and as the program reads it
  int answer_line_ = 0;     // the program line of its prompt
  std::uint64_t search_trials_ = 0;  // the trials of every resonance search so far
  // The question of the answer being read, when its answers can lead back or run again.
  const navigation::AskedQuestion* question_ = nullptr;
  // The direction whose title was seen last since the main menu.
  const navigation::Direction* direction_ = nullptr;
  struct Expectation {
    std::string answer;  // the answer and its question
    std::string where;   // where it leads
    navigation::ExpectedPage page;
  };
  std::optional<Expectation> expected_;  // where the next answer must begin
  std::uint64_t beeps_since_answer_ = 0;
  std::array<Cell, console::kColumns> last_row_ = last_row(TextPage{});
  const console::Console* console_ = nullptr;
  std::optional<app::ProgramView> view_;
  std::string failure_;
};

}  // namespace

std::string check_key_stream(std::string_view input) { return Checker(input).run(); }

}  // namespace zephira::testing
