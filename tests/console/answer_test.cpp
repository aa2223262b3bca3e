// Typing answers: each table row is the keys typed at a prompt, the text that stays on the
// screen and the value the answer gives. Refused keys are taken back silently.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/console.h"
#include "console/memory_backend.h"

namespace {

using namespace zephira::console;

struct Typed {
  std::string shown;  // row 1 after the prompt "?", trailing blanks removed
  float value = 0;
  std::string text;
};

Typed type_answer(const std::string& keys, AnswerForm form) {
  MemoryBackend backend(keys + "\r");
  Console con(backend);
  con.print_text("?", false);
  Typed t;
  if (form == AnswerForm::Number) {
    t.value = con.input_number();
  } else {
    t.text = con.input_text();
  }
  t.shown = trimmed_row_text(con.page(), 1).substr(1);
  return t;
}

struct NumberCase {
  std::string keys;
  std::string shown;
  float value;
};

std::string zeros(int n) { return std::string(static_cast<std::size_t>(n), '0'); }

// The largest finite 32-bit number, 3.4028234664E+38, and a whole number of 39 digits
// just past it (and past the midpoint to 2^128), which the form accepts.
constexpr float kLargest = std::numeric_limits<float>::max();
const std::string kPastTheTop = "34028236" + zeros(31);

TEST(NumberAnswer, Table) {
  const NumberCase cases[] = {
      {"", "", 0.0f},
      {"1e3", "1e3", 1000.0f},
      {"-.5", "-.5", -0.5f},
      {"0.5", "0.5", 0.5f},
      {".5", ".5", 0.5f},
      {"12.", "12.", 12.0f},
      {"1E", "1E", 1.0f},        // ends in the letter: the value before it
      {"1E-", "1E-", 1.0f},
      {"-", "-", 0.0f},
      {".", ".", 0.0f},
      {"-.", "-.", 0.0f},
      {"&H10", "&H10", 16.0f},
      {"&HFF", "&HFF", 255.0f},
      {"&O17", "&O17", 15.0f},
      {"&", "&", 0.0f},
      {"&H", "&H", 0.0f},
      {"&H12345678901234567", "&H1234567890123456", 1311768467294899695.0f},  // 16 digits
      {"&Q1", "&", 0.0f},
      {"05", "0", 0.0f},         // no digit after a leading 0
      {"00", "0", 0.0f},
      {"-05", "-0", -0.0f},
      {"+5", "5", 5.0f},         // no plus sign first
      {"1.2.3", "1.23", 1.23f},  // no second point
      {"a1", "1", 1.0f},
      {"1 2", "12", 12.0f},
      {"1,5", "15", 15.0f},
      {"1E5", "1E5", 1e5f},
      {"1.5e-3", "1.5e-3", 1.5e-3f},
      {"0.5E1", "0.5E1", 5.0f},
      {"10E2", "10E2", 1000.0f},
      {"1E+5", "1E+5", 1e5f},
      {"1.E5", "1.5", 1.5f},     // no E right after the point
      {"E5", "5", 5.0f},         // no E first
      {"0.0E1", "0.01", 0.01f},  // no E after a zero
      {"1D5", "15", 15.0f},      // D is not an exponent letter here
      {"1E05", "1E0", 1.0f},     // no digit after a leading 0 in the exponent
      {"1E-0", "1E-0", 1.0f},
      {"123456789", "123456789", 123456789.0f},    // nine whole digits
      {"1234567.89", "1234567.8", 1234567.8f},     // 8 digits with a fraction at most
      {"12345678.0", "12345678.0", 12345678.0f},   // a single 0 is no fraction
      {"12345678.00", "12345678.0", 12345678.0f},
      {"0.12345678", "0.12345678", 0.12345678f},
      {"0.123456789", "0.12345678", 0.12345678f},
      {".000123456789", ".00012345678", 0.00012345678f},  // leading zeros do not count
      {"." + zeros(43) + "1", "." + zeros(43) + "1", 1e-44f},
      {"." + zeros(44) + "1", "." + zeros(43) + "1", 1e-44f},  // a 44th zero is refused
      {"3.402823E38", "3.402823E38", 3.402823e38f},
      {"3.402824E38", "3.402824E3", 3402.824f},
      {"3.4028235E38", "3.4028235E38", std::numeric_limits<float>::max()},
      {"3402823" + zeros(32), "3402823" + zeros(32), 3.402823e38f},
      {"3402824" + zeros(32), "3402824" + zeros(31), 3.402824e37f},
      // Past the largest finite 32-bit number, within the form's seven digits: that number,
      // whatever the spelling of an exponent of zero.
      {"3.4028236E38", "3.4028236E38", kLargest},
      {"-3.4028236E38", "-3.4028236E38", -kLargest},
      {kPastTheTop, kPastTheTop, kLargest},  // 39 whole digits
      {"-" + kPastTheTop, "-" + kPastTheTop, -kLargest},
      {kPastTheTop + "E-0", kPastTheTop + "E-0", kLargest},
      {"-" + kPastTheTop + "E-0", "-" + kPastTheTop + "E-0", -kLargest},
      {kPastTheTop + "e-00", kPastTheTop + "e-0", kLargest},  // the second 0 is refused
      {"-" + kPastTheTop + "e-00", "-" + kPastTheTop + "e-0", -kLargest},
      {kPastTheTop + "E+0", kPastTheTop + "E+0", kLargest},
      {"-" + kPastTheTop + "E+0", "-" + kPastTheTop + "E+0", -kLargest},
      {kPastTheTop + "D-0", kPastTheTop, kLargest},  // D, then - refused; a 40th digit too
      {"-" + kPastTheTop + "D-0", "-" + kPastTheTop, -kLargest},
      {"1E39", "1E3", 1000.0f},
      {"-1E39", "-1E3", -1000.0f},
      {"1.401298E-45", "1.401298E-45", std::numeric_limits<float>::denorm_min()},
      {"1.401297E-45", "1.401297E-4", 1.401297e-4f},
      {"1E-46", "1E-4", 1e-4f},
      {"\"12\"", "\"12\"", 12.0f},     // quotes are not part of the number
      {"\"12\"3", "\"12\"", 12.0f},    // nothing after the closing quote
      {"\"", "\"", 0.0f},
      {"1\"", "1", 1.0f},              // a quote only first
      {"12\b3", "13", 13.0f},
      {"\b\b1", "1", 1.0f},
      {"1\t2", "12", 12.0f},           // Tab adds blanks, which a number refuses
      {"1\x1b" "2", "12", 12.0f},      // an extended key does nothing
  };
  for (const auto& c : cases) {
    const Typed t = type_answer(c.keys, AnswerForm::Number);
    EXPECT_EQ(t.shown, c.shown) << "keys " << c.keys;
    EXPECT_EQ(t.value, c.value) << "keys " << c.keys;
  }
}

TEST(NumberAnswer, NegativeZeroIsKept) {
  const Typed t = type_answer("-0", AnswerForm::Number);
  EXPECT_TRUE(std::signbit(t.value));
}

struct TextCase {
  std::string keys;
  std::string shown;
  std::string text;
};

TEST(TextAnswer, Table) {
  const TextCase cases[] = {
      {"", "", ""},
      {"Y", "Y", "Y"},
      {" Y", " Y", " Y"},
      {"Y ", "Y", "Y "},
      {"A,B", "AB", "AB"},              // a comma only inside quotes
      {"\"A,B\"", "\"A,B\"", "A,B"},
      {"\"A\"B", "\"A\"", "A"},
      {"A\"B", "A\"B", "A\"B"},         // a quote not typed first is a plain character
      {"Y\"", "Y\"", "Y\""},
      {" \"Y\"", " \"Y\"", " \"Y\""},
      {"A\",B", "A\"B", "A\"B"},          // it opens nothing: the comma stays refused
      {"AB\tC", "AB      C", "AB      C"},  // Tab to the next multiple of eight
      {"\tC", "        C", "        C"},
      {"YES\b\b", "Y", "Y"},
      {"1\x1b", "1", "1"},
      {"A\x01" "B", "AB", "AB"},        // control characters are not typed
  };
  for (const auto& c : cases) {
    const Typed t = type_answer(c.keys, AnswerForm::Text);
    EXPECT_EQ(t.shown, c.shown) << "keys " << c.keys;
    EXPECT_EQ(t.text, c.text) << "keys " << c.keys;
  }
}

TEST(TextAnswer, AtMost255Characters) {
  const Typed t = type_answer(std::string(300, 'A'), AnswerForm::Text);
  EXPECT_EQ(t.text, std::string(255, 'A'));
  const Typed tab = type_answer(std::string(250, 'A') + "\t", AnswerForm::Text);
  EXPECT_EQ(tab.text.size(), 255u);
}

TEST(Answer, EchoWrapsAndBackspaceReturnsAcrossTheWrap) {
  MemoryBackend backend(std::string("ABCD\b\b\b\r"));
  Console con(backend);
  con.print_text(std::string(78, '*'), false);
  con.input_text();
  EXPECT_EQ(trimmed_row_text(con.page(), 1), std::string(78, '*') + "A");
  EXPECT_EQ(trimmed_row_text(con.page(), 2), "");
  EXPECT_EQ(con.page().cursor(), (Cursor{2, 1, false}));  // Enter ended the row
}

TEST(Answer, PromptEndingOnColumn80TakesItsAnswerOnTheNextRow) {
  MemoryBackend backend(std::string("X\bY\r"));
  Console con(backend);
  con.print_text(std::string(80, '*'), false);
  EXPECT_TRUE(con.page().cursor().held);
  EXPECT_EQ(con.input_text(), "Y");
  EXPECT_EQ(trimmed_row_text(con.page(), 2), "Y");
  EXPECT_EQ(con.page().cursor(), (Cursor{3, 1, false}));
}

TEST(Answer, BackspaceAfterAScrollOnTheLastRow) {
  MemoryBackend backend(std::string("AB\bC\r"));
  Console con(backend);
  con.locate_cursor(24, 1);
  con.print_text(std::string(79, '*'), false);
  con.input_text();  // A on column 80, B wraps and scrolls, B taken back, C again
  // C went where B was; the Enter on row 24 then scrolled once more.
  EXPECT_EQ(trimmed_row_text(con.page(), 22), std::string(79, '*') + "A");
  EXPECT_EQ(trimmed_row_text(con.page(), 23), "C");
  EXPECT_EQ(trimmed_row_text(con.page(), 24), "");
}

TEST(Answer, StopRequestEndsTheAnswerAtOnce) {
  MemoryBackend backend(std::string("12"));
  Console con(backend);
  EXPECT_THROW(con.input_number(), ProgramEnd);
  EXPECT_EQ(trimmed_row_text(con.page(), 1), "12");
}

}  // namespace
