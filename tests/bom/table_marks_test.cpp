// Print frames and underlines on the selected block: each command uses the block once, and the
// frame reset clears the data cells only.
#include <gtest/gtest.h>

#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::table_marks_test {
namespace {

class TableMarks : public ::testing::Test {
 protected:
  FormEx& open() {
    mnuTable_Click(f);
    return *f.HyouWindow;
  }
  static void select(FormEx& w, int row1, int col1, int row2, int col2) {
    w.FG1->SetSelection(row1, col1, row2, col2);
    FG1_MouseUp(w, kLeftButton);
  }
  int framed() {
    int n = 0;
    for (int c = 1; c <= f.HyouRetuSu; ++c)
      for (int r = 1; r <= f.HyouGyouSu; ++r)
        n += f.HyouCell[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)].WakuFlag ==
             CellFlag::Yes;
    return n;
  }
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
};

TEST_F(TableMarks, FramesAndUnderlinesMarkTheSelectedBlockOnce) {
  FormEx& w = open();
  select(w, 2, 2, 3, 4);
  w.mnuWaku->Click();
  EXPECT_EQ(framed(), 6);
  EXPECT_EQ(f.HyouCell[4][3].WakuFlag, -1);
  EXPECT_EQ(w.FG1->CellBackColorAt(3, 4), 0xFFA0FF);
  EXPECT_EQ(f.HyouCell[1][2].WakuFlag, 0);
  EXPECT_TRUE(w.FG1->Visible());
  // The block is used up: a second command without a new selection changes nothing.
  w.mnuWakuToru->Click();
  EXPECT_EQ(framed(), 6);
  select(w, 3, 3, 3, 4);
  w.mnuWakuToru->Click();
  EXPECT_EQ(framed(), 4);
  EXPECT_EQ(w.FG1->CellBackColorAt(3, 3), 0xFFFFC0);
  // Undo takes the last removal back.
  HyouModosu(w);
  EXPECT_EQ(framed(), 6);

  select(w, 5, 1, 5, 2);
  w.mnuKasen1->Click();
  EXPECT_EQ(f.HyouCell[2][5].KasenFlag, -1);
  EXPECT_TRUE(w.FG1->CellFontUnderlineAt(5, 1));
  select(w, 5, 2, 5, 2);
  w.mnuUsakujo->Click();
  EXPECT_EQ(f.HyouCell[2][5].KasenFlag, 0);
  EXPECT_EQ(f.HyouCell[1][5].KasenFlag, -1);
  EXPECT_FALSE(w.FG1->CellFontUnderlineAt(5, 2));

  // The reset clears every data cell's frame, and leaves the header row's.
  f.HyouCell[3][0].WakuFlag = CellFlag::Yes;
  w.mnuWakuC->Click();
  EXPECT_EQ(framed(), 0);
  EXPECT_EQ(f.HyouCell[3][0].WakuFlag, -1);
  EXPECT_EQ(w.FG1->CellBackColorAt(2, 2), 0xFFFFC0);
}

}  // namespace
}  // namespace vn::test::table_marks_test
