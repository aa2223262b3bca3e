// How a typed character from the window becomes a key of the console. Pure code; the
// window's callbacks (window.cpp) feed it.
#pragma once

#include <cstddef>
#include <optional>

#include "console/key.h"
#include "console/window/cp437_font.h"

namespace zephira::console::window {

// A character key as the window reports it: its Latin-1 code, and whether Alt was held.
// Enter (also on the keypad) arrives as 13, Backspace as 8, Tab as 9, Escape as 27 and
// Delete as 127; Ctrl with a letter arrives as that letter's control code.
constexpr Key key_from_typed(unsigned char code, bool alt_held) {
  // Alt with a character is an extended key on a text screen, not the character.
  if (alt_held) return Key::extended();
  switch (code) {
    case 13: return Key::enter();
    case 8: return Key::backspace();
    case 9: return Key::tab();
    default: break;
  }
  if (code < 0x20 || code == 0x7F) return Key::extended();  // Escape, Delete, Ctrl codes
  if (code < 0x80) return Key::character(static_cast<char>(code));
  // Latin-1 letters and signs: the page holds code page 437, which has most of them.
  if (code >= 0xA0) {
    const unsigned char cp437 = kLatin1ToCp437[static_cast<std::size_t>(code - 0xA0)];
    if (cp437 != 0) return Key::character(static_cast<char>(cp437));
  }
  return Key::extended();  // nothing the page can show: answers ignore it
}

}  // namespace zephira::console::window
