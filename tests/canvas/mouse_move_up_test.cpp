// The canvas mouse move and release: drag pan, cursor read-out, bands and frames by two middle
// clicks, the zoom frame, the frame handed to the window selection and to the image copy.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/numeric.h"
#include "canvas/canvas_harness.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_up.h"
#include "edit/commands/clipboard.h"

namespace vn::test::mouse_move_up_test {
namespace {

class MouseMoveUp : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    txtx = std::make_unique<TextBox>("txtx");
    txty = std::make_unique<TextBox>("txty");
    text1 = std::make_unique<TextBox>("Text1");
    f.txtx = txtx.get();
    f.txty = txty.get();
    f.Text1 = text1.get();
  }
  // Drawing point under a canvas pixel in the current view.
  float Xp(double px) const { return static_cast<float>(canvas.FromPixelX(px)); }
  float Yp(double py) const { return static_cast<float>(canvas.FromPixelY(py)); }
  void Move(int button, float x, float y) { Picmain_MouseMove(f, button, 0, x, y); }
  void Up(int button, float x, float y) { Picmain_MouseUp(f, button, 0, x, y); }
  // Two middle clicks: press and release at the first corner, move, press and release at the
  // second.
  void MiddleFrame(float x1, float y1, float x2, float y2) {
    Press(4, x1, y1);
    Up(4, x1, y1);
    Move(0, x2, y2);
    Press(4, x2, y2);
    Up(4, x2, y2);
  }
  void Plain() {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == kJoutaiNew) f.SenJoutai[i] = kJoutaiPlain;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] == kJoutaiNew) f.EnJoutai[i] = kJoutaiPlain;
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
      if (f.TenJoutai[i] == kJoutaiNew) f.TenJoutai[i] = kJoutaiPlain;
  }
  std::unique_ptr<TextBox> txtx, txty, text1;
};

TEST_F(MouseMoveUp, LeftDragKeepsThePressedPointUnderTheCursor) {
  const float px = Xp(600), py = Yp(450);
  Press(1, px, py);
  for (const auto& [cx, cy] :
       {std::pair{700.0, 380.0}, std::pair{820.0, 300.0}, std::pair{450.0, 610.0}}) {
    Move(1, Xp(cx), Yp(cy));
    EXPECT_NEAR(canvas.ToPixelX(px), cx, 0.01);
    EXPECT_NEAR(canvas.ToPixelY(py), cy, 0.01);
  }
  EXPECT_EQ(f.GamenIdouFlag, -1);
  EXPECT_DOUBLE_EQ(f.GamenTakasa, f.GamenHi * f.GamenHaba);
  Up(1, Xp(450), Yp(610));
  EXPECT_EQ(f.GamenIdouFlag, 0);
  EXPECT_FALSE(f.MouseDownFlag);
  // Without the button the view stays.
  const double cx = f.GamenCX;
  Move(0, Xp(10), Yp(10));
  EXPECT_EQ(f.GamenCX, cx);
}

TEST_F(MouseMoveUp, NoPanWhileAnEditCommandErasesItsPicks) {
  f.SenKesuMode = 1;
  Press(1, 1, 1);
  Move(1, 20, 30);
  EXPECT_EQ(f.GamenCX, 0);
  EXPECT_EQ(f.GamenIdouFlag, 0);
  EXPECT_EQ(txtx->Text(), "20");
  EXPECT_EQ(txty->Text(), "30");
}

TEST_F(MouseMoveUp, ReadOutCutsToSixDecimalsTowardMinusInfinity) {
  Move(0, -0.0000004f, 12.3456789f);
  EXPECT_EQ(txtx->Text(), FormatGeneral(-0.000001));
  EXPECT_EQ(txty->Text(), FormatGeneral(std::floor(double(12.3456789f) * 1e6) / 1e6));
}

