"""Small air loop (menu item 14): area, wavelength, effective height, radiation resistance,
inductance, reactance and conductor lengths of a square or circular loop.

Each formula is worked step by step at its own widths: 32-bit steps in float32, the 39.36,
1549.21, 39.37 and inductance steps in 64-bit (the C library's sqrt and log), the powers of
the radiation resistance and what follows them in extended precision.
"""
import math

import numpy as np

from common import (STORED_PI as PI, quantity, ext, f32, float_literal, number_text,
                    power_checked, store)

TEST_FILES = ["tests/calc/air_loop_test.cpp", "tests/app/air_loop_dialogue_test.cpp"]

INCHES_PER_METRE = 39.36  # 64-bit: wavelength, effective height in metres, wave number
SQUARE_INCHES_PER_SQUARE_METRE = 1549.21  # 64-bit
CONDUCTOR_INCHES_PER_METRE = 39.37  # 64-bit: the two conductor lengths only
CM_PER_INCH = 2.5407  # 64-bit


def area(shape, loop_diameter):
    if shape == "S":
        return loop_diameter * loop_diameter
    return (loop_diameter * (PI * loop_diameter)) / f32(4)


def square_side_cm(a):
    return store(CM_PER_INCH * math.sqrt(float(a)))


def square_winding_cm(winding_length):
    return store(CM_PER_INCH * float(winding_length))


def circular_inductance(turns, winding_length, a):
    numerator = float(turns * ((a / PI) * turns))
    radius = math.sqrt(float(a / PI))
    return store(numerator / (float(f32(10) * winding_length) + radius * 9.0))


def square_inductance(turns, side_cm, winding_cm):
    n, a, b = float(turns), float(side_cm), float(winding_cm)
    one_plus_n = float(f32(1) + turns)
    first = ((b * (one_plus_n * 0.3333)) / a) / n
    logarithm = math.log(((n * (a * 1.4142)) / one_plus_n) / b) + 0.37942
    factor = ((n * 0.008000001) * n) * a
    return store((first + logarithm) * factor)


def figures(shape, turns, winding_length, a, frequency):
    wavelength_in = store(INCHES_PER_METRE * float(f32(300) / frequency))
    effective_in = (a * ((PI + PI) * turns)) / wavelength_in
    effective_m = store(float(effective_in) / INCHES_PER_METRE)
    area_m2 = store(float(a) / SQUARE_INCHES_PER_SQUARE_METRE)
    wave_number = store(float(PI + PI) / (float(wavelength_in) / INCHES_PER_METRE))
    resistance = store(power_checked(turns * area_m2, 2) * (power_checked(wave_number, 4) * ext(377))
                       / ext(6) / ext(PI))
    if shape == "C":
        inductance = circular_inductance(turns, winding_length, a)
    else:
        inductance = square_inductance(turns, square_side_cm(a), square_winding_cm(winding_length))
    reactance = inductance * ((PI + PI) * frequency)
    return (wavelength_in, effective_in, effective_m, area_m2, wave_number, resistance,
            inductance, reactance)


def conductor_lengths(winding_length, loop_diameter, turns, frequency):
    wavelength = CONDUCTOR_INCHES_PER_METRE * float(f32(300) / frequency)
    square = store(float(winding_length + (loop_diameter * f32(4)) * turns) / wavelength)
    circular = store(float(winding_length + (loop_diameter * PI) * turns) / wavelength)
    return square, circular


TENTH = f32(0.1)


def run(shape, turns, conductor, winding, loop_diameter, frequency):
    """One run from the answers; a single turn (winding None) winds the conductor's width."""
    n, big_d, f = (quantity(t) for t in (turns, loop_diameter, frequency))
    lw = quantity(conductor if winding is None else winding)
    a = area(shape, big_d)
    values = figures(shape, n, lw, a, f)
    square, circular = conductor_lengths(lw, big_d, n, f)
    own = square if shape == "S" else circular
    return a, values, square, circular, bool(own > TENTH)


def shape_name(shape):
    return "square" if shape == "S" else "circular"


def rows():
    # The calc test's cases: A, lambda_i, He, Hm, Am, k, Rr, L, X, square and circular lengths.
    for shape, turns, winding, loop, frequency in [
            ("S", "10", "1", "24", "1"), ("S", "10", "1", "24", "1.5"),
            ("C", "10", "1", "24", "1"), ("C", "10", "1", "24", "1.5"),
            ("S", "1", "0.1", "12", "1"), ("C", "1", "0.1", "12", "1")]:
        a, values, square, circular, caution = run(shape, turns, None, winding, loop,
                                                   frequency)
        yield (("calc: %s, turns %s, winding %s in, loop %s in, %s MHz: A lambda_i He Hm Am k"
                " Rr L X square_wl circular_wl%s"
                % (shape_name(shape), turns, winding, loop, frequency,
                   ", caution" if caution else "")),
               *[float_literal(v) for v in (a, *values, square, circular)])
    yield ("calc: square coil of a 576 square inch loop and a 1 inch winding: a b (cm)",
           float_literal(square_side_cm(f32(576))), float_literal(square_winding_cm(f32(1))))
    with np.errstate(under="ignore"):
        tiny_square = area("S", quantity("1e-23"))
        tiny_circle = area("C", quantity("1e-23"))
    yield "calc: square loop of a 1E-23 inch side: A", float_literal(tiny_square)
    yield ("calc: circular coil, 1 turn, winding 0.1 in, loop 1E-23 in: L",
           float_literal(circular_inductance(f32(1), quantity("0.1"), tiny_circle)))
    for frequency, shortest in [("364.35793", True), ("364.358", False)]:
        _, circular = conductor_lengths(quantity("0.1"), f32(1), f32(1), quantity(frequency))
        yield ("calc: circular, 1 turn, winding 0.1 in, loop 1 in, %s MHz: circular_wl%s"
               % (frequency, ", caution" if circular > TENTH else "")), \
            float_literal(circular, shortest=shortest)

    # The dialogue's result lines, as far as each test shows them.
    all_rows = "He Hm Rr L X length f"
    for shape, turns, conductor, winding, loop, frequency, shown in [
            ("S", "10", ".05", "1", "24", "1.5", all_rows),
            ("C", "10", ".05", "1", "24", "1.5", all_rows),
            ("C", "1", ".1", None, "12", "1", all_rows),
            ("S", "1", ".1", None, "12", "1", "L X"),
            ("S", "10", ".05", ".5", "24", "1", all_rows),
            ("C", "1", ".1", None, "1", "364.35793", "length f"),
            ("C", "1", ".1", None, "1", "364.358", "length f"),
            ("C", "1", ".1", None, "1E-23", "1", "He L length f")]:
        with np.errstate(under="ignore"):
            _, values, square, circular, caution = run(shape, turns, conductor, winding, loop,
                                                       frequency)
        _, effective_in, effective_m, _, _, resistance, inductance, reactance = values
        shown_figures = {"He": effective_in, "Hm": effective_m, "Rr": resistance,
                         "L": inductance, "X": reactance,
                         "length": square if shape == "S" else circular,
                         "f": quantity(frequency)}
        yield (("dialogue: %s, turns %s of %s in, winding %s in, loop %s in, %s MHz: %s%s"
                % (shape_name(shape), turns, conductor, winding or conductor, loop, frequency,
                   shown, ", caution" if caution else "")),
               *[number_text(shown_figures[name]) for name in shown.split()])
