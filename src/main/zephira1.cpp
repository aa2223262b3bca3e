// zephira1: the program in its window. The main thread opens the sound output and the
// window and stays in freeglut's main loop; the program thread runs the program on the
// console over the window backend. Exit code 0 when the program ends (by itself or by a
// stop request), 111 when no sound device opens, 222 when no sound context can be made,
// 1 when there is no usable display (freeglut's own message) or the program thread fails.
#include <X11/Xlib.h>

#include <GL/freeglut.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>

#include "app/shell.h"
#include "console/console.h"
#include "console/key_buffer.h"
#include "console/window/break_watcher.h"
#include "console/window/sound.h"
#include "console/window/waker.h"
#include "console/window/window.h"
#include "console/window/window_backend.h"

namespace {

using namespace zephira;
using console::window::Sound;

// freeglut ends the process itself when the display or a display mode is missing; the
// sound device is closed then too, so that OpenAL's writers finish their output.
Sound* g_sound = nullptr;
void close_sound_at_exit() {
  if (g_sound != nullptr) g_sound->close();
}

}  // namespace

int main(int argc, char** argv) {
  // The program thread talks to the X server over a connection of its own (the waker), and
  // so does the thread that watches for Ctrl+Break.
  XInitThreads();

  std::optional<Sound> sound;
  try {
    sound.emplace();
  } catch (const console::window::SoundUnavailable& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return e.exit_code();
  }
  g_sound = &*sound;
  std::atexit(close_sound_at_exit);

  glutInit(&argc, argv);

  console::KeyBuffer keys;
  std::optional<console::window::Waker> waker;
  std::optional<console::window::BreakWatcher> break_watcher;
  try {
    waker.emplace();
    break_watcher.emplace(keys);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }

  // The program thread starts first: the banner is ready by the time the window shows.
  console::window::WindowBackend backend(keys, *sound, *waker);
  std::atomic<int> exit_code{0};
  std::thread program([&] {
    try {
      console::Console console(backend);
      app::run_program(console);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "zephira1: %s\n", e.what());
      exit_code.store(1);
    } catch (...) {
      std::fprintf(stderr, "zephira1: the program thread failed\n");
      exit_code.store(1);
    }
    // The program has ended: the window closes at once.
    waker->close();
  });

  console::window::open_window(keys, backend, *waker, *break_watcher);
  console::window::run_window();

  // The window is gone: a program still running ends at its next statement end, and there
  // are no more keys to watch.
  keys.request_stop();
  program.join();
  break_watcher.reset();
  sound->close();
  return exit_code.load();
}
