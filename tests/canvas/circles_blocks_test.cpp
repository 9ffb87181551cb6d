// The canvas steps of the circle and arc commands: which press runs which construction, with
// its prompt, and the next press storing the candidate shown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "canvas/canvas_harness.h"
#include "geometry/commands/circles.h"
#include "platform/controls.h"

namespace vn::test::circles_blocks_test {
namespace {

constexpr int kLeft = 1, kRight = 2, kMiddle = 4;

class CircleBlocks : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    circles0 = f.EnSaigo;
  }
  void Arm(int kind) {
    f.ZukeiShurui = static_cast<std::int16_t>(kind);
    circles0 = f.EnSaigo;
  }
  // The tangent snap: a left click picks the line or circle under it (the automatic snap would
  // take a line's end point).
  void TangentSnap() { f.KrickShurui = KrickShurui::Tangent; }
  std::string Prompt() const { return f.Text1->Text(); }
  std::int32_t NewCircles() const { return f.EnSaigo - circles0; }
  std::int32_t circles0 = 0;
};

TEST_F(CircleBlocks, ThreeMiddleClicksStoreTheCircleThroughThem) {
  Arm(5);
  Press(kMiddle, 0, 0);
  EXPECT_EQ(Prompt(), "次に、円、線、点、を選ぶか、円の半径を打て。");
  Press(kMiddle, 10, 10);
  EXPECT_EQ(Prompt(), "円、線、点、を選ぶか、円の半径を打て。又、左マウスをクリックせよ");
  Press(kMiddle, 20, 0);
  EXPECT_EQ(Prompt(), "三点を通る円を描いた。");
  ASSERT_EQ(NewCircles(), 1);
  EXPECT_NEAR(f.EnCX[f.EnSaigo], 10, 1e-6);
  EXPECT_NEAR(f.EnR[f.EnSaigo], 10, 1e-6);
}

TEST_F(CircleBlocks, ThreeLinesOfferRedCandidatesAndTheNextPressStoresTheShownOne) {
  Line(-100, 0, 100, 0);
  Line(0, 100, 0, -100);
  Line(-90, 100, 100, -90);
  Arm(5);
  TangentSnap();
  Press(kLeft, 60, 0.2f);
  Press(kLeft, 0.2f, 60);
  Press(kLeft, 40.1f, -30.1f);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 4);
  EXPECT_EQ(Prompt(), "赤円なら[Shift]キーで円を選択せよ。");
  const std::int32_t shown = f.SetsuEnKouhoNo;
  const double r = f.SetsuEnKouhoR[shown];
  Press(kMiddle, 50, 50);  // stores the shown candidate before it marks a point
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
  ASSERT_EQ(NewCircles(), 1);
  EXPECT_NEAR(f.EnR[f.EnSaigo], r, 1e-9);
}

TEST_F(CircleBlocks, ACirclePickedTwiceAndAMiddleClick) {
  Circle(0, 0, 20);
  Arm(5);
  TangentSnap();
  Press(kLeft, 20, 0.3f);
  Press(kLeft, 0.3f, 20);
  ASSERT_EQ(f.Enhozon[0], f.Enhozon[1]);
  Press(kMiddle, 50, 0);
  ASSERT_EQ(f.SetsuEnKouhoKazu, 2);
  EXPECT_NEAR(f.SetsuEnKouhoR[0], 35, 1e-6);
  EXPECT_NEAR(f.SetsuEnKouhoR[1], 15, 1e-6);
}

TEST_F(CircleBlocks, TwoDifferentCirclesAndAMiddleClickOnlyPrompt) {
  Circle(0, 0, 20);
  Circle(60, 0, 20);
  Arm(5);
  TangentSnap();
  Press(kLeft, 0.3f, 20);
  Press(kLeft, 60.3f, 20);
  Press(kMiddle, 30, 50);
  EXPECT_EQ(Prompt(), "円は描けない、線をクリックするか、円の半径を打て。");
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
  EXPECT_EQ(NewCircles(), 0);
  EXPECT_EQ(f.TextFocusNo, 3);
}

// Beside one picked circle a point is marked and the next pick asked for, in the words of the
// middle click or of a snapped point.
TEST_F(CircleBlocks, APointBesideOnePickedCircleIsMarkedAndTheNextPickAsked) {
  Circle(0, 0, 20);
  Arm(5);
  TangentSnap();
  Press(kLeft, 0.3f, 20);
  ASSERT_NE(f.Enhozon[0], 0);
  Press(kMiddle, 40, 50);
  EXPECT_EQ(Prompt(), "線か点を選べ");
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(NewCircles(), 0);
  EXPECT_EQ(f.TextFocusNo, 3);
}

