// Small routines the unfoldings share: the arc-to-chord ratio of three ring vertices, a vertex
// copy, the turn of a pipe's hole outlines with the strip being folded, and the x and y extent of
// a block that places a flat pattern.
#pragma once

#include <functional>

#include "state/block_array.h"

namespace vn {

struct Form1;
struct Block3DPoint;

// The work block the unfoldings move; its hole outlines are what the hole turns change.
inline constexpr int kUnfoldWork = kWorkCopyBlock;
// The second work block: the reference surface of a pipe with plate thickness.
inline constexpr int kUnfoldReference = kReferenceCopyBlock;

// Arc length over chord length of the first chord of the circle through vertices k, k + 1 and
// k + 2 of block n, or 1.0 when the chords differ by more than 1 %, the turn between them is 0
// or above a quarter of pi, or the turn differs by more than 1 % from the turn last accepted in
// this unfolding. The accepted turn is kept in the memory below.
float Santen3DKochouHi(Form1& f, int n, int k);
// The turn between the chords that Santen3DKochouHi last accepted (radians, 0 for none).
float& arc_chord_memory(Form1& f);
// Every unfolding starts with an empty memory, so that a pipe of another division is measured
// by its own ring and not refused against the turn of the last pipe.
void reset_arc_chord_memory(Form1& f);

// x, y, z of vertex s of block b into vertex d of block a; the vertex's tag, code and link stay.
void Ten3DCopy(Form1& f, int a, int b, int d, int s);

// Turns the hole-outline vertices of the work block about its x axis by t and shifts their y by
// dy: face A's run 601 where the vertex's strip number is k or more, run 801 where it is more than
// k; face B's runs 1601 and 1801 where it is k + 300 or more. Block n gives the runs' counts; a run
// of one point or none is left alone.
void AnaTen3DKaitenOmote(Form1& f, int n, int k, double t, float dy);
void AnaTen3DKaitenUra(Form1& f, int n, int k, double t, float dy);
// The same hole-outline vertices of the work block (those the turns above move for k, of face A
// or of face B) handed to `step` one by one.
void each_hole_point_beyond(Form1& f, int n, int k, bool face_b,
                            const std::function<void(Block3DPoint&)>& step);

// HaniXmax, HaniXmin, HaniYmax, HaniYmin := the x and y extent of vertices 1 .. count of block n
// (and 1001 .. 1001 + count for a pipe or cone); +-100000 when there is no vertex.
void Block3DWaku(Form1& f, int n);

}  // namespace vn
