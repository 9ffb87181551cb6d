// Stores of infinite construction lines: by angle and intercept, and through a point at an angle.
#pragma once

namespace vn {

struct Form1;

// Ends the pending set, clears the markers and stores the construction line of angle SenKakudo
// and intercept SenSeppen (for a vertical line through PenX2), its ends at +-1,000,000 in x
// when the whole-degree angle modulo 180 is below 45 or above 135, else in y.
void MugenSenStock(Form1& f);

// The construction line through (BatuTenSaigoX, BatuTenSaigoY) at angle a (degrees); the lines
// stored so far become plain first.
void KakudoSenStock(Form1& f, double a);

// An angle measured from a reference line of angle ref: a + ref brought into (-180, 180) by
// whole half turns (both operands rounded half to even, the quotient truncated).
double RelativeAngle(double a, double ref);

}  // namespace vn
