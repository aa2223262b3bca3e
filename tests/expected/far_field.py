"""Menu items 9, 10 and 11: far-field path loss, field strength and site attenuation, with the
distance in wavelengths.

Formulas, each result stored as a 32-bit Quantity; pi is the stored 32-bit pi:
    PL = (20 * ln((F * (pi * D)) / 75)) / 2.302585   pi * D, F * (pi * D) and / 75 in 32-bit,
                                                     the rest in 64-bit
    WL = 300 / F, NW = D / WL                        32-bit, WL stored before NW
    rho = (S - 1) / (1 + S)                          32-bit
    ML = |(10 * ln(1 - rho * rho)) / 2.302585|       rho * rho and 1 - rho * rho in 32-bit,
                                                     the rest in 64-bit; the magnitude of the
                                                     stored 32-bit value
    PR = (((Gt + Pt) - Lc) - ML) - PL                32-bit, in this order
    E = 10^(PR / 20) * (F * 7255.197)                PR / 20 in 32-bit; the power of the
                                                     extended 10 in extended; F * 7255.197 in
                                                     64-bit; the product in extended
    SA = (((((20 * ln F) / 2.302585) + ((20 * ln D) / 2.302585)) - 27.55822) - Gt - Gr) + Lc
                                                     all in 64-bit, rounded once
The caution of items 9 and 11 stands when NW < 1, that of item 10 when D < WL.
"""

import numpy as np

from common import (bits, ext, f32, float_literal, log_checked, number_text, power_checked,
                    quantity, store, SEVEN_DIGIT_LN10, STORED_PI)
from reflection import mismatch_loss_of_vswr

TEST_FILES = ["tests/calc/far_field_test.cpp", "tests/app/far_field_dialogue_test.cpp"]

LN10 = SEVEN_DIGIT_LN10
UVM_PER_MHZ = 7255.197  # uV/m per MHz at an isotropic level of 0 dBm, a 64-bit constant
SITE_TERM = 27.55822  # the term subtracted in the site attenuation, a 64-bit constant
PI = STORED_PI
ONE = f32(1)


def far_field_path_loss(f, d, errors=None):
    return store((20.0 * log_checked((f * (PI * d)) / f32(75), errors)) / LN10)


def distance_in_wavelengths(f, d):
    wl = store(f32(300) / f)
    return wl, store(d / wl)


def far_field_field_strength(pt, gt, lc, ml, pl, f):
    pr = store((((gt + pt) - lc) - ml) - pl)
    e = store(power_checked(ext(10), pr / f32(20)) * ext(float(f) * UVM_PER_MHZ))
    return pr, e


def far_field_site_attenuation(f, d, gt, gr, lc):
    free_space = ((20.0 * log_checked(f)) / LN10) + ((20.0 * log_checked(d)) / LN10)
    return store((((free_space - SITE_TERM) - float(gt)) - float(gr)) + float(lc))


def calc_rows():
    yield "calc: the stored pi", "%.17g" % PI
    for f, d in [("100", "1000"), ("1", "1"), ("300", "1"), ("100", "2.9"), ("3", "3000")]:
        pl = far_field_path_loss(quantity(f), quantity(d))
        yield "calc: path loss at %s MHz over %s m" % (f, d), bits(pl), number_text(pl)
    # (F * pi) * D in place of F * (pi * D), for the contrast the test's comment names.
    f, d = quantity("3"), quantity("3000")
    yield "calc: path loss at 3 MHz over 3000 m through (F * pi) * D (not the program's order)", \
        number_text(store((20.0 * log_checked(((f * PI) * d) / f32(75))) / LN10))
    errors = []
    far_field_path_loss(quantity("1e-25"), quantity("1e-25"), errors)
    assert errors == [5], "1E-25 MHz over 1E-25 m must raise error 5"
    yield "calc: path loss at 1e38 MHz over 1e38 m", \
        float_literal(far_field_path_loss(quantity("1e38"), quantity("1e38")))
    for f, d in [("100", "1000"), ("1", "1"), ("300", "1"), ("100", "3"), ("100", "2.9"),
                 ("1e-38", "1")]:
        wl, nw = distance_in_wavelengths(quantity(f), quantity(d))
        yield "calc: %s MHz, %s m: WL, NW" % (f, d), bits(wl), bits(nw)
    pl = far_field_path_loss(quantity("100"), quantity("1000"))
    ml2 = mismatch_loss_of_vswr(quantity("2"))
    yield "calc: mismatch loss of VSWR 2", bits(ml2), number_text(ml2)
    # Beside the bit patterns, the values as the test's comments write them.
    for name, ml, comment in [("matched", f32(0), lambda pr, e: (number_text(pr), number_text(e))),
                              ("VSWR 2", ml2, lambda pr, e: (number_text(e),))]:
        pr, e = far_field_field_strength(quantity("30"), f32(0), f32(0), ml, pl, quantity("100"))
        yield ("calc: 30 dBm, 0 dBi, 0 dB, %s, 100 MHz over 1000 m: PR, E" % name,
               bits(pr), bits(e), *comment(pr, e))
    pr, _ = far_field_field_strength(quantity("1"), quantity("1e8"), quantity("1e8"), f32(0),
                                     f32(0), quantity("100"))
    yield "calc: 1 dBm, 1e8 dBi, 1e8 dB: PR = ((1e8 + 1) - 1e8) - 0 - 0", float_literal(pr)
    for f, d, gt, gr, lc in [("100", "1000", "0", "0", "0"), ("1", "1", "0", "0", "0"),
                             ("100", "10", "10", "3", "2")]:
        sa = far_field_site_attenuation(*[quantity(x) for x in (f, d, gt, gr, lc)])
        yield ("calc: site attenuation at %s MHz over %s m, %s dBi, %s dBi, %s dB"
               % (f, d, gt, gr, lc), bits(sa), number_text(sa))


