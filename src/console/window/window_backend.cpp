#include "console/window/window_backend.h"

#include <chrono>
#include <thread>

#include "console/window/sound.h"
#include "console/window/waker.h"

namespace zephira::console::window {

namespace {

// The program goes on this long after a tone began, without waiting for it to end.
constexpr auto kBeepPause = std::chrono::milliseconds(250);

}  // namespace

WindowBackend::WindowBackend(KeyBuffer& keys, Sound& sound, Waker& waker)
    : keys_(keys), sound_(sound), waker_(waker) {}

std::optional<Key> WindowBackend::next_key() {
  // Waiting for a key is where the program idles: the sound device need not mix silence
  // meanwhile.
  sound_.pause_when_quiet();
  return keys_.wait_pop();
}

bool WindowBackend::stop_requested() { return keys_.stop_requested(); }

void WindowBackend::beep() {
  const auto began = std::chrono::steady_clock::now();
  sound_.start_tone();
  std::this_thread::sleep_until(began + kBeepPause);
}

void WindowBackend::show(const TextPage& page, bool reading_answer, ShowReason /*reason*/) {
  {
    std::lock_guard lock(page_mutex_);
    page_.cells = page.cells();
    page_.cursor = page.cursor();
    page_.reading_answer = reading_answer;
  }
  // One redisplay at a time is enough: the window draws the newest page when it gets to
  // it, however many pages came in between.
  if (!redraw_asked_.exchange(true)) waker_.redraw();
}

PageView WindowBackend::take_page() {
  // Cleared before the copy: a page shown after this point asks for a redisplay of its own.
  redraw_asked_.store(false);
  std::lock_guard lock(page_mutex_);
  return page_;
}

}  // namespace zephira::console::window
