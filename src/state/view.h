// The window of the drawing plane that the canvas shows, and what the canvas last reported of it.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Button colours of the zoom buttons: light pink at rest, light green while a zoom is armed.
inline constexpr std::int32_t kZuumButtonRest = 16761087;   // &HFFC0FF
inline constexpr std::int32_t kZuumButtonArmed = 11206592;  // &HAAFFC0

struct ViewState {
  double GamenCX = 0;  // centre of the view, drawing units
  double GamenCY = 0;
  double GamenHaba = 0;        // width of the view, drawing units
  double GamenTakasa = 0;      // height: GamenHi * GamenHaba
  float GamenHi = 0;           // screen height / screen width, set once at start-up
  float PixelHaba = 0;         // canvas width in pixels - 3, set once at start-up
  std::int16_t ShokiHaba = 0;  // 300, the base width of the start view

  // The visible rectangle as the canvas last reported it (GamenShita is below GamenUe).
  double GamenHidari = 0;
  double GamenMigi = 0;
  double GamenUe = 0;
  double GamenShita = 0;

  float SentakHaba = 0;  // pick tolerance and half-size of a marker cross, drawing units

  // Extents found by the last extents computation.
  double HaniXmax = 0;
  double HaniXmin = 0;
  double HaniYmax = 0;
  double HaniYmin = 0;
  std::uint8_t HaniAri = 0;  // 1 when that computation found at least one entity
  // The z extents of the solids as last measured; 0 until a solid has been measured.
  double Block3DZmax = 0;
  double Block3DZmin = 0;
};

}  // namespace vn
