// The spheres built from points and from other solids: the three-arc piece's mesh, the meridian
// of a sphere down to a crossing point, and what the sphere builders share (the local frame of
// three points and the candidate blocks).
#pragma once

#include <array>

#include "kernel/vec.h"
#include "solid/build/sphere_mesh.h"

namespace vn {

struct Form1;
struct Block3DRecord;

// The last slot of a built sphere's layout: the mesh, its centre and the centre lines.
inline constexpr int kSphereLayoutLast = 1950;

// A frame of the sphere builders: a point is moved by -origin and turned by a about z, then d
// about y, then e about x; out() undoes both.
struct PointFrame {
  Vec3 origin;
  double a = 0, d = 0, e = 0;
  Vec3 into(Vec3 p) const;
  Vec3 out(Vec3 p) const;
};
// The frame with p1 at the origin and p2 on +x (no turn about x).
PointFrame frame_towards(Vec3 p1, Vec3 p2);
// The frame with p1 at the origin, p2 on +x and p3 in the x-y plane with y >= 0.
PointFrame frame_of(Vec3 p1, Vec3 p2, Vec3 p3);
// Slots 1..kSphereLayoutLast of b, built in frame t, moved out of it.
void layout_out_of_frame(Block3DRecord& b, const PointFrame& t);

// Re-meshes the work block 0 as the piece bounded by the three great-circle arcs between
// Pick3DTen entries 1, 2 and 3 (on the sphere of block 0's centre and radius): column k is the
// meridian from the pole above the centre down to boundary point k, the boundary's three arcs
// of 20 steps each in Pick3DTen entries 20..80. Entries 0, 4 and 10..14 are scratch.
void Kyuu3DSanEnkoSet(Form1& f);

// The 31 points of the meridian of the sphere (centre c, radius r) from its point towards `pole`
// down to the latitude of x, in the half-plane through the pole axis and x, in equal steps of
// polar angle. A point beyond the opposite pole by rounding only is taken at that pole; farther
// beyond raises run-time error 5.
std::array<Vec3, 31> sphere_meridian(Vec3 c, Vec3 pole, double r, Vec3 x);
// The same for the crossing point in the face scratch (Kouten3DVec entry 0), into vertex slots
// 0..30 of the work block 0.
void Kyuu3DKoutenEn(Form1& f, double cx, double cy, double cz, double px, double py, double pz,
                    double r);

}  // namespace vn
