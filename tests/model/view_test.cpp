// The start view and applying the view to the canvas.
#include <gtest/gtest.h>

#include "state/form1.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/surface.h"

namespace vn::view_test {
namespace {

TEST(View, StartViewIs360WideAboutTheOriginAndSetsTheCanvasScale) {
  Form1 f;
  std::unique_ptr<Surface> canvas = MakeSurface();  // keeps its scale, draws nothing
  canvas->Resize(1203, 677);
  f.picmain = canvas.get();
  // The ratio is exactly 0.5625, so a view 360 wide is 202.5 high and its top edge lies at 101.25.
  const float hi = 1080.0f / 1920.0f;
  StartView(f, 1203, hi);

  EXPECT_EQ(f.ShokiHaba, 300);
  EXPECT_EQ(f.GamenCX, 0.0);
  EXPECT_EQ(f.GamenCY, 0.0);
  EXPECT_EQ(f.GamenHaba, 360.0);
  EXPECT_DOUBLE_EQ(f.GamenTakasa, static_cast<double>(hi) * 360.0);
  // The 1203 pixels passed in come back as 1200, which is 4 times the 300 expected in ShokiHaba.
  EXPECT_EQ(f.PixelHaba, 1200.0f);

  EXPECT_EQ(canvas->ScaleWidth(), 360.0f);
  // The scale height is negative because y grows upwards in the drawing, while the canvas runs
  // from its top edge down.
  EXPECT_EQ(canvas->ScaleHeight(), static_cast<float>(-static_cast<double>(hi) * 360.0));
  EXPECT_EQ(canvas->ScaleLeft(), -180.0f);
  EXPECT_EQ(canvas->ScaleTop(), static_cast<float>(static_cast<double>(hi) * 180.0));
}

TEST(View, AppliedViewReportsItsCornersInSinglePrecision) {
  Form1 f;
  std::unique_ptr<Surface> canvas = MakeSurface();
  f.picmain = canvas.get();
  f.GamenHi = 0.75f;
  f.GamenCX = 1234.5678;
  f.GamenCY = -20.25;
  f.GamenHaba = 80;
  ApplyView(f);
  // Half of 80 is 40, and half of 80 * 0.75 is 30, so the top is 9.75. 1194.5678 has no exact
  // float, hence the cast before an exact comparison.
  EXPECT_EQ(canvas->ScaleLeft(), static_cast<float>(1234.5678 - 40));
  EXPECT_EQ(canvas->ScaleTop(), static_cast<float>(-20.25 + 30));
  EXPECT_EQ(canvas->ScaleWidth(), 80.0f);
  EXPECT_EQ(canvas->ScaleHeight(), -60.0f);
}

TEST(View, ApplyingWithoutACanvasDoesNothing) {
  Form1 f;
  f.GamenHaba = 10;
  ApplyView(f);  // no canvas yet: nothing to scale, no crash
  SUCCEED();
}

TEST(View, ZuumResetEndsTheZoomAndPaintsBothButtonsPink) {
  Form1 f;
  CommandButton zuum("cmdzuum"), all("cmdall");
  // Starting from the armed colour makes the resting colour checked below proof that the reset
  // repainted this button.
  zuum.SetBackColor(kZuumButtonArmed);
  f.cmdzuum = &zuum;
  f.cmdall = &all;
  f.ZuumMode = ZuumMode::Armed;
  ZuumReset(f);
  EXPECT_EQ(f.ZuumMode, ZuumMode::None);
  EXPECT_EQ(zuum.BackColor(), kZuumButtonRest);
  EXPECT_EQ(all.BackColor(), kZuumButtonRest);
}

}  // namespace
}  // namespace vn::view_test
