// Losing the X display ends the process. The X server can go away at any moment (an X
// session ends, a forwarded connection drops); each of the process's three connections
// (freeglut's, the waker's, the break watcher's) then reports an I/O error on the thread
// that uses it. Xlib's own handling runs exit() on each of those threads, and two exit()
// calls at once can hang the process for good. Here one handler serves every connection:
// the first thread to see the loss writes one line on stderr, runs the last step it was
// given (closing the sound device) and ends the process at once with exit code 1, without
// the exit handlers (freeglut's would only talk to the lost server again); should the last
// step block, the process ends a second later all the same. Any other thread that sees the
// loss meanwhile waits for that end.
#pragma once

struct _XDisplay;

namespace zephira::console::window {

inline constexpr int kExitDisplayLost = 1;
inline constexpr const char* kDisplayLostMessage =
    "zephira1: the connection to the X display was lost";

// Installs the handler for every connection of the process. Called on the main thread
// before any connection opens; `last_step` may be null.
void end_process_on_display_loss(void (*last_step)());

// Gives one connection the same end as its Xlib exit step, so that Xlib runs no exit() for
// it even where a library has put another process-wide handler in place of this one.
void end_process_when_lost(_XDisplay* display);

// The same for freeglut's connection. Window thread, with the window's GL context current.
void end_process_when_window_connection_lost();

}  // namespace zephira::console::window