TEST_F(CircleBlocks, ASnappedPointBesideOnePickedCircleIsMarkedAndTheNextPickAsked) {
  Circle(0, 0, 20);
  Point(50, 50);
  Arm(5);
  TangentSnap();
  Press(kLeft, 0.3f, 20);
  ASSERT_NE(f.Enhozon[0], 0);
  f.KrickShurui = kKrickShuruiJidou;
  Press(kLeft, 50.2f, 50.1f);
  EXPECT_EQ(Prompt(), "線を選ぶか、円の半径を打て。");
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(f.BatuTenX[0], 50);
  EXPECT_EQ(NewCircles(), 0);
  EXPECT_EQ(f.TextFocusNo, 3);
}

TEST_F(CircleBlocks, RightClickWithAMarkedCentreAndATypedRadius) {
  Arm(5);
  Press(kRight, 0, 0);  // nothing marked, nothing typed: nothing happens
  EXPECT_EQ(NewCircles(), 0);
  Press(kMiddle, 5, 5);
  f.Textr->SetText("25");
  Press(kRight, 80, 80);
  ASSERT_EQ(NewCircles(), 1);
  EXPECT_NEAR(f.EnCX[f.EnSaigo], 5, 1e-6);
  EXPECT_NEAR(f.EnR[f.EnSaigo], 25, 1e-12);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

TEST_F(CircleBlocks, ArcTwoLinesThenASnapPointDropsTheLines) {
  Line(-100, 0, 100, 0);
  Line(-100, 40, 100, 60);
  Point(50, 100);
  Arm(7);
  TangentSnap();
  Press(kLeft, 60, 0.2f);
  Press(kLeft, 0, 50.2f);
  ASSERT_NE(f.Senhozon[1], 0);
  f.KrickShurui = KrickShurui::Point;  // the point snap
  Press(kLeft, 50.3f, 100.2f);
  EXPECT_EQ(f.Senhozon[0], 0);
  EXPECT_EQ(f.TextFocusNo, 1);
}

TEST_F(CircleBlocks, ArcOfATypedRadiusAboutTheFirstPoint) {
  Point(0, 0);
  Arm(7);
  Press(kLeft, 0.2f, 0.2f);  // marks the snapped point and shows it in the boxes
  EXPECT_EQ(f.Textx->Text(), "0");
  f.Textr->SetText("10");
  Press(kRight, 90, 90);
  EXPECT_EQ(f.BatuTenFlag[1000], 99);
  Press(kMiddle, 0, 10);   // the second point
  Press(kMiddle, -10, 0);  // the arc from the second point's direction to this one
  ASSERT_EQ(NewCircles(), 1);
  EXPECT_NEAR(f.EnR[f.EnSaigo], 10, 1e-12);
  EXPECT_NEAR(f.EnKaishiKaku[f.EnSaigo], 90, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[f.EnSaigo], 180, 1e-9);
  EXPECT_EQ(Prompt(), "");
}

TEST_F(CircleBlocks, ReArmingTheArcForgetsACentreAndRadiusGivenBefore) {
  // A centre and a radius given by the right click, then the arc armed anew: three middle
  // clicks are three points of an arc again.
  Arm(7);
  Press(kMiddle, 50, 50);
  f.Textr->SetText("10");
  Press(kRight, 90, 90);
  ASSERT_EQ(f.BatuTenFlag[1000], 99);
  Optenko_GotFocus(f);
  EXPECT_EQ(f.BatuTenFlag[1000], BatuTenFlag::Free);
  circles0 = f.EnSaigo;
  Press(kMiddle, 0, 0);
  Press(kMiddle, 10, 10);
  Press(kMiddle, 20, 0);
  ASSERT_EQ(NewCircles(), 1);
  EXPECT_NEAR(f.EnCX[f.EnSaigo], 10, 1e-9);
  EXPECT_NEAR(f.EnCY[f.EnSaigo], 0, 1e-9);
  EXPECT_NEAR(f.EnR[f.EnSaigo], 10, 1e-9);
  EXPECT_NEAR(f.EnKaishiKaku[f.EnSaigo], 0, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[f.EnSaigo], 180, 1e-9);
}

TEST_F(CircleBlocks, ArcThroughThreeMiddleClicks) {
  Arm(7);
  Press(kMiddle, 0, 0);
  Press(kMiddle, 10, 10);
  Press(kMiddle, 20, 0);
  EXPECT_EQ(Prompt(), "[Esc]キーで取り消し");
  ASSERT_EQ(NewCircles(), 1);
  EXPECT_NEAR(f.EnKaishiKaku[f.EnSaigo], 0, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[f.EnSaigo], 180, 1e-9);
}

}  // namespace
}  // namespace vn::test::circles_blocks_test