TEST_F(MouseMoveUp, ZoomFrameByTwoMiddleClicksFitsTheView) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2;
    double cx, cy, haba;
  };
  const Case cases[] = {
      {"wider than the canvas", 10, 20, 50, 40, 30, 30, 40},
      {"taller than the canvas", 50, 40, 40, 0, 45, 20, 40 / 0.75},
      {"a vertical line", 10, 20, 10, 50, 10, 35, 30 / 0.75},
      {"one point: the view stays", 5, 5, 5, 5, 0, 0, 300},
  };
  for (const Case& c : cases) {
    f.GamenCX = f.GamenCY = 0;
    f.GamenHaba = 300;
    f.GamenTakasa = 225;
    ApplyView(f);
    f.ZuumMode = ZuumMode::Armed;
    canvas.SetDrawStyle(2);
    MiddleFrame(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(f.ZuumMode, ZuumMode::None) << c.what;
    EXPECT_NEAR(f.GamenCX, c.cx, 1e-5) << c.what;
    EXPECT_NEAR(f.GamenCY, c.cy, 1e-5) << c.what;
    EXPECT_NEAR(f.GamenHaba, c.haba, 1e-4) << c.what;
    EXPECT_NEAR(f.GamenTakasa, f.GamenHi * f.GamenHaba, 1e-4) << c.what;
    EXPECT_EQ(canvas.DrawStyle(), 2) << c.what;  // the dashed style comes back
    EXPECT_EQ(canvas.DrawMode(), 13) << c.what;
  }
}

TEST_F(MouseMoveUp, FrameBoxFollowsTheCursorWithTheInvertingPen) {
  f.HaniSentak = HaniSentak::Inside;
  Press(4, 2, 3);
  Up(4, 2, 3);
  EXPECT_EQ(f.GomuMode, GomuMode::Shown);
  Move(0, 7, 8);  // read-out before: the frame moves do not write it
  txtx->SetText("kept");
  canvas.ClearCalls();
  Move(0, 9, 9);
  const auto boxes = canvas.CallsOf("Box");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].draw_mode, 2);
  EXPECT_EQ(boxes[0].args, (std::vector<double>{2, 3, 7, 8}));
  EXPECT_EQ(boxes[1].args, (std::vector<double>{2, 3, 9, 9}));
  EXPECT_EQ(txtx->Text(), "kept");
  // A left or right release neither ends nor changes the band.
  Up(1, 9, 9);
  Up(2, 9, 9);
  EXPECT_EQ(f.GomuMode, GomuMode::Shown);
}

TEST_F(MouseMoveUp, FrameWhoseFirstCornerIsOnTheYAxisStarts) {
  f.HaniSentak = HaniSentak::Inside;
  Press(4, 0, 5);
  Up(4, 0, 5);
  EXPECT_EQ(f.GomuMode, GomuMode::Shown);
  EXPECT_EQ(f.PenX2, 0);
  EXPECT_EQ(f.PenY2, 5);
}

TEST_F(MouseMoveUp, MiddleReleaseWithoutAHeldCornerStartsNoBand) {
  f.HaniSentak = HaniSentak::Inside;
  Up(4, 3, 3);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
}

TEST_F(MouseMoveUp, FrameMarksThePendingSetByWindowSelection) {
  const std::int32_t in = Line(1, 1, 5, 5);
  const std::int32_t out = Line(1, 1, 50, 5);
  Plain();
  f.HaniSentak = HaniSentak::Inside;
  MiddleFrame(0, 0, 10, 10);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
  EXPECT_EQ(f.SenJoutai[in], kJoutaiNew);
  EXPECT_EQ(f.SenJoutai[out], kJoutaiPlain);
  EXPECT_EQ(f.WakuSentakFlag, WakuSentakFlag::MarkedPending);
}

