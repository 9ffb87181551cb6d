// DWG files through a fake outside converter placed in the test's program folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "drawing_fixture.h"
#include "files/dwg_exchange.h"
#include "files/dxf/dxf.h"
#include "files/file_open.h"
#include "files/file_save.h"

namespace vn::test::dwg_exchange_test {
namespace {

namespace fs = std::filesystem;

// Quotes a path for a POSIX shell script.
std::string sh_quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

struct DwgWindow : FileWindow {
  DwgWindow() { SetDwgTimeoutMs(10000); }
  ~DwgWindow() { SetDwgTimeoutMs(100000); }
  // Installs `body` as the converter script ("$1" the input, "$2" the option).
  void Converter(const std::string& body) {
    const std::string p = path("dconvertcon");
    { std::ofstream(p) << "#!/bin/sh\n" << body << "\n"; }
    fs::permissions(p, fs::perms::owner_all);
  }
  std::string messages() const {
    std::string all;
    for (const auto& m : ui.messages) all += m.prompt + "\n";
    return all;
  }
};

TEST(DwgExchange, ADwgOpensAsTheDrawingTheConverterWroteAsDxf) {
  DwgWindow w;
  BuildFixture(*w.f, false);
  w.f->FileMei = w.path("expected.dxf");
  DxfFileHozon(*w.f);
  EmptyDrawing(*w.f);
  w.f->FileMei.clear();
  w.Converter("[ \"$2\" = -dxf ] || exit 9\ncp " + sh_quote(w.path("expected.dxf")) +
              " \"${1%.*}.dxf\"");
  { std::ofstream(w.path("drawing.dwg")) << "not really a dwg"; }
  w.f->OpenFileMei = w.path("drawing.dwg");
  FileYomikomi(*w.f);
  // The fixture's point at x 1e7 lies beyond the DXF reader's reach: named, and the file is then
  // not the drawing's file.
  EXPECT_EQ(w.messages(), "読み込めない図形: POINT(範囲外) 1\n");
  EXPECT_GT(w.f->SenKazu, 0);
  // What opening that file as a DXF makes of it (its dimensions made again), for comparison.
  DwgWindow dxf;
  EmptyDrawing(*dxf.f);
  dxf.f->OpenFileMei = w.path("expected.dxf");
  FileYomikomi(*dxf.f);
  const Form1* direct = dxf.f.get();
  EXPECT_GT(direct->SunpouHyou(3, 1).Joutai, 0);
  EXPECT_EQ(SavedTablesDiffer(*direct, *w.f), "");
  EXPECT_EQ(w.f->FileMei, "");
  EXPECT_EQ(w.f->OpenFileMei, w.path("drawing.dwg"));
  EXPECT_EQ(w.text1(), w.path("drawing.dwg") + "を読み込みました｡       ");
}

// A DWG whose converted file holds what the reader passes over is read in part: the drawing
// does not take the file's name, so an overwrite cannot drop the hatch from the user's file.
TEST(DwgExchange, ADwgReadOnlyInPartDoesNotBecomeTheDrawingsFile) {
  DwgWindow w;
  EmptyDrawing(*w.f);
  w.f->FileMei.clear();
  {
    std::ofstream out(w.path("partial.dxf"), std::ios::binary);
    out << "0\nSECTION\n2\nENTITIES\n"
           "0\nHATCH\n8\n0\n2\nSOLID\n70\n1\n"
           "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n"
           "0\nENDSEC\n0\nEOF\n";
  }
  w.Converter("[ \"$2\" = -dxf ] || exit 9\ncp " + sh_quote(w.path("partial.dxf")) +
              " \"${1%.*}.dxf\"");
  { std::ofstream(w.path("drawing.dwg")) << "not really a dwg"; }
  w.f->OpenFileMei = w.path("drawing.dwg");
  w.ui.AnswerMsgBox(kIdOk);
  FileYomikomi(*w.f);
  EXPECT_EQ(w.messages(), "読み込めない図形: HATCH 1\n");
  EXPECT_EQ(w.f->SenSaigo, 1);
  EXPECT_EQ(w.f->FileMei, "");
}

TEST(DwgExchange, SavingAsDwgReplacesTheTargetWithTheConvertedFile) {
  DwgWindow w;
  BuildFixture(*w.f, false);
  w.Converter("[ \"$2\" = -dwg ] || exit 9\n{ echo DWG; cat \"$1\"; } > \"${1%.*}.dwg\"");
  { std::ofstream(w.path("out.dwg")) << "old"; }
  w.ui.AnswerSave(w.path("out.dwg"));
  FileHozon(*w.f, 0);
  EXPECT_EQ(w.messages(), "");
  const std::string saved = Slurp(w.path("out.dwg"));
  EXPECT_EQ(saved.rfind("DWG\n", 0), 0u);
  EXPECT_NE(saved.find("ENTITIES"), std::string::npos);
  EXPECT_EQ(w.f->FileMei, w.path("out.dwg"));
  EXPECT_EQ(w.text1(), w.path("out.dwg") + "を保存しました。");
}

// Writes the other format's file next to its input, as a converter does.
#define kWritesOutput \
  "case \"$2\" in -dwg) echo DWG > \"${1%.*}.dwg\";; -dxf) echo 0 > \"${1%.*}.dxf\";; esac"

TEST(DwgExchange, AFailingConverterIsReportedAndLeavesTheTargetUntouched) {
  struct Case {
    const char* name;
    const char* script;
    const char* message;
  } cases[] = {
      {"hangs", "sleep 5\n" kWritesOutput, "時間内に終わらなかった"},
      {"exits non-zero", kWritesOutput "\nexit 3", "終了コード3"},
      {"writes nothing", "exit 0", "変換結果を書きませんでした"},
  };
  for (const Case& c : cases) {
    DwgWindow w;
    SetDwgTimeoutMs(1000);
    BuildFixture(*w.f, false);
    w.f->HozonZukeiTotal = 5;
    w.Converter(c.script);
    { std::ofstream(w.path("keep.dwg")) << "the old drawing"; }
    w.ui.AnswerSave(w.path("keep.dwg"));
    const auto t0 = std::chrono::steady_clock::now();
    FileHozon(*w.f, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(4)) << c.name;
    ASSERT_EQ(w.ui.messages.size(), 1u) << c.name;
    EXPECT_NE(w.messages().find(c.message), std::string::npos) << c.name << w.messages();
    EXPECT_EQ(Slurp(w.path("keep.dwg")), "the old drawing") << c.name;
    EXPECT_EQ(w.f->FileMei, "") << c.name;
    EXPECT_EQ(w.f->HozonZukeiTotal, 5) << c.name;
    EXPECT_EQ(w.text1(), w.path("keep.dwg") + "を保存しませんでした") << c.name;

    // Opening through the same converter reads nothing and claims nothing.
    EmptyDrawing(*w.f);
    w.ui.messages.clear();
    w.f->OpenFileMei = w.path("keep.dwg");
    FileYomikomi(*w.f);
    EXPECT_EQ(w.ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(w.f->SenKazu, 0) << c.name;
    EXPECT_EQ(w.f->FileMei, "") << c.name;
  }
}

// No converter installed (none is shipped): opening or saving a DWG says that the converter
// could not be started, reads and writes nothing, and leaves the old file.
TEST(DwgExchange, WithoutAConverterADwgIsNeitherReadNorWritten) {
  DwgWindow w;
  BuildFixture(*w.f, false);
  { std::ofstream(w.path("keep.dwg")) << "the old drawing"; }
  w.ui.AnswerSave(w.path("keep.dwg"));
  FileHozon(*w.f, 0);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_NE(w.messages().find("変換プログラムを起動できませんでした。"), std::string::npos)
      << w.messages();
  EXPECT_EQ(Slurp(w.path("keep.dwg")), "the old drawing");
  EXPECT_EQ(w.text1(), w.path("keep.dwg") + "を保存しませんでした");

  EmptyDrawing(*w.f);
  w.ui.messages.clear();
  w.f->OpenFileMei = w.path("keep.dwg");
  FileYomikomi(*w.f);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_NE(w.messages().find("変換プログラムを起動できませんでした。"), std::string::npos)
      << w.messages();
  EXPECT_EQ(w.f->SenKazu, 0);
  EXPECT_EQ(w.f->FileMei, "");
}

TEST(DwgExchange, APathWithBlanksQuotesAndSemicolonsReachesTheConverterAsOneArgument) {
  DwgWindow w;
  w.Converter("echo \"$#\" > " + sh_quote(w.path("args.log")) +
              "\nprintf '%s\\n' \"$1\" \"$2\" >> " + sh_quote(w.path("args.log")) +
              "\necho converted > \"${1%.*}.dxf\"");
  const std::string odd = "a b \"c\";d $(touch x).DWG";
  { std::ofstream(w.path(odd)) << "dwg"; }
  DwgHenkan(*w.f, w.path(odd).c_str());
  const std::string log = Slurp(w.path("args.log"));
  EXPECT_EQ(log.substr(0, 2), "2\n") << log;
  EXPECT_NE(log.find("/a b \"c\";d $(touch x).dwg\n-dxf\n"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(w.path("x")));
  EXPECT_EQ(Slurp(w.path("a b \"c\";d $(touch x).dxf")), "converted\n");
  EXPECT_EQ(w.text1(), w.path(odd) + "をdxfに変換");

  // Other names are not the converter's business; a missing file is an error.
  fs::remove(w.path("args.log"));
  { std::ofstream(w.path("plain.txt")) << "x"; }
  DwgHenkan(*w.f, w.path("plain.txt").c_str());
  EXPECT_FALSE(fs::exists(w.path("args.log")));
  EXPECT_THROW(DwgHenkan(*w.f, w.path("missing.dxf").c_str()), RuntimeError);

  // A failed conversion says so in the prompt and leaves no half-written result.
  w.Converter("echo partial > \"${1%.*}.dwg\"\nexit 2");
  { std::ofstream(w.path("plan.dxf")) << "0\nEOF\n"; }
  EXPECT_THROW(DwgHenkan(*w.f, w.path("plan.dxf").c_str()), RuntimeError);
  EXPECT_FALSE(fs::exists(w.path("plan.dwg")));
  EXPECT_EQ(w.text1().rfind(w.path("plan.dxf") + "を変換できませんでした。", 0), 0u) << w.text1();
}

TEST(DwgExchange, ASettingMayNameAnotherConverter) {
  DwgWindow w;
  const std::string other = w.path("other converter");
  { std::ofstream(other) << "#!/bin/sh\necho other > \"${1%.*}.dwg\"\n"; }
  fs::permissions(other, fs::perms::owner_all);
  { std::ofstream(w.path("Vurev.ini")) << "[DWG]\nDwgConverter=" << other << "\n"; }
  { std::ofstream(w.path("plan.dxf")) << "0\nEOF\n"; }
  DwgHenkan(*w.f, w.path("plan.dxf").c_str());
  EXPECT_EQ(Slurp(w.path("plan.dwg")), "other\n");
  EXPECT_EQ(w.text1(), w.path("plan.dxf") + "をdwgに変換");
}

}  // namespace
}  // namespace vn::test::dwg_exchange_test
