// Solids in the open dialog's preview of a drawing file: drawn into the box through the work
// block, nothing stored and nothing drawn on the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "files/binary_io.h"
#include "files/file_preview.h"
#include "files/iow_records.h"
#include "platform/controls.h"
#include "solid_fixture.h"
#include "support/scripted_ui.h"

namespace vn::test::solid_preview_test {
namespace {

// The preview box, a recording surface of the open dialog's size.
class SolidPreviewTest : public SolidTest {
 protected:
  HeadlessPlatform platform;
  PictureBox box{"Picture2"};
  RecordingSurface& shown = dynamic_cast<RecordingSurface&>(box.surface());
  void SetUp() override {
    SolidTest::SetUp();
    box.Move(0, 0, 320, 240);
  }
};

// A drawing file whose extents are (-200, -200)-(200, 200) holding the solids given.
std::string DrawingWith(const std::vector<const Block3DRecord*>& solids) {
  std::string bytes;
  ByteWriter w(bytes);
  w.U8(kIowTagHani);
  WriteIowHeader(w, IowHeaderRecord{200, 200, -200, -200});
  for (const Block3DRecord* b : solids) {
    w.U8(kIowTagBlock);
    WriteIowBlock(w, *b);
  }
  w.U8(kIowTagEnd);
  return bytes;
}

std::unique_ptr<Block3DRecord> Solid(std::uint8_t kata, std::int32_t colour) {
  auto b = std::make_unique<Block3DRecord>();
  b->Joutai = 1;
  b->Kata = kata;
  b->ChoutenKazu = 1;
  b->Iro = colour;
  b->SenShu = 2;
  b->Chouten[1] = {10, 20, 30};
  b->Chouten[1001] = {50, 60, 70};
  return b;
}

TEST_F(SolidPreviewTest, LineSolidShowsItsThreeImagesInTheBox) {
  // The work block holds something of its own while the dialog is open.
  Block3DRecord& work = LineBlock(0, 7, 8, 9, 11, 12, 13);
  const auto solid = Solid(11, 0x00FF00);
  f.PenIro = 77;
  f.PenX2 = 5;
  PreviewView v;
  PicIowYomikomi(f, v, box, DrawingWith({solid.get()}));

  const auto lines = shown.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 3u);
  const double s = 300 / v.PicHaba, left = v.PicCX - v.PicHaba / 2;
  const double top = v.PicCY + v.PicTakasa / 2;
  const double want[3][4] = {{-10, -20, -50, -60}, {-10, 30, -50, 70}, {30, -20, 70, -60}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(lines[k].color, 0x00FF00);
    EXPECT_EQ(lines[k].draw_style, 0);
    EXPECT_EQ(lines[k].args[0], std::lround(s * (want[k][0] - left))) << k;
    EXPECT_EQ(lines[k].args[1], std::lround(s * (top - want[k][1]))) << k;
    EXPECT_EQ(lines[k].args[2], std::lround(s * (want[k][2] - left))) << k;
    EXPECT_EQ(lines[k].args[3], std::lround(s * (top - want[k][3]))) << k;
  }
  // Nothing reached the drawing or the canvas, and the work block is as it was.
  EXPECT_EQ(f.SenSaigo, 0);
  EXPECT_EQ(f.TenSaigo, 0);
  EXPECT_TRUE(canvas.CallsOf("LineTo").empty());
  EXPECT_EQ(f.PreviewChu, 0);
  EXPECT_EQ(f.PenIro, 77);
  EXPECT_EQ(f.PenX2, 5);
  EXPECT_EQ(work.Kata, BlockKata::Line);
  EXPECT_EQ(work.Joutai, Block3DJoutai::Shown);
  EXPECT_EQ(work.Chouten[1001].Z, 13);
}

TEST_F(SolidPreviewTest, PointsAndDevelopmentFiguresDrawNothing) {
  const auto point = Solid(10, 0xFF);
  const auto figure = Solid(30, 0xFF);
  const auto line = Solid(11, 0xFF0000);
  PreviewView v;
  PicIowYomikomi(f, v, box, DrawingWith({point.get(), figure.get(), line.get()}));
  // Only the line solid after them is drawn: the records before it were read whole.
  EXPECT_EQ(shown.CallsOf("LineTo").size(), 3u);
  EXPECT_TRUE(shown.CallsOf("PSet").empty());
  EXPECT_TRUE(canvas.CallsOf("PSet").empty());
  EXPECT_EQ(f.TenSaigo, 0);
}

}  // namespace
}  // namespace vn::test::solid_preview_test
