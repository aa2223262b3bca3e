// zephira1: the program in its window. The main thread opens the window and stays in
// freeglut's main loop, while a thread of its own opens the sound output beside the
// graphics start-up; the program thread runs the program on the console over the window
// backend. Exit code 0 when the program ends (by itself or by a stop request), 111 when no
// sound device opens, 222 when no sound context can be made (both before any window
// shows), 1 when there is no usable display or display mode (freeglut's message) or the
// program thread fails, or the X display is lost (see display_loss.h).
#include <X11/Xlib.h>

#include <GL/freeglut.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "app/shell.h"
#include "console/console.h"
#include "console/key_buffer.h"
#include "console/window/break_watcher.h"
#include "console/window/display_loss.h"
#include "console/window/sound.h"
#include "console/window/waker.h"
#include "console/window/window.h"
#include "console/window/window_backend.h"

namespace {

using namespace zephira;
using console::window::Sound;

// The sound output while it is being opened (the main thread alone touches the future),
// and once it is open. The open output lives until main ends, or else until the process
// does (another thread may still be using it while exit() runs). The main thread sets and
// frees it; the end on a lost display may close it from any thread.
std::thread::id g_main_thread;
std::future<std::unique_ptr<Sound>> g_sound_opening;
std::atomic<Sound*> g_sound{nullptr};

// The process may end through exit() (freeglut's errors): the sound device is closed then
// too, so that OpenAL's writers finish their output.
void close_sound_at_exit() {
  if (Sound* const sound = g_sound.load()) sound->close();
}

// The last step before the process ends on a lost display. A sound output still being
// opened (the display can be lost while freeglut starts) is waited for and closed too.
void close_sound_on_display_loss() {
  if (std::this_thread::get_id() == g_main_thread && g_sound_opening.valid()) {
    try {
      g_sound.store(g_sound_opening.get().release());
    } catch (const std::exception&) {
      // Nothing was opened.
    }
  }
  close_sound_at_exit();
}

// Waits until the sound output is open. When it cannot be opened the process ends here,
// with the exit code for what was missing.
Sound& finish_opening_sound() {
  if (g_sound_opening.valid()) {
    try {
      g_sound.store(g_sound_opening.get().release());
    } catch (const console::window::SoundUnavailable& e) {
      std::fprintf(stderr, "%s\n", e.what());
      std::exit(e.exit_code());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "zephira1: the sound output failed: %s\n", e.what());
      std::exit(1);
    }
    std::atexit(close_sound_at_exit);
  }
  return *g_sound.load();
}

// At main's end, with every other thread gone.
void free_sound() {
  delete g_sound.exchange(nullptr);
}

// freeglut's fatal errors end the process with exit code 1, as freeglut itself would. The
// sound output is waited for first: no thread may be left opening it while the process
// ends, and a missing sound device keeps its own exit code.
void on_freeglut_error(const char* format, va_list args) {
  finish_opening_sound();  // closed by the exit hook
  std::fputs("zephira1: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // The program thread talks to the X server over a connection of its own (the waker), and
  // so does the thread that watches for Ctrl+Break: Xlib is made ready for threads before
  // any other thread starts.
  XInitThreads();
  g_main_thread = std::this_thread::get_id();
  console::window::end_process_on_display_loss(close_sound_on_display_loss);
  g_sound_opening = std::async(std::launch::async, [] { return std::make_unique<Sound>(); });

  glutInitErrorFunc(on_freeglut_error);
  glutInit(&argc, argv);

  console::KeyBuffer keys;
  std::optional<console::window::Waker> waker;
  std::optional<console::window::BreakWatcher> break_watcher;
  try {
    waker.emplace();
    break_watcher.emplace(keys);
  } catch (const std::exception& e) {
    finish_opening_sound();
    std::fprintf(stderr, "%s\n", e.what());
    free_sound();
    return 1;
  }

  // Ready before the window is made: a missing sound device ends the program first.
  Sound& sound = finish_opening_sound();

  // The program thread starts before the window: the banner is ready by the time it shows.
  console::window::WindowBackend backend(keys, sound, *waker);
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
  free_sound();
  return exit_code.load();
}
