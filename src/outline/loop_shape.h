// The shape of a traced loop as the cutting path needs it: its corners with its arcs in short
// chords, for telling what lies inside it, how far a ray from a point on it runs inside before
// it meets the loop again.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/vec.h"
#include "state/loop_element.h"
#include "state/slots.h"

namespace vn {

struct Form1;

// The corners of elements 0..count-1 of the loop in travel order, each arc in chords of at most
// two degrees (the last corner joins the first, not repeated).
std::vector<Vec2> LoopCorners(const Form1& f, const Slots<LoopRecord>& loop, std::int32_t count);

// Where p lies against the closed loop of elements 0..count-1, its arcs taken as true arcs:
// 0 within `tol` of an element, else 1 inside, -1 outside (by the winding of the loop).
int LoopPointSide(const Form1& f, const Slots<LoopRecord>& loop, std::int32_t count, Vec2 p,
                  double tol);

// The distance along the unit direction u from p to the first point of the loop's elements
// that lies further than `beyond`; -1 when the ray meets none.
double LoopRayReach(const Form1& f, const Slots<LoopRecord>& loop, std::int32_t count, Vec2 p,
                    Vec2 u, double beyond);

}  // namespace vn
