"""Coaxial cable loss (menu item 17): matched attenuation from the cable's attenuation at two
frequencies, added attenuation due to the VSWR, their total, and the "###.##" fields.

The loss, worked step by step at the widths written beside each step:
    ln_X  = ln X stored in 32 bits, for A_lo, A_hi, F_lo, F_hi and F (64-bit logarithms)
    k     = (ln_A_hi - ln_A_lo) / (ln_F_hi - ln_F_lo)                     32-bit
    ln_A  = ((ln_F - ln_F_lo) * k) + ln_A_lo                              32-bit
    A_m   = (2.718282 ^ ln_A * L) / 100   base the 64-bit 2.718282; power, product, quotient extended
    R     = 10 ^ (A_m / 10)               quotient 32-bit, power extended
    rho   = (S - 1) / (1 + S)                                              32-bit
    q     = ((R * R) - (rho * rho)) / ((1 - rho * rho) * R)                32-bit
    A_add = 4.342944994430173 * ln q - A_m                                 64-bit
    total = A_m + A_add                                                    32-bit, formed when shown
The user-defined cable's attenuation per 100 ft is (100 * A) / L_ref in 32 bits.
"""
import numpy as np

from common import (ext, f32, hex_float, log_checked, print_using, shortest, store,
                    SEVEN_DIGIT_E)

TEST_FILES = ["tests/calc/cable_loss_test.cpp", "tests/app/cable_loss_dialogue_test.cpp"]

# The cable table: A_lo and A_hi in dB per 100 ft at F_lo and F_hi in MHz, 32-bit constants.
CABLES = {
    7: (1.2, 10.3, 10, 400),
    8: (1.25, 10.4, 10, 400),
    16: (5.6, 28.0, 10, 400),
}

E_64 = SEVEN_DIGIT_E       # the 64-bit value, used in extended precision
TEN_OVER_LN10 = 4.342944994430173  # the 64-bit quotient 10 / 2.302585


def per_100ft(attenuation_db, reference_ft):
    return f32(f32(100) * f32(attenuation_db)) / f32(reference_ft)


def user_cable(f_lo, a_lo, f_hi, a_hi, reference_ft):
    return (per_100ft(a_lo, reference_ft), per_100ft(a_hi, reference_ft), f_lo, f_hi)


def cable_loss(cable, length_ft, vswr, freq_mhz, slope_in_64bit=False):
    """The steps of the loss computation as a dict of their stored 32-bit values;
    slope_in_64bit forms the slope's differences and quotient in 64 bits instead, to show
    what a test guards against."""
    a_lo, a_hi, f_lo, f_hi = (f32(v) for v in cable)
    length_ft, vswr, freq_mhz = f32(length_ft), f32(vswr), f32(freq_mhz)
    with np.errstate(all="ignore"):
        ln = {}
        for name, value in (("a_lo", a_lo), ("a_hi", a_hi), ("f_lo", f_lo), ("f_hi", f_hi),
                            ("f", freq_mhz)):
            errors = []
            logarithm = log_checked(value, errors)
            failed = bool(errors)
            assert not failed, name
            ln[name] = store(logarithm)
        if slope_in_64bit:
            slope = store((float(ln["a_hi"]) - float(ln["a_lo"]))
                          / (float(ln["f_hi"]) - float(ln["f_lo"])))
        else:
            slope = f32(ln["a_hi"] - ln["a_lo"]) / f32(ln["f_hi"] - ln["f_lo"])
        ln_a = f32(f32(ln["f"] - ln["f_lo"]) * slope) + ln["a_lo"]
        matched = store(np.power(ext(E_64), ext(ln_a)) * ext(length_ft) / ext(100))
        ratio = store(np.power(ext(10), ext(matched / f32(10))))
        rho = f32(vswr - f32(1)) / f32(f32(1) + vswr)
        rho2 = f32(rho * rho)
        q = f32(f32(ratio * ratio) - rho2) / f32(f32(f32(1) - rho2) * ratio)
        errors = []
        logarithm = log_checked(q, errors)
        failed = bool(errors)
        assert not failed
        added = store(TEN_OVER_LN10 * logarithm - float(matched))
        total = f32(matched + added)
    return {"slope": slope, "ln_a": ln_a, "matched": matched, "loss_ratio": ratio,
            "reflection": rho, "added": added, "total": total}


