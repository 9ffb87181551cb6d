// The geometry of moving, turning, mirroring and scaling solids, on plain values: what a drag
// or a turn drawn in one view region of the canvas does to a 3D point, and the turn about a 3D
// axis done the way the solid store does it, through single-precision steps.
#pragma once

#include "kernel/vec.h"
#include "kernel/view_region.h"

namespace vn {

// The point whose canvas image in region r is its old image moved by (dx, dy) and then turned
// by `degrees` (counter-clockwise) about the canvas point (cx, cy). Only the two coordinates the
// region shows change; a point of no region stays.
Vec3 RegionMotion(ViewRegion r, Vec3 p, double cx, double cy, double dx, double dy, double degrees);

// The point whose image in region r is mirrored in a 2D line: (fx, fy) is the foot of the
// perpendicular from p's image on that line. The coordinate the region hides stays.
Vec3 RegionMirror(ViewRegion r, Vec3 p, double fx, double fy);

// The canvas image of p in region r ((0, 0) for no region).
inline Vec2 RegionImage(ViewRegion r, Vec3 p) { return ViewProjection(r, p); }

// p scaled by k about c, in doubles.
Vec3 ScaledAbout(Vec3 p, Vec3 c, double k);

// The frame of a turn about the axis P -> Q: the plan direction alpha of the axis and its
// elevation beta (radians).
struct AxisFrame {
  Vec3 p;
  double alpha = 0, beta = 0;
};
AxisFrame AxisFrameOf(Vec3 p, Vec3 q);

// p turned by `theta` radians about the axis of `frame` (counter-clockwise seen from Q towards
// P), each intermediate position rounded to single precision. With `keep_level` the turn back
// out of the axis frame is left out: the result lies in the frame whose +x is the axis, moved
// back to P.
Vec3 AxisTurn(const AxisFrame& frame, Vec3 p, double theta, bool keep_level);

}  // namespace vn
