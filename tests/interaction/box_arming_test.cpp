// The one walk over the rows of value boxes an arming shows, whether the rows come as a list or
// as a fixed-size table padded with empty rows.
#include "interaction/box_arming.h"

#include <iterator>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::box_arming_test {
namespace {

struct BoxArmingTest : testing::Test {
  void SetUp() override {
    for (TextBox* t : {f.Textx, f.Texty, f.Textr}) {
      t->SetVisible(false);
      t->SetText("kept");
    }
    for (Label* l : {f.lblx, f.lbly, f.lblr}) {
      l->SetVisible(false);
      l->SetCaption("kept");
    }
  }
  test::Scenario s;
  Form1& f = *s.f;
};

TEST_F(BoxArmingTest, AnEmptyRowEndsATableAndAbsentPartsKeepWhatTheyHold) {
  const ArmedBox rows[4] = {{&Form1::Textx, &Form1::lblx, "x", "7"},
                            {&Form1::Texty, nullptr},
                            {},
                            {&Form1::Textr, &Form1::lblr, "r", "1"}};
  ShowBoxes(f, std::begin(rows), std::end(rows));
  EXPECT_TRUE(f.Textx->Visible());
  EXPECT_TRUE(f.lblx->Visible());
  EXPECT_EQ(f.lblx->Caption(), "x");
  EXPECT_EQ(f.Textx->Text(), "7");
  // No label in the row: the box's own label is left alone, and its text stays.
  EXPECT_TRUE(f.Texty->Visible());
  EXPECT_FALSE(f.lbly->Visible());
  EXPECT_EQ(f.Texty->Text(), "kept");
  // Past the empty row nothing is shown.
  EXPECT_FALSE(f.Textr->Visible());
  EXPECT_FALSE(f.lblr->Visible());
  EXPECT_EQ(f.Textr->Text(), "kept");
}

}  // namespace
}  // namespace vn::box_arming_test
