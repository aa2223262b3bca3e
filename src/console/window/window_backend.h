// The console's backend for the real window. The program thread calls the Backend
// operations; the window thread feeds the key buffer and takes the newest page to draw.
// They share the page under a mutex, the key buffer (a mutex and a condition variable),
// one atomic flag, the sound output (the program thread plays and pauses it; whichever
// thread ends the process closes it; under the sound's own mutex) and the waker (the
// program thread sends through it, the window thread attaches the window to it; under the
// waker's own mutex).
#pragma once

#include <atomic>
#include <mutex>

#include "console/backend.h"
#include "console/key_buffer.h"
#include "console/window/picture.h"

namespace zephira::console::window {

class Sound;
class Waker;

class WindowBackend final : public Backend {
 public:
  WindowBackend(KeyBuffer& keys, Sound& sound, Waker& waker);

  // Program thread.
  std::optional<Key> next_key() override;
  bool stop_requested() override;
  void beep() override;
  void show(const TextPage& page, bool reading_answer, ShowReason reason) override;

  // Window thread: the newest page. Taking it settles the redisplay asked for so far.
  PageView take_page();

 private:
  KeyBuffer& keys_;
  Sound& sound_;
  Waker& waker_;

  std::mutex page_mutex_;
  PageView page_;                        // guarded by page_mutex_
  std::atomic<bool> redraw_asked_{false};  // a redisplay is on its way to the window
};

}  // namespace zephira::console::window
