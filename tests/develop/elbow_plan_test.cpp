// The lobster-back elbow figure between two picked centre lines: what it hands the builder of
// the pieces, which values it refuses, and the plan it draws from the work block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "canvas/canvas_harness.h"
#include "develop/pipes/elbow_plan.h"
#include "platform/controls.h"
#include "solid/elbow_pieces.h"

namespace vn::test::elbow_plan_test {
namespace {

constexpr int kLeft = 1;
constexpr std::int32_t kWhite = 16777215;

// The two centre lines meet at (100, 0) at a right angle; the elbow is the fillet of radius R
// tangent to both: centre (100 - R, R), from 270 to 360 degrees.
class ElbowPlan : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    f.GenzaiIro = 65535;
    first = Line(0, 0, 100, 0);
    second = Line(100, 0, 100, 100);
    f.ZukeiShurui = ZukeiShurui::LobsterBack;
    Values("3", "20", "2", "40");
    Pick(first, 50, 0);
    Pick(second, 100, 60);
    lines0 = f.SenSaigo;
    circles0 = f.EnSaigo;
  }
  void Values(const std::string& n, const std::string& od, const std::string& t,
              const std::string& r) {
    f.Textx->SetText(n);
    f.Texty->SetText(od);
    f.textk->SetText(t);
    f.Textx2->SetText(r);
  }
  void Pick(std::int32_t line, double x, double y) {
    const int k = f.Senhozon[0] == 0 ? 0 : 1;
    f.Senhozon[k] = line;
    f.SenhozonX[k] = x;
    f.SenhozonY[k] = y;
  }

  // The test's own elbow: the fillet, with the five lines of the plan on their radii.
  bool Fillet(Form1& g, float od, double r, double n, float t) {
    ++builds;
    Block3DRecord& b = g.Block3DTable[kEbikanBlock];
    const double cx = 100 - r, cy = r;
    const double radii[] = {r, r - od / 2.0, r - od / 2.0 + t, r + od / 2.0 - t, r + od / 2.0};
    const int rows[] = {0, 50, 100, 150, 200};
    for (int i = 0; i <= n; ++i) {
      const double a = (270 + 90.0 * i / n) / 180 * 3.14159265358979;
      for (int k = 0; k < 5; ++k) {
        b.Chouten[rows[k] + i].X = static_cast<float>(cx + radii[k] * std::cos(a));
        b.Chouten[rows[k] + i].Y = static_cast<float>(cy + radii[k] * std::sin(a));
      }
    }
    b.Chouten[249].X = static_cast<float>(cx);
    b.Chouten[249].Y = static_cast<float>(cy);
    b.Chouten[249].Z = 360;
    b.Chouten[250].Z = 270;
    g.Text1->SetText("曲がり角度90度");
    return true;
  }
  void Run() {
    EbikanZuWith(f, [this](Form1& g, float od, double r, double n, float t) {
      return Fillet(g, od, r, n, t);
    });
  }

  double PickX(int point) const { return f.Pick3DTen[3 * point]; }
  double PickY(int point) const { return f.Pick3DTen[3 * point + 1]; }
  std::int32_t NewLines() const { return f.SenSaigo - lines0; }
  std::int32_t NewCircles() const { return f.EnSaigo - circles0; }
  // Line n has the ends (x1, y1) and (x2, y2), in either order, to single precision.
  bool Ends(std::int32_t n, double x1, double y1, double x2, double y2) const {
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-4; };
    return (near(f.SenX1[n], x1) && near(f.SenY1[n], y1) && near(f.SenX2[n], x2) &&
            near(f.SenY2[n], y2)) ||
           (near(f.SenX1[n], x2) && near(f.SenY1[n], y2) && near(f.SenX2[n], x1) &&
            near(f.SenY2[n], y1));
  }
  bool VertexLine(std::int32_t n, int from, int to) const {
    const Block3DRecord& b = f.Block3DTable[kEbikanBlock];
    return Ends(n, b.Chouten[from].X, b.Chouten[from].Y, b.Chouten[to].X, b.Chouten[to].Y);
  }

  std::int32_t first = 0, second = 0, lines0 = 0, circles0 = 0;
  int builds = 0;
};

TEST_F(ElbowPlan, HandsThePicksToTheBuilder) {
  f.Pick3DTen.assign(3 * 22, 7.0);
  Run();
  EXPECT_EQ(builds, 1);
  // The ends in the order the line table keeps them: a vertical line's upper end first.
  const struct {
    int point;
    double x, y;
  } expected[] = {{1, 0, 0}, {2, 100, 0}, {3, 100, 100}, {4, 100, 0}, {20, 50, 0}, {21, 100, 60}};
  for (const auto& e : expected) {
    EXPECT_DOUBLE_EQ(PickX(e.point), e.x) << "point " << e.point;
    EXPECT_DOUBLE_EQ(PickY(e.point), e.y) << "point " << e.point;
    EXPECT_DOUBLE_EQ(f.Pick3DTen[3 * e.point + 2], 7.0) << "point " << e.point << " keeps its z";
  }
}

