// The edits that change the shape of picked solids: the plate thickness, the 3D corner joint,
// the lengthening to another solid, the holes of a pipe, the joins of pipe shapes and the
// spheres made from points or from a solid of revolution.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Gives plate or pipe n the thickness typed into the x box.
void Itaatu3DHenkou(Form1& f, int n);
// Joins the two picked polygons or 3D lines at their corner: bend radius, division count (0
// an elbow for lines) and the colour of the new solids. The click points of the two picked
// lines are in Pick3DTen entries 20 and 21.
void KadoSyori3D(Form1& f, double radius, double divisions, std::int32_t colour);
// Lengthens the solid in slot 0 of Senhozon3D up to the solid in slot 1.
void Kouten3DStart(Form1& f);
// Lengthens the solid in slot 0 up to the 2D point (x, y) of a view region.
void Setsudan3DTen(Form1& f, double x, double y);
// Cuts the hole the pipe or sphere in slot 0 of Senhozon3D makes in the plate or pipe in slot 1
// (solid/holes/hole_builders.h).
void AnaAke3D(Form1& f);
// Joins the two pipe shapes or pipes a and b by strip faces (solid/pipes/strip_join.h).
void Block3DRenketu(Form1& f, int a, int b);
// Joins the pipe shape in slot 0 of Senhozon3D to the 3D point in slot 0 of Ten3DKensakuBlock.
void PipeKeiTenRenketsu(Form1& f);
// What the sphere through three points builds: the whole sphere, the cap the points' plane cuts
// off, or the piece the three arcs between the points bound.
namespace Kyuu3DTenShurui {
enum : std::uint8_t { Whole = 1, Cap = 2, ThreeArcs = 3 };
static_assert(Whole == 1 && Cap == 2 && ThreeArcs == 3);
}  // namespace Kyuu3DTenShurui

// The sphere through the points in Pick3DTen entries 1.., of `radius`, of a Kyuu3DTenShurui kind.
void Kyuu3DTenSakusei(Form1& f, float radius, std::uint8_t kind);
// The sphere of revolution in slot 0 of Senhozon3D as a development sphere.
void KaitentaiKyuuHenkan(Form1& f);

}  // namespace vn
