// The ellipse: the piece count from the division box, the arcs through points of the outline at
// the parameter steps, the two centre lines, the three clicks and the right click.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/curve_test_support.h"
#include "geometry/ellipse.h"
#include "input/value_keys.h"
#include "model/stores.h"
#include "platform/controls.h"

namespace vn::ellipse_test {
namespace {

using test::CurveWindow;

constexpr double kPiD = 3.14159265358979;

class Ellipse : public CurveWindow {
 protected:
  void Boxes(double cx, double cy, double a, double b, double angle) {
    f.Textx->SetText(std::to_string(cx));
    f.Texty->SetText(std::to_string(cy));
    f.Textx2->SetText(std::to_string(a));
    f.Texty2->SetText(std::to_string(b));
    f.textk->SetText(std::to_string(angle));
  }
  void EnterPieces(const std::string& n) {
    f.Textbun->SetText(n);
    int key = 13;
    Textbun_KeyPress(f, key);
  }
  // The point of parameter t of the ellipse about (cx, cy), whole axes a and b, angle th (deg).
  static void At(double cx, double cy, double a, double b, double th, double t, double& x,
                 double& y) {
    const double c = std::cos(th * kPiD / 180), s = std::sin(th * kPiD / 180);
    const double u = a / 2 * std::cos(t), v = b / 2 * std::sin(t);
    x = cx + u * c - v * s;
    y = cy + u * s + v * c;
  }
};

TEST_F(Ellipse, EnterInTheDivisionBoxTakesAMultipleOfFourFrom8To200) {
  struct Case {
    const char* typed;
    int pieces;
    const char* shown;
  } cases[] = {{"50", 48, "48"}, {"3", 8, "8"}, {"1000", 200, "200"}, {"48", 48, "48"}};
  for (const Case& c : cases) {
    test::CommandWindow w2;
    Form1& g = *w2.f;
    g.ZukeiShurui = ZukeiShurui::Ellipse;
    g.Textx->SetText("0");
    g.Texty->SetText("0");
    g.Textx2->SetText("100");
    g.Texty2->SetText("50");
    g.textk->SetText("0");
    g.Textbun->SetText(c.typed);
    int key = 13;
    Textbun_KeyPress(g, key);
    EXPECT_EQ(test::arcs_of(g).size(), static_cast<std::size_t>(c.pieces)) << c.typed;
    EXPECT_EQ(g.Textbun->Text(), c.shown) << c.typed;
    EXPECT_EQ(g.Text1->Text(), "") << c.typed;
  }
}

TEST_F(Ellipse, ArcsMeetAtTheParameterStepsAndPassThroughTheirMiddlePoints) {
  f.ZukeiShurui = ZukeiShurui::Ellipse;
  Boxes(10, 20, 100, 50, 30);
  EnterPieces("48");
  const auto arcs = test::arcs_of(f);
  ASSERT_EQ(arcs.size(), 48u);
  // 7.5 degrees of the parameter, of the whole turn as single precision holds it.
  const double step = static_cast<double>(static_cast<float>(2 * kPiD)) / 48;
  for (int i = 0; i < 48; ++i) {
    const test::StoredArc& a = arcs[static_cast<std::size_t>(i)];
    for (double k : {0.0, 0.5, 1.0}) {
      double x, y;
      At(10, 20, 100, 50, 30, (i + k) * step, x, y);
      EXPECT_NEAR(std::hypot(x - a.cx, y - a.cy), a.r, 1e-6) << "piece " << i << " at " << k;
      const double ang = std::atan2(y - a.cy, x - a.cx) * 180 / kPiD;
      EXPECT_TRUE(test::in_sweep(ang, a.a0, a.a1, 1e-6)) << "piece " << i << " at " << k;
    }
    // The arc is the short piece between its ends, not the rest of its circle.
    double sweep = std::fmod(a.a1 - a.a0 + 360, 360.0);
    EXPECT_LT(sweep, 30) << i;
  }
  // Two centre lines, 100 and 50 long, crossing at the centre.
  const auto lines = test::lines_of(f);
  ASSERT_EQ(lines.size(), 2u);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased) continue;
    EXPECT_EQ(f.SenSenshu[i], 3);
    EXPECT_EQ(f.SenIro[i], 0xFFFF00);
    EXPECT_EQ(f.SenJoutai[i], kJoutaiNew);
  }
  EXPECT_NEAR(std::hypot(lines[0].x2 - lines[0].x1, lines[0].y2 - lines[0].y1), 100, 1e-9);
  EXPECT_NEAR(std::hypot(lines[1].x2 - lines[1].x1, lines[1].y2 - lines[1].y1), 50, 1e-9);
  for (const auto& l : lines) {
    EXPECT_NEAR((l.x1 + l.x2) / 2, 10, 1e-9);
    EXPECT_NEAR((l.y1 + l.y2) / 2, 20, 1e-9);
  }
  EXPECT_FALSE(f.CyusenMode);
}

