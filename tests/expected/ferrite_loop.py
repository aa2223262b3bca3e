"""Ferrite loop (menu item 15): wavelength, area, averaging factor, effective height,
radiation resistance, inductance and reactance of a winding on a ferrite rod.

Each formula is worked step by step at its own widths: 32-bit steps in float32, the 39.36,
1549.21, averaging-factor and threshold steps in 64-bit, the powers of the radiation
resistance and what follows them in extended precision.
"""
from common import (STORED_PI as PI, quantity, ext, f32, float_literal, number_text,
                    power_checked, store)

TEST_FILES = ["tests/calc/ferrite_loop_test.cpp", "tests/app/ferrite_loop_dialogue_test.cpp"]

INCHES_PER_METRE = 39.36  # 64-bit
SQUARE_INCHES_PER_SQUARE_METRE = 1549.21  # 64-bit


def inductance(permeability, turns, diameter, winding_length):
    numerator = turns * (((diameter * (diameter / f32(2))) / f32(2)) * turns)
    denominator = (f32(10) * winding_length) + ((f32(9) * diameter) / f32(2))
    return permeability * (numerator / denominator)


def figures(turns, diameter, winding_length, rod_length, permeability, frequency):
    wavelength_in = store(INCHES_PER_METRE * float(f32(300) / frequency))
    area = (diameter * ((diameter * PI) / f32(2))) / f32(2)
    averaging = store(1.0 - float(winding_length / rod_length) * 0.17)
    area_m2 = store(float(area) / SQUARE_INCHES_PER_SQUARE_METRE)
    wave_number = store(float(PI + PI) / (float(wavelength_in) / INCHES_PER_METRE))
    effective_in = (permeability * ((((PI + PI) * turns) * area) * averaging)) / wavelength_in
    effective_m = store(float(effective_in) / INCHES_PER_METRE)
    product = ((turns * area_m2) * permeability) * averaging
    resistance = store(power_checked(product, 2) * (power_checked(wave_number, 4) * ext(377))
                       / ext(6) / ext(PI))
    induct = inductance(permeability, turns, diameter, winding_length)
    reactance = induct * ((PI + PI) * frequency)
    threshold = store(float(wavelength_in) * (float(wavelength_in) * 0.001))
    return {"lambda_i": wavelength_in, "A": area, "Fa": averaging, "Am": area_m2,
            "k": wave_number, "He": effective_in, "Hm": effective_m, "Rr": resistance,
            "L": induct, "X": reactance, "caution": bool(area >= threshold)}


CASES = [  # turns, winding diameter, winding length, rod length, permeability, frequency
    ("20", ".5", "1", "4", "125", "1"),
    ("10", "1.5", "1", "6", "40", "300"),
    ("10", "1", "1", "6", "40", "300"),
    ("1", ".5", "1", "1", ".5", "1"),
    ("1", ".21", "1", "1", "1", "2006.375"),
    ("1", ".21", "1", "1", "1", "2006.3"),
]


def label(case, shown, caution):
    return ("turns %s, winding %s x %s in, rod %s in, mu %s, %s MHz: %s%s"
            % (*case, shown, ", caution" if caution else ""))


def rows():
    calc_order = "lambda_i A Fa Am k He Hm Rr L X"
    for case in CASES:
        values = figures(*(quantity(t) for t in case))
        yield ("calc: " + label(case, calc_order, values["caution"]),
               *[float_literal(values[name]) for name in calc_order.split()])
    yield ("calc: inductance, turns 20, winding 0.5 x 1 in, mu 125: L",
           float_literal(inductance(f32(125), f32(20), quantity("0.5"), f32(1))))

    # The dialogue's result lines, as far as each test shows them.
    all_rows = "He Hm Rr Fa L X"
    for case, shown in zip(CASES, [all_rows, all_rows, "He L X", all_rows, "X", "X"]):
        values = figures(*(quantity(t) for t in case))
        yield ("dialogue: " + label(case, shown, values["caution"]),
               *[number_text(values[name]) for name in shown.split()])
