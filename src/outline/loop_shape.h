// The shape of a traced loop as the cutting path needs it: its corners with its arcs in short
// chords, for telling what lies inside it, how far a ray from a point on it runs inside before
// it meets the loop again, and the lead-in that fits inside an inner contour.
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

// The distance along the unit direction u from p to the first point of the loop's elements
// that lies further than `beyond`; -1 when the ray meets none.
double LoopRayReach(const Form1& f, const Slots<LoopRecord>& loop, std::int32_t count, Vec2 p,
                    Vec2 u, double beyond);

// The lead-in into the closed inner loop just traced (LoopGenzai), entered at `entry` and
// pierced along the unit direction `inward` into it: the typed `lead` when it fits, else as
// long as the hole lets it be: at most half the way across along `inward` (a pierce point near
// or beyond the far side would be in the part), and shorter again until the straight lead-in,
// and on the Komatsu machines the lead-in and lead-out arcs beside it, lie inside the loop.
double InnerLeadThatFits(const Form1& f, Vec2 entry, Vec2 inward, double lead);

}  // namespace vn
