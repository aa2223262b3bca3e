"""Shared pieces of the independent evaluation that the expected test figures come from.

Every figure is worked here without the program's code: 32-bit steps in numpy.float32,
64-bit steps in Python floats (the C library's log, sqrt and tan), extended steps in
numpy.longdouble (the x87 80-bit type on x86-64), one rounding per operation, each stored
result rounded to 32 bits. Number text is written out from its rule, not from the program.
"""
from decimal import Decimal, Context, ROUND_HALF_EVEN, ROUND_HALF_UP
from fractions import Fraction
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
        k = int(e) - 64
        # mi * 2^k written out in integers, so that no decimal context rounds it.
        if k >= 0:
            return Decimal(mi * 2 ** k)
        return Decimal("%dE-%d" % (mi * 5 ** -k, -k))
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
    "0" before the point below 1, "%" first when the field is too narrow. A negative value
    keeps its minus sign also when it rounds to 0.00; zero itself, of either sign, has none."""
    x = f32(x)
    v = Context(prec=200, rounding=ROUND_HALF_UP).quantize(exact(x), Decimal("0.01"))
    text = ("-0.00" if x < 0 else "0.00") if v == 0 else str(v)
    if v != 0 and abs(v) < 1:
        text = ("-" if v < 0 else "") + "0" + str(abs(v))[1:]
    if len(text) > 6:
        return "%" + text
    return text.rjust(6)


# The stored pi: the 32-bit number nearest to pi, which the program sets once at start-up.
STORED_PI = f32(3.1415927410125732)

# The program's own rounded constants, 64-bit, that several computations share: ln 10 and e
# to seven digits (not the exact values), and inches per metre.
SEVEN_DIGIT_LN10 = 2.302585
SEVEN_DIGIT_E = 2.718282
INCHES_PER_METRE = 39.37

# How the C++ tests spell an infinite 32-bit figure where they do not name it kInf.
INFINITY = "std::numeric_limits<float>::infinity()"


def quantity(text):
    """A typed number answer or a C++ float literal (its f suffix dropped): the 32-bit
    number nearest to the decimal text, ties to even (rounded once from the exact decimal
    value, not through a 64-bit double)."""
    value = Fraction(Decimal(text.rstrip("fF")))
    guess = f32(float(value))  # within one 32-bit step of the nearest
    if math.isinf(guess):
        return guess
    best = None
    for candidate in (np.nextafter(guess, f32(-np.inf)), guess, np.nextafter(guess, f32(np.inf))):
        if not math.isfinite(candidate):
            continue
        error = abs(Fraction(float(candidate)) - value)
        if (best is None or error < best[0]
                or (error == best[0] and int(bits(candidate), 16) % 2 == 0)):
            best = (error, candidate)
    return best[1]


def float_literal(x, shortest=False, infinity="kInf"):
    """A 32-bit value as the tests write it in C++: nine significant digits (enough to name
    every float exactly) with trailing zeros dropped, or with `shortest` the shortest decimal
    that reads back to it; ".0" on a whole number, the suffix f; `infinity` (signed) for an
    infinite value."""
    x = f32(x)
    if math.isinf(x):
        return infinity if x > 0 else "-" + infinity
    text = str(x) if shortest else "%.9g" % float(x)
    if not any(c in text for c in ".en"):
        text += ".0"
    return text + "f"


def nine_digits(x):
    """A 32-bit number in nine significant digits (C's %.9g), enough to name it exactly."""
    return "%.9g" % float(f32(x))


def shortest(x):
    """The shortest decimal that names a 32-bit number exactly (as numpy prints it)."""
    return np.format_float_positional(f32(x), unique=True, trim="-")


def double_text(x):
    """A number widened exactly to 64 bits and written as the shortest decimal that names
    that 64-bit value (Python's repr), as some tests write a 32-bit figure."""
    return repr(float(x))


def hex_float(x, digits=None):
    """A 32-bit number as a C++ hexadecimal floating literal without its suffix, such as
    0x1.2c3634p+2: the mantissa with its trailing zeros dropped, or padded to `digits` hex
    digits after the point when a test writes it so."""
    x = f32(x)
    if x == 0:
        return ("-" if math.copysign(1, x) < 0 else "") + "0x0p+0"
    text = float(x).hex()  # exact: the 32-bit value widened to 64 bits, normalised
    sign, rest = ("-", text[1:]) if text.startswith("-") else ("", text)
    mant, exponent = rest[2:].split("p")
    whole, _, frac = mant.partition(".")
    frac = frac.rstrip("0")
    if digits is not None:
        frac = frac.ljust(digits, "0")
    return "%s0x%s%s%sp%s" % (sign, whole, "." if frac else "", frac, exponent)


def log_checked(x, errors=None):
    """The checked natural logarithm, in 64-bit: error 5 (noted in `errors`) and 0 for an
    argument at or below zero; an undefined argument gives an undefined result, no error."""
    x = float(x)
    if x <= 0:
        if errors is not None:
            errors.append(5)
        return 0.0
    return math.log(x)


def sqrt_checked(x, errors=None):
    """The checked square root, in 64-bit: error 5 and 0 for an argument below zero."""
    x = float(x)
    if x < 0:
        if errors is not None:
            errors.append(5)
        return 0.0
    return math.sqrt(x)


def power_checked(base, exponent, errors=None):
    """The checked power, in extended precision (powl): error 5 and 0 for a negative base
    with an exponent that is not whole."""
    base, exponent = ext(base), ext(exponent)
    if base < 0 and np.isfinite(exponent) and exponent != np.floor(exponent):
        if errors is not None:
            errors.append(5)
        return ext(0)
    with np.errstate(all="ignore"):
        return np.power(base, exponent)


def sin_f32(x):
    """The 32-bit sine: the argument widened to 64 bits, the C library's sine, the result
    rounded to 32 bits."""
    return f32(math.sin(float(f32(x))))


def atan_ext(x):
    """The arctangent in extended precision (the C library's atanl)."""
    return np.arctan(ext(x))


def self_check():
    """The rules' own corners, worked by hand: generate.py runs them before any table."""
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
    for text, pattern in [("0.1", "0x3dcccccd"), ("1.0000001", "0x3f800001"),
                          ("2.9999998", "0x403fffff"), ("16777217", "0x4b800000"),
                          ("16777219", "0x4b800002"), ("1E-45", "0x00000001"),
                          # just above a 32-bit midpoint that the nearest double lands on
                          ("1.000000059604644776", "0x3f800001")]:
        got = bits(quantity(text))
        assert got == pattern, (text, got, pattern)
    for value, text in [(1.0, "1.0f"), (0.001, "0.00100000005f"), (1.0 / 3.0, "0.333333343f"),
                        (2 ** 25, "33554432.0f"), (1e-45, "1.40129846e-45f"), (-0.5, "-0.5f"),
                        (math.inf, "kInf")]:
        got = float_literal(f32(value))
        assert got == text, (value, got, text)
    assert quantity("16777217") == f32(16777216.0) and quantity("0.1f") == f32(0.1)
    assert quantity("1E-44") == from_bits(7) and quantity("-.5") == f32(-0.5)
    for value, text in [(6.00203753, "6.00203753f"), (30.0, "30.0f"),
                        (5.31984515e-05, "5.31984515e-05f")]:
        assert float_literal(f32(value)) == text, (value, float_literal(f32(value)), text)
    assert float_literal(f32(-np.inf), infinity=INFINITY) == "-" + INFINITY
    assert float_literal(f32(0.1), shortest=True) == "0.1f"
    for value, text in [(-0.004, " -0.00"), (-0.0, "  0.00"), (0.0, "  0.00")]:
        got = print_using(f32(value))
        assert got == text, (value, got, text)
    for text, digits in [("0x1.2c3634p+2", None), ("0x1.4cccd0p+3", 6), ("0x1p-2", None),
                         ("-0x1.8p+0", None), ("0x1.e03dbcp-23", None)]:
        got = hex_float(f32(float.fromhex(text)), digits)
        assert got == text, (got, text)
    assert nine_digits(f32(0.1)) == "0.100000001" and shortest(f32(0.1)) == "0.1"
    assert double_text(f32(0.1)) == "0.10000000149011612"
    assert exact(ext(677) / ext(30)) == Decimal(
        "22.56666666666666666747620428878917664405889809131622314453125")
    assert exact(ext(2) ** 70) == Decimal(2 ** 70) and exact(-ext(0.375)) == Decimal("-0.375")


if __name__ == "__main__":
    self_check()
    print("common: ok")
