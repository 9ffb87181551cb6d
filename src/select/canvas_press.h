// A press on the drawing canvas as the commands' press steps see it, and the point a step takes
// from the press. A step tells the press chain whether the press ends there (StepFlow).
#pragma once

#include <cstdint>

#include "interaction/event_rows.h"

namespace vn {

struct Form1;

// The press as the blocks see it. A block may overwrite X and Y; later tests see the new point.
struct MouseDownPress {
  std::int16_t Button = 0;  // 1 left, 2 right, 4 middle
  std::int16_t Shift = 0;   // not used: held keys reach the blocks through the key flags
  float X = 0;              // drawing units, y up
  float Y = 0;
};

// The point a block takes from a press: the left button snaps (KrickTenKensaku) and gives the
// point found, false when nothing was found; the middle button gives the raw press point; the
// right button gives no point.
bool TakePressPoint(Form1& f, const MouseDownPress& p, double& x, double& y);

// The snapped point of a click (KrickTenKensaku), only when the snap found exactly one point: a
// click between two candidates is ambiguous and gives no point.
bool TakeSingleSnap(Form1& f, const MouseDownPress& p, double& x, double& y);

}  // namespace vn
