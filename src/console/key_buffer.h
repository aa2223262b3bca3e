// The key buffer between the window thread (which appends) and the program thread (which
// takes). It holds 15 keys and drops further keys while it is full. A stop request wakes a
// waiting reader at once.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

#include "console/key.h"

namespace zephira::console {

class KeyBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;

  // Appends a key; returns false (and drops it) while the buffer is full or stopped.
  bool push(Key key);

  // Waits for a key; std::nullopt once a stop is requested (keys still held are dropped).
  std::optional<Key> wait_pop();

  void request_stop();
  [[nodiscard]] bool stop_requested() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Key> keys_;
  bool stopped_ = false;
};

}  // namespace zephira::console
