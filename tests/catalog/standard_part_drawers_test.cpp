// The standard parts placed from the catalogue: a pipe's section, an elbow and a hexagon bolt
// in side view and a flange in plan, checked against the geometry of their dimensions, with
// the colours and line types each entity must carry whatever the current ones are.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/color.h"
#include "base/numeric.h"
#include "canvas/mouse_down.h"
#include "catalog/flange_window.h"
#include "catalog/standard_parts.h"
#include "catalog/steel_sections.h"
#include "platform/surface.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::test::standard_part_drawers_test {
namespace {

constexpr double kTol = 1e-9;
constexpr std::int32_t kCurrent = Rgb(255, 0, 0);  // a current colour no part uses itself
constexpr std::uint8_t kCentre = 3;

bool near(double a, double b, double tol = kTol) { return std::abs(a - b) < tol; }

class StandardPartDrawers : public ::testing::Test {
 protected:
  void SetUp() override {
    SteelSection = {};
    f.GenzaiIro = kCurrent;
    f.picmain->SetDrawStyle(kDrawStyleDot);
  }
  void TearDown() override { SteelSection = {}; }

  void place(std::uint8_t kind, double x, double y) {
    f.KouzaiShurui = kind;
    ZaiHaichi(f, x, y);
  }
  // The stored line with these ends (either way round), 0 when none.
  int line(double x1, double y1, double x2, double y2, double tol = kTol) const {
    for (int i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] == kJoutaiErased) continue;
      const bool fwd = near(f.SenX1[i], x1, tol) && near(f.SenY1[i], y1, tol) &&
                       near(f.SenX2[i], x2, tol) && near(f.SenY2[i], y2, tol);
      const bool back = near(f.SenX1[i], x2, tol) && near(f.SenY1[i], y2, tol) &&
                        near(f.SenX2[i], x1, tol) && near(f.SenY2[i], y1, tol);
      if (fwd || back) return i;
    }
    return 0;
  }
  // The stored circle or arc of this centre and radius, 0 when none.
  int circle(double cx, double cy, double r, double tol = kTol) const {
    for (int i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] != kJoutaiErased && near(f.EnCX[i], cx, tol) && near(f.EnCY[i], cy, tol) &&
          near(f.EnR[i], r, tol))
        return i;
    return 0;
  }
  bool full(int i) const { return f.EnKaishiKaku[i] == 0 && f.EnShuuryouKaku[i] == 360; }
  int lines() const { return f.SenSaigo - 1; }
  int arcs() const { return f.EnSaigo - 1; }

  Scenario s{Scenario::CanvasOnly{}};
  Form1& f = *s.f;
};

TEST_F(StandardPartDrawers, APipeIsTwoConcentricCirclesAndAWallAsThickAsItsRadiusLeavesOne) {
  SteelSection.ZaiR = 30.25f;
  SteelSection.ZaiT1 = 3.2f;
  place(KouzaiShurui::Pipe, 5, -7);
  ASSERT_EQ(arcs(), 2);
  const int outer = circle(5, -7, 30.25), inner = circle(5, -7, 30.25 - 3.2, 1e-6);
  ASSERT_NE(outer, 0);
  ASSERT_NE(inner, 0);
  EXPECT_NEAR(f.EnR[inner], 27.05, 1e-6);
  EXPECT_TRUE(full(outer) && full(inner));
  EXPECT_EQ(f.EnIro[outer], kCurrent);
  EXPECT_EQ(f.EnSenshu[inner], kDrawStyleDot);
  EXPECT_EQ(lines(), 0);

  SteelSection.ZaiT1 = 30.25f;
  place(KouzaiShurui::Pipe, 100, 0);
  EXPECT_EQ(arcs(), 3);
  EXPECT_NE(circle(100, 0, 30.25), 0);
}

// The worked 90° elbow: it leaves its first face upwards and bends left about (-R, 0).
TEST_F(StandardPartDrawers, ANinetyDegreeElbowBendsAboutItsCentreWithItsRadii) {
  SteelSection = {3, 90, 0, 10.85f, 38.1f, 0, 0};
  place(KouzaiShurui::Elbow, 0, 0);
  const double R = 38.1f, ro = 10.85f;
  ASSERT_EQ(arcs(), 3);
  ASSERT_EQ(lines(), 2);
  const int axis = circle(-R, 0, R), in = circle(-R, 0, R - ro), out = circle(-R, 0, R + ro);
  ASSERT_TRUE(axis && in && out);
  EXPECT_NEAR(f.EnR[in], 27.25, 1e-5);
  EXPECT_NEAR(f.EnR[out], 48.95, 1e-5);
  for (int i : {axis, in, out}) {
    EXPECT_EQ(f.EnKaishiKaku[i], 0);
    EXPECT_EQ(f.EnShuuryouKaku[i], 90);
  }
  EXPECT_EQ(f.EnIro[axis], kCyan);
  EXPECT_EQ(f.EnSenshu[axis], kCentre);
  EXPECT_EQ(f.EnIro[in], kCurrent);
  EXPECT_EQ(f.EnSenshu[out], kDrawStyleDot);
  const int first = line(-ro, 0, ro, 0);
  const int second = line(-R, R - ro, -R, R + ro, 1e-9);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  EXPECT_EQ(f.SenIro[first], kCurrent);
  EXPECT_EQ(f.SenIro[second], kCurrent);
}

