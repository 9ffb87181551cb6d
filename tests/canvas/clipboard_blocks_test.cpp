// The clipboard blocks of the canvas press: the image frame by two snapped corners; copy and cut
// by a right click, paste at the raw middle click, and the buttons that go on down the chain.
#include <gtest/gtest.h>

#include <filesystem>

#include "canvas/canvas_harness.h"
#include "edit/commands/clipboard.h"
#include "files/parts_library.h"
#include "support/temp_home.h"

namespace vn::test::clipboard_blocks_test {
namespace {

// The block is called directly: a press on the canvas first settles the new entities, and the
// copy and cut commands fill their pending set through the window selection.
class PartsBlock : public CanvasHarness {
 protected:
  StepFlow Click(int button, float x, float y) {
    MouseDownPress p;
    p.Button = static_cast<std::int16_t>(button);
    p.X = x;
    p.Y = y;
    return clipboard_parts_block(f, p);
  }
  StepFlow FrameClick(float x, float y) {
    MouseDownPress p;
    p.Button = 1;
    p.X = x;
    p.Y = y;
    return image_frame_block(f, p);
  }
  int LinesOfState(int state) const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.SenKazu; ++i)
      if (f.SenJoutai[i] == state) ++n;
    return n;
  }
  int Lines() const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.SenKazu; ++i)
      if (f.SenJoutai[i] != kJoutaiErased) ++n;
    return n;
  }
  bool HasLine(double x1, double y1, double x2, double y2) const {
    for (std::int32_t i = 1; i <= f.SenKazu; ++i)
      if (f.SenJoutai[i] != kJoutaiErased && f.SenX1[i] == x1 && f.SenY1[i] == y1 &&
          f.SenX2[i] == x2 && f.SenY2[i] == y2)
        return true;
    return false;
  }
  TempHome home;
};

TEST_F(PartsBlock, CopyByRightClickThenPasteAtTheMiddleClick) {
  Line(0, 0, 10, 0);  // a new line: the pending set
  f.ClipMode = ClipMode::Copy;
  EXPECT_EQ(Click(1, 5, 0), StepFlow::kGoOn);  // the left button does not copy
  EXPECT_FALSE(std::filesystem::exists(home.path() / kClipboardFileName));
  EXPECT_EQ(Click(2, 5, 0), StepFlow::kEnd);
  ASSERT_TRUE(std::filesystem::exists(home.path() / kClipboardFileName));
  EXPECT_EQ(LinesOfState(1), 1);  // a copy leaves the original plain

  f.ClipMode = ClipMode::Paste;
  EXPECT_EQ(Click(2, 50, 20), StepFlow::kGoOn);  // nor does the right button paste
  EXPECT_EQ(Lines(), 1);
  EXPECT_EQ(Click(4, 50.5f, 20), StepFlow::kGoOn);
  ASSERT_EQ(Lines(), 2);
  EXPECT_TRUE(HasLine(50.5, 20, 60.5, 20));
}

TEST_F(PartsBlock, CutWritesThePendingSetForTheNextPaste) {
  Line(0, 0, 10, 0);
  f.ClipMode = ClipMode::Cut;
  EXPECT_EQ(Click(2, 5, 0), StepFlow::kEnd);
  ASSERT_TRUE(std::filesystem::exists(home.path() / kClipboardFileName));
  f.ClipMode = ClipMode::Paste;
  Click(4, -20, 5);
  EXPECT_TRUE(HasLine(-20, 5, -10, 5));
}

TEST_F(PartsBlock, ImageFrameCopiesAtTheSecondSnappedCorner) {
  Point(-30, -15);
  Point(30, 15);
  f.ClipMode = ClipMode::ImageCopy;
  EXPECT_EQ(FrameClick(100, 100), StepFlow::kGoOn);  // nothing to snap to: no corner
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  FrameClick(-30.5f, -15);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_FALSE(ui.clipboard_has_image);
  FrameClick(30.5f, 15);
  EXPECT_TRUE(ui.clipboard_has_image);
  EXPECT_EQ(f.ClipMode, ClipMode::None);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);  // the markers are cleared
  EXPECT_EQ(f.WakuKaishiX, -30);
  // The frame runs between the snapped corners: 60 x 30 units at 4 pixels a unit.
  EXPECT_EQ(ui.clipboard.width, 240);
  EXPECT_EQ(ui.clipboard.height, 120);
}

TEST_F(PartsBlock, PasteWithoutAClipboardSaysSo) {
  Form1 g;
  g.picmain = &canvas;
  g.ui = &ui;
  Label status("lblStatus");
  g.lblStatus = &status;
  g.ClipMode = ClipMode::Paste;
  float x = 1, y = 1;
  Picmain_MouseDown(g, 4, 0, x, y);
  EXPECT_EQ(status.Caption(), "ファイル無し");
  EXPECT_EQ(g.SenSaigo, 0);
}

}  // namespace
}  // namespace vn::test::clipboard_blocks_test
