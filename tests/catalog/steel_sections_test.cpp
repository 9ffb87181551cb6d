// The rolled sections placed from the catalogue: each profile is one closed outline whose area
// is the section's area worked out from its dimensions, and the placement puts a copy at every
// middle click and at every left click that snaps to exactly one point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "canvas/mouse_down.h"
#include "interaction/command_reset.h"
#include "catalog/steel_sections.h"
#include "model/stores.h"
#include "nc/part_conversion.h"
#include "outline/measure.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::test::steel_sections_test {
namespace {

double tan_deg(double d) { return std::tan(d * kPi / 180); }

void arm(Form1& f, std::uint8_t kind, SteelSectionRecord r) {
  SteelSection = r;
  f.KouzaiShurui = kind;
}

void press(Form1& f, int button, double x, double y) {
  float px = static_cast<float>(x), py = static_cast<float>(y);
  Picmain_MouseDown(f, button, 0, px, py);
}

// The index of the stored line with these ends, 0 when there is none.
int line_index(const Form1& f, double x1, double y1, double x2, double y2) {
  auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
  for (int i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] != kJoutaiErased && near(f.SenX1[i], x1) && near(f.SenY1[i], y1) &&
        near(f.SenX2[i], x2) && near(f.SenY2[i], y2))
      return i;
  return 0;
}
bool has_line(const Form1& f, double x1, double y1, double x2, double y2) {
  return line_index(f, x1, y1, x2, y2) != 0;
}
// The entities stored on an empty window, whose tables hold one free slot.
int lines(const Form1& f) { return f.SenSaigo - 1; }
int arcs(const Form1& f) { return f.EnSaigo - 1; }

// A main window with empty tables; the record starts as at start-up.
class SteelSections : public ::testing::Test {
 protected:
  void SetUp() override {
    SteelSection = {};
    f.GenzaiIro = kYellow;  // the colour of the outlines the area command measures
  }
  void TearDown() override { SteelSection = {}; }
  void arm(std::uint8_t kind, SteelSectionRecord r) { steel_sections_test::arm(f, kind, r); }
  void press(int button, double x, double y) { steel_sections_test::press(f, button, x, y); }
  bool has_line(double x1, double y1, double x2, double y2) const {
    return steel_sections_test::has_line(f, x1, y1, x2, y2);
  }
  int lines() const { return steel_sections_test::lines(f); }
  int arcs() const { return steel_sections_test::arcs(f); }

  Scenario s;
  Form1& f = *s.f;
};

// The angle 50 x 50 x 6 (r1 6.5, r2 4.5) at the origin: the end face of leg B and the root
// fillet where the standard's drawing puts them.
TEST_F(SteelSections, TheAngleDrawsItsWorkedPoints) {
  arm(KouzaiShurui::EqualAngle, {50, 50, 6, 6.5f, 4.5f, 0, 0});
  press(kMiddleButton, 0, 0);
  EXPECT_EQ(lines(), 6);
  EXPECT_EQ(arcs(), 3);
  EXPECT_TRUE(has_line(50, 1.5, 50, 0));
  bool root = false;
  for (int i = 1; i <= f.EnSaigo; ++i)
    root |= f.EnCX[i] == 12.5 && f.EnCY[i] == 12.5 && f.EnR[i] == 6.5 && f.EnKaishiKaku[i] == 180 &&
            f.EnShuuryouKaku[i] == 270;
  EXPECT_TRUE(root);
}

