// The pipe cut at both ends, the oblique section of a pipe and the lobster-back elbow, measured
// against pipes built in 3D here: cylinders cut by planes, the section of a cylinder by a plane
// and an elbow laid along the tangent polygon of its bend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "develop/development.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::pipe_pieces_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr double kDeg = kPiTrue / 180;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;
constexpr std::int32_t kGreen = 0x00FF00;

// Runs a generator as the development button does.
void develop(Scenario& s, void (*generator)(Form1&)) {
  Form1& f = *s.f;
  f.TenkaiChuu = true;
  f.PenSenshu = 0;
  generator(f);
  f.TenkaiChuu = false;
}

// True when (x, y) lies on one of the pattern's lines or arcs, within tol.
bool on_pattern(const Pattern& p, double x, double y, double tol) {
  for (const PatternLine& l : p.lines) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - l.x1) * dx + (y - l.y1) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    if (std::hypot(l.x1 + t * dx - x, l.y1 + t * dy - y) <= tol) return true;
  }
  for (const PatternArc& a : p.arcs) {
    if (std::abs(std::hypot(x - a.cx, y - a.cy) - a.r) > tol) continue;
    double at = std::atan2(y - a.cy, x - a.cx) / kDeg - a.start;
    double sweep = a.end - a.start;
    while (at < -1e-7) at += 360;
    while (sweep <= 0) sweep += 360;
    if (at <= sweep + 1e-7 || at >= 360 - 1e-7) return true;
  }
  return false;
}

// ---- the pipe cut at both ends

struct PipeCase {
  int kijun;          // 44 the mid-thickness diameter, 55 the typed one (200)
  int basis;          // height basis 1..3
  double u2, s2, s1;  // degrees
  int n;              // division count
};

constexpr double kD = 100, kH = 300, kT = 3, kKei = 200;

// The developed curves of a cylinder cut by two planes: the first through the origin falling
// by tan U2 towards the reference generator, the second H lower, rising by tan S2 and turned so
// that its height at angle phi is the unturned one's at phi + S1. With the inner-and-outer
// basis each cut takes the wall face that leaves the piece the shorter.
struct PipeModel {
  double dd = 0;
  std::vector<double> x, top, bottom;
};
PipeModel pipe_model(const PipeCase& c) {
  PipeModel m;
  const int pts = 2 * c.n;
  m.dd = c.kijun == 55 ? kKei : kD - kT;
  const double ro = kD / 2, ri = kD / 2 - kT;
  const P3 n1{std::tan(c.u2 * kDeg), 0, 1};
  const P3 n2{-std::tan(c.s2 * kDeg) * std::cos(c.s1 * kDeg),
              std::tan(c.s2 * kDeg) * std::sin(c.s1 * kDeg), 1};
  auto height = [](P3 n, double z0, double px, double py) {
    return z0 - (n.x * px + n.y * py) / n.z;
  };
  std::vector<double> z1(pts + 1), z2(pts + 1);
  for (int i = 0; i <= pts; ++i) {
    const double phi = 2 * kPiTrue * i / pts;
    double a1[2], a2[2];
    int k = 0;
    for (double r : {ro, ri}) {
      a1[k] = height(n1, 0, r * std::cos(phi), r * std::sin(phi));
      a2[k] = height(n2, -kH, r * std::cos(phi), r * std::sin(phi));
      ++k;
    }
    if (c.basis == 2) z1[i] = a1[1], z2[i] = a2[1];
    else if (c.basis == 3) z1[i] = a1[0], z2[i] = a2[0];
    else z1[i] = std::min(a1[0], a1[1]), z2[i] = std::max(a2[0], a2[1]);
  }
  for (int i = 0; i <= pts; ++i) {
    m.x.push_back(i * kPiTrue * m.dd / pts);
    m.top.push_back(z1[i] - z1[pts / 2]);
    m.bottom.push_back(z2[i] - z1[pts / 2]);
  }
  return m;
}

