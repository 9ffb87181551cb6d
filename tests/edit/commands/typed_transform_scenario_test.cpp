// The transforms and offsets driven by typed values as a user drives them on the main window:
// the parallel copy by its shift and count, the rotate move by its angle, the rotate copy by its
// angle and count, the absolute offset of a closed outline by its distance, and Esc taking back
// a transform and an offset.
#include <gtest/gtest.h>

#include <string>

#include "select/dimension_kinds.h"
#include "select/dimension_records.h"
#include "base/numeric.h"
#include "edit/commands/scenario_lines.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::test::typed_transform_scenario_test {
namespace {

// Lines along the given ends that are in the drawing and not blanked.
int visible_lines(const Form1& f, LineAt e) {
  int n = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] != kJoutaiErased && f.SenWhiteFlag[i] == WhiteFlag::Shown &&
        same_line(f, i, e))
      ++n;
  return n;
}

// Picks the line at (x, y) with the transform armed and ends the selection with the right click.
void pick_and_confirm(Scenario& w, double x, double y) {
  w.click(x, y);
  w.click(x, y, kRightButton);
}

TEST(TypedTransformScenario, ParallelCopyByTypedShiftAndCount) {
  Scenario w;
  Form1& f = *w.f;
  plain_line(f, {0, 0, 50, 0});
  w.press(f.Optheikoucopy);
  pick_and_confirm(w, 25, 0);
  w.type(f.Textx, "0");
  w.type(f.Texty, "10");
  EXPECT_EQ(w.focused(), "Textx2");
  w.type(f.Textx2, "3");
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 10, 50, 10}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 20, 50, 20}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiSelected, {0, 30, 50, 30}), 1);  // only the last is selected
  EXPECT_EQ(count_lines(f, kJoutaiPlain, {0, 0, 50, 0}), 1);
  EXPECT_EQ(w.focused(), "Textx");
}

TEST(TypedTransformScenario, RotateMoveByTypedAngleAndRotateCopyByCount) {
  {
    Scenario w;
    Form1& f = *w.f;
    plain_line(f, {0, 0, 10, 0});
    w.press(f.Optkaitenidou);
    pick_and_confirm(w, 5, 0);
    w.click(0, 0);  // the centre, snapped to the line's end
    EXPECT_EQ(w.focused(), "textk");
    w.type(f.textk, "90");
    EXPECT_EQ(w.prompt(), "エンターキーで終り");
    EXPECT_EQ(line_at(f, {0, 0, 0, 10}) != 0, true);
    // A second angle turns the source again, not the first result.
    w.type(f.textk, "180");
    EXPECT_EQ(visible_lines(f, {0, 0, 0, 10}), 0);
    EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 0, -10, 0}), 1);
  }
  {
    Scenario w;
    Form1& f = *w.f;
    plain_line(f, {0, 0, 10, 0});
    w.press(f.Optkaitencopy);
    pick_and_confirm(w, 5, 0);
    w.click(0, 0);
    w.type(f.textk, "90");
    EXPECT_EQ(w.focused(), "Textx2");
    w.type(f.Textx2, "3");
    EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 0, 0, 10}), 1);
    EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 0, -10, 0}), 1);
    EXPECT_EQ(count_lines(f, kJoutaiSelected, {0, 0, 0, -10}), 1);
    EXPECT_EQ(count_lines(f, kJoutaiPlain, {0, 0, 10, 0}), 1);
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);  // the centre marker is gone
  }
}

TEST(TypedTransformScenario, AbsoluteOffsetOfAClosedOutlineByTypedDistance) {
  Scenario w;
  Form1& f = *w.f;
  const double W = 40, H = 20;
  plain_line(f, {0, 0, W, 0});
  plain_line(f, {W, 0, W, H});
  plain_line(f, {W, H, 0, H});
  plain_line(f, {0, H, 0, 0});
  w.press(f.Optabu);
  w.click(W / 2, 0, kLeftButton, kCtrlMask);  // the Ctrl pick traces the outline
  ASSERT_EQ(f.LoopTojiFlag, 1);

  // Enter before a side is chosen: asked for, nothing stored.
  const auto lines = f.SenSaigo;
  w.type(f.Texty, "5");
  EXPECT_EQ(w.prompt(), "オフセット方向を中マウスで画面をクリックせよ");
  EXPECT_EQ(f.SenSaigo, lines);

  w.click(W / 2, -30, kMiddleButton);  // outside
  w.type(f.Texty, "5");
  EXPECT_EQ(count_lines(f, kJoutaiNew, {-5, -5, W + 5, -5}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {W + 5, -5, W + 5, H + 5}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {W + 5, H + 5, -5, H + 5}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {-5, H + 5, -5, -5}), 1);
}

