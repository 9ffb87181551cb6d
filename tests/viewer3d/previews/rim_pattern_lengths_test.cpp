// The previews' rims against the flat patterns the development generators draw for the same
// values: bending the pattern keeps its lengths, so the rims' lengths plus the seams are the
// pattern's outline length, short only by the chords of the rims.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "develop/development.h"
#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/recording_gl.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"

namespace vn::test::rim_pattern_lengths_test {
namespace {

constexpr double kTruePi = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;

std::string text(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

double rim_length(const PreviewStore& s, int r) {
  const RimRef p = PreviewRim(s, r);
  double n = 0;
  for (int i = 0; i < s.BunkatuSuu; ++i)
    n += std::hypot(p.x[i + 1] - p.x[i], p.y[i + 1] - p.y[i], p.z[i + 1] - p.z[i]);
  return n;
}

// How much shorter than a whole circle of radius r its n chords are.
double chord_error(double r, int n) { return 2 * kTruePi * r - 2 * n * r * std::sin(kTruePi / n); }

// The same for an arc of radius r over `sweep` radians in n chords.
double arc_chord_error(double r, double sweep, int n) {
  return r * sweep - 2 * n * r * std::sin(sweep / (2 * n));
}

double arc_length(const PatternArc& a) {
  double sweep = a.end - a.start;
  if (sweep <= 0) sweep += 360;
  return a.r * sweep * kTruePi / 180;
}

// How much longer a pattern's arcs are than the chords between their ends: a curve stored as
// arcs through its points is that much longer than the same points joined by chords.
double bow(const Pattern& p) {
  double n = 0;
  for (const PatternArc& a : p.arcs) n += arc_length(a) - std::hypot(a.ex - a.sx, a.ey - a.sy);
  return n;
}

// Runs a development generator on the values already set, as the dialog's button does.
void develop(Form1& f, void (*generator)(Form1&)) {
  f.TenkaiChuu = true;
  f.PenSenshu = 0;
  generator(f);
  f.TenkaiChuu = false;
}

// The preview of the values already set.
std::unique_ptr<Form4> preview_of(Form1& f, int kind) {
  f.TenkaiSyurui = kind;
  f.Rittai3DHaba = 100;
  std::unique_ptr<Form4> w = MakeForm4(f);
  Form4_Load(f, *w);
  return w;
}

double distance(const RimRef& a, int i, const RimRef& b, int j) {
  return std::hypot(a.x[i] - b.x[j], a.y[i] - b.y[j], a.z[i] - b.z[j]);
}

double degrees(double v) { return v / 180 * kTruePi; }

struct Frustum {
  double sd, d, h, u;
};

TEST(RimPatternLengths, CutConeRimsAndSeamsMeasureItsPatternsOutline) {
  const Frustum cases[] = {
      {100, 200, 100, 30}, {100, 200, 100, 0}, {60, 300, 250, 50}, {120, 180, 60, 10}};
  for (const Frustum& c : cases) {
    SCOPED_TRACE("SD " + text(c.sd) + " D " + text(c.d) + " H " + text(c.h) + " u " + text(c.u));
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menuensuidcut");
      Form2Window& w = u.window();
      w.Txtsd->SetText(text(c.sd));
      w.txtd->SetText(text(c.d));
      w.txth->SetText(text(c.h));
      w.txtu2->SetText(text(c.u));
      w.txts1->SetText("0");
      w.txts2->SetText("360");
      w.TxtT->SetText("0");
      w.TXTBUN->SetText("100");
      u.press("cmdensuicut");
    });
    Form1& f = *s.f;
    ASSERT_EQ(f.TenkaiOK, -1);
    const double outline = PatternOf(f, kYellow).length();
    ASSERT_GT(outline, 0);

    // The preview of the same values.
    RecordingGlService gl;
    f.TenkaiSyurui = TenkaiSyurui::ConeCut;
    f.Rittai3DHaba = 100;
    std::unique_ptr<Form4> w = MakeForm4(f);
    Form4_Load(f, *w);
    const PreviewStore& st = w->store;
    ASSERT_EQ(st.BunkatuSuu, 100);
    const double seam =
        std::hypot(st.UeFuchiX[0] - st.ShitaFuchiX[0], st.UeFuchiY[0] - st.ShitaFuchiY[0],
                   st.UeFuchiZ[0] - st.ShitaFuchiZ[0]);
    const double rims = rim_length(st, 1) + rim_length(st, 2);
    const double chords = chord_error(c.sd / 2, 100) + 2 * chord_error(c.d / 2, 100);
    EXPECT_NEAR(rims + 2 * seam, outline, chords) << "rims " << rims << " seam " << seam;
    EXPECT_LE(rims + 2 * seam, outline + 1e-6) << "chords are never longer than their curve";
  }
}

// With no plate thickness the pipe's development diameter is its diameter, and the preview's
// rims lie on the same cylinder.
TEST(RimPatternLengths, PipeCutAtBothEndsRimsAndSeamsMeasureItsPatternsOutline) {
  const struct {
    double u2, s2, s1;  // degrees
  } cases[] = {{30, 20, 0}, {0, 0, 0}, {-25, 40, 0}, {30, 20, 90}, {15, -35, 200}};
  const double d = 100, h = 300;
  for (const auto& c : cases) {
    SCOPED_TRACE("U2 " + text(c.u2) + " S2 " + text(c.s2) + " S1 " + text(c.s1));
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiD = d, f.TenkaiH = h, f.TenkaiItaatu = 0;
    f.TenkaiU2 = c.u2 / 180 * 3.14159265358979;
    f.TenkaiS2 = c.s2 / 180 * 3.14159265358979;
    f.TenkaiS1 = c.s1 / 180 * 3.14159265358979;
    f.TenkaiBunkatu = TenkaiValue::Long(40);
    f.TenkaiKijun = TenkaiKijun::NeutralPlane;
    f.TenkaiTakasaKijun = TenkaiTakasaKijun::InnerAndOuter;
    f.TenkaiChuu = true;
    f.PenSenshu = 0;
    DoukeiTenkaizu(f);
    f.TenkaiChuu = false;
    const double outline = PatternOf(f, kYellow).length();
    ASSERT_GT(outline, 0);

    RecordingGlService gl;
    f.TenkaiSyurui = TenkaiSyurui::EqualPipe;
    f.Rittai3DHaba = 100;
    std::unique_ptr<Form4> w = MakeForm4(f);
    Form4_Load(f, *w);
    const PreviewStore& st = w->store;
    ASSERT_EQ(st.BunkatuSuu, 80);
    const double seam =
        std::hypot(st.UeFuchiX[0] - st.ShitaFuchiX[0], st.UeFuchiY[0] - st.ShitaFuchiY[0],
                   st.UeFuchiZ[0] - st.ShitaFuchiZ[0]);
    const double rims = rim_length(st, 1) + rim_length(st, 2);
    // The cuts are ellipses whose long half axis is r / cos of the cut's angle.
    const double steep = std::max(std::abs(c.u2), std::abs(c.s2)) * kTruePi / 180;
    const double chords = 2 * chord_error(d / 2 / std::cos(steep), 80);
    EXPECT_NEAR(rims + 2 * seam, outline, chords) << "rims " << rims << " seam " << seam;
    EXPECT_LE(rims + 2 * seam, outline + 1e-6) << "chords are never longer than their curve";
  }
}

// The spiral strip's pattern is its two edges, laid as chords station by station, and its two
// end edges; the preview's rims are the same edges bent, 48 generators over the fan. The outer
// edge lies in one plane on the radius R and measures the outer rim whatever the slopes. The
// inner edge is laid as a chain of cone pieces, each of the slope at its first station: with one
// slope the strip is one cone and the inner rim measures it too.
TEST(RimPatternLengths, SpiralRimsAndEndEdgesMeasureItsPatternsOutline) {
  const struct {
    double r, h, start, end, fan;  // slopes and fan in degrees
  } cases[] = {{500, 100, 45, 45, 180}, {800, 150, 30, 30, 270}, {600, 100, 90, 90, 120},
               {300, 50, 0, 0, 360},    {400, 80, 60, 20, 90},   {800, 150, 80, 10, 270}};
  const int n = 48;
  for (const auto& c : cases) {
    SCOPED_TRACE("R " + text(c.r) + " W " + text(c.h) + " slopes " + text(c.start) + " " +
                 text(c.end) + " fan " + text(c.fan));
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiSD = c.r, f.TenkaiH = c.h, f.TenkaiItaatu = 0;
    f.TenkaiD = degrees(c.start), f.TenkaiU1 = degrees(c.end), f.TenkaiU2 = degrees(c.fan);
    f.TenkaiBunkatu = TenkaiValue::Long(n);
    develop(f, UzuTenkaizu);
    // In the order drawn: the outer edge's chords, the inner edge's, the two end edges.
    const Pattern pattern = PatternOf(f, kYellow);
    ASSERT_EQ(pattern.lines.size(), 2u * n + 2);
    auto edge = [&](int from, int count) {
      Pattern e;
      e.lines.assign(pattern.lines.begin() + from, pattern.lines.begin() + from + count);
      return e.length();
    };
    const double outer = edge(0, n), inner = edge(n, n), ends = edge(2 * n, 2);

    std::unique_ptr<Form4> w = preview_of(f, 4);
    const PreviewStore& st = w->store;
    ASSERT_EQ(st.BunkatuSuu, n);
    const RimRef up = PreviewRim(st, 1), down = PreviewRim(st, 2);
    // The pattern sets each end edge square to the fan's radius at its station, while the chord
    // next to it leans by half that station's turn.
    const double lean = 2 * c.h * (1 / std::cos(degrees(c.fan) / (2 * n)) - 1);
    EXPECT_NEAR(distance(up, 0, down, 0) + distance(up, n, down, n), ends, lean + 1e-6);
    const double chords = arc_chord_error(c.r, degrees(c.fan), n) + 1e-6;
    EXPECT_NEAR(rim_length(st, 2), outer, chords);
    if (c.start == c.end) {
      EXPECT_NEAR(rim_length(st, 1), inner, chords);
    }
  }
}

// The rectangle-to-circle transition comes in two pieces split along the middles of the B
// sides: together they hold the circle, the rectangle and each of the two seams twice. The
// preview's seams run from the circle's points over the B sides to those sides' middles.
TEST(RimPatternLengths, RectangleToRoundRimsAndSeamsMeasureItsPatternsOutline) {
  const struct {
    double a, b, h, dx, dy, d;
  } cases[] = {{400, 300, 250, 0, 0, 200},
               {500, 400, 300, 50, -30, 250},
               {300, 300, 200, -40, 60, 150},
               {600, 200, 150, 0, 0, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE("A " + text(c.a) + " B " + text(c.b) + " H " + text(c.h) + " DX " + text(c.dx) +
                 " DY " + text(c.dy) + " D " + text(c.d));
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiSD = c.a, f.TenkaiD = c.b, f.TenkaiH = c.h, f.TenkaiS1 = c.dx, f.TenkaiS2 = c.dy;
    f.TenkaiPipeR = c.d, f.TenkaiItaatu = 0;
    f.TenkaiBunkatu = TenkaiValue::Long(48);
    develop(f, KakumaruTenkaizu);
    const Pattern pattern = PatternOf(f, kYellow);
    ASSERT_GT(pattern.length(), 0);

    std::unique_ptr<Form4> w = preview_of(f, 11);
    const PreviewStore& st = w->store;
    ASSERT_EQ(st.BunkatuSuu, 52);
    const RimRef top = PreviewRim(st, 1);
    const double right = std::hypot(top.x[0] - c.a / 2, c.h, top.z[0]);
    const double left = std::hypot(top.x[26] + c.a / 2, c.h, top.z[26]);
    const double rims = rim_length(st, 1) + rim_length(st, 2);
    EXPECT_NEAR(rims, 2 * (c.a + c.b) + 2 * kTruePi * c.d / 2, chord_error(c.d / 2, 48) + 1e-6);
    const double tolerance = chord_error(c.d / 2, 48) + bow(pattern) + 1e-6;
    EXPECT_NEAR(rims + 2 * (right + left), pattern.length(), tolerance)
        << "rims " << rims << " seams " << right << " " << left;
  }
}

// The branch on a cone: its pattern above the base line is the branch's unrolled wall (the far
// end's circle, the cut edge and the seam on both sides), and below it the cone's sector with
// the hole the cut edge leaves in it. Unrolling keeps lengths: the cut edge measures the rim on
// the cone side both ways.
TEST(RimPatternLengths, BranchOnAConeRimsAndSeamsMeasureItsPatternsOutline) {
  const struct {
    double sd, d, h, hd, l1, u, w;  // w in degrees
  } cases[] = {{100, 600, 400, 150, 200, 0, 45},
               {80, 500, 500, 200, 150, 60, 30},
               {120, 700, 300, 100, 250, -80, 60},
               {100, 600, 400, 150, 200, 120, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE("SD " + text(c.sd) + " D " + text(c.d) + " H " + text(c.h) + " hd " + text(c.hd) +
                 " L1 " + text(c.l1) + " u " + text(c.u) + " w " + text(c.w));
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiSD = c.sd, f.TenkaiD = c.d, f.TenkaiH = c.h, f.TenkaiS1 = c.hd, f.TenkaiS2 = c.l1;
    f.TenkaiU1 = c.u, f.TenkaiU2 = c.w, f.TenkaiItaatu = 0, f.TenkaiPipeR = 0;
    f.SoukanKijun = SoukanKijun::MainOuterBranchOuter;
    f.TenkaiBunkatu = TenkaiValue::Long(48);
    develop(f, EnsuiEdaTenkaizu);
    const Pattern all = PatternOf(f, kYellow);
    // In the order drawn: the wall's base line and its two seams, the arcs of its cut edge, the
    // sector's two sides and its arc, then the arcs of the hole. A stretch of either curve too
    // flat for an arc is a line; it joins the curve whose points it ends on.
    Pattern wall, hole;
    wall.lines.assign(all.lines.begin(), all.lines.begin() + 3);
    const double rc = (c.d / 2) / std::cos(std::atan(2 * c.h / c.d));
    bool past_sector = false;
    for (const PatternArc& a : all.arcs) {
      if (std::hypot(a.cx, a.cy) < 1e-6 && std::abs(a.r - rc) < 1e-6) {
        past_sector = true;
        continue;
      }
      (past_sector ? hole : wall).arcs.push_back(a);
    }
    std::vector<PatternLine> loose;
    for (std::size_t i = 3; i < all.lines.size(); ++i) {
      const PatternLine& l = all.lines[i];
      const bool side = std::abs(std::hypot(l.x1, l.y1) * std::hypot(l.x2, l.y2)) < 1e-9 &&
                        std::abs(std::hypot(l.x2 - l.x1, l.y2 - l.y1) - rc) < 1e-6;
      if (!side) loose.push_back(l);
    }
    auto ends_on = [](const Pattern& p, const PatternLine& l) {
      auto at = [&](double x, double y) {
        for (const PatternArc& a : p.arcs)
          if (std::hypot(a.sx - x, a.sy - y) < 1e-6 || std::hypot(a.ex - x, a.ey - y) < 1e-6)
            return true;
        for (const PatternLine& m : p.lines)
          if (std::hypot(m.x1 - x, m.y1 - y) < 1e-6 || std::hypot(m.x2 - x, m.y2 - y) < 1e-6)
            return true;
        return false;
      };
      return at(l.x1, l.y1) || at(l.x2, l.y2);
    };
    for (bool moved = true; moved;) {
      moved = false;
      for (std::size_t i = 0; i < loose.size(); ++i) {
        Pattern* to = ends_on(hole, loose[i]) ? &hole : ends_on(wall, loose[i]) ? &wall : nullptr;
        if (!to) continue;
        to->lines.push_back(loose[i]);
        loose.erase(loose.begin() + static_cast<std::ptrdiff_t>(i));
        moved = true;
        break;
      }
    }
    ASSERT_TRUE(loose.empty()) << loose.size() << " lines on neither curve";
    ASSERT_FALSE(wall.arcs.empty());
    ASSERT_FALSE(hole.arcs.empty());

    std::unique_ptr<Form4> w = preview_of(f, 12);
    const PreviewStore& st = w->store;
    ASSERT_EQ(st.BunkatuSuu, 48);
    const RimRef cut = PreviewRim(st, 1), end = PreviewRim(st, 2);
    const double seam = distance(cut, 0, end, 0);
    const double cut_rim = rim_length(st, 1), end_rim = rim_length(st, 2);
    EXPECT_NEAR(end_rim, kTruePi * c.sd, chord_error(c.sd / 2, 48) + 1e-6);
    // Unrolled, a chord across the branch's wall is no shorter than across its circle.
    const double chords = 2 * chord_error(c.sd / 2, 48);
    EXPECT_NEAR(cut_rim + end_rim + 2 * seam, wall.length(), chords + bow(wall) + 1e-6)
        << "rims " << cut_rim << " " << end_rim << " seam " << seam;
    EXPECT_LE(cut_rim + end_rim + 2 * seam, wall.length() + 1e-6);
    EXPECT_NEAR(cut_rim, hole.length(), chord_error(c.d / 2, 48) + bow(hole) + 1e-6);
  }
}

// The middle of a rim between two entries, where a side's straight stretch has its middle.
P3 middle(const RimRef& r, int i, int j) {
  return {(r.x[i] + r.x[j]) / 2, (r.y[i] + r.y[j]) / 2, (r.z[i] + r.z[j]) / 2};
}

Pattern lines_of(const Pattern& p, std::initializer_list<int> which) {
  Pattern out;
  for (int i : which) out.lines.push_back(p.lines[static_cast<std::size_t>(i)]);
  return out;
}

// The rectangle-to-rectangle transition comes in two halves split along the middles of the
// side faces; each half holds the end face with its two corners and both half side faces. Both
// halves together hold the two rims and each side's seam twice.
TEST(RimPatternLengths, RectangleToRectangleRimsAndSeamsMeasureItsPatternsOutline) {
  const struct {
    double a, b, sa, sb, h, dx, dy, rp, up;
  } cases[] = {{600, 400, 300, 200, 300, 0, 0, 50, 30},
               {600, 400, 300, 250, 250, 60, -40, 80, 40},
               {500, 500, 400, 200, 200, -50, 70, 20, 60},
               {600, 400, 300, 200, 300, 40, 30, 0, 0}};
  const int n = 12;
  for (const auto& c : cases) {
    SCOPED_TRACE("A " + text(c.a) + " B " + text(c.b) + " SA " + text(c.sa) + " SB " + text(c.sb) +
                 " H " + text(c.h) + " DX " + text(c.dx) + " DY " + text(c.dy) + " rp " +
                 text(c.rp) + " up " + text(c.up));
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiSD = c.a, f.TenkaiD = c.b, f.TenkaiU1 = c.sa, f.TenkaiU2 = c.sb, f.TenkaiH = c.h;
    f.TenkaiS1 = c.dx, f.TenkaiS2 = c.dy, f.TenkaiPipeR = c.rp, f.TenkaiKei = c.up;
    f.TenkaiItaatu = 0;
    f.KakuKakuKijun = 2;
    f.TenkaiBunkatu = TenkaiValue::Long(n);
    develop(f, KakuKakuTenkaizu);
    // In the order drawn, each half: its corners' curved edges as arcs, the end face's bottom
    // and top, then for its left and its right corner the half side face's top, its seam and
    // its bottom; after both halves, the plan's eight sides.
    const Pattern all = PatternOf(f, kYellow);
    ASSERT_EQ(all.lines.size(), 24u) << "a stretch of a corner stored as a chord";
    Pattern rims_part = lines_of(all, {0, 1, 2, 4, 5, 7, 8, 9, 10, 12, 13, 15});
    rims_part.arcs = all.arcs;
    const Pattern seams = lines_of(all, {3, 6, 11, 14});

    std::unique_ptr<Form4> w = preview_of(f, 10);
    const PreviewStore& st = w->store;
    ASSERT_EQ(st.BunkatuSuu, 52);
    const RimRef top = PreviewRim(st, 1), bottom = PreviewRim(st, 2);
    const double right = Distance(middle(top, 13, 14), middle(bottom, 13, 14));
    const double left = Distance(middle(top, 39, 40), middle(bottom, 39, 40));
    EXPECT_NEAR(2 * (right + left), seams.length(), 1e-6);
    const double rims = rim_length(st, 1) + rim_length(st, 2);
    const double tolerance =
        chord_error(c.rp, 4 * n) + chord_error(c.up, 4 * n) + bow(rims_part) + 1e-6;
    EXPECT_NEAR(rims, rims_part.length(), tolerance) << "rims " << rims;
    EXPECT_LE(rims, rims_part.length() + 1e-6);
  }
}

// The bucket develops into a front and a back piece, each a wall with its two corners, and two
// equal side walls of which the pattern draws one: the rims are both pieces' edges and twice
// that side wall's bottom and top, and the seams where the corners meet the side walls are the
// pieces' ends and the side wall's slanted edges.
TEST(RimPatternLengths, BucketRimsAndSeamsMeasureItsPatternsOutline) {
  const struct {
    double a, b, ax, sa, sb, dy, h, rp, up;
  } cases[] = {{800, 400, 500, 700, 300, 50, 400, 60, 40},
               {600, 300, 600, 500, 250, 20, 300, 50, 50},
               {900, 500, 400, 600, 300, 150, 350, 40, 30}};
  const int n = 12;
  for (const auto& c : cases) {
    SCOPED_TRACE("A " + text(c.a) + " B " + text(c.b) + " AX " + text(c.ax) + " SA " + text(c.sa) +
                 " SB " + text(c.sb) + " DY " + text(c.dy) + " H " + text(c.h) + " rp " +
                 text(c.rp) + " up " + text(c.up));
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiSD = c.a, f.TenkaiD = c.b, f.TenkaiU1 = c.ax, f.TenkaiU2 = c.sa, f.TenkaiS1 = c.sb;
    f.TenkaiS2 = c.dy, f.TenkaiH = c.h, f.TenkaiPipeR = c.rp, f.TenkaiKei = c.up;
    f.TenkaiItaatu = 0;
    f.KakuKakuKijun = 2;
    f.TenkaiBunkatu = TenkaiValue::Long(n);
    develop(f, BaketTenkaizu);
    // In the order drawn, each piece: its corners' curved edges as arcs, the wall's bottom and
    // top, the two seams; then the side wall's bottom, front seam, top and back seam; then the
    // plan's eight lines.
    const Pattern all = PatternOf(f, kYellow);
    ASSERT_EQ(all.lines.size(), 20u) << "a stretch of a corner stored as a chord";
    Pattern rims_part = lines_of(all, {0, 1, 4, 5, 8, 8, 10, 10});
    rims_part.arcs = all.arcs;
    const Pattern piece_seams = lines_of(all, {2, 3, 6, 7});
    const Pattern side_seams = lines_of(all, {9, 11});

    std::unique_ptr<Form4> w = preview_of(f, 16);
    const PreviewStore& st = w->store;
    ASSERT_EQ(st.BunkatuSuu, 52);
    const RimRef top = PreviewRim(st, 1), bottom = PreviewRim(st, 2);
    // The corners end on the side walls at entries 12 and 13 on the right, 38 and 39 on the
    // left; the walls are mirror images.
    const double front = distance(top, 12, bottom, 12), back = distance(top, 13, bottom, 13);
    EXPECT_NEAR(distance(top, 39, bottom, 39), front, 1e-6);
    EXPECT_NEAR(distance(top, 38, bottom, 38), back, 1e-6);
    EXPECT_NEAR(2 * (front + back), piece_seams.length(), 1e-6);
    EXPECT_NEAR(front + back, side_seams.length(), 1e-6);
    const double rims = rim_length(st, 1) + rim_length(st, 2);
    const double alpha = std::atan2(2 * c.b, c.a - c.ax);
    auto corners = [&](double r) {
      return 2 * (arc_chord_error(r, kTruePi - alpha, n) + arc_chord_error(r, alpha, n));
    };
    const double tolerance = corners(c.rp) + corners(c.up) + bow(rims_part) + 1e-6;
    EXPECT_NEAR(rims, rims_part.length(), tolerance) << "rims " << rims;
    EXPECT_LE(rims, rims_part.length() + 1e-6);
  }
}

}  // namespace
}  // namespace vn::test::rim_pattern_lengths_test