TEST_F(MouseMoveUp, FrameReleaseGoesToTheArmedCommand) {
  // A transform marks the frame selected; the stretch too, with the lines cut by the frame
  // counted; an offset turns window selection off afterwards.
  {
    const std::int32_t in = Line(1, 1, 5, 5);
    Plain();
    f.HaniSentak = HaniSentak::Inside;
    f.IdouMode = IdouMode::Move;
    MiddleFrame(0, 0, 10, 10);
    EXPECT_EQ(f.SenJoutai[in], kJoutaiSelected);
    f.IdouMode = IdouMode::None;
  }
  {
    HairetsuShokika(f);
    const std::int32_t in = Line(1, 1, 5, 5);
    const std::int32_t cut = Line(5, 5, 25, 5);
    Plain();
    f.HaniSentak = HaniSentak::Inside;
    f.SyuseiShurui = SyuseiShurui::Stretch;
    MiddleFrame(0, 0, 10, 10);
    EXPECT_EQ(f.SenJoutai[in], kJoutaiSelected);
    EXPECT_EQ(f.KousaSenKazu, 1);
    EXPECT_EQ(f.Senhozon2[0], cut);  // the cut line in the edit list with its inside end
    EXPECT_EQ(f.Senhozon2X[0], 5);
    f.SyuseiShurui = SyuseiShurui::None;
    f.KousaSenKazu = 0;
  }
  {
    HairetsuShokika(f);
    f.HaniSentak = HaniSentak::Inside;
    f.OffsetShurui = OffsetShurui::Relative;
    MiddleFrame(0, 0, 10, 10);
    EXPECT_EQ(f.HaniSentak, HaniSentak::None);
  }
}

TEST_F(MouseMoveUp, FramedCopyPutsAnImageOfTheFrameSizeOnTheClipboard) {
  f.HaikeiIro = 0xFFFFFF;
  f.ClipMode = ClipMode::ImageCopy;
  f.HaniSentak = HaniSentak::Inside;
  // 4 pixels per drawing unit (1200 / 300); dragged from right to left.
  MiddleFrame(30, 15, 0, 0);
  EXPECT_EQ(ui.clipboard.width, 120);
  EXPECT_EQ(ui.clipboard.height, 60);
  EXPECT_TRUE(ui.clipboard_has_image);
  EXPECT_EQ(text1->Text(), kBmpCopyDone);
  EXPECT_EQ(f.ClipMode, ClipMode::None);
}

TEST_F(MouseMoveUp, CopyOfABlackCanvasIsTakenOnWhiteAndTheCanvasTurnsBlackAgain) {
  f.HaikeiIro = 0;
  f.HaikeiIroL = 0;
  canvas.SetBackColor(0);
  f.ClipMode = ClipMode::ImageCopy;
  f.HaniSentak = HaniSentak::Inside;
  MiddleFrame(0, 0, 30, 15);
  ASSERT_EQ(ui.clipboard.width, 120);
  EXPECT_EQ(ui.clipboard.at(60, 30), 0xFFFFFF);
  EXPECT_EQ(f.HaikeiIro, 0);
  EXPECT_EQ(f.ClipMode, ClipMode::None);
}

TEST_F(MouseMoveUp, RunTimeErrorInTheReleaseIsShown) {
  f.HaniSentak = HaniSentak::Inside;
  Press(4, 0, 0);
  Up(4, 0, 0);
  f.SenSaigo = f.SenKazu + 50;  // a loop bound past the table
  Press(4, 10, 10);
  Up(4, 10, 10);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().prompt.rfind(" エラーNo9 :   ", 0), 0u) << ui.messages.back().prompt;
}

TEST_F(MouseMoveUp, FenceMoveClearsTheCrossingCounts) {
  f.SyuseiShurui = SyuseiShurui::BreakAtCrossing;
  f.HaniSentak = HaniSentak::Inside;
  Press(4, 1, 1);
  Up(4, 1, 1);
  f.KousaSenKazu = 2;
  f.KousaEnKazu = 1;
  canvas.ClearCalls();
  Move(0, 5, 5);
  EXPECT_EQ(f.KousaSenKazu, 0);
  EXPECT_EQ(f.KousaEnKazu, 0);
  ASSERT_EQ(canvas.CallsOf("Line").size(), 2u);
  EXPECT_EQ(canvas.CallsOf("Line")[1].args, (std::vector<double>{1, 1, 5, 5}));
}

