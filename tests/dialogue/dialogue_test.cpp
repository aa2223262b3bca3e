// The dialogue steps on their own, on the in-memory console.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/memory_backend.h"
#include "dialogue/dialogue.h"

namespace {

using namespace zephira;
using console::trimmed_row_text;

// Runs a Dialogue on an in-memory console whose keys are all given up front, each answer ended by
// '\r'. Members are built in declaration order, so backend, con and answer must stay declared
// before d, which is constructed from con and answer. The dialogue writes what was typed into
// answer, which the tests read back.
struct Fixture {
  explicit Fixture(std::string keys) : backend(keys), con(backend), d(con, answer) {}
  console::MemoryBackend backend;
  console::Console con;
  std::string answer;
  dialogue::Dialogue d;
  std::string row(int r) const { return trimmed_row_text(con.page(), r); }
};

// Raises a runtime error now and begins the next statement on `next_line`: the program line
// that the error trap is handed, the line last begun before `next_line`.
int line_of_error_raised_now(Fixture& f, int next_line) {
  // raise() only records the error. The throw comes when line() begins the next statement, and the
  // exception then carries the line that was current at the raise, which is how the callers learn
  // where a dialogue step ended.
  f.d.errors().raise(console::kErrorOutsideDomain);
  try {
    f.d.line(next_line);
  } catch (const console::RuntimeErrorRaised& e) {
    return e.line;
  }
  ADD_FAILURE() << "the statement on " << next_line << " should hand over to the error trap";
  return 0;
}

TEST(Dialogue, LetteredQuestionAcceptsExactLettersInEitherCase) {
  // The whole answer must be one of the listed letters, so "DD" and " D" give '\0' just as an
  // empty answer does. lettered() asks once and leaves any repeat to its caller.
  for (const auto& [typed, letter] : std::initializer_list<std::pair<const char*, char>>{
           {"d", 'D'}, {"D", 'D'}, {"m", 'M'}, {"x", 'X'}, {"DD", '\0'}, {" D", '\0'},
           {"D ", '\0'}, {"", '\0'}, {"Q", '\0'}}) {
    Fixture f(std::string(typed) + "\r");
    EXPECT_EQ(f.d.lettered(1650, "*FIND? <D/M/eXit>  ", "DMX"), letter) << typed;
    // The result is upper case, but the stored answer keeps the case that was typed.
    EXPECT_EQ(f.answer, typed);
  }
}

// Which direction a sub-menu ran, and how often.
struct Taken {
  std::string directions;
};

TEST(Dialogue, SubMenuRunsTheChosenDirectionOrReturnsOnX) {
  struct Case {
    const char* keys;
    const char* taken;
    unsigned beeps;
    const char* last_answer;
  };
  // In "\rDM\rd\r" the empty answer and "DM" each beep and ask again, then d runs D once, giving
  // two beeps. The menu returns after the direction has run and does not ask again.
  const Case cases[] = {
      {"d\r", "D", 0, "d"},      {"M\r", "M", 0, "M"},         {"x\r", "", 0, "x"},
      {"X\r", "", 0, "X"},       {"q\rm\r", "M", 1, "m"},       {"\rDM\rd\r", "D", 2, "d"},
      {" d\rx\r", "", 1, "x"},
  };
  for (const Case& c : cases) {
    Fixture f(c.keys);
    Taken taken;
    f.d.sub_menu({1650, 1650, "*FIND dBm OR MICROVOLTS? <D/M/eXit>  ", 1690},
                 {{'D', [](dialogue::Dialogue&, Taken& t) { t.directions += 'D'; }},
                  {'M', [](dialogue::Dialogue&, Taken& t) { t.directions += 'M'; }}},
                 taken);
    EXPECT_EQ(taken.directions, c.taken) << c.keys;
    EXPECT_EQ(f.con.beeps(), c.beeps) << c.keys;
    // Each question stands alone on a cleared screen, the last one answered.
    EXPECT_EQ(f.row(1), std::string("*FIND dBm OR MICROVOLTS? <D/M/eXit>  ") + c.last_answer)
        << c.keys;
    EXPECT_EQ(f.row(2), "") << c.keys;
  }
}

TEST(Dialogue, TitleClearsTheScreenAndEndsOnItsBlankLine) {
  Fixture f("");
  // Puts text on row 1 first, so that finding the title there shows that the screen was cleared.
  f.d.result(1800, {"** AN EARLIER RESULT"});
  f.d.title({3590, 3600, 3610, "*** A TITLE ***"});
  EXPECT_EQ(f.row(1), "*** A TITLE ***");
  EXPECT_EQ(f.row(2), "");
  EXPECT_EQ(f.con.page().cursor().row, 3);
  EXPECT_EQ(f.con.page().cursor().col, 1);
  // The blank line is the last line begun.
  EXPECT_EQ(line_of_error_raised_now(f, 3620), 3610);
}

TEST(Dialogue, TitleAndContinueShowTheTitleAgainAfterAnUnacceptedAnswer) {
  const dialogue::Title title{4630, 4640, 4650, "*** A TITLE ***"};
  struct Case {
    const char* keys;
    bool goes_on;
    unsigned beeps;
    const char* last_answer;
  };
  const Case cases[] = {
      {"Y\r", true, 0, "Y"},     {"y\r", true, 0, "y"},     {"N\r", false, 0, "N"},
      {"n\r", false, 0, "n"},    {"yes\rY\r", true, 1, "Y"}, {"\r Y\rN\r", false, 2, "N"},
  };
  for (const Case& c : cases) {
    Fixture f(c.keys);
    EXPECT_EQ(f.d.title_and_continue(title, 4660, 4690), c.goes_on) << c.keys;
    EXPECT_EQ(f.con.beeps(), c.beeps) << c.keys;
    EXPECT_EQ(f.row(1), "*** A TITLE ***") << c.keys;
    EXPECT_EQ(f.row(2), "") << c.keys;
    // After a refused answer the screen is drawn afresh, so row 3 holds just the last question and
    // answer; a question asked again below the first would show on row 4.
    EXPECT_EQ(f.row(3), std::string("*CONTINUE? <Y/N>  ") + c.last_answer) << c.keys;
    EXPECT_EQ(f.row(4), "") << c.keys;
  }
}

TEST(Dialogue, AnswerValueIsTheNumberAtTheStartOfTheAnswerText) {
  Fixture f("70.5 MHz\r&H10000000000000000\r");
  f.d.text_prompt(12910, "*ENTER 1st IF  ");
  EXPECT_EQ(f.d.answer_value(), 70.5L);
  f.d.text_prompt(12910, "*ENTER 1st IF  ");
  f.d.line(12915);
  EXPECT_EQ(f.d.answer_value(), 0.0L);  // over 64 bits: error 6, held to the statement's end
  try {
    f.d.line(12920);
    FAIL() << "the next statement should hand over to the error trap";
  } catch (const console::RuntimeErrorRaised& e) {
    EXPECT_EQ(e.code, 6);
    EXPECT_EQ(e.line, 12915);
  }
}

TEST(Dialogue, CheckedPromptBeepsAndAsksAgainBelowTheRejectedAnswer) {
  Fixture f("-50\r\r50\r");
  float z = 0;
  // The check reads z through its reference, so the number must be stored before the check runs.
  // "-50" gives -50 and the empty answer gives 0; both meet z <= 0 and beep, then 50 passes.
  f.d.number_prompt(1770, "*ENTER IMPEDANCE, OHMS  ", z, 1780, [&] { return z <= 0; });
  EXPECT_EQ(z, 50.0f);
  EXPECT_EQ(f.con.beeps(), 2u);
  EXPECT_EQ(f.row(1), "*ENTER IMPEDANCE, OHMS  -50");
  // The empty answer leaves just the prompt, whose two closing blanks are trimmed from the row
  // text.
  EXPECT_EQ(f.row(2), "*ENTER IMPEDANCE, OHMS");
  EXPECT_EQ(f.row(3), "*ENTER IMPEDANCE, OHMS  50");
}

TEST(Dialogue, ResultItemsCarryTheirBlanks) {
  Fixture f("");
  f.d.result(1800, {"** ", 0.0f, " dBm = ", 2.5f, " MICROVOLTS INTO", -2.5f, " OHMS"});
  // A number prints with a leading blank or minus sign and one blank after it. So 2.5 after "= "
  // stands behind two blanks, while -2.5 directly follows INTO.
  EXPECT_EQ(f.row(1), "**  0  dBm =  2.5  MICROVOLTS INTO-2.5  OHMS");
  EXPECT_EQ(f.con.page().cursor().row, 2);
}

TEST(Dialogue, ResultBetweenBlankLinesEndsOnTheBlankLineAfterIt) {
  Fixture f("");
  f.d.print_line(1750, "*** A TITLE ***");
  f.d.result_between_blank_lines(1800, 1810, {"** ", 2.5f, " dBm"});
  EXPECT_EQ(f.row(1), "*** A TITLE ***");
  EXPECT_EQ(f.row(2), "");
  EXPECT_EQ(f.row(3), "**  2.5  dBm");
  EXPECT_EQ(f.row(4), "");
  // Title, blank, result and blank fill rows 1 to 4 without a clear, which leaves the cursor on
  // row 5.
  EXPECT_EQ(f.con.page().cursor().row, 5);
  EXPECT_EQ(line_of_error_raised_now(f, 1820), 1810);
}

TEST(Dialogue, RepeatOnClearedScreenClearsOnlyAfterYes) {
  struct Case {
    const char* keys;
    bool again;
    unsigned beeps;
    const char* row_1;  // cleared after Y, the question and its answers after N
  };
  const Case cases[] = {
      {"Y\r", true, 0, ""},
      {"y\r", true, 0, ""},
      {"N\r", false, 0, "*ANOTHER RUN? <Y/N>  N"},
      {"maybe\rn\r", false, 1, "*ANOTHER RUN? <Y/N>  maybe"},
      {"maybe\ry\r", true, 1, ""},
  };
  for (const Case& c : cases) {
    Fixture f(c.keys);
    EXPECT_EQ(f.d.repeat_on_cleared_screen(4870, 4900, 4880), c.again) << c.keys;
    EXPECT_EQ(f.con.beeps(), c.beeps) << c.keys;
    EXPECT_EQ(f.row(1), c.row_1) << c.keys;
    // After N nothing is cleared and row 2 may hold a repeated question, so the remaining checks
    // apply to Y alone.
    if (!c.again) continue;
    EXPECT_EQ(f.row(2), "") << c.keys;
    // The clear is the last line begun.
    EXPECT_EQ(line_of_error_raised_now(f, 4890), 4880) << c.keys;
  }
}

TEST(Dialogue, RepeatQuestionAsksAgainOnTheNextRow) {
  Fixture f("YES\ry\r");
  EXPECT_TRUE(f.d.repeat_question(1820, 1850));
  // "YES" is refused because the answer must be a single letter. Both questions stay visible,
  // since this form does not clear the screen after y.
  EXPECT_EQ(f.row(1), "*ANOTHER RUN? <Y/N>  YES");
  EXPECT_EQ(f.row(2), "*ANOTHER RUN? <Y/N>  y");
  EXPECT_EQ(f.con.beeps(), 1u);
}

TEST(Dialogue, ErrorIsHeldToTheEndOfItsStatement) {
  Fixture f("");
  f.d.print_items(9800, {"** LABEL"});
  // The division gives infinity, which has no "###.##" field.
  f.d.print_items(9810, {dialogue::Field{1.0f / 0.0f}, " dB"});  // error 5, " dB" not printed
  EXPECT_EQ(f.row(1), "** LABEL");
  try {
    f.d.print_items(9820, {" dB"});
    FAIL() << "the next statement should hand over to the error trap";
  } catch (const console::RuntimeErrorRaised& e) {
    EXPECT_EQ(e.code, 5);
    EXPECT_EQ(e.line, 9810);
  }
  EXPECT_EQ(f.row(1), "** LABEL");
}

TEST(Dialogue, ReturnWithNoCallOutstandingRaisesError3) {
  Fixture f("");
  f.d.call(9610);
  f.d.ret(9600);
  EXPECT_EQ(f.d.calls_outstanding(), 0u);
  f.d.ret(9600);
  try {
    f.d.line(9620);
    FAIL();
  } catch (const console::RuntimeErrorRaised& e) {
    EXPECT_EQ(e.code, 3);
    EXPECT_EQ(e.line, 9600);
  }
}

}  // namespace
