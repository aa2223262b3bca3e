"""Short monopole (menu item 13): wavelength, effective height and radiation resistance.

Each formula is worked step by step at its own widths: 32-bit steps in float32, the 39.37
steps in 64-bit, the sines of float32 arguments widened to 64 bits, the square and the
quotient of the effective height in extended precision.
"""
import numpy as np

from common import (STORED_PI as PI, quantity, ext, f32, float_literal, number_text,
                    power_checked, sin_f32, store, INCHES_PER_METRE)

TEST_FILES = ["tests/calc/monopole_test.cpp", "tests/app/monopole_dialogue_test.cpp"]



def figures(h, f):
    wavelength_in = store(INCHES_PER_METRE * float(f32(300) / f))
    wavelength_m = store(f32(300) / f)
    first_sine = sin_f32((h * PI) / wavelength_in)
    second_sine = sin_f32((h * (PI + PI)) / wavelength_in)
    numerator = power_checked(first_sine, 2) * ext(wavelength_in)
    with np.errstate(invalid="ignore"):  # 0 / 0 for a vanishing height
        effective_in = store(numerator / ext(PI * second_sine))
    effective_m = store(float(effective_in) / INCHES_PER_METRE)
    inner = h * ((((PI * (PI * f32(40))) / wavelength_m) / wavelength_m) * h)
    resistance = store(float(inner) / INCHES_PER_METRE / INCHES_PER_METRE)
    caution = bool(h > wavelength_in / f32(4))
    return wavelength_in, wavelength_m, effective_in, effective_m, resistance, caution


def rows():
    # The calc test's cases at 10 MHz: lambda_i, lambda_m, He, Hm, Rr as float literals.
    for height in ["12", "295.275", "295.3", "400", "900"]:
        *values, caution = figures(quantity(height), quantity("10"))
        yield (("calc: h %s in, 10 MHz: lambda_i lambda_m He Hm Rr%s"
                % (height, ", caution" if caution else "")),
               *[float_literal(v) for v in values])
    wavelength_in = figures(quantity("12"), quantity("10"))[0]
    yield "calc: lambda_i at 10 MHz, shortest form", float_literal(wavelength_in, shortest=True)
    # The dialogue's result lines: He, Hm and Rr as Number text.
    for height in ["12", "295.275", "295.3", "900", "1E-44"]:
        _, _, effective_in, effective_m, resistance, caution = figures(quantity(height),
                                                                      quantity("10"))
        yield (("dialogue: h %s in, 10 MHz: He Hm Rr%s"
                % (height, ", caution" if caution else "")),
               number_text(effective_in), number_text(effective_m), number_text(resistance))
