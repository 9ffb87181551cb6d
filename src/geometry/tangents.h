// Tangents from a point to a circle and the common tangents of two circles, chosen by where the
// user picked the circles. The pure forms take values; the Form1 forms read the picked-circle
// list and leave their answers in the pen variables, as the drawing commands expect.
#pragma once

#include <array>
#include <cstdint>

namespace vn {

struct Form1;

struct TangentPoint {
  double x = 0, y = 0;
};

// The two points where lines from (px, py) touch the circle about (cx, cy) of radius r, the
// one on the left of the direction point -> centre first. False (t untouched) when the point
// lies on or inside the circle.
bool PointCircleTangents(double px, double py, double cx, double cy, double r,
                         std::array<TangentPoint, 2>& t);
// Of those two, the one nearer to (qx, qy) (the second only when the first is strictly farther).
bool PointCircleTangent(double px, double py, double cx, double cy, double r, double qx, double qy,
                        TangentPoint& t);

// One common tangent: its touch point on the first circle and on the second.
struct CommonTangent {
  bool exists = false;
  TangentPoint p1, p2;
};
// The common tangents 1..4 (index 0..3) of the circles (x1, y1, r1) and (x2, y2, r2): 1 and 2
// outer (touching both circles on the left, on the right of the line of centres), 3 and 4
// inner (left on the first and right on the second, and the reverse).
std::array<CommonTangent, 4> EnEnSessenKeisan(double x1, double y1, double r1, double x2, double y2,
                                              double r2);
// The tangent the pick points choose: each circle is picked on the side where the line should
// touch it. exists is false when the chosen tangent does not exist.
CommonTangent ChooseCommonTangent(double x1, double y1, double r1, double q1x, double q1y,
                                  double x2, double y2, double r2, double q2x, double q2y);

// From (PenX1, PenY1) to the first picked circle: PenCX, PenCY, PenR := that circle; PenX2,
// PenY2 := the tangent point nearer to where the circle was picked. A point on or inside the
// circle leaves the pen ends; the picked circles are then cleared unless the segment command
// is armed.
void TenEnSessen(Form1& f);
// The common tangent of the first two picked circles chosen by their pick points: touch points
// in PenX1, PenY1 (first circle) and PenX2, PenY2 (second). When it does not exist the picked
// circles are cleared and the pen ends keep the centres.
void EnEnSessen(Form1& f);

}  // namespace vn
