// The transition from a rectangle at the bottom to a circle above it, developed by
// triangulation: each rectangle corner is joined to the points of the nearest quarter of the
// circle, and the triangles are laid flat one after the other from their true lengths. The
// pattern comes in two pieces, split along the middles of the B sides; each holds one flat
// triangle on an A side, the two corner fans next to it and half of each triangle on the B sides.
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/numeric.h"
#include "base/color.h"
#include "develop/arc_chain.h"
#include "develop/development.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "state/form1.h"

namespace vn {

namespace {

// One corner's fan laid flat: the corner, its points on the circle edge 0 ... q and the seam
// point on its B side.
struct Fan {
  Vec2 K;
  std::vector<Vec2> F;
  Vec2 M;
};

// The point at distance rp from p and rq from q, left of p -> q when `left`, else right of it.
// Circles that cannot be intersected at all leave the point at q.
Vec2 crossing(Vec2 p, double rp, Vec2 q, double rq, bool left) {
  double x = q.x, y = q.y;
  EnEnKouten(p.x, p.y, q.x, q.y, rq, rp, left ? 1 : 0, x, y);
  return {x, y};
}

// The fan of a corner at plan distances (a, b) from the circle's axis to its two sides, starting
// at the apex of its A-side triangle, turning to the left of the corner or to its right.
Fan lay_fan(Vec2 K, Vec2 apex, double a, double b, double R, double H, int q, double theta,
            double seam, double half_b, bool left) {
  Fan fan;
  fan.K = K;
  fan.F.push_back(apex);
  const double s = R * theta;  // one division along the circle's arc
  for (int i = 1; i <= q; ++i) {
    const double phi = i * theta;
    const double du = a - R * std::sin(phi), dv = b - R * std::cos(phi);
    const double t = std::sqrt(du * du + dv * dv + H * H);
    fan.F.push_back(crossing(K, t, fan.F.back(), s, left));
  }
  fan.M = crossing(K, half_b, fan.F.back(), seam, left);
  return fan;
}

void line(Form1& f, Vec2 p, Vec2 q) { stock_line(f, p.x, p.y, q.x, q.y); }

// The curved edge of a fan as arcs over pairs of divisions; with an odd count the last division,
// which no pair covers, closes the edge as a line.
void curved_edge(Form1& f, const std::vector<Vec2>& F) {
  StoreArcChain(f, F);
  if (F.size() % 2 == 0 && F.size() >= 2) line(f, F[F.size() - 2], F.back());
}

// One piece: the height line, the fold lines of both fans, then the outline. `seam_first` puts
// each seam before its half side (piece 1) or after it (piece 2), the order the lines take.
template <class Place>
void draw_piece(Form1& f, const Fan& right, const Fan& left, double slant, bool seam_first,
                Place place) {
  auto placed = [&](const std::vector<Vec2>& pts) {
    std::vector<Vec2> p;
    for (const Vec2& v : pts) p.push_back(place(v));
    return p;
  };
  const int q = static_cast<int>(right.F.size()) - 1;
  f.PenIro = kMagenta;
  line(f, place({0, 0}), place({0, slant}));
  for (const Fan* fan : {&right, &left})
    for (int k = 0; k <= q; k += 2) line(f, place(fan->K), place(fan->F[k]));
  f.PenIro = kYellow;
  curved_edge(f, placed(left.F));
  curved_edge(f, placed(right.F));
  line(f, place(right.K), place(left.K));
  for (const Fan* fan : {&right, &left}) {
    if (seam_first) {
      line(f, place(fan->F[q]), place(fan->M));
      line(f, place(fan->M), place(fan->K));
    } else {
      line(f, place(fan->K), place(fan->M));
      line(f, place(fan->F[q]), place(fan->M));
    }
  }
}

}  // namespace

void KakumaruTenkaizu(Form1& f) {
  const double A = f.TenkaiSD, B = f.TenkaiD, H = f.TenkaiH;
  const double DX = f.TenkaiS1, DY = f.TenkaiS2;
  const double D = f.TenkaiPipeR, T = f.TenkaiItaatu;
  const int N = ToInt32(f.TenkaiBunkatu);
  const int q = N / 2;
  if (q < 1) return;

  // The typed sizes moved to the plate's mid-surface, each by half the thickness measured
  // across the faces it bounds.
  double R = D / 2;
  auto slant = [&](double run) { return std::sqrt(run * run + H * H); };
  const double cx_p = H / slant(A / 2 + DX - R), cx_m = H / slant(A / 2 - DX - R);
  const double cy_p = H / slant(B / 2 + DY - R), cy_m = H / slant(B / 2 - DY - R);
  const double Ac = A + T / 2 * (cx_p + cx_m);
  const double Bc = B + T / 2 * (cy_p + cy_m);
  const double Dc = D + T / 2 * (cx_p + cx_m + cy_p + cy_m) / 2;
  R = Dc / 2;
  const double a_p = Ac / 2 + DX, a_m = Ac / 2 - DX;
  const double b_p = Bc / 2 + DY, b_m = Bc / 2 - DY;
  const double Ly_p = slant(b_p - R), Ly_m = slant(b_m - R);
  const double e_p = std::sqrt((a_p - R) * (a_p - R) + DY * DY + H * H);
  const double e_m = std::sqrt((a_m - R) * (a_m - R) + DY * DY + H * H);
  const double theta = kTwoPi / (2.0 * N);

  const Vec2 K_right{-a_p, 0}, K_left{a_m, 0};
  const Fan f1 = lay_fan(K_right, {0, Ly_p}, a_p, b_p, R, H, q, theta, e_p, Bc / 2, true);
  const Fan f2 = lay_fan(K_left, {0, Ly_p}, a_m, b_p, R, H, q, theta, e_m, Bc / 2, false);
  const Fan f3 = lay_fan(K_right, {0, Ly_m}, a_p, b_m, R, H, q, theta, e_p, Bc / 2, true);
  const Fan f4 = lay_fan(K_left, {0, Ly_m}, a_m, b_m, R, H, q, theta, e_m, Bc / 2, false);

  draw_piece(f, f1, f2, Ly_p, true, [](Vec2 p) { return Vec2{p.x, -p.y}; });
  const double lift = H / 2;
  draw_piece(f, f3, f4, Ly_m, false, [lift](Vec2 p) { return Vec2{p.x, p.y + lift}; });
}

}  // namespace vn
