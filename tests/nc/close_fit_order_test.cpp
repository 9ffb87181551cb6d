// Parts held a millimetre or less inside a frame's cut-out, on two sides or all round,
// rectangles and Ls, each with a hole of its own. On every machine the program, as the
// independent back-plot plays it, cuts every contour closed and once, with the compensation on
// its scrap side, pierces and leads only in the scrap, and cuts the part and its hole before the
// cut-out that holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "nc/nc_codes.h"
#include "nc/nc_program.h"
#include "nc/scrap_check.h"
#include "state/form1.h"

namespace vn::test::close_fit_order_test {
namespace {

// One contour as the test draws it: a polygon, or a circle when `r` > 0.
struct Contour {
  std::string name;
  std::vector<Vec2> corners;
  Vec2 centre;
  double r = 0;
  bool is_hole = false;  // the beam's scrap side is inside it
};

std::vector<Vec2> box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// An L: the lower arm from x0 to x1 up to y_arm, the upright from x0 to x_up up to y1.
std::vector<Vec2> ell(double x0, double y0, double x1, double y_arm, double x_up, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y_arm}, {x_up, y_arm}, {x_up, y1}, {x0, y1}};
}

double segment_distance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const double dd = dot(d, d);
  const double t = dd > 0 ? std::clamp(dot(p - a, d) / dd, 0.0, 1.0) : 0;
  return distance(p, a + t * d);
}

double off_contour(const Contour& c, Vec2 p) {
  if (c.r > 0) return std::fabs(distance(p, c.centre) - c.r);
  double d = 1e300;
  for (std::size_t k = 0; k < c.corners.size(); ++k)
    d = std::min(d, segment_distance(p, c.corners[k], c.corners[(k + 1) % c.corners.size()]));
  return d;
}

// Points along the contour every `step`.
std::vector<Vec2> along(const Contour& c, double step) {
  std::vector<Vec2> out;
  if (c.r > 0) {
    const int n = static_cast<int>(std::ceil(2 * kPiT * c.r / step));
    for (int k = 0; k < n; ++k)
      out.push_back({c.centre.x + c.r * std::cos(2 * kPiT * k / n),
                     c.centre.y + c.r * std::sin(2 * kPiT * k / n)});
    return out;
  }
  for (std::size_t k = 0; k < c.corners.size(); ++k) {
    const Vec2 a = c.corners[k], b = c.corners[(k + 1) % c.corners.size()];
    const int n = std::max(1, static_cast<int>(std::ceil(distance(a, b) / step)));
    for (int q = 0; q < n; ++q) out.push_back(a + (static_cast<double>(q) / n) * (b - a));
  }
  return out;
}

// The program's words put the contour within their three decimals.
constexpr double kOnContour = 0.002;

std::vector<Vec2> dense(const Move& m) {
  if (m.arc()) return ArcPoints(m, 7200);
  std::vector<Vec2> out;
  const Vec2 a{m.x1, m.y1}, b{m.x2, m.y2};
  const int n = std::max(2, static_cast<int>(std::ceil(distance(a, b) / 0.05)));
  for (int k = 0; k <= n; ++k) out.push_back(a + (static_cast<double>(k) / n) * (b - a));
  return out;
}

bool on(const Contour& c, const Move& m) {
  for (const Vec2& p : dense(m))
    if (off_contour(c, p) > kOnContour) return false;
  return true;
}

struct Layout {
  std::string name;
  const char* lead;
  // 0 the frame, 1 its cut-out, 2 the part held in it, 3 the part's hole.
  std::vector<Contour> contours;
};

Layout layout(const std::string& name, const char* lead, const std::vector<Vec2>& frame,
              const std::vector<Vec2>& cut_out, const std::vector<Vec2>& part, Vec2 hole,
              double hole_r) {
  Layout l{name, lead, {}};
  l.contours.push_back({"the frame", frame, {}, 0, false});
  l.contours.push_back({"the cut-out", cut_out, {}, 0, true});
  l.contours.push_back({"the part", part, {}, 0, false});
  l.contours.push_back({"the part's hole", {}, hole, hole_r, true});
  return l;
}

