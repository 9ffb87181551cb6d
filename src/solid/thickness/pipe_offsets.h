// The offset rings of a pipe-type solid given a plate thickness t: ring 1 in slots 1..n and
// ring 2 in slots 1001..1000+n (slot 1000+k the partner of slot k), strip face v the quad
// v, v+1, 1001+v, 1000+v. Three steps, always in this order:
//
//   1. the face offsets: every face v its own offset corners, two rows per face and ring:
//      300+2v and 301+2v (ring vertices v and v+1), 1300+2v and 1301+2v (ring 2);
//   2. the corner mitre (Block3DMenSet): at every vertex between two faces both rows become
//      the point where the two offset faces meet;
//   3. the compaction (Block3DHenChuuten): one row per vertex, the offset rings 301..300+n and
//      1301..1300+n.
//
// Block3DItaatuMen is the face-offset step of the join of figures by strips; the plate
// thickness change of a solid lays its own face offsets in the same rows and then runs steps 2
// and 3. Only the rows named are written; the other slots of the block keep their values.
// A ring of more than 255 vertices raises error 6 in steps 2 and 3, a row beyond slot 2010
// error 9: the caller traps them.
#pragma once

#include <cstdint>

#include "solid/thickness/offset_frame.h"

namespace vn {

struct Form1;
struct Block3DRecord;

// Why an offset surface cannot be laid. The caller ends its operation with the message.
enum class OffsetFault : std::uint8_t {
  None,
  ZeroRung,     // a face's frame stands on a rung (slot k to slot 1000+k) of no length
  FoldedCorner  // two neighbouring faces fold back on each other: their offsets never meet
};
const char* OffsetFaultMessage(OffsetFault fault);

// The side of the offsets, taken in the first face's frame: -t when the first of slots 3..100
// of block r further than `tolerance` off the face (compared in single precision) lies above
// it, else t.
double SidedThickness(Block3DRecord& r, const OffsetFrame& first, float tolerance, double t);

// Step 1 for the join: the face offsets of faces 1..n-1 of block b at the thickness t (the
// join's Renketu3DChi). Face v is laid in the frame of P(v), the rung's end P(1000+v) and
// P(v+1); in face 1's frame the first of slots 3..100 off its plane by more than 0.0008
// decides the side: when it lies above, t changes sign, for every face. A positive typed t so
// puts the offsets on the side of face 1 away from the ring's other vertices. A face whose
// corner P(1001+v) lies more than 0.1 off the plane of the other three takes its two ring-2
// rows from the triangle P(v+1), P(1000+v), P(1001+v).
OffsetFault Block3DItaatuMen(Form1& f, int b, double& t);
// Step 2 on block b; ring vertices 2..n-1, and vertex 1 of a closed ring (TojiFlag not 0)
// from the last face's end row 2n+299 and the first face's start row 302.
OffsetFault Block3DMenSet(Form1& f, int b);
// The corner of Men3DTen(1) (the vertex) from Men3DTen(2) and (3) (its two offsets) into
// Kouten3DVec(0); false, with Kouten3DVec(0) untouched, when the offsets fold back.
bool ItaatuKadoKouten(Form1& f);
// Step 3 on block b. A closed ring (TojiFlag -1) gets its corner at slot 301, which slot
// 300+n repeats; an open ring begins with face 1's start and ends with face n-1's end.
void Block3DHenChuuten(Form1& f, int b);

}  // namespace vn
