// Pictures in the table's cells: a pasted bitmap widens its cell, copy and cut go through the
// clipboard, and the sketch pad draws at five times the cell's size, with its keys, its undo
// and what its two ways of closing paste.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "state/form1.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test::table_pictures_test {
namespace {

Image filled(int w, int h, std::int32_t color) {
  Image im;
  im.width = w;
  im.height = h;
  im.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), color);
  return im;
}

int count(const Image& im, std::int32_t color) {
  return static_cast<int>(std::count(im.pixels.begin(), im.pixels.end(), color));
}

class TablePictures : public ::testing::Test {
 protected:
  FormEx& open() {
    mnuTable_Click(f);
    return *f.HyouWindow;
  }
  void paste(FormEx& w, const Image& bitmap) {
    s.ui.SetClipboardImage(bitmap);
    Events::Run([&] { w.mnuP->Click(); });
  }
  HeadlessPlatform platform;  // drawing surfaces that rasterise
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
};

TEST_F(TablePictures, APastedBitmapWidensItsCellAndASmallerOneKeepsIt) {
  struct Case {
    int width, height;  // pixels, at 15 twips a pixel
    int want_col, want_row;
  };
  const Case cases[] = {
      {200, 100, 3000, 1500},
      {20, 10, 1000, 400},
      {100, 10, 1500, 400},
  };
  for (const Case& c : cases) {
    FormEx& w = open();
    w.FG1->ClickCell(2, 3);
    const Image bitmap = filled(c.width, c.height, 0x0000FF);
    paste(w, bitmap);
    EXPECT_EQ(w.FG1->ColWidth(3), c.want_col) << c.width;
    EXPECT_EQ(w.FG1->RowHeight(2), c.want_row) << c.width;
    EXPECT_EQ(f.HyouCell[3][0].Haba, c.want_col);
    EXPECT_EQ(f.HyouCell[0][2].Takasa, c.want_row);
    EXPECT_EQ(f.HyouCell[3][2].ZukeiFlag, -1);
    // The picture has the cell's size, the bitmap at its top-left corner.
    const Image& pic = w.FG1->CellPictureAt(2, 3);
    EXPECT_EQ(pic.width, std::lround(c.want_col / 15.0));
    EXPECT_EQ(pic.height, std::lround(c.want_row / 15.0));
    EXPECT_EQ(pic.at(0, 0), 0x0000FF);
    EXPECT_EQ(count(pic, 0x0000FF), c.width * c.height);
    // The other columns and rows keep their size.
    EXPECT_EQ(w.FG1->ColWidth(2), 1000);
    EXPECT_EQ(w.FG1->RowHeight(3), 400);
    mnuExit_Click(w);
  }
}

TEST_F(TablePictures, CutAndPasteMoveAPictureAndCopyOfNoneLeavesTheClipboardEmpty) {
  FormEx& w = open();
  w.FG1->ClickCell(1, 1);
  paste(w, filled(10, 10, 0x00FF00));
  const Image picture = w.FG1->CellPictureAt(1, 1);
  // Cut, then paste into another cell.
  Events::Run([&] { w.mnupCut->Click(); });
  EXPECT_TRUE(w.FG1->CellPictureAt(1, 1).empty());
  EXPECT_EQ(f.HyouCell[1][1].ZukeiFlag, 0);
  ASSERT_TRUE(s.ui.clipboard_has_image);
  w.FG1->ClickCell(3, 2);
  Events::Run([&] { w.mnuPP->Click(); });
  EXPECT_EQ(w.FG1->CellPictureAt(3, 2), picture);
  EXPECT_EQ(f.HyouCell[2][3].ZukeiFlag, -1);
  EXPECT_EQ(f.HyouCell[1][1].ZukeiFlag, 0);
  // Copy keeps the picture where it is.
  Events::Run([&] { w.mnuZcopy->Click(); });
  EXPECT_EQ(s.ui.clipboard, picture);
  EXPECT_EQ(f.HyouCell[2][3].ZukeiFlag, -1);
  // Copy of a cell without a picture empties the clipboard, so a paste changes nothing.
  w.FG1->ClickCell(4, 4);
  Events::Run([&] { w.mnuPc->Click(); });
  EXPECT_FALSE(s.ui.clipboard_has_image);
  w.FG1->ClickCell(5, 5);
  Events::Run([&] { w.mnuP->Click(); });
  EXPECT_TRUE(w.FG1->CellPictureAt(5, 5).empty());
  EXPECT_EQ(f.HyouCell[5][5].ZukeiFlag, 0);
  EXPECT_EQ(w.FG1->ColWidth(5), 1000);
  // Esc takes the last paste back (the picture and the flag).
  w.FG1->ClickCell(4, 1);
  paste(w, filled(4, 4, 0x0000FF));
  w.FG1->SetFocus();
  Events::Drain();
  w.form.DispatchKeyDown(kKeyEscape, 0);
  Events::Drain();
  EXPECT_EQ(f.HyouCell[1][4].ZukeiFlag, 0);
  EXPECT_TRUE(w.FG1->CellPictureAt(4, 1).empty());
  EXPECT_EQ(w.FG1->CellPictureAt(3, 2), picture);  // the earlier one stays
}