// The four kinds of drawing, the part `gap` inside its cut-out.
enum class Kind { PlateTwoSides, PlateAllRound, EllAllRound, EllTwoSides };

Layout layout_of(Kind kind, double g) {
  char at[16];
  std::snprintf(at, sizeof at, "%.1f", g);
  const std::string gap = at;
  switch (kind) {
    case Kind::PlateTwoSides:
      return layout("a plate " + gap + " inside a cut-out on two sides, lead 5", "5",
                    box(0, 0, 200, 120), box(20, 20, 180, 100), box(20 + g, 20 + g, 120, 70),
                    {70, 45}, 5);
    case Kind::PlateAllRound:
      return layout("a plate " + gap + " inside a cut-out all round, lead 3", "3",
                    box(0, 0, 200, 120), box(30, 30, 130, 90),
                    box(30 + g, 30 + g, 130 - g, 90 - g), {80, 60}, 5);
    case Kind::EllAllRound:
      return layout("an L " + gap + " inside an L-shaped cut-out all round, lead 3", "3",
                    box(0, 0, 200, 160), ell(20, 20, 150, 70, 80, 130),
                    ell(20 + g, 20 + g, 150 - g, 70 - g, 80 - g, 130 - g), {50, 45}, 4);
    case Kind::EllTwoSides:
      break;
  }
  return layout("an L " + gap + " inside a cut-out on two sides, lead 5", "5",
                box(0, 0, 200, 150), box(20, 20, 180, 140),
                ell(20 + g, 20 + g, 100, 60, 60, 110), {40, 40}, 4);
}

class CloseFit : public NcPeer {
 public:
  using NcPeer::PlainArc;
  using NcPeer::PlainLine;

 protected:
  // Every gap of the kind of drawing, on every machine.
  void Check(Kind kind);
};

void draw(CloseFit& t, const Layout& l) {
  const std::int32_t colours[] = {kYellowC, kGreenC, kYellowC, kGreenC};
  for (std::size_t k = 0; k < l.contours.size(); ++k) {
    const Contour& c = l.contours[k];
    if (c.r > 0) {
      t.PlainArc(c.centre.x, c.centre.y, c.r, 0, 360, colours[k]);
      continue;
    }
    for (std::size_t q = 0; q < c.corners.size(); ++q) {
      const Vec2 a = c.corners[q], b = c.corners[(q + 1) % c.corners.size()];
      t.PlainLine(a.x, a.y, b.x, b.y, colours[k]);
    }
  }
}

// The material of the frame and of the part, built from the contours.
std::vector<Body> bodies(const Layout& l) {
  std::vector<Body> out;
  out.push_back(OutlineBody("the frame", l.contours[0].corners, {l.contours[1].corners}));
  Body part = OutlineBody("the part", l.contours[2].corners);
  part.round_holes.push_back({l.contours[3].centre, l.contours[3].r});
  out.push_back(part);
  return out;
}

bool in_material(const std::vector<Body>& bs, Vec2 p) {
  for (const Body& b : bs)
    if (InBody(b, p)) return true;
  return false;
}

// A cutting line of the main program (absolute words, before M30): where it runs and the
// compensation word in force on it, the last of G40, G41 and G42 met so far.
struct Worded {
  Vec2 a, b;
  std::string word;
};

