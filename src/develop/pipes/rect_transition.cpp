// The transition between a bottom rectangle and a top rectangle of other sizes, higher up and
// shifted, with rounded corners: developed in two halves split along the middles of the side
// faces, and drawn with its plan. A corner is either a surface between two quarter circles,
// triangulated strip by strip by its true lengths, or one bent cylinder of the pipe radius,
// developed along its right section; with both radii 0 the corners are sharp.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/color.h"
#include "develop/development.h"
#include "develop/arc_chain.h"
#include "develop/pipes/corner_strips.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

enum CornerOption : std::uint8_t { kSharp = 0, kPipeRadius = 1, kRoundCut = 2 };

struct Inputs {
  double A = 0, B = 0, SA = 0, SB = 0, H = 0, DX = 0, DY = 0, rp = 0, up = 0;
  double T = 0;  // the thickness as the single-precision value it is held in
  int N = 0;
  std::uint8_t option = kRoundCut;
  // The runs: how far each bottom edge lies outside the top edge above it.
  double runL = 0, runR = 0, runF = 0, runB = 0;
  double slantL = 0, slantR = 0, slantF = 0, slantB = 0;
  double seamL = 0, seamR = 0;
  double Y0 = 0;  // back extent of the plan, the base line of the back half
};

// One corner, named by its place in the plan; its end face is the front or back face, its side
// face the left or right one.
struct Corner {
  bool left = false, back = false;
  double a = 0, b = 0;            // side run, end run
  double s_end = 0, s_side = 0;   // slant heights of the end and the side face
  double seam = 0;                // seam of its side face
  double eb = 0, et = 0;          // tangent positions on the end face, bottom and top (x)
  double sb = 0, st = 0;          // the same on the side face (y)
  double side_setback = 0;        // bottom setback on the side face
  double beta = 0;                // bend angle of a pipe-radius corner
  std::vector<Vec2> bottom, top;  // plan points 0..N
  std::vector<Vec2> B, T;         // developed points 0..N+1 of the bottom and top edges
};

enum { kLF, kRF, kRB, kLB };

Inputs read_inputs(const Form1& f) {
  Inputs in;
  in.A = f.TenkaiSD, in.B = f.TenkaiD, in.SA = f.TenkaiU1, in.SB = f.TenkaiU2;
  in.H = f.TenkaiH, in.DX = f.TenkaiS1, in.DY = f.TenkaiS2;
  in.N = ToInt16(f.TenkaiBunkatu);
  in.T = static_cast<float>(f.TenkaiItaatu);
  in.rp = f.TenkaiPipeR, in.up = f.TenkaiKei;
  in.option = f.KakuKakuKijun;
  in.runL = in.DX + in.A / 2 - in.SA / 2;
  in.runR = in.A / 2 - in.DX - in.SA / 2;
  in.runF = in.DY + in.B / 2 - in.SB / 2;
  in.runB = in.B / 2 - in.DY - in.SB / 2;
  in.slantL = std::hypot(in.H, in.runL);
  in.slantR = std::hypot(in.H, in.runR);
  in.slantF = std::hypot(in.H, in.runF);
  in.slantB = std::hypot(in.H, in.runB);
  in.seamL = std::sqrt(in.H * in.H + in.runL * in.runL + in.DY * in.DY);
  in.seamR = std::sqrt(in.H * in.H + in.runR * in.runR + in.DY * in.DY);
  in.Y0 = in.runB >= 0 ? in.B : in.B - in.runB;
  return in;
}

std::array<Corner, 4> corners_of(const Inputs& in) {
  std::array<Corner, 4> c;
  c[kLF].left = true;
  c[kRB].back = true;
  c[kLB].left = c[kLB].back = true;
  for (Corner& k : c) {
    k.a = k.left ? in.runL : in.runR;
    k.b = k.back ? in.runB : in.runF;
    k.s_end = k.back ? in.slantB : in.slantF;
    k.s_side = k.left ? in.slantL : in.slantR;
    k.seam = k.left ? in.seamL : in.seamR;
  }
  return c;
}

// The tangent positions of a corner from the setbacks of its end face and its side face, each
// at the bottom and the top, measured from the top rectangle's centre lines.
void set_tangents(const Inputs& in, Corner& c, double end_bottom, double end_top,
                  double side_bottom, double side_top) {
  const double half_a = c.left ? in.DX + in.A / 2 : in.A / 2 - in.DX;
  const double half_b = c.back ? in.B / 2 - in.DY : in.DY + in.B / 2;
  c.eb = half_a - end_bottom;
  c.et = in.SA / 2 - end_top;
  c.sb = half_b - side_bottom;
  c.st = in.SB / 2 - side_top;
  c.side_setback = side_bottom;
}

