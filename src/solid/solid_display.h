// The display of the solids: the projected wireframes in the drawing, the labels of the three
// view regions, the candidate solids, the drag of selected solids, the 3D point marks, the
// extents of the solids and the colours hidden in 3D.
#pragma once

#include <cstdint>

namespace vn {

struct Block3DRecord;
struct Form1;

// Draws the solids 0..100 in their display colours while the 3D mode is on (storing nothing),
// then the temporary 3D points.
void Block3DZenPrint(Form1& f);
// Draws block n as a projected wireframe and stores its projections.
void BLOCK0DRAW(Form1& f, std::uint8_t n);
// Draws solid n's wireframe in `colour` with the solid's own line style, storing nothing;
// centre lines and axes are white dash-dot unless `colour` is 0. Errors pass to the caller.
void Block3DIroPrint(Form1& f, int n, std::int32_t colour);
// Whether every slot solid `b`'s wireframe reads lies within its record. A solid whose counts
// run past its slots could never be drawn: each redraw would stop on it with error 9.
bool WireWithinSlots(const Block3DRecord& b);
// Settles every new solid 1..100 (state 3) and draws it again, storing its projection.
void Block3DShinkiPrint(Form1& f);
// Drags the selected solids by (dx, dy) about (cx, cy) at `angle` in the inverting mode.
void Block3DDragPrint(Form1& f, double cx, double cy, double dx, double dy, double angle);
// Draws and erases the labels of the plan, front and side view regions.
void SanmenMojiPrint(Form1& f);
void SanmenMojiKesu(Form1& f);
// Draws candidate solid `no` (block 110 + no) in red, and in the background colour.
void PatQKaku(Form1& f, double no);
void PatQKakuKesu(Form1& f, double n);
// Marks, or erases the mark of, the 3D point candidate Kouho3DTenNo.
void Ten3DMarkPrint(Form1& f);
void Ten3DMarkKesu(Form1& f);
// Widens HaniXmax, HaniYmax, HaniXmin, HaniYmin and the z extents by the vertices 1 to the
// vertex count of block n.
void Block3DMinMax(Form1& f, int n, double& z_max, double& z_min);
// Sizes the 3D window's view to the solids.
void Block3DHani(Form1& f);
// flag := -1 when the colour is one of the colours chosen as hidden in 3D, else 0.
void Iro3DHihyoujiHantei(Form1& f, std::int32_t colour, std::int16_t& flag);

}  // namespace vn
