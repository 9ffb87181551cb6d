// The geometry of the solid operations on the block array: the crossing of a line with a face in
// the face scratch (BlockStore::SolidKernel), the inside test of that face, face loading, the
// cutting square, the solid vertex behind a clicked line, sections of blocks by the face, the
// levelling turns, the probes of the plate intersections and the arc division of ring faces.
// None of them draws.
#pragma once

#include <cstdint>

#include "kernel/plane_turn.h"

namespace vn {

struct Form1;
struct Block3DRecord;
struct Block3DPoint;

// (u, v) turned by -a_rad in place, as turn_by_minus gives it.
inline void TurnInPlace(double& u, double& v, double a_rad) {
  const PlaneTurn t = turn_by_minus(u, v, a_rad);
  u = t.u;
  v = t.v;
}
// Turns a vertex by -a in the plane of its coordinates u and w, as turn_by_minus does, given
// cos a and sin a; the vertex keeps single precision.
void TurnVertex(Block3DPoint& p, float Block3DPoint::*u, float Block3DPoint::*w, double cos_a,
                double sin_a);
// TurnVertex on vertices first..last of block b, by a_rad.
void TurnVertices(Block3DRecord& b, int first, int last, float Block3DPoint::*u,
                  float Block3DPoint::*w, double a_rad);

// The line Kouten3DVec(1)-(2) against the face Men3DTen(1..Men3DTenKazu): the crossing with the
// face plane in Kouten3DVec(0) and the three flags. The face is turned into its own frame through
// blocks 141..143. An error (a face of more than 999 vertices) shows the number and its
// description and ends the test with what was written.
void MenSen3DKouten(Form1& f);
// Whether Kouten3DVec(0), in the face frame, lies on the face of block 143: MenNaiFlag.
void MenSenKoutenHantei(Form1& f);
// The enclosing directions of the probe point (px, py) among the edges of block 143.
void MenNaiTenHantei(Form1& f, double px, double py);

// Men3DTen(1..4) = vertices b, b + 1, b + c + 1, b + c of block n.
void Block3DMen4Ten(Form1& f, int n, std::int32_t b, std::int32_t c);
// The cutting square through the base point (vertex 0 of block 240) across the edge b -> a of
// block n, at the angle of Texty to the edge (plates of type 5 only; otherwise square to it),
// into vertices 1..5 of block 240; vertex 0 becomes the base point's foot on the edge.
void Setsudan3DMenSet(Form1& f, std::int32_t a, std::int32_t b, int n);
// The vertex of block n that line k shows: the start of the edge, the first vertex of the part
// both ends carry (KrickBuhinBan); 0 when that part has no vertex on the ring or the line maps
// to no 3D points.
std::int16_t Sen2DtoBlockTenNo(Form1& f, std::int32_t k, int n);

// The crossings of block b's edges with the face, stored in work block 110 over a copy of block
// n, with their kind and counts. A family stops at the room of its slot range.
void Block3DMenKouten(Form1& f, int n, int b);
// Levels work block 110 into the frame of vertices 1, 2 of block n and slot k of block 110.
void Block3DKaitenHeimen(Form1& f, int n, int k);
// Levels blocks a and b together into blocks 101..103 and 111..113.
void Block101Kaiten(Form1& f, int a, int b, int c, int d, double t, double cx, double cy,
                    double z0);
// Levels vertices 1..m of block n in place into the frame of its vertices 1, 2 and 3.
void Block3DKaitenXJiku(Form1& f, int n, int m);
// Undoes Block101Kaiten: block 103 through block 102 back into block 101.
void Block101GyakuKaiten(Form1& f, double a1, double a2, double a3, double dx, double dy,
                         double dz);

// The probe (x1, y, z) -> (x2, y, z) against the quad k, k + 1, k + 1001, k + 1000 of block 113.
void KanMen3DKouten(Form1& f, std::int32_t k, double x1, double y, double z, double x2);
// The probe (x1, y1, z1) -> (x2, y1, z1) against the face already in the scratch.
void MensenSub(Form1& f, double x1, double y1, double z1, double x2);
// Halves the height between a and b eleven times, probing the quads first..last from both sides
// at each middle; the x and y of the last crossing go into Kouten3DVec(9).x and (10).x. The first
// form moves a to a middle that met, the second moves b.
void Kouten3DNibun1(Form1& f, double a, double b, std::int32_t first, std::int32_t last, double x,
                    double z);
void Kouten3DNibun2(Form1& f, double a, double b, std::int32_t first, std::int32_t last, double x,
                    double z);
// Block 103 slot k (and k + 1000) closed back to slot 1 (1001), or copied from slot j
// (j + 1000); the part number of those slots of block 101 becomes p.
void Block103TenTojiru(Form1& f, std::int32_t k, std::uint8_t p);
void Block103TenCopy(Form1& f, std::int32_t k, std::int32_t j, std::uint8_t p);

// Divides the crossed quad j, j + 1, j + 1001, j + 1000 of block n along the true arcs of its two
// rings: quad q in Men3DTen(4q - 3 .. 4q), the result their number (1 = the plain quad).
std::int16_t BLOCkLoopbunkatu(Form1& f, int n, std::int32_t j);

}  // namespace vn
