#include "console/window/break_watcher.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "console/window/display_loss.h"

namespace zephira::console::window {

namespace {

// Ctrl+Break as X reports it: Break, which a PC keyboard's Pause key gives with Ctrl held,
// or Pause with Ctrl held under a keymap that gives the key no Break.
bool is_ctrl_break(KeySym keysym, unsigned int state) {
  return keysym == XK_Break || (keysym == XK_Pause && (state & ControlMask) != 0);
}

}  // namespace

BreakWatcher::BreakWatcher(KeyBuffer& keys) : keys_(keys) {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) throw std::runtime_error("zephira1: cannot open the X display");
  end_process_when_lost(display_);
  int ends[2] = {-1, -1};
  if (pipe2(ends, O_CLOEXEC) != 0) {
    XCloseDisplay(display_);
    throw std::runtime_error("zephira1: cannot make a pipe for the key watcher");
  }
  wake_read_ = ends[0];
  wake_write_ = ends[1];
}

BreakWatcher::~BreakWatcher() {
  if (thread_.joinable()) {
    const char byte = 0;
    while (write(wake_write_, &byte, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  XCloseDisplay(display_);
  close(wake_read_);
  close(wake_write_);
}

void BreakWatcher::watch(unsigned long window) {
  if (thread_.joinable()) return;
  XSelectInput(display_, window, KeyPressMask);
  // Settled with the server before the thread starts: no key typed from now on is missed.
  XSync(display_, False);
  thread_ = std::thread([this] { run(); });
}

void BreakWatcher::run() {
  pollfd waits[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wake_read_, POLLIN, 0}};
  for (;;) {
    // Events Xlib has read already first: poll() sees only what is still unread.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != KeyPress) continue;
      // The keysym as the modifiers held select it, the way freeglut looks keys up.
      KeySym keysym = NoSymbol;
      char text[8];
      XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
      if (is_ctrl_break(keysym, event.xkey.state)) keys_.request_stop();
    }
    if (poll(waits, 2, -1) < 0 && errno != EINTR) return;
    if (waits[1].revents != 0) return;  // the destructor asks the thread to end
  }
}

}  // namespace zephira::console::window
