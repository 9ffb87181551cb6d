// Intersections of lines for the constructions: of two stored lines, of two lines given by
// angle and intercept, and the perpendicular bisector of two points. Results go into the pen
// centre and the result variables, which the caller reads right after the call.
#pragma once

#include <cstdint>

#include "base/numeric.h"

namespace vn {

struct Form1;

// The angle unit of the constructions: the angles of lines are turned into radians with this
// truncated value of pi, so that axis-parallel lines give the same results everywhere.

// A stored angle reduced into 0 <= a < 180 at a millionth of a degree.
double reduce_to_half_turn(double degrees);

// Intersection of stored lines i and j into PenCX, PenCY with TenKensakuSu 1; TenKensakuSu 0
// for parallel lines (angles equal to 1e-5 degree modulo 180) with different intercepts and for
// a point beyond +-1,000,000 (which still stays in the pen centre). Collinear lines give the
// end of line i nearer the first line pick point.
void SensenKoutenKeisan(Form1& f, std::int32_t i, std::int32_t j);
// Intersection of the lines (angle a1, intercept b1) and (a2, b2) into PenCX, PenCY;
// 10,000,000 in both for parallel lines.
void KoutenKakudoSeppen(Form1& f, double a1, double b1, double a2, double b2);
inline constexpr double kKoutenNashi = 10000000;
// The perpendicular bisector of (x1, y1) and (x2, y2): the midpoint into PenCX, PenCY, its
// angle and intercept into NitoubunKaku, NitoubunSeppen; the four arguments become its ends
// (as long as the two points are apart, centred on the midpoint).
void SuichokuNitoubunSen(Form1& f, double& x1, double& y1, double& x2, double& y2);

// The line through (SakuzuX1, SakuzuY1) and (SakuzuX2, SakuzuY2) extended to +-100,000 in x
// (flat lines) or in y (steep lines) into PenX1..PenY2; nothing is stored.
void NitenSenEnchou(Form1& f);

}  // namespace vn
