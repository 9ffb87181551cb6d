// Figures drawn inside others when nesting automatically: a plate's cut-out, a part drawn in that
// cut-out (with cut-outs of its own), discs in the scrap and round cut-outs, a disc with a cut-out.
// Each figure is one part, placed once with everything inside it where it was drawn; nothing is
// nested on its own, lost or doubled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nest_true_sheet_kit.h"

namespace vn::test::part_in_part_test {
namespace {

using PartInPart = TrueSheet;

std::vector<Piece> square(double x, double y, double w, double h) {
  return polygon_pieces({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

TEST_F(PartInPart, AFigureIsPlacedOnceWithWhatItHolds) {
  struct Case {
    const char* name;
    TruePart figure;
  };
  std::vector<Case> cases;
  {
    TruePart p = polygon_part({{0, -300}, {200, -300}, {200, -150}, {0, -150}});
    p.inner = {square(50, -270, 100, 80), square(70, -250, 40, 30)};
    cases.push_back({"a part in a plate's cut-out", p});
  }
  {
    TruePart p = polygon_part({{0, -300}, {200, -300}, {200, -150}, {0, -150}});
    p.inner = {square(20, -280, 160, 110), square(30, -270, 100, 80), square(50, -250, 30, 30)};
    p.inner_discs = {{{160, -200}, 8}};
    cases.push_back({"three levels and a disc in the scrap", p});
  }
  {
    TruePart p = polygon_part({{0, -300}, {200, -300}, {200, -150}, {0, -150}});
    p.inner_discs = {{{25, -170}, 6}, {{175, -280}, 6}};
    cases.push_back({"round cut-outs drawn cyan", p});
  }
  {
    TruePart d = disc_part({500, -250}, 40);
    d.holes.clear();
    d.inner = {square(490, -230, 20, 15)};
    cases.push_back({"a disc with a square cut-out", d});
  }
  {
    TruePart d = disc_part({500, -250}, 40);
    d.holes.clear();
    d.inner_discs = {{{500, -250}, 12}};
    cases.push_back({"a ring drawn as two cyan circles", d});
  }
  {
    TruePart d = disc_part({500, -250}, 40);
    d.holes.clear();
    d.inner = {square(475, -265, 50, 30)};
    d.inner_discs = {{{500, -250}, 6}};
    cases.push_back({"a disc in a disc's cut-out", d});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Sheet(420, 300, "4", "2", "90");
    Draw(c.figure);
    Draw(polygon_part({{300, -300}, {360, -300}, {360, -250}, {300, -250}}));
    Run();
    EXPECT_EQ(Check(4, 4), 2);
    EXPECT_NE(s.prompt().find("種類 2　ネスティング総数 2"), std::string::npos) << s.prompt();
    EXPECT_EQ(pieces_drawn(f), pieces_of(parts)) << "every piece drawn once";
  }
}

}  // namespace
}  // namespace vn::test::part_in_part_test
