// A solid from a loop figure drawn in one view region: every point of the traced loop becomes a
// vertex of the work block 0, its two shown coordinates from its own view and the third from the
// other two views, where the same part is drawn in the same colour and line type. The 3D type of
// the x box makes it a plate without thickness, a pipe section or a chain of line solids.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The outcome of the last vertex walk: its vertex count and whether it went through.
struct LoopRittaiKekka {
  std::int16_t count = 0;
  std::int16_t ok = 0;  // -1 success, 0 failure
};

// The walk's outcome kept for the main window f.
LoopRittaiKekka& LoopRittaiKekkaOf(Form1& f);

// Builds block 0 from the traced loop, divides a plate's face, blanks the source figures and
// draws the block.
void LoopRittaiSakusei(Form1& f);
// The vertex walk into slots 1..n of block 0; the outcome in LoopRittaiKekkaOf(f).
void LoopRittaiTenSet(Form1& f);
// The view region of the loop by the signs of its element ends: 3 lower left, 2 upper left,
// 4 lower right, 0 anything else.
std::uint8_t LoopRyouikiHantei(Form1& f);
// Blanks the plain lines and arcs of the loop's colours and line types outside the upper-right
// quadrant, so the views the solid was built from give way to its projection.
void LoopZukeiWhite(Form1& f);

}  // namespace vn
