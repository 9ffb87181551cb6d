// Turning, mirroring, scaling and dragging the selected solids.
#pragma once

namespace vn {

struct Form1;

// The centre of a turn or a drag at the 2D point (x, y): KaitenChuusinX, KaitenChuusinY become
// the point, and Ryouiki3DFlag -1 when it lies in a view region, else 0.
void Kaiten3DChuusinSet(Form1& f, double x, double y);
// Turns the selected solids by KaitenKaku about (cx, cy) of the view region of that point.
void Block3DHanten(Form1& f, double cx, double cy);
// Turns the selected solids by KaitenKaku about the 3D line picked in slot 0 of Senhozon3D.
void Block3DKaitenJiku(Form1& f);
// Mirrors the selected solids in the 2D line `line` picked at (x, y).
void Block3DMirror(Form1& f, long long line, double x, double y);
// Scales the selected solids by `factor` about (cx, cy, cz).
void Block3DKakudai(Form1& f, double factor, double cx, double cy, double cz);
// Moves and turns the selected solids by the drag from the base point: centre (cx, cy),
// offset (dx, dy), angle in degrees.
void Block3DDragIdou(Form1& f, double cx, double cy, double dx, double dy, double angle);

}  // namespace vn
