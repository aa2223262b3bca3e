// The forms that a typed answer may take. An answer is edited one key at a time; a key that
// makes the text anything other than one of these forms, or the beginning of one, is taken
// back. These are pure functions of the typed text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zephira::console {

inline constexpr std::size_t kMaxAnswerLength = 255;

enum class AnswerForm { Number, Text };

// True when `typed` is a whole answer of the form or the beginning of one.
bool number_answer_acceptable(std::string_view typed);
bool text_answer_acceptable(std::string_view typed);
bool answer_acceptable(AnswerForm form, std::string_view typed);

// The 32-bit number nearest to the typed decimal; unfinished forms give 0.
float number_answer_value(std::string_view typed);

// The text that a text answer gives: the typed characters, without the quotes of a
// quoted answer.
std::string text_answer_value(std::string_view typed);

}  // namespace zephira::console
