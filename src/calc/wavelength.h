// The wavelength that several computations share.
#pragma once

namespace zephira::calc {

// Wavelength in metres at F MHz: 300 / F in 32-bit.
float wavelength_m(float frequency_mhz);

}  // namespace zephira::calc
