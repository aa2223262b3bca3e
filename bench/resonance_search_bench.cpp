// Times the resonance search of menu item 16 and prints, for each case, the trials it
// takes, the frequency it ends on and the time per trial (best of a few runs).
//
// Cases: an ordinary 28-inch monopole of 0.1-inch wire (130 trials) and short targets,
// which run the coarse 1 MHz stage for as long as it goes. With a 0.01-inch wire the trial
// lengths turn negative near 347000 MHz, where the wavelength falls to about 3.4 wire
// diameters, and the search settles there; thinner wires push that point up, until two
// successive whole-MHz trials give the same 32-bit length (near 4.5 to 6.4 million MHz).
// The slowest search is the 0.0005-inch wire, whose lengths turn negative just before that.
#include <algorithm>
#include <chrono>
#include <cstdint>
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
    {"1E-6 in, 0.0005 in wire", 1e-6f, 0.0005f},
    {"1E-6 in, 0.0004 in wire", 1e-6f, 0.0004f},
    {"1E-6 in, 0.0001 in wire", 1e-6f, 0.0001f},
};

constexpr int kRuns = 3;

}  // namespace

int main() {
  zephira::console::set_extended_precision();
  std::printf("%-26s %10s %16s %12s %12s\n", "search", "trials", "found, MHz", "best, ms",
              "ns/trial");
  for (const Case& c : kCases) {
    const float diameter_m = zephira::calc::wire_diameter_m(c.diameter_in);
    double best_s = 1e300;
    zephira::calc::ResonanceSearch found{};
    for (int run = 0; run < kRuns; ++run) {
      zephira::console::ErrorLatch errors;
      const auto start = std::chrono::steady_clock::now();
      found = zephira::calc::resonance_search(c.target_length_in, diameter_m, errors);
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      best_s = std::min(best_s, elapsed.count());
    }
    std::printf("%-26s %10llu %16.9g %12.3f %12.1f\n", c.name,
                static_cast<unsigned long long>(found.trials),
                static_cast<double>(found.frequency_mhz), best_s * 1e3,
                best_s * 1e9 / static_cast<double>(found.trials));
  }
  return 0;
}
