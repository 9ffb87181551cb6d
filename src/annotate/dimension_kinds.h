// The creators and draw routines of the dimension kinds: linear (1 horizontal, 2 vertical,
// 3 aligned, 8 width), arc length (4), angle (5), diameter (6) and radius (7).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The provisional linear dimension of the armed kind between the points of markers 0 and 1,
// with its dimension line through the click (x, y).
void HeikouSunpouSet(Form1& f, double x, double y);
// Draws record (kind, number) of a linear kind: extension lines, dimension line, end points and
// number. colour is handed to the line store.
void Heikousunpouhyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);
// Direction of the segment into SenKakudo and the overshoot step NobiX, NobiY (SunpouSize / 2).
void SunpouNobiSet(Form1& f, float x1, float y1, float x2, float y2);

// The draw routines of the arc-length, angle, diameter and radius dimensions; not built yet
// (see PENDING.md): each draws nothing.
void EnkoSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);
void KakudoSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);
void ChokkeiSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);
void HankeiSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);

}  // namespace vn
