// The chamfer as a user drives it on the main window: its button, the two lengths typed with
// Enter, two clicks on the canvas, and Esc to take the chamfer back.
#include <gtest/gtest.h>

#include <string>

#include "state/form1.h"
#include "platform/controls.h"
#include "state/state_codes.h"
#include "edit/commands/scenario_lines.h"
#include "support/scenario.h"

namespace vn::test::corner_scenario_test {
namespace {

int new_lines(const Form1& f) {
  int n = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == kJoutaiNew;
  return n;
}

TEST(CornerScenario, ChamferArmedTypedClickedAndTakenBackWithEsc) {
  Scenario w;
  Form1& f = *w.f;
  // The press may compact the table, so the picked lines are looked up by their ends.
  const LineAt a{0, 0, 50, 0}, b{0, 0, 0, 50};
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
  EXPECT_EQ(new_lines(f), 3);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {10, 0, 50, 0}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 5, 0, 50}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {10, 0, 0, 5}), 1);
  EXPECT_EQ(f.SenKesuMode, 1);  // the picked lines go with the next pick
  EXPECT_EQ(f.SenWhiteFlag[line_at(f, a)], WhiteFlag::Blanked);
  EXPECT_EQ(f.SenWhiteFlag[line_at(f, b)], WhiteFlag::Blanked);

  // Esc: the chamfer's lines go, the picked lines stay as they were and are no longer marked.
  w.key(kKeyEscape);
  EXPECT_EQ(new_lines(f), 0);
  EXPECT_EQ(f.SenJoutai[line_at(f, a)], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[line_at(f, b)], kJoutaiPlain);
  EXPECT_EQ(f.SenKesuMode, 0);
  EXPECT_EQ(f.Senhozon[0], 0);
  EXPECT_EQ(f.KadoShurui, KadoShurui::Chamfer);  // still armed for the next corner

  // The next corner no longer erases the lines Esc kept.
  w.click(30, 0);
  w.click(0, 30);
  EXPECT_EQ(new_lines(f), 3);
  EXPECT_EQ(f.SenJoutai[line_at(f, a)], kJoutaiPlain);
}

}  // namespace
}  // namespace vn::test::corner_scenario_test
