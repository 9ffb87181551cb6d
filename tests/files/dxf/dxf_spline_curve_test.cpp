// SPLINEs given by control points come in as the curve the file defines, whatever their degree,
// knots and weights: the lines and arcs stored lie within 0.01 mm of that curve, both ways, and
// so do those 上書 writes back. The curve is worked out here by the Cox-de Boor sum of basis
// functions (rational where weights are given), checked against ezdxf's own evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../drawing_fixture.h"
#include "dxf_test_support.h"
#include "files/file_open.h"
#include "files/file_save.h"
#include "state/state_codes.h"

namespace vn::test::dxf_spline_curve_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct P {
  double x = 0, y = 0;
};

struct Curve {
  int degree = 3;
  std::vector<double> knots, weights;
  std::vector<P> points;
  std::vector<P> ezdxf;  // ezdxf's points at 201 even parameters (clamped curves only)

  std::size_t n() const { return points.size(); }
  double t0() const { return knots[static_cast<std::size_t>(degree)]; }
  double t1() const { return knots[n()]; }

  // N_{i,k}(t) by the Cox-de Boor recursion; the end of the range is taken from its left (the
  // spans closed on the right there).
  double basis(std::size_t i, int k, double t) const {
    if (k == 0) {
      if (t < t1()) return knots[i] <= t && t < knots[i + 1] ? 1 : 0;
      return knots[i] < t && t <= knots[i + 1] ? 1 : 0;
    }
    double v = 0;
    const std::size_t kk = static_cast<std::size_t>(k);
    if (knots[i + kk] > knots[i])
      v += (t - knots[i]) / (knots[i + kk] - knots[i]) * basis(i, k - 1, t);
    if (knots[i + kk + 1] > knots[i + 1])
      v += (knots[i + kk + 1] - t) / (knots[i + kk + 1] - knots[i + 1]) * basis(i + 1, k - 1, t);
    return v;
  }
  P at(double t) const {
    double x = 0, y = 0, w = 0;
    for (std::size_t i = 0; i < n(); ++i) {
      const double b = basis(i, degree, t) * (weights.empty() ? 1 : weights[i]);
      x += b * points[i].x;
      y += b * points[i].y;
      w += b;
    }
    return P{x / w, y / w};
  }
  // The curve as a fine polyline.
  std::vector<P> dense(int steps) const {
    std::vector<P> out;
    for (int k = 0; k <= steps; ++k) out.push_back(at(t0() + (t1() - t0()) * k / steps));
    return out;
  }
};

double dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

double to_segment(P q, P a, P b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  if (l2 == 0) return dist(q, a);
  const double s = std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, 0.0, 1.0);
  return dist(q, P{a.x + s * dx, a.y + s * dy});
}

// A stored line or arc (counter-clockwise from a0 to a1, degrees).
struct Piece {
  bool arc = false;
  P a, b;                       // a line's ends
  double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0;
  double sweep() const {
    double s = std::fmod(a1 - a0, 360.0);
    if (s <= 0) s += 360;
    return s;
  }
  P on(double u) const {  // u from 0 to 1 along it
    if (!arc) return P{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
    const double t = (a0 + u * sweep()) * kPi / 180;
    return P{cx + r * std::cos(t), cy + r * std::sin(t)};
  }
  double distance_to(P q) const {
    if (!arc) return to_segment(q, a, b);
    double ang = std::atan2(q.y - cy, q.x - cx) * 180 / kPi - a0;
    ang = std::fmod(ang, 360.0);
    if (ang < 0) ang += 360;
    if (ang <= sweep()) return std::fabs(std::hypot(q.x - cx, q.y - cy) - r);
    return std::min(dist(q, on(0)), dist(q, on(1)));
  }
};

std::vector<Piece> pieces_of(const Form1& f) {
  std::vector<Piece> out;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased) continue;
    Piece p;
    p.a = P{f.SenX1[i], f.SenY1[i]};
    p.b = P{f.SenX2[i], f.SenY2[i]};
    out.push_back(p);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] == kJoutaiErased) continue;
    Piece p;
    p.arc = true;
    p.cx = f.EnCX[i];
    p.cy = f.EnCY[i];
    p.r = f.EnR[i];
    p.a0 = f.EnKaishiKaku[i];
    p.a1 = f.EnShuuryouKaku[i];
    out.push_back(p);
  }
  return out;
}

// The pieces of a DXF file as ezdxf reads them.
std::vector<Piece> pieces_in(const std::vector<std::vector<std::string>>& listing) {
  std::vector<Piece> out;
  for (const auto& w : listing) {
    Piece p;
    if (w[0] == "LINE" && w.size() >= 5) {
      p.a = P{Num(w[1]), Num(w[2])};
      p.b = P{Num(w[3]), Num(w[4])};
    } else if (w[0] == "ARC" && w.size() >= 6) {
      p.arc = true;
      p.cx = Num(w[1]);
      p.cy = Num(w[2]);
      p.r = Num(w[3]);
      p.a0 = Num(w[4]);
      p.a1 = Num(w[5]);
    } else {
      continue;
    }
    out.push_back(p);
  }
  return out;
}

