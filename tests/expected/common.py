"""Shared pieces of the independent evaluation that the expected test figures come from.

Every figure is worked here without the program's code: 32-bit steps in numpy.float32,
64-bit steps in Python floats (the C library's log, sqrt and tan), extended steps in
numpy.longdouble (the x87 80-bit type on x86-64), one rounding per operation, each stored
result rounded to 32 bits. Number text is written out from its rule, not from the program.
"""
from decimal import Decimal, Context, ROUND_HALF_EVEN, ROUND_HALF_UP
import math
import struct

import numpy as np

f32 = np.float32
f64 = np.float64
ext = np.longdouble

assert np.finfo(ext).nmant == 63, "longdouble must be the 80-bit extended type"


def bits(x):
    """The bit pattern of a 32-bit number, as the tests write it."""
    return "0x%08x" % struct.unpack("<I", struct.pack("<f", float(f32(x))))[0]


def from_bits(b):
    return f32(struct.unpack("<f", struct.pack("<I", b))[0])


def store(x):
    """An assigned result: rounded once to a 32-bit Quantity, ties to even."""
    if isinstance(x, np.longdouble):
        # longdouble -> float32 in one rounding (numpy rounds directly, not via double).
        return np.float32(x)
    return f32(x)


def exact(x):
    """The exact decimal value of a binary floating-point number."""
    if isinstance(x, np.longdouble):
        m, e = np.frexp(x)
        # 64 bits of mantissa, exactly.
        mi = int(np.ldexp(m, 64))
        return Decimal(mi) * (Decimal(2) ** (int(e) - 64))
    return Decimal(float(x))


def number_text(x):
    """Number text of a 32-bit value: 7 significant digits (ties to even), trailing zeros
    dropped; fixed form when the exponent is at most 6 and at most 7 decimals are needed,
    else d.dddE+xx; a blank or a minus first; no 0 before the point."""
    x = f32(x)
    if math.isnan(x):
        return " NAN"
    if math.isinf(x):
        return " INF" if x > 0 else "-INF"
    if x == 0:
        return " 0"
    sign = "-" if x < 0 else " "
    d = Context(prec=7, rounding=ROUND_HALF_EVEN).plus(abs(exact(x))).normalize()
    t = d.as_tuple()
    digits = "".join(str(c) for c in t.digits)
    exponent = len(digits) - 1 + t.exponent  # decimal exponent of the leading digit
    decimals = max(0, len(digits) - 1 - exponent)
    if exponent <= 6 and decimals <= 7:
        if exponent >= 0:
            whole = digits[: exponent + 1].ljust(exponent + 1, "0")
            frac = digits[exponent + 1 :]
        else:
            whole = ""
            frac = "0" * (-exponent - 1) + digits
        return sign + whole + ("." + frac if frac else "")
    mant = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    return "%s%sE%s%02d" % (sign, mant, "-" if exponent < 0 else "+", abs(exponent))


def result_number(x):
    """A number in a result line: its Number text and one blank."""
    return number_text(x) + " "


def print_using(x):
    """The "###.##" field: exact digits rounded half up to 2 decimals, right-aligned in 6,
    "0" before the point below 1, "%" first when the field is too narrow."""
    x = f32(x)
    v = Context(prec=200, rounding=ROUND_HALF_UP).quantize(exact(x), Decimal("0.01"))
    text = "%.2f" % 0 if v == 0 else str(v)
    if v != 0 and abs(v) < 1:
        text = ("-" if v < 0 else "") + "0" + str(abs(v))[1:]
    if len(text) > 6:
        return "%" + text
    return text.rjust(6)


# The stored pi: the 32-bit number nearest to pi, which the program sets once at start-up.
STORED_PI = f32(3.1415927410125732)


def entered(text):
    """The Quantity that a typed answer or a C++ float literal gives: the 32-bit number
    nearest to its decimal value, ties to even (no detour through a 64-bit double)."""
    d = Decimal(text.rstrip("fF"))
    c = f32(float(d))
    best = None
    for cand in (np.nextafter(c, f32(-np.inf)), c, np.nextafter(c, f32(np.inf))):
        err = abs(exact(cand) - d)
        even = struct.unpack("<I", struct.pack("<f", float(cand)))[0] % 2 == 0
        key = (err, not even)
        if best is None or key < best[0]:
            best = (key, cand)
    return best[1]


def float_literal(x, shortest=False):
    """A 32-bit value as the C++ tests write it: nine significant digits with trailing zeros
    dropped (or the shortest decimal that reads back to it), ".0" on a whole number, an f
    last; infinities as std::numeric_limits<float>::infinity()."""
    x = f32(x)
    if math.isinf(x):
        return ("-" if x < 0 else "") + "std::numeric_limits<float>::infinity()"
    text = str(x) if shortest else "%.9g" % float(x)
    if not any(c in text for c in ".en"):
        text += ".0"
    return text + "f"


def sin_f32(x):
    """The 32-bit sine: the argument widened to 64 bits, the C library's sine, the result
    rounded to 32 bits."""
    return f32(math.sin(float(f32(x))))


def power_ext(base, exponent):
    """A power in extended precision (the C library's powl through numpy.longdouble)."""
    return np.power(ext(base), ext(exponent))


def atan_ext(x):
    """The arctangent in extended precision (the C library's atanl)."""
    return np.arctan(ext(x))


if __name__ == "__main__":
    # The rule's own corners, worked by hand.
    cases = [
        (0.0, " 0"), (-0.0, " 0"), (1.0, " 1"), (-1.0, "-1"), (0.5, " .5"), (-0.5, "-.5"),
        (1000.0 / 3.0, " 333.3333"), (1e-7, " .0000001"), (1.5e-7, " 1.5E-07"),
        (1234567.0, " 1234567"), (12345678.0, " 1.234568E+07"), (9999999.5, " 1E+07"),
        (3.4028234663852886e38, " 3.402823E+38"), (1.401298464324817e-45, " 1.401298E-45"),
    ]
    for value, text in cases:
        got = number_text(f32(value))
        assert got == text, (value, got, text)
    for value, text in [(1.005, "  1.00"), (0.125, "  0.13"), (-0.5, " -0.50"), (1000.0, "%1000.00")]:
        got = print_using(f32(value))
        assert got == text, (value, got, text)
    # 16777217 lies halfway between two 32-bit numbers: ties to even; 0.1 is a little above.
    assert entered("16777217") == f32(16777216.0) and entered("0.1") == f32(0.1)
    assert entered("1E-44") == from_bits(7) and entered("-.5") == f32(-0.5)
    for value, text in [(6.00203753, "6.00203753f"), (30.0, "30.0f"),
                        (5.31984515e-05, "5.31984515e-05f"),
                        (-np.inf, "-std::numeric_limits<float>::infinity()")]:
        assert float_literal(f32(value)) == text, (value, float_literal(f32(value)), text)
    assert float_literal(f32(0.1), shortest=True) == "0.1f"
    print("common: ok")
