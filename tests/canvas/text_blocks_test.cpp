// The canvas press of the text commands: the middle button takes the raw click as the text
// origin, the left button a snapped point, and a negative width factor ends the press of the
// text-outline command.
#include <gtest/gtest.h>

#include "annotate/text_entry.h"
#include "canvas/canvas_harness.h"

namespace vn::test::text_blocks_test {
namespace {

class TextPress : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    f.Textx3 = &x3;
    f.Texty3 = &y3;
    f.Texty = &ratio;
    f.Lblfont = &font;
  }
  void TearDown() override {
    f.Textx3 = f.Texty3 = f.Texty = nullptr;
    f.Lblfont = nullptr;
  }
  TextBox x3{"Textx3"}, y3{"Texty3"}, ratio{"Texty"};
  Label font{"Lblfont"};
};

TEST_F(TextPress, TheOriginComesFromTheMiddleClickOrTheSnappedPoint) {
  struct Case {
    int button;
    float x, y;
    const char* ox;
    const char* oy;
  } cases[] = {{4, 12.25f, -7.5f, "12.25", "-7.5"}, {1, 40.5f, 20.5f, "40", "20"}};
  Point(40, 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    f.MojiMode = MojiMode::Text;
    Press(c.button, c.x, c.y);
    EXPECT_EQ(x3.Text(), c.ox);
    EXPECT_EQ(y3.Text(), c.oy);
    EXPECT_EQ(font.Caption(), f.MainFontName);
    EXPECT_EQ(f.BatuTenFlag[0], 1.0);  // the origin is marked
  }
}

TEST_F(TextPress, ANegativeWidthFactorEndsThePressOfTheOutlineCommand) {
  f.MojiMode = MojiMode::Outline;
  ratio.SetText("-1");
  f.KigouMode = KigouMode::On;  // a later block that must not run
  f.MouseDownBlocks.clear();
  Press(2, 0, 0);
  ASSERT_FALSE(f.MouseDownBlocks.empty());
  EXPECT_EQ(f.MouseDownBlocks.back(), 26);
  ratio.SetText("1");
  f.MouseDownBlocks.clear();
  Press(2, 0, 0);
  EXPECT_EQ(f.MouseDownBlocks.back(), 27);
}

}  // namespace
}  // namespace vn::test::text_blocks_test
