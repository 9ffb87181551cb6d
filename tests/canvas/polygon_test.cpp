// The regular polygon: inscribed and circumscribed corners, the corner count taken down, the
// refusals, and the canvas clicks that choose the centre.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "canvas/canvas_harness.h"
#include "geometry/commands/polygon.h"

namespace vn::test::polygon_test {
namespace {

class Polygon : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    f.Textx = &radius;
    f.Texty = &corners;
  }
  void TearDown() override {
    f.Textx = nullptr;
    f.Texty = nullptr;
  }
  void Typed(const char* r, const char* n) {
    radius.SetText(r);
    corners.SetText(n);
  }
  std::vector<std::pair<double, double>> SideStarts() const {
    std::vector<std::pair<double, double>> v;
    for (std::int32_t i = 1; i <= f.SenKazu; ++i)
      if (f.SenJoutai[i] == kJoutaiNew) v.emplace_back(f.SenX1[i], f.SenY1[i]);
    return v;
  }
  int NewLines() const { return static_cast<int>(SideStarts().size()); }
  int NewPoints() const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.TenKazu; ++i)
      if (f.TenJoutai[i] == kJoutaiNew) ++n;
    return n;
  }
  double Length(std::int32_t i) const {
    return std::hypot(f.SenX2[i] - f.SenX1[i], f.SenY2[i] - f.SenY1[i]);
  }
  TextBox radius{"Textx"}, corners{"Texty"};
};

TEST_F(Polygon, InscribedAndCircumscribedSquares) {
  struct Case {
    int mode;
    double side;
  } cases[] = {{2, 10 * std::sqrt(2.0)}, {1, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    HairetsuShokika(f);
    f.TakakukeiMode = static_cast<std::uint8_t>(c.mode);
    f.BatuTenX[0] = 5;
    f.BatuTenY[0] = -5;
    Typed("10", "4");
    TakakukeiStock(f);
    ASSERT_EQ(NewLines(), 4);
    EXPECT_EQ(NewPoints(), 1);
    for (std::int32_t i = 1; i <= f.SenKazu; ++i) {
      if (f.SenJoutai[i] != kJoutaiNew) continue;
      EXPECT_NEAR(Length(i), c.side, 1e-9);
      // Axis-parallel sides, each at half a side from the centre.
      const bool vertical = std::fabs(f.SenX1[i] - f.SenX2[i]) < 1e-9;
      const bool horizontal = std::fabs(f.SenY1[i] - f.SenY2[i]) < 1e-9;
      EXPECT_TRUE(vertical || horizontal);
      if (vertical) {
        EXPECT_NEAR(std::fabs(f.SenX1[i] - 5), c.side / 2, 1e-9);
      }
      if (horizontal) {
        EXPECT_NEAR(std::fabs(f.SenY1[i] + 5), c.side / 2, 1e-9);
      }
    }
  }
}

TEST_F(Polygon, HexagonHasACornerStraightAboveTheCentre) {
  f.TakakukeiMode = TakakukeiMode::Inscribed;
  f.BatuTenX[0] = 0;
  f.BatuTenY[0] = 0;
  Typed("10", "6");
  TakakukeiStock(f);
  ASSERT_EQ(NewLines(), 6);
  bool top = false;
  for (std::int32_t i = 1; i <= f.SenKazu; ++i) {
    if (f.SenJoutai[i] != kJoutaiNew) continue;
    for (auto [x, y] : {std::pair{f.SenX1[i], f.SenY1[i]}, std::pair{f.SenX2[i], f.SenY2[i]}})
      if (std::fabs(x) < 1e-9 && std::fabs(y - 10) < 1e-9) top = true;
  }
  EXPECT_TRUE(top);
}

TEST_F(Polygon, CornerCountIsTakenDownAndBadValuesStoreNothing) {
  f.TakakukeiMode = TakakukeiMode::Inscribed;
  struct Case {
    const char* r;
    const char* n;
    int sides;
  } cases[] = {{"10", "3.9", 3}, {"10", "2.9", 0}, {"0", "5", 0},
               {"-1", "5", 0},   {"10", "", 0},    {"10", "99999", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.r) + " / " + c.n);
    HairetsuShokika(f);
    Typed(c.r, c.n);
    TakakukeiStock(f);
    EXPECT_EQ(NewLines(), c.sides);
    EXPECT_EQ(NewPoints(), c.sides ? 1 : 0);
  }
}

TEST_F(Polygon, CanvasClicksChooseTheCentreAndTheRightButtonBuilds) {
  f.TakakukeiMode = TakakukeiMode::Inscribed;
  Typed("10", "4");
  Point(20, 20);
  Press(4, 40, 40);  // the middle button: the raw click
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(f.BatuTenX[0], 40);
  Press(1, 100, -100);  // the left button snapping to nothing: no marker, the old centre stays
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  Press(2, 0, 0);
  ASSERT_EQ(NewLines(), 4);
  for (std::int32_t i = 1; i <= f.TenKazu; ++i)  // built about (40, 40): its centre point
    if (f.TenJoutai[i] == kJoutaiNew) {
      EXPECT_EQ(f.TenX[i], 40);
    }
  Press(1, 20.5f, 20);  // the left button snaps to the point
  EXPECT_EQ(f.BatuTenX[0], 20);
}

TEST_F(Polygon, WithoutACentreClickedSinceArmingOnlyThePromptShowsAgain) {
  // Slot 0 still holds a centre an earlier command left; the polygon armed anew must not use it.
  ASSERT_NE(f.Text1, nullptr);
  f.TakakukeiMode = TakakukeiMode::Inscribed;
  f.polygon_centre_clicked = false;
  f.BatuTenX[0] = 40;
  f.BatuTenY[0] = 40;
  Typed("10", "4");
  const std::pair<const char*, void (*)(Form1&)> asks[] = {
      {"right click",
       [](Form1& g) {
         float x = 0, y = 0;
         Picmain_MouseDown(g, 2, 0, x, y);
       }},
      {"corner count's Enter", polygon_y_row}};
  for (const auto& [what, ask] : asks) {
    SCOPED_TRACE(what);
    f.Text1->SetText("");
    ask(f);
    EXPECT_EQ(NewLines(), 0);
    EXPECT_EQ(NewPoints(), 0);
    EXPECT_EQ(f.Text1->Text(), kPolygonPrompt);
  }
  Press(4, 10, 10);  // a centre now: the next right click builds, and so does a second one
  Press(2, 0, 0);
  EXPECT_EQ(NewLines(), 4);
  const std::int32_t after_first = f.SenSaigo;
  Press(2, 0, 0);
  EXPECT_EQ(f.SenSaigo, after_first + 4);
}

}  // namespace
}  // namespace vn::test::polygon_test
