// Shared routines for angles and intersections, and two small sorting and selection routines.
// The angle routines of lines use pi as 3.14159265358979; Atn2, ArcCos and ArcSin use 4*atan(1).
#pragma once

#include <cstdint>

#include "state/slots.h"

namespace vn {

struct Form1;

struct SenKakudoSeppenResult {
  double SenKakudo = 0;  // direction angle, degrees, 0 <= a < 360, axis angles exact
  double SenSeppen = 0;  // intercept: x2 of a vertical, y2 of a horizontal, else y at x = 0
  double SenNagasa = 0;  // length
};

// Angle, intercept and length of the line (x1, y1) -> (x2, y2). Angles within 1e-6 degree of
// 0, 90, 180 or 270 snap to exactly that angle, whatever the line's length.
SenKakudoSeppenResult SenKakudoSeppen(double x1, double y1, double x2, double y2);
// Direction of (x1, y1) -> (x2, y2) in degrees from differences rounded to 15 significant
// digits; 0 <= a <= 360 (a tiny negative angle gives exactly 360).
double HoukouKakuSub(double x1, double y1, double x2, double y2);
// The same without rounding the differences.
double HoukouKaku(double x1, double y1, double x2, double y2);

// The Form1 forms leave the results in the shared result variables, as the callers expect.
void SenKakudoSeppen(Form1& f, double x1, double y1, double x2, double y2);
void HoukouKakuSub(Form1& f, double x1, double y1, double x2, double y2);
double HoukouKaku(Form1& f, double x1, double y1, double x2, double y2);

// Quadrant-correct direction of (x, y) in radians, -pi < a <= pi; 0 for (0, 0).
double Atn2(double y, double x);
// Inverse cosine and sine in radians. Arguments above 1 give the value at 1. An argument below
// -1 by no more than rounding noise (1e-12) gives the value at -1; further below raises run-time
// error 5 (invalid argument).
double ArcCos(double x);
double ArcSin(double x);

// Intersection of the circle about (x1, y1) with radius r1 and the circle about (x2, y2) with
// radius r2 (note the order of the radii), on the left of the direction (x1, y1) -> (x2, y2)
// when side != 0, on its right when side == 0. Circles that do not meet still give a point.
// With a zero radius or coincident centres nothing is computed: returns false and leaves x, y.
bool EnEnKouten(double x1, double y1, double x2, double y2, double r2, double r1, std::uint8_t side,
                double& x, double& y);
// The same into EnEnKoutenX, EnEnKoutenY.
void EnEnKouten(Form1& f, double x1, double y1, double x2, double y2, double r2, double r1,
                std::uint8_t side);

// Bubble sort of entries 0..n-1 of xs into descending order, moving ys with them; equal keys
// keep their order.
void Narabikae(std::int32_t n, Slots<double>& xs, Slots<double>& ys);
void Narabikae(Form1& f, std::int32_t n);  // on KousaTenX, KousaTenY

// Position 1..4 of the smallest of four numbers, ties settled by a fixed decision tree.
std::uint8_t Saishou4(float a, float b, float c, float d);

}  // namespace vn
