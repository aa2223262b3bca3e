"""Crystal frequency of the QZR-4400(A) receivers (menu item 22), by receiver band and by
formula code.

For a formula code with 1st-IF sign s and reference divisor k, all in 32 bits:
    t         = channel + 1st IF (s = +) or channel - 1st IF (s = -)
    crystal   = (k / 256) * t          the multiplier k / 256 is exact in 32 bits
    reference = 1000 * (crystal / k)
The 1st IF is the answer's number stored in 32 bits (73.35 by default); a number beyond the
32-bit range is stored as infinity.
"""
import numpy as np

from common import double_text, ext, f32, result_number, store

TEST_FILES = ["tests/calc/crystal_test.cpp", "tests/app/crystal_dialogue_test.cpp"]

# Formula code: (1st-IF sign, reference divisor k).
CODES = {"A": (+1, 18), "B": (-1, 10), "C": (+1, 10), "D": (-1, 14), "E": (+1, 14), "F": (+1, 12)}
BAND_CODE = {"1": "A", "2": "A", "3": "A", "4": "E", "5": "C", "6": "D", "7": "B", "8": "B"}
DEFAULT_IF = 73.35


def crystal_for_code(code, channel_mhz, first_if_mhz):
    sign, k = CODES[code]
    channel, first_if, k = f32(channel_mhz), f32(first_if_mhz), f32(k)
    t = channel + first_if if sign > 0 else channel - first_if
    crystal = f32(k / f32(256)) * t
    reference = f32(1000) * f32(crystal / k)
    return crystal, reference


def first_if(answer):
    """The 1st IF stored from an answer (its text and leading number), the default for Enter
    alone (None). The leading number is exact in extended precision; one rounding stores it."""
    if answer is None:
        return store(DEFAULT_IF)
    with np.errstate(over="ignore"):  # beyond the 32-bit range: infinity
        return store(ext(answer[1]) if isinstance(answer[1], int) else answer[1])


def answer_text(answer):
    return "Enter" if answer is None else '"%s"' % answer[0]


def rows():
    # The calc test: crystal frequency and PLL reference as 64-bit texts of the 32-bit values.
    for code, channel, fi in [
        ("A", 150, DEFAULT_IF), ("A", 118, DEFAULT_IF), ("A", 150, 0), ("A", 100, DEFAULT_IF),
        ("A", 256, 0), ("A", 256.1, 0), ("B", 450, DEFAULT_IF), ("B", 448, 0), ("B", 449, 0),
        ("B", 50, DEFAULT_IF), ("C", 240.25, DEFAULT_IF), ("C", 240.24, DEFAULT_IF),
        ("D", 407, DEFAULT_IF), ("E", 200, DEFAULT_IF), ("F", 150, DEFAULT_IF),
    ]:
        crystal, reference = crystal_for_code(code, channel, fi)
        yield ("calc code %s, channel %g MHz, 1st IF %g MHz: crystal MHz, reference kHz"
               % (code, channel, fi), double_text(crystal), double_text(reference))

    # The dialogue: the Number texts of the 1st IF, PLL reference and crystal frequency rows
    # (each with its blank), by band answer or formula code, channel and 1st-IF answer (None
    # for Enter alone, the answer's leading number otherwise).
    band_cases = [
        ("2", 150, None), ("7", 450, None), ("5", 300, None), ("6", 407, None), ("4", 200, None),
        ("1", 118, None), ("1", 137, None), ("2", 150, ("ABC", 0)), ("2", 150, ("-0", 0)),
        ("2", 150, ("70.5 MHz", 70.5)), ("2", 150, ("1E39", 1e39)),
    ]
    for band, channel, answer in band_cases:
        fi = first_if(answer)
        crystal, reference = crystal_for_code(BAND_CODE[band], channel, fi)
        yield ("band %s, channel %g MHz, 1st IF %s: 1st IF, reference, crystal"
               % (band, channel, answer_text(answer)),
               result_number(fi), result_number(reference), result_number(crystal))
    # The largest 64-bit whole number, 2^64 - 1, as a hexadecimal answer.
    yield ("band 2, channel 150 MHz, 1st IF &HFFFFFFFFFFFFFFFF: 1st IF",
           result_number(first_if(("&HFFFFFFFFFFFFFFFF", 2 ** 64 - 1))))
    code_cases = [
        ("F", 150, None), ("A", 100, None), ("C", 240.25, None), ("C", 240.24, None),
        ("A", 256, ("0", 0)), ("A", 256.1, ("0", 0)), ("B", 448, ("0", 0)), ("B", 449, ("0", 0)),
        ("B", 50, None),
    ]
    for code, channel, answer in code_cases:
        fi = first_if(answer)
        crystal, reference = crystal_for_code(code, channel, fi)
        # The cautions that follow: crystal outside 12.25-18 MHz, reference outside 740-1750 kHz.
        crystal_caution = crystal < f32(12.25) or crystal > f32(18)
        reference_caution = reference < f32(740) or reference > f32(1750)
        yield ("formula code %s, channel %g MHz, 1st IF %s: reference, crystal, cautions"
               % (code, channel, answer_text(answer)),
               result_number(reference), result_number(crystal),
               "%s, %s" % (str(bool(crystal_caution)).lower(), str(bool(reference_caution)).lower()))
