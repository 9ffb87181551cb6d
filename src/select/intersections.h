// Where two entities of the drawing meet, and the cuts of the edit lines built on it. Results go
// to TenKensakuSu and slots 0 and 1 of TenKensakuX, TenKensakuY.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The infinite lines through lines i and j: one point, or none when they are parallel (their
// directions within 0.0008 rad). In 3D or edit work also KoutenSenjouFlag and KoutenNaibuFlag,
// and none when j lies on i.
void SenSenKouten(Form1& f, std::int32_t i, std::int32_t j);
// Line i (infinite) with the whole circle j: none, one (tangent within 5e-6) or two points.
void SenEnKouten(Form1& f, std::int32_t i, std::int32_t j);
// Circles i and j of the table loaded into the two pen circles (PenX1, PenY1, PenR1 and PenX2,
// PenY2, PenR2).
void load_pen_circles(Form1& f, std::int32_t i, std::int32_t j);
// Circles i and j loaded into the pen circles, then EnEnKoutenKeisan; none for i = j or equal
// centres.
void EnEnKoutenSet(Form1& f, std::int32_t i, std::int32_t j);
// The two pen circles: none when apart or nested, else two points (touching circles give the
// same point twice). The centres must differ.
void EnEnKoutenKeisan(Form1& f);
// The intersection of the entities under a click, for the snap.
void KoutenSentaku(Form1& f, double x, double y);

// Splits line k at the foot of the perpendicular from (px, py): the two pieces are stored in
// k's colour and line type; k itself is left to the caller.
void SenTenSetsudan(Form1& f, double px, double py, std::int32_t k);
// Cuts every line of the edit-line list where the first line candidate crosses it, only where
// the crossing lies inside the listed segment.
void SenSenSetsudan(Form1& f);
// Cuts every line of the edit-line list where the first circle candidate crosses it, at the
// crossing nearer to where the circle was picked.
void EnSenSetsudan(Form1& f);

}  // namespace vn
