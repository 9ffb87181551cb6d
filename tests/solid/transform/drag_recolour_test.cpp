// The free drag of selected solids (its inverting preview, the commit by the right button and
// by the command reset) and the recolouring of a solid through a projection line or a vertex,
// from the canvas press.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/keyboard.h"
#include "app/keyboard_steps.h"
#include "edit/commands/selection.h"
#include "interaction/command_reset.h"
#include "kernel/view_region.h"
#include "model/drawing_builders.h"
#include "platform/controls.h"
#include "solid/solid_display.h"
#include "solid/solid_step.h"
#include "solid/solid_turn.h"
#include "solid/transform/solid_transforms.h"
#include "solid/solid_fixture.h"

namespace vn::test::drag_recolour_test {
namespace {

constexpr double kPiHere = 3.14159265358979323846;

class SolidDrag : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    f.RittaiMode = RittaiMode::On;
    f.KrickShurui = KrickShurui::Point;
  }
  // A selected line solid in the plan view, drawn and stored; the drag armed.
  void SelectedLine() {
    LineBlock(1, 10, 20, 30, 50, 40, 30);
    BLOCK0DRAW(f, 1);
    f.Block3DTable[1].Joutai = Block3DJoutai::Selected;
    f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    f.Henshu3DKind = Henshu3DKind::MoveRotate;
  }
  // Where vertex v lands when its plan image moves by t - s and turns by `deg` about t.
  static Vec3 PlanDrag(Vec3 v, Vec2 s, Vec2 t, double deg) {
    const Vec2 img = ViewProjection(ViewRegion::LowerLeft, v);
    const double a = deg * kPiHere / 180;
    const double dx = img.x + (t.x - s.x) - t.x, dy = img.y + (t.y - s.y) - t.y;
    const Vec2 now{t.x + dx * std::cos(a) - dy * std::sin(a),
                   t.y + dx * std::sin(a) + dy * std::cos(a)};
    return ViewPoint(ViewRegion::LowerLeft, now.x, now.y, v.z);
  }
};

TEST_F(SolidDrag, APreviewDrawnTwiceLeavesTheCanvasAsItWas) {
  SelectedLine();
  f.IdouKijunX = -10;
  f.IdouKijunY = -10;
  f.PenIro = f.HaikeiIroL;
  const Image before = canvas.ScreenImage();
  Block3DDragPrint(f, -30, -25, -20, -15, 35);
  EXPECT_NE(canvas.ScreenImage(), before);
  Block3DDragPrint(f, -30, -25, -20, -15, 35);
  EXPECT_EQ(canvas.ScreenImage(), before);
  EXPECT_EQ(canvas.DrawMode(), kDrawModeCopyPen);
  EXPECT_EQ(f.Block3DTable[1].Chouten[1].X, 10);  // the preview moves nothing
}

TEST_F(SolidDrag, TheRightButtonCommitsTheMoveAndTurnAtTheTarget) {
  SelectedLine();
  s.click(-10, -10, kMiddleButton);
  s.move(-25, -18);
  Idou3DKeyKaiten(f, 10);  // the left arrow
  s.click(-30, -20, kMiddleButton);
  const Vec2 base{f.IdouKijunX, f.IdouKijunY}, target{f.Idou3DSakiX, f.Idou3DSakiY};
  const double deg = f.Idou3DSakiKaku;
  EXPECT_EQ(deg, 10);
  const Vec3 a{10, 20, 30}, b{50, 40, 30};
  const Image with_previews = canvas.ScreenImage();
  s.click(-60, -60, kRightButton);
  const Block3DRecord& moved = f.Block3DTable[1];
  EXPECT_EQ(moved.Joutai, Block3DJoutai::Shown);
  const Vec3 wa = PlanDrag(a, base, target, deg), wb = PlanDrag(b, base, target, deg);
  EXPECT_NEAR(moved.Chouten[1].X, wa.x, 1e-3);
  EXPECT_NEAR(moved.Chouten[1].Y, wa.y, 1e-3);
  EXPECT_EQ(moved.Chouten[1].Z, 30);
  EXPECT_NEAR(moved.Chouten[1001].X, wb.x, 1e-3);
  EXPECT_NEAR(moved.Chouten[1001].Y, wb.y, 1e-3);
  // The projection was stored again: one plan line at the new place, none at the old.
  int at_new = 0, at_old = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kBlockCodeBase + 1) continue;
    at_new += std::fabs(f.SenX1[i] + wa.x) < 1e-3 && std::fabs(f.SenY1[i] + wa.y) < 1e-3;
    at_old += f.SenX1[i] == -10 && f.SenY1[i] == -20;
  }
  EXPECT_EQ(at_new, 1);
  EXPECT_EQ(at_old, 0);
  EXPECT_NE(canvas.ScreenImage(), with_previews);
}

TEST_F(SolidDrag, TheCommandResetCommitsAFixedTargetAndOtherwiseRestores) {
  // With a target: the move is made as the right button would make it.
  SelectedLine();
  s.click(-10, -10, kMiddleButton);
  s.move(-30, -20);
  s.click(-30, -20, kMiddleButton);
  const Vec2 base{f.IdouKijunX, f.IdouKijunY}, target{f.Idou3DSakiX, f.Idou3DSakiY};
  zukeibackcolorreset(f);
  const Vec3 want = PlanDrag({10, 20, 30}, base, target, 0);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_NEAR(f.Block3DTable[1].Chouten[1].X, want.x, 1e-3);
  EXPECT_NEAR(f.Block3DTable[1].Chouten[1].Y, want.y, 1e-3);

  // With only the base point: the solid stays where it was and is shown again.
  SetUp();
  SelectedLine();
  s.click(-10, -10, kMiddleButton);
  s.move(-30, -20);
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Blanked);  // blanked while dragged
  zukeibackcolorreset(f);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[1].Chouten[1].X, 10);
  EXPECT_EQ(f.Block3DTable[1].Chouten[1].Y, 20);
  EXPECT_EQ(LinesTagged(kBlockCodeBase + 1), 3);  // its projection kept
}

