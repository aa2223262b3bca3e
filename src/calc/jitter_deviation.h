// Bearing jitter and modulation deviation: the bearing signal-to-noise ratio in dB to and
// from the RMS bearing jitter in degrees, and the phase deviation in degrees to and from
// the frequency deviation in Hz at a modulation frequency. Every operation takes and gives
// 32-bit Quantities; the width of each step is written out in the code.
//
// 57.29578 degrees per radian stands for 180/pi and is slightly larger than it; the jitter
// formula holds it in extended precision (with the value of the 64-bit constant), the
// others in 64-bit.
#pragma once

#include "console/checked_math.h"

namespace zephira::calc {

// J = atan(10 ^ (-SNR / 20)) * 57.29578: -SNR / 20.0 in 32-bit, the power, the arctangent
// and the product in extended. J lies from 0 to 90 for every SNR.
float snr_to_jitter(float snr_db, console::ErrorLatch& errors);

// SNR = (-20 * ln(tan(J / 57.29578))) / 2.302585, all in 64-bit.
float jitter_to_snr(float jitter_deg, console::ErrorLatch& errors);

// Fd = (Ph / 57.29578) * Fm in 64-bit.
float phase_to_frequency_deviation(float phase_deg, float modulation_hz);

// Ph = (57.29578 * Fd) / Fm in 64-bit.
float frequency_to_phase_deviation(float deviation_hz, float modulation_hz);

}  // namespace zephira::calc
