"""Bearing jitter and modulation deviation (menu items 20 and 21).

snr_to_jitter: -SNR / 20.0 in float32, the power of 10.0, the arctangent and the product
with 57.29578 in extended precision (powl, atanl). jitter_to_snr and both deviation
formulas: 64-bit steps (the C library's tan and log). Each result rounded to float32.
"""
import functools
import math

import numpy as np

from common import (atan_ext, quantity, ext, f32, from_bits, number_text, power_checked, store,
                    SEVEN_DIGIT_LN10)

import common

# These tests spell an infinite 32-bit figure std::numeric_limits<float>::infinity().
float_literal = functools.partial(common.float_literal, infinity=common.INFINITY)

TEST_FILES = ["tests/calc/jitter_deviation_test.cpp",
              "tests/app/jitter_deviation_dialogue_test.cpp"]

DEGREES_PER_RADIAN = 57.29578  # 64-bit; held in extended with the same value in snr_to_jitter
LN_DIVISOR = SEVEN_DIGIT_LN10


def snr_to_jitter(snr):
    with np.errstate(under="ignore"):
        amplitude = power_checked(10.0, -snr / f32(20.0))
    return store(atan_ext(amplitude) * ext(DEGREES_PER_RADIAN))


def jitter_to_snr(jitter):
    return store((math.log(math.tan(float(jitter) / DEGREES_PER_RADIAN)) * -20.0) / LN_DIVISOR)


def phase_to_frequency(phase, modulation):
    with np.errstate(over="ignore"):  # beyond the 32-bit range: stored as infinity
        return store((float(phase) / DEGREES_PER_RADIAN) * float(modulation))


def frequency_to_phase(deviation, modulation):
    return store((float(deviation) * DEGREES_PER_RADIAN) / float(modulation))


def rows():
    # The calc test's cases: the result as a float literal.
    for snr in ["20", "10", "0", "-10", "1000", "-1000", "100"]:
        yield "calc: SNR %s dB to jitter" % snr, float_literal(snr_to_jitter(quantity(snr)))
    for jitter in ["5.710593", "45", "1", "89.99999"]:
        yield ("calc: jitter %s degrees to SNR" % jitter,
               float_literal(jitter_to_snr(quantity(jitter))))
    yield ("calc: the smallest 32-bit jitter (1.401298E-45 degrees) to SNR",
           float_literal(jitter_to_snr(from_bits(1))))
    for phase, modulation in [("1", "1000"), ("57.29578", "1000"), ("1234567", "1000"),
                              ("1e30", "1e30")]:
        yield ("calc: phase deviation %s degrees at %s Hz to frequency deviation"
               % (phase, modulation),
               float_literal(phase_to_frequency(quantity(phase), quantity(modulation))))
    for deviation, modulation in [("1000", "1000"), ("5000", "3000"), ("17.45329", "1000")]:
        yield ("calc: frequency deviation %s Hz at %s Hz to phase deviation"
               % (deviation, modulation),
               float_literal(frequency_to_phase(quantity(deviation), quantity(modulation))))

    # The dialogue's result lines: the quantity values and the result as Number text
    # (Enter alone is an SNR of 0).
    for snr in ["20", "10", "", "-10", "1000", "-1000", "100"]:
        given = quantity(snr or "0")
        yield ("dialogue: SNR %s dB to jitter: SNR, J" % (snr or "(Enter)"),
               number_text(given), number_text(snr_to_jitter(given)))
    for jitter in ["5.710593", "45", "1", "89.99999"]:
        given = quantity(jitter)
        yield ("dialogue: jitter %s degrees to SNR: J, SNR" % jitter,
               number_text(given), number_text(jitter_to_snr(given)))
    for phase, modulation in [("1", "1000"), ("57.29578", "1000"), ("1234567", "1000"),
                              ("1E+30", "1E+30")]:
        ph, fm = quantity(phase), quantity(modulation)
        yield ("dialogue: phase deviation %s degrees at %s Hz: Ph, Fd, Fm" % (phase, modulation),
               number_text(ph), number_text(phase_to_frequency(ph, fm)), number_text(fm))
    for deviation, modulation in [("1000", "1000"), ("5000", "3000"), ("17.45329", "1000")]:
        fd, fm = quantity(deviation), quantity(modulation)
        yield ("dialogue: frequency deviation %s Hz at %s Hz: Fd, Ph, Fm"
               % (deviation, modulation),
               number_text(fd), number_text(frequency_to_phase(fd, fm)), number_text(fm))
