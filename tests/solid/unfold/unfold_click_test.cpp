// The unfolding from the canvas and at its edges: a click of "3D展開" on a pipe's projected edge
// unfolds it and releases the picks, curved surfaces clicked one after the other share the
// method chosen once within the command, a solid whose record cannot hold its band is refused
// with the range error, and a band whose first generatrix has no length starts from the second.
#include <gtest/gtest.h>

#include <cmath>

#include "app/command_buttons.h"
#include "base/runtime_error.h"
#include "solid/solid_display.h"
#include "solid/unfold/curved_unfold.h"
#include "state/state_codes.h"
#include "unfold_fixture.h"

namespace vn::test::unfold_click_test {
namespace {

class UnfoldClick : public UnfoldTest {};

TEST_F(UnfoldClick, AClickOnAPipesEdgeUnfoldsItAndReleasesThePicks) {
  // A pipe about (40, 40) along z from 10 to 60: its edges stand upright in the upper-left
  // view (-x, z).
  Block3DRecord& b = Cylinder(1, 24, 10, 50);
  for (int k = 1; k <= 25; ++k) {
    b.Chouten[k].X += 40;
    b.Chouten[k].Y += 40;
    b.Chouten[k].Z += 10;
    b.Chouten[1000 + k].X += 40;
    b.Chouten[1000 + k].Y += 40;
    b.Chouten[1000 + k].Z += 10;
  }
  BLOCK0DRAW(f, 1);
  f.KrickShurui = KrickShurui::Point;
  s.click(-50, 35);
  const std::int32_t group = kGroopNewBase + 10;
  EXPECT_EQ(Texts(group).size(), 1u);
  EXPECT_EQ(Texts(group)[0]->Text, "展開図");
  EXPECT_FALSE(Lines(group, kPatternYellow).empty());
  EXPECT_EQ(s.prompt(), "Z最大誤差＝0");
  EXPECT_EQ(s.status(), "");
  EXPECT_EQ(f.Senhozon3D[0], 0);
  EXPECT_TRUE(Wiped(kUnfoldWork));
}

TEST_F(UnfoldClick, TheMethodChosenForOneSurfaceDevelopsTheNextUntilTheCommandIsArmedAgain) {
  // Two curved surfaces of 5 sections of 4 points standing upright in the upper-left view
  // (-x, z): the first from x = 60 to 80, the second from x = 120 to 140.
  auto surface = [&](int n, double x0) {
    CurvedSurface(n, 5, 4, [x0](int r, int k) {
      return Vec3{x0 + 5.0 * (k - 1), 2.0 * (k - 1) * (k - 1), 20.0 * (r - 1)};
    });
    BLOCK0DRAW(f, n);
  };
  surface(1, 60);
  surface(2, 120);
  f.KrickShurui = KrickShurui::Point;
  Opt3Dhenkei_GotFocus(f);
  ASSERT_EQ(f.Henshu3DKind, Henshu3DKind::Unfold);
  auto patterns = [&] {
    int n = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      n += !IsBlockCode(f.SenJoutai[i]) && f.SenIro[i] == kPatternYellow;
    return n / (2 * 3 + 2 * 4);  // the boundary of one pattern (the next click settles it)
  };
  auto answer = [&](std::vector<int> options) {
    s.ui.AnswerModal([options](Form& form) {
      for (int i : options)
        dynamic_cast<OptionButton*>(form.Array("Option1").at(std::size_t(i)))->Press();
      dynamic_cast<CommandButton*>(form.Find("Command1"))->Press();
    });
  };
  answer({0});
  s.click(-60, 30);
  EXPECT_EQ(f.KyokumenTenkaiHouhou, KyokumenTenkaiHouhou::ByArea);
  EXPECT_EQ(patterns(), 1);
  answer({});
  s.click(-120, 30);
  EXPECT_EQ(f.KyokumenTenkaiHouhou, KyokumenTenkaiHouhou::ByArea);
  EXPECT_EQ(patterns(), 2);
  // Armed again (another command first): "戻る" at once develops nothing.
  Opt3dDanmen_GotFocus(f);
  Opt3Dhenkei_GotFocus(f);
  EXPECT_EQ(f.KyokumenTenkaiHouhou, KyokumenTenkaiHouhou::None);
  const std::int32_t lines = f.SenSaigo, points = f.TenSaigo;
  answer({});
  s.click(-60, 30);
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(f.TenSaigo, points);
  s.ui.VerifyAllUsed();
}

TEST_F(UnfoldClick, ARecordThatCannotHoldItsBandIsARangeError) {
  struct Case {
    const char* what;
    std::uint8_t kata;
    int count;
  };
  const Case cases[] = {{"a pipe of one vertex", 5, 1},
                        {"a thick pipe too long for face B", 6, 800},
                        {"a plate of one vertex", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Block3DRecord& b = f.Block3DTable[1];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = c.kata;
    b.Hankei = c.kata == BlockKata::ThickPipe ? 5 : 0;
    b.ChoutenKazu = static_cast<std::int16_t>(c.count);
    try {
      if (c.kata == BlockKata::Plate) Ita3DTenkai(f, 1);
      else Kan3DTenkai(f, 1);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number, 9);
    }
    EXPECT_EQ(f.SenSaigo, 0);
  }
}

TEST_F(UnfoldClick, ABandWhoseFirstGeneratrixHasNoLengthStartsFromTheSecond) {
  // A pipe cut by a plane through vertex 1 of its lower ring: generatrix 1 has no length.
  const int N = 96;
  const double R = 100, L = 200;
  f.Textr->SetText("500");
  Band(1, N, R, R, [&](double x, double) { return L * (R - x) / (2 * R); });
  ASSERT_EQ(f.Block3DTable[1].Chouten[1001].Z, 0);
  Kan3DTenkai(f, 1);
  // Generatrix 1 gives the pattern no direction, so it stands as the folds leave it: the
  // marking lines, one for each generatrix 2 .. N in order, are measured by their lengths.
  const auto gens = Lines(kGroopNewBase + 10, kPatternMagenta);
  ASSERT_EQ(gens.size(), static_cast<std::size_t>(N - 1));
  for (std::size_t i = 0; i < gens.size(); ++i) {
    const double s = (static_cast<double>(i) + 1) * 2 * kUnfoldPi * R / N;
    EXPECT_NEAR(gens[i].length(), L * (1 - std::cos(s / R)) / 2, 0.05) << "at s = " << s;
  }
}

}  // namespace
}  // namespace vn::test::unfold_click_test