TEST_F(ElbowPlan, DrawsThePlanInItsOrderColoursAndLineTypes) {
  Run();
  ASSERT_EQ(NewLines(), 3 * 5 + 4 + 2);
  ASSERT_EQ(NewCircles(), 1);
  std::int32_t n = lines0;
  for (int i = 0; i < 3; ++i) {
    ++n;
    EXPECT_TRUE(VertexLine(n, i, i + 1)) << "centre line " << i;
    EXPECT_EQ(f.SenSenshu[n], 3);
    EXPECT_EQ(f.SenIro[n], 65535);
    for (int row : {50, 100, 150, 200}) {
      ++n;
      EXPECT_TRUE(VertexLine(n, row + i, row + i + 1)) << "surface " << row << " segment " << i;
      EXPECT_EQ(f.SenSenshu[n], 0);
      EXPECT_EQ(f.SenIro[n], 65535);
    }
  }
  for (int i = 0; i <= 3; ++i) {
    ++n;
    EXPECT_TRUE(VertexLine(n, 50 + i, 200 + i)) << "joint " << i;
    EXPECT_EQ(f.SenSenshu[n], 0);
    EXPECT_EQ(f.SenIro[n], 65535);
  }
  // The joints at the two ends cross the picked lines at right angles.
  EXPECT_TRUE(Ends(lines0 + 16, 60, -10, 60, 10));
  EXPECT_TRUE(Ends(lines0 + 19, 90, 40, 110, 40));

  const std::int32_t arc = circles0 + 1;
  EXPECT_NEAR(f.EnCX[arc], 60, 1e-4);
  EXPECT_NEAR(f.EnCY[arc], 40, 1e-4);
  EXPECT_DOUBLE_EQ(f.EnR[arc], 40);
  EXPECT_NEAR(f.EnKaishiKaku[arc], 270, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[arc], 360, 1e-9);
  EXPECT_EQ(f.EnSenshu[arc], 3);
  EXPECT_EQ(f.EnIro[arc], kWhite);
  // The radii to the start and then to the end of the arc.
  EXPECT_TRUE(Ends(n + 1, 60, 40, 60, 0));
  EXPECT_TRUE(Ends(n + 2, 60, 40, 100, 40));
  for (std::int32_t k : {n + 1, n + 2}) {
    EXPECT_EQ(f.SenSenshu[k], 3);
    EXPECT_EQ(f.SenIro[k], kWhite);
  }
  EXPECT_EQ(f.PenSenshu, 3);
  EXPECT_EQ(f.Text1->Text(), "曲がり角度90度");
}

TEST_F(ElbowPlan, ChecksTheBoxesBeforeTheLinesGoToTheBuilder) {
  const struct {
    const char* n;
    const char* od;
    const char* t;
    const char* r;
    bool built;
  } cases[] = {
      {"48", "20", "2", "40", true},       {"49", "20", "2", "40", false},
      {"2", "20", "2", "40", false},       {"3", "20", "10", "40", true},
      {"3", "20", "10.0001", "40", false}, {"3", "0", "0", "40", false},
      {"3", "-20", "-20", "40", false},    {"3", "20", "2", "0", false},
      {"3", "20", "2", "-40", false},
      // A wall thickness has no sign: below 0 the inner surfaces would lie outside the outer.
      {"3", "20", "0", "40", true},        {"3", "20", "-0.0001", "40", false},
      {"3", "20", "-2", "40", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("N ") + c.n + " OD " + c.od + " t " + c.t + " R " + c.r);
    Values(c.n, c.od, c.t, c.r);
    f.Pick3DTen.assign(3 * 22, 0.0);
    builds = 0;
    const std::int32_t before = f.SenSaigo, arcs = f.EnSaigo;
    Run();
    EXPECT_EQ(builds, c.built ? 1 : 0);
    EXPECT_EQ(f.SenSaigo > before, c.built);
    EXPECT_EQ(f.EnSaigo > arcs, c.built);
    // The click points go over in every case, the line ends only to a build.
    EXPECT_DOUBLE_EQ(PickX(20), 50);
    EXPECT_DOUBLE_EQ(PickY(21), 60);
    EXPECT_DOUBLE_EQ(PickY(3), c.built ? 100 : 0);
  }
}

TEST_F(ElbowPlan, ARefusedElbowDrawsNothingAndLeavesItsMessage) {
  Run();  // an earlier elbow in the work block
  lines0 = f.SenSaigo;
  circles0 = f.EnSaigo;
  EbikanZuWith(f, [](Form1& g, float, double, double, float) {
    g.Text1->SetText("半径が大き過ぎます｡");
    return false;
  });
  EXPECT_EQ(NewLines(), 0);
  EXPECT_EQ(NewCircles(), 0);
  EXPECT_EQ(f.Text1->Text(), "半径が大き過ぎます｡");
}

// The program's own builder: the centre line's first joint lies on the first line, R tan 22.5
// on from the bend's tangent point; the whole plan is drawn and the picks are cleared.
TEST_F(ElbowPlan, TheProgramsOwnCommandDrawsThePlanOfTheRealBuilder) {
  EbikanZu(f);
  EXPECT_EQ(f.Text1->Text(), "曲がり角度90度");
  EXPECT_EQ(NewLines(), 3 * 5 + 4 + 2);
  EXPECT_EQ(NewCircles(), 1);
  const double joint = 60 + 40 * std::tan(22.5 * 3.14159265358979 / 180);
  EXPECT_TRUE(Ends(lines0 + 1, 0, 0, joint, 0));
  EXPECT_DOUBLE_EQ(PickY(3), 0);
}

}  // namespace
}  // namespace vn::test::elbow_plan_test
