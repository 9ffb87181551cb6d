// The 3D parallel move and move-copy of the selected solids, and the small routines on one
// vertex or edge that the solid operations share.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Takes one clicked 2D point for the displacement. The view region is told by the signs: upper
// left (-x, z), lower left (-x, -y), lower right (z, -y); two clicks in one region complete a
// displacement (Ryouiki3DFlag -1), and pairs given in two regions add up.
void Idou3DTenSet(Form1& f, double x, double y);
// Copies every selected solid (state 2) by the displacement as new solids (state 3): a move
// (edit kind 1) blanks the sources and keeps the colour, a move-copy (kind 2) takes GenzaiIro.
// Vertex slots 2001..2010 hold no points and are not shifted.
void Block3DIdouFukusei(Form1& f);

// Plane rotations of vertex j of block n by -a about (c1, c2); results in Kaiten3DX/Y/Z,
// relative to the centre. The third result keeps its value.
void Ten3DKaitenXY(Form1& f, double a, int n, int j, double c1, double c2);
void Ten3DKaitenXZ(Form1& f, double a, int n, int j, double c1, double c2);
void Ten3DKaitenYZ(Form1& f, double a, int n, int j, double c1, double c2);
void Ten3DKaitenZY(Form1& f, double a, int n, int j, double c1, double c2);
// Length of line block n (slot 1 to 1001) and of the edge j to j + 1, rounded half up to 4
// decimals.
double Sen3DNagasa(const Form1& f, int n);
double Hen3DNagasa(const Form1& f, int n, int j);
// -1 when line block n's ends differ by 0.1 or more in x, y or z; 0 otherwise.
std::int16_t Sen3DNanameHantei(const Form1& f, int n);

}  // namespace vn