// A picture follows its row when rows are inserted above it; a refresh drops a picture whose
// flag is gone.
TEST_F(TablePictures, PicturesFollowTheirFlags) {
  FormEx& w = open();
  w.FG1->ClickCell(3, 2);
  paste(w, filled(5, 5, 0x0000FF));
  const Image picture = w.FG1->CellPictureAt(3, 2);
  w.FG1->ClickCell(1, 1);
  w.FG1->SetFocus();
  Events::Drain();
  w.form.DispatchKeyDown(kKeyInsert, 0);
  Events::Drain();
  EXPECT_EQ(w.FG1->CellPictureAt(4, 2), picture);
  EXPECT_EQ(f.HyouCell[2][4].ZukeiFlag, -1);
  EXPECT_EQ(f.HyouCell[2][3].ZukeiFlag, 0);
  f.HyouCell[2][4].ZukeiFlag = CellFlag::No;
  CellToGrid(w);
  EXPECT_TRUE(w.FG1->CellPictureAt(4, 2).empty());
}

class SketchPad : public TablePictures {
 protected:
  static void press(FormDraw& d, int button, float x, float y) {
    Events::Run([&] { d.Pic->MouseDown(button, 0, x, y); });
  }
  static void drag(FormDraw& d, int button, float x, float y) {
    Events::Run([&] { d.Pic->MouseMove(button, 0, x, y); });
  }
  static void release(FormDraw& d, int button, float x, float y) {
    Events::Run([&] { d.Pic->MouseUp(button, 0, x, y); });
  }
  static void stroke(FormDraw& d, float x0, float y0, float x1, float y1) {
    press(d, kLeftButton, x0, y0);
    drag(d, kLeftButton, x1, y1);
    release(d, kLeftButton, x1, y1);
  }
  static Image drawing(FormDraw& d) { return d.Pic->surface().PersistentImage(); }
  static void key(FormDraw& d, int code) {
    Events::Run([&] {
      int k = code;
      d.Pic->KeyDown(k, 0);
    });
  }
};

TEST_F(SketchPad, DrawsAtFiveTimesTheCellInAWindowBesideItsLabels) {
  FormEx& w = open();
  w.FG1->ClickCell(1, 1);
  f.HyouCell[1][0].Haba = 1200;
  w.DrawRetu = 1;
  w.DrawGyou = 1;
  FormDraw d(w);
  FormDraw_Load(d);
  EXPECT_EQ(d.PicWidth, 6000);
  EXPECT_EQ(d.PicHeight, 2000);
  EXPECT_EQ(d.WidthTwips, 8500);
  EXPECT_EQ(d.HeightTwips, 2800);
  EXPECT_EQ(d.Pic->Width(), 400);
  EXPECT_EQ(d.Pic->Left(), 127);  // 1900 twips
  EXPECT_EQ(d.KesiHaba, 60);
  EXPECT_EQ(d.Labels[4]->Caption(), "画面消去--F1");
  EXPECT_EQ(d.Command1->Caption(), "戻る");

  // F1 clears; Esc after two strokes takes only the second back, and again the same.
  stroke(d, 500, 500, 5000, 500);
  const Image one = drawing(d);
  ASSERT_GT(count(one, 0x000000), 0);
  stroke(d, 500, 1500, 5000, 1500);
  ASSERT_GT(count(drawing(d), 0x000000), count(one, 0x000000));
  key(d, kKeyEscape);
  EXPECT_EQ(drawing(d), one);
  key(d, kKeyEscape);
  EXPECT_EQ(drawing(d), one);
  key(d, kKeyF1);
  EXPECT_EQ(count(drawing(d), 0x000000), 0);

  // A circle with C and the middle button is centred where the button went down.
  auto& rec = dynamic_cast<RecordingSurface&>(d.Pic->surface());
  key(d, 'C');
  press(d, kMiddleButton, 3000, 1000);
  drag(d, kMiddleButton, 3400, 1000);
  drag(d, kMiddleButton, 3600, 1300);
  release(d, kMiddleButton, 3600, 1300);
  Events::Run([&] {
    int k = 'C';
    d.Pic->KeyUp(k, 0);
  });
  const auto circles = rec.CallsOf("Circle");
  ASSERT_FALSE(circles.empty());
  EXPECT_EQ(circles.back().args[0], 3000);
  EXPECT_EQ(circles.back().args[1], 1000);
  EXPECT_NEAR(circles.back().args[2], std::hypot(600.0, 300.0), 1e-9);  // through the last point
  EXPECT_EQ(circles.back().draw_mode, kDrawModeNotMergePen);
  EXPECT_GT(count(drawing(d), 0x000000), 0);  // the last circle stays
  EXPECT_EQ(d.Pic->surface().DrawMode(), kDrawModeCopyPen);
  EXPECT_EQ(d.AnchorX, 0);
  // Without C or B a middle-button drag draws nothing.
  const std::size_t calls = rec.calls.size();
  press(d, kMiddleButton, 1000, 1000);
  drag(d, kMiddleButton, 1200, 1000);
  EXPECT_EQ(rec.CallsOf("Circle").size(), circles.size());
  EXPECT_LE(rec.calls.size(), calls + 2);
}

