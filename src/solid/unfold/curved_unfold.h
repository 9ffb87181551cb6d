// The development of a curved-surface solid (type 12): its grid of M sections of N points (point
// r of section k in slot r + 44 (k - 1)) laid flat by area (strip by strip through the pipe
// unfolding) or by true length (each point from its distances to two points already placed), the
// bend measures of its grid points and the bend marks drawn on the pattern.
#pragma once

#include <cstdint>

#include "state/block_array.h"

namespace vn {

struct Form1;

// Work blocks of the development: the turned surface that gives the true lengths, the pattern
// (developed x, y of grid point slot g in slot g), the bend measures, and the neighbourhood of
// one grid point before and after levelling.
inline constexpr int kSurfaceTurned = kThirdScratchBlock;
inline constexpr int kSurfacePattern = 210;
inline constexpr int kSurfaceBends = 249;
inline constexpr int kBendNeighbourhood = 201;
inline constexpr int kBendLevelled = 202;

// The slot of grid point r (1..N) of section k (1..M).
inline constexpr int SurfaceSlot(int r, int k) { return r + kGridRowPitch * (k - 1); }

// The bend measures of every inner grid point of block n into work block 249: x the largest, y
// the smallest of its four bending sums (radians); the other slots keep the blank template.
void Kyokumen3DGrid(Form1& f, int n);
// Grid point i of block n and its eight neighbours i + 1, i - 43, i - 44, i - 45, i - 1, i + 43,
// i + 44, i + 45 into slots 0..8 of work block 201.
void Mesh3DKinbouCopy(Form1& f, std::int32_t i, int n);
// Vertices 1..m of block a into block b, moved so that (cx, cy, cz) is the origin and turned so
// that vertex 1 lies on +x and vertex m - 1 in the plane z = 0 with y >= 0.
void Mesh3DKaitenHeimen(Form1& f, int a, int b, double cx, double cy, double cz, int m);
// The four bending sums of the neighbourhood in block 201: the largest into HaniXmax, the
// smallest into HaniXmin.
void Mesh3DMagariKeisan(Form1& f);

// Develops the curved surface picked first (Senhozon3D(0)) by the method chosen in the dialog
// (KyokumenTenkaiHouhou 1 by area, 2 by true length; anything else develops nothing) and stores
// the pattern as one group: its boundary in yellow, a point on its first grid point, its bend
// marks and, when the section command started it, the crossings of the other shown solids with
// the surface; its smallest x on x = 100 and its largest developed y on y = 50. A development
// that cannot go on shows "展開できません" and stores nothing.
void Kyokumen3DTenkai(Form1& f);
// Places grid slot c of the pattern from the placed slots a and b and its true distances to them
// (work block 103), on the left of a -> b for side 1, on its right for 0. False, leaving c, when
// the two circles do not meet.
bool KyokumenTenHaichi(Form1& f, std::int32_t a, std::int32_t b, std::int32_t c, std::uint8_t side);
// Places the inner rungs 2..M - 1 of the developed band in work block 110 on row r of the
// pattern: each rung's line is crossed with the row (0.01 beyond a segment's ends still counts),
// the crossing becomes (r, k) and its far end (r + dir, k). False when a rung meets no segment.
bool KyokumenObiKouten(Form1& f, int M, int r, int dir);

// The bend marks of the development of block n placed with ox, oy: purple solid lines where the
// largest measure bends above 0.01, white one-dot chain lines where the smallest is below -0.01,
// each to the neighbour with the nearest measure (within 0.01).
void KyokumenOrisenPrint(Form1& f, int n, double ox, double oy);
void OrisenMaxStock(Form1& f, std::int32_t g, double value, double ox, double oy);
void OrisenMinStock(Form1& f, std::int32_t g, double value, double ox, double oy);

}  // namespace vn
