// The Komatsu programs of a whole sheet played by the independent back-plot: every move ends
// where the path says, each lead-in arc starts tangent to its line from the pierce point, the
// arcs into inner contours and holes arrive tangent to them, the points of the lead-in and
// lead-out arcs are where their construction puts them, and a hole's sub-program, played in
// place, runs round the hole.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "nc/nc_codes.h"
#include "nc/nc_program.h"
#include "nc/peer_harness.h"
#include "state/form1.h"

namespace vn::test::komatsu_peer_test {
namespace {

constexpr double kPointTol = 0.0005;  // the words carry thousandths
constexpr double kLeadTol = 0.002;    // points made by the single-precision lead geometry
constexpr double kCircleTol = 0.002;
constexpr double kAngleTol = 1e-3;
constexpr double kTwoPi = 6.283185307179586;

// The heading of a move where it starts and where it ends.
double Heading(const Move& m, bool at_end) {
  if (!m.arc()) return std::atan2(m.y2 - m.y1, m.x2 - m.x1);
  const double rx = (at_end ? m.x2 : m.x1) - m.cx, ry = (at_end ? m.y2 : m.y1) - m.cy;
  return m.motion == "G3" ? std::atan2(rx, -ry) : std::atan2(-rx, ry);
}
double Turn(double a, double b) { return std::fabs(std::remainder(a - b, kTwoPi)); }

// A point (u, v) in the frame of the lead-in from p to q: u along it, v to its left.
struct Frame {
  double x0, y0, c, s;
  Frame(double px, double py, double qx, double qy)
      : x0(px), y0(py), c(std::cos(std::atan2(qy - py, qx - px))),
        s(std::sin(std::atan2(qy - py, qx - px))) {}
  double X(double u, double v) const { return x0 + u * c - v * s; }
  double Y(double u, double v) const { return y0 + u * s + v * c; }
};

// The tangent point of a lead-in of length l: from the pierce point to the circle of radius
// 0.35 l about the point 0.65 l along it, on the left or the right.
void TangentPoint(const Frame& fr, double l, bool left, double& x, double& y) {
  const double r = 0.65 * l, h = 0.35 * l, s = std::sqrt(r * r - h * h);
  const double u = s * s / r, v = s * h / r;
  x = fr.X(u, left ? v : -v);
  y = fr.Y(u, left ? v : -v);
}

class KomatsuPeer : public NcPeer {
 protected:
  std::vector<Move> moves;
  std::size_t k = 0;