void set_pipe(Form1& f, const PipeCase& c) {
  f.TenkaiD = kD;
  f.TenkaiH = kH;
  f.TenkaiU2 = c.u2 / 180 * 3.14159265358979;
  f.TenkaiS2 = c.s2 / 180 * 3.14159265358979;
  f.TenkaiS1 = c.s1 / 180 * 3.14159265358979;
  f.TenkaiBunkatu = TenkaiValue::Long(c.n);
  f.TenkaiItaatu = kT;
  f.TenkaiKei = kKei;
  f.TenkaiKijun = static_cast<std::uint8_t>(c.kijun);
  f.TenkaiTakasaKijun = static_cast<std::uint8_t>(c.basis);
}

std::string describe(const PipeCase& c) {
  std::ostringstream o;
  o << "kijun " << c.kijun << " basis " << c.basis << " U2 " << c.u2 << " S2 " << c.s2 << " S1 "
    << c.s1 << " N " << c.n;
  return o.str();
}

TEST(PipeCutBothEnds, EachGeneratorHasTheLengthBetweenTheTwoPlanes) {
  std::vector<PipeCase> cases;
  for (int kijun : {44, 55})
    for (int basis : {1, 2, 3})
      for (double s1 : {0.0, 90.0, 135.0})
        for (int n : {12, 24, 450}) {
          cases.push_back({kijun, basis, 30, 20, s1, n});
          cases.push_back({kijun, basis, -25, -40, s1, n});
        }
  for (const PipeCase& c : cases) {
    SCOPED_TRACE(describe(c));
    Scenario s(Scenario::CanvasOnly{});
    Form1& f = *s.f;
    set_pipe(f, c);
    develop(s, DoukeiTenkaizu);
    std::string where;
    ASSERT_TRUE(AllFinite(f, &where)) << where;
    const PipeModel m = pipe_model(c);
    const Pattern yellow = PatternOf(f, kYellow);
    const PatternSample ends = SampleOf(yellow);
    const int pts = 2 * c.n;
    // A twist that is no whole number of steps is read between the two neighbouring points.
    const double step = 2 * kPiTrue / pts;
    const double turns = c.s1 * kDeg / step;
    const bool whole = std::abs(turns - std::round(turns)) < 1e-9;
    const double tol =
        whole ? 1e-9 : std::abs(std::tan(c.s2 * kDeg)) * (kD / 2 * step * step / 8 + kT * step);
    for (int i = 0; i <= pts; ++i) {
      // The even points end the arcs; an odd one lies on its arc, or within the bulge of 0.01
      // below which an arc is refused and drawn as its chord.
      const double x = m.x[i], slack = i % 2 == 0 ? 0 : 0.01;
      EXPECT_TRUE(on_pattern(yellow, x, m.top[i], 1e-9 + slack)) << "first curve, point " << i;
      EXPECT_TRUE(on_pattern(yellow, x, m.bottom[i], tol + slack)) << "second curve, point " << i;
    }
    double lo = 1e300, hi = -1e300;
    for (auto [x, y] : ends.points) lo = std::min(lo, x), hi = std::max(hi, x);
    EXPECT_NEAR(lo, 0, 1e-9);
    EXPECT_NEAR(hi, kPiTrue * m.dd, 1e-9);
    const TracedOutline t = TraceOutline(f, kYellow);
    EXPECT_TRUE(t.closed);
    if (c.basis != 1 && c.s1 == 0) {
      EXPECT_NEAR(t.area / (kPiTrue * m.dd * kH), 1, 1e-4);
    }
    // The marking lines at the quarter points, and the twist's line.
    const Pattern marks = PatternOf(f, kMagenta);
    ASSERT_EQ(marks.lines.size(), c.s1 == 0 ? 3u : 4u);
    for (int q = 1; q <= 3; ++q) {
      const PatternLine& l = marks.lines[q - 1];
      EXPECT_NEAR(l.x1, q * kPiTrue * m.dd / 4, 1e-9);
      EXPECT_NEAR(std::abs(l.y1 - l.y2), m.top[q * pts / 4] - m.bottom[q * pts / 4], tol);
    }
    if (c.s1 != 0) {
      EXPECT_NEAR(marks.lines[3].x1, kPiTrue * m.dd / 2 - c.s1 * kDeg * m.dd / 2, 1e-9);
    }
  }
}

