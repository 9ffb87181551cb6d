// The cutting conditions the condition dialog sets besides the speeds of the main window, and
// the results of the last cutting-time estimate.
#pragma once

#include <cstdint>
#include <string>

namespace vn {

struct NcConditions {
  float NcPiasJikan = 0;         // pierce time per pierce, seconds (0.2 stays 0.2)
  float NcLossJikan = 0;         // stop time per pierce and per sharp corner, seconds
  float NcItaatuMitubisi = 0;    // the plate thickness of the Mitsubishi lookup
  std::string NcZaishituSibuya;  // Shibuya material code "Z1".."Z3"
  std::string NcJoukenSibuya;    // Shibuya condition code "I0".."I10"
  std::string NcStopSibuya;      // Shibuya T1

  // The last estimate: minutes, cut down to hundredths, and the pierces counted.
  float NcGoukeiJikan = 0;
  std::int32_t NcPiasKazu = 0;
};

}  // namespace vn
