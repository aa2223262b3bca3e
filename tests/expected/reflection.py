"""Menu items 3, 4 and 5: VSWR, return loss, mismatch loss and voltage reflection coefficient.

Formulas, each result stored as a 32-bit Quantity:
    return loss to rho     rho = 1 / 10^(RL / 20)       RL / 20 in 32-bit; the power of the
                                                        extended 10 and 1 / power in extended
    rho to VSWR            S = (1 + rho) / (1 - rho)    32-bit
    VSWR to rho            rho = (S - 1) / (1 + S)      32-bit
    rho to return loss     RL = (20 * ln(1 / rho)) / 2.302585
                                                        1 / rho in 32-bit, the rest in 64-bit
    rho to mismatch loss   ML = |(10 * ln(1 - rho * rho)) / 2.302585|
                                                        rho * rho and 1 - rho * rho in 32-bit,
                                                        the rest in 64-bit; the magnitude of
                                                        the stored 32-bit value
    mismatch loss to rho   rho = sqrt(1 - 2.718282^(ML * 0.2302585)), ML the typed loss
                                                        negated: the product in 64-bit, the
                                                        power of the extended 2.718282 (the
                                                        64-bit value held in extended) and
                                                        1 - power in extended, the difference
                                                        rounded to 64-bit for the root
"""
import math

import numpy as np

from common import (ext, f32, float_literal, log_checked, number_text, power_checked, quantity,
                    sqrt_checked, store, SEVEN_DIGIT_LN10, SEVEN_DIGIT_E)

TEST_FILES = ["tests/calc/reflection_test.cpp", "tests/app/reflection_dialogue_test.cpp"]

LN10 = SEVEN_DIGIT_LN10
LN10_TENTH = 0.2302585  # the program's ln 10 / 10, a 64-bit constant
ONE = f32(1)


def return_loss_to_reflection(rl):
    return store(ext(1) / power_checked(ext(10), rl / f32(20)))


def reflection_to_vswr(rho):
    return store((ONE + rho) / (ONE - rho))


def vswr_to_reflection(s):
    return store((s - ONE) / (ONE + s))


def reflection_to_return_loss(rho):
    return store((20.0 * log_checked(ONE / rho)) / LN10)


def reflection_to_mismatch_loss(rho, errors=None):
    return abs(store((10.0 * log_checked(ONE - rho * rho, errors)) / LN10))


def mismatch_loss_of_vswr(s, errors=None):
    """The mismatch loss of a VSWR, through its reflection coefficient (menu items 6 and 10
    use the pair of formulas so)."""
    return reflection_to_mismatch_loss(vswr_to_reflection(s), errors)


def mismatch_loss_to_reflection(negated_loss):
    power = power_checked(ext(SEVEN_DIGIT_E), ext(float(negated_loss) * LN10_TENTH))
    return store(sqrt_checked(float(ext(1) - power)))


def calc_rows():
    just_above_one = np.nextafter(ONE, f32(2))
    yield "calc: the next 32-bit value above 1", float_literal(just_above_one)
    for s in ["3", "2", "1.5", "1.002", "1.00000012", "16777216", "16777218", "16777220",
              "33554432", "100000000"]:
        yield "calc: VSWR %s to rho" % s, float_literal(vswr_to_reflection(quantity(s)))
    for rho in ["0", "0.5", "0.1", "0.9999999", "0.99999994", "1"]:
        yield "calc: rho %s to VSWR" % rho, float_literal(reflection_to_vswr(quantity(rho)))
    for rl in ["20", "6", "144", "2.6e-7", "1e-7"]:
        yield "calc: return loss %s dB to rho" % rl, \
            float_literal(return_loss_to_reflection(quantity(rl)))
    for rho in ["0.100000001", "0.333333343", "0.200000003", "5.96046448e-08", "0.000998988166",
                "1"]:
        yield "calc: rho %s to return loss" % rho, \
            float_literal(reflection_to_return_loss(quantity(rho)))
    # The exact ln 10 in place of 2.302585, for the contrast the test's comment names.
    rho = quantity("0.000998988166")
    yield "calc: rho 0.000998988166 to return loss through the exact ln 10 (not the program's)", \
        number_text(store((20.0 * log_checked(ONE / rho)) / math.log(10.0)))
    for rho in ["0.333333343", "0.5", "0", "5.96046448e-08", "0.99999994", "0.999999762"]:
        loss = reflection_to_mismatch_loss(quantity(rho))
        assert not np.signbit(loss)
        yield "calc: rho %s to mismatch loss" % rho, float_literal(loss)
    errors = []
    loss = reflection_to_mismatch_loss(ONE, errors)
    assert errors == [5]
    yield "calc: rho 1 to mismatch loss: the logarithm raises error 5 and gives 0", \
        float_literal(loss)
    for negated in ["-1", "-0", "-0.5115252", "-3", "-0.72", "-72.2", "-72.3"]:
        yield "calc: mismatch loss %s (negated, as stored) to rho" % negated, \
            float_literal(mismatch_loss_to_reflection(quantity(negated)))
    # 10^(-ML / 10) in place of 2.718282^(-ML * 0.2302585), the exponent likewise in 64-bit,
    # for the contrast the test's comment names.
    loss = quantity("0.72")
    rho = mismatch_loss_to_reflection(-loss)
    ten_rho = store(sqrt_checked(float(ext(1) - power_checked(ext(10), ext(-float(loss) / 10.0)))))
    yield "calc: mismatch loss 0.72 to VSWR; through 10^(-ML/10) (not the program's)", \
        number_text(reflection_to_vswr(rho)).strip(), \
        number_text(reflection_to_vswr(ten_rho)).strip()


def dialogue_rows():
    # Each row: the Number texts of the result line's numbers, in the line's order.
    for rl in ["20", "3", "2.6E-7", ".0000001"]:
        q = quantity(rl)
        yield ("item 3 V: return loss %s dB: RL, S" % rl, number_text(q),
               number_text(reflection_to_vswr(return_loss_to_reflection(q))))
    for s in ["2", "1.5", "1.0000001", "1.002", "100000000"]:
        q = quantity(s)
        yield ("item 3 R: VSWR %s: S, RL" % s, number_text(q),
               number_text(reflection_to_return_loss(vswr_to_reflection(q))))
    for s in ["2", "3", "1.25", "1.0000001", "16777216"]:
        q = quantity(s)
        yield ("item 4 M: VSWR %s: S, ML" % s, number_text(q),
               number_text(reflection_to_mismatch_loss(vswr_to_reflection(q))))
    errors = []
    reflection_to_mismatch_loss(vswr_to_reflection(quantity("16777220")), errors)
    assert errors == [5], "VSWR 2^24 + 4 must reach the error trap"
    for loss in ["1", "0", ".5115252", ".72", "72.2", "73", "3"]:
        negated = -quantity(loss)
        yield ("item 4 V: mismatch loss %s dB: the typed loss, S" % loss, number_text(-negated),
               number_text(reflection_to_vswr(mismatch_loss_to_reflection(negated))))
    for s in ["3", "2", "1.0000001", "100000000", "12345678"]:
        q = quantity(s)
        yield "item 5 R: VSWR %s: S, rho" % s, number_text(q), number_text(vswr_to_reflection(q))
    for rho in ["0", ".5", ".25", ".9999999"]:
        q = quantity(rho)
        yield "item 5 V: rho %s: rho, S" % rho, number_text(q), number_text(reflection_to_vswr(q))


def rows():
    with np.errstate(all="ignore"):
        yield from calc_rows()
        yield from dialogue_rows()
