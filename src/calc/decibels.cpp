/*
 * Turns a ratio into decibels; 10 gives a hair over 20, since the divisor is slightly below ln 10.
 */
#include "calc/decibels.h"

namespace zephira::calc {

double twenty_log10(double x, console::ErrorLatch& errors) {
  return (20.0 * console::log_checked(x, errors)) / kSevenDigitLn10;
}

}  // namespace zephira::calc
