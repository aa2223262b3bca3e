// text_value against an exact oracle, for any text. With the blanks and tabs taken out:
//   - a decimal number (an optional sign, digits with at most one point, then optionally
//     E, e, D or d, an optional sign and any number of digits) is its digits times ten to
//     the signed exponent, rounded once to extended. The oracle writes that value in a
//     normal form, 0.<digits from the first one not 0>e<order>, and reads it with strtold,
//     which rounds correctly; no digits, or only zeros, give 0;
//   - "&H", "&O" or "&B" (either case) and the digits of base 16, 8 or 2 that follow give
//     their whole number, built here digit by digit; one over 64 bits gives 0 and error 6;
//   - "&" and anything else gives 0, and nothing but such a based number raises an error.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "console/text_value.h"

namespace {

struct Expected {
  long double value = 0.0L;
  int error = 0;  // the runtime error code raised, 0 for none
};

void check(bool ok, const char* what, std::string_view text, long double value) {
  if (ok) return;
  std::fprintf(stderr, "text value of \"%.*s\" (%La): %s\n", static_cast<int>(text.size()),
               text.data(), value, what);
  std::abort();
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The value of `c` as a digit of `base`, or -1 when it is none.
int digit_value(char c, int base) {
  int value = -1;
  if (is_digit(c)) value = c - '0';
  if (c >= 'A' && c <= 'Z') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'z') value = c - 'a' + 10;
  return value < base ? value : -1;
}

Expected based_oracle(std::string_view digits, int base) {
  constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = digit_value(c, base);
    if (digit < 0) break;
    const auto d = static_cast<std::uint64_t>(digit);
    if (value > (kTop - d) / static_cast<std::uint64_t>(base)) return {0.0L, 6};
    value = value * static_cast<std::uint64_t>(base) + d;
  }
  return {static_cast<long double>(value), 0};
}

std::string_view without_leading_zeros(std::string_view digits) {
  while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

Expected decimal_oracle(std::string_view s, std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string digits;
  long long after_point = 0;  // digits after the point
  bool point = false;
  for (; i < s.size(); ++i) {
    if (is_digit(s[i])) {
      digits.push_back(s[i]);
      if (point) ++after_point;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return {};

  bool exponent_negative = false;
  std::string_view exponent_digits;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponent_negative = s[i++] == '-';
    const std::size_t first = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    exponent_digits = without_leading_zeros(s.substr(first, i - first));
  }

  const std::string_view significant = without_leading_zeros(digits);
  if (significant.empty()) return {};  // zero, whatever the exponent

  // An exponent of 16 digits or more is at least 10^15: no count of digits in a text that
  // can be typed offsets it, and the value is beyond the extended range either way.
  if (exponent_digits.size() >= 16) {
    const long double huge = std::numeric_limits<long double>::infinity();
    return {exponent_negative ? 0.0L : (negative ? -huge : huge), 0};
  }
  long long exponent = 0;
  for (const char c : exponent_digits) exponent = exponent * 10 + (c - '0');
  if (exponent_negative) exponent = -exponent;

  // The value is 0.<significant> times ten to this order. Past 20000 either way it is
  // already infinite or zero in extended (its range ends near 10^4932 and 10^-4951).
  long long order = static_cast<long long>(significant.size()) - after_point + exponent;
  if (order > 20000) order = 20000;
  if (order < -20000) order = -20000;
  const std::string normal =
      (negative ? "-0." : "0.") + std::string(significant) + "e" + std::to_string(order);
  char* end = nullptr;
  errno = 0;
  const long double value = std::strtold(normal.c_str(), &end);
  check(end == normal.c_str() + normal.size(), "strtold stops before the end", text, value);
  return {value, 0};
}

Expected oracle(std::string_view text) {
  std::string s;
  for (const char c : text) {
    if (c != ' ' && c != '\t') s.push_back(c);
  }
  if (!s.empty() && s.front() == '&') {
    const char letter = s.size() > 1 ? s[1] : '\0';
    const std::string_view digits = s.size() > 2 ? std::string_view(s).substr(2) : "";
    if (letter == 'H' || letter == 'h') return based_oracle(digits, 16);
    if (letter == 'O' || letter == 'o') return based_oracle(digits, 8);
    if (letter == 'B' || letter == 'b') return based_oracle(digits, 2);
    return {};
  }
  return decimal_oracle(s, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Expected expected = oracle(text);
  zephira::console::ErrorLatch errors;
  const long double value = zephira::console::text_value(text, errors);
  check(value == expected.value, "not the exact value rounded once to extended", text, value);
  check(errors.code() == expected.error, "not the error expected", text, value);
  return 0;
}
