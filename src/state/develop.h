// What the development dialog leaves for the main window, and the figure-composition values
// kept between two uses of the composition menu.
#pragma once

#include <cstdint>

namespace vn {

struct DevelopState {
  std::int16_t TenkaiSyurui = 0;     // development kind chosen in the dialog, 0 none or cancelled
  std::int16_t TenkaiOK = 0;         // -1 after the dialog's check of its values passed
  double GouseiMageKaku = 0;         // composition bend angle in degrees; 90 from the first use
  std::uint8_t GouseiBlockKazu = 0;  // development blocks made by compositions since the menu
  // One-sheet development (the mode itself is IchimaiTenkaiMode).
  double IMTBunkatuSuu = 0;       // division count of the development
  std::int16_t IMTKegakiSuu = 0;  // marking-line count
};

}  // namespace vn