// A plan point u outwards along the end face and w inwards from it, from the tangent point on
// the end face, at the bottom and at the top.
Vec2 plan_bottom(const Inputs& in, const Corner& c, double u, double w) {
  return {c.left ? -(c.eb + u) : c.eb + u, c.back ? in.B - w : w};
}
Vec2 plan_top(const Inputs& in, const Corner& c, double u, double w) {
  return {c.left ? -(c.et + u) : c.et + u, c.back ? in.B - in.runB - w : in.runF + w};
}

// The half side face from the corner's last strip to the seam, on the corner's outer side.
void half_side_face(const Inputs& in, Corner& c) {
  const int n = in.N;
  c.T[n + 1] = outer_point(c.B[n], std::hypot(c.s_side, c.sb), c.T[n], c.st, c.left);
  c.B[n + 1] = outer_point(c.B[n], in.B / 2 - c.side_setback, c.T[n + 1], c.seam, c.left);
}

double base_line(const Inputs& in, const Corner& c, double front) { return c.back ? in.Y0 : front; }

// Sharp corners and corners cut as circles: the typed radii set the straight edges back; the
// strips between the quarter circles, taken on the plate's mid-surface, are triangulated.
void round_cut_corners(const Inputs& in, std::array<Corner, 4>& cs) {
  const int n = in.N;
  double rpc = in.rp, upc = in.up;
  if (in.option == kRoundCut) {
    const double k =
        (in.T / 8) * (in.H / in.slantL + in.H / in.slantR + in.H / in.slantF + in.H / in.slantB);
    rpc += k;
    upc += k;
  }
  for (Corner& c : cs) {
    set_tangents(in, c, in.rp, in.up, in.rp, in.up);
    c.bottom.assign(n + 1, {});
    c.top.assign(n + 1, {});
    c.bottom[0] = plan_bottom(in, c, 0, 0);
    c.bottom[n] = plan_bottom(in, c, in.rp, in.rp);
    c.top[0] = plan_top(in, c, 0, 0);
    c.top[n] = plan_top(in, c, in.up, in.up);
    const double base = base_line(in, c, in.H / 2);
    c.B.assign(n + 2, {});
    c.T.assign(n + 2, {});
    c.B[0] = {c.left ? -c.eb : c.eb, base};
    c.T[0] = {c.left ? -c.et : c.et, base + c.s_end};
    if (in.option == kRoundCut && n >= 1) {
      const double step = (kPi / 2) / n;
      std::vector<Vec2> bs(n + 1), ts(n + 1);
      for (int i = 0; i <= n; ++i) {
        const double s = std::sin(i * step), co = std::cos(i * step);
        bs[i] = plan_bottom(in, c, rpc * s, rpc * (1 - co));
        ts[i] = plan_top(in, c, upc * s, upc * (1 - co));
      }
      const double a_top = kPi * upc / (2 * n), a_bottom = kPi * rpc / (2 * n);
      triangulate_corner(bs, ts, in.H, a_bottom, a_top, c.left, c.B, c.T);
    }
    half_side_face(in, c);
  }
}

