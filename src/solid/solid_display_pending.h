// Solid display services the redraws, the zoom overlay and the marked sets call; not built yet
// (see PENDING.md).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Draws every solid as a projected wireframe while the 3D mode is on; does nothing yet.
void Block3DZenPrint(Form1& f);
// Draws the labels of the plan, front and side regions; does nothing yet.
void SanmenMojiPrint(Form1& f);
// Draws candidate solid `no` (block 110 + no) in red; does nothing yet.
void PatQKaku(Form1& f, double no);
// Drags the selected solids by (dx, dy) about (cx, cy) at `angle` in the inverting mode; does
// nothing yet.
void Block3DDragPrint(Form1& f, double cx, double cy, double dx, double dy, double angle);
// Draws solid n's wireframe in `colour` with the line style EnkoSenshu, storing nothing; does
// nothing yet.
void Block3DIroPrint(Form1& f, int n, std::int32_t colour);

}  // namespace vn
