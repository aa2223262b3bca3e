"""Antenna length and resonant frequency of monopoles and dipoles (menu item 16, choice 1),
with the resonance search.

The steps, at the widths written beside them (every stored result rounded to 32 bits):
    d  = d / 39.37                          64-bit (inches to metres)
    w  = 300 / f                            32-bit (wavelength in metres)
    K  = (C / (ln(w / d) - 1)) / 100        ratio 32-bit; ln and "- 1" 64-bit; both divisions
                                            extended; C the extended value nearest 677/30
    CF = 1 - K                              32-bit
    lengths  39.37 * (w / 4), 39.37 * (CF * (w / 4)), and the same with w / 2: the quotient
             and CF's product in 32-bit, the product with 39.37 in 64-bit
    trial Lc = 39.37 * (CF * (75 / f)), K formed from (300 / f) / d: 32-bit, then 64-bit
    nominal frequencies 75 / (Lt / 39.37) and 150 / (Lt / 39.37): 64-bit
The resonance search starts at f = 1 and s = 1 MHz with no previous length; each trial forms
K, CF and Lc at f, stops when Lc equals the target, then when it equals the previous length;
when Lc - Lt < 0 it sets f = f - s and s = s / 10; then the previous length takes Lc and
f = s + f (all 32-bit).

Because the search starts with no previous length, whatever an earlier computation left in the
program state (an earlier search's last-but-one trial, or the coaxial cable computation's
reference length, which can be exactly the trial length at 1 MHz) is never compared with the
first trial: a search gives the same result after any of them.
"""
from decimal import Decimal

import numpy as np

from common import (exact, ext, f32, nine_digits, log_checked, number_text, store,
                    INCHES_PER_METRE)

TEST_FILES = ["tests/calc/antenna_length_test.cpp", "tests/app/antenna_length_dialogue_test.cpp"]

SHORTENING = ext(677) / ext(30)  # one extended rounding: the extended value nearest 677/30
assert exact(SHORTENING) == Decimal(
    "22.56666666666666666747620428878917664405889809131622314453125")


def diameter_m(inches):
    return store(float(f32(inches)) / INCHES_PER_METRE)


def wavelength_m(freq_mhz):
    with np.errstate(over="ignore"):
        return f32(300) / f32(freq_mhz)


def shortening_fraction(ratio):
    """K from the 32-bit ratio of wavelength to diameter, and whether the logarithm raised
    error 5 (it then gives 0)."""
    errors = []
    logarithm = log_checked(ratio, errors)
    failed = bool(errors)
    with np.errstate(all="ignore"):
        return store((SHORTENING / ext(logarithm - 1.0)) / ext(100)), failed


def correction_factor(k):
    return f32(1) - k


def lengths(wavelength, cf):
    """Monopole nominal, dipole nominal, monopole corrected and dipole corrected, in inches."""
    quarter, half = wavelength / f32(4), wavelength / f32(2)
    return [store(INCHES_PER_METRE * float(x)) for x in (quarter, half, cf * quarter, cf * half)]


def trial(freq_mhz, d_m):
    """K's correction factor and the trial length Lc at a trial frequency."""
    with np.errstate(all="ignore"):
        k, failed = shortening_fraction(f32(f32(300) / freq_mhz) / d_m)
    assert not failed
    cf = correction_factor(k)
    return cf, store(INCHES_PER_METRE * float(cf * f32(f32(75) / freq_mhz)))


def resonance_search(target_in, d_m):
    """The frequency found, the last trial's CF and length, the previous length the search
    leaves (None when it ends at its first trial) and the number of trials."""
    target = f32(target_in)
    f, s = f32(1), f32(1)
    previous = None
    trials = 0
    while True:
        cf, lc = trial(f, d_m)
        trials += 1
        if lc == target or lc == previous:
            return f, cf, lc, previous, trials
        if f32(lc - target) < 0:
            f = f - s
            s = s / f32(10)
        previous = lc
        f = s + f


def nominal_frequencies(length_in):
    metres = float(f32(length_in)) / INCHES_PER_METRE
    return store(75.0 / metres), store(150.0 / metres)


