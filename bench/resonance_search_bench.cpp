// Times the resonance search of menu item 16: the slowest targets (a length shorter than
// every trial of the coarse stage, with thin wires) and an ordinary 28-inch monopole of
// 0.1-inch wire. Prints the trials, the frequency found and the time per trial.
#include <chrono>
#include <cstdio>

#include "calc/antenna_length.h"
#include "console/checked_math.h"

namespace {

struct Case {
  const char* name;
  float target_length_in;
  float diameter_in;
};

constexpr Case kCases[] = {
    {"28 in, 0.1 in wire", 28.0f, 0.1f},
    {"1E-6 in, 0.01 in wire", 1e-6f, 0.01f},
    {"1E-6 in, 0.001 in wire", 1e-6f, 0.001f},
    {"1E-6 in, 0.0001 in wire", 1e-6f, 0.0001f},
};

}  // namespace

int main() {
  zephira::console::set_extended_precision();
  for (const Case& c : kCases) {
    zephira::console::ErrorLatch errors;
    const float diameter_m = zephira::calc::wire_diameter_m(c.diameter_in);
    const auto start = std::chrono::steady_clock::now();
    const zephira::calc::ResonanceSearch r =
        zephira::calc::resonance_search(c.target_length_in, diameter_m, errors);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%-26s trials %9llu  f %-14.9g MHz  Lc %-14.9g in  total %9.3f ms  %7.1f ns/trial\n",
                c.name, static_cast<unsigned long long>(r.trials),
                static_cast<double>(r.frequency_mhz), static_cast<double>(r.last.length_in),
                elapsed.count() * 1e3, elapsed.count() * 1e9 / static_cast<double>(r.trials));
  }
  return 0;
}
