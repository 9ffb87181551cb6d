// 3D points from the view regions of the canvas (kernel/view_region.h): a canvas point completed
// by the same point in a second view among the stored projection lines, the vertex of a clicked
// solid behind a click, both ends of a projection line, points from typed values and from two
// clicks in two views, and the vertices of a solid under a click.
#pragma once

#include <cstdint>

#include "kernel/vec.h"
#include "kernel/view_region.h"

namespace vn {

struct Form1;
struct Block3DPoint;

// Maps the canvas point (u, v): the coordinates its region shows, and in the candidate lists
// every value of the dropped coordinate found at a paired end of another line (a first end
// with first ends, a second with second ends). The first view's end must belong to a solid's
// projection line in the colour of line c; the second view's may be any line not of a colour
// hidden in 3D. Results in Ryouiki3DX, Y, Z (the first candidate, 0 when none) and the lists.
// With `on_axes` the other views' ends may also lie on the axes that bound their regions (a
// dropped coordinate of 0), and so may (u, v) itself when `seen_in` names the region it was
// picked in (the region of a click beside it on its line).
void Ryouiki3DTenKensaku(Form1& f, double u, double v, std::int32_t c, bool on_axes = false,
                         ViewRegion seen_in = ViewRegion::None);
// The vertex 1..2000 of the solid picked at click k (the work block when none) that the end of
// the picked line nearer the click is, trying the candidates in the order found (a vertex with
// a zero coordinate included, also when that end lies on the axis that bounds the view it was
// clicked in); 0 when the end maps to nothing, and also with
// "1の立体点がありません" when no candidate is a vertex.
std::int16_t Krick2Dto3DPointNoPP(Form1& f, std::uint8_t k);
// Both ends of line k as 3D points (first candidates only) in HeimenRitaiX1..Z2; zeros for an
// end that maps to nothing.
void Heimenten_RitaiTen(Form1& f, std::int32_t k);

// The point block of the typed x, y and z (Texty, Textr, Textx2) in work block 0, drawn and
// its projection stored.
void Ten3DTextPrint(Form1& f);
// The point block of the two clicks of markers 0 and 1 in two regions that share their common
// coordinate within 0.0008; Ten3DKrickFlag -1 and the markers cleared, or 0 and nothing built.
void Ten3DKrickPrint(Form1& f);
// The first vertex of block c under the click (u, v) into Pick3DTen entry 0, the shown
// coordinates from the click and the dropped one from the vertex; (0, 0, 0) when none.
void Ryouiki3DChouten(Form1& f, double u, double v, int c);
// Every vertex of block c under the click appended to Pick3DTen at Pick3DTenKazu, at most
// entries 0..100 over one click.
void Ryouiki3DChoutenZen(Form1& f, double u, double v, int c);

// Whether a vertex shows within 0.0008 of (u, v) in both coordinates of the click's region;
// then `point` is the click's two coordinates with the vertex's dropped one.
bool ChoutenUnderClick(double u, double v, const Block3DPoint& vertex, Vec3& point);

// The work block 0 as a shown point block (type 10, one vertex) at p; its colour is the
// caller's.
void WorkPointBlockSet(Form1& f, Vec3 p);

// Entry k (0..100) of Pick3DTen, three doubles from 3k.
Vec3 Pick3DTenAt(Form1& f, int k);
void SetPick3DTen(Form1& f, int k, Vec3 p);

}  // namespace vn
