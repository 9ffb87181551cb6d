// The chamfer as a user drives it on the main window: its button, the two lengths typed with
// Enter, two clicks on the canvas, and Esc to take the chamfer back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "state/form1.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::test {
namespace {

struct Ends {
  double x1, y1, x2, y2;
};

// The lines of the given state, as their ends.
std::vector<Ends> lines_in(const Form1& f, std::int32_t state) {
  std::vector<Ends> out;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == state) out.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
  return out;
}

bool has(const std::vector<Ends>& lines, Ends e) {
  auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  for (const Ends& l : lines) {
    if (near(l.x1, e.x1) && near(l.y1, e.y1) && near(l.x2, e.x2) && near(l.y2, e.y2)) return true;
    if (near(l.x1, e.x2) && near(l.y1, e.y2) && near(l.x2, e.x1) && near(l.y2, e.y1)) return true;
  }
  return false;
}

// The line with these ends (either way round), 0 when there is none.
std::int32_t line_at(const Form1& f, Ends e) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] != kJoutaiErased &&
        has({{f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]}}, e))
      return i;
  return 0;
}

// A line of the drawing as a file would bring it: in its own colour, not new.
void plain_line(Form1& f, Ends e) {
  SenStockPub(f, e.x1, e.y1, e.x2, e.y2, 255, 1);
  f.SenJoutai[line_at(f, e)] = kJoutaiPlain;
}

TEST(CornerScenario, ChamferArmedTypedClickedAndTakenBackWithEsc) {
  Scenario w;
  Form1& f = *w.f;
  // The press may compact the table, so the picked lines are looked up by their ends.
  const Ends a{0, 0, 50, 0}, b{0, 0, 0, 50};
  plain_line(f, a);
  plain_line(f, b);

  w.press(f.Optmentori);
  EXPECT_EQ(f.KadoShurui, KadoShurui::Chamfer);
  EXPECT_EQ(f.lblx->Caption(), "x長さ");
  EXPECT_EQ(f.lbly->Caption(), "y長さ");
  EXPECT_TRUE(f.Textx->Visible());
  EXPECT_TRUE(f.Texty->Visible());
  EXPECT_EQ(w.prompt().rfind("テキストに面取り長さｘとｙを打ち込んで", 0), 0u) << w.prompt();
  EXPECT_EQ(w.focused(), "Textx");

  // The x length also fills the y box, which takes the focus; the y box's Enter goes back.
  w.type(f.Textx, "10");
  EXPECT_EQ(f.Texty->Text(), "10");
  EXPECT_EQ(w.focused(), "Texty");
  w.type(f.Texty, "5");
  EXPECT_EQ(w.focused(), "Textx");

  // The line clicked first takes the x length.
  w.click(30, 0);
  w.click(0, 30);
  const std::vector<Ends> made = lines_in(f, kJoutaiNew);
  EXPECT_EQ(made.size(), 3u);
  EXPECT_TRUE(has(made, {10, 0, 50, 0}));
  EXPECT_TRUE(has(made, {0, 5, 0, 50}));
  EXPECT_TRUE(has(made, {10, 0, 0, 5}));
  EXPECT_EQ(f.SenKesuMode, 1);  // the picked lines go with the next pick
  EXPECT_EQ(f.SenWhiteFlag[line_at(f, a)], 1);
  EXPECT_EQ(f.SenWhiteFlag[line_at(f, b)], 1);

  // Esc: the chamfer's lines go, the picked lines stay as they were and are no longer marked.
  w.key(kKeyEscape);
  EXPECT_TRUE(lines_in(f, kJoutaiNew).empty());
  EXPECT_EQ(f.SenJoutai[line_at(f, a)], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[line_at(f, b)], kJoutaiPlain);
  EXPECT_EQ(f.SenKesuMode, 0);
  EXPECT_EQ(f.Senhozon[0], 0);
  EXPECT_EQ(f.KadoShurui, KadoShurui::Chamfer);  // still armed for the next corner

  // The next corner no longer erases the lines Esc kept.
  w.click(30, 0);
  w.click(0, 30);
  EXPECT_EQ(lines_in(f, kJoutaiNew).size(), 3u);
  EXPECT_EQ(f.SenJoutai[line_at(f, a)], kJoutaiPlain);
}

}  // namespace
}  // namespace vn::test
