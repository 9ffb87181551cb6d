// A DXF file that would take more memory than there is: refused with a message before anything
// is read (its need worked out from samples of its bytes, so that a file of short circles needs
// more than one of the same size with long lines), and a read that would run out on the way is
// stopped and taken out again, the drawing as it was. The memory at hand is set by the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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


// The address space the process has mapped, from the system's own count.
std::uint64_t mapped_bytes() {
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == "VmSize:") {
      std::uint64_t kb = 0;
      in >> kb;
      return kb * 1024;
    }
  }
  return 0;
}

// The address sanitizer (scripts/sanitize.sh) keeps its own allocator, which ends the process
// when an address-space limit is reached instead of letting new throw.
#if defined(__SANITIZE_ADDRESS__)
#define VN_DXF_MEMORY_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VN_DXF_MEMORY_TEST_UNDER_ASAN 1
#endif
#endif

// Memory that runs out for real, past every estimate (the watch given all the memory there is,
// the process held to 48 MB more address space than it has): said as such, with the file, and
// the drawing as it was before the read, its lines and their count; nothing of the file is
// adopted. In a child process, whose limit the test's own process never sees.
TEST(DxfMemory, MemoryRunningOutOnTheWayIsSaidAsSuchAndTheReadTakenOut) {
#ifdef VN_DXF_MEMORY_TEST_UNDER_ASAN
  GTEST_SKIP() << "the address sanitizer's own allocator stops the process when the address "
                  "space runs out, where the program's allocator throws";
#endif
  FileWindow w;
  const std::string file = w.path("texts.dxf");
  {
    std::ofstream out(file, std::ios::binary);
    out << "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    char buf[160];
    for (int i = 0; i < 200000; ++i) {
      std::snprintf(buf, sizeof buf,
                    "0\r\nTEXT\r\n8\r\nNOTES\r\n10\r\n%d\r\n20\r\n%d\r\n40\r\n2.5\r\n"
                    "1\r\nPART-%06d-LONGER-THAN-A-SHORT-STRING\r\n",
                    i % 1000, i / 1000, i);
      out << buf;
    }
    out << "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  }
  AddLine(*w.f, 0, 0, 5, 5);
  AddLine(*w.f, 1, 0, 6, 5);
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe_ends[0]);
    const MemoryAtHand memory(std::uint64_t{1} << 40, false);
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = mapped_bytes() + (48u << 20);
    ::setrlimit(RLIMIT_AS, &limit);
    w.f->OpenFileMei = file;
    FileYomikomi(*w.f);
    limit.rlim_cur = RLIM_INFINITY;
    ::setrlimit(RLIMIT_AS, &limit);
    std::ostringstream o;
    o << w.f->SenKazu << " " << w.f->SenSaigo << " " << w.f->JMojiKazu << " " << w.f->MojiKazu
      << " " << w.f->SenX2[2] << " " << (w.f->FileMei.empty() ? "-" : w.f->FileMei) << "\n"
      << (w.ui.messages.empty() ? std::string("(none)") : w.ui.messages[0].prompt);
    const std::string text = o.str();
    ssize_t put = ::write(pipe_ends[1], text.data(), text.size());
    ::_exit(put == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  ::close(pipe_ends[1]);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = ::read(pipe_ends[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << got;
  const std::size_t nl = got.find('\n');
  ASSERT_NE(nl, std::string::npos) << got;
  EXPECT_EQ(got.substr(0, nl), "2 2 0 0 6 -");
  const std::string prompt = got.substr(nl + 1);
  EXPECT_EQ(prompt.rfind(file + " を読み込む途中でメモリが足りなくなりました。", 0), 0u) << prompt;
  EXPECT_EQ(prompt.find("壊れています"), std::string::npos) << prompt;
}

}  // namespace
}  // namespace vn::test::dxf_memory_test
