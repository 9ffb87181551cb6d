// Area, orientation and second moment of traced outlines against the integrals of the same
// outlines worked here by Green's theorem: a line piece exactly, an arc piece by Gauss-Legendre
// quadrature, which is exact to rounding for these smooth integrands.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "outline/hatching.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "outline/measure.h"
#include "outline_harness.h"
#include "platform/controls.h"

namespace vn::test::section_test {
namespace {

// One piece of an outline: a segment a -> b, or an arc about c of radius r from angle t1 to t2
// (radians; t2 < t1 runs clockwise).
struct Piece {
  bool arc = false;
  double ax = 0, ay = 0, bx = 0, by = 0;
  double cx = 0, cy = 0, r = 0, t1 = 0, t2 = 0;
};

// The line integral of g(x, y) dx along the piece.
template <class G>
double IntegralDx(const Piece& p, G g) {
  static const double node[8] = {0.0950125098376374, 0.2816035507792589, 0.4580167776572274,
                                 0.6178762444026438, 0.7554044083550030, 0.8656312023878318,
                                 0.9445750230732326, 0.9894009349916499};
  static const double weight[8] = {0.1894506104550685, 0.1826034150449236, 0.1691565193950025,
                                   0.1495959888165767, 0.1246289712555339, 0.0951585116824928,
                                   0.0622535239386479, 0.0271524594117541};
  double sum = 0;
  const int parts = p.arc ? 16 : 1;
  for (int k = 0; k < parts; ++k) {
    const double u0 = static_cast<double>(k) / parts, u1 = static_cast<double>(k + 1) / parts;
    for (int i = 0; i < 16; ++i) {
      const double z = i < 8 ? -node[7 - i] : node[i - 8],
                   w = i < 8 ? weight[7 - i] : weight[i - 8];
      const double u = u0 + (u1 - u0) * (z + 1) / 2;
      double x, y, dx;
      if (p.arc) {
        const double t = p.t1 + (p.t2 - p.t1) * u;
        x = p.cx + p.r * std::cos(t);
        y = p.cy + p.r * std::sin(t);
        dx = -p.r * std::sin(t) * (p.t2 - p.t1);
      } else {
        x = p.ax + (p.bx - p.ax) * u;
        y = p.ay + (p.by - p.ay) * u;
        dx = p.bx - p.ax;
      }
      sum += w * (u1 - u0) / 2 * g(x, y) * dx;
    }
  }
  return sum;
}

// Signed area (counter-clockwise positive) and the second moment about y = y0 in cm^4.
double Area(const std::vector<Piece>& loop) {
  double a = 0;
  for (const Piece& p : loop) a -= IntegralDx(p, [](double, double y) { return y; });
  return a;
}
double MomentAbout(const std::vector<Piece>& loop, double y0) {
  double m = 0;
  for (const Piece& p : loop)
    m -= IntegralDx(p, [&](double, double y) { return std::pow(y - y0, 3) / 3; });
  return std::fabs(m) / 10000;
}

class Section : public OutlineHarness {
 protected:
  std::mt19937 rng{2027};
  double U(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

  // Stores the pieces as plain lines and arcs; the first piece must be a line.
  void Store(const std::vector<Piece>& loop) {
    for (const Piece& p : loop) {
      if (!p.arc) {
        PlainLine(p.ax, p.ay, p.bx, p.by);
        continue;
      }
      const double s = std::min(p.t1, p.t2) * 180 / M_PI, e = std::max(p.t1, p.t2) * 180 / M_PI;
      PlainArc(p.cx, p.cy, p.r, std::fmod(s + 720, 360.0), std::fmod(e + 720, 360.0));
    }
  }
  // Traces the loop through line `first`, orients it and measures it.
  bool Measure(std::int32_t first, const char* tolerance = nullptr) {
    PickLine(first);
    if (tolerance) {
      f.Textx->SetText(tolerance);
      LoopKrickGosaset(f);
    } else {
      LoopKrickset(f);
    }
    if (f.LoopTojiFlag != LoopTojiFlag::Closed) return false;
    f.NcTokeiFlag = NcTokeiFlag::CounterClockwise;
    LoopHoukouSet(f);
    LoopMensekiJuusin(f);
    return true;
  }
  // The signed area of the polygon through the oriented loop's record points (each record's
  // start and end, then the next record's start): counter-clockwise comes out positive.
  double RecordArea() const {
    double twice = 0;
    for (int i = 0; i < f.LoopKazu; ++i) {
      const LoopRecord& e = f.LoopGenzai[i];
      const LoopRecord& next = f.LoopGenzai[(i + 1) % f.LoopKazu];
      twice += e.HajimeX * e.OwariY - e.OwariX * e.HajimeY;
      twice += e.OwariX * next.HajimeY - next.HajimeX * e.OwariY;
    }
    return twice / 2;
  }
};

// An arc from (x1, y) to (x2, y) about a centre straight below the chord's middle, bulging up.
Piece ArchOver(double x1, double x2, double y, double cy) {
  const double cx = (x1 + x2) / 2, r = std::hypot(x2 - cx, y - cy);
  return {true, 0, 0, 0, 0, cx, cy, r, std::atan2(y - cy, x1 - cx), std::atan2(y - cy, x2 - cx)};
}

TEST_F(Section, RectangleWithAnArchedTop) {
  const Piece arch = ArchOver(100, 0, 40, -19.8);  // radius 77.94895765820092
  const std::vector<Piece> loop = {
      {false, 0, 40, 0, 0}, {false, 0, 0, 100, 0}, {false, 100, 0, 100, 40}, arch};
  Store(loop);
  ASSERT_TRUE(Measure(1));
  const double area = Area(loop);
  EXPECT_NEAR(f.Menseki, area, 1e-9 * area);
  const double want = MomentAbout(loop, f.JuusinY);
  EXPECT_NEAR(want, 126.94452006, 1e-7);
  EXPECT_NEAR(DanmenNijiMoment(f, 500), want, 1e-6 * want);
}

// A scan line just below the arch's ends crosses the two sides only: the circle's crossings
// a few thousandths of a degree beyond the arc's ends are not the arc's.
TEST_F(Section, ScanLinesAcrossTheArchedTopCrossTheOutlineTwice) {
  const std::vector<Piece> loop = {{false, 0, 40, 0, 0},
                                   {false, 0, 0, 100, 0},
                                   {false, 100, 0, 100, 40},
                                   ArchOver(100, 0, 40, -19.8)};
  Store(loop);
  ASSERT_TRUE(Measure(1));
  for (const double y : {39.996, 40.004, 50.0, 20.0}) {
    SCOPED_TRACE(y);
    f.SenX1[0] = f.HaniXmin - 10;
    f.SenX2[0] = f.HaniXmax + 10;
    f.SenY1[0] = f.SenY2[0] = y;
    f.SenKakudoArr[0] = 0;
    f.SenMugen[0] = 1;
    f.Henshu3DKind = Henshu3DKind::Move;
    EXPECT_EQ(SousaKoutenSet(f), 2);
    f.Henshu3DKind = Henshu3DKind::None;
  }
}

// A convex polygon whose sides are lines or arcs bulging out or in, with every corner exact
// (no gaps): the traced loop's area and its second moment by strips equal the integrals.
std::vector<Piece> RandomOutline(std::mt19937& rng) {
  auto U = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  const int n = 3 + static_cast<int>(U(0, 4));
  std::vector<double> angle;
  // Corners spread round an ellipse of moderate aspect, so that no corner is sharp enough for
  // an arc bulging inwards to cross its neighbour.
  for (int i = 0; i < n; ++i) angle.push_back((i + U(0.35, 0.65)) * 2 * M_PI / n);
  const double ox = U(-100, 100), oy = U(-100, 100), rx = U(40, 80), ry = U(40, 80);
  std::vector<Piece> loop;
  for (int i = 0; i < n; ++i) {
    const double ax = ox + rx * std::cos(angle[i]), ay = oy + ry * std::sin(angle[i]);
    const int j = (i + 1) % n;
    const double bx = ox + rx * std::cos(angle[j]), by = oy + ry * std::sin(angle[j]);
    const double roll = i == 0 ? 0 : U(0, 3);
    if (roll < 1) {
      loop.push_back({false, ax, ay, bx, by});
      continue;
    }
    // Sagitta as a share of the chord: outwards up to 0.45, inwards up to 0.04.
    const bool out = roll < 2;
    const double chord = std::hypot(bx - ax, by - ay),
                 sag = chord * (out ? U(0.02, 0.45) : U(0.01, 0.04));
    const double r = (chord * chord / 4 + sag * sag) / (2 * sag);
    // Unit normal to the left of a -> b (inwards for a counter-clockwise polygon).
    const double nx = -(by - ay) / chord, ny = (bx - ax) / chord;
    const double mx = (ax + bx) / 2, my = (ay + by) / 2, off = r - sag;
    const double cx = mx + (out ? off : -off) * nx, cy = my + (out ? off : -off) * ny;
    double t1 = std::atan2(ay - cy, ax - cx), t2 = std::atan2(by - cy, bx - cx);
    // Outwards the way runs counter-clockwise about the centre, inwards clockwise.
    if (out && t2 < t1) t2 += 2 * M_PI;
    if (!out && t2 > t1) t2 -= 2 * M_PI;
    loop.push_back({true, 0, 0, 0, 0, cx, cy, r, t1, t2});
  }
  return loop;
}

TEST_F(Section, RandomOutlinesWithArcsAgreeWithTheirIntegrals) {
  for (int n = 0; n < 200; ++n) {
    SCOPED_TRACE(n);
    Empty();
    const std::vector<Piece> loop = RandomOutline(rng);
    Store(loop);
    ASSERT_TRUE(Measure(1));
    const double area = Area(loop);
    EXPECT_NEAR(f.Menseki, area, 1e-9 * area);
    EXPECT_GT(RecordArea(), 0);
    const double want = MomentAbout(loop, f.JuusinY);
    EXPECT_NEAR(DanmenNijiMoment(f, 500), want, 1e-6 * want);
  }
}

// The same outlines with every element's ends moved apart by up to 0.02 and traced with a
// typed tolerance of 0.05: each arc keeps its own sense, so the area is that of the outline
// through the records' points with each arc's own bulge, and the loop runs counter-clockwise.
TEST_F(Section, GappedOutlinesTracedWithATypedToleranceKeepTheirArcsSense) {
  for (int n = 0; n < 140; ++n) {
    SCOPED_TRACE(n);
    Empty();
    std::vector<Piece> loop = RandomOutline(rng);
    // Lines move their ends; an arc turns its ends along itself.
    for (Piece& p : loop) {
      if (p.arc) {
        const double d1 = U(0.004, 0.02) / p.r, d2 = U(0.004, 0.02) / p.r;
        p.t1 += p.t2 > p.t1 ? d1 : -d1;
        p.t2 -= p.t2 > p.t1 ? d2 : -d2;
      } else {
        const double a = U(0, 2 * M_PI), b = U(0, 2 * M_PI), g1 = U(0.004, 0.02),
                     g2 = U(0.004, 0.02);
        p.ax += g1 * std::cos(a);
        p.ay += g1 * std::sin(a);
        p.bx += g2 * std::cos(b);
        p.by += g2 * std::sin(b);
      }
    }
    Store(loop);
    ASSERT_TRUE(Measure(1, "0.05"));
    ASSERT_EQ(f.LoopKazu, static_cast<int>(loop.size()));
    // The program's outline: the polygon through the records' points, and on each arc's chord
    // the arc's own segment, outwards when it runs counter-clockwise.
    double area = RecordArea();
    for (const Piece& p : loop) {
      if (!p.arc) continue;
      const double w = std::fabs(p.t2 - p.t1);
      area += (p.t2 > p.t1 ? 1 : -1) * p.r * p.r / 2 * (w - std::sin(w));
    }
    EXPECT_GT(RecordArea(), 0);
    EXPECT_NEAR(f.Menseki, area, 1e-9 * std::fabs(area));
  }
}

}  // namespace
}  // namespace vn::test::section_test
