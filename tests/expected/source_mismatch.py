"""Mismatch loss from a complex source (menu item 12): a generator with series resistance
and reactance into a resistive load.

Each formula is worked step by step at its own widths: sums and products in float32, the
square of Rt, the sum under the root and 0.5 / Rg in extended precision, the root, 1 / root
and the logarithm chain in 64-bit, every stored value rounded to float32.
"""
import functools
import math

import numpy as np

from common import quantity, ext, f32, number_text, power_checked, store

import common

# These tests spell an infinite 32-bit figure std::numeric_limits<float>::infinity().
float_literal = functools.partial(common.float_literal, infinity=common.INFINITY)

TEST_FILES = ["tests/calc/source_mismatch_test.cpp",
              "tests/app/source_mismatch_dialogue_test.cpp"]

LOG10_E = 0.43429448  # 64-bit


def figures(rg, xg, rload):
    total = rload + rg
    under_root = power_checked(total, 2) + ext(xg * xg)
    current = store(1.0 / math.sqrt(float(under_root)))
    load_power = rload * (current * current)
    matched = store(ext(0.5) / ext(rg))
    available = rg * (matched * matched)
    with np.errstate(divide="ignore", over="ignore", under="ignore"):
        ratio = load_power / available
    loss = store(LOG10_E * (math.log(float(ratio)) * -10.0))
    return total, current, load_power, matched, available, loss


def rows():
    # The calc test's cases: Rt, I, Pload, Imatch, Pavail, ML as float literals.
    for rg, xg, rload in [("50", "50", "50"), ("50", "0", "75"), ("75", "0", "50"),
                          ("10", "100", "50"), ("1", "0", "1000000")]:
        values = figures(quantity(rg), quantity(xg), quantity(rload))
        yield ("calc: Rg %s, Xg %s, Rload %s ohms: Rt I Pload Imatch Pavail ML" % (rg, xg, rload),
               *[float_literal(v) for v in values])
    matched_loss = figures(f32(50), f32(0), f32(50))[-1]
    assert matched_loss == 0 and np.signbit(matched_loss)
    # The test compares it with 0.0f and tests its sign apart.
    yield ("calc: Rg 50, Xg 0, Rload 50 ohms: ML (a negative zero)",
           float_literal(abs(matched_loss)))
    near = np.nextafter(f32(50), f32(100))
    yield ("calc: Rg 50, Xg 0, Rload one 32-bit step above 50 ohms: ML",
           float_literal(figures(f32(50), f32(0), near)[-1]))
    yield ("calc: Rg 2E+22, Xg 0, Rload 50 ohms (Pavail rounds to 0): ML",
           float_literal(figures(quantity("2e22"), f32(0), f32(50))[-1]))

    # The dialogue's result line: ML as Number text (Enter alone is a reactance of 0).
    for rg, xg, rload in [("50", "50", "50"), ("50", "", "50"), ("50", "0", "50.000004"),
                          ("50", "0", "75"), ("75", "0", "50"), ("10", "100", "50"),
                          ("1", "0", "1000000"), ("2E+22", "0", "50")]:
        loss = figures(quantity(rg), quantity(xg or "0"), quantity(rload))[-1]
        yield ("dialogue: Rg %s, Xg %s, Rload %s ohms: ML" % (rg, xg or "(Enter)", rload),
               number_text(loss))
