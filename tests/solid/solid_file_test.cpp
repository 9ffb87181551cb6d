// Solid records read from a drawing file into the user's blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/binary_io.h"
#include "files/iow_file.h"
#include "files/iow_records.h"
#include "solid_fixture.h"

namespace vn::test {
namespace {

using SolidFileTest = SolidTest;

// A drawing of `solids` line solids and nothing else.
std::string DrawingOfSolids(int solids) {
  std::string bytes;
  ByteWriter w(bytes);
  w.U8(kIowTagHani);
  WriteIowHeader(w, IowHeaderRecord{});
  auto rec = std::make_unique<Block3DRecord>();
  rec->Joutai = 1;
  rec->Kata = 11;
  rec->ChoutenKazu = 1;
  rec->Chouten[1] = {5, 5, 5};
  rec->Chouten[1001] = {9, 9, 9};
  for (int k = 0; k < solids; ++k) {
    w.U8(kIowTagBlock);
    WriteIowBlock(w, *rec);
  }
  w.U8(kIowTagEnd);
  return bytes;
}

TEST_F(SolidFileTest, SolidsBeyondTheUserBlocksAreReportedOncePerRead) {
  for (int k = 1; k <= 98; ++k) LineBlock(k, 5, 5, 5, 9, 9, 9);
  EXPECT_TRUE(openflieiow(f, DrawingOfSolids(5)));
  EXPECT_EQ(f.Block3DTable[99].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[100].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[101].Joutai, 0);
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].prompt, "ブロック数が100を越えました");
  // The next read is reported again.
  openflieiow(f, DrawingOfSolids(1));
  EXPECT_EQ(s.shown_messages().size(), 2u);
}

TEST_F(SolidFileTest, ReadingWithRoomSaysNothing) {
  openflieiow(f, DrawingOfSolids(3));
  EXPECT_TRUE(s.shown_messages().empty());
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.Block3DTable[k].Joutai, 1) << k;
}

}  // namespace
}  // namespace vn::test
