// Lines, circles and arcs, texts and points on the printer: cut to the print window, with the
// patterns of their line types.
#include <gtest/gtest.h>

#include <cmath>

#include "output/print_entities.h"
#include "output/recording_printer.h"
#include "state/printing.h"
#include "support/scenario.h"

namespace vn::test::print_entities_test {
namespace {

constexpr double kDeg = 3.14159265358979 / 180;

// A print window 300 x 200 drawing units from the origin; the view is as wide, so that the
// dash unit on A4 is 1.
class PrintEntities : public ::testing::Test {
 protected:
  PrintEntities() {
    f.GamenHidari = 0;
    f.GamenMigi = 300;
    f.GamenShita = 0;
    f.GamenUe = 200;
    f.GamenHaba = 300;
    f.GamenCX = 150;
    f.GamenCY = 100;
    f.SentakHaba = 2;
  }
  void line(double x1, double y1, double x2, double y2, std::uint8_t type = 0) {
    v.InsatuX1 = x1;
    v.InsatuY1 = y1;
    v.InsatuX2 = x2;
    v.InsatuY2 = y2;
    SenInsatu(f, type, 0xFF);
  }
  void circle(double cx, double cy, double r, double a0, double a1, std::uint8_t type = 0) {
    f.PenCX = cx;
    f.PenCY = cy;
    f.PenR = r;
    f.PenKaishiKaku = a0;
    f.PenShuuryouKaku = a1;
    EnInsatu(f, type, 0xFF);
  }
  // The angles (degrees) of the arc pieces printed about the pen circle's centre.
  std::vector<std::pair<double, double>> arc_pieces() const {
    std::vector<std::pair<double, double>> out;
    for (const PrinterCall& c : p.CallsOf("Arc"))
      out.emplace_back(c.args[3] / kDeg, c.args[4] / kDeg);
    return out;
  }
  InstalledPrinter installed;
  RecordingPrinter& p = installed.printer;
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  PrintState& v = PrintVars();
};

TEST_F(PrintEntities, TheDashUnitFollowsThePaper) {
  const std::pair<int, double> cases[] = {{9, 1},    {8, 0.5},  {11, 2},
                                          {12, 0.6}, {13, 1.2}, {256, 1}};
  for (const auto& [paper, unit] : cases) {
    p.paper = paper;
    EXPECT_DOUBLE_EQ(HasenTani(f), unit) << paper;
  }
}

TEST_F(PrintEntities, LinesAreCutToTheWindow) {
  const struct {
    const char* what;
    double x1, y1, x2, y2;
    bool printed;
    double px1, py1, px2, py2;  // the part printed, drawing units
  } cases[] = {
      {"vertical, partly above", 50, 250, 50, 100, true, 50, 200, 50, 100},
      {"horizontal, wholly left", -50, 50, -10, 50, false},
      {"oblique, ending before the window", -100, 50, -20, 90, false},
      {"oblique, entering from the left", -100, 0, 100, 100, true, 0, 50, 100, 100},
      {"oblique, leaving through the top", 250, 150, 350, 250, true, 250, 150, 300, 200},
      // Steep enough to be ordered by height, rising to the right: still cut at the top.
      {"steep, rising to the right", 100, 100, 101, 300, true, 100, 100, 100.5, 200},
  };
  for (const auto& c : cases) {
    p.calls.clear();
    line(c.x1, c.y1, c.x2, c.y2);
    const auto lines = p.CallsOf("Line");
    if (!c.printed) {
      EXPECT_TRUE(lines.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_NEAR(f.PenX1, c.px1, 1e-9) << c.what;
    EXPECT_NEAR(f.PenY1, c.py1, 1e-9) << c.what;
    EXPECT_NEAR(f.PenX2, c.px2, 1e-9) << c.what;
    EXPECT_NEAR(f.PenY2, c.py2, 1e-9) << c.what;
    // On the printer, y runs down from the window's top.
    EXPECT_NEAR(lines[0].args[0], c.px1, 1e-9) << c.what;
    EXPECT_NEAR(lines[0].args[1], 200 - c.py1, 1e-9) << c.what;
    EXPECT_NEAR(lines[0].args[3], 200 - c.py2, 1e-9) << c.what;
  }
}

TEST_F(PrintEntities, LineTypesBecomeStrokesOfTheDashUnit) {
  const struct {
    int paper;
    std::uint8_t type;
    double length;
    std::size_t strokes;
    double first;  // length of the first stroke
  } cases[] = {
      {9, 0, 7, 1, 7},  {9, 2, 0.6, 1, 0.6},  // shorter than 0.7 U: solid
      {9, 1, 6, 1, 6},                        // one period of 4 U is only the closing one
      {9, 1, 8, 2, 3},  {9, 2, 7, 10, 0.35}, {8, 2, 7, 20, 0.175},  // A3: half the unit
      {9, 3, 12, 5, 3}, {9, 4, 16, 7, 3},    {9, 5, 16, 0, 0},
  };
  for (const auto& c : cases) {
    p.calls.clear();
    p.paper = c.paper;
    line(10, 50, 10 + c.length, 50, c.type);
    const auto lines = p.CallsOf("Line");
    ASSERT_EQ(lines.size(), c.strokes) << int(c.type) << " " << c.length;
    if (lines.empty()) continue;
    EXPECT_NEAR(lines[0].args[2] - lines[0].args[0], c.first, 1e-4) << int(c.type);
    EXPECT_NEAR(lines.back().args[2], 10 + c.length, 1e-4) << int(c.type);
  }
}

TEST_F(PrintEntities, ArcsThroughNoughtDegreesPrintTheirTwoSides) {
  circle(150, 100, 50, 0, 360);
  EXPECT_EQ(p.CallsOf("Circle").size(), 1u);
  EXPECT_TRUE(p.CallsOf("Arc").empty());

  const struct { double a0, a1, total; } cases[] = {{350, 10, 20}, {359.5, 10, 10}};
  for (const auto& c : cases) {
    p.calls.clear();
    circle(150, 100, 50, c.a0, c.a1);
    double total = 0;
    for (const auto& [from, to] : arc_pieces()) {
      EXPECT_TRUE((from >= -1e-9 && to <= 10 + 1e-9) || (from >= 350 - 1e-9 && to <= 360 + 1e-9))
          << c.a0 << ": " << from << " .. " << to;
      total += to - from;
    }
    EXPECT_NEAR(total, c.total, 1e-6) << c.a0;
  }
}

TEST_F(PrintEntities, AnglesAreReducedAndWrittenBack) {
  circle(150, 100, 50, -30, 720);
  EXPECT_DOUBLE_EQ(f.PenKaishiKaku, 330);
  EXPECT_DOUBLE_EQ(f.PenShuuryouKaku, 360);
}

TEST_F(PrintEntities, AShortHiddenArcPrintsSolid) {
  circle(150, 100, 50, 10, 15, 1);  // 4.4 units long, under 8 U
  const auto pieces = arc_pieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(pieces[0].first, 10, 1e-9);
  EXPECT_NEAR(pieces[0].second, 15, 1e-9);
}

// Every printed piece of a clipped circle, as points of the drawing: the ends of the chords of
// a solid circle, or points along each arc piece.
std::vector<std::pair<double, double>> printed_points(const RecordingPrinter& p, double cx,
                                                      double cy, double r) {
  std::vector<std::pair<double, double>> out;
  for (const PrinterCall& c : p.CallsOf("Line")) {
    out.emplace_back(c.args[0], 200 - c.args[1]);
    out.emplace_back(c.args[2], 200 - c.args[3]);
  }
  for (const PrinterCall& c : p.CallsOf("Arc"))
    for (int k = 0; k <= 8; ++k) {
      const double a = c.args[3] + (c.args[4] - c.args[3]) * k / 8;
      out.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
  return out;
}

TEST_F(PrintEntities, AClippedCirclePrintsOnlyWhatLiesInside) {
  // Crosses the left edge twice, at 53.13 and 306.87 degrees.
  for (std::uint8_t type : {0, 1}) {
    p.calls.clear();
    circle(-30, 100, 50, 0, 360, type);
    const auto pts = printed_points(p, -30, 100, 50);
    ASSERT_FALSE(pts.empty()) << int(type);
    for (const auto& [x, y] : pts) EXPECT_GE(x, -1e-6) << int(type) << " at " << y;
    // The whole inside part: from 60 up to 140 on the left edge.
    double lo = 1e9, hi = -1e9;
    for (const auto& [x, y] : pts) {
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    }
    EXPECT_NEAR(lo, 60, 0.5) << int(type);
    EXPECT_NEAR(hi, 140, 0.5) << int(type);
  }
  // Touching an edge only: nothing.
  p.calls.clear();
  circle(-50, 100, 50, 0, 360);
  EXPECT_TRUE(p.calls.empty());
}

TEST_F(PrintEntities, AClippedArcEndsWhereTheArcEnds) {
  // The circle's inside part runs from 306.87 through 0 to 53.13 degrees; the arc of 10 to 20
  // degrees lies wholly within it and prints no further than its own end.
  circle(-30, 100, 50, 10, 20, 1);
  const auto pieces = arc_pieces();
  ASSERT_FALSE(pieces.empty());
  double lo = 1e9, hi = -1e9;
  for (const auto& [from, to] : pieces) {
    lo = std::min(lo, from);
    hi = std::max(hi, to);
  }
  EXPECT_NEAR(lo, 10, 1e-9);
  EXPECT_NEAR(hi, 20, 1e-9);
}

TEST_F(PrintEntities, ACircleThatPassesThroughTheWindowTwicePrintsBothPasses) {
  // Centre left of the window; the circle enters at the top, leaves through the right edge,
  // comes back through it lower down and leaves at the bottom: four crossings.
  const double cx = -40, cy = 100, r = 345;
  for (std::uint8_t type : {0, 1}) {
    p.calls.clear();
    circle(cx, cy, r, 0, 360, type);
    const auto pts = printed_points(p, cx, cy, r);
    bool upper = false, lower = false;
    for (const auto& [x, y] : pts) {
      EXPECT_TRUE(x > -1e-6 && x < 300 + 1e-6 && y > -1e-6 && y < 200 + 1e-6)
          << int(type) << ": " << x << ", " << y;
      if (y > 150) upper = true;
      if (y < 50) lower = true;
    }
    EXPECT_TRUE(upper) << int(type);
    EXPECT_TRUE(lower) << int(type);
  }
}

TEST_F(PrintEntities, PointsPrintOnlyStrictlyInside) {
  double x = 0, y = 50;
  TenInsatu(f, x, y);
  EXPECT_TRUE(p.CallsOf("Dot").empty());
  x = 0.1 + 0.2;
  y = 50;
  TenInsatu(f, x, y);
  EXPECT_EQ(x, 0.3);  // rounded to 15 digits and given back
  const auto dots = p.CallsOf("Dot");
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].args[0], 0.3, 1e-12);
  EXPECT_NEAR(dots[0].args[1], 150, 1e-12);
  EXPECT_EQ(dots[0].draw_width, 15);
  EXPECT_EQ(dots[0].color, 0);
  EXPECT_EQ(p.DrawWidth(), 1);
}

TEST_F(PrintEntities, TextsPrintAtTheScaledPositionAndSize) {
  v.InsatuBairitu = 10;
  f.MojiX = 20;
  f.MojiY = 150;
  f.MojiTakasa = 5;
  f.MojiHabaHi = 0;
  f.MojiKakudo = 30;
  f.MojiText = "寸法";
  f.MojiFont = "ＭＳ ゴシック";
  f.MojiIro = 0x00FF00;
  MojiInsatu(f);
  EXPECT_EQ(f.MojiHabaHi, 1.0);
  const auto texts = p.CallsOf("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].args, (std::vector<double>{200, 500}));
  EXPECT_EQ(texts[0].font.height, 50);
  EXPECT_EQ(texts[0].font.width, 25);
  EXPECT_EQ(texts[0].font.weight, 100);
  EXPECT_EQ(texts[0].font.escapement, 300);
  EXPECT_EQ(texts[0].color, 0x00FF00);
  // A text too small to reach a device pixel prints nothing.
  p.calls.clear();
  f.MojiTakasa = 0.04;
  MojiInsatu(f);
  EXPECT_TRUE(p.calls.empty());
}

}  // namespace
}  // namespace vn::test::print_entities_test
