// What the arc through three points and the perpendicular bisector leave on the main window.
#pragma once

#include <cstdint>

namespace vn {

struct ThreePointArcState {
  // The arc through three points: the points it was given, and -1 when it refused the arc.
  double SakuzuX1 = 0, SakuzuY1 = 0, SakuzuX2 = 0, SakuzuY2 = 0, SakuzuX3 = 0, SakuzuY3 = 0;
  std::int16_t SantenEnkoNG = 0;
  // The perpendicular bisector left by SuichokuNitoubunSen: angle (degrees) and intercept.
  double NitoubunKaku = 0, NitoubunSeppen = 0;
};

}  // namespace vn
