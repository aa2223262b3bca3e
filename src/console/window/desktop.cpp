#include "console/window/desktop.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include "console/window/picture.h"

namespace zephira::console::window {

namespace {

void set_minimum_size(Display* display, Window window) {
  XSizeHints* hints = XAllocSizeHints();
  if (hints == nullptr) return;
  long supplied = 0;
  XGetWMNormalHints(display, window, hints, &supplied);  // freeglut's size stays
  hints->flags |= PMinSize;
  hints->min_width = kPictureWidth;
  hints->min_height = kPictureHeight;
  XSetWMNormalHints(display, window, hints);
  XFree(hints);
}

void set_class(Display* display, Window window) {
  char name[] = "zephira1";
  char class_name[] = "Zephira1";
  XClassHint class_hint{name, class_name};
  XSetClassHint(display, window, &class_hint);
}

void set_process_id(Display* display, Window window) {
  const long pid = getpid();  // Xlib takes 32-bit property items as longs
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
}

// A window manager alone redirects the root window's substructure.
bool has_window_manager(Display* display) {
  XWindowAttributes root{};
  if (XGetWindowAttributes(display, DefaultRootWindow(display), &root) == 0) return false;
  return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

}  // namespace

void settle_on_desktop(bool position_asked) {
  Display* display = glXGetCurrentDisplay();
  const Window window = glXGetCurrentDrawable();
  if (display == nullptr || window == 0) return;
  const bool managed = has_window_manager(display);
  // freeglut maps the window as it makes it, under its own class; a window manager reads
  // the class and the size hints when it takes a window on. So a managed window is
  // withdrawn first and mapped again once they are set, before anything is drawn in it.
  if (managed) XWithdrawWindow(display, window, DefaultScreen(display));
  set_minimum_size(display, window);
  set_class(display, window);
  set_process_id(display, window);
  if (managed) {
    XMapWindow(display, window);
  } else if (!position_asked) {
    // With no window manager nobody places the window: it goes to the top left of the
    // screen, as a text screen fills it, rather than where freeglut made it (-1, -1).
    XMoveWindow(display, window, 0, 0);
  }
  XFlush(display);
}

}  // namespace zephira::console::window