std::vector<Curve> curves_in(const std::vector<std::vector<std::string>>& listing) {
  std::vector<Curve> out;
  for (const auto& w : listing) {
    if (w[0] == "SPLINE") {
      out.emplace_back();
      out.back().degree = std::stoi(w[1]);
    } else if (w[0] == "K") {
      for (std::size_t k = 1; k < w.size(); ++k) out.back().knots.push_back(Num(w[k]));
    } else if (w[0] == "W" && w[1] != "-") {
      for (std::size_t k = 1; k < w.size(); ++k) out.back().weights.push_back(Num(w[k]));
    } else if (w[0] == "P") {
      for (std::size_t k = 1; k + 1 < w.size(); k += 2)
        out.back().points.push_back(P{Num(w[k]), Num(w[k + 1])});
    } else if (w[0] == "E" && w[1] != "-") {
      for (std::size_t k = 1; k + 1 < w.size(); k += 2)
        out.back().ezdxf.push_back(P{Num(w[k]), Num(w[k + 1])});
    }
  }
  return out;
}

// The largest distance from the curves to the pieces and from the pieces to the curves.
struct Apart {
  double curve_to_pieces = 0, pieces_to_curve = 0;
};
Apart apart(const std::vector<Curve>& curves, const std::vector<Piece>& pieces) {
  Apart a;
  for (const Curve& c : curves)
    for (const P& q : c.dense(1000)) {
      double d = 1e300;
      for (const Piece& p : pieces) d = std::min(d, p.distance_to(q));
      a.curve_to_pieces = std::max(a.curve_to_pieces, d);
    }
  // From a piece to a curve: the nearest of 2000 points of each curve, then the fine polyline
  // of 20000 around it.
  constexpr int kCoarse = 2000, kFine = 10;
  std::vector<std::vector<P>> coarse, fine;
  for (const Curve& c : curves) {
    coarse.push_back(c.dense(kCoarse));
    fine.push_back(c.dense(kCoarse * kFine));
  }
  for (const Piece& p : pieces)
    for (int k = 0; k <= 16; ++k) {
      const P q = p.on(k / 16.0);
      double d = 1e300;
      for (std::size_t c = 0; c < curves.size(); ++c) {
        int near = 0;
        double best = 1e300;
        for (int j = 0; j <= kCoarse; ++j)
          if (const double e = dist(q, coarse[c][static_cast<std::size_t>(j)]); e < best) {
            best = e;
            near = j;
          }
        const int from = std::max(0, (near - 2) * kFine), to = std::min(kCoarse, near + 2) * kFine;
        for (int j = from + 1; j <= to; ++j)
          d = std::min(d, to_segment(q, fine[c][static_cast<std::size_t>(j - 1)],
                                     fine[c][static_cast<std::size_t>(j)]));
      }
      a.pieces_to_curve = std::max(a.pieces_to_curve, d);
    }
  return a;
}

// Six splines written by ezdxf (a clamped cubic, a rational quarter circle, a quintic with
// uneven inner knots, an unclamped quadratic, a degree-1 one and a cubic with a corner at a
// triple knot): read whole, every one within 0.01 mm of its curve, the cubic through its end
// points, the quarter circle as arcs of its own circle; 上書 writes the same back.
TEST(DxfSplineCurve, ControlPointSplinesComeInAsTheCurveTheFileDefines) {
  FileWindow w;
  const std::string file = w.path("splines.dxf");
  const auto listing = w.home.path() / "splines.txt";
  ASSERT_TRUE(RunPeer("splines", file, listing));
  const std::vector<Curve> curves = curves_in(ReadListing(listing));
  ASSERT_EQ(curves.size(), 6u);
  // The curves worked out here are ezdxf's own where ezdxf evaluates them.
  for (const Curve& c : curves)
    for (std::size_t k = 0; k < c.ezdxf.size(); ++k) {
      const P p = c.at(c.t0() + (c.t1() - c.t0()) * static_cast<double>(k) / 200);
      EXPECT_NEAR(p.x, c.ezdxf[k].x, 1e-9);
      EXPECT_NEAR(p.y, c.ezdxf[k].y, 1e-9);
    }
  EXPECT_EQ(curves[0].ezdxf.size(), 201u);

  w.f->OpenFileMei = file;
  FileYomikomi(*w.f);
  ASSERT_TRUE(w.ui.messages.empty()) << w.ui.messages[0].prompt;
  EXPECT_EQ(w.f->FileMei, file);
  const std::vector<Piece> got = pieces_of(*w.f);
  const Apart a = apart(curves, got);
  EXPECT_LE(a.curve_to_pieces, 0.01);
  EXPECT_LE(a.pieces_to_curve, 0.01);

  // The clamped cubic begins and ends at its end control points: some piece ends there.
  for (const P end : {P{300, 0}, P{390, 30}}) {
    double d = 1e300;
    for (const Piece& p : got) d = std::min({d, dist(p.on(0), end), dist(p.on(1), end)});
    EXPECT_LT(d, 1e-9) << end.x << " " << end.y;
  }
  // The quarter circle about (100, 100) of radius 50 is arcs of that very circle.
  int quarter = 0;
  for (const Piece& p : got) {
    if (!p.arc || std::hypot(p.cx - 100, p.cy - 100) > 1) continue;
    ++quarter;
    EXPECT_NEAR(p.cx, 100, 1e-9);
    EXPECT_NEAR(p.cy, 100, 1e-9);
    EXPECT_NEAR(p.r, 50, 1e-9);
  }
  EXPECT_GE(quarter, 1);

  UwagakiHozon(*w.f);
  const auto saved = w.home.path() / "saved.txt";
  ASSERT_TRUE(RunPeer("check", file, saved));
  const auto saved_listing = ReadListing(saved);
  ASSERT_FALSE(saved_listing.empty());
  EXPECT_EQ(saved_listing[0][1], "0");  // ezdxf's audit: no errors
  const std::vector<Piece> back = pieces_in(saved_listing);
  EXPECT_EQ(back.size(), got.size());
  const Apart b = apart(curves, back);
  EXPECT_LE(b.curve_to_pieces, 0.01);
  EXPECT_LE(b.pieces_to_curve, 0.01);
}

