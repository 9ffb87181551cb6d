// The copy that figure composition makes of its moving figure through the manual placement's
// outline step: the traced outline and what lies inside it (circles, points, texts) copied once
// in place as one new group, the figures copied from and those set aside by the trace plain
// again, no placement; and with every group number taken the copies are erased and no group is
// left.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "nc/nc_path.h"
#include "nc/part_conversion.h"
#include "nest/manual_placement.h"
#include "outline/outline_harness.h"
#include "platform/controls.h"
#include "state/state_codes.h"

namespace vn::test::composition_copy_test {
namespace {

class CompositionCopy : public OutlineHarness {
 protected:
  void SetUp() override {
    OutlineHarness::SetUp();
    f.GouseiMode = GouseiMode::Compose;
    // The moving figure: a rectangle with a hole, a point and a text inside.
    Rectangle(0, -60, 100, -30);
    hole = PlainArc(20, -45, 5, 0, 360, kGreenC);
    f.PenCX = 80;
    f.PenCY = -45;
    TenStock(f);
    point = f.StockNo;
    f.TenJoutai[point] = kJoutaiPlain;
    text = AddTextAt(50, -45);
    // Apart from it: another rectangle and a text, which the trace sets aside.
    Rectangle(200, -60, 260, -30);
    far_text = AddTextAt(300, 0);
  }
  // Traces the outline from its bottom edge, as the composition's second click does.
  void Trace() {
    PickLine(1);
    NcPathClear(f);
    GaikeiLoopSet(f);
    ASSERT_EQ(f.LoopTojiFlag, 1);
  }
  int CountState(std::int32_t s) const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == s;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) n += f.EnJoutai[i] == s;
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i) n += f.TenJoutai[i] == s;
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i) n += f.JMojiTable[i].Joutai == s;
    return n;
  }
  std::int32_t hole = 0, point = 0, text = 0, far_text = 0;
};

TEST_F(CompositionCopy, TheMovingFigureIsCopiedInPlaceAsOneNewGroupAndNotPlaced) {
  Trace();
  const std::int32_t lines = f.SenSaigo, circles = f.EnSaigo, points = f.TenSaigo,
                     texts = f.MojiKazu, parts = f.NestPartKazu;
  NestTeLoopSet(f);
  const std::int32_t g = f.NestGroopBangou;
  ASSERT_GE(g, 10);
  EXPECT_EQ(f.Groopkk, g);

  // One copy of each of the figure's entities, on the same place, in the group.
  ASSERT_EQ(f.SenSaigo, lines + 4);
  for (std::int32_t k = 0; k < 4; ++k) {
    const std::int32_t o = 1 + k, c = lines + 1 + k;
    EXPECT_EQ(f.SenJoutai[c], g) << k;
    EXPECT_EQ(f.SenJoutai[o], kJoutaiPlain) << k;
    bool same = false;
    for (std::int32_t i = lines + 1; i <= f.SenSaigo; ++i)
      same |= f.SenX1[i] == f.SenX1[o] && f.SenY1[i] == f.SenY1[o] && f.SenX2[i] == f.SenX2[o] &&
              f.SenY2[i] == f.SenY2[o];
    EXPECT_TRUE(same) << "line " << o;
  }
  ASSERT_EQ(f.EnSaigo, circles + 1);
  EXPECT_EQ(f.EnJoutai[f.EnSaigo], g);
  EXPECT_EQ(f.EnCX[f.EnSaigo], 20);
  EXPECT_EQ(f.EnCY[f.EnSaigo], -45);
  EXPECT_EQ(f.EnR[f.EnSaigo], 5);
  EXPECT_EQ(f.EnJoutai[hole], kJoutaiPlain);
  ASSERT_EQ(f.TenSaigo, points + 1);
  EXPECT_EQ(f.TenJoutai[f.TenSaigo], g);
  EXPECT_EQ(f.TenX[f.TenSaigo], 80);
  EXPECT_EQ(f.TenJoutai[point], kJoutaiPlain);
  ASSERT_EQ(f.MojiKazu, texts + 1);
  EXPECT_EQ(f.JMojiTable[f.MojiKazu].Joutai, g);
  EXPECT_EQ(f.JMojiTable[f.MojiKazu].X, 50);
  EXPECT_EQ(f.JMojiTable[f.MojiKazu].Text, "A");
  EXPECT_EQ(f.JMojiTable[text].Joutai, kJoutaiPlain);

  // What the trace set aside is plain again and has no copy; nothing is left selected or
  // waiting to be grouped.
  for (std::int32_t i = 5; i <= 8; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain) << i;
  EXPECT_EQ(f.JMojiTable[far_text].Joutai, kJoutaiPlain);
  for (const std::int32_t s : {kJoutaiSelected, kJoutaiSetAside, kJoutaiCopyWaiting})
    EXPECT_EQ(CountState(s), 0) << s;
  EXPECT_EQ(CountState(g), 7);

  // No placement: no part column, no raster, and the prompt is not the placement's.
  EXPECT_EQ(f.NestPartKazu, parts);
  EXPECT_LT(f.NestGrid.ColumnUpper(), 0);
  EXPECT_EQ(f.Text1->Text().find("ネスティング"), std::string::npos) << f.Text1->Text();
  EXPECT_EQ(f.Text1->Text().find("枠内に入りません"), std::string::npos) << f.Text1->Text();
}

TEST_F(CompositionCopy, WithEveryGroupNumberTakenTheCopiesAreErasedAndNoGroupIsMade) {
  // A point of the last group, 199, elsewhere: the next number would be 200, which is no group
  // number (it is a dimension's code).
  f.PenCX = 500;
  f.PenCY = 500;
  TenStock(f);
  const std::int32_t taken = f.StockNo;
  f.TenJoutai[taken] = kGroopLast;
  Trace();
  const std::int32_t lines = f.SenSaigo, circles = f.EnSaigo, texts = f.MojiKazu;
  NestTeLoopSet(f);
  EXPECT_EQ(f.NestGroopBangou, 0);
  EXPECT_EQ(f.Text1->Text(), "グループ番号が１００を越えました");
  for (std::int32_t i = lines + 1; i <= f.SenSaigo; ++i)
    EXPECT_EQ(f.SenJoutai[i], kJoutaiErased) << i;
  for (std::int32_t i = circles + 1; i <= f.EnSaigo; ++i) EXPECT_EQ(f.EnJoutai[i], kJoutaiErased);
  for (std::int32_t i = texts + 1; i <= f.MojiKazu; ++i)
    EXPECT_EQ(f.JMojiTable[i].Joutai, kJoutaiErased);
  for (std::int32_t i = 1; i <= 8; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain) << i;
  EXPECT_EQ(f.EnJoutai[hole], kJoutaiPlain);
  EXPECT_EQ(f.JMojiTable[text].Joutai, kJoutaiPlain);
  EXPECT_EQ(f.TenJoutai[taken], kGroopLast);
  for (const std::int32_t s : {kJoutaiSelected, kJoutaiSetAside, kJoutaiCopyWaiting})
    EXPECT_EQ(CountState(s), 0) << s;
}

}  // namespace
}  // namespace vn::test::composition_copy_test
