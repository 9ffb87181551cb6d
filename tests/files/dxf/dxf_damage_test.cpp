// Damaged DXF files: cut short, a value line missing, garbage bytes. The reader must end, keep
// what it could read whole, and say that the file was damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "state/form1.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::dxf_damage_test {
namespace {

// A file with some of everything the reader handles.
std::string sample_file() {
  return test::DxfFrom({"  0", "SECTION",
                        "  2", "HEADER",
                        "  9", "$ACADVER",
                        "  1", "AC1009",
                        "  9", "$DWGCODEPAGE",
                        "  3", "ANSI_932",
                        "  9", "$EXTMAX",
                        " 10", "200.0",
                        " 20", "150.0",
                        "  0", "ENDSEC",
                        "  0", "SECTION",
                        "  2", "TABLES",
                        "  0", "TABLE",
                        "  2", "LAYER",
                        " 70", "2",
                        "  0", "LAYER",
                        "  2", "0",
                        " 70", "0",
                        " 62", "7",
                        "  6", "CONTINUOUS",
                        "  0", "LAYER",
                        "  2", "KAKURE",
                        " 70", "0",
                        " 62", "1",
                        "  6", "HIDDEN",
                        "  0", "ENDTAB",
                        "  0", "ENDSEC",
                        "  0", "SECTION",
                        "  2", "ENTITIES",
                        "  0", "LINE",
                        "  8", "0",
                        " 10", "1.5",
                        " 20", "2.5",
                        " 11", "10.0",
                        " 21", "20.0",
                        "  0", "LINE",
                        "  8", "KAKURE",
                        " 10", "-1.0",
                        " 20", "0.0",
                        " 11", "-10.0",
                        " 21", "5.0",
                        "  0", "CIRCLE",
                        "  8", "0",
                        " 10", "5.0",
                        " 20", "5.0",
                        " 40", "2.0",
                        "  0", "ARC",
                        "  8", "0",
                        " 10", "5.0",
                        " 20", "5.0",
                        " 40", "3.0",
                        " 50", "10.0",
                        " 51", "100.0",
                        "  0", "POINT",
                        "  8", "0",
                        " 10", "7.0",
                        " 20", "8.0",
                        "  0", "TEXT",
                        "  8", "0",
                        " 10", "0.0",
                        " 20", "0.0",
                        " 40", "5.0",
                        "  1", "\x93\xfa\x96\x7b",
                        " 50", "0.0",
                        "  0", "POLYLINE",
                        "  8", "0",
                        " 66", "1",
                        " 70", "1",
                        "  0", "VERTEX",
                        "  8", "0",
                        " 10", "0.0",
                        " 20", "0.0",
                        "  0", "VERTEX",
                        "  8", "0",
                        " 10", "10.0",
                        " 20", "0.0",
                        " 42", "0.5",
                        "  0", "VERTEX",
                        "  8", "0",
                        " 10", "10.0",
                        " 20", "10.0",
                        "  0", "SEQEND",
                        "  8", "0",
                        "  0", "MTEXT",
                        "  8", "0",
                        " 10", "50.0",
                        " 20", "50.0",
                        " 40", "4.0",
                        "  1", "{\\fArial|b0;\\C1;one}\\Ptwo",
                        "  0", "DIMENSION",
                        "  8", "0",
                        "  2", "*D1",
                        " 10", "1.0",
                        " 20", "2.0",
                        " 70", "32",
                        " 42", "10.0",
                        "  0", "INSERT",
                        "  8", "0",
                        "  2", "PART",
                        " 10", "3.0",
                        " 20", "4.0",
                        "  0", "ENDSEC",
                        "  0", "EOF"});
}

struct Counts {
  std::int32_t lines, circles, points, texts, dims, inserts;
  bool operator<=(const Counts& o) const {
    return lines <= o.lines && circles <= o.circles && points <= o.points && texts <= o.texts &&
           dims <= o.dims && inserts <= o.inserts;
  }
};

Counts counts(const Form1& f) {
  return {f.SenSaigo, f.EnSaigo, f.TenSaigo, f.MojiKazu, f.DxfSunpouKazu, f.InsertKazu};
}

class DxfDamage : public ::testing::Test {
 protected:
  test::TempHome home;
  Counts read(const std::string& text, std::string* report = nullptr) {
    auto f = test::NewForm();
    test::ReadDxfText(*f, home.path(), text);
    if (report) *report = f->DxfYomikomiHoukoku;
    return counts(*f);
  }
};

TEST_F(DxfDamage, TheWholeSampleReadsWithoutAReport) {
  std::string report = "x";
  Counts c = read(sample_file(), &report);
  EXPECT_EQ(report, "");
  EXPECT_EQ(c.lines, 2 + 2);  // two LINEs and the polyline's two straight segments
  EXPECT_EQ(c.circles, 2 + 1);
  EXPECT_EQ(c.points, 1);
  EXPECT_EQ(c.texts, 1 + 2);
  EXPECT_EQ(c.dims, 1);
  EXPECT_EQ(c.inserts, 1);
}

TEST_F(DxfDamage, AFileCutAnywhereKeepsOnlyWholeEntitiesAndSaysSo) {
  const std::string whole = sample_file();
  const Counts all = read(whole);
  const std::size_t entities = whole.find("ENTITIES");
  for (std::size_t cut = 0; cut < whole.size(); cut += 7) {
    std::string report;
    Counts c = read(whole.substr(0, cut), &report);
    EXPECT_TRUE(c <= all) << cut;
    // Cut inside the ENTITIES section, before its end: the report says the file is cut.
    if (cut > entities + 10 && cut + 20 < whole.size()) {
      EXPECT_NE(report, "") << cut;
    }
  }
}

TEST_F(DxfDamage, AMissingValueLineDropsOnlyItsEntity) {
  const std::string whole = sample_file();
  const Counts all = read(whole);
  // Each line of the ENTITIES section removed in turn.
  std::size_t start = whole.find("ENTITIES");
  std::size_t pos = whole.find("\r\n", start) + 2;
  int removed = 0, reported = 0;
  while (pos < whole.size()) {
    std::size_t end = whole.find("\r\n", pos);
    if (end == std::string::npos) break;
    std::string damaged = whole.substr(0, pos) + whole.substr(end + 2);
    std::string report;
    Counts c = read(damaged, &report);
    EXPECT_TRUE(c <= all) << whole.substr(pos, end - pos);
    ++removed;
    if (!report.empty()) ++reported;
    pos = end + 2;
  }
  EXPECT_GT(removed, 100);
  // Most removals shift code and value lines and are seen; a few give a file that still reads
  // as pairs (a removed pair of a code and its value, in effect).
  EXPECT_GT(reported, removed / 2);
}

TEST_F(DxfDamage, GarbageBytesNeverCrashOrHang) {
  const std::string whole = sample_file();
  std::mt19937 rng(12345);
  for (int round = 0; round < 300; ++round) {
    std::string damaged = whole;
    const int n = 1 + static_cast<int>(rng() % 8);
    for (int k = 0; k < n; ++k) damaged[rng() % damaged.size()] = static_cast<char>(rng() % 256);
    read(damaged);
  }
  // Pure noise, an empty file and a file of line ends only.
  std::string noise(100000, '\0');
  for (char& c : noise) c = static_cast<char>(rng() % 256);
  std::string report;
  Counts c = read(noise, &report);
  EXPECT_EQ(c.lines + c.circles + c.points + c.texts, 0);
  EXPECT_NE(report, "");
  read("");
  read(std::string(5000, '\n'));
  read(std::string(5000, '\r'));
}

// Another program cuts the file short (or empties it to rewrite it) while the read is under way:
// the read goes on with the bytes it took, ends normally and keeps every entity; nothing of the
// program dies with the file.
TEST_F(DxfDamage, AFileCutShortWhileItIsReadIsReadAsItWasOpened) {
  std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
  const int n = 60000;  // well past the first look at the window events
  for (int i = 0; i < n; ++i)
    text += "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n" + std::to_string(i) +
            ".125\r\n 20\r\n0.5\r\n 11\r\n" + std::to_string(i) + ".875\r\n 21\r\n7.25\r\n";
  text += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  for (std::uintmax_t cut_to : {std::uintmax_t{0}, std::uintmax_t{4096}}) {
    const auto path = home.path() / "cut.dxf";
    test::WriteBytes(path, text);
    auto f = test::NewForm();
    test::ScriptedUi ui;
    f->ui = &ui;
    double now = 0;
    f->DxfTokei = [&] { return now += 0.5; };  // the progress shows at once
    int cuts = 0;
    ui.on_do_events = [&] {
      if (cuts++ == 0) std::filesystem::resize_file(path, cut_to);
    };
    f->OpenFileMei = path.string();
    DxfYomikomi(*f);
    EXPECT_GE(cuts, 1) << cut_to;
    EXPECT_EQ(f->DxfYomikomiHoukoku, "") << cut_to;
    EXPECT_EQ(f->SenSaigo, n) << cut_to;
  }
}

TEST_F(DxfDamage, AFileThatCannotBeOpenedIsReported) {
  auto f = test::NewForm();
  f->OpenFileMei = (home.path() / "none.dxf").string();
  EXPECT_TRUE(DxfYomikomi(*f));
  EXPECT_NE(f->DxfYomikomiHoukoku, "");
  EXPECT_EQ(f->SenSaigo, 0);
}

}  // namespace
}  // namespace vn::dxf_damage_test
