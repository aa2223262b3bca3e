#include "console/window/display_loss.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace zephira::console::window {

namespace {

std::atomic<void (*)()> g_last_step{nullptr};
std::atomic<bool> g_ending{false};
// This thread is ending the process: a loss seen again during the last step ends it now.
thread_local bool t_ending = false;

void end_now(int /*signal*/) { _exit(kExitDisplayLost); }

[[noreturn]] void end_process() {
  if (t_ending) _exit(kExitDisplayLost);
  t_ending = true;
  if (g_ending.exchange(true)) {
    // Another thread saw the loss first and is ending the process.
    for (;;) pause();
  }
  // The last step may block (a sound server gone with the session): the process ends a
  // second from now whatever it is doing. A stderr whose reader has gone must not end it
  // by a signal either.
  struct sigaction on_alarm {};
  on_alarm.sa_handler = end_now;
  sigaction(SIGALRM, &on_alarm, nullptr);
  alarm(1);
  std::signal(SIGPIPE, SIG_IGN);
  std::fputs(kDisplayLostMessage, stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  if (void (*const last_step)() = g_last_step.load()) last_step();
  _exit(kExitDisplayLost);
}

int on_io_error(Display* /*display*/) { end_process(); }

void on_io_error_exit(Display* /*display*/, void* /*data*/) { end_process(); }

}  // namespace

void end_process_on_display_loss(void (*last_step)()) {
  g_last_step.store(last_step);
  XSetIOErrorHandler(on_io_error);
}

void end_process_when_lost(_XDisplay* display) {
  if (display != nullptr) XSetIOErrorExitHandler(display, on_io_error_exit, nullptr);
}

void end_process_when_window_connection_lost() {
  end_process_when_lost(glXGetCurrentDisplay());
}

}  // namespace zephira::console::window
