// The flange window: each pick of a class and a size shows the flange's seven dimensions,
// fills SteelSection and writes the summary into the prompt box at once, or shows that the
// table holds no flange for it and leaves everything at 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "catalog/flange_window.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::flange_window_test {
namespace {

constexpr const char* kNoData = "データーが存在しません";

class FlangeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    SteelSection = {1, 2, 3, 4, 5, 6, 7};
    Form_Load(w);
  }
  void TearDown() override { SteelSection = {}; }
  void pick(int k, int a) {
    w.OptK[static_cast<std::size_t>(k)]->Press();
    w.OptA[static_cast<std::size_t>(a)]->Press();
  }
  // Fields 0 to 6 of the pick as SteelSection holds them.
  static std::array<float, 7> fields() {
    const SteelSectionRecord& s = SteelSection;
    return {s.ZaiA, s.ZaiB, s.ZaiR, s.ZaiT, s.ZaiR2, s.ZaiT1, s.ZaiT2};
  }
  std::string labels() const {
    std::string out;
    for (const Label* l : w.Lbl) out += l->Caption() + "|";
    return out;
  }

  Scenario s;
  Form1& f = *s.f;
  FormFrang w{f};
};

TEST_F(FlangeWindow, TheWindowOpensOnTenAtTenK) {
  EXPECT_EQ(fields(), (std::array<float, 7>{10, 17.3f, 90, 12, 65, 4, 15}));
  EXPECT_EQ(labels(), "10|17.3|90|12|65|4|15|");
  EXPECT_EQ(w.Labelk->Caption(), "(10K)");
  EXPECT_EQ(w.Labelcoment->Caption(), "");
  EXPECT_EQ(s.prompt(), "　呼び径10　鋼管外径17.3　Ｆ外径90  厚さ12　P.C.D65　穴数4　穴径15");
  EXPECT_TRUE(w.OptK[0]->Value());
  EXPECT_TRUE(w.OptA[0]->Value());
  EXPECT_EQ(w.form.Caption(), "フランジ");
  EXPECT_EQ(w.FrangSunpouHyou.size(), 245u);
}

