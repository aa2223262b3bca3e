// Watches the window for Ctrl+Break, which freeglut cannot report on X11: its key callbacks
// get nothing at all for the Pause/Break key, only the Ctrl before it. A thread of its own
// reads the window's key presses over a display connection of its own (X gives every client
// that asks for them a copy of a window's key presses, so freeglut still gets each key) and
// turns Ctrl+Break into the stop request, as Alt+F4 is: the answer being read ends at once,
// the program at its next statement end, and the program's end closes the window. The
// thread sleeps in poll() on its connection and on a pipe, which the destructor writes to
// end it; it touches nothing but its own connection and the key buffer.
#pragma once

#include <thread>

#include "console/key_buffer.h"

struct _XDisplay;

namespace zephira::console::window {

class BreakWatcher {
 public:
  // Opens the connection and the pipe; throws std::runtime_error when either fails.
  explicit BreakWatcher(KeyBuffer& keys);
  // Ends the thread and waits for it, then closes the connection and the pipe.
  ~BreakWatcher();
  BreakWatcher(const BreakWatcher&) = delete;
  BreakWatcher& operator=(const BreakWatcher&) = delete;

  // Window thread, once the X window exists: asks for its key presses and starts the
  // thread that reads them.
  void watch(unsigned long window);

 private:
  void run();

  KeyBuffer& keys_;
  _XDisplay* display_ = nullptr;  // the watching thread's alone once it has started
  int wake_read_ = -1;
  int wake_write_ = -1;
  std::thread thread_;
};

}  // namespace zephira::console::window
