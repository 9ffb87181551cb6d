// Helpers shared by the corner routines: the value of a box, directions, the keep rule of a
// line, and the stores of a retained line piece and a retained arc.
#pragma once

#include <cstdint>

#include "kernel/vec.h"

namespace vn {

struct Form1;
class TextBox;

// Direction of b seen from a in degrees, 0 <= a < 360.
double direction_deg(Vec2 a, Vec2 b);
Vec2 line_end1(const Form1& f, std::int32_t n);
Vec2 line_end2(const Form1& f, std::int32_t n);
Vec2 circle_centre(const Form1& f, std::int32_t c);
// The end of line n that stays when it is cut at (or extended to) x and was picked at p.
Vec2 kept_end(const Form1& f, std::int32_t n, Vec2 p, Vec2 x);
// Stores the piece a -> b in line n's colour and line type (SenbunStock); returns the new index,
// 0 when the store refused it.
std::int32_t store_line_piece(Form1& f, std::int32_t n, Vec2 a, Vec2 b);
// Stores the closing line a -> b of a corner in the current colour and line type.
std::int32_t store_closing_line(Form1& f, Vec2 a, Vec2 b);
// Stores the part of circle c on the side of its pick: with d the angle of the corner seen from
// the centre minus that of the pick, the arc ends at end_a (0 < d < 180 or d < -180) or starts
// at start_b (-180 <= d < 0 or d > 180); a full circle keeps 350 degrees with the gap next to
// the cut. With d exactly 0 or 180 the circle is stored again unchanged. The angle of the cut
// goes to *cut (unchanged when no case applied). Returns the new index, 0 when refused.
std::int32_t store_arc_side(Form1& f, std::int32_t c, double d, double end_a, double start_b,
                            double* cut = nullptr);
// Stores an arc (centre, radius, start, end) in the current colour and line type.
std::int32_t store_added_arc(Form1& f, Vec2 centre, double r, double start, double end);
// The arc between the directions a and b (degrees) seen from its centre, ordered by the turn d
// from the pick to the corner: a to b when 0 < d < 180 or d < -wrap, b to a when -180 < d < 0
// or d > wrap; false (start and end untouched) for any other d.
bool arc_by_turn(double d, double wrap, double a, double b, double& start, double& end);
// Where the lines of angles a1, a2 (degrees; 90 and 270 upright, at x = b) and intercepts b1,
// b2 meet; false when both are upright or their slopes are equal.
bool lines_meet(double a1, double b1, double a2, double b2, Vec2& out);
// The crossings found by `find` for entities a and b (their count reset first); when there are
// none, or the caller refused the corner, the circle pick list (clear_circles) and then the line
// pick list (clear_lines) are cleared and false is returned.
bool crossing_or_clear(Form1& f, void (*find)(Form1&, std::int32_t, std::int32_t),
                       std::int32_t a, std::int32_t b, bool clear_lines, bool clear_circles,
                       bool refused = false);
// The crossings of the picked entities, as crossing_or_clear with the pick lists named.
bool lines_cross(Form1& f, std::int32_t l1, std::int32_t l2);             // clears the lines
bool line_circle_cross(Form1& f, std::int32_t l, std::int32_t c);         // clears both lists
bool circles_cross(Form1& f, std::int32_t c1, std::int32_t c2);           // clears the circles
// Blanks the picked lines, erased when the command ends; the pieces stored after are finite.
void blank_picked_lines(Form1& f);
// Blanks the picked line (with_line) and circles, erased when the command ends, and takes the
// crossing nearer the first circle's pick as the corner.
Vec2 take_corner(Form1& f, bool with_line);
// Moves the second intersection into slot 0 when it lies strictly nearer p.
void nearer_to_slot0(Form1& f, Vec2 p);
Vec2 found_point(const Form1& f, int slot);
// Found point 0, or found point 1 when the search found two and the second lies strictly
// nearer p.
Vec2 nearer_found_point(const Form1& f, Vec2 p);

// One side of a corner, whether a line or a circle: entity n of its table, picked at `pick`.
// The corner steps are written once on it for the line-line, line-circle and circle-circle
// pairings.
struct CornerSide {
  bool circle = false;
  std::int32_t n = 0;
  Vec2 pick;
};
CornerSide line_side(std::int32_t n, Vec2 pick);
CornerSide circle_side(std::int32_t n, Vec2 pick);
// The side cut at (or extended to) the corner x, keeping the part on its pick's side; returns
// the new index, 0 when the store refused it.
std::int32_t cut_to_corner(Form1& f, const CornerSide& s, Vec2 x);
// Both sides cut at the corner x; their new indices go to BatuTenX[9] and BatuTenX[10].
void cut_both_to_corner(Form1& f, const CornerSide& s1, const CornerSide& s2, Vec2 x);
// Both sides cut at the corner taken by take_corner.
void corner_to_crossing(Form1& f, bool with_line, const CornerSide& s1, const CornerSide& s2);

}  // namespace vn

namespace vn {
// Where the infinite lines n1 and n2 meet, from their stored angles and intercepts; false when
// they are parallel (angles equal within 1e-5 modulo 180) or meet farther than 1000000 out.
bool stored_lines_meet(const Form1& f, std::int32_t n1, std::int32_t n2, Vec2& out);
}  // namespace vn
