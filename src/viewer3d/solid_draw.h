// What the two displays of the solids in the 3D window share: the line patterns of the block
// line styles, the single edge, the face normal, and a primitive that is always ended.
#pragma once

#include <cstdint>

#include "platform/gl11.h"

namespace vn {

struct Form1;
struct Form4;

// The draw of each block type in one display.
using BlockDraw = void (*)(Form1& f, Form4& w, int b);
struct BlockKindDraws {
  BlockDraw sphere, elbow, surface_grid, plate, thick_plate, polyline, pipe, thick_pipe, line;
};
// Draws block b by the draw of its type; points, composition plates and the other types draw
// nothing.
void DrawBlockOfKind(Form1& f, Form4& w, int b, const BlockKindDraws& draws);

// The 16-bit line pattern of a block line style: 0 solid, 1 dashed, 2 dotted, 3 dash-dot,
// 4 dash-dot-dot; false for any other style (the caller decides what that keeps).
bool LineStylePattern(int style, std::uint16_t& pattern);

// One line from vertex v + c to vertex v + d of block b: the normal (1, 1, 1), the current colour
// white and the width 1 first; the stipple and the light colour stay as the caller set them.
// The two vertex numbers are 16-bit sums (overflow is run-time error 6).
void BlockNitenSenDraw(Form1& f, Form4& w, std::int16_t b, std::int16_t v, std::int16_t c,
                       std::int16_t d);

// A closed line through vertices first .. first + count − 1 of block b, seen from the reference
// point.
void BlockLineLoop(Form1& f, Form4& w, int b, int first, int count);

// MenHousen := the unit normal (P3 − P2) × (P1 − P2) of the plane through three points, which
// points to the side from which P1, P2, P3 turn counter-clockwise. Three points on one line
// leave MenHousen as it was. Coordinates too large to give a finite normal show the error box
// and leave it as it was too.
void MenHousenSet(Form1& f, Form4& w, double x1, double y1, double z1, double x2, double y2,
                  double z2, double x3, double y3, double z3);

// A primitive between Begin and End, ended when it goes out of scope: also when a run-time
// error leaves a drawing half way, so that the error box never finds the context inside a
// primitive.
class GlPrimitive {
 public:
  GlPrimitive(Gl11& gl, unsigned mode) : gl_(gl) { gl_.Begin(mode); }
  ~GlPrimitive() { gl_.End(); }
  GlPrimitive(const GlPrimitive&) = delete;
  GlPrimitive& operator=(const GlPrimitive&) = delete;

 private:
  Gl11& gl_;
};

}  // namespace vn
