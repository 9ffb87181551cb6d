// Circles that touch given lines and circles, solved so that the answers stay tangent when the
// data is nearly degenerate (centres almost on one line, lines almost parallel, a circle that
// just touches), and the tests that tell a touch from a near miss at the scale of the data.
#pragma once

#include <initializer_list>
#include <vector>

#include "kernel/shapes.h"

namespace vn {

// The real roots of a t^2 + b t + c = 0, worked without cancellation: none, one (a double root,
// also when rounding has left the discriminant just below 0, or the root of the linear
// equation when a is 0) or two, the larger first. The count is returned.
[[nodiscard]] int real_roots(double a, double b, double c, double (&t)[2]);

// A candidate circle.
struct TouchingCircle {
  Vec2 centre;
  double r = 0;
};

// Rounding of coordinates of size `scale` leaves two lengths that should be equal this far
// apart at most; nearer than this they are one length (a touch, a double root).
[[nodiscard]] double touch_tolerance(double scale);
// The largest absolute coordinate or length among the values, at least 1.
[[nodiscard]] double data_scale(std::initializer_list<double> values);

// Every circle touching the three circles, contact by contact in the order (+,+,+), (+,+,-),
// (+,-,+), (+,-,-), (-,+,+), (-,+,-), (-,-,+), (-,-,-), where + is outer contact (centre
// distance r + ri) and - inner contact (|r - ri|: inside the circle or around it). Of the two
// circles of one contact the first is the one the closed-form quadratic in r gives first,
// (-B - sqrt D) / 2A, that is the smaller radius when the radius's leading coefficient is
// positive, else the larger; when both have the same radius (centres on one line) the one on
// the left of the direction from the first centre to the farther of the others comes first.
// Centres on one line are solved as well as any others. Only radii above 0 are returned.
[[nodiscard]] std::vector<TouchingCircle> circles_touching_three(const Circle& c1, const Circle& c2,
                                                                 const Circle& c3);

// Circles through p touching the two lines through a1 and a2 at directions phi1_rad and
// phi2_rad, which must not be parallel but may be as nearly so as rounding lets them be apart.
// Worked from p's distances to the lines, never from the lines' intersection, which for lines
// a thousandth of a degree apart lies a million lengths away and takes the digits with it:
// the centre of a circle on p's side of both lines at distance r from each is linear in r in
// the frame of the two normals' sum and difference, which are at right angles. The larger
// circle first; a double root gives one; none when p lies on either line.
[[nodiscard]] std::vector<TouchingCircle> circles_through_point_touching_two_lines(
    Vec2 p, Vec2 a1, double phi1_rad, Vec2 a2, double phi2_rad);

// Circles centred on the ray from p at direction phi_rad whose radius at distance t is
// t * sin(alpha_rad), touching circle c: outer contact (centre distance r + R) first, then inner
// (|R - r|); of each contact the root further along the ray first, as the quadratic in t gives
// them with (b + sqrt D) / 2a before (b - sqrt D) / 2a. The quadratic is solved about the foot
// of c's centre on the ray, so that a far p loses nothing; a double root gives one circle. The
// returned t may be negative (alpha_rad negative); r is t * sin(alpha_rad) and is not filtered
// here. `double_contacts` (kDoubleOuter, kDoubleInner or both) names the contacts whose
// quadratic is known to have a double root: when one of the lines touches c, the circles on the ray that
// touch that line at c's touching point touch c there too, outer from the line's far side and
// inner from c's side, and no other circle of that contact exists. Rounding of the data would
// split that root in two or take it away; it is taken once, at the parabola's vertex.
struct RayCircle {
  double t = 0;
  TouchingCircle circle;
};
inline constexpr int kDoubleOuter = 1, kDoubleInner = 2;
[[nodiscard]] std::vector<RayCircle> ray_circles_touching(Vec2 p, double phi_rad, double alpha_rad,
                                                          const Circle& c,
                                                          int double_contacts = 0);

// Whether an element that runs from `from` to `to` along an arc whose stored ends are `start`
// and `end` runs against the arc's stored (counter-clockwise) sense: its ends lie nearer the
// arc's ends the other way round. When neither way is nearer (a whole circle, whose ends are one
// point) the element runs against it when `to` lies within tol of the start (both
// coordinates, bounds exclusive).
[[nodiscard]] bool runs_against_arc(Vec2 start, Vec2 end, Vec2 from, Vec2 to, double tol);

}  // namespace vn