TEST(PipeCutBothEnds, NoCutsGiveARectangleWithThreeMarkingLines) {
  Scenario s(Scenario::CanvasOnly{});
  Form1& f = *s.f;
  set_pipe(f, {44, 1, 0, 0, 0, 24});
  develop(s, DoukeiTenkaizu);
  const double w = kPiTrue * (kD - kT);
  const Pattern yellow = PatternOf(f, kYellow);
  EXPECT_TRUE(yellow.arcs.empty());
  ASSERT_EQ(yellow.lines.size(), 4u);
  const TracedOutline t = TraceOutline(f, kYellow);
  EXPECT_TRUE(t.closed);
  EXPECT_EQ(t.elements, 4);
  EXPECT_NEAR(t.area, w * kH, 1e-6);
  for (const PatternLine& l : yellow.lines) {
    const bool across = std::abs(l.y1 - l.y2) < 1e-9;
    EXPECT_NEAR(across ? std::abs(l.x2 - l.x1) : std::abs(l.y2 - l.y1), across ? w : kH, 1e-9);
  }
  const Pattern marks = PatternOf(f, kMagenta);
  ASSERT_EQ(marks.lines.size(), 3u);
  for (int q = 1; q <= 3; ++q) EXPECT_NEAR(marks.lines[q - 1].x1, q * w / 4, 1e-9);
}

TEST(PipeCutBothEnds, AQuarterTwistMovesTheSecondCurveAQuarterRound) {
  // The second cut turned by 90 degrees: its curve is the untwisted one read a quarter of the
  // girth further on.
  Scenario plain(Scenario::CanvasOnly{}), turned(Scenario::CanvasOnly{});
  set_pipe(*plain.f, {44, 3, 0, 30, 0, 24});
  set_pipe(*turned.f, {44, 3, 0, 30, 90, 24});
  develop(plain, DoukeiTenkaizu);
  develop(turned, DoukeiTenkaizu);
  const double w = kPiTrue * (kD - kT);
  const Pattern a = PatternOf(*plain.f, kYellow), b = PatternOf(*turned.f, kYellow);
  for (auto [x, y] : SampleOf(a).points) {
    if (y > -kH / 2) continue;  // the first curve is the same straight line in both
    const double moved = x - w / 4 < -1e-9 ? x - w / 4 + w : x - w / 4;
    EXPECT_TRUE(on_pattern(b, moved, y, 1e-9)) << x << " " << y;
  }
}

// ---- the oblique section

struct SectionCase {
  double s1, s2;  // degrees
  int kind;       // 4 the through hole, 5 the cover
  double t;
  int n;
};

// The angle between the pipe's axis (z) and the plane whose trace makes S1 with the axis in
// the front view (x, z) and S2 in the side view (y, z).
double plane_angle(double s1, double s2) {
  const P3 front{std::sin(s1 * kDeg), 0, std::cos(s1 * kDeg)};
  const P3 side{0, std::sin(s2 * kDeg), std::cos(s2 * kDeg)};
  const P3 normal = Cross(front, side);
  return std::asin(std::abs(normal.z) / Norm(normal));
}

double number_after(const std::string& text, const std::string& label) {
  const auto at = text.find(label);
  return at == std::string::npos ? std::nan("") : std::stod(text.substr(at + label.size()));
}

