// The number at the start of a text, as the program reads a number out of a text answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/checked_math.h"

namespace zephira::console {

// Blanks and tabs are skipped anywhere; then an optional sign, digits with at most one
// point and an optional exponent (E, e, D or d with an optional sign); any other character
// ends the number. The value is the exact decimal rounded once to extended; no digits give
// 0. "&H", "&O" and "&B" read a whole number in base 16, 8 or 2; one over 64 bits raises
// error 6 and gives 0.
long double text_value(std::string_view text, ErrorLatch& errors);

// The whole number written in `base` (2 to 36, letters in either case) at the start of
// `text`, and how many characters its digits take. The value is nothing when the number
// passes 64 bits, and 0 when no digit stands first. The "&H" and "&O" number answers and
// the based numbers of `text_value` read their digits here.
struct LeadingWholeNumber {
  std::optional<std::uint64_t> value;
  std::size_t digits;
};
LeadingWholeNumber leading_whole_number(std::string_view text, int base);

}  // namespace zephira::console
