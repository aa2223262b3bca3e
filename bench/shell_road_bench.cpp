// Replays the shell's whole road (banner, introduction, main menu, an unaccepted answer, X)
// many times and prints the time per keystroke handled.
#include <chrono>
#include <cstdio>
#include <string_view>

#include "app/shell.h"
#include "console/console.h"
#include "console/memory_backend.h"

int main() {
  using namespace zephira;
  constexpr std::string_view kRoad = "\r\rQ\rX\r";
  constexpr int kRuns = 20000;
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t beeps = 0;
  for (int i = 0; i < kRuns; ++i) {
    console::MemoryBackend backend(kRoad);
    console::Console con(backend);
    app::run_program(con);
    beeps += con.beeps();
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double keys = static_cast<double>(kRuns) * static_cast<double>(kRoad.size());
  std::printf("shell road: %d runs, %.0f keystrokes, %.3f s, %.2f us per keystroke (%llu beeps)\n",
              kRuns, keys, elapsed.count(), elapsed.count() / keys * 1e6,
              static_cast<unsigned long long>(beeps));
  return 0;
}