TEST(ObliqueSection, TheOutlineIsThePlanesSectionOfThePipe) {
  constexpr double d = 100, h = 400;
  const SectionCase cases[] = {
      {45, 45, 5, 0, 24},  {60, 30, 5, 0, 12},  {30, 70, 4, 10, 24},  {45, 45, 4, 0, 24},
      {80, 20, 4, 6, 450}, {-40, 50, 5, 0, 24}, {120, 200, 5, 0, 36}, {30, 30, 4, 20, 14},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.s1) + " " + std::to_string(c.s2) + " kind " +
                 std::to_string(c.kind));
    Scenario s(Scenario::CanvasOnly{});
    Form1& f = *s.f;
    f.TenkaiD = d;
    f.TenkaiH = h;
    f.TenkaiS1 = c.s1 / 180 * 3.14159265358979;
    f.TenkaiS2 = c.s2 / 180 * 3.14159265358979;
    f.TenkaiBunkatu = TenkaiValue::Long(c.n);
    f.TenkaiItaatu = c.t;
    f.DanmenSyurui = static_cast<std::uint8_t>(c.kind);
    develop(s, EntouDanmenTenkaizu);
    std::string where;
    ASSERT_TRUE(AllFinite(f, &where)) << where;
    const double alpha = plane_angle(c.s1, c.s2);
    const double a = d / 2, b = d / (2 * std::sin(alpha));
    const double step = c.kind == DanmenSyurui::Hole ? c.t / std::tan(alpha) : 0;
    // The long axis is the first marking line; turned back onto it the samples lie on the
    // ellipse, the near half of a through hole moved along it by the plate's share.
    const Pattern marks = PatternOf(f, kMagenta);
    ASSERT_EQ(marks.lines.size(), 3u);
    const PatternLine& axis = marks.lines[0];
    const double turn = std::atan2(axis.y2 - axis.y1, axis.x2 - axis.x1) - kPiTrue / 2;
    const Pattern yellow = PatternOf(f, kYellow);
    const PatternSample sample = SampleOf(yellow);
    ASSERT_EQ(sample.points.size(), 2u * c.n);
    double min_v = 1e300;
    for (auto [x, y] : sample.points) {
      const double u = x * std::cos(turn) + y * std::sin(turn);
      double v = -x * std::sin(turn) + y * std::cos(turn);
      min_v = std::min(min_v, v);
      if (step > 0 && v < -step / 2) v += step;
      EXPECT_NEAR(u * u / (a * a) + v * v / (b * b), 1, 1e-9) << u << " " << v;
    }
    EXPECT_NEAR(std::abs(min_v), b + step, 1e-9);
    const TracedOutline t = TraceOutline(f, kYellow);
    EXPECT_TRUE(t.closed);
    if (c.kind == DanmenSyurui::Cover) {
      EXPECT_NEAR(t.area / (kPiTrue * a * b), 1, 1e-3);
    }
    // The prompt gives the centre length, the cutting angle and the turn of the long axis.
    const std::string prompt = f.Text1->Text();
    // A plane leaning back in one view and forward in the other gives both as negatives.
    EXPECT_NEAR(std::abs(number_after(prompt, "パイプ中心長さ ")), h / std::sin(alpha), 0.005);
    EXPECT_NEAR(std::abs(number_after(prompt, "パイプ切る角度 ")), alpha / kDeg, 0.005);
    const double shown = number_after(prompt, "（右から見て時計回りが-） ") * kDeg;
    const double diff = std::remainder(shown - turn, kPiTrue);
    EXPECT_NEAR(diff, 0, 0.0006);
  }
}

// ---- the lobster-back elbow

struct ElbowCase {
  int n;
  double bend, r, d, t, e;
  int basis, division;
};

struct PieceCurves {
  std::vector<double> top, bottom;  // developed y at points 0..M
};

// The elbow laid along the tangent polygon of its bend of radius R about the origin, in the
// (x, y) plane: the joints are the planes through the bend's axis at 0, 2θ, 4θ, ... Every
// piece is turned half a turn against the previous one, so the seam of the even pieces lies
// on the outside of the bend and that of the odd ones on the inside.
struct ElbowModel {
  double theta = 0, hp = 0, dd = 0;
  std::vector<PieceCurves> pieces;        // separate pieces, stacked as drawn
  std::vector<std::vector<double>> cuts;  // the strip's cuts, each at its allowance's middle
  double strip_length = 0;
};

