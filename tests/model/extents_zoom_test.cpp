// Extents of the drawing, the wheel steps, "ズーム", "全体" and the fit after a read.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas_fixture.h"
#include "drawing_builders.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "platform/controls.h"
#include "support/scripted_ui.h"

namespace vn::test {
namespace {

class ExtentsTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
  }
  void ExpectBox(double xmin, double xmax, double ymin, double ymax) {
    EXPECT_NEAR(f.HaniXmin, xmin, 1e-9);
    EXPECT_NEAR(f.HaniXmax, xmax, 1e-9);
    EXPECT_NEAR(f.HaniYmin, ymin, 1e-9);
    EXPECT_NEAR(f.HaniYmax, ymax, 1e-9);
  }
};

TEST_F(ExtentsTest, EmptyAndConstructionOnlyDrawingsFindNothing) {
  ZentaiHani(f);
  EXPECT_EQ(f.HaniAri, 0);
  ExpectBox(1e7, -1e7, 1e7, -1e7);
  const auto i = AddLine(f, -1000000, 5, 1000000, 5);
  f.SenMugen[i] = 1;
  ZentaiHani(f);
  EXPECT_EQ(f.HaniAri, 0);
  SenEnHani(f);
  EXPECT_EQ(f.HaniAri, 0);
}

TEST_F(ExtentsTest, PointsAndTheMillionCoordinate) {
  AddPoint(f, 5, 5);
  ZentaiHani(f);
  EXPECT_EQ(f.HaniAri, 1);
  ExpectBox(5, 5, 5, 5);
  EmptyTables(f);
  AddPoint(f, 1000000, 3);
  SenEnHani(f);
  EXPECT_EQ(f.HaniXmin, 1000000);
  EXPECT_EQ(f.HaniAri, 0);
  EmptyTables(f);
  AddLine(f, 0, 0, 1000000, 10);
  ZentaiHani(f);
  ExpectBox(0, 0, 0, 10);
}

TEST_F(ExtentsTest, ArcsWidenByTheAxisPointsTheyPass) {
  struct {
    double s, e, xmin, xmax, ymin, ymax;
  } cases[] = {
      {10, 280, -1, std::cos(10 * kPi / 180), -1, 1},
      {190, 100, std::cos(190 * kPi / 180), 1, -1, 1},
      {350, 10, std::cos(10 * kPi / 180), 1, -std::sin(10 * kPi / 180),
       std::sin(10 * kPi / 180)},
      {0, 360, -1, 1, -1, 1},
  };
  for (const auto& c : cases) {
    EmptyTables(f);
    AddCircle(f, 0, 0, 1, c.s, c.e);
    ZentaiHani(f);
    ExpectBox(c.xmin, c.xmax, c.ymin, c.ymax);
  }
}

TEST_F(ExtentsTest, TextsCandidateCirclesAndShownSets) {
  AddText(f, 0, 0, "ABC", 1, 10, 0);
  ZentaiHani(f);
  EXPECT_GE(f.HaniXmax, 30);
  ExpectBox(0, 30, 0, 0);
  EmptyTables(f);
  AddText(f, 0, 0, "ABC", 1, 10, 180);
  ZentaiHani(f);
  EXPECT_NEAR(f.HaniXmax, -30, 1e-9);
  EXPECT_EQ(f.HaniXmin, 0);

  EmptyTables(f);
  f.SetsuEnKouhoKazu = 2;
  f.SetsuEnKouhoX[0] = 10, f.SetsuEnKouhoR[0] = 1;
  f.SetsuEnKouhoX[1] = 20, f.SetsuEnKouhoR[1] = 1;
  f.SetsuEnKouhoX[2] = 500, f.SetsuEnKouhoR[2] = 1;
  ZentaiHani(f);
  ExpectBox(9, 21, -1, 1);
  f.SetsuEnKouhoKazu = 0;

  EmptyTables(f);
  AddLine(f, 0, 0, 10, 10, 2);
  f.Sen2Flag = 1;
  ZentaiHani(f);
  EXPECT_EQ(f.HaniAri, 1);
  f.Sen2Flag = 2;
  ZentaiHani(f);
  EXPECT_EQ(f.HaniAri, 0);
}

