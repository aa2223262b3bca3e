// Constants that several computations share, each in the width in which the program holds
// it, and a test that a constant formed from others is the very number it stands for.
#pragma once

#include <bit>
#include <cstdint>

namespace zephira::calc {

// Inches per metre, 64-bit: every computation converts with it, but for the two loops,
// which use 39.36 (calc/air_loop.h) except in the air loop's conductor lengths.
inline constexpr double kInchesPerMetre = 39.37;

// e to seven significant digits, not the exact e: the 64-bit number nearest 2.718282. The
// powers of it take this value into extended precision.
inline constexpr double kSevenDigitE = 2.718282;

// True when `a` and `b` are the same number bit for bit: the check that a constant formed
// from others at compile time is exactly the literal written beside it.
constexpr bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
constexpr bool same_bits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace zephira::calc