ElbowModel elbow_model(const ElbowCase& c, double l1, double l2) {
  ElbowModel m;
  const int n = c.n, pts = 2 * c.division;
  m.theta = c.bend / (2 * n - 2) * kDeg;
  m.hp = 2 * c.r * std::tan(m.theta);
  m.dd = c.d - c.t;
  const double ro = c.d / 2, ri = c.d / 2 - c.t;
  auto joint_normal = [&](int k) {
    const double psi = 2 * k * m.theta;
    return P3{-std::sin(psi), std::cos(psi), 0};
  };
  auto vertex = [&](int k) {
    const double psi = 2 * k * m.theta, l = c.r / std::cos(m.theta);
    return P3{l * std::cos(psi), l * std::sin(psi), 0};
  };
  const P3 up{0, 0, 1};
  struct Piece {
    P3 start, dir;
    Plane first, second;
  };
  std::vector<Piece> pieces;
  for (int j = 0; j < n; ++j) {
    const double heading = (2 * j - 1) * m.theta;
    const P3 dir{-std::sin(heading), std::cos(heading), 0};
    Piece p;
    p.dir = dir;
    if (j == 0) {
      p.start = vertex(0) - dir * l1;
      p.first = {p.start, dir};
    } else {
      p.start = vertex(j - 1);
      p.first = {P3{}, joint_normal(j - 1)};
    }
    if (j == n - 1) p.second = {p.start + dir * (j == 0 ? l1 : l2), dir};
    else p.second = {P3{}, joint_normal(j)};
    pieces.push_back(p);
  }
  // Where each generator meets the piece's two cuts, as a distance along the piece.
  auto meet = [](P3 from, P3 dir, const Plane& pl) {
    return Dot(pl.point - from, pl.normal) / Dot(dir, pl.normal);
  };
  std::vector<std::vector<double>> t_first(n), t_second(n);
  for (int j = 0; j < n; ++j) {
    const Piece& p = pieces[j];
    const P3 outward{p.dir.y, -p.dir.x, 0};
    const P3 seam = j % 2 == 0 ? outward : outward * -1;
    for (int i = 0; i <= pts; ++i) {
      const double phi = 2 * kPiTrue * i / pts;
      double a1[2], a2[2];
      int k = 0;
      for (double r : {ro, ri}) {
        const P3 from = p.start + seam * (r * std::cos(phi)) + up * (r * std::sin(phi));
        a1[k] = meet(from, p.dir, p.first);
        a2[k] = meet(from, p.dir, p.second);
        ++k;
      }
      double s1, s2;
      if (c.basis == 2) s1 = a1[1], s2 = a2[1];
      else if (c.basis == 3) s1 = a1[0], s2 = a2[0];
      else s1 = std::max(a1[0], a1[1]), s2 = std::min(a2[0], a2[1]);
      t_first[j].push_back(s1);
      t_second[j].push_back(s2);
    }
  }
  double top_mid = 0;
  for (int j = 0; j < n; ++j) {
    PieceCurves pc;
    const double ref = t_first[j][pts / 2];
    for (int i = 0; i <= pts; ++i) {
      pc.top.push_back(top_mid - (t_first[j][i] - ref));
      pc.bottom.push_back(top_mid - (t_second[j][i] - ref));
    }
    top_mid = pc.bottom[pts / 2] - c.e;
    m.pieces.push_back(pc);
  }
  for (int k = 1; k <= n - 1; ++k) {
    const std::vector<double>& end = t_second[k - 1];
    const double y = -(l1 + (k - 1) * m.hp + (k - 0.5) * c.e);
    std::vector<double> cut;
    for (int i = 0; i <= pts; ++i) cut.push_back(y - (end[i] - end[pts / 4]));
    m.cuts.push_back(cut);
  }
  m.strip_length = l1 + l2 + (n - 2) * m.hp + (n - 1) * c.e;
  return m;
}

constexpr double kL1 = 200, kL2 = 150;

void set_elbow(Form1& f, const ElbowCase& c) {
  f.TenkaiD = c.d;
  f.TenkaiH = c.r;
  f.TenkaiU1 = c.bend;
  f.TenkaiU2 = kL1;
  f.TenkaiS1 = kL2;
  f.TenkaiS2 = c.n;
  f.TenkaiBunkatu = TenkaiValue::Long(c.division);
  f.TenkaiItaatu = c.t;
  f.TenkaiKei = c.e;
  f.TenkaiKijun = TenkaiKijun::NeutralPlane;
  f.TenkaiTakasaKijun = static_cast<std::uint8_t>(c.basis);
}

