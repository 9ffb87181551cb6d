// The rail sections: each profile half drawn with its mirror into the buffers, and the chosen
// rail placed at full size with the top centre of its head at the clicked point.
#include <gtest/gtest.h>

#include <algorithm>

#include "annotate/symbol_weld.h"
#include "catalog/rail_profiles.h"
#include "state/form1.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test::rail_profiles_test {
namespace {

TEST(RailProfiles, EachElementIsBufferedAsWrittenAndMirrored) {
  struct Element {
    double x, y, x2, r, a1, a2;
  };
  struct Case {
    const char* element;
    Element first, mirror;
    bool arc;
  } cases[] = {{"L,0,0,19.5,0,0", {0, 0, 19.5, 0, 0, 0}, {0, 0, -19.5, 0, 0, 0}, false},
               {"C,19.5,13,13,0,90,0", {19.5, 13, 0, 13, 0, 90}, {-19.5, 13, 0, 13, 90, 180}, true},
               // Both mirrored angles come out negative and are brought into 0..360.
               {"C,27.5,36.9711,5,284.0362,360,0",
                {27.5, 36.9711, 0, 5, 284.0362, 360},
                {-27.5, 36.9711, 0, 5, 180, 255.9638},
                true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    WeldSymbolBuffers b;
    WelAppend(b.WelMoji, b.WelMojiKazu, WelRecord{});  // what an earlier figure left
    RailKeijouPrint(b, nullptr, c.element, 300, 10, 3.5f);
    EXPECT_EQ(b.WelMojiKazu, 0);
    const auto& list = c.arc ? b.WelEn : b.WelSen;
    ASSERT_EQ(c.arc ? b.WelEnKazu : b.WelSenKazu, 2);
    for (int k = 0; k < 2; ++k) {
      const Element& want = k == 0 ? c.first : c.mirror;
      EXPECT_DOUBLE_EQ(list[k].x, want.x);
      EXPECT_DOUBLE_EQ(list[k].y, want.y);
      EXPECT_DOUBLE_EQ(list[k].x2, want.x2);
      EXPECT_DOUBLE_EQ(list[k].r, want.r);
      EXPECT_NEAR(list[k].kaishi, want.a1, 1e-9);
      EXPECT_NEAR(list[k].shuuryou, want.a2, 1e-9);
    }
  }
}

TEST(RailProfiles, ThePreviewDrawsBothHalvesAboutItsCentreLine) {
  WeldSymbolBuffers b;
  RecordingSurface preview;
  preview.Resize(800, 600);
  RailKeijouPrint(b, &preview, "L,0,0,19.5,0,0", 400, 10, 2);
  const auto lines = preview.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(preview.ForeColor(), 0xFF0000);
}

class RailDialog : public ::testing::Test {
 protected:
  Scenario s{Scenario::CanvasOnly{}};
  Form1& f = *s.f;
};

// The 60 kg rail (button 11) as its table gives it: a head 39 wide (the element
// "L,0,0,19.5,0"), a foot line "L,0,174,70.5,174", the height 174 below the head.
TEST_F(RailDialog, TheSixtyKiloRailStandsBelowTheClickedPoint) {
  FormRail d(f);
  Form_Load(d);
  EXPECT_EQ(d.OptRail[11]->Caption(), "60Kg    rail");
  EXPECT_EQ(d.OptRail[0]->Caption(), "JIS    6Kg ");
  OptRail_Click(d, 11);
  EXPECT_EQ(d.form.ActiveControl(), d.CmdEnd);
  const int first = f.SenSaigo + 1;
  const int arcs = f.EnSaigo;
  RailZukeiStock(f, 100, 200);
  ASSERT_GT(f.SenSaigo, first);
  auto has_line = [&](double x1, double y1, double x2, double y2) {
    for (int i = first; i <= f.SenSaigo; ++i) {
      const bool same = std::abs(f.SenX1[i] - x1) < 1e-9 && std::abs(f.SenY1[i] - y1) < 1e-9 &&
                        std::abs(f.SenX2[i] - x2) < 1e-9 && std::abs(f.SenY2[i] - y2) < 1e-9;
      const bool back = std::abs(f.SenX1[i] - x2) < 1e-9 && std::abs(f.SenY1[i] - y2) < 1e-9 &&
                        std::abs(f.SenX2[i] - x1) < 1e-9 && std::abs(f.SenY2[i] - y1) < 1e-9;
      if (same || back) return true;
    }
    return false;
  };
  EXPECT_TRUE(has_line(100, 200, 119.5, 200));  // the head top, both halves
  EXPECT_TRUE(has_line(100, 200, 80.5, 200));
  EXPECT_TRUE(has_line(100, 26, 170.5, 26));  // the foot
  EXPECT_TRUE(has_line(100, 26, 29.5, 26));
  double lowest = 1e9;
  for (int i = first; i <= f.SenSaigo; ++i) lowest = std::min({lowest, f.SenY1[i], f.SenY2[i]});
  EXPECT_DOUBLE_EQ(lowest, 26);
  EXPECT_EQ(f.EnSaigo - arcs, f.WelEnKazu);  // every arc and its mirror
}

TEST_F(RailDialog, OnlyTheLastRailChosenStaysInTheBuffers) {
  FormRail d(f);
  Form_Load(d);
  OptRail_Click(d, 0);
  const int six_kilo = f.WelSenKazu;
  OptRail_Click(d, 11);
  OptRail_Click(d, 0);
  EXPECT_EQ(f.WelSenKazu, six_kilo);
  CmdEnd_Click(d);
  EXPECT_EQ(f.WelSenKazu, six_kilo);  // closing keeps them
  EXPECT_FALSE(d.form.Visible());
}

}  // namespace
}  // namespace vn::test::rail_profiles_test