std::vector<Worded> worded_lines(const std::vector<std::string>& lines) {
  std::vector<Worded> out;
  std::string word = "G40";
  int motion = 0;
  Vec2 at;
  const std::regex g(R"(G0?([0-3]|4[0-2]|9[01])(?![0-9]))"), axis(R"(([XY])(-?[0-9]*\.?[0-9]*))");
  bool absolute = true;
  for (const std::string& l : lines) {
    if (l.rfind("M30", 0) == 0) break;
    if (l.empty() || l[0] == '(' || l[0] == 'N' || l[0] == 'O' || l[0] == '#' ||
        l.rfind("G92", 0) == 0)
      continue;
    for (auto it = std::sregex_iterator(l.begin(), l.end(), g); it != std::sregex_iterator();
         ++it) {
      const int n = std::stoi((*it)[1].str());
      if (n <= 3) motion = n;
      else if (n >= 40 && n <= 42) word = "G" + std::to_string(n);
      else absolute = n == 90;
    }
    Vec2 to = at;
    bool moved = false;
    for (auto it = std::sregex_iterator(l.begin(), l.end(), axis); it != std::sregex_iterator();
         ++it) {
      const double v = std::stod((*it)[2].str());
      ((*it)[1].str() == "X" ? to.x : to.y) = v;
      moved = true;
    }
    if (!moved || !absolute) continue;
    if (motion == 1) out.push_back({at, to, word});
    at = to;
  }
  return out;
}

// The word in force on the program line the back-plot's move m was played from, "" if none.
std::string word_of(const std::vector<Worded>& lines, const Move& m) {
  for (const Worded& w : lines)
    if (distance(w.a, {m.x1, m.y1}) < 0.0015 && distance(w.b, {m.x2, m.y2}) < 0.0015)
      return w.word;
  return "";
}

