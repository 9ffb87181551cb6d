// The bucket: a plate body between a bottom and a top outline H apart, both isosceles
// trapezoids of one base angle with rounded corners. Plane walls join their straight sides and
// curved pieces their corners; cut where the corner pieces meet the side walls, it develops into
// a front piece and a back piece (each a wall with its two corner pieces) and two equal side
// walls, drawn with the plan. A corner is either a straight pipe touching both of its walls
// ("pipe corners", with the bend angles reported) or a surface between two circular arcs,
// triangulated strip by strip ("round cuts").
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/color.h"
#include "develop/arc_chain.h"
#include "develop/development.h"
#include "develop/pipes/corner_strips.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

enum CornerOption : std::uint8_t { kPipeRadius = 1, kRoundCut = 2 };

// The plan is symmetric about x = 0 with the bottom's lower (front) side on y = 0; the top
// outline's lower side lies DY behind it.
struct Bucket {
  double A = 0, B = 0, AX = 0, SA = 0, SB = 0, DY = 0, H = 0, T = 0, rp = 0, up = 0;
  int N = 0;
  std::uint8_t option = kRoundCut;
  double alpha = 0;  // base angle of both trapezoids, inside the outline at the front corners
  double cot = 0;    // its cotangent
  double ao = 0;     // top outline's upper (back) side
  double ef = 0;     // how far each top front corner lies inside its bottom corner, along x
  double eb = 0;     // the same at the back
  double gb = 0;     // how far the top's upper side lies in front of the bottom's
  double d = 0;      // offset along x between the bottom's and the top's leg lines at y = DY
  double p = 0;      // distance in plan between the two leg lines
  double mf = 0, mb = 0, ms = 0;  // true heights of the front, back and side walls
  double base = 0;                // the back piece's base line, the larger of the two depths
};

Bucket read_bucket(const Form1& f) {
  Bucket k;
  k.A = f.TenkaiSD, k.B = f.TenkaiD, k.AX = f.TenkaiU1, k.SA = f.TenkaiU2, k.SB = f.TenkaiS1;
  k.DY = f.TenkaiS2, k.H = f.TenkaiH, k.T = f.TenkaiItaatu;
  k.rp = f.TenkaiPipeR, k.up = f.TenkaiKei;
  k.N = ToInt16(f.TenkaiBunkatu);
  k.option = f.KakuKakuKijun;
  k.alpha = k.AX == k.A ? kPi / 2 : std::atan(2 * k.B / (k.A - k.AX));
  k.cot = std::tan(kPi / 2 - k.alpha);
  k.ao = k.SA - 2 * k.SB * k.cot;
  k.ef = (k.A - k.SA) / 2;
  k.eb = (k.AX - k.ao) / 2;
  k.gb = k.B - k.DY - k.SB;
  k.d = k.ef - k.DY * k.cot;
  k.p = k.d * std::sin(k.alpha);
  k.mf = std::sqrt(k.DY * k.DY + k.H * k.H);
  k.mb = std::sqrt(k.gb * k.gb + k.H * k.H);
  k.ms = std::sqrt(k.p * k.p + k.H * k.H);
  k.base = k.B < k.DY + k.SB ? k.DY + k.SB : k.B;
  return k;
}

Vec2 mirror(Vec2 p) { return {-p.x, p.y}; }
std::vector<Vec2> mirror(const std::vector<Vec2>& ps) {
  std::vector<Vec2> out;
  for (Vec2 p : ps) out.push_back(mirror(p));
  return out;
}

// One computed corner of each piece (the left ones; the right ones are their mirror images),
// and the plan's corner curves of one front and one back corner.
struct Developed {
  std::vector<Vec2> b_front, t_front, b_back, t_back;  // upright, points 0..N
  std::vector<Vec2> pb_front, pt_front, pb_back, pt_back;
  double bottom_leg = 0, top_leg = 0, leg_offset = 0;
  double bend_front = 0, bend_back = 0;
};

