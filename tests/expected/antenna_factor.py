"""Antenna gain and antenna factor (menu item 8): one relation serves both directions,
Y = (((20 ln F) / 2.302585 - 31.42) - X) - (20 ln sqrt(Zo / Rr)) / 2.302585.

Zo / Rr is worked in float32, every other step in 64-bit (the C library's log and sqrt),
the result rounded to float32.
"""
import functools
import math

import numpy as np

from common import (quantity, number_text, store, SEVEN_DIGIT_LN10)

import common

# These tests spell an infinite 32-bit figure std::numeric_limits<float>::infinity().
float_literal = functools.partial(common.float_literal, infinity=common.INFINITY)

TEST_FILES = ["tests/calc/antenna_factor_test.cpp",
              "tests/app/antenna_factor_dialogue_test.cpp"]

LN_DIVISOR = SEVEN_DIGIT_LN10


def convert(known, frequency, radiation, line):
    first = (((20.0 * math.log(float(frequency))) / LN_DIVISOR) - 31.42) - float(known)
    with np.errstate(over="ignore", under="ignore"):
        ratio = line / radiation
    second = (20.0 * math.log(math.sqrt(float(ratio)))) / LN_DIVISOR
    return store(first - second)


def rows():
    # The calc test's cases: known value, F, Rr, Zo; the other value as a float literal.
    for known, frequency, radiation, line in [
            ("10", "100", "50", "50"), ("2.15", "100", "73", "50"), ("0", "1", "50", "50"),
            ("-1.419998", "100", "50", "50"), ("8.07353", "100", "73", "50")]:
        value = convert(*(quantity(t) for t in (known, frequency, radiation, line)))
        yield ("calc: known %s dB, %s MHz, Rr %s, Zo %s ohms" % (known, frequency, radiation,
                                                                 line),
               float_literal(value))
    yield ("calc: known 0 dB, 100 MHz, Rr 1E-30, Zo 1E+30 ohms (Zo / Rr infinite)",
           float_literal(convert(*(quantity(t) for t in ("0", "100", "1e-30", "1e30")))))

    # The dialogue's result lines (G finds the gain, F the factor; Enter alone is 0).
    for letter, known, frequency, radiation, line in [
            ("G", "10", "100", "50", "50"), ("F", "2.15", "100", "73", "50"),
            ("G", "", "1", "50", "50"), ("f", "-5", "1", "75", "75"),
            ("F", "-1.419998", "100", "50", "50"), ("g", "8.07353", "100", "73", "50"),
            ("G", "0", "100", "1E-30", "1E+30")]:
        value = convert(*(quantity(t) for t in (known or "0", frequency, radiation, line)))
        found = "gain" if letter in "Gg" else "factor"
        yield ("dialogue: %s, known %s dB, %s MHz, Rr %s, Zo %s ohms: %s"
               % (letter, known or "(Enter)", frequency, radiation, line, found),
               number_text(value))
