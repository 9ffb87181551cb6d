// The drawing frame: its size from the drawing's width (or the view's for an empty drawing), the
// title block's rows, the fitted heights of its texts, and the view fitted to it afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "annotate/drawing_frame.h"
#include "model/stores.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::drawing_frame_test {
namespace {

class DrawingFrame : public ::testing::Test {
 protected:
  struct Box {
    double xmin = 1e18, xmax = -1e18, ymin = 1e18, ymax = -1e18;
  };
  Box LinesBox(int first) const {
    Box b;
    for (int i = first; i <= f.SenSaigo; ++i) {
      b.xmin = std::min({b.xmin, f.SenX1[i], f.SenX2[i]});
      b.xmax = std::max({b.xmax, f.SenX1[i], f.SenX2[i]});
      b.ymin = std::min({b.ymin, f.SenY1[i], f.SenY2[i]});
      b.ymax = std::max({b.ymax, f.SenY1[i], f.SenY2[i]});
    }
    return b;
  }
  // The horizontal rules of the title block: lines that end on the frame's right edge.
  int Rules(int first, double right) const {
    int n = 0;
    for (int i = first; i <= f.SenSaigo; ++i)
      n += f.SenY1[i] == f.SenY2[i] && std::abs(std::max(f.SenX1[i], f.SenX2[i]) - right) < 1e-9 &&
           std::abs(f.SenX1[i] - f.SenX2[i]) < (right - LinesBox(first).xmin) * 0.3;
    return n;
  }
  std::vector<const JMojiRecord*> Texts(const std::string& t) const {
    std::vector<const JMojiRecord*> out;
    for (int i = 1; i <= f.MojiKazu; ++i)
      if (f.JMojiTable[i].Text == t) out.push_back(&f.JMojiTable[i]);
    return out;
  }
  Scenario s;
  Form1& f = *s.f;
};

TEST_F(DrawingFrame, AnEmptyDrawingGetsAFrameAsWideAsTheViewAtTheOrigin) {
  const double W = f.GamenHaba;
  s.ui.AnswerModal([](Form&) {});  // the title-block table, closed as it came
  mnuWaku_Click(f);
  const Box b = LinesBox(1);
  EXPECT_NEAR(b.xmin, 0, 1e-9);
  EXPECT_NEAR(b.ymin, 0, 1e-9);
  EXPECT_NEAR(b.xmax, W, 1e-9);
  EXPECT_NEAR(b.ymax, static_cast<float>(W * 0.6785), 1e-6);
  // No part names: eight rows numbered 1 to 8, the block 15 rows high.
  EXPECT_EQ(f.BuhinHyouKazu, 8);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(Texts(std::to_string(k)).size(), 1u) << k;
  EXPECT_TRUE(Texts("9").empty());
  // The rows at h, 3h, 4h and 6h .. 15h.
  EXPECT_EQ(Rules(1, W), 3 + 10);
  // The view fits the frame.
  EXPECT_NEAR(f.GamenCX, W / 2, 1e-6);
  EXPECT_GE(f.GamenHaba, W);
}

TEST_F(DrawingFrame, OnlyTheDrawingsWidthSizesTheFrame) {
  SenStockPub(f, 0, 0, 100, 0, f.GenzaiIro, 0);
  SenStockPub(f, 0, 0, 0, 500, f.GenzaiIro, 0);  // tall: it sticks out above the frame
  const int first = f.SenSaigo + 1;
  s.ui.AnswerModal([](Form&) {});  // the title-block table, closed as it came
  mnuWaku_Click(f);
  const Box b = LinesBox(first);
  EXPECT_NEAR(b.xmax - b.xmin, 140, 1e-9);
  EXPECT_NEAR(b.xmin, -3.5, 1e-9);
  EXPECT_NEAR(b.ymax - b.ymin, static_cast<float>(140 * 0.6785), 1e-6);
}

TEST_F(DrawingFrame, ADrawingWithNoWidthTakesTheViewsWidth) {
  SenStockPub(f, 10, 0, 10, 50, f.GenzaiIro, 0);  // one vertical line
  const int first = f.SenSaigo + 1;
  const double W = f.GamenHaba;
  s.ui.AnswerModal([](Form&) {});  // the title-block table, closed as it came
  mnuWaku_Click(f);
  const Box b = LinesBox(first);
  EXPECT_NEAR(b.xmax - b.xmin, W, 1e-9);
}

TEST_F(DrawingFrame, PartsRowsFitTheirCellsAndSplitAtOneSlash) {
  f.BuhinHyouKazu = 43 + 5;  // more rows than the block holds
  f.BuhinHyou.assign(49, BuhinHyouRecord{});
  f.BuhinHyou[0] = {std::string(30, 'P'), "SS400/t6", "2", "A/B/C", "1"};
  f.BuhinHyou[1] = {"１２３４５６７８９０１２", "SUS304", "", "remark", "2"};
  const double W = 800, r = W / 80;
  f.WakuGyouSu = f.BuhinHyouKazu;
  ZumenWakuSakusei(f, 0, 0, W);
  EXPECT_EQ(f.WakuGyouSu, 43);
  // 43 rows fill the frame: the block's top rule lies on the frame's top edge.
  const double H = static_cast<float>(W * 0.6785);
  int top_rules = 0;
  for (int i = 1; i <= f.SenSaigo; ++i)
    top_rules += std::abs(f.SenY1[i] - H) < 1e-4 && std::abs(f.SenY2[i] - H) < 1e-4;
  EXPECT_EQ(top_rules, 2);  // the frame's top edge and the block's last rule

  struct Case {
    const char* text;
    double height;
  } cases[] = {{"SS400", 0.5 * r},  // two lines from base 0.5 r and 15 cells
               {"t6", 0.5 * r},
               {"A/B/C", r},  // two slashes: one line, a remark's base r
               {"SUS304", 0.8 * r},
               {"remark", r},
               {"１２３４５６７８９０１２", 0.8 * r}};  // 24 bytes: still fits
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto t = Texts(c.text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0]->Takasa, c.height, 1e-5);
  }
  const auto long_name = Texts(std::string(30, 'P'));
  ASSERT_EQ(long_name.size(), 1u);
  EXPECT_NEAR(long_name[0]->Takasa, 24 * 0.8 * r / 30, 1e-5);
  // The second line of the material lies half a column unit below the first.
  EXPECT_NEAR(Texts("SS400")[0]->Y - Texts("t6")[0]->Y, 0.5 * r, 1e-5);
  EXPECT_EQ(Texts("SS400")[0]->Iro, 16776960);
  EXPECT_EQ(Texts("SS400")[0]->Font, "ＭＳ 明朝");
}

TEST_F(DrawingFrame, TitleLinesAreCentredByTheirCharacterCount) {
  f.HyoudaiMeishou1 = "一二三四五六七八九十";
  f.WakuGyouSu = 0;
  const double W = 800, r = W / 80, xL = W - W * 0.25;
  ZumenWakuSakusei(f, 0, 0, W);
  const auto t = Texts(f.HyoudaiMeishou1);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NEAR(t[0]->X, xL + 11 * r - 4 * r, 1e-4);
}

TEST(WakuMojiTakasa, KeepsTheBaseWhileTheTextFitsAndShrinksBeyond) {
  Scenario s{Scenario::TablesOnly{}};
  struct Case {
    const char* text;
    int cells;
    double height;
  } cases[] = {{"", 8, 0}, {"   ", 8, 0}, {"ABCD", 8, 1}, {"  ABCDEFGHIJKLMNOP ", 8, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_NEAR(WakuMojiTakasa(*s.f, 1, c.text, static_cast<std::uint8_t>(c.cells)), c.height,
                1e-12);
  }
  EXPECT_EQ(s.f->MojiText, "ABCDEFGHIJKLMNOP");
}

}  // namespace
}  // namespace vn::test::drawing_frame_test
