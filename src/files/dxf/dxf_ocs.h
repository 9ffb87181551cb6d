// Plane maps of the DXF reader: the affine map of a block insertion, and the map from an
// entity's object coordinate system (the plane its extrusion direction stands on) to the
// drawing's x-y plane. Circles, arcs, polylines and texts are written in the plane of their
// extrusion; mirroring tools write them with the extrusion (0, 0, -1), whose plane seen from
// above is turned round in x.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "files/dxf/dxf_pairs.h"

namespace vn {

// x' = a x + b y + tx, y' = c x + d y + ty.
struct DxfAffine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  void apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + b * y + tx;
    oy = c * x + d * y + ty;
  }
  void vec(double x, double y, double& ox, double& oy) const {
    ox = a * x + b * y;
    oy = c * x + d * y;
  }
  double det() const { return a * d - b * c; }
};

// The map that applies `inner` first, then `outer`.
DxfAffine DxfCompose(const DxfAffine& outer, const DxfAffine& inner);

// Whether the map keeps circles circles (rotation, uniform scale, mirror).
bool DxfSimilar(const DxfAffine& m);

// The extrusion direction of an entity (groups 210, 220, 230); (0, 0, 1) when not given.
struct DxfExtrusion {
  double x = 0, y = 0, z = 1;
  // Takes the pair when it is one of the three groups; true when it was.
  bool take(const DxfPair& p);
  // The plane is the drawing's own: nothing to map.
  bool world() const;
  // The object coordinates (x, y) at the height `elevation` above the plane, seen from above
  // (the z of the world coordinates dropped), by the arbitrary-axis rule.
  DxfAffine map(double elevation) const;
};

// The direction of (x, y) in degrees (-180 to 180), with the reader's value of pi.
inline double DxfDegreesOf(double x, double y) { return DegreesWith(std::atan2(y, x), kFullPi); }

// An arc in degrees, counter-clockwise from a0 to a1; `full` for a whole circle.
struct DxfArc {
  double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 360;
  bool full = false;
};

// Whether two angles (degrees) make a whole circle: a whole number of turns apart, not equal.
bool DxfArcIsFull(double a0, double a1);

// The arc through a map that keeps circles circles: its centre and radius mapped, and its ends
// (a mirroring map reverses its direction, so they swap). The point set is the mapped one.
DxfArc DxfMapArc(const DxfAffine& m, const DxfArc& arc);
// The directions of an arc's ends (cosine and sine of its start and end angles).
struct DxfArcEnds {
  double c0 = 1, s0 = 0, c1 = 1, s1 = 0;
};
DxfArcEnds DxfEndsOf(const DxfArc& arc);
// The same with the directions of its ends worked out before (an arc of a block placed many
// times): the very values of the map above. Inline: the block placement maps every arc of every
// copy through it, and the arc it gives back then stays in registers rather than being written
// out and read back at once.
inline DxfArc DxfMapArc(const DxfAffine& m, const DxfArc& arc, const DxfArcEnds& ends) {
  DxfArc out;
  m.apply(arc.cx, arc.cy, out.cx, out.cy);
  const double det = m.det();
  out.r = arc.r * std::sqrt(std::fabs(det));
  out.full = arc.full;
  if (arc.full) {
    out.a0 = 0;
    out.a1 = 360;
    return out;
  }
  double sx, sy, ex, ey;
  m.vec(ends.c0, ends.s0, sx, sy);
  m.vec(ends.c1, ends.s1, ex, ey);
  double s = DxfDegreesOf(sx, sy), e = DxfDegreesOf(ex, ey);
  if (det < 0) std::swap(s, e);
  out.a0 = s;
  out.a1 = e;
  return out;
}

// The points of an arc through any map (a map that stretches it makes it elliptic): the
// arc's span cut into pieces of at most 1/96 of a turn, both ends included.
std::vector<double> DxfArcPoints(const DxfAffine& m, const DxfArc& arc);

// The arc of a bulged segment from (x1, y1) to (x2, y2) (bulge = tan of a quarter of the
// included angle, counter-clockwise from the first end when positive). False when the segment
// is straight (no bulge or no length).
bool DxfBulgeArc(double x1, double y1, double x2, double y2, double bulge, DxfArc& arc);

}  // namespace vn