// The pipe-radius corners: each corner one cylinder of radius r bent about the line where its
// two faces meet, so that every strip line is parallel to that axis and as long as it.
void pipe_radius_corners(const Inputs& in, std::array<Corner, 4>& cs) {
  const int n = in.N;
  const double r = in.rp;
  const double neutral = r + in.T / 2;
  for (Corner& c : cs) {
    const double a = c.a, b = c.b;
    const double off = std::hypot(a, b);
    const double alpha = off == 0 ? kPi / 2 : std::atan(in.H / off);
    // The plan direction of the axis from the side run's axis, and its complement; the cases fix
    // which turn of each angle the right section takes.
    double th_e, th_s;
    if (a == 0 && b == 0) th_e = th_s = kPi / 4;
    else if (a == 0) th_e = kPi / 2, th_s = 0;
    else if (b == 0) th_e = 0, th_s = kPi / 2;
    else if (a < 0 && b < 0) th_e = std::atan(b / a) - kPi, th_s = std::atan(a / b) - kPi;
    else if (b >= 0 && a < 0) th_s = std::atan(a / b), th_e = kPi / 2 - th_s;
    else th_e = std::atan(b / a), th_s = kPi / 2 - th_e;
    auto right_section = [&](double th) {
      if (th == 0) return 0.0;
      if (th == kPi / 2) return kPi / 2;
      double phi = Atn2(std::tan(th), std::sin(alpha));
      if (th > kPi / 2) phi += kPi;
      else if (th < -kPi / 2) phi -= kPi;
      return phi;
    };
    const double phi_e = right_section(th_e), phi_s = right_section(th_s);
    // Two negative section angles belong to a corner whose top overhangs on both faces; the
    // bend is that of the corner turned over.
    double pe = phi_e, ps = phi_s;
    if (ps < 0 && pe < 0) pe += kPi, ps += kPi;
    c.beta = kPi - (ps + pe);
    const double half_turn = std::tan(c.beta / 2);
    auto setback = [&](double th, double phi) {
      if (std::floor((std::cos(th) + 0.0001) * 1000) != 0)
        return r * half_turn * std::cos(phi) / (std::sin(alpha) * std::cos(th));
      return r * half_turn * std::sin(phi) / std::sin(th);
    };
    const double m_e = setback(th_e, phi_e), m_s = setback(th_s, phi_s);
    set_tangents(in, c, m_e, m_e, m_s, m_s);

    // The section angles as found, not as turned over: the corner's points then lie on its own
    // side of both faces, whichever way the axis leans.
    const double step = c.beta / n;
    const double sin_a = std::sin(alpha), tan_a = std::tan(alpha);
    c.bottom.assign(n + 1, {});
    c.top.assign(n + 1, {});
    for (int i = 0; i <= n; ++i) {
      const Vec2 o = pipe_plan_offset(r, phi_e, i * step, sin_a, th_e);
      c.bottom[i] = plan_bottom(in, c, o.x, o.y);
      c.top[i] = plan_top(in, c, o.x, o.y);
    }
    const double width = pipe_strip_width(neutral, step);
    const double eps = a == 0 ? kPi / 2 : std::atan(c.s_end / a) + (a < 0 ? kPi : 0);
    const double base = base_line(in, c, 50);
    c.B.assign(n + 2, {});
    c.T.assign(n + 2, {});
    for (int i = 0; i <= n; ++i) {
      const Vec2 o = pipe_strip_offset(neutral, phi_e, i * step, i * width, tan_a, eps);
      const double u = o.x, v = o.y;
      c.B[i] = {c.left ? -(c.eb + u) : c.eb + u, base + v};
      c.T[i] = {c.left ? -(c.et + u) : c.et + u, base + v + c.s_end};
    }
    half_side_face(in, c);
  }
}

void line(Form1& f, Vec2 p, Vec2 q) { stock_line(f, p.x, p.y, q.x, q.y); }

// One half of the pattern: the end face with its two corners and the two half side faces,
// developed points mapped into the drawing by `place`.
template <class Place>
void draw_half(Form1& f, const Inputs& in, const Corner& left, const Corner& right, double base,
               double slant, Place place) {
  const int n = in.N;
  auto edge = [&](const std::vector<Vec2>& pts) {
    std::vector<Vec2> p;
    for (int i = 0; i <= n; ++i) p.push_back(place(pts[i]));
    return p;
  };
  f.PenIro = kMagenta;
  line(f, place({0, base}), place({0, base + slant}));
  if (n >= 1) {
    for (const Corner* c : {&left, &right}) store_strip_chain(f, edge(c->B), edge(c->T), n);
    f.PenIro = kYellow;
    StoreArcChain(f, edge(right.B));
    StoreArcChain(f, edge(right.T));
    StoreArcChain(f, edge(left.T));
    StoreArcChain(f, edge(left.B));
  }
  f.PenIro = kYellow;
  line(f, place(left.B[0]), place(right.B[0]));
  line(f, place(left.T[0]), place(right.T[0]));
  for (const Corner* c : {&left, &right}) {
    line(f, place(c->T[n]), place(c->T[n + 1]));
    line(f, place(c->T[n + 1]), place(c->B[n + 1]));
    line(f, place(c->B[n]), place(c->B[n + 1]));
  }
  if (n == 0) {
    f.PenIro = kMagenta;
    line(f, place(right.B[0]), place(right.T[0]));
    line(f, place(left.B[0]), place(left.T[0]));
  }
}