TEST_F(ExtentsTest, GroupExtentsAndTheGroupUnderTheClick) {
  AddLine(f, -1000000, 7, 1000000, 7, 12);  // a horizontal construction line of group 12
  AddPoint(f, 4, 3, 12);
  GroopHani(f, 12);
  ExpectBox(4, 4, 3, 7);
  EXPECT_EQ(f.DaisyouChuusinY, 5);

  EmptyTables(f);
  f.SenKouho[0] = AddLine(f, 0, 0, 1, 1, 12);
  f.EnKouho[0] = AddCircle(f, 0, 0, 1, 0, 360, 15);
  SentakGroopNo(f);
  EXPECT_EQ(f.Groopkk, 15);
  f.EnKouho[0] = 0;
  f.SenJoutai[f.SenKouho[0]] = 2012;
  SentakGroopNo(f);
  EXPECT_EQ(f.Groopkk, 0);
}

class ZoomTest : public ExtentsTest {
 protected:
  void SetUp() override {
    ExtentsTest::SetUp();
    f.txtx = &txtx;
    f.txty = &txty;
    f.Timer2 = &timer;
    f.cmdzuum = &zuum;
    f.cmdall = &all;
    f.ui = &ui;
    View(0, 0, 360);
  }
  void Cursor(const char* x, const char* y) {
    txtx.SetText(x);
    txty.SetText(y);
  }
  TextBox txtx{"txtx"}, txty{"txty"};
  Timer timer{"Timer2"};
  CommandButton zuum{"cmdzuum"}, all{"cmdall"};
  ScriptedUi ui;
};

TEST_F(ZoomTest, WheelStepsAboutTheCursor) {
  Cursor("100", "50");
  f.ZuumMode = 10;
  vbWheelMinus(f);
  EXPECT_NEAR(f.GamenCX, -10, 1e-9);
  EXPECT_NEAR(f.GamenCY, -5, 1e-9);
  EXPECT_NEAR(f.GamenHaba, 396, 1e-9);
  EXPECT_EQ(f.ZuumMode, 0);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
  EXPECT_EQ(f.PenX1, 100);

  View(0, 0, 360);
  timer.SetEnabled(false);
  vbWheelPlus(f);
  EXPECT_NEAR(f.GamenCX, 10, 1e-9);
  EXPECT_NEAR(f.GamenCY, 5, 1e-9);
  EXPECT_NEAR(f.GamenHaba, 324, 1e-9);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_NEAR(f.GamenTakasa, 0.75 * 324, 1e-9);
}

TEST_F(ZoomTest, CursorPointKeepsItsPixel) {
  Cursor("100", "50");
  const double px = canvas.ToPixelX(100), py = canvas.ToPixelY(50);
  vbWheelMinus(f);
  EXPECT_NEAR(canvas.ToPixelX(100), px, 1e-3);
  EXPECT_NEAR(canvas.ToPixelY(50), py, 1e-3);
}

TEST_F(ZoomTest, ZoomInIsRefusedBelowAThousandth) {
  View(0, 0, 0.00105);
  vbWheelPlus(f);
  EXPECT_DOUBLE_EQ(f.GamenHaba, 0.00105);
  View(0, 0, 0.0012);
  vbWheelPlus(f);
  EXPECT_NEAR(f.GamenHaba, 0.00108, 1e-12);
}

