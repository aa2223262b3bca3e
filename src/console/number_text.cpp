/*
 * Formats numbers with std::to_chars, whose output does not depend on the locale. A float is first
 * reduced to at most seven digits and a decimal exponent, from which number_text_f32() builds
 * either the fixed or the exponent form. print_using_f32() works from the exact decimal expansion
 * instead, so that its rounding sees the true third decimal.
 */
#include "console/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace zephira::console {

namespace {

constexpr int kSignificantDigits = 7;
constexpr int kMaxFixedExponent = 6;
constexpr int kMaxFixedDecimals = 7;

// The significant digits (trailing zeros dropped) and decimal exponent of a positive finite
// value rounded to seven significant digits, ties to even on its exact binary value.
struct Decimal {
  // The point belongs after the first digit: 1250 is "125" with exponent 3.
  std::string digits;
  int exponent = 0;
};

Decimal round_to_seven_digits(float magnitude) {
  char buf[32];
  // The precision counts digits after the point, hence one less than seven.
  const auto result = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                    kSignificantDigits - 1);
  const std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
  // text is "d.dddddde±XX"
  const auto e = text.find('e');
  Decimal d;
  d.digits.push_back(text[0]);
  if (e > 2) d.digits.append(text.substr(2, e - 2));
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  // from_chars takes a minus sign but no plus, so a '+' is stepped over: "e+03" is read from "03",
  // "e-03" from "-03".
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  d.exponent);
  return d;
}

std::string fixed_form(const Decimal& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    // 0.05 is "5" with exponent -2, so one zero goes in front: ".05".
    return "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  const int whole = d.exponent + 1;
  // 1200 is "12" with exponent 3: four whole places, so two zeros follow.
  if (count <= whole) return d.digits + std::string(static_cast<std::size_t>(whole - count), '0');
  return d.digits.substr(0, static_cast<std::size_t>(whole)) + "." +
         d.digits.substr(static_cast<std::size_t>(whole));
}

std::string exponent_form(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int magnitude = std::abs(d.exponent);  // at most 45 for a 32-bit value
  text += 'E';
  text += d.exponent < 0 ? '-' : '+';
  text += static_cast<char>('0' + magnitude / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

}  // namespace

std::string number_text_f32(float value) {
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return value > 0 ? " INF" : "-INF";
  if (value == 0.0f) return " 0";
  const std::string sign = value < 0 ? "-" : " ";
  const Decimal d = round_to_seven_digits(std::fabs(value));
  // The decimals that the fixed form needs: 0.00125 is "125" with exponent -3, so 3 - 1 + 3 = 5.
  // Zero or less means a whole number.
  const int decimals = static_cast<int>(d.digits.size()) - 1 - d.exponent;
  if (d.exponent <= kMaxFixedExponent && decimals <= kMaxFixedDecimals) return sign + fixed_form(d);
  return sign + exponent_form(d);
}

std::string number_text_f64(double value) {
  // The largest double has 309 digits before the point, so they fit.
  char buf[400];
  const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 0);
  return std::string(value < 0 ? "-" : " ") + std::string(buf, result.ptr);
}

std::string number_text_u32(std::uint32_t value) {
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return " " + std::string(buf, result.ptr);
}

std::optional<std::string> print_using_f32(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  // The exact decimal expansion of a float has at most 149 decimals.
  char buf[256];
  // With 160 decimals asked for, to_chars has nothing to round. The largest float takes 39 digits,
  // a point and 160 decimals, 200 characters in all.
  const auto result =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 160);
  std::string exact(buf, result.ptr);
  const auto point = exact.find('.');
  std::string whole = exact.substr(0, point);
  std::string cents = exact.substr(point + 1, 2);
  // Half up on the exact expansion: a third decimal of 5 or more rounds up.
  if (exact[point + 3] >= '5') {
    // The carry runs over whole part and cents together: 1.296 turns "129" into "130", and 9.996
    // turns "999" into "000", then "1000", which splits into "10.00".
    std::string digits = whole + cents;
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
    whole = digits.substr(0, digits.size() - 2);
    cents = digits.substr(digits.size() - 2);
  }
  const std::string body = (value < 0 ? "-" : "") + whole + "." + cents;
  constexpr std::size_t kFieldWidth = 6;  // "###.##"
  if (body.size() > kFieldWidth) return "%" + body;
  return std::string(kFieldWidth - body.size(), ' ') + body;
}

}  // namespace zephira::console