void draw_plan(Form1& f, const Inputs& in, const std::array<Corner, 4>& cs) {
  const int n = in.N;
  const Corner &lf = cs[kLF], &rf = cs[kRF], &rb = cs[kRB], &lb = cs[kLB];
  f.PenIro = kMagenta;
  line(f, {0, 0}, {0, in.Y0});
  line(f, {-in.DX - in.A / 2, in.B / 2}, {-in.SA / 2, in.B / 2 + in.DY});
  line(f, {in.SA / 2, in.B / 2 + in.DY}, {in.A / 2 - in.DX, in.B / 2});
  f.PenIro = kYellow;
  line(f, lf.bottom[0], rf.bottom[0]);
  line(f, lf.top[0], rf.top[0]);
  line(f, lb.top[0], rb.top[0]);
  line(f, lb.bottom[0], rb.bottom[0]);
  line(f, lf.bottom[n], lb.bottom[n]);
  line(f, lf.top[n], lb.top[n]);
  line(f, rf.bottom[n], rb.bottom[n]);
  line(f, rf.top[n], rb.top[n]);
  f.PenIro = kMagenta;
  for (int i = 0; i <= n; ++i) {
    // Only the tangent lines of a corner cut as circles are known, at its two ends.
    if (in.option != kPipeRadius && i != 0 && i != n) continue;
    for (const Corner* c : {&lf, &rf, &lb, &rb}) line(f, c->bottom[i], c->top[i]);
  }
}

void plan_arc(Form1& f, double cx, double cy, double r, double from, double to) {
  set_pen_arc(f, cx, cy, r, from, to);
  EnStock(f);
}

void draw_round_cut_plan_arcs(Form1& f, const Inputs& in, const std::array<Corner, 4>& cs) {
  const double rp = in.rp, up = in.up, B = in.B;
  f.PenIro = kGreen;
  plan_arc(f, -cs[kLF].eb, rp, rp, 180, 270);
  plan_arc(f, cs[kRF].eb, rp, rp, 270, 360);
  plan_arc(f, cs[kRF].et, in.runF + up, up, 270, 360);
  plan_arc(f, -cs[kLF].et, in.runF + up, up, 180, 270);
  plan_arc(f, -cs[kLB].eb, B - rp, rp, 90, 180);
  plan_arc(f, cs[kRB].eb, B - rp, rp, 0, 90);
  plan_arc(f, -cs[kLB].et, B - in.runB - up, up, 90, 180);
  plan_arc(f, cs[kRB].et, B - in.runB - up, up, 0, 90);
}

// A bend angle for the press brake: to the nearest thousandth of a degree, not the last bits.
std::string degrees(double beta) { return ThousandthsText(DegreesDividedFirst(beta)); }

void draw_pipe_plan_arcs(Form1& f, const std::array<Corner, 4>& cs) {
  f.PenIro = kGreen;
  for (int k : {kLF, kRF, kLB, kRB}) {
    StoreArcChain(f, cs[k].top);
    StoreArcChain(f, cs[k].bottom);
  }
  // Labelled as the plan is drawn, with the front at the bottom.
  f.Text1->SetText("左下曲げ角度＝" + degrees(cs[kLF].beta) + "　左上曲げ角度＝" +
                   degrees(cs[kLB].beta) + "右下曲げ角度＝" + degrees(cs[kRF].beta) +
                   "右上曲げ角度＝" + degrees(cs[kRB].beta));
}

}  // namespace

void KakuKakuTenkaizu(Form1& f) {
  Inputs in = read_inputs(f);
  if (in.rp == 0 && in.up == 0) {
    f.KakuKakuKijun = kSharp;
    in.option = kSharp;
  } else if (in.option != kPipeRadius) {
    in.option = kRoundCut;  // a corner with a radius is never sharp; round cuts are the default
  }
  if (in.option == kSharp) in.N = 0;
  // Rounded corners need at least one pair of strips; the dialog refuses fewer, and a count
  // reaching here some other way draws nothing rather than strips of no angle.
  if (in.option != kSharp && in.N < 2) return;
  std::array<Corner, 4> cs = corners_of(in);
  if (in.option == kPipeRadius) pipe_radius_corners(in, cs);
  else round_cut_corners(in, cs);

  const double front = in.option == kPipeRadius ? 50 : in.H / 2;
  const double lift = in.H / 2;
  draw_half(f, in, cs[kLF], cs[kRF], front, in.slantF, [](Vec2 p) { return Vec2{p.x, -p.y}; });
  draw_half(f, in, cs[kLB], cs[kRB], in.Y0, in.slantB, [lift](Vec2 p) {
    return Vec2{p.x, p.y + lift};
  });
  draw_plan(f, in, cs);
  if (in.option == kRoundCut) draw_round_cut_plan_arcs(f, in, cs);
  if (in.option == kPipeRadius) draw_pipe_plan_arcs(f, cs);
}

}  // namespace vn
