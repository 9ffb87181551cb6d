// Solid records read from a drawing file into the user's blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "files/binary_io.h"
#include "files/iow_file.h"
#include "files/iow_records.h"
#include "solid_fixture.h"
#include "state/kinds.h"

namespace vn::test::solid_file_test {
namespace {

using SolidFileTest = SolidTest;

// A drawing of `copies` copies of one solid and nothing else.
std::string DrawingOf(const Block3DRecord& rec, int copies) {
  std::string bytes;
  ByteWriter w(bytes);
  w.U8(kIowTagHani);
  WriteIowHeader(w, IowHeaderRecord{});
  for (int k = 0; k < copies; ++k) {
    w.U8(kIowTagBlock);
    WriteIowBlock(w, rec);
  }
  w.U8(kIowTagEnd);
  return bytes;
}

// A drawing of `solids` line solids and nothing else.
std::string DrawingOfSolids(int solids) {
  auto rec = std::make_unique<Block3DRecord>();
  rec->Joutai = 1;
  rec->Kata = 11;
  rec->ChoutenKazu = 1;
  rec->Chouten[1] = {5, 5, 5};
  rec->Chouten[1001] = {9, 9, 9};
  return DrawingOf(*rec, solids);
}

TEST_F(SolidFileTest, SolidsBeyondTheUserBlocksAreReportedOncePerRead) {
  for (int k = 1; k <= 98; ++k) LineBlock(k, 5, 5, 5, 9, 9, 9);
  // Read in part: the solids left out are counted and named, and the read is not whole.
  EXPECT_FALSE(openflieiow(f, DrawingOfSolids(5), "solids.iow"));
  EXPECT_EQ(f.Block3DTable[99].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[100].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[101].Joutai, 0);
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].prompt,
            "solids.iowは全部は読み込めませんでした。\r\n"
            "立体は100個までなので、立体 3 個を読み込みませんでした。");
  // The next read is reported again.
  openflieiow(f, DrawingOfSolids(1));
  EXPECT_EQ(s.shown_messages().size(), 2u);
}

TEST_F(SolidFileTest, ReadingWithRoomSaysNothing) {
  openflieiow(f, DrawingOfSolids(3));
  EXPECT_TRUE(s.shown_messages().empty());
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.Block3DTable[k].Joutai, 1) << k;
}

TEST_F(SolidFileTest, PastedSolidLandsInTheQuadrantOfThePastePoint) {
  // A two-point curve from (10, 20, 30) to (50, 60, 70). Each quadrant shows one image of a
  // solid: upper left (-x, z), lower left (-x, -y), lower right (z, -y); the image's top-left
  // corner lands on the paste point. The upper-right quadrant shows none: nothing moves.
  auto rec = std::make_unique<Block3DRecord>();
  rec->Joutai = 1;
  rec->Kata = 3;
  rec->ChoutenKazu = 2;
  rec->Chouten[1] = {10, 20, 30};
  rec->Chouten[2] = {50, 60, 70};
  const std::string bytes = DrawingOf(*rec, 1);

  struct Case {
    const char* name;
    double x, y;
    int image;  // 0 upper left, 1 lower left, 2 lower right, -1 unmoved
  };
  const Case cases[] = {{"upper left", -100, 80, 0},
                        {"lower left", -100, -80, 1},
                        {"lower right", 100, -80, 2},
                        {"upper right", 100, 80, -1}};
  for (const bool clipboard : {false, true}) {
    for (const Case& c : cases) {
      SetUp();
      f.ClipMode = clipboard ? ClipMode::Paste : ClipMode::None;
      f.BuhinMode = clipboard ? BuhinMode::None : BuhinMode::Place;
      f.HaritukeX = static_cast<float>(c.x);
      f.HaritukeY = c.y;
      openflieiow(f, bytes);
      const Block3DRecord& b = f.Block3DTable[1];
      EXPECT_EQ(b.Joutai, Block3DJoutai::New) << c.name;
      EXPECT_EQ(f.Shinki3DHyoujiJoutai, HyoujiJoutai3D::Shown) << c.name;
      EXPECT_EQ(LinesTagged(5001), 3) << c.name;
      if (c.image < 0) {
        EXPECT_EQ(b.Chouten[1].X, 10) << c.name;
        EXPECT_EQ(b.Chouten[2].Z, 70) << c.name;
        continue;
      }
      double left = 1e9, top = -1e9;
      for (int k = 1; k <= 2; ++k) {
        const Block3DPoint& p = b.Chouten[k];
        const double at[3][2] = {{-p.X, p.Z}, {-p.X, -p.Y}, {p.Z, -p.Y}};
        left = std::min(left, at[c.image][0]);
        top = std::max(top, at[c.image][1]);
      }
      EXPECT_NEAR(left, c.x, 1e-4) << c.name;
      EXPECT_NEAR(top, c.y, 1e-4) << c.name;
    }
  }
}

}  // namespace
}  // namespace vn::test::solid_file_test
