// Taking a figure back: erasing one group leaves every other group, and the marked forms of
// the same group, as they were; the part table entry of a taken-back figure is emptied.
#include <gtest/gtest.h>

#include "canvas/canvas_harness.h"
#include "model/stores.h"
#include "nest/nesting.h"

namespace vn::test::group_erase_test {
namespace {

class GroupErase : public CanvasHarness {
 protected:
  // One line, circle, arc, point and text in state `g`; returns their indices.
  struct Members {
    std::int32_t line, circle, arc, point, text;
  };
  Members Add(std::int32_t g) {
    Members m{};
    m.line = Line(0, 0, 10, 0);
    f.SenJoutai[m.line] = g;
    m.circle = Circle(5, 5, 2);
    f.EnJoutai[m.circle] = g;
    m.arc = Circle(5, 5, 3, 30, 60);
    f.EnJoutai[m.arc] = g;
    m.point = Point(1, 1);
    f.TenJoutai[m.point] = g;
    JMojiStock(f, 0, 2, 2, 5, "A");
    m.text = f.MojiKazu;
    f.JMojiTable[m.text].Joutai = g;
    return m;
  }
  std::vector<std::int32_t> States(const Members& m) const {
    return {f.SenJoutai[m.line], f.EnJoutai[m.circle], f.EnJoutai[m.arc], f.TenJoutai[m.point],
            f.JMojiTable[m.text].Joutai};
  }
};

TEST_F(GroupErase, OnlyTheGroupItselfIsErased) {
  const Members g12 = Add(12), g13 = Add(13), marked2 = Add(2012), marked3 = Add(3012),
                plain = Add(1);
  GroopKesu(f, 12);
  EXPECT_EQ(States(g12), std::vector<std::int32_t>(5, 0));
  EXPECT_EQ(States(g13), std::vector<std::int32_t>(5, 13));
  EXPECT_EQ(States(marked2), std::vector<std::int32_t>(5, 2012));
  EXPECT_EQ(States(marked3), std::vector<std::int32_t>(5, 3012));
  EXPECT_EQ(States(plain), std::vector<std::int32_t>(5, 1));
  // The geometry stays where it was: only the state changes.
  EXPECT_DOUBLE_EQ(f.SenX2[g12.line], 10);
  EXPECT_DOUBLE_EQ(f.EnShuuryouKaku[g12.arc], 60);
}

TEST_F(GroupErase, GroupZeroIsTheErasedStateAndChangesNothing) {
  const Members erased = Add(0), plain = Add(1);
  const auto changes = f.HenkouKaunta;
  GroopKesu(f, 0);
  EXPECT_EQ(States(erased), std::vector<std::int32_t>(5, 0));
  EXPECT_EQ(States(plain), std::vector<std::int32_t>(5, 1));
  EXPECT_EQ(f.HenkouKaunta, changes);
}

TEST_F(GroupErase, TheTakenBackEntryOfThePartTableIsFreed) {
  NestPartTableShokika(f);
  f.NestPartTable(3, 0).BuhinTenKazu = 5;
  f.NestPartTable(4, 0).BuhinTenKazu = 7;
  NestPartTenKazuClear(f, 3);
  EXPECT_EQ(f.NestPartTable(3, 0).BuhinTenKazu, 0);
  EXPECT_EQ(f.NestPartTable(4, 0).BuhinTenKazu, 7);
}

}  // namespace
}  // namespace vn::test::group_erase_test
