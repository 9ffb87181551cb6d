// The flange of the piping palette and the flange of the catalogue's flange window are one: for
// every pressure class and every main size of the palette, the palette's outside diameter and
// thickness are what the flange window shows for the same class and nominal size, and the
// palette refuses a size the window has no flange for.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "base/numeric.h"
#include "catalog/flange_window.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::flange_tables_test {
namespace {

struct Flange {
  bool exists = false;
  float od = 0, t = 0;
};

class FlangeTables : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override {
    HaikanPaletteClose(f);
    SteelSection = {};
  }

  // What the flange window shows for the class caption and the nominal size (none when the
  // window has no button for the size or no flange there).
  Flange Catalogue(const std::string& pressure, const std::string& size) {
    FormFrang w{f};
    Form_Load(w);
    int k = -1, a = -1;
    for (int i = 0; i < kFlangeClasses; ++i)
      if (w.OptK[static_cast<std::size_t>(i)]->Caption() == pressure) k = i;
    for (int i = 0; i < kFlangeSizes; ++i)
      if (w.OptA[static_cast<std::size_t>(i)]->Caption() == size) a = i;
    if (k < 0 || a < 0) return {};
    w.OptK[static_cast<std::size_t>(k)]->Press();
    w.OptA[static_cast<std::size_t>(a)]->Press();
    if (SteelSection.ZaiT == 0) return {};
    return {true, SteelSection.ZaiR, SteelSection.ZaiT};
  }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
};

TEST_F(FlangeTables, ThePaletteFlangeIsTheCatalogueFlangeForEveryClassAndSize) {
  HaikanPaletteClose(f);
  FormHaikan& probe = HaikanPalette(f);
  const int classes = probe.ComboKg->ListCount(), sizes = probe.ComboPipe1->ListCount();
  ASSERT_EQ(classes, 7);
  int same = 0, refused = 0;
  for (int k = 0; k < classes; ++k)
    for (int m = 0; m < sizes; ++m) {
      HaikanPaletteClose(f);
      FormHaikan& w = HaikanPalette(f);
      const std::string pressure = w.ComboKg->List(k);
      const std::string size = FormatGeneral(LeadingNumber(w.ComboPipe1->List(m)));
      SCOPED_TRACE(pressure + " " + size + "A");
      const Flange want = Catalogue(pressure, size);
      s.ui.messages.clear();
      SteelSection = {};
      w.ComboPipe1->SetListIndex(m);
      w.ComboKg->SetListIndex(k);
      w.TextF->SetText("5");
      w.TextPakkn->SetText("3");
      w.ComboF->SetListIndex(0);
      if (!want.exists) {
        ++refused;
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0].prompt, "規格がありません。再度母菅呼径を選択してください。");
        continue;
      }
      ++same;
      EXPECT_TRUE(s.ui.messages.empty()) << s.ui.messages.front().prompt;
      EXPECT_EQ(SteelSection.ZaiA, want.od);
      EXPECT_EQ(SteelSection.ZaiT1, want.t);
      EXPECT_EQ(f.HaikanBuhinNo, 17 + k);
    }
  EXPECT_GT(same, 150);
  EXPECT_GT(refused, 50);
}

// The sizes of the Japanese flange standard that the two tables disagreed on, as the standard
// gives them (outside diameter / thickness).
TEST_F(FlangeTables, TwoHundredAOfEachClassHasTheStandardsDiameter) {
  const struct {
    int pressure_index;
    float od, t;
  } cases[] = {{0, 320, 20}, {1, 330, 22}, {2, 350, 26}};
  for (const auto& c : cases) {
    HaikanPaletteClose(f);
    FormHaikan& w = HaikanPalette(f);
    SCOPED_TRACE(w.ComboKg->List(c.pressure_index));
    w.ComboPipe1->SetListIndex(15);  // 200A
    ASSERT_EQ(w.ComboPipe1->List(15).rfind("200A", 0), 0u);
    w.ComboKg->SetListIndex(c.pressure_index);
    w.ComboF->SetListIndex(0);
    EXPECT_EQ(SteelSection.ZaiA, c.od);
    EXPECT_EQ(SteelSection.ZaiT1, c.t);
  }
}

}  // namespace
}  // namespace vn::test::flange_tables_test
