// What the arcs through three points, the ellipse, the curves through passing points and the
// text strokes keep on the main window between and during their calls.
#pragma once

#include <cstdint>
#include <vector>

#include "state/slots.h"

namespace vn {

struct CurveState {
  // The samples of the curve built last, numbered from 1 (slot 0 not used).
  Slots<double> HokanTenX = Slots<double>(6), HokanTenY = Slots<double>(6);
  std::int32_t HokanTenKazu = 0;
  // Samples per spline in 3D mode.
  std::uint8_t Kyokusen3DTensu = 0;
  // The spline work arrays, entries 0..n (entry n not used).
  std::vector<double> SplineX, SplineY, SplineT, SplineZX, SplineZY;

  // One quadratic curve piece: start, control point, end, and the next vertex of the caller.
  double NijiX0 = 0, NijiY0 = 0, NijiX1 = 0, NijiY1 = 0, NijiX2 = 0, NijiY2 = 0;
  double NijiX3 = 0, NijiY3 = 0;

  // Text to strokes: the width factor, set from the width-ratio box by Enter there, by the
  // right click and by picking a text (the stroke font is chosen by MojiCtrlFlag, which Ctrl
  // turns on and off while the outline-text command is armed).
  double GaikeiHabaHi = 1;
};

}  // namespace vn
