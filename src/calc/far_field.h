// Far-field propagation between antennas in free space (menu items 9, 10 and 11): the path
// loss between isotropic antennas, the distance in wavelengths, the field strength at a
// distance from a transmit antenna and the site attenuation between two antennas.
//
// Every function takes and gives 32-bit Quantities; each operation inside works in the
// width written (float, double or long double) and the result is rounded once to 32 bits.
#pragma once

#include "calc/wavelength.h"

#include "console/checked_math.h"

namespace zephira::calc {

// Free-space path loss, dB, between isotropic antennas at F MHz and D metres:
// 20 ln((F * (pi * D)) / 75) / 2.302585, the argument formed in 32-bit, the rest in 64-bit.
// An argument that rounds to zero in 32-bit raises error 5 in the logarithm.
float far_field_path_loss(float frequency_mhz, float distance_m, float pi,
                          console::ErrorLatch& errors);


// A distance in wavelengths: D / WL in 32-bit.
float wavelengths(float distance_m, float wavelength);

struct DistanceInWavelengths {
  float wavelength_m;  // WL
  float wavelengths;   // NW, formed from the stored WL
};

inline DistanceInWavelengths distance_in_wavelengths(float frequency_mhz, float distance_m) {
  const float wavelength = wavelength_m(frequency_mhz);
  return {wavelength, wavelengths(distance_m, wavelength)};
}

// Isotropic received level, dBm, at the far end of a path:
// (((Gt + Pt) - Lc) - ML) - PL, four 32-bit operations in this order. The far-field field
// strength is the field strength at that level (field_strength_at_level).
float far_field_received_level(float transmit_power_dbm, float transmit_gain_dbi,
                               float cable_loss_db, float mismatch_loss_db, float path_loss_db);

// Site attenuation, dB, between a transmit and a receive antenna:
// ((((20 ln F / 2.302585) + (20 ln D / 2.302585)) - 27.55822) - Gt - Gr) + Lc, all in
// 64-bit. It takes the logarithms of F and D apart, so it differs from the path loss of
// the same path in the last digits.
float far_field_site_attenuation(float frequency_mhz, float distance_m, float transmit_gain_dbi,
                                 float receive_gain_dbi, float cable_loss_db,
                                 console::ErrorLatch& errors);

}  // namespace zephira::calc
