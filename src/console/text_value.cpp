#include "console/text_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace zephira::console {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Reads the text from `pos` with blanks and tabs skipped anywhere.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  [[nodiscard]] char peek() {
    skip();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void next() { ++pos_; }
  // What is left of the text, without its blanks and tabs.
  [[nodiscard]] std::string rest() const {
    std::string left;
    for (const char c : text_.substr(pos_)) {
      if (!is_blank(c)) left.push_back(c);
    }
    return left;
  }

 private:
  void skip() {
    while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The digits that follow, blanks skipped; error 6 when they pass 64 bits.
long double based_value(Reader& in, int base, ErrorLatch& errors) {
  const auto number = leading_whole_number(in.rest(), base);
  if (!number.value) {
    errors.raise(kErrorWholeNumberPast64Bits);
    return 0.0L;
  }
  return static_cast<long double>(*number.value);
}

}  // namespace

LeadingWholeNumber leading_whole_number(std::string_view text, int base) {
  std::uint64_t value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  const auto digits = static_cast<std::size_t>(stop - text.data());
  if (error == std::errc::result_out_of_range) return {std::nullopt, digits};
  return {value, digits};
}

long double text_value(std::string_view text, ErrorLatch& errors) {
  Reader in(text);
  if (in.peek() == '&') {
    in.next();
    switch (in.peek()) {
      case 'H': case 'h': in.next(); return based_value(in, 16, errors);
      case 'O': case 'o': in.next(); return based_value(in, 8, errors);
      case 'B': case 'b': in.next(); return based_value(in, 2, errors);
      default: return 0.0L;
    }
  }

  // Gather the number's characters in a plain form, then let from_chars round it once.
  std::string number;
  if (in.peek() == '+' || in.peek() == '-') {
    if (in.peek() == '-') number.push_back('-');
    in.next();
  }
  bool any_digit = false;
  bool point = false;
  for (char c = in.peek();; c = in.peek()) {
    if (c >= '0' && c <= '9') {
      any_digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number.push_back(c);
    in.next();
  }
  if (!any_digit) return 0.0L;

  long long exponent = 0;
  const char e = in.peek();
  if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
    in.next();
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
      negative = in.peek() == '-';
      in.next();
    }
    for (char c = in.peek(); c >= '0' && c <= '9'; c = in.peek()) {
      if (exponent < 1000000) exponent = exponent * 10 + (c - '0');
      in.next();
    }
    if (negative) exponent = -exponent;
  }
  number += "e" + std::to_string(exponent);

  long double value = 0.0L;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars gives no value past the normal range; strtold gives the infinity of a
    // large number and the subnormal number (or zero) that a tiny one rounds to. The
    // program keeps the "C" locale, whose decimal point the number is written with.
    value = std::strtold(number.c_str(), nullptr);
  }
  return value;
}

}  // namespace zephira::console
