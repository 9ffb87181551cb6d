// The canvas steps of the figure kinds that collect points or pick an entity and hand the
// figure to a builder: point division, rectangle, slot, curve points, flange holes, grid
// array picks, the pattern rectangle and the picks of the chain commands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "canvas/canvas_harness.h"
#include "select/snap.h"
#include "state/state_codes.h"
#include "platform/controls.h"

namespace vn::test::figure_kinds_test {
namespace {

constexpr int kLeft = 1, kRight = 2, kMiddle = 4;

class FigureKinds : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    lines0 = f.SenSaigo;
    circles0 = f.EnSaigo;
    points0 = f.TenSaigo;
  }
  void Arm(int kind) { f.ZukeiShurui = static_cast<std::int16_t>(kind); }
  std::string Prompt() const { return f.Text1->Text(); }
  // The value box the last focus routine chose.
  std::string Focused() const {
    switch (static_cast<int>(f.TextFocusNo)) {
      case 1: return "Textx";
      case 2: return "Texty";
      case 4: return "textk";
      case 5: return "Textbun";
      default: return "";
    }
  }
  std::int32_t NewLines() const { return f.SenSaigo - lines0; }
  std::int32_t NewCircles() const { return f.EnSaigo - circles0; }
  std::int32_t NewPoints() const { return f.TenSaigo - points0; }
  // Two points of a solid's projection at (1, 0): the snap there finds both.
  void TwoSnapPointsAtOneZero() {
    Ten5000Stock(f, 1, 0, 1);
    Ten5000Stock(f, 1, 0, 1);
  }
  std::int32_t lines0 = 0, circles0 = 0, points0 = 0;
};

// ---- point division

TEST_F(FigureKinds, PointDivisionPicksThenDividesOnTheRightButton) {
  const std::int32_t line = Line(0, 0, 10, 0);
  Arm(10);
  Press(kMiddle, 5, 0);  // picks the line under the click
  EXPECT_EQ(f.Senhozon[0], line);
  EXPECT_EQ(Focused(), "Textbun");
  Press(kMiddle, 5, 0);  // something is under consideration: nothing else happens
  EXPECT_EQ(NewPoints(), 0);
  EXPECT_EQ(f.SenhozonKazu, 1);
  f.Textbun->SetText("4");
  Press(kRight, 50, 50);
  ASSERT_EQ(NewPoints(), 5);
  const double xs[] = {0, 2.5, 5, 7.5, 10};
  for (int k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(f.TenX[points0 + 1 + k], xs[k]);
    EXPECT_DOUBLE_EQ(f.TenY[points0 + 1 + k], 0);
    EXPECT_EQ(f.TenJoutai[points0 + 1 + k], kJoutaiNew);
  }
  EXPECT_EQ(f.Senhozon[0], 0);  // the picked line is let go
  EXPECT_EQ(Focused(), "Textbun");
  // The next click picks afresh.
  Press(kLeft, 5, 0);
  EXPECT_EQ(f.Senhozon[0], line);
}

TEST_F(FigureKinds, PointDivisionOfCirclesArcsAndRefusedCases) {
  struct Case {
    const char* what;
    double start, end;
    const char* count;
    std::vector<double> angles;
  };
  const Case cases[] = {
      {"full circle into four: the seam once", 0, 360, "4", {0, 90, 180, 270}},
      {"full circle into 2.5: no point falls on the seam", 0, 360, "2.5", {0, 144, 288}},
      {"arc 300 to 60 into two", 300, 60, "2", {300, 360, 420}},
      {"one part stores nothing", 0, 360, "1", {}},
      {"no number stores nothing", 0, 360, "x", {}},
  };
  Arm(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t arc = Circle(40, 0, 10, c.start, c.end);
    points0 = f.TenSaigo;
    const double a = (c.start + 1) * kPi / 180;
    Press(kMiddle, static_cast<float>(40 + 10 * std::cos(a)), static_cast<float>(10 * std::sin(a)));
    ASSERT_EQ(f.Enhozon[0], arc);
    f.Textbun->SetText(c.count);
    Press(kRight, 0, 100);
    ASSERT_EQ(NewPoints(), static_cast<std::int32_t>(c.angles.size()));
    for (std::size_t k = 0; k < c.angles.size(); ++k) {
      const double r = c.angles[k] * kPi / 180;
      EXPECT_NEAR(f.TenX[points0 + 1 + k], 40 + 10 * std::cos(r), 1e-9);
      EXPECT_NEAR(f.TenY[points0 + 1 + k], 10 * std::sin(r), 1e-9);
    }
    EXPECT_EQ(f.Enhozon[0], 0);
    f.EnJoutai[arc] = kJoutaiErased;  // out of the way of the next case
  }
  // An infinite construction line is not divided, but it is let go.
  f.PenX1 = -1000000, f.PenY1 = 20, f.PenX2 = 1000000, f.PenY2 = 20;
  f.MugenSenFlag = MugenSenFlag::Construction;
  SenStock(f);
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  points0 = f.TenSaigo;
  Press(kLeft, 0, 20);
  ASSERT_GT(f.Senhozon[0], 0);
  f.Textbun->SetText("4");
  Press(kRight, 0, 100);
  EXPECT_EQ(NewPoints(), 0);
  EXPECT_EQ(f.Senhozon[0], 0);
}

