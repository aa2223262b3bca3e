/*
 * Turns a frequency into a wavelength: 150 MHz gives 2 m.
 */
#include "calc/wavelength.h"

namespace zephira::calc {

float wavelength_m(float frequency_mhz) { return 300.0f / frequency_mhz; }

}  // namespace zephira::calc
