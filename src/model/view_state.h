// The window of the drawing plane that the canvas shows, and what the canvas last reported of it.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Button colours of the zoom buttons: light pink at rest, light green while a zoom is armed.
inline constexpr std::int32_t kZuumButtonRest = 16761087;   // &HFFC0FF
inline constexpr std::int32_t kZuumButtonArmed = 11206592;  // &HAAFFC0

struct ViewState {
  double GamenCX = 0;        // centre of the view, drawing units
  double GamenCY = 0;
  double GamenHaba = 0;      // width of the view, drawing units
  double GamenTakasa = 0;    // height: GamenHi * GamenHaba
  float GamenHi = 0;         // screen height / screen width, set once at start-up
  float PixelHaba = 0;       // canvas width in pixels - 3, set once at start-up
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
};

// Sets the canvas's user coordinate system from the view: upper-left corner
// (GamenCX - GamenHaba/2, GamenCY + GamenHi*GamenHaba/2), lower-right corner
// (GamenCX + GamenHaba/2, GamenCY - GamenHi*GamenHaba/2); x to the right, y upward.
void ApplyView(Form1& f);

// The start view, in the two steps the start-up takes around the layout of the controls:
// first ShokiHaba 300 and the canvas scaled to a view 300 wide about the origin, with GamenCX,
// GamenCY 0 and GamenHaba 300; after the layout GamenHaba 1.2 times that (360), GamenTakasa
// GamenHi times it, and the view applied. GamenHi and PixelHaba are set before.
void StartViewFirstScale(Form1& f);
void StartViewFinal(Form1& f);
// Both steps for a canvas of the given width in pixels and screen aspect (height / width).
void StartView(Form1& f, int canvas_width_px, float gamen_hi);

// Ends the window-zoom mode: ZuumMode 0, both zoom buttons back to light pink.
void ZuumReset(Form1& f);

}  // namespace vn