TEST_F(StandardPartDrawers, TheElbowsLastFaceIsRadialAtTheEndOfItsBend) {
  struct Case {
    float bend;
    double R, ro;
  };
  const Case cases[] = {{45, 38.1, 17}, {90, 152.4, 57.15}, {180, 152.4, 57.15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bend);
    SetUp();
    s.reset_canvas();
    SteelSection.ZaiB = c.bend;
    SteelSection.ZaiR = static_cast<float>(c.ro);
    SteelSection.ZaiR2 = static_cast<float>(c.R);
    const double R = SteelSection.ZaiR2, ro = SteelSection.ZaiR;
    place(KouzaiShurui::Elbow, 10, 20);
    const double a = c.bend * kPi / 180, cx = 10 - R;
    EXPECT_NE(line(cx + (R - ro) * std::cos(a), 20 + (R - ro) * std::sin(a),
                   cx + (R + ro) * std::cos(a), 20 + (R + ro) * std::sin(a), 1e-9),
              0);
    const int axis = circle(cx, 20, R);
    ASSERT_NE(axis, 0);
    EXPECT_EQ(f.EnShuuryouKaku[axis], c.bend);
  }
  // The return ends with a horizontal face left of its bend centre.
  const double R = SteelSection.ZaiR2, ro = SteelSection.ZaiR;
  EXPECT_NE(line(10 - R - (R - ro), 20, 10 - R - (R + ro), 20, 1e-9), 0);
}

TEST_F(StandardPartDrawers, AnElbowWithoutABendRadiusDrawsNothing) {
  SteelSection = {3, 90, 0, 10.85f, 0, 0, 0};
  place(KouzaiShurui::Elbow, 0, 0);
  EXPECT_EQ(arcs(), 0);
  EXPECT_EQ(lines(), 0);
}

// M12 x 50 with a thread of 30 at the origin.
TEST_F(StandardPartDrawers, TheBoltDrawsItsWorkedOutline) {
  SteelSection = {12, 0, 0, 50, 30, 0, 0};
  place(KouzaiShurui::HexBolt, 0, 0);
  EXPECT_EQ(lines(), 16);
  EXPECT_EQ(arcs(), 3);
  const int axis = line(-12, 0, 62, 0);
  ASSERT_NE(axis, 0);
  EXPECT_EQ(f.SenIro[axis], kCyan);
  EXPECT_EQ(f.SenSenshu[axis], kCentre);
  const double c = 0.15 * 12, u = 1.732 * c, g = (1.83 * 12 - 12) / 4;
  struct Edge {
    const char* what;
    double x1, y1, x2, y2;
  };
  const Edge edges[] = {
      {"end face", 50, -6 + c, 50, 6 - c},
      {"bearing face", 0, 10.98, 0, -10.98},
      {"thread end", 20, -6, 20, 6},
      {"upper run-out", 20 - u, 6, 20, 6 - c},
      {"lower run-out", 20 - u, -6, 20, -6 + c},
      {"top face", -8.4, 6 + g, -8.4, -6 - g},
      {"chamfer edge", 50 - c, -6, 50 - c, 6},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.what);
    const int i = line(e.x1, e.y1, e.x2, e.y2, 1e-9);
    ASSERT_NE(i, 0);
    EXPECT_EQ(f.SenIro[i], kCurrent);
    EXPECT_EQ(f.SenSenshu[i], kDrawStyleDot);
  }
  EXPECT_NEAR(u, 3.1176, 1e-12);
  // The head's curves: the middle face about (9.6, 0) between the shank's outlines, the outer
  // faces each through the ends of its corner edge and the middle point of the top face.
  const double xq = 9.6 - 6 * std::tan(std::acos(1.0 / 3));
  const int middle = circle(9.6, 0, 18);
  ASSERT_NE(middle, 0);
  EXPECT_NEAR(f.EnKaishiKaku[middle], 160.5288, 1e-4);
  EXPECT_NEAR(f.EnShuuryouKaku[middle], 199.4712, 1e-4);
  EXPECT_NEAR(f.EnSX[middle], xq, 1e-9);
  EXPECT_NEAR(f.EnSY[middle], 6, 1e-9);
  const double through[2][3][2] = {{{xq, -6}, {-8.4, -6 - g}, {xq, -10.98}},
                                   {{xq, 10.98}, {-8.4, 6 + g}, {xq, 6}}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "lower face" : "upper face");
    bool found = false;
    for (int j = 1; j <= f.EnSaigo; ++j) {
      if (j == middle || f.EnJoutai[j] != kJoutaiNew) continue;
      bool all = true;
      for (const auto& p : through[k])
        all &= near(std::hypot(p[0] - f.EnCX[j], p[1] - f.EnCY[j]), f.EnR[j], 1e-9);
      if (!all) continue;
      found = true;
      EXPECT_EQ(f.EnIro[j], kCurrent);
    }
    EXPECT_TRUE(found);
  }
}

