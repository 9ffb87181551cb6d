// The headless surface's own behaviour (the Qt surface has its pixel tests in qt/).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/recording_surface.h"
#include "support/scripted_ui.h"
#include "platform/ui.h"

namespace vn::surface_test {
namespace {

TEST(RecordingSurface, ScaleReadsBackInSinglePrecision) {
  test::RecordingSurface s;
  s.Resize(400, 300);
  s.Scale(-0.1, 100.123456789, 1000.1, -0.3);
  EXPECT_EQ(s.ScaleLeft(), static_cast<float>(-0.1));
  EXPECT_EQ(s.ScaleTop(), static_cast<float>(100.123456789));
  EXPECT_EQ(s.ScaleWidth(), static_cast<float>(1000.2));
  EXPECT_DOUBLE_EQ(s.ToPixelX(s.FromPixelX(123)), 123);
}

TEST(RecordingSurface, ASideSetOnItsOwnIsKeptThroughAResize) {
  test::RecordingSurface s;
  s.Resize(400, 300);
  s.SetScaleLeft(-0.1);
  s.SetScaleTop(100.123456789);
  s.SetScaleWidth(1000.2);
  s.SetScaleHeight(-0.7);
  s.Resize(200, 100);
  EXPECT_EQ(s.ScaleLeft(), static_cast<float>(-0.1));
  EXPECT_EQ(s.ScaleTop(), static_cast<float>(100.123456789));
  EXPECT_EQ(s.ScaleWidth(), static_cast<float>(1000.2));
  EXPECT_EQ(s.ScaleHeight(), static_cast<float>(-0.7));
  // Without a scale of its own, the scale follows the pixels.
  test::RecordingSurface pixels;
  pixels.Resize(400, 300);
  pixels.Resize(200, 100);
  EXPECT_EQ(pixels.ScaleHeight(), 100.0f);
}

TEST(RecordingSurface, InvertingTwiceRestoresAndAutoRedrawKeepsTwoImages) {
  test::RecordingSurface s;
  s.Resize(100, 80);
  s.SetBackColor(0);
  s.Scale(0, 80, 100, 0);
  s.SetAutoRedraw(true);
  s.Line(10, 10, 90, 70, 0xFFFFFF);
  s.Refresh();
  s.SetAutoRedraw(false);
  Image before = s.ScreenImage();
  s.SetDrawMode(kDrawModeNotMergePen);
  for (int k = 0; k < 2; ++k) {
    s.MoveTo(5, 5);
    s.LineTo(60, 40);
    s.Polyline({{1, 1}, {50, 1}, {50, 50}, {1, 1}});
    s.AngleArc(50, 40, 20, 0, 300);
  }
  EXPECT_EQ(s.ScreenImage(), before);
  s.SetDrawMode(kDrawModeCopyPen);
  s.Line(0, 40, 100, 40, 0x0000FF);
  EXPECT_NE(s.ScreenImage(), s.PersistentImage());
  s.Cls();
  EXPECT_EQ(s.ScreenImage(), s.PersistentImage());
  EXPECT_EQ(s.CallsOf("LineTo").size(), 2u);
}

TEST(ScriptedUi, AnswersInOrderAndRecordsMessages) {
  test::ScriptedUi ui;
  ui.AnswerMsgBox(kIdYes, "保存しますか");
  ui.AnswerOpen("/tmp/a.iow");
  EXPECT_EQ(ui.MsgBox("変更図形が存在します保存しますか？", kMbYesNoCancel + kMbQuestion, ""),
            kIdYes);
  EXPECT_EQ(ui.MsgBox("ok only", 0, ""), kIdOk);  // needs no answer
  std::string previewed;
  FileDialogRequest r;
  r.filters = ParseFilter("部品ファイル(*.bhn)/*.bhn");
  r.preview = [&](const std::string& p) { previewed = p; };
  EXPECT_EQ(ui.OpenFile(r), "/tmp/a.iow");
  EXPECT_EQ(previewed, "/tmp/a.iow");
  ASSERT_EQ(r.filters.size(), 1u);
  EXPECT_EQ(r.filters[0].description, "部品ファイル(*.bhn)");
  EXPECT_EQ(r.filters[0].pattern, "*.bhn");
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].style, kMbYesNoCancel + kMbQuestion);
}

TEST(ScriptedUi, AnUnexpectedDialogFailsTheTest) {
  test::ScriptedUi ui;
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = ui.MsgBox("消去しますか", kMbYesNo, ""),
                          "unexpected message box");
  EXPECT_EQ(answer, kIdNo);
  EXPECT_NONFATAL_FAILURE(ui.InputBox("x", "", ""), "unexpected input box");
  ui.AnswerSave("/x");
  EXPECT_NONFATAL_FAILURE(ui.VerifyAllUsed(), "was not shown");
}

}  // namespace
}  // namespace vn::surface_test
