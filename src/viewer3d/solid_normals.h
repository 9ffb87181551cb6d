// The outward normals of the solids' faces for the surface display, in block coordinates and of
// unit length (zero where a face or a vertex gives no direction).
#pragma once

#include <vector>

#include "kernel/vec.h"

namespace vn {

struct Form1;

// A mesh of `rows` rows of `columns` vertices, vertex (i, j) in slot first + stride·i + j of
// block b: the normal at each vertex (index columns·i + j), the cells around it summed, shared
// by the vertices that lie at one place (the seam, the poles), and turned away from the centre
// of each row. For the rings of spheres, elbows and bodies of revolution.
std::vector<Vec3> MeshVertexNormals(const Form1& f, int b, int rows, int columns, int first,
                                    int stride);

// The same mesh as a tube of circular cross-sections (an elbow): each vertex lit away from
// the centre of its row, which is exact also at the tube's two open ends.
std::vector<Vec3> RingNormals(const Form1& f, int b, int rows, int columns, int first,
                              int stride);

// The Newell normal of the closed outline through slots first .. first + count − 1 of block b:
// its length is twice the outline's area, its direction the side from which it runs
// counter-clockwise.
Vec3 OutlineNormal(const Form1& f, int b, int first, int count);

// The unit vector of v, or zero.
Vec3 UnitOrZero(Vec3 v);

// A pipe's axis from the centres of its two end rings (slots 1..c and 1001..1000 + c of block
// b, a last slot repeating the first counted once).
struct PipeAxis {
  Vec3 origin, direction;  // direction: unit, from end 1 to end 2; zero when the ends meet
  // The unit vector from the axis to p, square to it.
  Vec3 Radial(Vec3 p) const;
  // The mean distance from the axis of slots first .. first + count − 1 of block b.
  double MeanRadius(const Form1& f, int b, int first, int count) const;
};
PipeAxis PipeAxisOf(const Form1& f, int b, int count);

}  // namespace vn