  const Move* Next(const std::string& what) {
    if (k >= moves.size()) {
      ADD_FAILURE() << "the peer ends before " << what;
      return nullptr;
    }
    return &moves[k++];
  }
  static void EndsAt(const Move& m, double x, double y, double tol, const std::string& what) {
    EXPECT_NEAR(m.x2, x, tol) << what;
    EXPECT_NEAR(m.y2, y, tol) << what;
  }
  static void OnOneCircle(const Move& m, const std::string& what) {
    ASSERT_TRUE(m.arc()) << what;
    EXPECT_NEAR(Dist(m.x1, m.y1, m.cx, m.cy), Dist(m.x2, m.y2, m.cx, m.cy), kCircleTol) << what;
  }
};

TEST_F(KomatsuPeer, ProgramsOfTheKomatsuMachinesPlayAlongThePath) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  for (std::uint8_t code : {3, 4, 7, 8}) {
    SCOPED_TRACE("code " + std::to_string(code));
    const bool ccw = code <= 6;
    f.NcKishu = code;
    Sheet();
    NcJidouset(f);
    const long long n = N();
    ASSERT_GT(n, 20);
    std::map<double, int> kinds;
    for (long long i = 1; i <= n; ++i) ++kinds[f.NcShurui[i]];
    ASSERT_GT(kinds[1], 0);
    ASSERT_GT(kinds[2], 0);
    ASSERT_GT(kinds[3], 0);
    ASSERT_GT(kinds[4], 0);
    ASSERT_EQ(f.NcAnaKeiKazu, 3);
    const double l = f.NcAproachNagasa;

    const std::vector<std::string> lines = NcProgramBuild(f);
    const auto file = s.home.path() / ("komatsu" + std::to_string(code) + ".NC");
    WriteProgram(file, lines);
    moves = PeerMoves(file);
    ASSERT_FALSE(moves.empty());
    k = 0;

    enum class End { None, Inner, Outer } pending = End::None;
    double p0x = 0, p0y = 0, sx = 0, sy = 0;
    int outer_leads = 0, outer_arcs = 0, inner_leads = 0, holes = 0;
    for (long long i = 1; i <= n; ++i) {
      const std::string el = "element " + std::to_string(i);
      if (NcHolds(f.NcIdou[i], NcIdou::Rapid)) {
        // The contour before this rapid move is left first.
        if (pending == End::Inner) {
          const Move* out = Next(el + " inner lead-out");
          const Move* back = Next(el + " inner lead-out line");
          if (out == nullptr || back == nullptr) return;
          OnOneCircle(*out, el);
          EXPECT_EQ(out->motion, "G3") << el;
          const Frame fr(p0x, p0y, sx, sy);
          double ax = 0, ay = 0;
          TangentPoint(Frame(fr.X(0.2 * l, 0), fr.Y(0.2 * l, 0), sx, sy), 0.8 * l, true, ax, ay);
          EndsAt(*out, ax, ay, kLeadTol, el + " lead-out arc");
          EXPECT_EQ(back->motion, "G1") << el;
          EndsAt(*back, fr.X(0.2 * l, 0), fr.Y(0.2 * l, 0), kLeadTol, el + " back on the lead-in");
          EXPECT_LT(Turn(Heading(*out, true), Heading(*back, false)), kAngleTol) << el;
        } else if (pending == End::Outer) {
          const Move* out = Next(el + " closing arc");
          if (out == nullptr) return;
          OnOneCircle(*out, el);
          EXPECT_EQ(out->motion, ccw ? "G2" : "G3") << el;
          EXPECT_NEAR(Dist(out->x1, out->y1, sx, sy), 0, kPointTol) << el;
          // Built from the pierce point after an arc, else from the point beside the last line.
          double p1x = p0x, p1y = p0y;
          const bool straight = f.NcHankei[i - 1] == 0;
          if (straight) {
            const double d = std::atan2(sy - Y(i - 2), sx - X(i - 2)) + (ccw ? -1 : 1) * kTwoPi / 4;
            p1x = sx + l * std::cos(d);
            p1y = sy + l * std::sin(d);
            EXPECT_LT(Turn(Heading(*out, false), std::atan2(sy - Y(i - 2), sx - X(i - 2))),
                      kAngleTol)
                << el << ": the closing arc goes on from the last line";
          }
          const Frame fr(p1x, p1y, sx, sy);
          EndsAt(*out, fr.X(0.4 * l, (ccw ? -0.6 : 0.6) * l), fr.Y(0.4 * l, (ccw ? -0.6 : 0.6) * l),
                 kLeadTol, el + " closing arc");
          ++outer_arcs;
        }
        pending = End::None;
        const Move* r = Next(el);
        if (r == nullptr) return;
        EXPECT_EQ(r->motion, "G0") << el;
        EndsAt(*r, X(i), Y(i), kPointTol, el);
        if (f.NcAnaBangou[i] == 0) continue;

        // The hole, from its pierce point the lead-in length left of its point of largest x.
        ++holes;
        const auto size = static_cast<long long>(f.NcAnaBangou[i] / 10);
        const double rad = f.NcAnaKei[size] / 2, lead = f.NcAnaJouken[size];
        const double cx = X(i) + lead - rad, cy = Y(i), ex = cx + rad;
        if (code == 3 || code == 7) {
          const Move* zero = Next(el + " sub-program start");
          if (zero == nullptr) return;
          EXPECT_EQ(zero->motion, "G0") << el;
          EndsAt(*zero, X(i), Y(i), kPointTol, el + " the sub-program starts where it is called");
        }
        const Move* in = Next(el + " hole lead-in");
        const Move* arc_in = Next(el + " hole lead-in arc");
        const Move* round = Next(el + " hole circle");
        const Move* last = Next(el + " hole's last 2.5 mm");
        const Move* out = Next(el + " hole lead-out");
        const Move* back = Next(el + " hole lead-out line");
        if (back == nullptr) return;
        const Frame fr(X(i), Y(i), ex, cy);
        double ax = 0, ay = 0;
        TangentPoint(fr, lead, false, ax, ay);
        EXPECT_EQ(in->motion, "G1") << el;
        EndsAt(*in, ax, ay, kLeadTol, el + " hole lead-in");
        OnOneCircle(*arc_in, el);
        EXPECT_EQ(arc_in->motion, "G3") << el;
        EndsAt(*arc_in, ex, cy, kLeadTol, el + " the lead-in arc ends on the circle");
        EXPECT_LT(Turn(Heading(*in, true), Heading(*arc_in, false)), kAngleTol) << el;
        EXPECT_LT(Turn(Heading(*arc_in, true), kTwoPi / 4), kAngleTol)
            << el << ": arrives along the circle";
        const double z = 2.5 / rad;
        for (const Move* c : {round, last}) {
          ASSERT_TRUE(c->arc()) << el;
          EXPECT_EQ(c->motion, "G3") << el;
          EXPECT_NEAR(Dist(c->cx, c->cy, cx, cy), 0, kCircleTol) << el << ": about the centre";
          EXPECT_NEAR(Dist(c->x1, c->y1, cx, cy), rad, kCircleTol) << el;
          EXPECT_NEAR(Dist(c->x2, c->y2, cx, cy), rad, kCircleTol) << el;
        }
        EndsAt(*round, cx + rad * std::cos(z), cy - rad * std::sin(z), kCircleTol, el);
        EndsAt(*last, ex, cy, kLeadTol, el + " round to where it began");
        OnOneCircle(*out, el);
        EXPECT_EQ(out->motion, "G3") << el;
        EXPECT_LT(Turn(Heading(*out, false), kTwoPi / 4), kAngleTol) << el;
        TangentPoint(Frame(fr.X(0.2 * lead, 0), fr.Y(0.2 * lead, 0), ex, cy), 0.8 * lead, true, ax,
                     ay);
        EndsAt(*out, ax, ay, kLeadTol, el + " hole lead-out arc");
        EXPECT_EQ(back->motion, "G1") << el;
        EndsAt(*back, X(i) + 0.2 * lead, cy, kLeadTol, el + " back on the lead-in");
        continue;
      }

      const double kind = f.NcShurui[i];
      if (f.NcHankei[i] == 0 &&
          (NcHolds(kind, NcShurui::OuterLeadIn) || NcHolds(kind, NcShurui::InnerLeadIn))) {
        p0x = X(i - 1);
        p0y = Y(i - 1);
        sx = X(i);
        sy = Y(i);
        const Frame fr(p0x, p0y, sx, sy);
        const Move* in = Next(el + " lead-in");
        if (in == nullptr) return;
        EXPECT_EQ(in->motion, "G1") << el;
        pending = NcHolds(kind, NcShurui::OuterLeadIn) ? End::Outer : End::Inner;
        if (NcHolds(kind, NcShurui::OuterLeadIn) && Dist(in->x2, in->y2, sx, sy) < kPointTol) {
          // Straight in: only where the contour's first line runs on in its direction.
          ASSERT_EQ(f.NcHankei[i + 1], 0) << el;
          EXPECT_LT(Turn(Heading(*in, false), std::atan2(Y(i + 1) - sy, X(i + 1) - sx)), 0.1) << el;
          continue;
        }
        const Move* arc = Next(el + " lead-in arc");
        if (arc == nullptr) return;
        OnOneCircle(*arc, el);
        double ax = 0, ay = 0;
        TangentPoint(fr, l, NcHolds(kind, NcShurui::OuterLeadIn) && ccw, ax, ay);
        EndsAt(*in, ax, ay, kLeadTol, el + " to the tangent point");
        EXPECT_NEAR(Dist(arc->cx, arc->cy, fr.X(0.65 * l, 0), fr.Y(0.65 * l, 0)), 0, kLeadTol)
            << el << ": the arc's centre";
        EndsAt(*arc, sx, sy, kPointTol, el + " the arc ends at the contour's start");
        EXPECT_LT(Turn(Heading(*in, true), Heading(*arc, false)), kAngleTol)
            << el << ": the arc starts tangent to the line from the pierce point";
        if (NcHolds(kind, NcShurui::OuterLeadIn)) {
          EXPECT_EQ(arc->motion, ccw ? "G2" : "G3") << el;
          ++outer_leads;
          continue;
        }
        EXPECT_EQ(arc->motion, "G3") << el;
        ++inner_leads;
        // It arrives along the inner contour's first element.
        double along = 0;
        if (f.NcHankei[i + 1] == 0) {
          along = std::atan2(Y(i + 1) - sy, X(i + 1) - sx);
        } else {
          const double ccx = sx + std::stod(f.NcI[i + 1]), ccy = sy + std::stod(f.NcJ[i + 1]);
          along = f.NcKakudo[i + 1] > 0 ? std::atan2(sx - ccx, -(sy - ccy))
                                        : std::atan2(-(sx - ccx), sy - ccy);
        }
        EXPECT_LT(Turn(Heading(*arc, true), along), kAngleTol)
            << el << ": the arc arrives along the contour";
        continue;
      }

      const Move* c = Next(el);
      if (c == nullptr) return;
      EndsAt(*c, X(i), Y(i), kPointTol, el);
      if (f.NcHankei[i] == 0) {
        EXPECT_EQ(c->motion, "G1") << el;
        continue;
      }
      EXPECT_EQ(c->motion, f.NcKakudo[i] > 0 ? "G3" : "G2") << el;
      OnOneCircle(*c, el);
      EXPECT_NEAR(Dist(c->x1, c->y1, c->cx, c->cy), f.NcHankei[i], kCircleTol) << el;
    }
    EXPECT_EQ(k, moves.size()) << "the peer moves past the path";
    EXPECT_GT(outer_leads, 0);
    EXPECT_GT(outer_arcs, 0);
    EXPECT_GT(inner_leads, 0);
    EXPECT_EQ(holes, 4);

    // The machines' fixed compensation fits the direction the path runs its contours: outer
    // ones counter-clockwise on the counter-clockwise machines (G42) and clockwise on the
    // others (G41); inner ones, always G41, counter-clockwise on all, the kerf inside.
    for (long long i = 1; i <= n; ++i) {
      const double kind = f.NcShurui[i];
      if (NcHolds(f.NcIdou[i], NcIdou::Rapid) ||
          (!NcHolds(kind, NcShurui::OuterLeadIn) && !NcHolds(kind, NcShurui::InnerLeadIn)))
        continue;
      double area = 0;
      long long j = i;
      for (; j + 1 <= n && !NcHolds(f.NcIdou[j + 1], NcIdou::Rapid); ++j)
        area += X(j) * Y(j + 1) - X(j + 1) * Y(j);
      area += X(j) * Y(i) - X(i) * Y(j);
      EXPECT_EQ(area > 0, NcHolds(kind, NcShurui::InnerLeadIn) || ccw)
          << "contour from element " << i;
    }
  }
}

}  // namespace
}  // namespace vn::test::komatsu_peer_test
