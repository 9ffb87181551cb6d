// The corner of two lines in a plane frame, shared by the 3D corner of line blocks and the plan
// of the lobster-back elbow: where the lines meet, which of their ends stay, the bend angle and
// the polyline of a lobster-back elbow at an offset from its centre line. Pure geometry.
#pragma once

#include <string>
#include <vector>

#include "kernel/vec.h"

namespace vn {

inline constexpr const char* kParallelLines = "線の角度は180度である";
inline constexpr const char* kStraightLines = "角度が１８０だ";
inline constexpr const char* kRadiusTooLarge = "半径が大き過ぎます｡";

// The two lines in a frame in which line A runs along +x from its first end (the origin):
// b1, b2 the ends of line B, pick_a_x the x of the pick on A and pick_b_y the y of the pick on B.
struct PlaneCornerLines {
  Vec2 a1, a2, b1, b2;
  double pick_a_x = 0, pick_b_y = 0;
};

// The corner and the ends that remain: the end of A and of B on the side of each pick (or the
// farther one from the other line when both ends lie on one side).
struct PlaneCornerEnds {
  Vec2 far_a, corner, far_b;
};

// False when line B's ends lie at exactly equal distances from A's axis (parallel lines, or a
// line B cut in half by A's axis): kParallelLines.
bool PlaneCornerFind(const PlaneCornerLines& in, PlaneCornerEnds& out);

// Whether the bend angle h (0..pi) is too close to 0 or pi to make a corner: kStraightLines.
bool BendIsStraight(double h);

// The prompt text of the bend angle h in radians: degrees cut to three decimals.
std::string BendAngleText(double h);

// The lobster-back polyline of `pieces` pieces (at least 2) at offset e from the centre line
// (e > 0 toward the inside of the bend), in the frame in which the far end of A is the origin,
// the corner (xc, 0) lies on +x and the far end of B at far_b turns the line by h to the left:
// q[0] on the perpendicular to A through its far end, q[pieces] on that to B through its far
// end, and the mitre joints between on tangents of the bend circle of radius r - e about
// (xc - r tan(h/2), r). False (kRadiusTooLarge) when the first joint falls before the far end
// of A; q is written either way.
bool LobsterPolyline(double xc, double r, double h, int pieces, double e, Vec2 far_b,
                     std::vector<Vec2>& q);

// Whether a typed division count d is a whole number from 0 on.
bool WholeCount(double d);

}  // namespace vn
