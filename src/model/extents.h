// Axis-parallel extents of the drawing into HaniXmax, HaniXmin, HaniYmax, HaniYmin and HaniAri.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The whole drawing: lines (no construction lines), circles and arcs, points, candidate
// circles and texts, dimension graphics, marked group members and solid projections included.
// Sentinels +-10,000,000; HaniAri 0 when any extent keeps its sentinel.
void ZentaiHani(Form1& f);
// The shown finite lines, circles and arcs and the points (plain, grouped and shown marked sets).
// Sentinels +-1,000,000.
void SenEnHani(Form1& f);
// The members of state g (construction lines included), and their centre in DaisyouChuusinX/Y.
void GroopHani(Form1& f, std::int32_t g);
// Widen the current extents by line i (a coordinate of exactly +-1,000,000 is skipped) or by
// the bounding box of circle or arc i.
void SenHani(Form1& f, std::int32_t i);
void EnHani(Form1& f, std::int32_t i);
// The group under the last click: the largest state below 200 of the line, circle, point and
// text candidates, into Groopkk.
void SentakGroopNo(Form1& f);

}  // namespace vn