// ---- pipe corners

// A pipe corner between its end wall (front or back) and the side wall. Its axis runs parallel
// to the line where the two walls meet, from the bottom outline's corner to the top one's.
struct PipeCorner {
  double psi = 0;         // the axis's inclination from the horizontal
  double split_end = 0;   // plan angle from the end side to the axis, towards the leg
  double split_side = 0;  // plan angle from the axis to the leg
  double start = 0;       // the end wall's angle in the pipe's right section
  double bend = 0;        // 180 degrees less the angle between the walls, across the axis
  double run = 0;         // plan length of the axis
};

// The angle s of the plan carried into the pipe's right section, in the quadrant of s.
double section_angle(double s, double sin_psi) {
  if (s == 0 || s == kPi / 2) return s;
  return Atn2(std::sin(s), std::cos(s) * sin_psi);
}

// `corner` is the outline's angle there; `along` and `inwards` the axis's plan run along the
// end side and away from it. An axis on the corner's bisector, or in line with one of its
// sides, takes its split angles exactly; any other takes them by the two-argument arc tangent,
// so that a top corner in front of, behind or outside its bottom corner turns the right way.
PipeCorner pipe_corner(double corner, double along, double inwards, double h, double leg_offset) {
  PipeCorner c;
  c.run = std::sqrt(inwards * inwards + along * along);
  c.psi = c.run == 0 ? kPi / 2 : std::atan(h / c.run);
  if (c.run == 0) {
    c.split_end = c.split_side = corner / 2;
  } else if (inwards == 0 && along > 0) {
    c.split_end = 0, c.split_side = corner;
  } else if (leg_offset == 0 && inwards > 0) {
    c.split_end = corner, c.split_side = 0;
  } else {
    c.split_end = Atn2(inwards, along);
    c.split_side = corner - c.split_end;
  }
  const double sin_psi = std::sin(c.psi);
  c.start = section_angle(c.split_end, sin_psi);
  // The walls' angle across the axis lies between 0 and 180 degrees, whichever side of the
  // corner the axis leans to.
  double inside = section_angle(c.split_side, sin_psi) + c.start;
  while (inside < 0) inside += 2 * kPi;
  while (inside >= 2 * kPi) inside -= 2 * kPi;
  c.bend = kPi - inside;
  return c;
}

// How far along an outline's side, from its corner, the pipe touches the wall on that side: the
// pipe's distance across the axis, over the sine of the angle between that side and the axis.
// `split` is the side's plan angle from the axis.
double setback(const PipeCorner& c, double rp, double split) {
  const double along = std::cos(split) * std::cos(c.psi);
  return std::abs(rp * std::tan(c.bend / 2)) / std::sqrt(1 - along * along);
}