TEST_F(Ellipse, ThreeClicksThenTheRightButtonDraw48PiecesWhateverTheBoxHeld) {
  f.ZukeiShurui = ZukeiShurui::Ellipse;
  f.KrickShurui = kKrickShuruiJidou;
  // Points to snap to: the end of the major axis and of the minor axis.
  f.PenCX = 40;
  f.PenCY = 0;
  TenStock(f);
  f.PenCX = 0;
  f.PenCY = 20;
  TenStock(f);
  DaenClick(f, 0, 0, false, false, true);  // middle: the centre, raw
  EXPECT_EQ(f.Text1->Text(), "長軸の角度を打て");
  EXPECT_EQ(f.Textx->Text(), "0");
  EXPECT_EQ(Markers(), 1);
  DaenClick(f, 40.2f, 0.1f, false, true, false);
  EXPECT_EQ(f.Textx2->Text(), "80");
  EXPECT_EQ(f.textk->Text(), "0");
  DaenClick(f, 0.1f, 20.1f, false, true, false);
  EXPECT_EQ(f.Texty2->Text(), "40");
  EXPECT_EQ(Markers(), 3);
  DaenClick(f, 55, 55, false, true, false);  // a fourth point is not taken
  EXPECT_EQ(Markers(), 3);
  f.Textbun->SetText("100");
  DaenClick(f, 5, 5, true, false, false);
  EXPECT_EQ(f.Textbun->Text(), "48");
  EXPECT_EQ(test::arcs_of(f).size(), 48u);
  EXPECT_EQ(Markers(), 0);
  // Every arc end lies on the ellipse x^2/40^2 + y^2/20^2 = 1.
  for (const auto& a : test::arcs_of(f))
    for (double e : {a.a0, a.a1}) {
      const double x = a.cx + a.r * std::cos(e * kPiD / 180),
                   y = a.cy + a.r * std::sin(e * kPiD / 180);
      EXPECT_NEAR(x * x / 1600 + y * y / 400, 1, 1e-6);
    }
}

TEST_F(Ellipse, RightClickWithFewerThanThreeMarkersAndALeftClickOnNothingDoNothing) {
  f.ZukeiShurui = ZukeiShurui::Ellipse;
  DaenClick(f, 0, 0, false, true, false);  // nothing to snap to
  EXPECT_EQ(Markers(), 0);
  DaenClick(f, 0, 0, false, false, true);
  DaenClick(f, 0, 0, true, false, false);
  EXPECT_TRUE(test::arcs_of(f).empty());
  EXPECT_EQ(Markers(), 1);
}

TEST_F(Ellipse, ARangeThroughZeroIsDrawnInTwoRunsWithoutCentreLines) {
  f.ZukeiShurui = ZukeiShurui::None;  // as the DXF reader draws an elliptic arc
  Boxes(0, 0, 100, 50, 0);
  f.Textbun->SetText("96");
  f.DaenKaishiKaku = static_cast<float>(1.5 * kPiD);
  f.DaenShuuryouKaku = static_cast<float>(0.5 * kPiD);
  DaenStock(f);
  const auto arcs = test::arcs_of(f);
  EXPECT_EQ(arcs.size(), 96u);
  EXPECT_TRUE(test::lines_of(f).empty());
  // The right half only: every arc lies at x >= 0, and the points at t = 0 and at the two
  // ends of the range are on the drawing.
  for (const auto& a : arcs)
    for (double e : {a.a0, a.a1}) EXPECT_GE(a.cx + a.r * std::cos(e * kPiD / 180), -1e-4);
  EXPECT_LT(test::distance_to_drawing(f, 50, 0), 1e-6);
  EXPECT_LT(test::distance_to_drawing(f, 0, 25), 1e-5);
  EXPECT_LT(test::distance_to_drawing(f, 0, -25), 1e-5);
}

TEST_F(Ellipse, AFlatOrZeroAxisGivesChordsNotArcsOfNoCentre) {
  f.ZukeiShurui = ZukeiShurui::Ellipse;
  Boxes(0, 0, 100, 0, 0);
  EnterPieces("8");
  // Each piece's three points lie in a line: no arc, a chord along the axis.
  EXPECT_TRUE(test::arcs_of(f).empty());
  for (const auto& l : test::lines_of(f)) {
    EXPECT_NEAR(l.y1, 0, 1e-9);
    EXPECT_NEAR(l.y2, 0, 1e-9);
  }
}

TEST_F(Ellipse, ALongFlatEllipseStillPassesThroughEveryMiddlePoint) {
  f.ZukeiShurui = ZukeiShurui::Ellipse;
  Boxes(0, 0, 1000, 1, 0);
  EnterPieces("8");
  double x, y;
  for (int i = 0; i < 8; ++i) {
    At(0, 0, 1000, 1, 0, (i + 0.5) * 2 * kPiD / 8, x, y);
    EXPECT_LT(test::distance_to_drawing(f, x, y), 1e-6) << i;
  }
}

}  // namespace
}  // namespace vn::ellipse_test