void CloseFit::Check(Kind kind) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  // The two ends of the range, and the plates of the cases met in the shop, 0.5 in.
  std::vector<double> gaps{0.3, 1.0};
  if (kind == Kind::PlateTwoSides || kind == Kind::PlateAllRound) gaps.push_back(0.5);
  for (const double gap : gaps) {
    const Layout l = layout_of(kind, gap);
    const std::vector<Body> material = bodies(l);
    for (std::uint8_t code = 0; code <= 9; ++code) {
      const std::string what = l.name + ", code " + std::to_string(code);
      SCOPED_TRACE(what);
      Fresh();
      draw(*this, l);
      f.NcKishu = code;
      f.Textx->SetText("0");
      f.Texty->SetText(l.lead);
      NcJidouset(f);
      const std::vector<std::string> lines = NcProgramBuild(f);
      const std::vector<Move> moves =
          PlayProgram(s.home.path() / ("close" + std::to_string(code) + ".NC"), lines);
      // Pierces, leads and closing arcs in the scrap; the four contours, four cuts.
      EXPECT_EQ(ExpectCutsInScrap(moves, material, what), 4);
      const std::vector<PeerCut> cuts = PeerCuts(moves);
      // The contour each cut runs on: one only, and every contour cut by one cut only.
      std::vector<int> cut_of(l.contours.size(), -1);
      for (std::size_t c = 0; c < cuts.size(); ++c) {
        std::vector<std::size_t> runs_on;
        for (std::size_t k = 0; k < l.contours.size(); ++k)
          for (const Move& m : cuts[c].moves)
            if (on(l.contours[k], m)) {
              runs_on.push_back(k);
              break;
            }
        ASSERT_EQ(runs_on.size(), 1u) << what << ": cut " << c << " from (" << cuts[c].xmin
                                      << ", " << cuts[c].ymin << ") to (" << cuts[c].xmax
                                      << ", " << cuts[c].ymax << ")";
        EXPECT_EQ(cut_of[runs_on[0]], -1) << l.contours[runs_on[0]].name << " cut twice";
        cut_of[runs_on[0]] = static_cast<int>(c);
      }
      for (std::size_t k = 0; k < l.contours.size(); ++k) {
        const Contour& contour = l.contours[k];
        ASSERT_GE(cut_of[k], 0) << contour.name << " is not cut";
        const PeerCut& cut = cuts[static_cast<std::size_t>(cut_of[k])];
        // Closed: its one cut passes every point of it.
        std::vector<Move> on_it;
        std::vector<std::vector<Vec2>> arc_points;
        for (const Move& m : cut.moves)
          if (on(contour, m)) {
            on_it.push_back(m);
            arc_points.push_back(m.arc() ? dense(m) : std::vector<Vec2>{});
          }
        int gaps = 0;
        for (const Vec2& p : along(contour, 0.25)) {
          bool passed = false;
          for (std::size_t q = 0; q < on_it.size(); ++q) {
            const Move& m = on_it[q];
            const double d = m.arc() ? std::fabs(Dist(p.x, p.y, m.cx, m.cy) -
                                                  Dist(m.x1, m.y1, m.cx, m.cy))
                                     : segment_distance(p, {m.x1, m.y1}, {m.x2, m.y2});
            const bool within_sweep =
                !m.arc() || std::any_of(arc_points[q].begin(), arc_points[q].end(),
                                        [&](Vec2 a) { return distance(p, a) < 0.05; });
            if (d < kOnContour && within_sweep) {
              passed = true;
              break;
            }
          }
          if (!passed && ++gaps <= 3)
            ADD_FAILURE() << what << ": " << contour.name << " is left uncut at (" << p.x
                          << ", " << p.y << ")";
        }
      }
      // The part's hole, the part, the cut-out, the frame: inside first.
      EXPECT_LT(cut_of[3], cut_of[2]) << "the hole before its part";
      EXPECT_LT(cut_of[2], cut_of[1]) << "the part before the cut-out round it";
      EXPECT_LT(cut_of[1], cut_of[0]) << "the cut-out before its frame";
      // The compensated side of the outlines (not the hole, cut by its own rule) in the scrap:
      // G41 puts the beam left of the way the cut runs, G42 right.
      const std::vector<Worded> worded = worded_lines(lines);
      for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t c = static_cast<std::size_t>(cut_of[k]);
        int wrong = 0;
        for (const Move& m : cuts[c].moves) {
          if (m.arc() || !on(l.contours[k], m)) continue;
          const std::string word = word_of(worded, m);
          if (word != "G41" && word != "G42") {
            if (++wrong <= 2)
              ADD_FAILURE() << what << ": " << l.contours[k].name << " cut from (" << m.x1
                            << ", " << m.y1 << ") to (" << m.x2 << ", " << m.y2
                            << ") without compensation (" << word << ")";
            continue;
          }
          const Vec2 a{m.x1, m.y1}, b{m.x2, m.y2};
          const double len = distance(a, b);
          if (len < 0.5) continue;
          const Vec2 u = (1 / len) * (b - a);
          const Vec2 left{-u.y, u.x};
          const Vec2 side = word == "G41" ? left : -left;
          const Vec2 beam = 0.5 * (a + b) + 0.1 * side;
          if (in_material(material, beam) && ++wrong <= 2)
            ADD_FAILURE() << what << ": " << l.contours[k].name << " cut with " << word
                          << " from (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y
                          << ") puts the kerf into the material";
        }
      }
    }
  }
}

TEST_F(CloseFit, APlateOnTwoSidesOfItsCutOutIsCutWholeOnceAndBeforeIt) {
  Check(Kind::PlateTwoSides);
}
TEST_F(CloseFit, APlateAllRoundInItsCutOutIsCutWholeOnceAndBeforeIt) {
  Check(Kind::PlateAllRound);
}
TEST_F(CloseFit, AnLAllRoundInAnLShapedCutOutIsCutWholeOnceAndBeforeIt) {
  Check(Kind::EllAllRound);
}
TEST_F(CloseFit, AnLOnTwoSidesOfItsCutOutIsCutWholeOnceAndBeforeIt) {
  Check(Kind::EllTwoSides);
}

}  // namespace
}  // namespace vn::test::close_fit_order_test