// ---- rectangle

TEST_F(FigureKinds, RectangleByTwoRawCornersAndBySnappedCorners) {
  Arm(13);
  f.KrickShurui = 0;
  Press(kMiddle, 0, 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(f.Textx->Text(), "0");
  EXPECT_EQ(Prompt(), "次の点をクリックせよ。又はテキストにxの長さとyの長さを打て。");
  Press(kMiddle, 10, 4);
  ASSERT_EQ(NewLines(), 4);
  EXPECT_DOUBLE_EQ(f.SenY1[lines0 + 1], 0);   // the bottom first
  EXPECT_DOUBLE_EQ(f.SenX1[lines0 + 2], 10);  // then the right side
  EXPECT_EQ(Prompt(), "");
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);

  // Snapped corners: the existing points (20, 20) and (30, 25).
  f.KrickShurui = KrickShurui::Point;
  Point(20, 20);
  Point(30, 25);
  lines0 = f.SenSaigo;
  Press(kLeft, 20.5f, 20.5f);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(Prompt(),
            "次の点をクリックせよ。又はテキストにxの長さとyの長さを打て。F5をクリックすると始点が四"
            "角の中心点となる。");
  Press(kLeft, 29.5f, 25);
  ASSERT_EQ(NewLines(), 4);
  EXPECT_DOUBLE_EQ(f.SenX2[lines0 + 1], 30);
  EXPECT_DOUBLE_EQ(f.SenY1[lines0 + 3], 25);
  EXPECT_EQ(Prompt(), "四角の始点を打て。");
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

TEST_F(FigureKinds, RectangleCentredWithF5) {
  Arm(13);
  f.F5Flag = true;
  Press(kMiddle, 0, 0);
  Press(kMiddle, 10, 4);
  ASSERT_EQ(NewLines(), 4);
  EXPECT_DOUBLE_EQ(f.SenX1[lines0 + 1], -5);
  EXPECT_DOUBLE_EQ(f.SenY1[lines0 + 1], -2);
  EXPECT_DOUBLE_EQ(f.SenX2[lines0 + 1], 5);
  EXPECT_DOUBLE_EQ(f.SenY1[lines0 + 3], 2);
}

TEST_F(FigureKinds, LeftClickBetweenTwoSnapPointsIsIgnoredByRectangleSlotAndCurve) {
  TwoSnapPointsAtOneZero();
  Arm(13);
  KrickTenKensaku(f, 1, 0);
  ASSERT_EQ(f.TenKensakuSu, 2);
  for (int kind : {13, 14, 15}) {
    SCOPED_TRACE(kind);
    Arm(kind);
    f.Text1->SetText("before");
    Press(kLeft, 1, 0);
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
    EXPECT_EQ(f.TsukatenKazu, 0);
    EXPECT_EQ(Prompt(), "before");
  }
  // Kind 16 takes the first of them.
  Arm(16);
  Press(kLeft, 1, 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(Prompt(), "穴の直径を打て。");
}

// ---- slot

TEST_F(FigureKinds, SlotFromItsCentreAndTheTypedSizes) {
  Arm(14);
  Press(kMiddle, 10, 3);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(Prompt(), "xの長さとyの長さを打て");
  f.Textx2->SetText("20");
  f.Texty2->SetText("6");
  Press(kRight, 0, 0);
  ASSERT_EQ(NewLines(), 2);
  ASSERT_EQ(NewCircles(), 2);
  EXPECT_DOUBLE_EQ(f.SenX1[lines0 + 1], 3);
  EXPECT_DOUBLE_EQ(f.SenX2[lines0 + 1], 17);
  EXPECT_DOUBLE_EQ(f.SenY1[lines0 + 1], 6);
  EXPECT_DOUBLE_EQ(f.SenY1[lines0 + 2], 0);
  EXPECT_DOUBLE_EQ(f.EnCX[circles0 + 1], 3);
  EXPECT_DOUBLE_EQ(f.EnCY[circles0 + 1], 3);
  EXPECT_DOUBLE_EQ(f.EnR[circles0 + 1], 3);
  EXPECT_DOUBLE_EQ(f.EnCX[circles0 + 2], 17);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  EXPECT_EQ(Prompt(), "");
  EXPECT_EQ(Focused(), "Textx");

  // A square box gives one circle.
  circles0 = f.EnSaigo;
  Press(kMiddle, 0, 0);
  f.Textx2->SetText("8");
  f.Texty2->SetText("8");
  Press(kRight, 0, 0);
  ASSERT_EQ(NewCircles(), 1);
  EXPECT_DOUBLE_EQ(f.EnR[circles0 + 1], 4);
}

TEST_F(FigureKinds, SlotRefusesAZeroSizeWithAPrompt) {
  Arm(14);
  Press(kMiddle, 10, 3);
  for (const char* y2 : {"0", "", "abc"}) {
    SCOPED_TRACE(y2);
    f.Textx2->SetText("20");
    f.Texty2->SetText(y2);
    Press(kRight, 0, 0);
    EXPECT_EQ(Prompt(), "０以外の+数値を打て");
    EXPECT_EQ(NewLines() + NewCircles(), 0);
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);  // the centre is kept for the next try
  }
}

// ---- curve through points

TEST_F(FigureKinds, CurvePointsAreCountedUntilTheRightButton) {
  Arm(15);
  Press(kMiddle, 0, 0);
  Press(kMiddle, 10, 5);
  Point(20, 0);
  f.KrickShurui = KrickShurui::Point;
  Press(kLeft, 20.2f, 0);
  EXPECT_EQ(f.TsukatenKazu, 3);
  EXPECT_EQ(f.BatuTenFlag[2], BatuTenFlag::InUse);
  EXPECT_DOUBLE_EQ(f.BatuTenX[2], 20);
  Press(kRight, 0, 0);
  EXPECT_EQ(f.TsukatenKazu, 0);
}

TEST_F(FigureKinds, CurveCounterOverflowEndsInTheErrorBox) {
  Arm(15);
  f.TsukatenKazu = INT16_MAX;
  Press(kMiddle, 0, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].prompt.find(" エラーNo6"), std::string::npos);
  EXPECT_EQ(f.TsukatenKazu, INT16_MAX);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

// ---- flange holes

TEST_F(FigureKinds, FlangeSixHolesAtSixtyDegreeSteps) {
  Arm(16);
  Press(kLeft, 50, 50);  // empty canvas: no snap point, nothing marked
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  Press(kMiddle, 0, 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(Focused(), "Textx");
  f.Textx->SetText("10");
  f.Texty->SetText("6");
  f.textk->SetText("0");
  f.Textx2->SetText("100");
  Press(kRight, 0, 0);
  ASSERT_EQ(NewCircles(), 6);
  for (int k = 0; k < 6; ++k) {
    const double a = k * kPi / 3;
    EXPECT_NEAR(f.EnCX[circles0 + 1 + k], 50 * std::cos(a), 1e-9) << k;
    EXPECT_NEAR(f.EnCY[circles0 + 1 + k], 50 * std::sin(a), 1e-9) << k;
    EXPECT_DOUBLE_EQ(f.EnR[circles0 + 1 + k], 5);
  }
  EXPECT_EQ(Prompt(), "取り消しは[Esc]キーで。");
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

TEST_F(FigureKinds, FlangeWithoutPitchCircleOrCountOnlyReturnsTheFocus) {
  Arm(16);
  Press(kMiddle, 0, 0);
  f.Textx->SetText("10");
  for (auto [count, pcd] : {std::pair{"6", "0"}, std::pair{"0", "100"}, std::pair{"", "100"}}) {
    f.Texty->SetText(count);
    f.Textx2->SetText(pcd);
    f.TextFocusNo = 0;
    Press(kRight, 0, 0);
    EXPECT_EQ(NewCircles(), 0);
    EXPECT_EQ(Focused(), "Textx");
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  }
}

// ---- grid array picks

TEST_F(FigureKinds, GridArrayPicksLinesAndPointsThenAsksForTheCount) {
  const std::int32_t line = Line(0, 0, 10, 0);
  Point(50, 50);
  Arm(17);
  Press(kLeft, 5, 0);
  EXPECT_EQ(f.Senhozon[0], line);
  Press(kLeft, 50.2f, 50);
  EXPECT_EQ(f.TenhozonKazu, 1);
  Press(kRight, 0, 0);
  EXPECT_EQ(Prompt(), "Ｘ方向の数を打て");
  EXPECT_EQ(Focused(), "Textx");
}

// ---- pattern rectangle

TEST_F(FigureKinds, PatternRectangleClicksWaitWhileCandidatesArePendingAndRightStores) {
  Arm(19);
  f.Pick3DTen.assign(300, 0.0);
  const double c[5][2] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0, 0}};
  for (int k = 0; k < 5; ++k) {
    f.Pick3DTen[3 * k] = c[k][0];
    f.Pick3DTen[3 * k + 1] = c[k][1];
  }
  f.PaternKouhoKazu = 1;
  Press(kMiddle, 30, 30);
  Press(kLeft, 30, 30);
  EXPECT_EQ(NewLines(), 0);
  EXPECT_DOUBLE_EQ(f.Pick3DTen[0], 0);  // the origin is not replaced
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  Press(kRight, 0, 0);
  // The reset stored the sides and then packed the tables: count the live lines.
  int live = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) live += f.SenJoutai[i] != kJoutaiErased;
  EXPECT_EQ(live, 4);
  EXPECT_EQ(f.PaternKouhoKazu, 0);
}

