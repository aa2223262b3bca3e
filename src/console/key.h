// A key as the console hands it to an answer being typed.
#pragma once

namespace zephira::console {

enum class KeyKind {
  Character,  // a typed character, in `ch`
  Enter,
  Backspace,
  Tab,
  Extended,  // arrows, function keys and the like: answers ignore them
};

struct Key {
  KeyKind kind = KeyKind::Character;
  char ch = 0;

  static constexpr Key character(char c) { return Key{KeyKind::Character, c}; }
  static constexpr Key enter() { return Key{KeyKind::Enter, '\r'}; }
  static constexpr Key backspace() { return Key{KeyKind::Backspace, '\b'}; }
  static constexpr Key tab() { return Key{KeyKind::Tab, '\t'}; }
  static constexpr Key extended() { return Key{KeyKind::Extended, 0}; }

  friend constexpr bool operator==(const Key&, const Key&) = default;
};

}  // namespace zephira::console