// Every profile placed by a middle click closes into one outline that the area command
// traces, and its area is the section's area from the same dimensions.
TEST_F(SteelSections, EachProfileClosesAndMeasuresItsSectionArea) {
  struct Case {
    const char* what;
    std::uint8_t kind;
    SteelSectionRecord r;
    int lines, arcs;  // the outline's entities (the H section's centre line apart)
    double area_mm2;
  };
  auto angle = [](double A, double B, double t, double r1, double r2) {
    return t * (A + B - t) + (1 - kPi / 4) * (r1 * r1 - 2 * r2 * r2);
  };
  auto h_section = [](double H, double B, double t1, double t2, double r) {
    return 2 * B * t2 + (H - 2 * t2) * t1 + (4 - kPi) * r * r;
  };
  // A sloped flange's corner of `corner` degrees between face and toe or web: the fillet of
  // radius r adds (root) or takes (toe) r² (cot(corner / 2) − (180 − corner) / 2 in radians).
  auto fillet = [](double corner, double r) {
    return r * r * (1 / tan_deg(corner / 2) - (180 - corner) / 2 * kPi / 180);
  };
  auto channel = [&](double H, double B, double t1, double t2, double r1, double r2) {
    return H * t1 + 2 * (B - t1) * t2 + 2 * fillet(95, r1) - 2 * fillet(95, r2);
  };
  auto i_beam = [&](double H, double B, double t1, double t2, double r1, double r2) {
    return H * t1 + 2 * (B - t1) * t2 + 4 * fillet(98, r1) - 4 * fillet(98, r2);
  };
  const Case cases[] = {
      {"angle 50 x 50 x 6",
       KouzaiShurui::EqualAngle,
       {50, 50, 6, 6.5f, 4.5f, 0, 0},
       6,
       3,
       angle(50, 50, 6, 6.5, 4.5)},
      {"unequal angle 90 x 75 x 9",
       KouzaiShurui::UnequalAngle,
       {90, 75, 9, 8.5f, 6, 0, 0},
       6,
       3,
       angle(90, 75, 9, 8.5, 6)},
      {"channel 150 x 75 x 6.5 x 10",
       KouzaiShurui::Channel,
       {150, 75, 6.5f, 10, 5, 10, 0},
       8,
       4,
       channel(150, 75, 6.5, 10, 10, 5)},
      {"channel without fillets",
       KouzaiShurui::Channel,
       {150, 75, 6.5f, 0, 0, 10, 0},
       8,
       0,
       channel(150, 75, 6.5, 10, 0, 0)},
      {"H 428 x 407 x 20 x 35",
       KouzaiShurui::HBeam,
       {428, 407, 20, 22, 0, 35, 0},
       12,
       4,
       h_section(428, 407, 20, 35, 22)},
      {"I 250 x 125 x 7.5 x 12.5",
       KouzaiShurui::IBeam,
       {250, 125, 7.5f, 12, 6, 12.5f, 0},
       12,
       8,
       i_beam(250, 125, 7.5, 12.5, 12, 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario w;
    Form1& g = *w.f;
    g.GenzaiIro = kYellow;
    steel_sections_test::arm(g, c.kind, c.r);
    steel_sections_test::press(g, kMiddleButton, 1000, 500);
    const int centre_lines = c.kind == KouzaiShurui::HBeam ? 1 : 0;
    EXPECT_EQ(steel_sections_test::lines(g), c.lines + centre_lines);
    EXPECT_EQ(steel_sections_test::arcs(g), c.arcs);
    // The area command starts with the command reset, which settles the new entities; the
    // bottom face of every section runs along y = 500 from the point.
    zukeibackcolorreset(g);
    MensekiJuusin(g, 1000 + c.r.ZaiB / 3, 500, CuttingPathMeasureSteps());
    EXPECT_EQ(g.LoopTojiFlag, LoopTojiFlag::Closed);
    EXPECT_EQ(g.LoopKazu, c.lines + c.arcs);
    EXPECT_NEAR(g.Menseki, c.area_mm2 / 100, 0.0005);  // cm², as the command rounds it
  }
}

// The standard's table gives 5.644 cm² for the angle 50 x 50 x 6.
TEST_F(SteelSections, TheAnglesAreaIsTheTableValue) {
  arm(KouzaiShurui::EqualAngle, {50, 50, 6, 6.5f, 4.5f, 0, 0});
  press(kMiddleButton, 0, 0);
  zukeibackcolorreset(f);
  MensekiJuusin(f, 20, 0, CuttingPathMeasureSteps());
  EXPECT_NEAR(f.Menseki, 5.644, 0.0005);
}

// Kinds 1 and 2 share the drawer: leg A goes up, leg B to the right.
TEST_F(SteelSections, TheUnequalAngleStandsOnItsShorterLeg) {
  arm(KouzaiShurui::UnequalAngle, {90, 75, 9, 8.5f, 6, 0, 0});
  press(kMiddleButton, 10, 20);
  EXPECT_TRUE(has_line(10, 110, 10, 20));  // outer face of leg A, 90 up (upper end first)
  EXPECT_TRUE(has_line(10, 20, 85, 20));   // outer face of leg B, 75 to the right
}

TEST_F(SteelSections, TheIBeamsFlangesSlopeFromToeToWeb) {
  // 200 x 100, t1 7, t2 10, r1 10, r2 5: the toe end line reaches up to the toe fillet.
  arm(KouzaiShurui::IBeam, {200, 100, 7, 10, 5, 10, 0});
  press(kMiddleButton, 0, 0);
  const double toe = 10 - 23.25 * tan_deg(8), root = 10 + 23.25 * tan_deg(8);
  const double g1 = 10 * tan_deg(41), g2 = 5 * tan_deg(41);
  // The toe ends rise to where the toe fillets begin; the web's faces start above the root.
  EXPECT_TRUE(has_line(0, toe - g2, 0, 0));
  EXPECT_TRUE(has_line(100, toe - g2, 100, 0));
  EXPECT_TRUE(has_line(46.5, 200 - root - g1, 46.5, root + g1));
  EXPECT_TRUE(has_line(53.5, 200 - root - g1, 53.5, root + g1));
}

// The H section's centre line is cyan and dash-dotted whatever the current colour and line
// type; its outline and every other section take the current ones, the pen notwithstanding.
TEST_F(SteelSections, OnlyTheHSectionsCentreLineTakesThePen) {
  f.picmain->SetDrawStyle(kDrawStyleDot);
  f.GenzaiIro = kYellow;
  f.PenIro = kRed;  // what an earlier command left in the pen
  f.PenSenshu = 4;
  arm(KouzaiShurui::HBeam, {100, 100, 6, 8, 0, 8, 0});
  press(kMiddleButton, 0, 0);
  ASSERT_EQ(lines(), 13);
  const int centre = line_index(f, 50, 100, 50, 0);  // the full height, upper end first
  ASSERT_NE(centre, 0);
  EXPECT_EQ(f.SenIro[centre], kCyan);
  EXPECT_EQ(f.SenSenshu[centre], 3);
  for (int i = 1; i <= f.SenSaigo; ++i) {
    if (i == centre || f.SenJoutai[i] == kJoutaiErased) continue;
    EXPECT_EQ(f.SenIro[i], kYellow) << i;
    EXPECT_EQ(f.SenSenshu[i], kDrawStyleDot) << i;
  }
  const int h_lines = lines();
  f.picmain->SetDrawStyle(kDrawStyleDashDotDot);
  f.PenIro = kRed;
  arm(KouzaiShurui::Channel, {75, 40, 5, 8, 4, 7, 0});
  press(kMiddleButton, 500, 0);
  ASSERT_EQ(lines(), h_lines + 8);
  for (int i = centre + h_lines; i <= f.SenSaigo; ++i) {
    EXPECT_EQ(f.SenIro[i], kYellow) << i;
    EXPECT_EQ(f.SenSenshu[i], kDrawStyleDashDotDot) << i;
  }
  for (int i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] != kJoutaiErased) {
      EXPECT_EQ(f.EnIro[i], kYellow) << i;
    }
}

TEST_F(SteelSections, MiddleClicksPlaceAtTheRawPointsLeftClicksOnlyAtOneSnap) {
  arm(KouzaiShurui::EqualAngle, {50, 50, 6, 6.5f, 4.5f, 0, 0});
  const double at[3][2] = {{0.25, 0.5}, {300.125, -40}, {-77.5, 1000}};
  for (const auto& p : at) press(kMiddleButton, p[0], p[1]);
  EXPECT_EQ(lines(), 18);
  for (const auto& p : at) EXPECT_TRUE(has_line(p[0], p[1], p[0] + 50, p[1])) << p[0];
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::EqualAngle);  // still armed

  // Far from every entity the snap finds nothing: nothing is placed; nor by the right button.
  press(kLeftButton, 5000, 5000);
  press(kRightButton, 0.25, 0.5);
  EXPECT_EQ(lines(), 18);

  // On the end of a lone line the snap finds that one point, and the angle stands there.
  f.KrickShurui = kKrickShuruiJidou;
  SenStockPub(f, 8000, 8000, 8100, 8000, f.GenzaiIro, 0);
  const int before = lines();
  press(kLeftButton, 8100, 8000);
  EXPECT_EQ(lines(), before + 6);
  EXPECT_TRUE(has_line(8100, 8000, 8150, 8000));
}

}  // namespace
}  // namespace vn::test::steel_sections_test