std::string describe(const ElbowCase& c) {
  std::ostringstream o;
  o << "n " << c.n << " S " << c.bend << " R " << c.r << " e " << c.e << " basis " << c.basis
    << " N " << c.division;
  return o.str();
}

// Traces each piece's outline alone: the entities whose ends are all points of that piece.
void expect_each_piece_closes(Form1& f, const ElbowModel& m, const std::vector<double>& xs) {
  auto holds = [&](size_t j, double x, double y) {
    for (size_t i = 0; i < xs.size(); ++i)
      if (std::abs(xs[i] - x) < 1e-6 &&
          (std::abs(m.pieces[j].top[i] - y) < 1e-6 || std::abs(m.pieces[j].bottom[i] - y) < 1e-6))
        return true;
    return false;
  };
  // Pieces that touch share a point, so both ends decide.
  auto owner = [&](double x1, double y1, double x2, double y2) {
    for (size_t j = 0; j < m.pieces.size(); ++j)
      if (holds(j, x1, y1) && holds(j, x2, y2)) return static_cast<int>(j);
    return -1;
  };
  std::vector<int> line_owner(f.SenSaigo + 1, -1), arc_owner(f.EnSaigo + 1, -1);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenIro[i] == kYellow)
      line_owner[i] = owner(f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnIro[i] == kYellow) arc_owner[i] = owner(f.EnSX[i], f.EnSY[i], f.EnEX[i], f.EnEY[i]);
  for (int j = 0; j < static_cast<int>(m.pieces.size()); ++j) {
    SCOPED_TRACE("piece " + std::to_string(j));
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenIro[i] == kYellow && line_owner[i] != j) f.SenIro[i] = 1;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnIro[i] == kYellow && arc_owner[i] != j) f.EnIro[i] = 1;
    const TracedOutline t = TraceOutline(f, kYellow);
    EXPECT_TRUE(t.closed);
    EXPECT_GE(t.elements, 4);
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenIro[i] == 1) f.SenIro[i] = kYellow;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnIro[i] == 1) f.EnIro[i] = kYellow;
  }
}

TEST(LobsterBackElbow, SeparatePiecesFollowTheTangentPolygon) {
  const ElbowCase cases[] = {
      {3, 90, 300, 100, 3, 10, 2, 24},  {4, 90, 300, 100, 3, 10, 3, 12},
      {5, 60, 500, 200, 6, 5, 1, 24},   {3, 90, 300, 100, 3, 0, 1, 24},
      {6, 150, 400, 150, 4, 8, 2, 450},
  };
  for (const ElbowCase& c : cases) {
    SCOPED_TRACE(describe(c));
    Scenario s(Scenario::CanvasOnly{});
    Form1& f = *s.f;
    set_elbow(f, c);
    develop(s, EbiTenkaizu);
    std::string where;
    ASSERT_TRUE(AllFinite(f, &where)) << where;
    const ElbowModel m = elbow_model(c, kL1, kL2);
    const int pts = 2 * c.division;
    std::vector<double> xs;
    for (int i = 0; i <= pts; ++i) xs.push_back(i * kPiTrue * m.dd / pts);
    const Pattern yellow = PatternOf(f, kYellow);
    for (int j = 0; j < c.n; ++j)
      for (int i = 0; i <= pts; ++i) {
        const double tol = i % 2 == 0 ? 1e-9 : 0.01;
        EXPECT_TRUE(on_pattern(yellow, xs[i], m.pieces[j].top[i], tol))
            << "piece " << j << " first cut, point " << i;
        EXPECT_TRUE(on_pattern(yellow, xs[i], m.pieces[j].bottom[i], tol))
            << "piece " << j << " second cut, point " << i;
      }
    // Three marking lines a piece, the middle pieces' quarter lines 2R tan θ long.
    const Pattern marks = PatternOf(f, kMagenta);
    ASSERT_EQ(marks.lines.size(), 3u * c.n);
    for (int j = 1; j < c.n - 1; ++j) {
      const PatternLine& quarter = marks.lines[3 * j];
      EXPECT_NEAR(std::abs(quarter.y2 - quarter.y1), 2 * c.r * std::tan(m.theta), 1e-9);
    }
    if (c.basis != 1) {
      // A piece's second cut is the next one's first, e lower all along the girth: at each
      // inner point the developed heights pair off e apart.
      const PatternSample ends = SampleOf(yellow);
      for (int i = 2; i < pts; i += 2) {
        std::vector<double> ys;
        for (auto [x, y] : ends.points)
          if (std::abs(x - xs[i]) < 1e-9 &&
              std::none_of(ys.begin(), ys.end(),
                           [&, y = y](double v) { return std::abs(v - y) < 1e-7; }))
            ys.push_back(y);
        std::sort(ys.rbegin(), ys.rend());
        ASSERT_EQ(ys.size(), 2u * c.n - 2) << "point " << i;
        for (size_t k = 0; k + 1 < ys.size(); k += 2) EXPECT_NEAR(ys[k] - ys[k + 1], c.e, 1e-9);
      }
    }
    expect_each_piece_closes(f, m, xs);
  }
}

