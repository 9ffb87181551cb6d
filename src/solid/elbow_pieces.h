// The solid pieces of a lobster-back elbow at the corner of two pipe centre lines, with the plan
// geometry that the elbow figure draws from.
#pragma once

namespace vn {

struct Form1;

// The work block of the elbow: its plan geometry stays there until the next elbow is built.
inline constexpr int kEbikanBlock = 201;

// Builds the pieces of an elbow of outside diameter `od`, wall thickness `t`, bend radius `r`
// and `n` divisions at the corner of the two centre lines in Pick3DTen (points 1, 2 the ends of
// the first line, 3, 4 those of the second, 20, 21 the click points). On success it writes the
// bend angle into the prompt box and fills work block 201 with the plan: vertices 0..n the
// centre line, 50.., 100.., 150.., 200.. (each 0..n) the outer and inner surface on the inside
// of the bend and the inner and outer surface on the outside, vertex 249 the arc's centre with
// its end angle (degrees) in z, vertex 250's z the start angle. Returns true when it built the
// elbow; false when it refused (its message in the prompt box) or the count is above 48 or
// negative, with block 201 as it was or partly written.
bool Ebikan3DSet(Form1& f, float od, double r, double n, float t);

}  // namespace vn
