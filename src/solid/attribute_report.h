// The attribute report of a clicked solid: its plate thickness and edge length, the divisions
// and generator length of a pipe, the centre and radius of a sphere or an elbow, the ends and
// length of a 3D line, the size of a curved surface; or the coordinates of a clicked 3D point.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The distance between vertex slots a and b of block n, rounded half up to 0.001.
double Block3DTenKyori(const Form1& f, int n, int a, int b);
// The pipe report for clicked vertex slot b of pipe n: the generator (or its piece up to the cut
// point) through a rim vertex or a cut point, the chord of a hole outline; other slots write
// nothing.
void Block3DZokuseiHyouji(Form1& f, int n, std::int32_t b);
// The generator report for the segment from slot v to slot v + c.
void Block3DBosenHyouji(Form1& f, int n, int v, int c);
// The hole-outline report for slot b.
void Block3DEnkoHyouji(Form1& f, int n, int b);
// The left click of the attribute report at (x, y).
void Block3DZokuseiKrick(Form1& f, double x, double y);

}  // namespace vn
