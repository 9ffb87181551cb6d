// Welding symbols: the shape strings read into the buffers, the leader's arrow head, and the
// buffered symbol placed along the reference line towards the free side of the leader.
#include <gtest/gtest.h>

#include <cmath>

#include "annotate/symbol_weld.h"
#include "canvas/canvas_harness.h"
#include "input/value_keys.h"
#include "platform/ui.h"

namespace vn::test::text_weld_symbol_test {
namespace {

TEST(WeldBuffers, ShapeStringsAreReadIntoTheBuffersRelativeToTheReferenceOrigin) {
  struct Case {
    const char* shape;
    int lines, arcs;
    double up, down;
  } cases[] = {{"L,-10,0,10,0,0", 1, 0, 0, 0},
               {"C,0,0,3,5,359,0", 0, 1, 359, 0},
               {"0,10,15", 0, 0, 10, 15},
               {"l,0,0,1,1,0", 0, 0, 1, 0},
               {"L,0,0,0,-10,L,0,-10,10,0,L,0,0,10,0,L,5,0,5,10,L,5,10,15,0,L,5,0,15,0,0,10,15", 6,
                0, 10, 15},
               {"L,1,2", 1, 0, 1, 2}};  // cut short: no reading past the end
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    WeldSymbolBuffers b;
    WelKeijouPrint(b, nullptr, c.shape, 100, 50, 0, 0, 2);
    EXPECT_EQ(b.WelSenKazu, c.lines);
    EXPECT_EQ(b.WelEnKazu, c.arcs);
    EXPECT_EQ(b.WelSen.size(), static_cast<std::size_t>(c.lines) + 1);
    EXPECT_DOUBLE_EQ(b.WelTakasaU, c.up);
    EXPECT_DOUBLE_EQ(b.WelTakasaD, c.down);
  }
  WeldSymbolBuffers b;
  b.WelGentenX = 300;
  b.WelGentenY = 200;
  RecordingSurface preview;
  preview.Resize(600, 400);
  WelKeijouPrint(b, &preview, "L,5,-10,20,-10,C,0,0,3,5,359,0", 300, 200, 0, 0, 2);
  EXPECT_DOUBLE_EQ(b.WelSen[0].x, 10);
  EXPECT_DOUBLE_EQ(b.WelSen[0].y, -20);
  EXPECT_DOUBLE_EQ(b.WelEn[0].r, 6);
  EXPECT_DOUBLE_EQ(b.WelEn[0].kaishi, 5);
  EXPECT_DOUBLE_EQ(b.WelEn[0].shuuryou, 359);
  EXPECT_EQ(preview.ForeColor(), 0xFF0000);
  WelBufferClear(b);
  EXPECT_EQ(b.WelSenKazu + b.WelEnKazu + b.WelMojiKazu, 0);
  EXPECT_EQ(b.WelSen.size(), 1u);
  EXPECT_EQ(b.WelSen[0].x, 0);
}

class WeldPlacing : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    f.Textx = &height;
    f.SunpouShurui = SunpouShurui::LeaderText;
  }
  void TearDown() override { f.Textx = nullptr; }
  void Leader(double x0, double y0, double bx, double by) {
    f.BatuTenX[0] = x0;
    f.BatuTenY[0] = y0;
    f.BatuTenX[1] = bx;
    f.BatuTenY[1] = by;
  }
  TextBox height{"Textx"};
};

TEST_F(WeldPlacing, TheArrowHeadIsAFortiethOfTheViewLongAndAQuarterOfThatWide) {
  f.GamenHaba = 400;
  Leader(0, 0, 0, 50);
  const int first = f.SenSaigo + 1;
  WelYajirushiStock(f);
  ASSERT_EQ(f.SenSaigo, first + 3);
  EXPECT_DOUBLE_EQ(f.SenY1[first + 2] + f.SenY2[first + 2], 10);  // the back at y = 5
  EXPECT_NEAR(std::fabs(f.SenX2[first + 2] - f.SenX1[first + 2]), 1.25, 1e-12);
  for (int i = first; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenIro[i], 16746581);
}

