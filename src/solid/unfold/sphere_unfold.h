// The sphere development: the rim of a sphere or cap laid out as a flat disc of the same area
// around a centre beside the solid (the chord from the pole keeps the area of the cap).
#pragma once

namespace vn {

struct Form1;

inline constexpr int kSphereRimPoints = 61;  // rim points 0..60, point 60 repeating point 0

// The tables of the last set-up: the direction of each rim point about the pole axis (radians)
// and its chord distance from the pole.
struct SphereUnfoldTables {
  double KyuuTenkaiKakudo[kSphereRimPoints] = {};
  double KyuuTenkaiGenchou[kSphereRimPoints] = {};
};
SphereUnfoldTables& KyuuTenkaiOf(Form1& f);

// Turns a copy of sphere block n (blocks 210 and 211) so that its pole lies on +x and fills the
// tables from the 61 rim points (slots 1840..1900).
void Kyuu3DTenkaiSet(Form1& f, int n);
// Draws the development of the sphere in slot 0 of Senhozon3D as one group: the closed yellow
// outline of 60 sides and the purple quarter lines from points 0, 15, 30 and 45 to the centre.
void Kyuu3DTenkaiPrint(Form1& f);

}  // namespace vn
