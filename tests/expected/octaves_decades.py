"""Octaves and decades (menu items 18 and 19): a ratio into octaves or decades and back.

The logarithms and their quotient are worked in 64-bit (the C library's log, both
logarithms taken afresh), the powers of 2.0 and 10.0 in extended precision (powl), each
result rounded to float32.
"""
import functools
import math

import numpy as np

from common import quantity, number_text, power_checked, store

import common

# These tests spell an infinite 32-bit figure std::numeric_limits<float>::infinity().
float_literal = functools.partial(common.float_literal, infinity=common.INFINITY)

TEST_FILES = ["tests/calc/octaves_decades_test.cpp",
              "tests/app/octaves_decades_dialogue_test.cpp"]


def ratio_to_octaves(ratio):
    return store(math.log(float(ratio)) / math.log(2.0))


def ratio_to_decades(ratio):
    return store(math.log(float(ratio)) / math.log(10.0))


def octaves_to_ratio(octaves):
    with np.errstate(over="ignore"):
        return store(power_checked(2.0, octaves))


def decades_to_ratio(decades):
    with np.errstate(over="ignore"):
        return store(power_checked(10.0, decades))


FORMULAS = {"ratio to octaves": ratio_to_octaves, "ratio to decades": ratio_to_decades,
            "octaves to ratio": octaves_to_ratio, "decades to ratio": decades_to_ratio}


def rows():
    # The calc test's cases: the result as a float literal.
    for name, value in [
            ("ratio to octaves", "2"), ("ratio to octaves", "10"), ("ratio to octaves", "1.5"),
            ("ratio to octaves", "1"), ("ratio to octaves", "3.4e38"),
            ("ratio to decades", "2"), ("ratio to decades", "1000"),
            ("ratio to decades", "1.5"), ("ratio to decades", "3.4e38"),
            ("octaves to ratio", "0.5"), ("octaves to ratio", "3"), ("octaves to ratio", "10"),
            ("octaves to ratio", "127.5"), ("octaves to ratio", "128"),
            ("decades to ratio", "2"), ("decades to ratio", "0.5"),
            ("decades to ratio", "38.5"), ("decades to ratio", "39")]:
        yield "calc: %s, %s" % (name, value), float_literal(FORMULAS[name](quantity(value)))

    # The dialogue's result lines: the quantity value and the result as Number text.
    for name, value in [
            ("ratio to octaves", "2"), ("ratio to octaves", "10"), ("ratio to octaves", "1.5"),
            ("ratio to octaves", "1"), ("ratio to decades", "2"), ("ratio to decades", "1000"),
            ("ratio to decades", "1"),
            ("octaves to ratio", "0.5"), ("octaves to ratio", "3"), ("octaves to ratio", "10"),
            ("octaves to ratio", "127.5"), ("octaves to ratio", "128"),
            ("decades to ratio", "2"), ("decades to ratio", "0.5"),
            ("decades to ratio", "38.5")]:
        given = quantity(value)
        yield ("dialogue: %s, %s: entered, result" % (name, value),
               number_text(given), number_text(FORMULAS[name](given)))