TEST_F(StandardPartDrawers, ABoltWithAZeroDimensionDrawsNothing) {
  const SteelSectionRecord cases[] = {
      {0, 0, 0, 50, 30, 0, 0}, {12, 0, 0, 0, 30, 0, 0}, {12, 0, 0, 50, 0, 0, 0}};
  for (const SteelSectionRecord& r : cases) {
    SteelSection = r;
    place(KouzaiShurui::HexBolt, 0, 0);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(arcs(), 0);
  }
}

// Every flange the window offers, drawn at a point off the origin: the record's circles in
// their own colours and line types, the holes evenly round the bolt circle from the x axis.
TEST_F(StandardPartDrawers, EveryFlangeOfTheCatalogueDrawsItsRecord) {
  FormFrang w(f);
  Form_Load(w);
  int drawn = 0;
  for (int k = 0; k < kFlangeClasses; ++k) {
    for (int a = 0; a < kFlangeSizes; ++a) {
      OptK_Click(w, k);
      OptA_Click(w, a);
      if (SteelSection.ZaiT == 0) continue;
      SCOPED_TRACE(std::string(flange_size_caption(a)) + " at " + flange_class_caption(k));
      ++drawn;
      s.reset_canvas();
      f.GenzaiIro = kCurrent;
      f.picmain->SetDrawStyle(kDrawStyleDot);
      const SteelSectionRecord r = SteelSection;
      const double x = 120.5, y = -40.25;
      place(KouzaiShurui::PipeFlange, x, y);
      const int n = static_cast<int>(r.ZaiT1);
      ASSERT_EQ(arcs(), 3 + n);
      const int outside = circle(x, y, r.ZaiR / 2.0), pipe = circle(x, y, r.ZaiB / 2.0);
      const int pcd = circle(x, y, r.ZaiR2 / 2.0);
      ASSERT_TRUE(outside && pipe && pcd);
      EXPECT_EQ(f.EnIro[outside], kCyan);
      EXPECT_EQ(f.EnSenshu[outside], 0);
      EXPECT_EQ(f.EnIro[pipe], kGreen);
      EXPECT_EQ(f.EnSenshu[pipe], 0);
      EXPECT_EQ(f.EnIro[pcd], kWhite);
      EXPECT_EQ(f.EnSenshu[pcd], kCentre);
      for (int i : {outside, pipe, pcd}) EXPECT_TRUE(full(i));
      // The holes follow the three circles, counter-clockwise from the positive x axis.
      for (int i = 0; i < n; ++i) {
        const int e = f.StockNo - (n - 1) + i;
        const double dx = f.EnCX[e] - x, dy = f.EnCY[e] - y;
        EXPECT_NEAR(std::hypot(dx, dy), r.ZaiR2 / 2.0, 1e-6) << "hole " << i;
        double at = std::atan2(dy, dx);
        if (at < -1e-9) at += 2 * kPi;
        EXPECT_NEAR(at, i * 2 * kPi / n, 1e-6) << "hole " << i;
        EXPECT_NEAR(f.EnR[e], r.ZaiT2 / 2.0, kTol);
        EXPECT_EQ(f.EnIro[e], kGreen);
        EXPECT_EQ(f.EnSenshu[e], 0);
        EXPECT_TRUE(full(e));
      }
    }
  }
  // 79 records have no flange, and the 5K flange of 225 has no outside diameter.
  EXPECT_EQ(drawn, 245 - 80);
}

// Two middle clicks place two whole copies; the flange's pen leaves nothing on the next part.
TEST_F(StandardPartDrawers, EachClickPlacesAWholeCopyInItsOwnColours) {
  SteelSection = {10, 17.3f, 4, 90, 65, 15, 12};
  f.KouzaiShurui = KouzaiShurui::PipeFlange;
  float x = 0, y = 0;
  Picmain_MouseDown(f, kMiddleButton, 0, x, y);
  x = 100;
  Picmain_MouseDown(f, kMiddleButton, 0, x, y);
  EXPECT_EQ(arcs(), 14);
  const int second = circle(100, 0, 45);
  ASSERT_NE(second, 0);
  EXPECT_EQ(f.EnIro[second], kCyan);
  SteelSection = {0, 0, 3.2f, 30.25f, 0, 0, 0};
  place(KouzaiShurui::Pipe, 0, 200);
  const int pipe = circle(0, 200, 30.25);
  ASSERT_NE(pipe, 0);
  EXPECT_EQ(f.EnIro[pipe], kCurrent);
  EXPECT_EQ(f.EnSenshu[pipe], kDrawStyleDot);
}

}  // namespace
}  // namespace vn::test::standard_part_drawers_test
