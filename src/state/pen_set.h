// The pen variables loaded in one step: the ends of the line, or the circle or arc, that the next
// store or primitive takes. Only these fields change; the colour, line type and the construction
// flag stay as the caller set them.
#pragma once

#include "kernel/vec.h"
#include "state/pen.h"

namespace vn {

inline void set_pen_line(PenState& p, double x1, double y1, double x2, double y2) {
  p.PenX1 = x1;
  p.PenY1 = y1;
  p.PenX2 = x2;
  p.PenY2 = y2;
}

inline void set_pen_line(PenState& p, Vec2 a, Vec2 b) { set_pen_line(p, a.x, a.y, b.x, b.y); }

inline void set_pen_arc(PenState& p, double cx, double cy, double r, double start, double end) {
  p.PenCX = cx;
  p.PenCY = cy;
  p.PenR = r;
  p.PenKaishiKaku = start;
  p.PenShuuryouKaku = end;
}

}  // namespace vn