// The board 100 x 50 of thickness 10 at the origin: six candidates, the first shown.
TEST_F(FigureKinds, PatternRectangleOffersSixBoardsAtTheClickedOrigin) {
  Arm(19);
  f.Textx->SetText("100");
  f.Texty->SetText("50");
  f.textk->SetText("10");
  canvas.ClearCalls();
  Press(kMiddle, 0, 0);
  ASSERT_EQ(f.PaternKouhoKazu, 6);
  EXPECT_EQ(f.PaternKouhoNo, 0);
  EXPECT_EQ(Prompt(), "パターン番号 1");
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  EXPECT_EQ(NewLines(), 0);  // shown, not stored
  auto pt = [&](int k) { return std::pair{f.Pick3DTen[3 * k], f.Pick3DTen[3 * k + 1]}; };
  // Pattern 4: along the diagonal with the thickness below it.
  const double a = std::atan(0.5);
  const double want4[5][2] = {{0, 0},
                              {10 * std::sin(a), -10 * std::cos(a)},
                              {100 + 10 * std::sin(a), 50 - 10 * std::cos(a)},
                              {100, 50},
                              {0, 0}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(pt(20 + k).first, want4[k][0], 1e-5) << k;
    EXPECT_NEAR(pt(20 + k).second, want4[k][1], 1e-5) << k;
  }
  // Pattern 1's fourth point reaches the box's top; every pattern closes on its first point.
  EXPECT_NEAR(pt(8).second, 50, 1e-5);
  for (int p = 0; p < 6; ++p) {
    EXPECT_EQ(pt(5 * p + 4), pt(5 * p)) << p;
  }
  // Pattern 3 is pattern 0 moved across the board by one thickness.
  const double dx = pt(0).first - pt(1).first, dy = pt(0).second - pt(1).second;
  EXPECT_NEAR(std::hypot(dx, dy), 10, 1e-5);
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(pt(15 + k).first, pt(k).first + dx, 1e-9) << k;
  EXPECT_EQ(pt(99), (std::pair{100.0, 50.0}));

  // A second click while they wait changes nothing; the right button stores the one shown.
  Press(kMiddle, 30, 30);
  EXPECT_DOUBLE_EQ(f.Pick3DTen[0], 0);
  const auto p0 = pt(0), p1 = pt(1);
  Press(kRight, 0, 0);
  int live = 0;
  bool first_side = false;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased) continue;
    ++live;
    const bool a1 =
        std::fabs(f.SenX1[i] - p0.first) < 1e-9 && std::fabs(f.SenY1[i] - p0.second) < 1e-9;
    const bool b1 =
        std::fabs(f.SenX2[i] - p1.first) < 1e-9 && std::fabs(f.SenY2[i] - p1.second) < 1e-9;
    const bool a2 =
        std::fabs(f.SenX2[i] - p0.first) < 1e-9 && std::fabs(f.SenY2[i] - p0.second) < 1e-9;
    const bool b2 =
        std::fabs(f.SenX1[i] - p1.first) < 1e-9 && std::fabs(f.SenY1[i] - p1.second) < 1e-9;
    first_side |= (a1 && b1) || (a2 && b2);
  }
  EXPECT_EQ(live, 4);
  EXPECT_TRUE(first_side);
  EXPECT_EQ(f.PaternKouhoKazu, 0);
}

