"""Menu items 6 and 7: receive-antenna output power to and from the incident field strength,
and uV/m to and from dBuV/m.

Formulas, each result stored as a 32-bit Quantity:
    rho = (S - 1) / (1 + S)                       32-bit
    ML = |(10 * ln(1 - rho * rho)) / 2.302585|    rho * rho and 1 - rho * rho in 32-bit, the
                                                  rest in 64-bit; the magnitude of the stored
                                                  32-bit value
    T = ML + ((P - Gr) + Lc)                      32-bit, in this order
    E = 10^(T / 20) * (F * 7255.197)              T / 20 in 32-bit; the power of the extended
                                                  10 in extended; F * 7255.197 in 64-bit; the
                                                  product in extended, rounded once
    P = ((Gr + (20 * ln((E / 7255.197) / F)) / 2.302585) - Lc) - ML
                                                  all in 64-bit, rounded once
    Edb = (20 * ln E) / 2.302585                  64-bit
    E = 10^(Edb / 20)                             Edb / 20 in 32-bit, the power in extended
"""
import math

import numpy as np

from common import (bits, ext, f32, float_literal, from_bits, log_checked, number_text,
                    power_checked, quantity, store, SEVEN_DIGIT_LN10)
from reflection import mismatch_loss_of_vswr, reflection_to_mismatch_loss, vswr_to_reflection

TEST_FILES = ["tests/calc/field_strength_test.cpp", "tests/app/field_strength_dialogue_test.cpp"]

LN10 = SEVEN_DIGIT_LN10
UVM_PER_MHZ = 7255.197  # uV/m per MHz at an isotropic level of 0 dBm, a 64-bit constant
ONE = f32(1)


def power_to_field_strength(p, f, gr, lc, ml):
    t = store(ml + ((p - gr) + lc))
    e = store(power_checked(ext(10), t / f32(20)) * ext(float(f) * UVM_PER_MHZ))
    return t, e


def field_strength_to_power(e, f, gr, lc, ml):
    level = (20.0 * log_checked((float(e) / UVM_PER_MHZ) / float(f))) / LN10
    return store(((float(gr) + level) - float(lc)) - float(ml))


def uvm_to_dbuvm(e):
    return store((20.0 * log_checked(e)) / LN10)


def dbuvm_to_uvm(edb):
    return store(power_checked(ext(10), edb / f32(20)))


def calc_rows():
    ml15 = mismatch_loss_of_vswr(quantity("1.5"))
    yield "calc: mismatch loss of VSWR 1.5", bits(ml15), number_text(ml15)
    # Beside the bit patterns, the values as the test's comments write them.
    for p, gr, lc, ml, comment in [
            ("-50", "0", "0", f32(0), lambda t, e: ("%.8g" % e, number_text(e))),
            ("-50", "2.15", "1.5", ml15, lambda t, e: (number_text(t), number_text(e))),
            ("50", "0", "0", f32(0), lambda t, e: (number_text(e),))]:
        t, e = power_to_field_strength(quantity(p), quantity("100"), quantity(gr), quantity(lc),
                                       ml)
        yield ("calc: %s dBm at 100 MHz, %s dBi, %s dB, ML %s: T, E" % (p, gr, lc, bits(ml)),
               bits(t), bits(e), *comment(t, e))
    t, _ = power_to_field_strength(quantity("1"), quantity("100"), quantity("1e8"),
                                   quantity("1e8"), f32(0))
    yield "calc: 1 dBm, 1e8 dBi, 1e8 dB: T = 0 + ((1 - 1e8) + 1e8)", float_literal(t)
    _, e = power_to_field_strength(quantity("1000"), quantity("100"), f32(0), f32(0), f32(0))
    assert math.isinf(e), "1000 dBm must overflow the field strength"
    for e, gr, lc, ml in [("1000", "0", "0", f32(0)), ("2172.769", "2.15", "1.5", ml15),
                          ("123456700", "0", "0", f32(0))]:
        p = field_strength_to_power(quantity(e), quantity("100"), quantity(gr), quantity(lc), ml)
        yield ("calc: %s uV/m at 100 MHz, %s dBi, %s dB, ML %s: P" % (e, gr, lc, bits(ml)),
               bits(p), number_text(p))
    tiny, huge = from_bits(0x00000001), from_bits(0x7f7fffff)
    for e, f in [(tiny, huge), (huge, tiny)]:
        assert math.isfinite(field_strength_to_power(e, f, f32(0), f32(0), f32(0)))
    # Beside the bit pattern, the value as the test's comment writes it, if it does: its nine
    # digits or its Number text.
    digits, text, none = (lambda x: ("%.9g" % x,)), (lambda x: (number_text(x),)), (lambda x: ())
    for e, comment in [("1000", digits), ("0.5", text), ("1", none)]:
        edb = uvm_to_dbuvm(quantity(e))
        yield ("calc: %s uV/m to dBuV/m" % e, bits(edb), *comment(edb))
    for edb, comment in [("60", text), ("0", text), ("-20", text), ("770.6", text),
                         ("770.7", none), ("-903", none), ("-904", none)]:
        e = dbuvm_to_uvm(quantity(edb))
        yield ("calc: %s dBuV/m to uV/m" % edb, bits(e), *comment(e))


def dialogue_rows():
    # Each row: the Number texts of the result lines' numbers, in the lines' order.
    for p, gr, lc, s in [("-50", "0", "0", "1"), ("-50", "2.15", "1.5", "1.5"),
                         ("50", "0", "0", "1")]:
        pq, sq = quantity(p), quantity(s)
        _, e = power_to_field_strength(pq, quantity("100"), quantity(gr), quantity(lc),
                                       mismatch_loss_of_vswr(sq))
        yield ("item 6 F: %s dBm, 100 MHz, %s dBi, %s dB, VSWR %s: E, P" % (p, gr, lc, s),
               number_text(e), number_text(pq))
    for e, gr, lc, s in [("1000", "0", "0", "1"), ("2172.769", "2.15", "1.5", "1.5"),
                         ("1234.567", "0", "0", "1"), ("123456700", "0", "0", "1")]:
        eq, sq = quantity(e), quantity(s)
        p = field_strength_to_power(eq, quantity("100"), quantity(gr), quantity(lc),
                                    mismatch_loss_of_vswr(sq))
        yield ("item 6 P: %s uV/m, 100 MHz, %s dBi, %s dB, VSWR %s: E, P" % (e, gr, lc, s),
               number_text(eq), number_text(p))
        if e == "2172.769":
            yield "item 6 P: the same P to eight digits", "%.8g" % p
    for direction in ["F", "P"]:
        errors = []
        mismatch_loss_of_vswr(quantity("40000000"), errors)
        assert errors == [5], "VSWR 40000000 must reach the error trap (%s)" % direction
    for e in ["1000", ".5"]:
        eq = quantity(e)
        yield "item 7 D: %s uV/m: E, Edb" % e, number_text(eq), number_text(uvm_to_dbuvm(eq))
    for edb in ["60", "0", "-20", "800", "-1000"]:
        q = quantity(edb)
        yield "item 7 U: %s dBuV/m: Edb, E" % edb, number_text(q), number_text(dbuvm_to_uvm(q))


def rows():
    with np.errstate(all="ignore"):
        yield from calc_rows()
        yield from dialogue_rows()
