// The small construction routines nearly every command calls: the foot of a perpendicular on a
// stored line and the rotation of a point about a centre. They leave their results in the main
// window's result variables, which the caller reads right after the call.
#pragma once

#include <cstdint>

#include "state/construction.h"

namespace vn {

struct Form1;

// Foot of the perpendicular from (px, py) on the infinite line through line n's first end at
// its stored direction: SuisenAshiX/Y, SuisenKyori, PenR = |SuisenKyori|, PenCX/PenCY = the
// point. Nothing changes when n is beyond SenSaigo; n = 0 is the scratch line.
void SuisenAshi(Form1& f, std::int32_t n, double px, double py);

// (px, py) turned about (cx, cy) counter-clockwise by a degrees into KaitenTenX, KaitenTenY.
void TenKaiten(Form1& f, double cx, double cy, double px, double py, double a);
// The offset (dx, dy) from (cx, cy) turned by a degrees, added to the centre.
void TenKaitenSoutai(Form1& f, double cx, double cy, double dx, double dy, double a);

}  // namespace vn