def fields(loss):
    """The three "###.##" fields; a field of a value without digits stays empty (the error
    trap follows)."""
    out = []
    for key in ("matched", "added", "total"):
        value = loss[key]
        out.append(print_using(value) if np.isfinite(value) else "")
    return out


def rows():
    # The calc test's cases: bit patterns of the matched, added and total attenuations, as
    # the test writes them.
    user = user_cable(10, 2, 100, 8, 50)
    calc_cases = [
        ("row 8, 100 ft, VSWR 1.5, 100 MHz", CABLES[8], 100, 1.5, 100, None),
        ("row 8, 250 ft, VSWR 2, 146 MHz", CABLES[8], 250, 2, 146, None),
        ("user-defined 4/16 dB per 100 ft at 10/100 MHz, 100 ft, VSWR 2, 40 MHz", user, 100, 2, 40,
         None),
        ("row 8, 100 ft, VSWR 3, 1000 MHz", CABLES[8], 100, 3, 1000, None),
        ("row 8, 100 ft, VSWR 1, 10 MHz", CABLES[8], 100, 1, 10, None),
        ("row 8, 100 ft, VSWR 1, 400 MHz", CABLES[8], 100, 1, 400, 6),
        ("row 7, 1000 ft, VSWR 1.5, 178 MHz", CABLES[7], 1000, 1.5, 178, None),
        ("row 8, 100 ft, VSWR 1, 100 MHz", CABLES[8], 100, 1, 100, None),
    ]
    for label, cable, length, vswr, freq, digits in calc_cases:
        loss = cable_loss(cable, length, vswr, freq)
        # The test writes a matched attenuation of exactly 1.25 dB in decimal.
        matched = (shortest(loss["matched"]) if loss["matched"] == f32(1.25)
                   else hex_float(loss["matched"], digits))
        yield ("calc %s: matched, added, total" % label, matched,
               hex_float(loss["added"], digits), hex_float(loss["total"], digits))

    loss = cable_loss(CABLES[8], 100, 1.5, 100)
    yield ("calc row 8, 100 MHz: slope, ln A, rho, R", hex_float(loss["slope"]),
           shortest(loss["ln_a"]), shortest(loss["reflection"]), shortest(loss["loss_ratio"]))
    yield ("calc row 16, 2000 ft, VSWR 1.5, 3000 MHz: matched",
           hex_float(cable_loss(CABLES[16], 2000, 1.5, 3000)["matched"]))
    yield ("calc user-defined 2 and 8 dB over 50 ft: per 100 ft",
           shortest(per_100ft(2, 50)), shortest(per_100ft(8, 50)))

    # Results that are not finite: whether the matched attenuation is finite, and whether the
    # added one is undefined (otherwise it is +infinite).
    for label, cable, length, vswr, freq in [
        ("row 8, 100 ft, VSWR 1.7E+07, 100 MHz", CABLES[8], 100, 1.7e7, 100),
        ("row 16, 300 ft, VSWR 1.5, 3000 MHz", CABLES[16], 300, 1.5, 3000),
        ("row 16, 2000 ft, VSWR 1.5, 3000 MHz", CABLES[16], 2000, 1.5, 3000),
        ("row 16, 1E+38 ft, VSWR 1.5, 1E+38 MHz", CABLES[16], 1e38, 1.5, 1e38),
    ]:
        loss = cable_loss(cable, length, vswr, freq)
        added = loss["added"]
        assert np.isnan(added) or (np.isinf(added) and added > 0), label
        yield ("calc %s: matched finite, added undefined" % label,
               "%s, %s" % (str(bool(np.isfinite(loss["matched"]))).lower(),
                           str(bool(np.isnan(added))).lower()))

    # The dialogue's "###.##" fields: matched, added, total (empty where the error trap
    # follows).
    dialogue_cases = [
        ("row 8, 100 ft, VSWR 1.5, 100 MHz", CABLES[8], 100, 1.5, 100),
        ("row 8, 250 ft, VSWR 2, 146 MHz", CABLES[8], 250, 2, 146),
        ("row 8, 100 ft, VSWR 3, 1000 MHz", CABLES[8], 100, 3, 1000),
        ("row 8, 100 ft, VSWR 1, 10 MHz", CABLES[8], 100, 1, 10),
        ("row 8, 100 ft, VSWR 1, 400 MHz", CABLES[8], 100, 1, 400),
        ("row 8, 100 ft, VSWR 1, 100 MHz", CABLES[8], 100, 1, 100),
        ("row 16, 100 ft, VSWR 1.5, 3000 MHz", CABLES[16], 100, 1.5, 3000),
        ("row 8, 100 ft, VSWR 9.9E+06, 100 MHz", CABLES[8], 100, 9.9e6, 100),
        ("row 7, 1000 ft, VSWR 1.5, 178 MHz", CABLES[7], 1000, 1.5, 178),
        ("user-defined 2/8 dB at 10/100 MHz over 50 ft, 100 ft, VSWR 2, 40 MHz",
         user, 100, 2, 40),
        ("row 8, 250 ft, VSWR 1.5, 146 MHz", CABLES[8], 250, 1.5, 146),
        ("row 8, 250 ft, VSWR 2, 100 MHz", CABLES[8], 250, 2, 100),
        ("row 16, 250 ft, VSWR 2, 146 MHz", CABLES[16], 250, 2, 146),
        ("row 16, 2000 ft, VSWR 1.5, 3000 MHz", CABLES[16], 2000, 1.5, 3000),
        ("row 8, 100 ft, VSWR 1.7E+07, 100 MHz", CABLES[8], 100, 1.7e7, 100),
        ("row 16, 300 ft, VSWR 1.5, 3000 MHz", CABLES[16], 300, 1.5, 3000),
    ]
    for label, cable, length, vswr, freq in dialogue_cases:
        yield ("fields %s" % label, *[f for f in fields(cable_loss(cable, length, vswr, freq)) if f])
    # Figures that the dialogue test's comments give.
    loss = cable_loss(CABLES[8], 100, 9.9e6, 100)
    rho2 = f32(loss["reflection"] * loss["reflection"])
    q = f32(f32(loss["loss_ratio"] * loss["loss_ratio"]) - rho2) / f32(
        f32(f32(1) - rho2) * loss["loss_ratio"])
    yield ("row 8, 100 ft, VSWR 9.9E+06, 100 MHz: rho, q", shortest(loss["reflection"]), shortest(q))
    yield ("row 16, 100 ft, VSWR 1.5, 3000 MHz: matched dB",
           shortest(cable_loss(CABLES[16], 100, 1.5, 3000)["matched"]))
    loss = cable_loss(CABLES[16], 300, 1.5, 3000)
    with np.errstate(over="ignore"):  # about 202 dB: R * R passes the 32-bit range
        assert np.isfinite(loss["loss_ratio"]) and np.isinf(loss["loss_ratio"] * loss["loss_ratio"])
    loss = cable_loss(CABLES[7], 1000, 1.5, 178)
    yield ("row 7, 1000 ft, VSWR 1.5, 178 MHz: matched dB; its field with the slope in 64-bit",
           shortest(loss["matched"]),
           print_using(cable_loss(CABLES[7], 1000, 1.5, 178, slope_in_64bit=True)["matched"]))
    yield ("field user-defined 2/8 dB at 10/100 MHz over 25 ft, 100 ft, VSWR 2, 40 MHz: matched",
           fields(cable_loss(user_cable(10, 2, 100, 8, 25), 100, 2, 40))[0])
    yield ("field of 3E+38", print_using(f32(3e38)))
