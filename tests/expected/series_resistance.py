"""Insertion loss of a series resistance (menu item 23), and the series resistance for a
given loss.

Loss: sums and the quotient in float32, the logarithm chain in 64-bit (the C library's log).
Resistance: -IL / 8.685889638042577 in 64-bit, the power of 2.718282 (powl), the quotient and
the difference in extended precision. Each result rounded to float32.
"""
import functools
import math

import numpy as np

from common import (quantity, ext, number_text, power_checked, store, SEVEN_DIGIT_E)

import common

# These tests spell an infinite 32-bit figure std::numeric_limits<float>::infinity().
float_literal = functools.partial(common.float_literal, infinity=common.INFINITY)

TEST_FILES = ["tests/calc/series_resistance_test.cpp",
              "tests/app/series_resistance_dialogue_test.cpp"]

LN_DIVISOR = 2.302585093  # 64-bit
EXPONENT_DIVISOR = 8.685889638042577  # 64-bit
BASE = SEVEN_DIGIT_E  # taken into extended precision


def insertion_loss(zo, rx):
    doubled = zo / ((zo + zo) + rx)
    return store((math.log(float(doubled + doubled)) * -20.0) / LN_DIVISOR)


def series_resistance(zo, loss):
    with np.errstate(over="ignore", invalid="ignore"):
        twice = ext(zo + zo)
        power = power_checked(BASE, float(-loss) / EXPONENT_DIVISOR)
        return store(twice / power - twice)


def rows():
    # The calc test's cases: the result as a float literal.
    for zo, rx in [("50", "100"), ("50", "50"), ("50", "900"), ("50", "1")]:
        yield ("calc: Zo %s, Rx %s ohms: IL" % (zo, rx),
               float_literal(insertion_loss(quantity(zo), quantity(rx))))
    tiny = insertion_loss(quantity("50"), quantity("1e-30"))
    assert tiny == 0 and np.signbit(tiny)
    # The test compares it with 0.0f and tests its sign apart.
    yield "calc: Zo 50, Rx 1E-30 ohms: IL (a negative zero)", float_literal(abs(tiny))
    for zo, loss in [("50", "20"), ("50", "6"), ("50", "0"), ("50", "730"), ("50", "731")]:
        yield ("calc: Zo %s ohms, IL %s dB: Rx" % (zo, loss),
               float_literal(series_resistance(quantity(zo), quantity(loss))))

    # The dialogue's result lines as Number text.
    for zo, rx in [("50", "100"), ("50", "50"), ("50", "900"), ("50", "1"), ("50", "1E-30")]:
        yield ("dialogue: Zo %s, Rx %s ohms: IL" % (zo, rx),
               number_text(insertion_loss(quantity(zo), quantity(rx))))
    for zo, loss in [("50", "20"), ("50", "6"), ("50", "0"), ("50", "730"), ("50", "731"),
                     ("2E+38", "1")]:
        yield ("dialogue: Zo %s ohms, IL %s dB: Rx" % (zo, loss),
               number_text(series_resistance(quantity(zo), quantity(loss))))