TEST_F(WeldPlacing, TheSymbolIsPlacedFromTheBendPointOrTheFarEnd) {
  struct Case {
    double arrow_x;
    double far_end;
    double symbol_x;  // where a buffered line starting 8 pixels from the origin lands
  } cases[] = {{60, 91.25, 82}, {100, 68.75, 70.75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow_x);
    f.SunpouShurui = SunpouShurui::LeaderText;
    f.PixelHaba = 1200;
    height.SetText("5");
    Leader(c.arrow_x, 0, 80, 20);
    WelBufferClear(f);
    f.WelHaba = 30;
    WelRecord flag, weld;
    flag.x2 = 0;
    flag.y2 = -8;  // from the reference origin: stays at the bend point
    weld.x = 8;
    weld.x2 = 16;
    WelAppend(f.WelSen, f.WelSenKazu, flag);
    WelAppend(f.WelSen, f.WelSenKazu, weld);
    const int first = f.SenSaigo + 1;
    WelKigouStock(f);
    ASSERT_EQ(f.SenSaigo, first + 2);
    EXPECT_NEAR(std::fabs(f.SenX2[first] - f.SenX1[first]), 11.25, 1e-9);  // L = 1.5 x 30 / 4
    EXPECT_NEAR(std::min(f.SenX1[first], f.SenX2[first]), std::min(80.0, c.far_end), 1e-9);
    EXPECT_NEAR(f.SenX1[first + 1], 80, 1e-9);
    EXPECT_NEAR(std::max(f.SenY1[first + 1], f.SenY2[first + 1]), 22, 1e-9);
    EXPECT_NEAR(std::min(f.SenX1[first + 2], f.SenX2[first + 2]), c.symbol_x, 1e-9);
    EXPECT_EQ(f.SunpouShurui, SunpouShurui::None);
  }
}

// A height of 0 or below scales nothing: it is refused with a message before any division,
// and the leader keeps waiting for a height.
TEST_F(WeldPlacing, AHeightNotAboveZeroIsRefusedBeforeAnythingIsStored) {
  for (const char* typed : {"0", "-5", "", "abc"}) {
    SCOPED_TRACE(typed);
    height.SetText(typed);
    Leader(60, 0, 80, 20);
    const int lines = f.SenSaigo, texts = f.MojiKazu;
    EXPECT_NO_THROW(WelKigouStock(f));
    EXPECT_EQ(f.SenSaigo, lines);
    EXPECT_EQ(f.MojiKazu, texts);
    EXPECT_EQ(f.SunpouShurui, SunpouShurui::LeaderText);
    EXPECT_EQ(f.Text1->Text(), "文字高さは０より大きい数を打ち込め");
  }
}

// Enter in the height box places a waiting symbol; a height of 0 is refused (no error box)
// and stores nothing.
TEST_F(WeldPlacing, EnterInTheHeightBoxPlacesTheWaitingSymbol) {
  Leader(60, 0, 80, 20);
  f.WelKigouMode = true;
  WelBufferClear(f);
  f.WelHaba = 30;
  WelRecord weld;
  weld.x = 8;
  weld.x2 = 16;
  WelAppend(f.WelSen, f.WelSenKazu, weld);
  height.SetText("0");
  const int lines = f.SenSaigo;
  int key = 13;
  Textx_KeyPress(f, key);
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(f.WelKigouMode);
  height.SetText("5");
  key = 13;
  Textx_KeyPress(f, key);
  EXPECT_GT(f.SenSaigo, lines);
  EXPECT_EQ(f.SunpouShurui, SunpouShurui::None);  // the symbol ends the command
}

}  // namespace
}  // namespace vn::test::text_weld_symbol_test