TEST_F(FigureKinds, PatternRectangleNegativeLengthsKeepTheClickedCorner) {
  Arm(19);
  f.Textx->SetText("-100");
  f.Texty->SetText("50");
  f.textk->SetText("10");
  Press(kMiddle, 20, 10);
  ASSERT_EQ(f.PaternKouhoKazu, 6);
  // The diagonal board of pattern 4 runs from the origin to the far corner (-80, 60).
  EXPECT_NEAR(f.Pick3DTen[3 * 20], 20, 1e-5);
  EXPECT_NEAR(f.Pick3DTen[3 * 20 + 1], 10, 1e-5);
  EXPECT_NEAR(f.Pick3DTen[3 * 23], -80, 1e-4);
  EXPECT_NEAR(f.Pick3DTen[3 * 23 + 1], 60, 1e-4);
}

TEST_F(FigureKinds, PatternRectangleWithAZeroValueOffersNothing) {
  Arm(19);
  f.Textx->SetText("100");
  f.Texty->SetText("50");
  f.textk->SetText("0");
  Press(kMiddle, 0, 0);
  EXPECT_EQ(f.PaternKouhoKazu, 0);
  Press(kMiddle, 0, 0);  // still waiting for a usable size: the next click tries again
  EXPECT_EQ(f.PaternKouhoKazu, 0);
  f.textk->SetText("5");
  Press(kMiddle, 0, 0);
  EXPECT_EQ(f.PaternKouhoKazu, 6);
}