void develop_pipe_corners(const Bucket& k, Developed& out) {
  const int n = k.N;
  const PipeCorner front = pipe_corner(k.alpha, k.ef, k.DY, k.H, k.d);
  const PipeCorner back = pipe_corner(kPi - k.alpha, k.eb, k.gb, k.H, k.d);
  out.bend_front = front.bend, out.bend_back = back.bend;
  const double kf_end = setback(front, k.rp, front.split_end);
  const double kb_end = setback(back, k.rp, back.split_end);
  const double kf_side = setback(front, k.rp, front.split_side);
  const double kb_side = setback(back, k.rp, back.split_side);
  const double h_bl = k.A / 2 - kf_end, h_tl = k.SA / 2 - kf_end;
  const double h_bu = k.AX / 2 - kb_end, h_tu = k.ao / 2 - kb_end;
  const double sin_a = std::sin(k.alpha);
  out.bottom_leg = k.B / sin_a - kf_side - kb_side;
  out.top_leg = k.SB / sin_a - kf_side - kb_side;
  out.leg_offset = front.run * std::cos(front.split_side);

  const double neutral = k.rp + k.T / 2;
  auto corner = [&](const PipeCorner& c, double h_b, double h_t, double plan_y0, double top_y0,
                    double plan_sign, double base, double height, std::vector<Vec2>& pb,
                    std::vector<Vec2>& pt, std::vector<Vec2>& b, std::vector<Vec2>& t) {
    const double step = c.bend / n;
    const double sin_psi = std::sin(c.psi), tan_psi = std::tan(c.psi);
    const double width = pipe_strip_width(neutral, step);
    // The wall's edge in the pattern: it leans outwards when the top corner lies outside.
    const double edge = Atn2(height, h_b - h_t);
    pb.assign(n + 1, {}), pt.assign(n + 1, {}), b.assign(n + 1, {}), t.assign(n + 1, {});
    for (int i = 0; i <= n; ++i) {
      const Vec2 o = pipe_plan_offset(k.rp, c.start, i * step, sin_psi, c.split_end);
      pb[i] = {-h_b - o.x, plan_y0 + plan_sign * o.y};
      pt[i] = {-h_t - o.x, top_y0 + plan_sign * o.y};
      const Vec2 s = pipe_strip_offset(neutral, c.start, i * step, i * width, tan_psi, edge);
      b[i] = {-h_b - s.x, base + s.y};
      t[i] = {-h_t - s.x, base + height + s.y};
    }
  };
  corner(front, h_bl, h_tl, 0, k.DY, 1, 50, k.mf, out.pb_front, out.pt_front, out.b_front,
         out.t_front);
  corner(back, h_bu, h_tu, k.B, k.DY + k.SB, -1, k.base, k.mb, out.pb_back, out.pt_back, out.b_back,
         out.t_back);
}

// ---- round cuts

void develop_round_cuts(const Bucket& k, Developed& out) {
  const int n = k.N;
  const double sin_a = std::sin(k.alpha), cos_a = std::cos(k.alpha), cot = k.cot;
  const double rp = k.rp, up = k.up;
  // The straight parts end where each corner arc touches the sides, of the inside radii.
  const double q_bl = k.A / 2 - rp * cot - rp / sin_a, q_tl = k.SA / 2 - up * cot - up / sin_a;
  const double q_bu = k.AX / 2 + rp * cot - rp / sin_a, q_tu = k.ao / 2 + up * cot - up / sin_a;
  out.bottom_leg = k.B / sin_a - 2 * rp / sin_a;
  out.top_leg = k.SB / sin_a - 2 * up / sin_a;
  out.leg_offset = up / sin_a + up * cot + k.DY / sin_a + k.d * cos_a - rp / sin_a - rp * cot;

  // The plan's right corners, at their two ends.
  out.pb_front = {{q_bl, 0}, {k.A / 2 - rp * cos_a * (1 / sin_a + cot), rp * (1 + cos_a)}};
  out.pt_front = {{q_tl, k.DY},
                  {k.SA / 2 - up * cos_a * (cot + 1 / sin_a), k.DY + up * (1 + cos_a)}};
  out.pb_back = {{q_bu, k.B}, {q_bu + rp * sin_a, k.B - rp * (1 - cos_a)}};
  out.pt_back = {{q_tu, k.DY + k.SB}, {q_tu + up * sin_a, k.DY + k.SB - up * (1 - cos_a)}};

  // The corner arcs are taken on the plate's mid-surface: T/2 times the mean slope factor of
  // the four walls, from the inside tangent points on.
  const double grow = k.T / 8 * (k.H / k.mf + k.H / k.mb + 2 * k.H / k.ms);
  const double r = rp + grow, u = up + grow;
  auto corner = [&](double turn, double q_b, double q_t, double y_b, double y_t, double sign,
                    double height, double base, std::vector<Vec2>& B, std::vector<Vec2>& T) {
    std::vector<Vec2> bs(n + 1), ts(n + 1);
    for (int i = 0; i <= n; ++i) {
      const double th = i * turn / n;
      bs[i] = {-q_b - r * std::sin(th), y_b + sign * r * (1 - std::cos(th))};
      ts[i] = {-q_t - u * std::sin(th), y_t + sign * u * (1 - std::cos(th))};
    }
    B.assign(n + 1, {}), T.assign(n + 1, {});
    B[0] = {-q_b, 0}, T[0] = {-q_t, height};
    triangulate_corner(bs, ts, k.H, turn * r / n, turn * u / n, true, B, T);
    for (Vec2& p : B) p.y += base;
    for (Vec2& p : T) p.y += base;
  };
  corner(kPi - k.alpha, q_bl, q_tl, 0, k.DY, 1, k.mf, 50, out.b_front, out.t_front);
  corner(k.alpha, q_bu, q_tu, k.B, k.DY + k.SB, -1, k.mb, k.base, out.b_back, out.t_back);
}