def dialogue_rows():
    # Each row: the Number texts of the result lines' numbers, in the lines' order, and
    # whether the caution stands.
    def caution(flag):
        return "caution" if flag else "no caution"

    for f, d in [("100", "1000"), ("1", "1"), ("300", "1"), ("100", "3"), ("100", "2.9999998"),
                 ("1E-37", "1"), ("1E38", "1E38")]:
        fq, dq = quantity(f), quantity(d)
        pl = far_field_path_loss(fq, dq)
        _, nw = distance_in_wavelengths(fq, dq)
        # The frequency's Number text is a figure only where it is not the typed text
        # after a blank (the test writes that one from the typed text).
        shown = [number_text(fq)] if number_text(fq) != " " + f else []
        yield ("item 9: %s MHz over %s m: PL, NW%s (%s)"
               % (f, d, ", F" if shown else "", caution(nw < ONE)),
               number_text(pl), number_text(nw), *shown)
    errors = []
    far_field_path_loss(quantity("1E-25"), quantity("1E-25"), errors)
    assert errors == [5], "item 9 at 1E-25 MHz over 1E-25 m must reach the error trap"
    for f, d, s in [("100", "1000", "1"), ("100", "1000", "2"), ("100", "2.9", "1"),
                    ("100", "3", "1"), ("100", "2.9999998", "1")]:
        fq, dq = quantity(f), quantity(d)
        ml = mismatch_loss_of_vswr(quantity(s))
        pl = far_field_path_loss(fq, dq)
        _, e = far_field_field_strength(quantity("30"), f32(0), f32(0), ml, pl, fq)
        wl = store(f32(300) / fq)
        yield ("item 10: %s MHz over %s m, 30 dBm, 0 dBi, 0 dB, VSWR %s: E, D / WL, F (%s)"
               % (f, d, s, caution(dq < wl)), number_text(e), number_text(dq / wl),
               number_text(fq))
    for f, d, s in [("100", "1000", "40000000"), ("1E-25", "1E-25", "1")]:
        errors = []
        mismatch_loss_of_vswr(quantity(s), errors)
        if not errors:
            far_field_path_loss(quantity(f), quantity(d), errors)
        assert errors == [5], "item 10 at %s MHz, %s m, VSWR %s must reach the error trap" % (
            f, d, s)
    for f, d, gt, gr, lc in [("100", "10", "10", "3", "2"), ("100", "1000", "0", "0", "0"),
                             ("1", "1", "0", "0", "0"), ("100", "1000", "-3", "-2.5", "0")]:
        sa = far_field_site_attenuation(*[quantity(x) for x in (f, d, gt, gr, lc)])
        yield ("item 11: %s MHz over %s m, %s dBi, %s dBi, %s dB: SA" % (f, d, gt, gr, lc),
               number_text(sa))
    for f, d in [("100", "10"), ("1", "1"), ("100", "3")]:
        fq, dq = quantity(f), quantity(d)
        _, nw = distance_in_wavelengths(fq, dq)
        yield ("item 11: %s MHz over %s m: NW, F (%s)" % (f, d, caution(nw < ONE)),
               number_text(nw), number_text(fq))


def rows():
    with np.errstate(all="ignore"):
        yield from calc_rows()
        yield from dialogue_rows()
