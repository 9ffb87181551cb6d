// The edge a finish symbol stands on: a line of the drawing under the click, else a dimension
// line there.
#include "annotate/dimension_harness.h"

namespace vn::test::finish_symbol_edge_test {
namespace {

class FinishSymbolEdge : public DimensionHarness {};

TEST_F(FinishSymbolEdge, ADimensionLineServesWhenNoLineOfTheDrawingIsUnderTheClick) {
  struct Case {
    bool drawing_line;
  } cases[] = {{false}, {true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawing_line);
    SetUp();
    Linear(1, 0, 0, 30, 0, 15, 20);
    SunpouKariKettei(f, 1, 0);
    const std::int32_t plain = c.drawing_line ? Line(-10, 20.5, 50, 20.5) : 0;
    f.KigouMode = KigouMode::On;
    Press(kLeftButton, 15, 20.2f);
    ASSERT_GE(f.Senhozon.Upper(), 0);
    const std::int32_t edge = f.Senhozon[0];
    if (c.drawing_line) {
      EXPECT_EQ(edge, plain);
    } else {
      ASSERT_NE(edge, 0);
      EXPECT_EQ(f.SenJoutai[edge], 201);
      EXPECT_EQ(f.SenY1[edge], 20);
    }
  }
}

TEST_F(FinishSymbolEdge, NothingUnderTheClickPicksNothing) {
  Linear(1, 0, 0, 30, 0, 15, 20);
  SunpouKariKettei(f, 1, 0);
  f.KigouMode = KigouMode::On;
  Press(kLeftButton, 100, -100);
  EXPECT_TRUE(f.Senhozon.Upper() < 0 || f.Senhozon[0] == 0);
}

}  // namespace
}  // namespace vn::test::finish_symbol_edge_test