// ---- drawing

void line(Form1& f, Vec2 p, Vec2 q) { stock_line(f, p.x, p.y, q.x, q.y); }

// One piece: its centre line, the strip lines of both corners, the curved edges and the straight
// ones, left corner computed and placed by `place`.
template <class Place>
void draw_piece(Form1& f, int n, const std::vector<Vec2>& b_left, const std::vector<Vec2>& t_left,
                Vec2 centre_from, Vec2 centre_to, Place place) {
  auto placed = [&](const std::vector<Vec2>& ps) {
    std::vector<Vec2> out;
    for (Vec2 p : ps) out.push_back(place(p));
    return out;
  };
  const std::vector<Vec2> bl = placed(b_left), tl = placed(t_left);
  const std::vector<Vec2> br = placed(mirror(b_left)), tr = placed(mirror(t_left));
  f.PenIro = kMagenta;
  line(f, centre_from, centre_to);
  store_strip_chain(f, bl, tl, n);
  store_strip_chain(f, br, tr, n);
  f.PenIro = kYellow;
  StoreArcChain(f, br);
  StoreArcChain(f, tr);
  StoreArcChain(f, tl);
  StoreArcChain(f, bl);
  line(f, bl[0], br[0]);
  line(f, tl[0], tr[0]);
  line(f, tl[n], bl[n]);
  line(f, tr[n], br[n]);
}

void draw_plan(Form1& f, const Bucket& k, const Developed& d) {
  const std::size_t n = d.pb_front.size() - 1;
  f.PenIro = kGreen;
  line(f, {0, 0}, {0, k.B});
  f.PenIro = kYellow;
  line(f, d.pb_front[0], mirror(d.pb_front[0]));
  line(f, d.pt_front[0], mirror(d.pt_front[0]));
  line(f, d.pt_back[0], mirror(d.pt_back[0]));
  line(f, d.pb_back[0], mirror(d.pb_back[0]));
  line(f, mirror(d.pb_front[n]), mirror(d.pb_back[n]));
  line(f, mirror(d.pt_front[n]), mirror(d.pt_back[n]));
  line(f, d.pb_front[n], d.pb_back[n]);
  line(f, d.pt_front[n], d.pt_back[n]);
  f.PenIro = kMagenta;
  for (std::size_t i : {std::size_t{0}, n}) {
    line(f, d.pb_front[i], d.pt_front[i]);
    line(f, mirror(d.pb_front[i]), mirror(d.pt_front[i]));
    line(f, d.pb_back[i], d.pt_back[i]);
    line(f, mirror(d.pb_back[i]), mirror(d.pt_back[i]));
  }
}

void plan_arc(Form1& f, double cx, double cy, double r, double from, double to) {
  set_pen_arc(f, cx, cy, r, from, to);
  EnStock(f);
}

