// Offsets of one picked line, circle or arc: absolute (one copy on the side of the direction
// point), relative (repeated copies, the last one left picked) and to both sides.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

void OffsetZettai(Form1& f);
void OffsetSoutai(Form1& f);
void OffsetRyougawa(Form1& f);
// Stores line n moved by d towards the side point; the direction point moves with it.
void SenOffset(Form1& f, std::int32_t n, double side_x, double side_y, double d);
// Stores circle c again with radius r (nothing for a negative radius).
void EnOffsetStock(Form1& f, std::int32_t c, double r);

}  // namespace vn
