// Wakes the window thread from the program thread. freeglut's main loop sleeps until an X
// event arrives for its window, and its calls are not safe from another thread, so the
// program thread sends the window an X event over a display connection of its own: an
// exposure (freeglut then redisplays, and the display callback takes the newest page) or a
// close request (freeglut then closes the window and its main loop returns). Nothing runs
// on a timer while the page stands still.
#pragma once

#include <mutex>

struct _XDisplay;

namespace zephira::console::window {

class Waker {
 public:
  // Opens the connection; throws std::runtime_error when the display cannot be reached.
  Waker();
  ~Waker();
  Waker(const Waker&) = delete;
  Waker& operator=(const Waker&) = delete;

  // Window thread: the X window to wake, once it exists; 0 once it is gone.
  void attach(unsigned long window);
  void detach() { attach(0); }

  // Program thread: ask for a redisplay, or for the window to close. Each returns once
  // the X server has taken the event, so that a window destroyed afterwards cannot miss
  // it or be sent one after it is gone.
  void redraw();
  void close();

 private:
  void send(int type);

  std::mutex mutex_;
  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
  unsigned long protocols_atom_ = 0;
  unsigned long delete_atom_ = 0;
};

}  // namespace zephira::console::window
