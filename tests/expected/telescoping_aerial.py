"""The WVB-730 reference monopole with the KTA-1 and KTB-1 telescoping aerials (menu item 16,
choices 2 and 3): corrected length from a frequency, corrected frequency from a length.

The steps, at the widths written beside them (every stored result rounded to 32 bits):
    KTA-1 CF  = 0.991 + (f - 81.3) * (-0.00067711)                    64-bit
    KTB-1 CF  = c + (f - f_ref) * slope, band by frequency             difference 32-bit, rest 64-bit
                (0.894, the 32-bit constant, above 406 MHz)
    Lc        = 39.37 * ((75 * CF) / f)                                32-bit, product 64-bit
    KTA-1 f   = 3088.72131171825 / (La + 1.9993365524999998)           64-bit
    KTB-1 f   = numerator / (La + offset), band by length              64-bit
                (0.894 * ((75 / La) * 39.37) below 6.5 inches: quotient 32-bit, products 64-bit)
    nominal   = 39.37 * (75 / x)                                       quotient 32-bit, product 64-bit
    frequency correction factor = (La * (f / 75)) / 39.37              32-bit, division 64-bit
The frequency paths' numerators and offsets are the 64-bit constants as the program states
them, each the length path's line solved for the frequency.
"""
from common import (f32, nine_digits, number_text, shortest, store, INCHES_PER_METRE)

TEST_FILES = ["tests/calc/antenna_length_test.cpp", "tests/app/antenna_length_dialogue_test.cpp"]


# KTB-1 length bands: (upper frequency limit, reference frequency, slope, CF at reference).
KTB1_LENGTH_BANDS = [(243, 151, -0.0007282601, 0.972), (325, 243, -0.00029268, 0.905),
                     (406, 325, 0.00016049, 0.881)]
# KTB-1 frequency bands: (lower length limit, numerator, offset added to La).
KTB1_FREQUENCY_BANDS = [(11, 3194.778871551525, 2.150370010275),
                        (8, 2882.24199141, 0.86421087),
                        (6.5, 2447.3595245625, -0.4738868475)]
KTA1_NUMERATOR = 3088.72131171825
KTA1_OFFSET = 1.9993365524999998


def correction_factor(aerial, freq_mhz):
    f = f32(freq_mhz)
    if aerial == "KTA-1":
        return store(0.991 + (float(f) - 81.3) * -0.00067711)
    for limit, reference, slope, at_reference in KTB1_LENGTH_BANDS:
        if f <= f32(limit):
            return store(at_reference + float(f - f32(reference)) * slope)
    return f32(0.894)


def corrected_length(cf, freq_mhz):
    return store(INCHES_PER_METRE * float(f32(f32(75) * cf) / f32(freq_mhz)))


def nominal(x):
    """The nominal length from a frequency, or the nominal frequency from a length."""
    return store(INCHES_PER_METRE * float(f32(75) / f32(x)))


def resonant_frequency(aerial, length_in):
    la = f32(length_in)
    if aerial == "KTA-1":
        return store(KTA1_NUMERATOR / (float(la) + KTA1_OFFSET))
    for limit, numerator, offset in KTB1_FREQUENCY_BANDS:
        if la >= f32(limit):
            # La - 0.4738868475 in the third band: adding the negated offset is the same
            # operation, rounded alike.
            return store(numerator / (float(la) + offset))
    assert la >= f32(5)
    return store(0.894 * (float(f32(75) / la) * INCHES_PER_METRE))


def frequency_correction_factor(length_in, freq_mhz):
    return store(float(f32(length_in) * f32(f32(freq_mhz) / f32(75))) / INCHES_PER_METRE)


def rows():
    # The offset of the KTA-1 frequency formula as formed in 64-bit arithmetic.
    assert KTA1_OFFSET == 75.0 * (39.37 * 0.00067711)

    length_cases = [("KTA-1", 80), ("KTA-1", 146), ("KTA-1", 270), ("KTB-1", 144),
                    ("KTB-1", 243), ("KTB-1", 243.0001), ("KTB-1", 325), ("KTB-1", 325.0001),
                    ("KTB-1", 406), ("KTB-1", 406.0001), ("KTB-1", 450), ("KTB-1", 520)]
    frequency_cases = [("KTA-1", 9.2), ("KTA-1", 20), ("KTA-1", 37), ("KTB-1", 20),
                       ("KTB-1", 11), ("KTB-1", 10.9999), ("KTB-1", 10.9), ("KTB-1", 8),
                       ("KTB-1", 7.9999), ("KTB-1", 6.5), ("KTB-1", 6.4999), ("KTB-1", 6),
                       ("KTB-1", 5)]
    for aerial, freq in length_cases:
        cf = correction_factor(aerial, freq)
        # The test writes the 32-bit constant 0.894 above 406 MHz as 0.894f.
        cf_text = shortest(cf) if cf == f32(0.894) else nine_digits(cf)
        yield ("calc %s %s MHz: nominal, corrected length, CF" % (aerial, freq),
               nine_digits(nominal(freq)), nine_digits(corrected_length(cf, freq)), cf_text)
    for aerial, length in frequency_cases:
        f = resonant_frequency(aerial, length)
        yield ("calc %s %s in: nominal, corrected frequency, frequency CF" % (aerial, length),
               nine_digits(nominal(length)), nine_digits(f),
               nine_digits(frequency_correction_factor(length, f)))

    # The dialogue's Number texts.
    for aerial, freq in [("KTA-1", 146), ("KTB-1", 450), ("KTA-1", 80), ("KTA-1", 270),
                         ("KTB-1", 144), ("KTB-1", 243), ("KTB-1", 243.0001), ("KTB-1", 406),
                         ("KTB-1", 520)]:
        cf = correction_factor(aerial, freq)
        yield ("length path %s %s MHz: nominal, corrected length, CF" % (aerial, freq),
               number_text(nominal(freq)), number_text(corrected_length(cf, freq)),
               number_text(cf))
    for aerial, length in [("KTA-1", 20), ("KTB-1", 20), ("KTA-1", 9.2), ("KTA-1", 37),
                           ("KTB-1", 11), ("KTB-1", 10.9), ("KTB-1", 8), ("KTB-1", 6.5),
                           ("KTB-1", 6), ("KTB-1", 5)]:
        f = resonant_frequency(aerial, length)
        yield ("frequency path %s %s in: nominal, corrected frequency, frequency CF"
               % (aerial, length), number_text(nominal(length)), number_text(f),
               number_text(frequency_correction_factor(length, f)))