TEST_F(SketchPad, BackPastesTheDrawingAtTheCellsSize) {
  FormEx& w = open();
  w.FG1->ClickCell(1, 1);
  f.HyouCell[1][0].Haba = 1200;
  w.FG1->SetColWidth(1, 1200);
  s.ui.AnswerModal([&](Form& form) {
    auto* pic = dynamic_cast<PictureBox*>(form.Find("Pic"));
    auto* back = dynamic_cast<CommandButton*>(form.Find("Command1"));
    ASSERT_TRUE(pic && back);
    pic->MouseDown(kLeftButton, 0, 100, 100);
    pic->MouseMove(kLeftButton, 0, 5800, 1800);
    pic->MouseUp(kLeftButton, 0, 5800, 1800);
    back->Press();
  });
  Events::Run([&] { mnuDraw_Click(w); });
  EXPECT_EQ(w.FG1->ColWidth(1), 1200);
  EXPECT_EQ(w.FG1->RowHeight(1), 400);
  EXPECT_EQ(f.HyouCell[1][1].ZukeiFlag, -1);
  const Image& pic = w.FG1->CellPictureAt(1, 1);
  ASSERT_EQ(pic.width, 80);
  ASSERT_EQ(pic.height, 27);
  EXPECT_GT(count(pic, 0x000000), 10);  // the stroke survives the reduction
  // The right 5 % and the bottom 10 % stay white.
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      if (x >= 76 || y >= 24) {
        EXPECT_EQ(pic.at(x, y), 0xFFFFFF) << x << "," << y;
      }
}

// The close box instead of "戻る" pastes the drawing before the last stroke, at five times the
// cell's size; no press at all pastes nothing.
TEST_F(SketchPad, TheCloseBoxPastesTheDrawingBeforeTheLastStroke) {
  struct Case {
    int strokes;
    bool pasted;
  };
  for (const Case& c : {Case{2, true}, Case{0, false}}) {
    FormEx& w = open();
    w.FG1->ClickCell(1, 1);
    f.HyouCell[1][0].Haba = 1200;
    w.FG1->SetColWidth(1, 1200);
    Image before_last;
    s.ui.AnswerModal([&](Form& form) {
      auto* pic = dynamic_cast<PictureBox*>(form.Find("Pic"));
      ASSERT_NE(pic, nullptr);
      for (int k = 0; k < c.strokes; ++k) {
        before_last = pic->surface().PersistentImage();
        const float y = 400.0f + 800.0f * static_cast<float>(k);
        pic->MouseDown(kLeftButton, 0, 300, y);
        pic->MouseMove(kLeftButton, 0, 5000, y);
        pic->MouseUp(kLeftButton, 0, 5000, y);
      }
      form.RequestClose(0);
    });
    Events::Run([&] { mnuDraw_Click(w); });
    EXPECT_EQ(f.HyouCell[1][1].ZukeiFlag, c.pasted ? -1 : 0);
    if (c.pasted) {
      EXPECT_EQ(w.FG1->ColWidth(1), 6000);
      EXPECT_EQ(w.FG1->RowHeight(1), 1995);  // 133 pixels
      const Image& pic = w.FG1->CellPictureAt(1, 1);
      EXPECT_EQ(count(pic, 0x000000), count(before_last, 0x000000));
      EXPECT_GT(count(pic, 0x000000), 0);
    } else {
      EXPECT_EQ(w.FG1->ColWidth(1), 1200);
    }
    mnuExit_Click(w);
  }
}

// The sketch pad writes no file: it works in a program folder nobody may write to.
TEST_F(SketchPad, WorksWithoutAWritableFolder) {
  namespace fs = std::filesystem;
  const fs::path home = s.home.path();
  auto listing = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(home)) names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> before = listing();
  fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
  FormEx& w = open();
  w.FG1->ClickCell(2, 2);
  s.ui.AnswerModal([&](Form& form) {
    auto* pic = dynamic_cast<PictureBox*>(form.Find("Pic"));
    pic->MouseDown(kLeftButton, 0, 100, 100);
    pic->MouseMove(kLeftButton, 0, 4000, 1500);
    dynamic_cast<CommandButton*>(form.Find("Command1"))->Press();
  });
  Events::Run([&] { mnuDraw_Click(w); });
  fs::permissions(home, fs::perms::owner_all);
  EXPECT_EQ(f.HyouCell[2][2].ZukeiFlag, -1);
  EXPECT_GT(count(w.FG1->CellPictureAt(2, 2), 0x000000), 0);
  EXPECT_EQ(listing(), before);
}

}  // namespace
}  // namespace vn::test::table_pictures_test
