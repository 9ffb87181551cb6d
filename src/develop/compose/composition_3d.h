// Figure composition in 3D: each figure taking part becomes a development block of the block
// array (its outline at z = 0 in block b, the same at the plate thickness in block b + 60, and in
// block b + 20 the drawing points with the line number as z, the lookup from a drawing line to
// its 3D segment); a joining folds the moving figure's block onto the base block along the bend;
// the folded blocks go into the drawing as lines, turned as the 3D window shows them.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Block layout of the development blocks.
inline constexpr int kDevelopBlockLast = 19;  // blocks 0..19 hold figures
inline constexpr int kLookupOffset = 20;      // block b + 20: drawing points of block b
inline constexpr int kThicknessOffset = 60;   // block b + 60: block b at the plate thickness
inline constexpr int kDevelopPointsMax = 1998;
inline constexpr std::int16_t kSegmentNotFound = 200;

// Three points of one figure: [0] an end of a segment, [1] its other end, [2] a third vertex of
// the same block off both ends.
struct Segment3D {
  double x[3] = {0, 0, 0}, y[3] = {0, 0, 0}, z[3] = {0, 0, 0};
};

// The segment buffers: the last search's result, its copies for the base and the moving copy.
struct Composition3DBuffers {
  Segment3D Tenkai3DSenBuf;
  Segment3D KijunSen3D;
  Segment3D IdouSen3D;
};
Composition3DBuffers& composition_3d_buffers();

// The palette index 0..7 of a colour in IroTable; 0 for a colour outside the palette.
std::uint8_t IroBangou(const Form1& f, double colour);

// Writes (x, y, z) as 32-bit floats into vertex slot j of block b.
void Block3DTenSet(Form1& f, int b, int j, double x, double y, double z);

// Builds development block b (0..19), its lookup b + 20 and its thickness layer b + 60 from the
// lines and arcs of state g; the plate thickness is the number in Textx, which also becomes
// GouseiItaatu. Arcs become chains of chords, one per 8 degrees. A group of more outline points
// than the blocks hold is refused with a message in Text1 and leaves the blocks as they were:
// false then.
bool GroopSen3DHenkan(Form1& f, std::int32_t g, int b, double a);

// The development block (0..19) holding the segment of drawing line `line` that has an end
// within 0.1 of (x, y), with the segment and a third vertex in Tenkai3DSenBuf; 200 when there
// is none.
std::int16_t Tenkai3DSenKensaku(Form1& f, std::int32_t line, double x, double y);

// Moves blocks n and n + 60 into the bend frame (origin c, bend edge along x at angle theta) and
// folds them about the edge by the bend angle phi; t is the offset of the base's thickness
// layer, used for negative bend angles. M2, the moving figure's third point, tells its side.
void Block3DKaitenZ(Form1& f, int n, double theta, double phi, double cx, double cy, double cz,
                    double t);
// Carries blocks n and n + 60 out of the base's bend frame: about x by e, in x-z by d, about z
// by gamma, then shifted by (fx, gy, hz).
void TenkaiBlockKaiten(Form1& f, int n, double gamma, double d, double e, double fx, double gy,
                       double hz);

// The development blocks drawn into the drawing as lines: turned by the 3D window's rotation
// record (block 0, slot 2001), projected and placed at the offset in block 0, slot 2002.
void Tenkai3DSenOut(Form1& f);

}  // namespace vn
