// The lobster-back elbow figure on the whole main window: armed from the figure menu, its four
// values typed box after box, then pairs of centre lines picked on the canvas.
#include <gtest/gtest.h>

#include <string>

#include "app/command_window.h"
#include "model/stores.h"
#include "platform/controls.h"

namespace vn::test::elbow_figure_window_test {
namespace {

class ElbowFigureWindow : public ::testing::Test {
 protected:
  void Enter(TextBox* box, const std::string& text) {
    ASSERT_TRUE(box->Visible()) << box->Name() << " is hidden";
    w.press(box);
    box->SetText(text);
    Events::Run([&] { w.f->form.DispatchKeyPress(13); });
    Events::Drain();
  }
  void Click(double x, double y) {
    Events::Run(
        [&] { w.f->Picmain->MouseDown(1, 0, static_cast<float>(x), static_cast<float>(y)); });
    Events::Drain();
  }
  double Pick(int point, int axis) const { return w.f->Pick3DTen[3 * point + axis]; }

  CommandWindow w;
};

TEST_F(ElbowFigureWindow, TypedValuesWalkTheBoxesAndEachPairOfLinesRunsTheFigure) {
  Form1& f = *w.f;
  w.click(w.find("mnuZu", 9));
  ASSERT_EQ(f.ZukeiShurui, 20);

  const struct {
    TextBox* box;
    const char* value;
    const char* next;
  } walk[] = {{f.Textx, "3", "Texty"},
              {f.Texty, "20", "textk"},
              {f.textk, "2", "Textx2"},
              {f.Textx2, "40", "Textx"}};
  for (const auto& step : walk) {
    Enter(step.box, step.value);
    EXPECT_EQ(w.focused(), step.next) << "after " << step.box->Name();
  }
  EXPECT_EQ(f.Text1->Text(), "二つの線分を左マウスでそれぞれクリックせよ");

  SenStockPub(f, 0, 0, 100, 0, f.GenzaiIro, 0);
  const std::int32_t first = f.StockNo;
  SenStockPub(f, 100, 0, 100, 100, f.GenzaiIro, 0);
  const std::int32_t lines = f.SenSaigo, circles = f.EnSaigo;

  Click(50, 0);
  EXPECT_EQ(f.Senhozon[0], first);
  Click(40000, 40000);  // nothing there: still waiting for the second line
  EXPECT_EQ(f.Senhozon[0], first);
  EXPECT_EQ(f.Senhozon[1], 0);

  Click(100, 60);
  EXPECT_EQ(f.Senhozon[0], 0);  // the pair went to the figure and the list was let go
  EXPECT_EQ(f.Senhozon[1], 0);
  // The builder made the plan, drew it (five lines and a joint per piece, the end joint, the
  // bend arc and its two radii) and let the picks go.
  EXPECT_EQ(f.Text1->Text(), "曲がり角度90度");
  EXPECT_EQ(f.SenSaigo, lines + 3 * 5 + 4 + 2);
  EXPECT_EQ(f.EnSaigo, circles + 1);
  EXPECT_DOUBLE_EQ(Pick(20, 0), 0);
  EXPECT_DOUBLE_EQ(Pick(3, 1), 0);

  // Still armed: the next pair runs the figure again.
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::LobsterBack);
  f.Text1->SetText("");
  Click(100, 30);
  Click(20, 0);
  EXPECT_EQ(f.Senhozon[0], 0);
  EXPECT_EQ(f.Text1->Text(), "曲がり角度90度");
  EXPECT_EQ(f.EnSaigo, circles + 2);
}

}  // namespace
}  // namespace vn::test::elbow_figure_window_test