TEST(TypedTransformScenario, EscTakesBackATransformAndAnOffset) {
  struct Case {
    const char* name;
    OptionButton* Form1::*button;
    void (*run)(Scenario&);
    LineAt result;
  } cases[] = {
      {"parallel move",
       &Form1::Optheikouidou,
       [](Scenario& w) {
         pick_and_confirm(w, 25, 0);
         w.type(w.f->Textx, "0");
         w.type(w.f->Texty, "10");  // no base point: the typed point is the shift
       },
       {0, 10, 50, 10}},
      {"absolute offset",
       &Form1::Optabu,
       [](Scenario& w) {
         w.click(25, 0);
         w.click(25, 20, kMiddleButton);
         w.type(w.f->Texty, "5");
       },
       {0, 5, 50, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario w;
    Form1& f = *w.f;
    plain_line(f, {0, 0, 50, 0});
    w.press(f.*c.button);
    c.run(w);
    EXPECT_EQ(visible_lines(f, c.result), 1);
    w.key(kKeyEscape);
    EXPECT_EQ(visible_lines(f, c.result), 0);
    EXPECT_EQ(visible_lines(f, {0, 0, 50, 0}), 1);
    // The next command settles: what Esc took back is gone, the line stays as it was.
    w.press(f.OptH);
    EXPECT_EQ(line_at(f, c.result), 0);
    EXPECT_EQ(count_lines(f, kJoutaiPlain, {0, 0, 50, 0}), 1);
  }
}

// The stretch of a rectangle's right half carries the dimension between its lower corners.
TEST(TypedTransformScenario, StretchLengthensTheRectangleAndItsDimension) {
  Scenario w;
  Form1& f = *w.f;
  plain_line(f, {0, 0, 40, 0});
  plain_line(f, {40, 0, 40, 20});
  plain_line(f, {40, 20, 0, 20});
  plain_line(f, {0, 20, 0, 0});
  // A horizontal dimension of 40 between the lower corners, its line 10 below them.
  f.SunpouShurui = SunpouShurui::Horizontal;
  f.BatuTenX[0] = 0;
  f.BatuTenY[0] = 0;
  f.BatuTenX[1] = 40;
  f.BatuTenY[1] = 0;
  HeikouSunpouSet(f, 20, -10);
  SunpouKariKettei(f, SunpouShurui::Horizontal, 0);
  const std::int32_t old = f.SunpouKakuteiBangou;
  f.SunpouShurui = SunpouShurui::None;
  f.BatuTenFlag[0] = f.BatuTenFlag[1] = BatuTenFlag::Free;

  w.press(f.Optstrech);
  w.click(30, -20, kMiddleButton);
  w.move(50, 30);
  w.click(50, 30, kMiddleButton);
  w.type(f.Textx, "10");
  w.type(f.Texty, "0");
  EXPECT_EQ(count_lines(f, kJoutaiNew, {50, 0, 50, 20}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 0, 50, 0}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 20, 50, 20}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiPlain, {0, 20, 0, 0}), 1);
  const std::int32_t code = f.Sunpou3List[0];
  ASSERT_EQ(code / kSunpouCodeBase, SunpouShurui::Horizontal);
  const SunpouRecord& r = f.SunpouHyou(SunpouShurui::Horizontal, code % kSunpouCodeBase);
  EXPECT_DOUBLE_EQ(LeadingNumber(r.ChiMoji), 50);
  EXPECT_DOUBLE_EQ(r.P4.X, 50);
  EXPECT_NE(code % kSunpouCodeBase, old);
}

}  // namespace
}  // namespace vn::test::typed_transform_scenario_test
