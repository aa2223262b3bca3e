/*
 * Feeds the console keys from a byte source and passes shown pages to an optional hook. Both
 * constructors fill next_byte_, which next_key() calls until it yields nothing; from then on the
 * backend counts as stopped.
 */
#include "console/memory_backend.h"

#include <memory>
#include <string>

namespace zephira::console {

Key key_from_byte(unsigned char byte) {
  switch (byte) {
    case 0x0D:
    case 0x0A: return Key::enter();
    case 0x08: return Key::backspace();
    case 0x09: return Key::tab();
    case 0x1B: return Key::extended();
    default: return Key::character(static_cast<char>(byte));
  }
}

MemoryBackend::MemoryBackend(ByteSource next_byte, ShowHook on_show)
    : next_byte_(std::move(next_byte)), on_show_(std::move(on_show)) {}

MemoryBackend::MemoryBackend(std::string_view script, ShowHook on_show)
    : on_show_(std::move(on_show)) {
  // The script is copied, so the caller's text need not outlive the constructor. Copies of a
  // std::function copy its lambda, and the shared pointers keep them all at one position.
  auto bytes = std::make_shared<std::string>(script);
  auto pos = std::make_shared<std::size_t>(0);
  next_byte_ = [bytes, pos]() -> std::optional<unsigned char> {
    if (*pos >= bytes->size()) return std::nullopt;
    return static_cast<unsigned char>((*bytes)[(*pos)++]);
  };
}

std::optional<Key> MemoryBackend::next_key() {
  if (stopped_) return std::nullopt;
  const auto byte = next_byte_();
  if (!byte) {
    stopped_ = true;  // input exhausted: the stop request
    return std::nullopt;
  }
  return key_from_byte(*byte);
}

void MemoryBackend::show(const TextPage& page, bool /*reading_answer*/, ShowReason reason) {
  if (on_show_) on_show_(page, reason);
}

}  // namespace zephira::console
