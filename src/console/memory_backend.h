// The in-memory backend: keys from a script, no window and no sound. Used by the tests and
// by the replay tool.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "console/backend.h"

namespace zephira::console {

// Turns one byte of a replay script into a key: 0x0D or 0x0A is Enter, 0x08 Backspace,
// 0x09 Tab, 0x1B an extended key, any other byte the key of that character.
Key key_from_byte(unsigned char byte);

class MemoryBackend : public Backend {
 public:
  // `next_byte` gives the next byte of the script, or nothing once it is exhausted.
  using ByteSource = std::function<std::optional<unsigned char>()>;
  using ShowHook = std::function<void(const TextPage&, ShowReason)>;

  explicit MemoryBackend(ByteSource next_byte, ShowHook on_show = {});
  // A script held in memory.
  explicit MemoryBackend(std::string_view script, ShowHook on_show = {});

  std::optional<Key> next_key() override;
  bool stop_requested() override { return stopped_; }
  void beep() override {}  // silent, and no time passes
  void show(const TextPage& page, bool reading_answer, ShowReason reason) override;

 private:
  ByteSource next_byte_;
  ShowHook on_show_;
  bool stopped_ = false;
};

}  // namespace zephira::console
