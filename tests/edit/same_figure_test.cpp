// The same-figure check on a loaded main window: two grouped squares, the second turned by 90
// degrees and moved, clicked at corresponding corners.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "interaction/command_reset.h"
#include "app/command_window.h"
#include "state/form1.h"
#include "canvas/mouse_down.h"
#include "edit/commands/attributes.h"
#include "state/state_codes.h"
#include "model/drawing_builders.h"
#include "model/stores.h"
#include "platform/controls.h"

namespace vn::same_figure_test {
namespace {

using test::CommandWindow;

struct Seg {
  double x1, y1, x2, y2;
};

// A 10 x 10 square at the origin, and its image turned by 90 degrees and moved to (100, 0).
const std::vector<Seg> kFirst = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}};
std::vector<Seg> turned(const std::vector<Seg>& v) {
  std::vector<Seg> out;
  for (const Seg& s : v) out.push_back({100 - s.y1, s.x1, 100 - s.y2, s.x2});
  return out;
}

void press(Form1& f, float x, float y) { Picmain_MouseDown(f, 1, 0, x, y); }

// Stores both figures and groups them (the first x < 50 as group 10, the second as 11).
void draw(Form1& f, const std::vector<Seg>& first, const std::vector<Seg>& second,
          bool extra_point = false) {
  for (const Seg& s : first) SenStockPub(f, s.x1, s.y1, s.x2, s.y2, 255, 0);
  for (const Seg& s : second) SenStockPub(f, s.x1, s.y1, s.x2, s.y2, 255, 0);
  if (extra_point) {
    f.PenCX = 95;
    f.PenCY = 5;
    TenStock(f);
  }
  // A plain line stored last: the first reset's compaction moves it into the free first slot,
  // so the figures keep their order in the table.
  SenStockPub(f, 500, 500, 510, 500, 255, 0);
  zukeibackcolorreset(f);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenX1[i] < 200) f.SenJoutai[i] = f.SenX1[i] < 50 ? 10 : 11;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) f.TenJoutai[i] = 11;
}

TEST(SameFigure, ATurnedAndMovedCopyIsTheSameFigureAndBothAreUngrouped) {
  CommandWindow w;
  Form1& f = *w.f;
  draw(f, kFirst, turned(kFirst));
  mnuCheckD_Click(f);
  ASSERT_EQ(f.DouituCheckMode, 1);
  press(f, 0, 0);
  EXPECT_EQ(f.DouituCheckMode, DouituCheckMode::Marked);
  EXPECT_EQ(f.Text1->Text(), "次のチェック図形の同じ位置を左クリック");
  press(f, 100, 0);
  EXPECT_EQ(f.Text1->Text(), "誤差0.01の範囲で同一図形です。");
  EXPECT_EQ(f.DouituCheckMode, DouituCheckMode::Armed);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain) << i;
  // The second figure is back where it was.
  bool found = false;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (std::fabs(f.SenX1[i] - 100) < 1e-9 && std::fabs(f.SenY1[i] - 10) < 1e-9) found = true;
  EXPECT_TRUE(found);
}

TEST(SameFigure, AShortenedLineAndAnExtraPointAreReportedAndLeftPicked) {
  CommandWindow w;
  Form1& f = *w.f;
  auto second = turned(kFirst);
  second[2].y2 = 5;  // (90, 10)-(90, 5) instead of (90, 10)-(90, 0)
  draw(f, kFirst, second, true);
  mnuCheckD_Click(f);
  press(f, 0, 0);
  press(f, 100, 0);
  EXPECT_EQ(f.Text1->Text(), "不明な線が2本あります。\r\n不明な点が1個あります。");
  EXPECT_EQ(f.SenhozonKazu, 2);
  EXPECT_EQ(f.TenhozonKazu, 1);
}

TEST(SameFigure, AClickOnAPlainLineLeavesTheCheckWaiting) {
  CommandWindow w;
  Form1& f = *w.f;
  draw(f, kFirst, turned(kFirst));
  mnuCheckD_Click(f);
  press(f, 505, 500);  // the plain line's midpoint
  EXPECT_EQ(f.DouituCheckMode, DouituCheckMode::Armed);
}

// Each entity of the first figure finds its match of the second figure's state: a line end for
// end, else end for end the other way round; a circle by centre, radius and both angles; a
// point by its place. The match is marked, the entity itself goes back to plain.
TEST(SameFigure, EachEntityFindsItsFirstMatchWithinTheTolerance) {
  CommandWindow w;
  Form1& f = *w.f;
  test::EmptyTables(f);
  const std::int32_t a = test::AddLine(f, 0, 0, 10, 0, 10);
  const std::int32_t reversed = test::AddLine(f, 10, 0.005, 0, 0, 11);
  const std::int32_t b = test::AddLine(f, 0, 5, 10, 5, 10);
  const std::int32_t b_reversed = test::AddLine(f, 10, 5, 0, 5, 11);
  const std::int32_t b_same = test::AddLine(f, 0, 5, 10, 5, 11);
  const std::int32_t c = test::AddLine(f, 0, 20, 10, 20, 10);
  const std::int32_t c_off = test::AddLine(f, 0, 20, 10, 20.02, 11);
  SenTaiouKensaku(f, a, 11, 0.01);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[reversed], kDouituMatched);
  SenTaiouKensaku(f, b, 11, 0.01);  // the matching ends come first
  EXPECT_EQ(f.SenJoutai[b_reversed], 11);
  EXPECT_EQ(f.SenJoutai[b_same], kDouituMatched);
  SenTaiouKensaku(f, c, 11, 0.01);
  EXPECT_EQ(f.SenJoutai[c], kGroopFirst);
  EXPECT_EQ(f.SenJoutai[c_off], 11);

  const std::int32_t k = test::AddCircle(f, 0, 0, 5, 0, 90, 10);
  const std::int32_t k_off = test::AddCircle(f, 0, 0, 5, 0, 90.5, 11);
  const std::int32_t k_same = test::AddCircle(f, 0.005, 0, 5, 0, 90, 11);
  EnTaiouKensaku(f, k, 11, 0.01);
  EXPECT_EQ(f.EnJoutai[k], kJoutaiPlain);
  EXPECT_EQ(f.EnJoutai[k_off], 11);
  EXPECT_EQ(f.EnJoutai[k_same], kDouituMatched);

  const std::int32_t p = test::AddPoint(f, 3, 3, 10);
  const std::int32_t p_off = test::AddPoint(f, 3, 3.5, 11);
  TenTaiouKensaku(f, p, 11, 0.01);
  EXPECT_EQ(f.TenJoutai[p], kGroopFirst);
  EXPECT_EQ(f.TenJoutai[p_off], 11);
  const std::int32_t p_same = test::AddPoint(f, 3, 3.001, 11);
  TenTaiouKensaku(f, p, 11, 0.01);
  EXPECT_EQ(f.TenJoutai[p], kJoutaiPlain);
  EXPECT_EQ(f.TenJoutai[p_same], kDouituMatched);
}

}  // namespace
}  // namespace vn::same_figure_test