void draw_round_cut_corners(Form1& f, const Bucket& k) {
  const double sin_a = std::sin(k.alpha), cot = k.cot;
  const double rp = k.rp, up = k.up;
  const double q_bl = k.A / 2 - rp * cot - rp / sin_a, q_tl = k.SA / 2 - up * cot - up / sin_a;
  const double q_bu = k.AX / 2 + rp * cot - rp / sin_a, q_tu = k.ao / 2 + up * cot - up / sin_a;
  const double a = DegreesDividedFirst(k.alpha);
  const double top_back = k.DY + k.SB - up;
  f.PenIro = kGreen;
  plan_arc(f, -q_bl, rp, rp, a + 90, 270);
  plan_arc(f, q_bl, rp, rp, 270, 90 - a);
  plan_arc(f, q_tl, k.DY + up, up, 270, 90 - a);
  plan_arc(f, -q_tl, k.DY + up, up, a + 90, 270);
  plan_arc(f, -q_bu, k.B - rp, rp, 90, a + 90);
  plan_arc(f, q_bu, k.B - rp, rp, 90 - a, 90);
  plan_arc(f, -q_tu, top_back, up, 90, a + 90);
  plan_arc(f, q_tu, top_back, up, 90 - a, 90);
}

void draw_pipe_corners(Form1& f, const Developed& d) {
  f.PenIro = kGreen;
  StoreArcChain(f, d.pt_front);
  StoreArcChain(f, d.pb_front);
  StoreArcChain(f, mirror(d.pt_front));
  StoreArcChain(f, mirror(d.pb_front));
  StoreArcChain(f, d.pt_back);
  StoreArcChain(f, d.pb_back);
  StoreArcChain(f, mirror(d.pt_back));
  StoreArcChain(f, mirror(d.pb_back));
  // Bend angles for the press brake: to the nearest thousandth of a degree.
  auto degrees = [](double bend) { return ThousandthsText(DegreesDividedFirst(bend)); };
  f.Text1->SetText("下辺曲げ角度＝" + degrees(d.bend_front) + "　上辺曲げ角度＝" +
                   degrees(d.bend_back));
}

}  // namespace

void BaketTenkaizu(Form1& f) {
  const Bucket k = read_bucket(f);
  // The corner curves need at least one pair of strips and a radius; the dialog's check sees
  // to both, and values reaching here some other way draw nothing.
  if (k.N < 2 || k.rp <= 0 || k.up <= 0) return;
  if (k.option != kPipeRadius && k.option != kRoundCut) return;
  // The check leaves the depth open; a bottom outline without one has no legs, and its side
  // walls no length to divide, so it draws nothing rather than lines of no value.
  if (!(k.B > 0)) return;
  Developed d;
  if (k.option == kPipeRadius) develop_pipe_corners(k, d);
  else develop_round_cuts(k, d);
  const int n = k.N;

  // The front piece hangs below the plan, its bottom edge on y = -50; the back piece stands
  // above it, lifted by half the height.
  draw_piece(f, n, d.b_front, d.t_front, {0, -50}, {0, -(50 + k.mf)}, [](Vec2 p) {
    return Vec2{p.x, -p.y};
  });
  const double lift = k.H / 2;
  draw_piece(f, n, d.b_back, d.t_back, {0, k.base + lift}, {0, k.base + k.mb + lift},
             [lift](Vec2 p) {
               return Vec2{p.x, p.y + lift};
             });

  // One side wall, left of the front piece, its edge on the bottom outline upright.
  const double x0 = d.b_front[n].x - 50 - k.ms, y0 = -d.b_front[n].y;
  const Vec2 p1{x0, y0}, p2{x0, y0 - d.bottom_leg};
  const Vec2 p3{x0 + k.ms, y0 - d.leg_offset - d.top_leg}, p4{x0 + k.ms, y0 - d.leg_offset};
  line(f, p1, p2);
  line(f, p1, p4);
  line(f, p3, p4);
  line(f, p3, p2);

  draw_plan(f, k, d);
  if (k.option == kPipeRadius) draw_pipe_corners(f, d);
  else draw_round_cut_corners(f, k);
}

}  // namespace vn
