// The canvas clicks of the transform commands and of the origin move, on a loaded main window.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/command_buttons.h"
#include "app/command_window.h"
#include "state/form1.h"
#include "canvas/mouse_down.h"
#include "base/numeric.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "platform/controls.h"

namespace vn::transform_block_test {
namespace {

using test::CommandWindow;

constexpr int kLeft = 1, kRight = 2, kMiddle = 4;

void press(Form1& f, int button, float x, float y) { Picmain_MouseDown(f, button, 0, x, y); }

std::int32_t line(Form1& f, double x1, double y1, double x2, double y2) {
  SenStockPub(f, x1, y1, x2, y2, 255, 0);
  return f.StockNo;
}

// Selects the line that starts at (x1, y1); the arming reset compacts the tables, so lines
// are found again by where they are.
void select_line(Form1& f, double x1, double y1) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kJoutaiPlain || f.SenX1[i] != x1 || f.SenY1[i] != y1) continue;
    f.SenJoutai[i] = kJoutaiSelected;
    f.Sen2Flag = MarkDisplay::Shown;
    return;
  }
  ADD_FAILURE() << "no line at " << x1 << ", " << y1;
}

// The lines in a state, as (x1, y1) of each.
std::vector<std::pair<double, double>> lines_in(const Form1& f, std::int32_t state) {
  std::vector<std::pair<double, double>> v;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == state) v.emplace_back(f.SenX1[i], f.SenY1[i]);
  return v;
}

