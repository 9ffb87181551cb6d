// The rounded corners of the rectangular transitions, shared by the ducts and the bucket: a
// corner between two outlines in parallel planes H apart is either triangulated strip by strip
// between its bottom and its top curve, or one straight pipe touching both of its walls,
// developed along its right section. Both are drawn as the same chain of strip lines.
#pragma once

#include <vector>

#include "kernel/vec.h"

namespace vn {

struct Form1;

// The 3D length between a point of the bottom outline and one of the top outline h above it.
double distance_3d(Vec2 bottom, Vec2 top, double h);

// The point at distance rp from p and rq from q on the left of p -> q (`left`) or on its right.
// A circle of radius 0 is its centre, so that the strip ends where the one before it ended;
// circles that do not meet leave p.
Vec2 outer_point(Vec2 p, double rp, Vec2 q, double rq, bool left);

// Unrolls a triangulated corner: from the developed ends B[0], T[0] of its first strip line,
// each next top point lies its diagonal from the last bottom point and a top step from the last
// top point, each next bottom point a bottom step from the last and its strip line from the new
// top point, all on the `left` side. `bottom` and `top` are the curves' points 0..n in plan.
void triangulate_corner(const std::vector<Vec2>& bottom, const std::vector<Vec2>& top, double h,
                        double bottom_step, double top_step, bool left, std::vector<Vec2>& B,
                        std::vector<Vec2>& T);

// A pipe corner: a straight pipe whose axis leans at psi from the horizontal and whose plan
// direction lies at `split` from the wall where it starts; `start` is that wall's angle in the
// pipe's right section, and `turn` how far round the section has gone from it.
//
// Where the pipe of radius r cuts a horizontal plane, measured from the point where it touches
// the starting wall: x along that wall towards the corner, y across it into the outline.
Vec2 pipe_plan_offset(double r, double start, double turn, double sin_psi, double split);
// The developed strip line at `across` (its arc length from the first) of the pipe of neutral
// radius r: its bottom end measured from the first strip line's bottom end, x outwards along the
// wall's edge and y up it, for the wall's edge at angle `edge` in the pattern. The bottom ends
// slide down the strip lines by how far the plane cuts the pipe below its first line.
Vec2 pipe_strip_offset(double r, double start, double turn, double across, double tan_psi,
                       double edge);
// The width of one strip of a pipe corner of neutral radius r, `step` of its turn, rounded down
// to 0.0001 so that a pattern is cut no wider than the plate goes round.
double pipe_strip_width(double r, double step);

// Stores the strip lines of a corner's developed points 0..n as one chain: for j = 0, 2, ...,
// B(j)-T(j), T(j)-T(j+1), T(j+1)-B(j+1), B(j+1)-B(j+2), and last B(n)-T(n).
void store_strip_chain(Form1& f, const std::vector<Vec2>& B, const std::vector<Vec2>& T, int n);

}  // namespace vn
