// Figure composition's plate thickness typed into the x box: the first of the thirteen rows of
// the bend table with that thickness gives the neutral-plane distance in the y box.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::composition_thickness_test {
namespace {

TEST(CompositionThickness, TheFirstOfTheThirteenRowsWithTheTypedThicknessGivesTheDistance) {
  test::Scenario s;  // a new program folder: the built-in table
  Form1& f = *s.f;
  f.GoItaatu[3] = 2.3f;  // the same thickness as row 4, with its own distance
  f.GoKyori[3] = 0.9f;
  f.GoItaatu[12] = 1.6f;  // the same thickness as row 2, further down
  f.GoKyori[12] = 0.8f;
  f.GoItaatu[13] = 7.5f;  // the current pair is no row of the table
  f.GoKyori[13] = 0.6f;
  struct Case {
    const char* typed;
    const char* distance;  // nullptr: the y box and the distance keep what they held
  };
  const Case cases[] = {{"1.60", "0.2"}, {"1.61", nullptr}, {"2.3", "0.9"}, {"7.5", nullptr},
                        {"1.0", "0"},    {"0.8*2", "0.2"},  {"4", "0.7"},   {"-1.6", nullptr}};
  for (const Case& c : cases) {
    s.press(f.mnuGOUSEIGo);
    f.GouseiKyori = 0.45f;
    f.Texty->SetText("0.45");
    s.type(f.Textx, c.typed);
    const std::string shown = c.distance ? c.distance : "0.45";
    EXPECT_EQ(f.Texty->Text(), shown) << c.typed;
    EXPECT_EQ(f.GouseiKyori, c.distance ? std::stof(c.distance) : 0.45f) << c.typed;
    EXPECT_EQ(s.focused(), "Texty") << c.typed;
    EXPECT_EQ(f.Texty->SelStart(), 0) << c.typed;
    EXPECT_EQ(f.Texty->SelLength(), static_cast<int>(shown.size())) << c.typed;
  }
  // The table itself is only read.
  EXPECT_EQ(f.GoItaatu[13], 7.5f);
  EXPECT_EQ(f.GoKyori[2], 0.2f);
}

}  // namespace
}  // namespace vn::composition_thickness_test
