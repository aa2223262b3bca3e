// The number answer form against an exact oracle. For any text that can be typed, one key
// at a time, as a number answer (the form accepts it and every beginning of it):
//   - its value is std::from_chars of its decimal text rounded once to 32 bits (the text
//     without the quotes of a quoted answer, and without an exponent letter or sign that
//     ends it), also by strtof; past the largest finite 32-bit number it is that number,
//     with the sign; an answer never passes the 32-bit range at the bottom;
//   - an "&H" or "&O" answer is its whole number in base 16 or 8 rounded to 32 bits;
//   - the unfinished forms give 0.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "console/answer_form.h"

namespace {

void check(bool ok, const char* what, std::string_view text) {
  if (ok) return;
  std::fprintf(stderr, "number answer \"%.*s\": %s\n", static_cast<int>(text.size()),
               text.data(), what);
  std::abort();
}

bool same(float a, float b) { return a == b && std::signbit(a) == std::signbit(b); }

// The decimal or based text of an accepted answer, without the quotes of a quoted one.
std::string_view body_of(std::string_view text) {
  if (!text.empty() && text.front() == '"') {
    text.remove_prefix(1);
    if (!text.empty() && text.back() == '"') text.remove_suffix(1);
  }
  return text;
}

float based_oracle(std::string_view body) {
  const int base = (body.size() > 1 && (body[1] == 'H' || body[1] == 'h')) ? 16 : 8;
  const std::string_view digits = body.size() > 2 ? body.substr(2) : std::string_view{};
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return static_cast<float>(value);
}

float decimal_oracle(std::string_view body, std::string_view text) {
  // An exponent letter, with or without its sign, that ends the text adds nothing.
  for (const std::string_view end : {"E", "e", "E+", "E-", "e+", "e-"}) {
    if (body.ends_with(end)) {
      body.remove_suffix(end.size());
      break;
    }
  }
  if (body.find_first_of("0123456789") == std::string_view::npos) return 0.0f;  // "-", "."
  float value = 0.0f;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  check(end == body.data() + body.size(), "from_chars stops before the end", text);
  const bool negative = body.front() == '-';
  if (error == std::errc::result_out_of_range) {
    double wide = 0.0;
    std::from_chars(body.data(), body.data() + body.size(), wide);
    check(std::fabs(wide) > 1.0, "the answer passes the 32-bit range at the bottom", text);
    return negative ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
  }
  const std::string copy(body);
  const float c_value = std::strtof(copy.c_str(), nullptr);
  check(same(c_value, value), "strtof and from_chars disagree", text);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::size_t n = 1; n <= text.size(); ++n) {
    if (!zephira::console::number_answer_acceptable(text.substr(0, n))) return 0;
  }
  const std::string_view body = body_of(text);
  float expected = 0.0f;
  if (body.starts_with('&')) {
    expected = based_oracle(body);
  } else if (!body.empty()) {
    expected = decimal_oracle(body, text);
  }
  check(same(zephira::console::number_answer_value(text), expected),
        "its value is not the 32-bit number nearest to it", text);
  return 0;
}
