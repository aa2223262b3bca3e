/*
 * Passes keys from one thread to another through a bounded queue; a single mutex guards the queue
 * and the stop flag, which is never cleared again.
 */
#include "console/key_buffer.h"

namespace zephira::console {

bool KeyBuffer::push(Key key) {
  {
    std::lock_guard lock(mutex_);
    if (stopped_ || keys_.size() >= kCapacity) return false;
    keys_.push_back(key);
  }
  ready_.notify_one();
  return true;
}

std::optional<Key> KeyBuffer::wait_pop() {
  std::unique_lock lock(mutex_);
  ready_.wait(lock, [this] { return stopped_ || !keys_.empty(); });
  // A stop has emptied the queue, so front() must not be reached.
  if (stopped_) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyBuffer::request_stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    keys_.clear();
  }
  ready_.notify_all();
}

bool KeyBuffer::stop_requested() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

}  // namespace zephira::console
