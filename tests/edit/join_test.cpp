// Joining a traced chain of lines and arcs whose neighbours almost meet.
#include <gtest/gtest.h>

#include "edit/edit_harness.h"
#include "edit/join.h"

namespace vn::test::join_test {
namespace {

class Join : public EditHarness {
 protected:
  void SetUp() override {
    EditHarness::SetUp();
    f.ZukeiShurui = ZukeiShurui::LineJoin;
    bx.SetText("0.01");
  }
  void Chain(std::initializer_list<LoopElement> els, bool closed) {
    f.LoopGenzai.Redim(static_cast<long long>(els.size()) + 2);
    std::int32_t i = 0;
    for (const LoopElement& e : els) f.LoopGenzai[i++] = e;
    f.LoopKazu = i;
    f.LoopTojiFlag = closed ? 1 : 0;
  }
};

TEST_F(Join, GapAndOverlapCloseAtTheCrossing) {
  const std::int32_t a = OwnLine(0, 0, 10, 0), b = OwnLine(10.005, 0.003, 10.005, 10);
  Chain({{1, a}, {1, b}}, false);
  SenEnRenketsu(f);
  EXPECT_EQ(f.Text1->Text(), "線・円連結ＯＫ");
  EXPECT_EQ(NewLines().size(), 2u);
  EXPECT_TRUE(HasLine(0, 0, 10.005, 0, 1e-9));
  EXPECT_TRUE(HasLine(10.005, 0, 10.005, 10, 1e-9));
  EXPECT_EQ(f.SenWhiteFlag[a], WhiteFlag::Blanked);
  EXPECT_EQ(f.SenKesuMode, 1);
}

TEST_F(Join, ClosedSquareMeetsAtEveryCorner) {
  const std::int32_t e[4] = {OwnLine(0.004, 0, 20, 0), OwnLine(20, 0.003, 20, 20),
                             OwnLine(19.996, 20, 0, 20), OwnLine(0, 19.997, 0, 0.002)};
  Chain({{1, e[0]}, {1, e[1]}, {1, e[2]}, {1, e[3]}}, true);
  SenEnRenketsu(f);
  EXPECT_EQ(NewLines().size(), 4u);
  EXPECT_TRUE(HasLine(0, 0, 20, 0, 1e-9));  // the first line's start moved too
  EXPECT_TRUE(HasLine(20, 0, 20, 20, 1e-9));
  EXPECT_TRUE(HasLine(0, 20, 20, 20, 1e-9));
  EXPECT_TRUE(HasLine(0, 0, 0, 20, 1e-9));
}

TEST_F(Join, CollinearLinesGetAPointAtTheGap) {
  const std::int32_t a = OwnLine(0, 0, 10, 0), b = OwnLine(10.005, 0, 20, 0);
  Chain({{1, a}, {1, b}}, false);
  SenEnRenketsu(f);
  EXPECT_EQ(f.Text1->Text(), "線・円連結ＯＫ");
  EXPECT_TRUE(NewLines().empty());  // neither line met its neighbour: both stay as they are
  ASSERT_EQ(f.TenJoutai[f.TenSaigo], 3);
  EXPECT_DOUBLE_EQ(f.TenX[f.TenSaigo], 10.005);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiPlain);
}

TEST_F(Join, ASingleElementCannotBeJoined) {
  Chain({{1, OwnLine(0, 0, 10, 0)}}, false);
  SenEnRenketsu(f);
  EXPECT_EQ(f.Text1->Text(), "線連結できない");
  EXPECT_TRUE(NewLines().empty());
}

}  // namespace
}  // namespace vn::test::join_test
