// The window: one freeglut window that shows the page, takes the keys and turns a close
// request, Alt+F4 or the program's end into the closing of the window (Ctrl+Break, which
// freeglut does not report, is the break watcher's). Everything here runs on the main
// thread, the window thread, which alone calls freeglut and GL.
#pragma once

#include "console/key_buffer.h"

namespace zephira::console::window {

class BreakWatcher;
class WindowBackend;
class Waker;

// Opens the 640x400 window "Untitled" (freeglut must be initialised); the GL entry points
// are loaded once its first picture is out, and a failure to load them is reported on
// stderr and the window goes on without them.
// The window's size hints hold 640x400 as its smallest size; it carries WM_CLASS
// "zephira1", "Zephira1" and the process id. The waker and the break watcher are given the
// window.
void open_window(KeyBuffer& keys, WindowBackend& backend, Waker& waker,
                 BreakWatcher& break_watcher);

// Runs freeglut's main loop until the window has closed.
void run_window();

}  // namespace zephira::console::window