// The clamped cubic's control points with the given knots, as pairs of a SPLINE.
std::vector<std::string> cubic_spline(const std::vector<std::string>& knots) {
  std::vector<std::string> s = {"0",  "SPLINE", "8",  "0",  "70", "8",  "71", "3", "72",
                                std::to_string(knots.size()), "73", "4", "74", "0"};
  for (const std::string& k : knots) s.insert(s.end(), {"40", k});
  const char* xs[] = {"300", "320", "360", "390"};
  const char* ys[] = {"0", "40", "-10", "30"};
  for (int k = 0; k < 4; ++k) s.insert(s.end(), {"10", xs[k], "20", ys[k], "30", "0"});
  return s;
}

// The clamped cubic in a block, placed turned a quarter and twice as large: within 0.01 mm of
// the curve of the placed control points (an affine map of a B-spline is the B-spline of its
// mapped control points).
TEST(DxfSplineCurve, ASplineOfAPlacedBlockIsTheCurveOfItsPlacedControlPoints) {
  FileWindow w;
  std::vector<std::string> all = {"0", "SECTION", "2", "BLOCKS", "0",  "BLOCK", "2", "S",
                                  "70", "0",      "10", "0",    "20", "0"};
  const auto spline = cubic_spline({"0", "0", "0", "0", "1", "1", "1", "1"});
  all.insert(all.end(), spline.begin(), spline.end());
  all.insert(all.end(), {"0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0",
                         "INSERT", "8", "0", "2", "S", "10", "1000", "20", "500", "41", "2",
                         "42", "2", "50", "90", "0", "ENDSEC", "0", "EOF"});
  const std::string file = w.path("block.dxf");
  WriteBytes(file, DxfFrom(all));
  w.f->OpenFileMei = file;
  FileYomikomi(*w.f);
  ASSERT_TRUE(w.ui.messages.empty()) << w.ui.messages[0].prompt;
  EXPECT_EQ(w.f->FileMei, file);
  Curve c;
  c.knots = {0, 0, 0, 0, 1, 1, 1, 1};
  // (x, y) goes to (1000 - 2 y, 500 + 2 x).
  for (const P p : {P{300, 0}, P{320, 40}, P{360, -10}, P{390, 30}})
    c.points.push_back(P{1000 - 2 * p.y, 500 + 2 * p.x});
  const Apart a = apart({c}, pieces_of(*w.f));
  EXPECT_LE(a.curve_to_pieces, 0.01);
  EXPECT_LE(a.pieces_to_curve, 0.01);
}

// A spline whose knots do not fit its control points and degree defines no curve: it is named,
// nothing of it is stored, the file is not the drawing's file, and 上書 asks for a name rather
// than write over it.
TEST(DxfSplineCurve, ASplineWhoseKnotsDoNotFitIsNamedAndTheFileKeptAsItWas) {
  struct Case {
    const char* what;
    std::vector<std::string> knots;
  };
  const Case cases[] = {
      {"seven knots for four points of degree 3", {"0", "0", "0", "0", "1", "1", "1"}},
      {"knots going down", {"0", "0", "0", "1", "0", "1", "1", "1"}},
      {"no range", {"0", "0", "0", "0", "0", "0", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileWindow w;
    const std::string file = w.path("bad.dxf");
    const std::string text = EntitiesFile(cubic_spline(c.knots));
    WriteBytes(file, text);
    w.f->OpenFileMei = file;
    FileYomikomi(*w.f);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_NE(w.ui.messages[0].prompt.find("SPLINE(値が不正) 1"), std::string::npos)
        << w.ui.messages[0].prompt;
    EXPECT_EQ(w.f->FileMei, "");
    EXPECT_TRUE(pieces_of(*w.f).empty());
    w.ui.AnswerSave("");
    UwagakiHozon(*w.f);
    EXPECT_EQ(w.ui.save_requests.size(), 1u);
    EXPECT_EQ(ReadBytes(file), text);
  }
}

}  // namespace
}  // namespace vn::test::dxf_spline_curve_test