TEST_F(SolidDrag, EnterWithTheTargetFixedMakesTheMove) {
  SelectedLine();
  s.click(-10, -10, kMiddleButton);
  s.move(-30, -20);
  s.click(-30, -20, kMiddleButton);
  const Vec2 base{f.IdouKijunX, f.IdouKijunY}, target{f.Idou3DSakiX, f.Idou3DSakiY};
  KeyEnter(f);
  EXPECT_EQ(s.focused(), "Optclear");
  zukeibackcolorreset(f);  // what the blank button's focus handler runs
  const Vec3 want = PlanDrag({10, 20, 30}, base, target, 0);
  EXPECT_EQ(f.Henshu3DKind, Henshu3DKind::None);
  ASSERT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_NEAR(f.Block3DTable[1].Chouten[1].X, want.x, 1e-3);
  EXPECT_NEAR(f.Block3DTable[1].Chouten[1].Y, want.y, 1e-3);
}

// ---- recolouring

class SolidRecolour : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    f.RittaiMode = RittaiMode::On;
    f.GenzaiIro = 0x0000FF;
    f.IroHenkanMode = IroHenkanMode::Armed;
  }
  MouseDownPress Press(float x, float y) {
    MouseDownPress p;
    p.Button = kLeftButton;
    p.X = x;
    p.Y = y;
    return p;
  }
};

TEST_F(SolidRecolour, AProjectionLineRecoloursExactlyThatSolidsLinesAndPoints) {
  LineBlock(1, 10, 20, 30, 50, 20, 30);
  BLOCK0DRAW(f, 1);
  PointBlock(2, 80, 80, 80);
  BLOCK0DRAW(f, 2);
  // Lines of a neighbouring state that must stay: another solid's and a plain line.
  const std::int32_t other = AddLine(f, -10, -100, -50, -100, kBlockCodeBase + 11, 0xFFFF);
  const std::int32_t plain = AddLine(f, -10, -110, -50, -110, 1, 0xFFFF);
  const std::int32_t own_point = AddPoint(f, -10, 20, kBlockCodeBase + 1, 0xFFFF);
  f.picmain->SetDrawStyle(2);
  std::vector<double> point_colours;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) point_colours.push_back(f.TenIro[i]);
  auto p = Press(-30, -20);  // on the plan line of solid 1
  EXPECT_EQ(colour_change_block(f, p), StepFlow::kEnd);
  int recoloured = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kBlockCodeBase + 1) continue;
    ++recoloured;
    EXPECT_EQ(f.SenIro[i], 0x0000FF);
    EXPECT_EQ(f.SenSenshu[i], 2);
  }
  EXPECT_EQ(recoloured, 3);
  EXPECT_EQ(f.TenIro[own_point], 0x0000FF);
  EXPECT_EQ(f.SenIro[other], 0xFFFF);
  EXPECT_EQ(f.SenIro[plain], 0xFFFF);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenJoutai[i] == kBlockCodeBase + 2) {
      EXPECT_EQ(f.TenIro[i], point_colours[i - 1]);
    }
  }
  EXPECT_EQ(f.Block3DTable[1].Iro, 0x0000FF);
  EXPECT_EQ(f.Block3DTable[1].SenShu, 2);
  EXPECT_EQ(f.Block3DTable[2].Iro, 0xFF);
}

TEST_F(SolidRecolour, AVertexRecoloursOnlyTheSolid) {
  PointBlock(1, 20, 30, 40);
  f.Block3DTable[1].Iro = 0xFFFF;
  BLOCK0DRAW(f, 1);
  f.picmain->SetDrawStyle(3);
  const auto count = f.HenkouKaunta;
  std::vector<double> point_colours;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) point_colours.push_back(f.TenIro[i]);
  auto p = Press(-20, -30);  // the point's plan image
  EXPECT_EQ(colour_change_block(f, p), StepFlow::kEnd);
  EXPECT_EQ(f.Block3DTable[1].Iro, 0x0000FF);
  EXPECT_EQ(f.Block3DTable[1].SenShu, 0);  // the line type comes only through a line
  ASSERT_GT(f.TenSaigo, 0);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    EXPECT_EQ(f.TenIro[i], point_colours[i - 1]);  // the stored points keep theirs
  EXPECT_GT(f.HenkouKaunta, count);
}

TEST_F(SolidRecolour, AnEraseClickOnAPointSolidMarksItForErasing) {
  PointBlock(1, 20, 30, 40);
  BLOCK0DRAW(f, 1);
  f.KesuMode = KesuMode::Erase;
  auto p = Press(-20, -30);
  EXPECT_EQ(erase_pick_block(f, p), StepFlow::kEnd);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 3);
  EXPECT_EQ(f.Kesu3DFlag, Kesu3DFlag::MarksErasing);
  EXPECT_EQ(s.prompt(), "立体図形番号1を消去した。");
}

}  // namespace
}  // namespace vn::test::drag_recolour_test