// ---- chain commands

TEST_F(FigureKinds, LineJoinDoesNothingWhileTheGapIsZero) {
  const std::int32_t line = Line(0, 0, 10, 0);
  Arm(21);
  f.Textx->SetText("0");
  Press(kLeft, 5, 0);
  EXPECT_EQ(f.Senhozon[0], 0);
  f.Textx->SetText("0.01");
  Press(kLeft, 5, 0);
  EXPECT_EQ(f.Senhozon[0], line);
}

TEST_F(FigureKinds, LobsterBackPipeWaitsForTheSecondCentreLine) {
  const std::int32_t a = Line(0, 0, 10, 0);
  const std::int32_t b = Line(20, 10, 20, 30);
  Arm(20);
  Press(kLeft, 5, 0);
  EXPECT_EQ(f.Senhozon[0], a);
  Press(kLeft, 20, 20);
  (void)b;
  EXPECT_EQ(f.Senhozon[0], 0);  // both picked, the elbow built, the picks let go
  EXPECT_EQ(f.SenhozonKazu, 0);
}

TEST_F(FigureKinds, EnclosingRectanglePicksTheClickedEntityAfresh) {
  const std::int32_t a = Line(0, 0, 10, 0);
  const std::int32_t b = Line(0, 20, 10, 20);
  Arm(18);
  Press(kLeft, 5, 0);
  EXPECT_EQ(f.Senhozon[0], a);
  Press(kLeft, 5, 20);
  EXPECT_EQ(f.Senhozon[0], b);
  EXPECT_EQ(f.SenhozonKazu, 1);
}

}  // namespace
}  // namespace vn::test::figure_kinds_test
