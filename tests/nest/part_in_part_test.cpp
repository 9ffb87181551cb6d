// Figures drawn inside others when nesting automatically: a plate's cut-out, a part drawn in that
// cut-out (with cut-outs of its own), discs in the scrap and round cut-outs, a disc with a cut-out.
// Each figure is one part, placed once with everything inside it where it was drawn; nothing is
// nested on its own, lost or doubled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/keyboard.h"
#include "nest_true_sheet_kit.h"

namespace vn::test::part_in_part_test {
namespace {

using PartInPart = TrueSheet;

// Where every line and circle of the drawing lies.
std::vector<double> positions(const Form1& f) {
  std::vector<double> out;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    out.insert(out.end(), {f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) out.insert(out.end(), {f.EnCX[i], f.EnCY[i]});
  return out;
}

TEST_F(PartInPart, AFigureIsPlacedOnceWithWhatItHolds) {
  struct Case {
    const char* name;
    TruePart figure;
  };
  std::vector<Case> cases;
  {
    TruePart p = polygon_part({{0, -300}, {200, -300}, {200, -150}, {0, -150}});
    p.inner = {rect_pieces(50, -270, 100, 80), rect_pieces(70, -250, 40, 30)};
    cases.push_back({"a part in a plate's cut-out", p});
  }
  {
    TruePart p = polygon_part({{0, -300}, {200, -300}, {200, -150}, {0, -150}});
    p.inner = {rect_pieces(20, -280, 160, 110), rect_pieces(30, -270, 100, 80),
               rect_pieces(50, -250, 30, 30)};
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
    d.inner = {rect_pieces(490, -230, 20, 15)};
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
    d.inner = {rect_pieces(475, -265, 50, 30)};
    d.inner_discs = {{{500, -250}, 6}};
    cases.push_back({"a disc in a disc's cut-out", d});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Sheet(420, 300, "4", "2", "90");
    Draw(c.figure);
    Draw(polygon_part({{300, -300}, {360, -300}, {360, -250}, {300, -250}}));
    const std::vector<double> drawn = positions(f);
    Run();
    EXPECT_EQ(Check(4, 4), 2);
    EXPECT_NE(s.prompt().find("種類 2　ネスティング総数 2"), std::string::npos) << s.prompt();
    EXPECT_EQ(pieces_drawn(f), pieces_of(parts)) << "every piece drawn once";
    // Esc takes the run back: every piece, inner ones too, returns to where it was drawn.
    WireKeyboard(f);
    s.key(kKeyEscape);
    const std::vector<double> back = positions(f);
    ASSERT_EQ(back.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(back[i], drawn[i], 1e-9) << i;
  }
}

}  // namespace
}  // namespace vn::test::part_in_part_test

namespace vn::test::part_in_part_test {
namespace {

// Manual nesting copies the clicked plate with its cut-out, the part drawn in the cut-out and a
// disc in the scrap, all where they were drawn relative to the plate: the copy is the figure
// carried by one move (found from the copy's box), on the sheet the gap from its edge.
TEST_F(PartInPart, AManualCopyHoldsWhatItsFigureHolds) {
  WhiteRect(0, 0, 300, 200);
  Boxes("1", "4", "2");
  f.textk->SetText("180");
  Left(0, 30);
  ASSERT_EQ(f.NestMode, NestMode::OnSheet);
  TruePart p = polygon_part({{0, -300}, {200, -300}, {200, -150}, {0, -150}});
  p.inner = {rect_pieces(50, -270, 100, 80), rect_pieces(70, -250, 40, 30)};
  p.inner_discs = {{{130, -230}, 8}};
  draw_part(f, p);
  const std::int32_t lines = f.SenSaigo, circles = f.EnSaigo;
  Left(100, -300);
  const std::int32_t g = f.NestGroopBangou;
  ASSERT_TRUE(IsGroopCode(g)) << s.prompt();
  double x0 = 1e9, y0 = 1e9;
  int copied_lines = 0, copied_circles = 0;
  for (std::int32_t i = lines + 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != g) continue;
    ++copied_lines;
    x0 = std::min({x0, f.SenX1[i], f.SenX2[i]});
    y0 = std::min({y0, f.SenY1[i], f.SenY2[i]});
  }
  for (std::int32_t i = circles + 1; i <= f.EnSaigo; ++i)
    copied_circles += f.EnJoutai[i] == g ? 1 : 0;
  EXPECT_EQ(copied_lines, 12);
  EXPECT_EQ(copied_circles, 1);
  EXPECT_GE(x0, 4 - 0.01);
  EXPECT_GE(y0, 4 - 0.01);
  NestPart moved;
  moved.MotoX = 0;
  moved.MotoY = -300;
  moved.OkiX = static_cast<std::int32_t>(std::lround(x0));
  moved.OkiY = static_cast<std::int32_t>(std::lround(y0));
  EXPECT_TRUE(drawing_holds(f, placed_part(moved, p))) << "copied at " << x0 << ", " << y0;
}

}  // namespace
}  // namespace vn::test::part_in_part_test
