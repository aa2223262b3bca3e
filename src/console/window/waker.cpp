#include "console/window/waker.h"

#include <X11/Xlib.h>

#include <atomic>
#include <stdexcept>

#include "console/window/display_loss.h"

namespace zephira::console::window {

namespace {

// X errors on the waker's own connection (an event for a window that another client has
// just destroyed) are harmless and ignored; all others go to the handler in force before.
std::atomic<Display*> g_waker_display{nullptr};
XErrorHandler g_previous_handler = nullptr;

int on_x_error(Display* display, XErrorEvent* error) {
  if (display == g_waker_display.load()) return 0;
  return g_previous_handler != nullptr ? g_previous_handler(display, error) : 0;
}

}  // namespace

Waker::Waker() {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) throw std::runtime_error("zephira1: cannot open the X display");
  end_process_when_lost(display_);
  protocols_atom_ = XInternAtom(display_, "WM_PROTOCOLS", False);
  delete_atom_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  g_waker_display.store(display_);
  g_previous_handler = XSetErrorHandler(on_x_error);
}

Waker::~Waker() {
  std::lock_guard lock(mutex_);
  XCloseDisplay(display_);
  display_ = nullptr;
}

void Waker::attach(unsigned long window) {
  std::lock_guard lock(mutex_);
  window_ = window;
}

void Waker::redraw() { send(Expose); }
void Waker::close() { send(ClientMessage); }

void Waker::send(int type) {
  std::lock_guard lock(mutex_);
  if (display_ == nullptr || window_ == 0) return;
  XEvent event{};
  if (type == Expose) {
    event.xexpose.type = Expose;
    event.xexpose.window = window_;
    event.xexpose.width = 1;
    event.xexpose.height = 1;
    event.xexpose.count = 0;
  } else {
    // The close request a window manager sends: freeglut treats both alike.
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = protocols_atom_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(delete_atom_);
    event.xclient.data.l[1] = CurrentTime;
  }
  // With no event mask the event goes to the client that made the window: freeglut.
  XSendEvent(display_, window_, False, NoEventMask, &event);
  XSync(display_, False);
}

}  // namespace zephira::console::window
