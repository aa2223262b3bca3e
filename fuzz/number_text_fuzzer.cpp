// number_text_f32 against an exact oracle, for any 32-bit pattern: the text read back with
// std::from_chars is the value rounded to 7 significant digits (ties to even on the exact
// binary value, as the C library's printf rounds it); a blank stands before a value that
// is not negative and a minus sign before a negative one; at most 7 digits are written,
// the exponent's aside.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/number_text.h"

namespace {

void check(bool ok, const char* what, float value, const std::string& text) {
  if (ok) return;
  std::fprintf(stderr, "number text of %a \"%s\": %s\n", static_cast<double>(value), text.c_str(),
               what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != sizeof(std::uint32_t)) return 0;
  std::uint32_t bits = 0;
  std::memcpy(&bits, data, sizeof bits);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  const std::string text = zephira::console::number_text_f32(value);

  if (std::isnan(value)) {
    check(text == " NAN", "not-a-number", value, text);
    return 0;
  }
  if (std::isinf(value)) {
    check(text == (value > 0 ? " INF" : "-INF"), "infinity", value, text);
    return 0;
  }
  check(!text.empty() && text[0] == (value < 0 ? '-' : ' '), "the sign", value, text);
  const std::string_view number = std::string_view(text).substr(text[0] == ' ' ? 1 : 0);
  const std::string_view mantissa = number.substr(0, number.find('E'));
  std::size_t digits = 0;
  for (const char c : mantissa) digits += (c >= '0' && c <= '9') ? 1 : 0;
  check(digits >= 1 && digits <= 7, "the count of digits", value, text);

  double shown = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), shown);
  check(error == std::errc{} && end == number.data() + number.size(), "unreadable", value, text);

  // The C library's own rounding of the exact value to 7 significant digits.
  char rounded[32];
  const int length = std::snprintf(rounded, sizeof rounded, "%.6e", static_cast<double>(value));
  double expected = 0.0;
  std::from_chars(rounded, rounded + length, expected);
  check(shown == expected, "not the value rounded to 7 significant digits", value, text);
  return 0;
}