TEST_F(FlangeWindow, EachPickShowsItsRecord) {
  struct Case {
    int k, a;
    const char* labels;
    std::array<float, 7> want;
  };
  const Case cases[] = {
      {0, 6, "50|60.5|155|16|120|4|19|", {50, 60.5f, 155, 16, 120, 4, 19}},
      {1, 3, "25|34|95|10|75|4|12|", {25, 34, 95, 10, 75, 4, 12}},
      {2, 21, "500|508.0|730|42|660|20|33|", {500, 508, 730, 42, 660, 20, 33}},
      {6, 19, "400|406.4|680|89|590|16|46|", {400, 406.4f, 680, 89, 590, 16, 46}},
      {0, 34, "1500|1524.0|1795|50|1700|40|45|", {1500, 1524, 1795, 50, 1700, 40, 45}},
      {1, 34, "1500|1524.0|1730|36|1660|36|33|", {1500, 1524, 1730, 36, 1660, 36, 33}},
      {4, 0, "10|17.3|110|16|75|4|19|", {10, 17.3f, 110, 16, 75, 4, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labels);
    pick(c.k, c.a);
    EXPECT_EQ(labels(), c.labels);
    EXPECT_EQ(fields(), c.want);
    EXPECT_EQ(w.Labelk->Caption(), std::string("(") + flange_class_caption(c.k) + ")");
    EXPECT_EQ(w.Labelcoment->Caption(), "");
  }
  // The pipe's diameter as the table writes it, in the summary too.
  pick(2, 21);
  EXPECT_EQ(s.prompt(), "　呼び径500　鋼管外径508.0　Ｆ外径730  厚さ42　P.C.D660　穴数20　穴径33");
}

// The picks without a flange, and the 5K flange of 225, whose outside diameter the table lacks.
TEST_F(FlangeWindow, APickWithoutAFlangeShowsTheMessageAndLeavesEverythingAtZero) {
  auto size = [](const char* caption) {
    for (int a = 0; a < kFlangeSizes; ++a)
      if (std::string(flange_size_caption(a)) == caption) return a;
    return -1;
  };
  std::vector<std::pair<int, int>> none;
  for (int k = 2; k <= 6; ++k) none.push_back({k, size("175")}), none.push_back({k, size("225")});
  for (int a = size("650"); a < kFlangeSizes; ++a) none.push_back({2, a}), none.push_back({3, a});
  for (int k = 4; k <= 6; ++k)
    for (int a = size("450"); a < kFlangeSizes; ++a) none.push_back({k, a});
  none.push_back({5, 0});
  none.push_back({6, 0});
  none.push_back({1, size("225")});
  ASSERT_EQ(none.size(), 80u);
  int complete = 0;
  for (int k = 0; k < kFlangeClasses; ++k) {
    for (int a = 0; a < kFlangeSizes; ++a) {
      pick(k, a);
      const bool missing = std::find(none.begin(), none.end(), std::pair{k, a}) != none.end();
      SCOPED_TRACE(std::string(flange_size_caption(a)) + " at " + flange_class_caption(k));
      EXPECT_EQ(w.Labelcoment->Caption(), missing ? kNoData : "");
      EXPECT_EQ(w.Lbl[0]->Caption(), flange_size_caption(a));
      EXPECT_FALSE(w.Lbl[1]->Caption().empty());
      if (!missing) {
        ++complete;
        EXPECT_NE(SteelSection.ZaiT, 0);
        continue;
      }
      EXPECT_EQ(fields(), (std::array<float, 7>{}));
      EXPECT_EQ(s.prompt(), "");
      EXPECT_EQ(w.Labelk->Caption(), std::string("(") + flange_class_caption(k) + ")");
    }
  }
  EXPECT_EQ(complete, 165);
  pick(1, size("225"));
  EXPECT_EQ(labels(), "225|241.8||20|305|12|23|");
  pick(3, size("175"));
  EXPECT_EQ(labels(), "175|190.7||||||");
}

// The class and the size are picked apart: changing one keeps the other.
TEST_F(FlangeWindow, ChangingTheClassKeepsTheSize) {
  pick(2, 23);  // 600 at 16K
  EXPECT_EQ(SteelSection.ZaiR, 845);
  w.OptK[4]->Press();  // 30K
  EXPECT_EQ(w.Labelcoment->Caption(), kNoData);
  EXPECT_EQ(w.Labelk->Caption(), "(30K)");
  w.OptK[0]->Press();  // 10K
  EXPECT_EQ(w.Labelcoment->Caption(), "");
  EXPECT_EQ(labels(), "600|609.6|795|32|730|24|33|");
  w.OptA[0]->Press();
  EXPECT_EQ(SteelSection.ZaiR, 90);
}

TEST_F(FlangeWindow, TheButtonsStandInTwoRowsInTheirFrames) {
  EXPECT_EQ(w.OptK[3]->Container(), w.Framek);
  EXPECT_EQ(w.OptA[30]->Container(), w.FrameA);
  EXPECT_EQ(w.OptA[17]->Top(), w.OptA[0]->Top());
  EXPECT_GT(w.OptA[18]->Top(), w.OptA[17]->Top());
  EXPECT_EQ(w.OptA[18]->Left(), w.OptA[0]->Left());
  EXPECT_LT(w.OptK[6]->Left() + w.OptK[6]->Width(), w.Framek->Width());
  EXPECT_LT(w.OptA[17]->Left() + w.OptA[17]->Width(), w.FrameA->Width());
  w.Command1->Press();
  EXPECT_FALSE(w.form.Visible());
}

}  // namespace
}  // namespace vn::test::flange_window_test