TEST_F(ZoomTest, TimerTickRunsTheFullRedrawOnce) {
  AddLine(f, -10, 0, 10, 0);
  vbWheelMinus(f);
  EXPECT_EQ(f.SenHyoujiKazu, 0);  // the quick repaint reads the lists only
  Timer2_Timer(f);
  EXPECT_EQ(f.SenHyoujiKazu, 1);
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(ZoomTest, WheelProcZoomsOutOnANegativeParameterAndInOtherwise) {
  WheelProc(f, -7864320);
  EXPECT_NEAR(f.GamenHaba, 396, 1e-9);
  WheelProc(f, 0);
  EXPECT_NEAR(f.GamenHaba, 356.4, 1e-9);
}

TEST_F(ZoomTest, ZoomToExtents) {
  struct {
    double x1, y1, x2, y2, width;
  } cases[] = {
      {0, 0, 1000, 10, 1100},
      {0, 0, 10, 1000, 1.1 * 1000 / 0.75},
  };
  for (const auto& c : cases) {
    EmptyTables(f);
    AddLine(f, c.x1, c.y1, c.x2, c.y2);
    cmdall_Click(f);
    EXPECT_NEAR(f.GamenHaba, c.width, 1e-6);
    EXPECT_NEAR(f.GamenCX, (c.x1 + c.x2) / 2, 1e-9);
    EXPECT_EQ(f.ZuumMode, 0);
    EXPECT_EQ(all.BackColor(), kZuumButtonRest);
  }
  EmptyTables(f);
  AddPoint(f, 5, 5);
  cmdall_Click(f);
  EXPECT_NEAR(f.GamenHaba, 1.1 * 300 / 0.75, 1e-6);
  EXPECT_EQ(f.GamenCX, 5);
}

TEST_F(ZoomTest, ZoomToExtentsLeavesTheViewForNothingOrAnAxisDrawing) {
  cmdall_Click(f);
  EXPECT_EQ(f.GamenHaba, 360);
  AddLine(f, 0, -10, 0, 50);
  cmdall_Click(f);
  EXPECT_EQ(f.GamenHaba, 360);
  EXPECT_EQ(all.BackColor(), kZuumButtonRest);
  EXPECT_EQ(zuum.BackColor(), kZuumButtonRest);
}

TEST_F(ZoomTest, WindowZoomArmsUnlessABandIsShownOrTheSegmentCommandArmed) {
  f.ZukeiShurui = 6;
  cmdzuum_Click(f);
  EXPECT_EQ(f.ZuumMode, 0);
  f.ZukeiShurui = 0;
  f.GomuMode = 10;
  cmdzuum_Click(f);
  EXPECT_EQ(f.ZuumMode, 0);
  f.GomuMode = 0;
  f.SunpouHenkouMode = 10;
  cmdzuum_Click(f);
  EXPECT_EQ(f.ZuumMode, 1);
  EXPECT_EQ(zuum.BackColor(), kZuumButtonArmed);
  EXPECT_EQ(f.SunpouHenkouMode, 0);
  EXPECT_EQ(f.SunpouChiBairitu, 1.0f);
}

TEST_F(ZoomTest, SegmentBandIsDrawnAgainOnceAfterAWheelStep) {
  f.GomuMode = 10;
  f.ZukeiShurui = 6;
  f.KrickJoutai = 1;
  f.BatuTenSaigoX = 0, f.BatuTenSaigoY = 0;
  f.PenX2 = 50, f.PenY2 = 20;
  canvas.ClearCalls();
  vbWheelPlus(f);
  const auto bands = canvas.CallsOf("Line");
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].draw_mode, kDrawModeNotMergePen);
  EXPECT_EQ(bands[0].args, (std::vector<double>{0, 0, 50, 20}));
}

TEST_F(ZoomTest, FitAfterReadWarnsFarAwayDrawings) {
  AddLine(f, 2000000, 0, 2000100, 100);
  ui.AnswerMsgBox(kIdCancel, "危険な図形です");
  ZentaiHyouji(f);
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_NEAR(f.GamenHaba, 1.2 * 100 / 0.75, 1e-6);
}

}  // namespace
}  // namespace vn::test
