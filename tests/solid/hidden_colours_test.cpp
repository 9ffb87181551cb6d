// The colours hidden in 3D: the dialog's boxes act at once and show the hidden set when it opens
// again; a hidden colour is left out of the solids' redraw, the point snap and the line pick;
// black is never hidden.
#include <gtest/gtest.h>

#include <functional>

#include "platform/controls.h"
#include "select/picks.h"
#include "select/snap.h"
#include "solid/hidden_colours.h"
#include "solid/solid_display.h"
#include "solid/solid_menu.h"
#include "solid_fixture.h"

namespace vn::test::hidden_colours_test {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;

class HiddenColours : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    f.RittaiMode = RittaiMode::On;
    f.KrickShurui = KrickShurui::Point;
    // The palette as the start-up fills it.
    const std::int32_t palette[] = {0, 0xFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000, 0xFF00FF, kWhite};
    for (int i = 0; i <= 7; ++i) f.IroTable[i] = palette[i];
    for (int i = 1; i <= 7; ++i) f.HihyoujiIro3D[i] = 0;
  }
  // The dialog of the 3D menu, with `inside` doing what the user does in it.
  void Dialog(std::function<void(Form&)> inside) {
    s.ui.AnswerModal(std::move(inside));
    mnu3D_Click(f, 2);
  }
  static CheckBox& Box(Form& form, int i) {
    auto* c = dynamic_cast<CheckBox*>(form.Array("CheckIro").at(static_cast<std::size_t>(i)));
    EXPECT_NE(c, nullptr);
    return *c;
  }
  bool Hidden(std::int32_t colour) {
    std::int16_t flag = 0;
    Iro3DHihyoujiHantei(f, colour, flag);
    return flag == -1;
  }
  int WhiteLinesOfTheSolids() {
    canvas.ClearCalls();
    Block3DZenPrint(f);
    int n = 0;
    for (const SurfaceCall& c : canvas.CallsOf("LineTo")) n += c.color == kWhite;
    return n;
  }
};

TEST_F(HiddenColours, NothingIsHiddenAtFirstAndBlackNeverIs) {
  for (std::int32_t colour : {0, 0xFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000, 0xFF00FF, kWhite})
    EXPECT_FALSE(Hidden(colour)) << colour;
  for (int i = 1; i <= 7; ++i) f.HihyoujiIro3D[i] = f.IroTable[i];
  EXPECT_FALSE(Hidden(0));
  EXPECT_FALSE(Hidden(0x808080));  // not a palette colour
  EXPECT_TRUE(Hidden(0xFF0000));
}

TEST_F(HiddenColours, TickingWhiteHidesItAtOnceAndReopeningShowsTheTick) {
  LineBlock(1, 10, 20, 30, 50, 20, 30).Iro = kWhite;
  BLOCK0DRAW(f, 1);
  PointBlock(2, 70, 20, 40).Iro = kWhite;
  BLOCK0DRAW(f, 2);
  EXPECT_GT(WhiteLinesOfTheSolids(), 0);
  SenJouhouHyouji(f, -30, 30);  // the front view of the line
  EXPECT_NE(f.SenKouho[0], 0);
  KrickTenKensaku(f, -70, 40);  // the point in the front view
  EXPECT_GT(f.TenKensakuSu, 0);

  Dialog([&](Form& form) {
    EXPECT_EQ(form.Caption(), "3D非表示色設定");
    Box(form, 6).Press();
    // At once, while the dialog is still open.
    EXPECT_TRUE(Hidden(kWhite));
    EXPECT_FALSE(Hidden(0xFF));
  });
  EXPECT_EQ(WhiteLinesOfTheSolids(), 0);
  f.SenKouho[0] = 0;
  SenJouhouHyouji(f, -30, 30);
  EXPECT_EQ(f.SenKouho[0], 0);
  KrickTenKensaku(f, -70, 40);  // the point in the front view
  EXPECT_EQ(f.TenKensakuSu, 0);

  Dialog([&](Form& form) {
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Box(form, i).Value(), i == 6 ? 1 : 0) << i;
    Box(form, 6).Press();
    Box(form, 0).Press();
  });
  EXPECT_FALSE(Hidden(kWhite));
  EXPECT_TRUE(Hidden(0xFF));
  EXPECT_GT(WhiteLinesOfTheSolids(), 0);
}

TEST_F(HiddenColours, TheDialogIsBlackWithSevenBoxesInTheirColours) {
  Dialog([&](Form& form) {
    EXPECT_EQ(form.BackColor, 0);
    const char* captions[] = {"赤色消す", "黄色消す", "緑色消す", "水色消す",
                              "青色消す", "紫色消す", "白色消す"};
    const std::int32_t colours[] = {0xFF, 0xFFFF, 0xC000, 0xFFFF00, 0xFF8080, 0xC000C0, kWhite};
    int last_top = -1;
    for (int i = 0; i < 7; ++i) {
      CheckBox& b = Box(form, i);
      EXPECT_EQ(b.Caption(), captions[i]);
      EXPECT_EQ(b.ForeColor(), colours[i]);
      EXPECT_GT(b.Top(), last_top);  // stacked from the top in order
      last_top = b.Top();
    }
    // No OK or Cancel: every tick acts at once.
    for (const auto& c : form.Controls()) EXPECT_NE(dynamic_cast<CheckBox*>(c.get()), nullptr);
  });
}

}  // namespace
}  // namespace vn::test::hidden_colours_test
