// A DXF file that would take more memory than there is: refused with a message before anything
// is read (its need worked out from samples of its bytes, so that a file of short circles needs
// more than one of the same size with long lines), and a read that would run out on the way is
// stopped and taken out again, the drawing as it was. The memory at hand is set by the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../drawing_fixture.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf_memory.h"
#include "files/file_open.h"

namespace vn::test::dxf_memory_test {
namespace {

// The memory a read may take, for one test.
struct MemoryAtHand {
  explicit MemoryAtHand(std::uint64_t bytes, bool estimate_first = true) {
    DxfMemoryPlanInUse().available = bytes;
    DxfMemoryPlanInUse().estimate_first = estimate_first;
  }
  ~MemoryAtHand() { DxfMemoryPlanInUse() = DxfMemoryPlan{}; }
};

// About 2 MB of DXF text: short CIRCLEs (a circle's row is twice the bytes it is read from),
// or LINEs with handles and subclass markers as other programs write them (a row of half).
std::string two_megabytes(bool circles) {
  std::string s = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
  char buf[256];
  for (int i = 0; s.size() < 2000000; ++i) {
    const double x = (i % 1000) * 1.5, y = (i / 1000) * 0.25;
    if (circles)
      std::snprintf(buf, sizeof buf, "0\r\nCIRCLE\r\n8\r\n0\r\n10\r\n%g\r\n20\r\n%g\r\n40\r\n0.5\r\n",
                    x, y);
    else
      std::snprintf(buf, sizeof buf,
                    "  0\r\nLINE\r\n  5\r\n%X\r\n330\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\nPARTS\r\n"
                    "100\r\nAcDbLine\r\n 10\r\n%.15f\r\n 20\r\n%.15f\r\n 30\r\n0.0\r\n 11\r\n"
                    "%.15f\r\n 21\r\n%.15f\r\n 31\r\n0.0\r\n",
                    i + 0x100, x, y, x + 1, y + 0.5);
    s += buf;
  }
  return s + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

std::int64_t rows(const Form1& f) {
  return static_cast<std::int64_t>(f.SenKazu) + f.EnKazu + f.TenKazu + f.JMojiKazu;
}

TEST(DxfMemory, AFileThatWouldNotFitIsRefusedBeforeItIsReadAndOneThatFitsIsRead) {
  struct Case {
    const char* what;
    bool circles;
    std::uint64_t available;
    bool read;
  };
  const Case cases[] = {
      {"short circles, 4 MB at hand", true, 4u << 20, false},
      {"short circles, 16 MB at hand", true, 16u << 20, true},
      {"long lines, 4 MB at hand", false, 4u << 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MemoryAtHand memory(c.available);
    FileWindow w;
    AddLine(*w.f, 0, 0, 5, 5);  // the drawing there before
    const std::string file = w.path("big.dxf");
    WriteBytes(file, two_megabytes(c.circles));
    w.f->UnDoMode = 0;
    w.f->OpenFileMei = file;
    FileYomikomi(*w.f);
    if (c.read) {
      EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages[0].prompt;
      EXPECT_GT(rows(*w.f), 10000);
      continue;
    }
    ASSERT_EQ(w.ui.messages.size(), 1u);
    const std::string& m = w.ui.messages[0].prompt;
    EXPECT_EQ(m.rfind(file + " は大きすぎて読み込めません。", 0), 0u) << m;
    EXPECT_NE(m.find("図形は読み込まれませんでした。"), std::string::npos) << m;
    EXPECT_EQ(rows(*w.f), 1);  // the line of the drawing, nothing of the file
  }
}

// Without the look at samples first, the read itself finds it would run out: it stops, and what
// it had stored is taken out again.
TEST(DxfMemory, AReadThatWouldRunOutOnTheWayIsStoppedAndTakenOutAgain) {
  const MemoryAtHand memory(4u << 20, false);
  FileWindow w;
  AddLine(*w.f, 0, 0, 5, 5);
  const std::int64_t changes = w.f->HenkouKaunta;
  const std::string file = w.path("big.dxf");
  WriteBytes(file, two_megabytes(true));
  w.f->OpenFileMei = file;
  FileYomikomi(*w.f);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt.rfind(file + " は大きすぎて読み込めません。", 0), 0u)
      << w.ui.messages[0].prompt;
  EXPECT_EQ(rows(*w.f), 1);
  EXPECT_EQ(w.f->SenX2[1], 5);
  EXPECT_EQ(w.f->EnJoutai.Upper(), 0);  // the rows read were given back to the table's bound
  EXPECT_EQ(w.f->FileMei, "");
  EXPECT_GE(w.f->HenkouKaunta, changes);
}

}  // namespace
}  // namespace vn::test::dxf_memory_test