TEST(TransformBlock, MoveRotateKeepsOnlyTheLastPlacementAndTheRightClickMakesItAMove) {
  CommandWindow w;
  Form1& f = *w.f;
  line(f, 0, 0, 10, 0);
  w.press(f.Optidoukaiten);
  select_line(f, 0, 0);
  press(f, kRight, 0, 0);  // ends the selection phase
  EXPECT_EQ(f.HaniSentak, HaniSentak::None);
  EXPECT_EQ(f.Text1->Text(), "基準点を打て");
  press(f, kMiddle, 0, 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(f.Sen2Flag, MarkDisplay::Blanked);  // the source is blanked while it moves
  press(f, kMiddle, 50, 0);
  press(f, kMiddle, 60, 10);
  press(f, kMiddle, 70, 20);
  EXPECT_EQ(lines_in(f, kJoutaiNew), (std::vector<std::pair<double, double>>{{70, 20}}));
  EXPECT_EQ(f.Text1->Text(), "位置決定はEnterキー　");
  press(f, kRight, 0, 0);
  EXPECT_EQ(f.IdouMode, IdouMode::MoveRotate);  // armed again
  EXPECT_EQ(lines_in(f, kJoutaiPlain), (std::vector<std::pair<double, double>>{{70, 20}}));
  EXPECT_TRUE(lines_in(f, kJoutaiSelected).empty());
}

TEST(TransformBlock, MoveRotateBaseClickWithoutASelectionDoesNothing) {
  CommandWindow w;
  Form1& f = *w.f;
  line(f, 0, 0, 10, 0);
  w.press(f.Optidoukaiten);
  press(f, kRight, 0, 0);
  const std::string prompt = f.Text1->Text();
  press(f, kMiddle, 3, 3);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  EXPECT_EQ(f.Text1->Text(), prompt);
}

TEST(TransformBlock, ParallelMoveAddsTheTypedOffsetsToALeftClickOnly) {
  CommandWindow w;
  Form1& f = *w.f;
  line(f, 0, 0, 10, 0);
  f.PenCX = 20;
  f.PenCY = 0;
  TenStock(f);
  w.press(f.Optheikouidou);
  select_line(f, 0, 0);
  press(f, kRight, 0, 0);
  EXPECT_EQ(f.Text1->Text(), "基準点をクリックせよ。又テキストに相対座標を打て。");
  press(f, kLeft, 0, 0);  // snaps onto the line's end
  ASSERT_EQ(f.BatuTenFlag[0], 1);
  f.Textx->SetText("1");
  f.Texty->SetText("2");
  press(f, kLeft, 20, 0);  // snaps onto the point
  EXPECT_EQ(lines_in(f, kJoutaiNew), (std::vector<std::pair<double, double>>{{21, 2}}));
  press(f, kMiddle, 5, 5);  // the tentative result gives way; no typed offsets; armed again
  EXPECT_EQ(f.IdouMode, IdouMode::Move);
  EXPECT_EQ(lines_in(f, kJoutaiPlain), (std::vector<std::pair<double, double>>{{5, 5}}));
}

TEST(TransformBlock, ParallelCopyTargetClickGivesTheDisplacementAndAsksForTheCount) {
  CommandWindow w;
  Form1& f = *w.f;
  line(f, 0, 0, 10, 0);
  w.press(f.Optheikoucopy);
  select_line(f, 0, 0);
  press(f, kRight, 0, 0);
  press(f, kMiddle, 0, 0);
  press(f, kMiddle, 4, 3);
  EXPECT_DOUBLE_EQ(f.IdouDX, 4);
  EXPECT_DOUBLE_EQ(f.IdouDY, 3);
  EXPECT_EQ(f.BatuTenFlag[1], BatuTenFlag::InUse);
  EXPECT_EQ(f.Text1->Text(), "コピー数を打ってEnterキーをクリックせよ");
}

TEST(TransformBlock, MirrorClickOnALineMirrorsTheSelectionAboutIt) {
  CommandWindow w;
  Form1& f = *w.f;
  line(f, 0, 5, 10, 5);
  line(f, -50, 0, 50, 0);
  w.press(f.Optmirrorcopy);
  select_line(f, 0, 5);
  press(f, kRight, 0, 0);
  EXPECT_EQ(f.Text1->Text(), "対称線をクリックせよ");
  press(f, kLeft, 30, 0);
  EXPECT_EQ(lines_in(f, kJoutaiNew), (std::vector<std::pair<double, double>>{{0, -5}}));
  EXPECT_EQ(f.Text1->Text(), "Escキーで取り消し。決定は右マウス");
}

TEST(TransformBlock, OriginMoveShiftsDrawingAndViewTogether) {
  CommandWindow w;
  Form1& f = *w.f;
  line(f, 0, 0, 10, 0);
  f.PenCX = 5;
  f.PenCY = 7;
  TenStock(f);
  w.press(f.Optgentenidou);
  const double cx = f.GamenCX, cy = f.GamenCY;
  press(f, kLeft, 5, 7);
  EXPECT_EQ(f.Text1->Text(), "クリックした点を原点にした。");
  EXPECT_EQ(f.IdouMode, IdouMode::None);
  EXPECT_DOUBLE_EQ(f.GamenCX, cx - 5);
  EXPECT_DOUBLE_EQ(f.GamenCY, cy - 7);
  // The moved copies are plain already; the blanked sources go at the next reset.
  EXPECT_EQ(lines_in(f, kJoutaiPlain), (std::vector<std::pair<double, double>>{{-5, -7}}));
  EXPECT_EQ(f.Sen2Flag, MarkDisplay::Blanked);
  bool point_at_origin = false;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == kJoutaiPlain && f.TenX[i] == 0 && f.TenY[i] == 0) point_at_origin = true;
  EXPECT_TRUE(point_at_origin);
}

TEST(TransformBlock, RotateMoveWithCtrlOrShiftTurnsTheClickedLineLevelOrUpright) {
  struct Case {
    bool ctrl;
    double angle;
  };
  for (const Case c : {Case{true, -30}, Case{false, 60}}) {
    CommandWindow w;
    Form1& f = *w.f;
    const double ex = 10 * std::cos(30 * kPi / 180), ey = 10 * std::sin(30 * kPi / 180);
    line(f, 0, 0, ex, ey);
    w.press(f.Optkaitenidou);
    // The pick tolerance of this view puts the upper end first.
    select_line(f, f.SenX1[1], f.SenY1[1]);
    press(f, kRight, 0, 0);
    if (c.ctrl) f.IdouCtrlFlag = true;
    else f.IdouShiftFlag = true;
    press(f, kLeft, static_cast<float>(ex), static_cast<float>(ey));
    EXPECT_NEAR(f.KaitenKaku, c.angle, 1e-6) << c.ctrl;
    EXPECT_EQ(f.Sen2Flag, MarkDisplay::Blanked) << c.ctrl;  // the source goes with the selection
  }
}

}  // namespace
}  // namespace vn::transform_block_test
