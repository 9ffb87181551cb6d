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

// The size of the dimension being drawn (SunpouSize): the view width / the automatic base while
// the automatic size is on (kept in the record), else the record's own; the size box shows it cut
// to one decimal.
void SunpouSizeSet(Form1& f, std::int16_t kind, std::int32_t number);

// The provisional diameter (radius) dimension of circle or arc n with its number at (x, y); the
// radius line runs to the centre instead of the click when SunpouMigiKrick is 1.
void ChokkeiSunpouSet(Form1& f, double x, double y, std::int32_t n);
void HankeiSunpouSet(Form1& f, double x, double y, std::int32_t n);
// Draw a diameter (radius) dimension from its record.
void ChokkeiSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);
void HankeiSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);

// The provisional arc-length dimension of arc n, its dimension arc through (x, y); and its draw
// routine.
void EnkoSunpouSet(Form1& f, double x, double y, std::int32_t n);
void EnkoSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);
// The provisional angle dimension through (x, y) between lines l1 and l2 picked at entries 0 and 1
// of SenhozonX/SenhozonY (both taken as (x, y) when SunpouMigiKrick is 1), or of the arc in
// EnKouho entry 0 when that is not 0. Lines that do not meet leave a message and no dimension.
void KakudoSunpouSet(Form1& f, double x, double y, std::int32_t l1, std::int32_t l2);
void KakudoSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);
// One extension line of an angle dimension from the measured object (x1, y1) past the arc point
// (x2, y2); none when a line of the drawing already reaches the arc point, and from that line's
// nearest end when the arc point lies on its prolongation.
void KakudoHojoSen(Form1& f, float x1, float y1, float x2, float y2, float size, std::uint8_t kind,
                   std::uint8_t number);
// The thickness between the two concentric circles of the pick list, measured in the direction
// of (x, y) as a dimension of the armed kind through it; circles whose centres differ give none.
void DoushinEnAtsumiSunpou(Form1& f, double x, double y);

}  // namespace vn