TEST_F(MouseMoveUp, SegmentBandWithCtrlSnapsTheStoredSegmentNotTheBand) {
  f.ZukeiShurui = ZukeiShurui::Segment;
  f.GomuMode = GomuMode::Shown;
  f.KrickJoutai = KrickJoutai::PointHeld;
  f.BatuTenSaigoX = 0;
  f.BatuTenSaigoY = 0;
  f.CtrlFlag = CtrlFlag::Held;
  const double a = -30.4 * kPi / 180;
  const float x = static_cast<float>(10 * std::cos(a)), y = static_cast<float>(10 * std::sin(a));
  canvas.ClearCalls();
  Move(0, x, y);
  EXPECT_EQ(Status(), "-31");
  const auto lines = canvas.CallsOf("Line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].args, (std::vector<double>{0, 0, double(x), double(y)}));
  const double stored = std::atan2(f.SenY2[0] - f.SenY1[0], f.SenX2[0] - f.SenX1[0]) * 180 / kPi;
  EXPECT_NEAR(stored, -31, 1e-9);
  EXPECT_EQ(canvas.DrawMode(), 13);
}

TEST_F(MouseMoveUp, ReadOutFollowsTheMoveUnlessAFrameIsShown) {
  struct Case {
    const char* what;
    void (*arm)(Form1& f);
    bool read_out;
  };
  const Case cases[] = {
      {"segment band",
       [](Form1& f) {
         f.ZukeiShurui = ZukeiShurui::Segment;
         f.GomuMode = GomuMode::Shown;
         f.KrickJoutai = KrickJoutai::PointHeld;
       },
       true},
      {"trim fence",
       [](Form1& f) {
         f.SyuseiShurui = SyuseiShurui::BreakAtCrossing;
         f.GomuMode = GomuMode::Shown;
       },
       true},
      {"selection frame", [](Form1& f) { f.GomuMode = GomuMode::Shown; }, false},
      {"zoom frame", [](Form1& f) { f.ZuumMode = ZuumMode::FrameDrawn; }, false},
      {"no command", [](Form1&) {}, true},
  };
  for (const Case& c : cases) {
    f.ZukeiShurui = ZukeiShurui::None;
    f.SyuseiShurui = SyuseiShurui::None;
    f.GomuMode = GomuMode::None;
    f.ZuumMode = ZuumMode::None;
    f.KrickJoutai = KrickJoutai::Waiting;
    c.arm(f);
    txtx->SetText("kept");
    txty->SetText("kept");
    Move(0, 4, 6);
    EXPECT_EQ(txtx->Text(), c.read_out ? "4" : "kept") << c.what;
    EXPECT_EQ(txty->Text(), c.read_out ? "6" : "kept") << c.what;
  }
}

TEST_F(MouseMoveUp, ReleaseWhileCrossingFiguresArePickedStartsNoBand) {
  f.HaniSentak = HaniSentak::Inside;
  f.WakuKaishiAri = true;
  f.KousaSenKazu = 1;
  Up(4, 3, 3);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
  f.KousaSenKazu = 0;
  Up(4, 3, 3);
  EXPECT_EQ(f.GomuMode, GomuMode::Shown);
}

TEST_F(MouseMoveUp, FrameOfA3DEditEndsThereAndOfA3DEraseGoesOnToTheImageCopy) {
  struct Case {
    const char* what;
    int kind;
    int erase;
    bool image_copy;
  };
  const Case cases[] = {
      {"3D move", Henshu3DKind::Move, KesuMode::None, false},
      {"3D move and rotate", Henshu3DKind::MoveRotate, KesuMode::Erase, false},
      {"3D erase", Henshu3DKind::None, KesuMode::Erase, true},
      {"3D mode alone", Henshu3DKind::None, KesuMode::None, true},
  };
  for (const Case& c : cases) {
    f.RittaiMode = RittaiMode::On;
    f.Henshu3DKind = c.kind;
    f.KesuMode = c.erase;
    f.WakuSentakFlag = WakuSentakFlag::None;
    f.HaniSentak = HaniSentak::Inside;
    MiddleFrame(0, 0, 10, 10);
    EXPECT_EQ(f.GomuMode, GomuMode::None) << c.what;
    EXPECT_EQ(f.WakuSentakFlag == WakuSentakFlag::MarkedPending, c.image_copy) << c.what;
  }
}

}  // namespace
}  // namespace vn::test::mouse_move_up_test
