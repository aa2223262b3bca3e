#include "console/answer_form.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "console/text_value.h"

namespace zephira::console {

namespace {

constexpr std::size_t kMaxFractionDigits = 8;   // all digits of a number with a fraction
constexpr std::size_t kMaxLeadingZeros = 43;    // zeros between the point and the first digit
constexpr int kTopOrder = 38;                   // order of 1E+38
constexpr int kBottomOrder = -45;               // order of 1E-45
constexpr std::string_view kTopDigits = "3402823";
constexpr std::string_view kBottomDigits = "1401298";
constexpr std::size_t kMaxHexDigits = 16;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_exponent_letter(char c) { return c == 'E' || c == 'e'; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The value of `digits` in base 16 or 8, if each is a digit of that base and the number
// fits in 64 bits.
std::optional<std::uint64_t> based_digits(std::string_view digits, int base) {
  const auto number = leading_whole_number(digits, base);
  if (number.digits != digits.size()) return std::nullopt;
  return number.value;
}

// "&H..." or "&O..." and its beginnings.
bool based_acceptable(std::string_view s) {
  if (s.size() == 1) return true;
  const char base = upper(s[1]);
  const std::string_view digits = s.substr(2);
  if (base == 'H') return digits.size() <= kMaxHexDigits && based_digits(digits, 16).has_value();
  if (base == 'O') return based_digits(digits, 8).has_value();
  return false;
}

// The parts of a decimal number answer.
struct DecimalParts {
  bool negative = false;
  std::string_view whole;
  bool point = false;
  std::string_view fraction;
  bool exponent_letter = false;
  char exponent_sign = 0;
  std::string_view exponent;
};

std::size_t digits_from(std::string_view s, std::size_t i) {
  std::size_t end = i;
  while (end < s.size() && is_digit(s[end])) ++end;
  return end;
}

// Splits `s` into its parts; nothing when a character stands outside the form or the
// exponent letter stands where it may not.
std::optional<DecimalParts> split_decimal(std::string_view s) {
  DecimalParts p;
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') {
    p.negative = true;
    ++i;
  }
  std::size_t end = digits_from(s, i);
  p.whole = s.substr(i, end - i);
  i = end;
  if (i < s.size() && s[i] == '.') {
    p.point = true;
    end = digits_from(s, ++i);
    p.fraction = s.substr(i, end - i);
    i = end;
  }
  if (i < s.size() && is_exponent_letter(s[i])) {
    const bool after_digit = i > 0 && is_digit(s[i - 1]);
    const bool nonzero = p.whole.find_first_not_of('0') != std::string_view::npos ||
                         p.fraction.find_first_not_of('0') != std::string_view::npos;
    if (!after_digit || !nonzero) return std::nullopt;
    p.exponent_letter = true;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) p.exponent_sign = s[i++];
    end = digits_from(s, i);
    p.exponent = s.substr(i, end - i);
    i = end;
  }
  if (i != s.size()) return std::nullopt;
  return p;
}

bool decimal_acceptable(std::string_view s) {
  const auto parts = split_decimal(s);
  if (!parts) return false;
  const DecimalParts& p = *parts;
  if (p.whole.size() > 1 && p.whole[0] == '0') return false;
  if (p.exponent.size() > 1 && p.exponent[0] == '0') return false;

  const bool no_whole_part = p.whole.empty() || p.whole == "0";
  const std::size_t leading_zeros =
      no_whole_part ? std::min(p.fraction.find_first_not_of('0'), p.fraction.size()) : 0;
  if (leading_zeros > kMaxLeadingZeros) return false;

  // Significant digits, in order.
  const std::string significant = no_whole_part
                                      ? std::string(p.fraction.substr(leading_zeros))
                                      : std::string(p.whole) + std::string(p.fraction);
  const bool has_fraction = !p.fraction.empty() && p.fraction != "0";
  if (has_fraction && significant.size() > kMaxFractionDigits) return false;
  if (significant.empty() || significant.find_first_not_of('0') == std::string::npos) return true;

  long long exponent = 0;
  for (const char c : p.exponent) exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
  if (p.exponent_sign == '-') exponent = -exponent;
  const long long first_order =
      no_whole_part ? -static_cast<long long>(leading_zeros) - 1
                    : static_cast<long long>(p.whole.size()) - 1;
  const long long order = first_order + exponent;
  std::string first_seven = significant.substr(0, kTopDigits.size());
  first_seven.resize(kTopDigits.size(), '0');
  if (order > kTopOrder || order < kBottomOrder) return false;
  if (order == kTopOrder && first_seven > kTopDigits) return false;
  if (order == kBottomOrder && first_seven < kBottomDigits) return false;
  return true;
}

bool is_control(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

// The answer without the quotes of a quoted answer; nothing when something stands after
// the closing quote or a quote stands anywhere but first.
std::optional<std::string_view> unquoted(std::string_view typed) {
  if (!typed.empty() && typed[0] == '"') {
    std::string_view body = typed.substr(1);
    const auto close = body.find('"');
    if (close == std::string_view::npos) return body;
    if (close != body.size() - 1) return std::nullopt;
    return body.substr(0, close);
  }
  if (typed.find('"') != std::string_view::npos) return std::nullopt;
  return typed;
}

}  // namespace

bool number_answer_acceptable(std::string_view typed) {
  if (typed.size() > kMaxAnswerLength) return false;
  const auto body = unquoted(typed);
  if (!body) return false;
  if (body->empty()) return true;
  if ((*body)[0] == '&') return based_acceptable(*body);
  return decimal_acceptable(*body);
}

bool text_answer_acceptable(std::string_view typed) {
  if (typed.size() > kMaxAnswerLength) return false;
  for (const char c : typed) {
    if (is_control(c)) return false;
  }
  const bool quoted = !typed.empty() && typed[0] == '"';
  // Only a quote typed first opens a quoted answer; anywhere else it is a plain character.
  if (!quoted) return typed.find(',') == std::string_view::npos;
  return unquoted(typed).has_value();
}

bool answer_acceptable(AnswerForm form, std::string_view typed) {
  return form == AnswerForm::Number ? number_answer_acceptable(typed) : text_answer_acceptable(typed);
}

float number_answer_value(std::string_view typed) {
  std::string_view body = unquoted(typed).value_or(std::string_view{});
  if (body.empty()) return 0.0f;
  if (body[0] == '&') {
    if (body.size() < 2) return 0.0f;
    const auto value = based_digits(body.substr(2), upper(body[1]) == 'H' ? 16 : 8);
    return value ? static_cast<float>(*value) : 0.0f;
  }
  // A text that ends in the exponent letter or its sign gives the value before the letter.
  const auto letter = body.find_first_of("Ee");
  if (letter != std::string_view::npos &&
      body.find_first_of("0123456789", letter) == std::string_view::npos) {
    body = body.substr(0, letter);
  }
  if (body.find_first_of("0123456789") == std::string_view::npos) return 0.0f;
  float value = 0.0f;
  const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // The form refuses every magnitude below the smallest 32-bit number, so an accepted
    // answer can pass the 32-bit range only at the top: the nearest 32-bit number is then
    // the largest finite one, whatever the exponent's spelling.
    value = std::numeric_limits<float>::max();
    if (body[0] == '-') value = -value;
  }
  return value;
}

std::string text_answer_value(std::string_view typed) {
  if (typed.empty() || typed[0] != '"') return std::string(typed);
  return std::string(unquoted(typed).value_or(std::string_view{}));
}

}  // namespace zephira::console
