"""The slowest resonance searches of menu item 16, worked without the program's code.

The coarse stage of the search (one trial per whole MHz from 1 MHz) is evaluated for every
frequency at once: (300 / f) / d in float32, the C library's log of its 64-bit value, the
shortening fraction in longdouble, and the trial length through the 64-bit product with
39.37. The first trial that equals the target, equals the trial before it or falls below
the target ends the coarse stage; after an overshoot the walk goes on one trial at a time.
"""
import math

import numpy as np

from common import ext, f32, f64

TEST_FILES = ["tests/calc/antenna_length_test.cpp"]

C = ext(677) / ext(30)
WHOLE_MHZ = 9082900  # past 9082898 MHz, where 75 / f stops changing in float32


def wire_m(diameter_in):
    return f32(f64(diameter_in) / 39.37)


def lengths(f, d):
    """Shortening fraction, correction factor and trial length at every frequency of f."""
    with np.errstate(all="ignore"):
        ratio = (f32(300) / f) / d
        ln = np.array([math.log(x) for x in ratio.astype(np.float64).tolist()])
        k = ((C / (ln - 1.0).astype(ext)) / ext(100)).astype(np.float32)
        cf = f32(1) - k
        lc = (f64(39.37) * (cf * (f32(75) / f)).astype(np.float64)).astype(np.float32)
    return k, cf, lc


def search(target, diameter_in):
    d = wire_m(diameter_in)
    f = np.arange(1, WHOLE_MHZ + 1, dtype=np.float32)
    k, cf, lc = lengths(f, d)
    equal = lc == target
    repeat = np.zeros(len(f), dtype=bool)
    repeat[1:] = lc[1:] == lc[:-1]
    with np.errstate(all="ignore"):
        over = (lc - target) < f32(0)
    i = int(np.argmax(equal | repeat | over))
    trials = i + 1
    if equal[i] or repeat[i]:
        return f[i], cf[i], lc[i], lc[i - 1], trials
    freq, step, previous = f[i], f32(1), lc[i]
    freq = f32(freq - step)
    step = f32(step / f32(10))
    freq = f32(step + freq)
    while True:
        _, c, length = (a[0] for a in lengths(np.array([freq], dtype=np.float32), d))
        trials += 1
        if length == target or length == previous:
            return freq, c, length, previous, trials
        if f32(length - target) < f32(0):
            freq = f32(freq - step)
            step = f32(step / f32(10))
        previous = length
        freq = f32(step + freq)


def rows():
    for label, target, diameter in [
        ("1E-38 in target, 4.217E37 in wire", f32(1e-38), f32(4.217e37)),
        ("325874717E-12 in target, 170206952E29 in wire", f32(325874717e-12), f32(170206952e29)),
    ]:
        freq, cf, length, previous, trials = search(target, diameter)
        yield (label + ": frequency, correction factor, length, previous length, trials",
               "%.9g" % freq, "%.9g" % cf, "%.9g" % length, "%.9g" % previous, str(trials))
