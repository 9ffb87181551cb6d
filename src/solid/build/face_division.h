// The triangles of a plate's face for the 3D window: the planar outline of a plate block is laid
// flat, every corner lists the corners it sees along a diagonal inside the outline, and the
// triangles are read off those lists into the Link fields of the block's vertex slots (three
// corner numbers a triangle, 0 after the last).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Outlines of this many vertices or more are left without triangles.
inline constexpr int kFaceDivisionMaxVertices = 100;

// Divides the face of block n (slots 1..ChoutenKazu, the last repeating the first). Does nothing
// for 100 vertices or more; "分割数が大き過ぎます" in the status line when the triangles would
// pass slot 2000.
void MenBunkatu(Form1& f, std::uint8_t n);
// Whether the point in Kouten3DVec(0) lies inside the flat outline of block 143
// (Men3DTenKazu corners): MenNaiFlag -1 inside, else 0.
void MenNaiHantei(Form1& f);
// One more than the largest Tag over slots 1..2000 of block n (1 for a block without tags).
std::uint8_t Block3DBuhinBan(Form1& f, std::uint8_t n);

}  // namespace vn