def rows():
    yield ("calc wire diameter 0.1 and 0.25 inches in metres",
           nine_digits(diameter_m(0.1)), nine_digits(diameter_m(0.25)))

    # The length direction: the four lengths and the correction factor.
    for freq, diameter in [(100, 0.1), (100, 59.055), (1e38, 1e11)]:
        w = wavelength_m(freq)
        k, failed = shortening_fraction(w / diameter_m(diameter))
        assert not failed
        cf = correction_factor(k)
        yield ("calc %g MHz, wire %g in: lengths, CF" % (freq, diameter),
               *[nine_digits(x) for x in lengths(w, cf)], nine_digits(cf))
    ratio = wavelength_m(1e38) / diameter_m(1e12)
    assert ratio == 0
    k, failed = shortening_fraction(ratio)
    assert failed
    yield ("calc 1E+38 MHz, wire 1E+12 in: ratio 0, error 5, K", nine_digits(k))

    cf, lc = trial(f32(1), diameter_m(0.25))
    yield ("calc trial at 1 MHz, wire 0.25 in: CF, Lc", nine_digits(cf), nine_digits(lc))

    # The resonance search.
    for target, diameter in [(28, 0.1), (3000, 0.1), (100, 0.25), (2884.49951, 0.25),
                             (1e-6, 0.01)]:
        f, cf, lc, previous, trials = resonance_search(target, diameter_m(diameter))
        figures = [nine_digits(f), nine_digits(cf), nine_digits(lc)]
        if trials > 1:
            figures.append(nine_digits(previous))
        yield ("calc search %s in, wire %g in: f, CF, Lc, previous length, trials"
               % (nine_digits(target), diameter), *figures, "%d}" % trials)

    monopole, dipole = nominal_frequencies(28)
    f28 = resonance_search(28, diameter_m(0.1))[0]
    yield ("calc 28 in: nominal monopole and dipole MHz; dipole corrected from the search",
           nine_digits(monopole), nine_digits(dipole), nine_digits(f28 + f28))

    # The dialogue's Number texts: lengths and correction factor.
    for freq, diameter in [(100, 0.1), (100, 59.055), (1e38, 1e11), (1e-37, 1), (100, 1.5e-45)]:
        w = wavelength_m(freq)
        with np.errstate(divide="ignore"):  # a diameter whose metres round to 0
            k, failed = shortening_fraction(w / diameter_m(diameter))
        assert not failed
        cf = correction_factor(k)
        yield ("length direction %g MHz, wire %g in: lengths, CF" % (freq, diameter),
               *[number_text(x) for x in lengths(w, cf)], number_text(cf))

    # The frequency direction: nominal monopole and dipole, corrected monopole and dipole,
    # correction factor; runs one after another.
    runs = [
        [(28, 0.1)],
        [(3000, 0.1)],
        [(100, 0.25), (100, 0.25)],
        [(2884.4995, 0.25), (100, 0.25)],
        [(28, 0.1), (100, 0.25)],
    ]
    for run in runs:
        for target, diameter in run:
            f, cf, lc, previous, trials = resonance_search(target, diameter_m(diameter))
        monopole, dipole = nominal_frequencies(target)
        label = " after ".join("%s in, wire %s in" % c for c in reversed(run))
        yield ("frequency direction %s: nominal, corrected, CF" % label,
               number_text(monopole), number_text(dipole), number_text(f), number_text(f + f),
               number_text(cf))
    # 2884.4995 inches typed is the trial length at 1 MHz for a 0.25-inch wire: the search
    # ends at its first trial.
    assert f32(2884.4995) == trial(f32(1), diameter_m(0.25))[1]
    f, cf, lc, previous, trials = resonance_search(2884.4995, diameter_m(0.25))
    yield ("frequency direction 2884.4995 in, wire 0.25 in: corrected, CF",
           number_text(f), number_text(f + f), number_text(cf))

    # A search of 100 inches with a 0.25-inch wire after a computation that left a previous
    # length behind, the trial length at 1 MHz among them: the previous length the search
    # leaves, and the frequency.
    for left_behind in (0, 2884.49951, 50, 100.000023, -1):
        f, cf, lc, previous, trials = resonance_search(100, diameter_m(0.25))
        after = f32(left_behind) if previous is None else previous
        yield ("search 100 in, wire 0.25 in, previous length %s on entry: previous after, f"
               % nine_digits(left_behind), nine_digits(after), nine_digits(f))
