"""Menu items 1 and 2: dBm to and from microvolts across a resistive impedance, dBm to and
from milliwatts.

Formulas, each result stored as a 32-bit Quantity:
    dBm to microvolts   W = 10^(P / 10) / 1000   P / 10 in 32-bit, the power of the extended
                                                 10 and the division by the extended 1000 in
                                                 extended precision
                        V = sqrt(W * Z)          product in 32-bit, root in 64-bit
                        U = 1000000 * V          32-bit
    microvolts to dBm   V = U / 1000000          32-bit
                        W = 1000 * ((V * V) / Z) 32-bit, in this order (milliwatts)
                        P = 10 * (ln W / 2.302585)   64-bit, the division first
    dBm to milliwatts   Pmw = 10^(P / 10)        as W above without the division by 1000
    milliwatts to dBm   P = (10 * ln Pmw) / 2.302585 64-bit, the product first
"""
import math

import numpy as np

from common import (ext, f32, float_literal, log_checked, number_text, power_checked, quantity,
                    sqrt_checked, store, SEVEN_DIGIT_LN10)

TEST_FILES = ["tests/calc/power_levels_test.cpp", "tests/app/power_levels_dialogue_test.cpp"]

LN10 = SEVEN_DIGIT_LN10


def dbm_to_microvolts(p, z):
    w = store(power_checked(ext(10), p / f32(10)) / ext(1000))
    v = store(sqrt_checked(w * z))
    u = store(f32(1000000) * v)
    return w, v, u


def microvolts_to_dbm(u, z, errors=None):
    v = store(u / f32(1000000))
    w = store(f32(1000) * ((v * v) / z))
    p = store(10.0 * (log_checked(w, errors) / LN10))
    return v, w, p


def dbm_to_milliwatts(p):
    return store(power_checked(ext(10), p / f32(10)))


def milliwatts_to_dbm(pmw):
    return store((10.0 * log_checked(pmw)) / LN10)


def calc_rows():
    for p, z in [("0", "50"), ("-107", "50"), ("10", "50"), ("0", "75"), ("398", "50"),
                 ("-421.5", "1"), ("-422", "1"), ("399", "50")]:
        figures = dbm_to_microvolts(quantity(p), quantity(z))
        yield ("calc: %s dBm into %s ohms: W, V, U" % (p, z),
               *[float_literal(x) for x in figures])
    for u, z in [("1", "50"), ("1000000", "50"), ("12", "50"), ("1.9e-16", "50"),
                 ("5e24", "50")]:
        figures = microvolts_to_dbm(quantity(u), quantity(z))
        yield ("calc: %s uV into %s ohms: V, W (mW), P" % (u, z),
               *[float_literal(x) for x in figures])
    # Multiplying by 1000 before dividing by Z rounds differently, as the test's comment says.
    v = store(quantity("12") / f32(1000000))
    other = store(10.0 * (log_checked(store((f32(1000) * (v * v)) / quantity("50"))) / LN10))
    yield "calc: 12 uV into 50 ohms with 1000 * V * V first (not the program's order)", \
        number_text(other)
    errors = []
    _, w, p = microvolts_to_dbm(quantity("1e-20"), quantity("50"), errors)
    assert errors == [5]
    yield "calc: 1e-20 uV into 50 ohms: W rounds to 0, the logarithm raises error 5: W, P", \
        float_literal(w), float_literal(p)
    for p in ["0", "-30", "30", "385", "386", "-451.5", "-452"]:
        yield "calc: %s dBm in milliwatts" % p, float_literal(dbm_to_milliwatts(quantity(p)))
    for pmw in ["1", "2", "0.5", "1000", "7", "3.4e38", "1.4e-45"]:
        yield "calc: %s mW in dBm" % pmw, float_literal(milliwatts_to_dbm(quantity(pmw)))
    # The exact ln 10 in place of 2.302585, for the contrasts the test's comments name.
    # 2 mW as the nine digits of the value, 7 mW as its Number text, as the comments write them.
    for pmw, text in [("2", lambda x: "%.9g" % x), ("7", number_text)]:
        exact_ln10 = store((10.0 * log_checked(quantity(pmw))) / math.log(10.0))
        yield ("calc: %s mW in dBm through the exact ln 10 (not the program's constant)" % pmw,
               text(exact_ln10))


def dialogue_rows():
    # Each row: the Number texts of the result line's numbers, in the line's order.
    for p, z in [("0", "50"), ("-107", "50"), ("10", "50"), ("0", "75"), ("-422", "1"),
                 ("399", "50"), ("-3", "50")]:
        pq, zq = quantity(p), quantity(z)
        _, _, u = dbm_to_microvolts(pq, zq)
        yield ("item 1 M: %s dBm into %s ohms: P, U, Z" % (p, z),
               number_text(pq), number_text(u), number_text(zq))
    for u, z in [("1", "50"), ("1000000", "50"), ("223606.8", "50"), ("12", "50"),
                 ("5E24", "50")]:
        uq, zq = quantity(u), quantity(z)
        _, _, p = microvolts_to_dbm(uq, zq)
        yield ("item 1 D: %s uV into %s ohms: U, P, Z" % (u, z),
               number_text(uq), number_text(p), number_text(zq))
    for p in ["0", "-30", "30", "3.5", "-452", "386"]:
        pq = quantity(p)
        yield "item 2 M: %s dBm: P, Pmw" % p, number_text(pq), number_text(dbm_to_milliwatts(pq))
    for pmw in ["1", "2", ".5", "7"]:
        pq = quantity(pmw)
        yield "item 2 D: %s mW: Pmw, P" % pmw, number_text(pq), number_text(milliwatts_to_dbm(pq))


def rows():
    with np.errstate(all="ignore"):
        yield from calc_rows()
        yield from dialogue_rows()
