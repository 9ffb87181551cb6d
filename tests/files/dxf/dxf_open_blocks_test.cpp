// Opening a DXF file through the file menu places its block insertions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../drawing_fixture.h"
#include "dxf_test_support.h"
#include "files/file_open.h"

namespace vn::test::dxf_open_blocks_test {
namespace {

TEST(DxfOpenBlocks, OpeningADxfFilePlacesItsInserts) {
  FileWindow w;
  const std::string file = w.path("blk.dxf");
  WriteBytes(file, DxfFrom({"0",  "SECTION", "2",  "BLOCKS",  "0",  "BLOCK",   "2",  "SQ",
                            "70", "0",       "10", "5",       "20", "5",       "0",  "LINE",
                            "10", "5",       "20", "5",       "11", "15",      "21", "5",
                            "0",  "ENDBLK",  "0",  "ENDSEC",  "0",  "SECTION", "2",  "ENTITIES",
                            "0",  "INSERT",  "2",  "SQ",      "10", "0",       "20", "0",
                            "0",  "INSERT",  "2",  "MISSING", "10", "0",       "20", "0",
                            "0",  "INSERT",  "2",  "SQ",      "10", "100",     "20", "50",
                            "50", "90",      "0",  "ENDSEC",  "0",  "EOF"}));
  w.f->OpenFileMei = file;
  FileYomikomi(*w.f);
  // The INSERT of a block the file does not define places nothing: it is named, and the file
  // is not the drawing's file.
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt, "読み込めない図形: INSERT(ブロックなし) 1");
  EXPECT_EQ(w.f->FileMei, "");
  int found = 0;
  for (std::int32_t i = 1; i <= w.f->SenSaigo; ++i) {
    if (w.f->SenJoutai[i] == kJoutaiErased) continue;
    const double x1 = w.f->SenX1[i], y1 = w.f->SenY1[i], x2 = w.f->SenX2[i], y2 = w.f->SenY2[i];
    if (std::fabs(x1) < 1e-9 && std::fabs(y1) < 1e-9 && std::fabs(x2 - 10) < 1e-9 &&
        std::fabs(y2) < 1e-9)
      ++found;
    else if (std::fabs(x1 - 100) < 1e-9 && std::fabs(x2 - 100) < 1e-9 &&
             std::fabs(std::fabs(y2 - y1) - 10) < 1e-9)
      ++found;
  }
  EXPECT_EQ(found, 2);
}

}  // namespace
}  // namespace vn::test::dxf_open_blocks_test