TEST(LobsterBackElbow, TheMiddlePieceOfAQuarterBendOfThree) {
  Scenario s(Scenario::CanvasOnly{});
  set_elbow(*s.f, {3, 90, 300, 100, 3, 10, 2, 24});
  develop(s, EbiTenkaizu);
  const Pattern marks = PatternOf(*s.f, kMagenta);
  ASSERT_EQ(marks.lines.size(), 9u);
  EXPECT_NEAR(std::abs(marks.lines[3].y2 - marks.lines[3].y1), 248.53, 0.005);
}

TEST(LobsterBackElbow, OneStripHoldsEveryPieceWithItsAllowances) {
  const ElbowCase cases[] = {
      {3, 90, 300, 100, 3, 2, 2, 24},
      {4, 90, 300, 100, 3, 4.9, 3, 12},
      {6, 120, 400, 150, 4, 0, 2, 450},
      {7, 180, 500, 120, 2, 3, 3, 24},
  };
  for (const ElbowCase& c : cases) {
    SCOPED_TRACE(describe(c));
    Scenario s(Scenario::CanvasOnly{});
    Form1& f = *s.f;
    set_elbow(f, c);
    // The strip's outline takes the current drawing colour.
    constexpr std::int32_t frame = 0xFFFFFF;
    f.GenzaiIro = frame;
    develop(s, EbiTenkaizu);
    std::string where;
    ASSERT_TRUE(AllFinite(f, &where)) << where;
    const ElbowModel m = elbow_model(c, kL1, kL2);
    const int pts = 2 * c.division;
    const double w = kPiTrue * m.dd;
    // n - 1 green cuts, each drawn once.
    const Pattern cuts = PatternOf(f, kGreen);
    EXPECT_EQ(cuts.arcs.size() + cuts.lines.size(), static_cast<size_t>((c.n - 1) * c.division));
    for (int k = 0; k < c.n - 1; ++k)
      for (int i = 0; i <= pts; ++i)
        EXPECT_TRUE(on_pattern(cuts, i * w / pts, m.cuts[k][i], i % 2 == 0 ? 1e-9 : 0.01))
            << "cut " << k + 1 << ", point " << i;
    // The strip's outline in the current colour, and the three long marking lines.
    const TracedOutline t = TraceOutline(f, frame);
    EXPECT_TRUE(t.closed);
    EXPECT_EQ(t.elements, 4);
    EXPECT_NEAR(t.area / (w * m.strip_length), 1, 1e-6);
    const Pattern marks = PatternOf(f, kMagenta);
    ASSERT_EQ(marks.lines.size(), 3u);
    for (int q = 1; q <= 3; ++q) {
      EXPECT_NEAR(marks.lines[q - 1].x1, q * w / 4, 1e-9);
      EXPECT_NEAR(std::abs(marks.lines[q - 1].y2 - marks.lines[q - 1].y1), m.strip_length, 1e-9);
    }
    const Pattern yellow = PatternOf(f, kYellow);
    EXPECT_TRUE(yellow.lines.empty() && yellow.arcs.empty());
  }
}

}  // namespace
}  // namespace vn::test::pipe_pieces_test
