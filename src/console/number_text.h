// Number text: how numbers become characters on the screen. Only this module turns
// numbers into text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zephira::console {

// A 32-bit value rounded to 7 significant digits (ties to even), trailing zeros dropped,
// in fixed form when the decimal exponent is at most 6 and at most 7 decimals are needed,
// otherwise as d.ddddddE+XX. A blank stands before a value that is not negative, a minus
// sign before a negative one; no 0 before the point. Zero (also -0) is " 0". An infinite
// value is " INF" or "-INF", an undefined one " NAN". No trailing blank.
std::string number_text_f32(float value);

// A whole number as a blank (or minus sign) and its digits.
std::string number_text_f64(double value);
std::string number_text_u32(std::uint32_t value);

// The field of the format "###.##": the exact decimal value rounded half up to two
// decimals, right-aligned in six characters, widened with a "%" in front when the sign and
// the whole part need more than three places. No value (nothing to print, runtime error 5)
// for an infinite or undefined value.
std::optional<std::string> print_using_f32(float value);

}  // namespace zephira::console
