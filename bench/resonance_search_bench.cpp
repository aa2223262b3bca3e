// Times the resonance search of menu item 16 and prints, for each case, the trials it
// takes, the frequency it ends on and the time per trial (best of a few runs), beside a
// bare loop of the same arithmetic in the same widths measured in the same run, and the
// ratio of the two.
//
// Cases: an ordinary 28-inch monopole of 0.1-inch wire (130 trials) and short targets,
// which run the coarse 1 MHz stage for as long as it goes. With a 0.01-inch wire the trial
// lengths turn negative near 347000 MHz, where the wavelength falls to about 3.4 wire
// diameters, and the search settles there; thinner wires push that point up, until two
// successive whole-MHz trials give the same 32-bit length (near 4.5 to 6.4 million MHz).
// The slowest searches from the keyboard have a wire so thick that the ratio of wavelength
// to diameter is a subnormal 32-bit number: the correction factor stays above 1, no two
// trial lengths agree before 75 / f stops changing in 32 bits at 9082898 MHz, and every
// trial divides into, widens and takes the logarithm of a subnormal number. The last case
// overshoots at 9082897 MHz and takes two trials more at the step of 0.1 MHz, which no
// longer changes the frequency: 9082899 trials, the most any search takes.
//
// A subnormal quotient, and its widening, send the processor down a slow path whose cost
// depends on the code around it: on an AMD EPYC (Zen 3) the bare loop takes 35 or 64 ns a
// trial depending only on where the loop lands in memory, and a search that forms the
// ratio as a subnormal 32-bit number took 63 ns wherever it landed (1.75 times the bare
// loop). The search therefore forms the subnormal ratio in 64-bit arithmetic
// (calc::widened_f32_quotient), with the same value, and runs at about 20 ns a trial
// there, below the bare loop.
#include <algorithm>
#include <chrono>
#include <cmath>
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
    {"1E-38 in, 4.217E37 in wire", 1e-38f, 4.217e37f},
    {"3.25874717E-4 in, 1.70206952E37", 325874717e-12f, 170206952e29f},
};

constexpr int kRuns = 3;

struct Bare {
  float frequency_mhz;
  std::uint64_t trials;
};

// The search written out as one loop: the same operations in the same widths and order as
// the program's (32-bit quotients, the logarithm in 64-bit, the shortening fraction in
// extended, the product with 39.37 in 64-bit), with no error latch and no function between.
Bare bare_search(float target_length_in, float diameter_m) {
  float f = 1.0f;
  float s = 1.0f;
  float previous = 0.0f;
  bool have_previous = false;
  for (std::uint64_t trials = 1;; ++trials) {
    const float ratio = (300.0f / f) / diameter_m;
    const double log_less_one = std::log(static_cast<double>(ratio)) - 1.0;
    const auto k = static_cast<float>(
        (zephira::calc::kShorteningConstant / static_cast<long double>(log_less_one)) / 100.0L);
    const float cf = 1.0f - k;
    const auto length = static_cast<float>(39.37 * static_cast<double>(cf * (75.0f / f)));
    if (length == target_length_in || (have_previous && previous == length)) return {f, trials};
    if (length - target_length_in < 0.0f) {
      f = f - s;
      s = s / 10.0f;
    }
    previous = length;
    have_previous = true;
    f = s + f;
  }
}

template <typename Run>
double best_seconds(Run run) {
  double best_s = 1e300;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    best_s = std::min(best_s, elapsed.count());
  }
  return best_s;
}

}  // namespace

int main() {
  zephira::console::set_extended_precision();
  std::printf("%-32s %10s %16s %10s %9s %10s %7s\n", "search", "trials", "found, MHz",
              "best, ms", "ns/trial", "bare, ms", "ratio");
  for (const Case& c : kCases) {
    const float diameter_m = zephira::calc::wire_diameter_m(c.diameter_in);
    zephira::calc::ResonanceSearch found{};
    const double search_s = best_seconds([&] {
      zephira::console::ErrorLatch errors;
      found = zephira::calc::resonance_search(c.target_length_in, diameter_m, errors);
    });
    Bare bare{};
    const double bare_s = best_seconds([&] { bare = bare_search(c.target_length_in, diameter_m); });
    std::printf("%-32s %10llu %16.9g %10.3f %9.1f %10.3f %7.2f%s\n", c.name,
                static_cast<unsigned long long>(found.trials),
                static_cast<double>(found.frequency_mhz), search_s * 1e3,
                search_s * 1e9 / static_cast<double>(found.trials), bare_s * 1e3,
                search_s / bare_s,
                bare.trials == found.trials && bare.frequency_mhz == found.frequency_mhz
                    ? ""
                    : "  (the bare loop ends elsewhere)");
  }
  return 0;
}
