// Drawing files that can be read only in part, opened as the user opens them and then saved over
// with 上書: what was not read is named with the file, in words, and the file never becomes the
// drawing's file, so that 上書 asks for a name and the file on the disk keeps all it held. Saves
// that fail say which file and why.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "drawing_fixture.h"
#include "full_disk.h"
#include "files/binary_io.h"
#include "files/file_open.h"
#include "state/kinds.h"
#include "state/state_codes.h"
#include "files/file_save.h"
#include "files/iow_file.h"
#include "files/iow_records.h"
#include "state/block_array.h"
#include "state/form1.h"

namespace vn::test::read_in_part_test {
namespace {

namespace fs = std::filesystem;

// A drawing file written record by record, as the format lays them out.
struct Bytes {
  std::string b;
  ByteWriter w{b};
  Bytes() {
    w.U8(6);
    WriteIowHeader(w, {100, 100, 0, 0});
  }
  void line(double y) {
    w.U8(1);
    IowSenRecord s;
    s.X1 = 0;
    s.Y1 = y;
    s.X2 = 50;
    s.Y2 = y;
    s.Joutai = 1;
    s.Iro = 0xFFFF;
    WriteIowSen(w, s);
  }
  void circle(double r) {
    w.U8(2);
    IowEnRecord e;
    e.CX = 10;
    e.CY = 10;
    e.R = r;
    e.KaishiKaku = 0;
    e.ShuuryouKaku = 360;
    e.Joutai = 1;
    e.Iro = 0xFFFF;
    WriteIowEn(w, e);
  }
  void dimension(std::int16_t kind, double digit_code = 2) {
    w.U8(5);
    IowSunpouRecord d;
    d.Kind = kind;
    d.A = 10;
    d.PX[6] = digit_code;  // P7 x: the number's digits + 1
    d.Atai = "10";
    WriteIowSunpou(w, d);
  }
  // A closed 10 x 10 square plate.
  void solid(float x0) {
    Block3DRecord b{};
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Plate;
    b.Iro = 255;
    const float xs[] = {0, 10, 10, 0, 0}, ys[] = {0, 0, 10, 10, 0};
    for (int k = 0; k < 5; ++k) {
      b.Chouten[k + 1].X = x0 + xs[k];
      b.Chouten[k + 1].Y = ys[k];
    }
    b.ChoutenKazu = 5;
    b.TojiFlag = -1;
    w.U8(7);
    WriteIowBlock(w, b);
  }
  void end() { w.U8(0); }
};

struct User : FileWindow {
  User() { EmptyDrawing(*f); }
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string p = path(name);
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  // ファイルを開く, the file chosen in the dialog.
  void open(const std::string& file) {
    ui.AnswerOpen(file);
    FileHirakuDialog(*f);
  }
  // ファイル名を付けて保存, the name chosen in the dialog.
  void save_as(const std::string& file) {
    ui.AnswerSave(file);
    FileHozon(*f, FileHozonKind::Drawing);
  }
  // 上書 as pressed: when the drawing has no file, the save dialog comes, and is cancelled.
  // True when it asked for a name.
  bool overwrite_asks() {
    const std::size_t asked = ui.save_requests.size();
    ui.AnswerSave("");
    UwagakiHozon(*f);
    const bool asked_now = ui.save_requests.size() > asked;
    if (!asked_now) {
      // The answer was not needed: a cancelled dialog takes it, so that none is left over.
      ui.save_requests.clear();
      FileHozon(*f, FileHozonKind::Drawing);
    }
    return asked_now;
  }
  std::string only_box() const {
    if (ui.messages.size() != 1u) return "boxes: " + std::to_string(ui.messages.size());
    return ui.messages[0].prompt;
  }
  int dimensions() const {
    int n = 0;
    for (int kind = SunpouShurui::Horizontal; kind <= SunpouShurui::Width; ++kind)
      for (int k = 1; k <= 199; ++k) n += f->SunpouHyou(kind, k).Joutai == kJoutaiPlain;
    return n;
  }
};

// A box in words names the file and none of the run-time codes or routine names.
void expect_in_words(const std::string& box, const std::string& file) {
  EXPECT_EQ(box.rfind(file, 0), 0u) << box;
  for (const char* code : {"openflieiow", "iowsunpoufileout", "IowBlockFileOut", "ファイル形式が無効",
                           "インデックスが有効範囲にありません", "ブロック数が100を越えました"})
    EXPECT_EQ(box.find(code), std::string::npos) << code << " in " << box;
}

// The three files a user met, each read in part: a dimension of a kind no program writes, a zero
// byte where the ninth record should begin (the rest of a 35 kB drawing after it), and 300
// solids where a drawing holds 100; and files cut inside runs of lines, short and long. Each is named in one box, with the file; the drawing holds
// what could be read; 上書 asks for a name, so the file keeps every byte.
TEST(ReadInPart, EachFileReadInPartIsNamedAndNeverSavedOver) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string said;
    long long lines, circles;
    int dimensions, solids;
  };
  std::vector<Case> cases;
  {
    Bytes f;
    f.line(1);
    f.dimension(3);
    f.dimension(999);
    f.line(2);
    f.end();
    cases.push_back({"dimension of kind 999", f.b, "種類の分からない寸法 1 個を読み込みませんでした。",
                     2, 0, 1, 0});
  }
  {
    Bytes f;
    for (int k = 0; k < 8; ++k) f.line(k);
    f.circle(5);
    f.w.U8(0);  // a stray zero where the next record should begin
    for (int k = 0; k < 560; ++k) f.line(100 + k);
    for (int k = 0; k < 40; ++k) f.circle(1 + k);
    f.end();
    const std::size_t after = 560 * (1 + kIowSenBodySize) + 40 * (1 + kIowEnBodySize) + 1;
    ASSERT_GT(f.b.size(), 35000u);
    cases.push_back({"a zero byte in the middle", f.b,
                     "終わりの印の後の " + std::to_string(after) + " バイトを読みませんでした。", 8,
                     1, 0, 0});
  }
  {
    Bytes f;
    f.line(1);
    for (int k = 0; k < 300; ++k) f.solid(20.0f * static_cast<float>(k % 50));
    f.end();
    cases.push_back({"300 solids", f.b, "立体は100個までなので、立体 200 個を読み込みませんでした。", 1,
                     0, 0, 100});
  }
  {
    // Cut inside a long run of lines, beyond the first few hundred records a run is read in:
    // the 300 whole lines stand, the cut one and the rest are gone.
    Bytes f;
    for (int k = 0; k < 600; ++k) f.line(k);
    f.end();
    const std::size_t header = f.b.size() - 600 * (1 + kIowSenBodySize) - 1;
    f.b.resize(header + 300 * (1 + kIowSenBodySize) + 1 + kIowSenBodySize / 2);
    cases.push_back({"cut inside a run of lines", f.b, "は途中で切れています。", 300, 0, 0, 0});
  }
  {
    // Cut inside a run long enough (50,000 whole lines left of 70,000) to be read in two halves
    // at once: the whole lines before the cut stand.
    Bytes f;
    constexpr int kRun = 70000, kWhole = 50000;
    for (int k = 0; k < kRun; ++k) f.line(k % 1000);
    f.end();
    const std::size_t header = f.b.size() - kRun * (1 + kIowSenBodySize) - 1;
    f.b.resize(header + kWhole * (1 + kIowSenBodySize) + 1 + kIowSenBodySize / 2);
    cases.push_back({"cut inside a long run of lines", f.b, "は途中で切れています。", kWhole, 0, 0, 0});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User u;
    const std::string file = u.write("part.iow", c.bytes);
    u.open(file);
    const std::string box = u.only_box();
    expect_in_words(box, file);
    EXPECT_NE(box.find(c.said), std::string::npos) << box;
    EXPECT_EQ(u.f->FileMei, "") << "a file read in part is not the drawing's file";
    EXPECT_NE(u.text1().find("読めた図形だけ"), std::string::npos) << u.text1();
    // Lines of the file (the solids' projections are lines of state 5000 + n, not counted).
    long long lines = 0;
    for (long long i = 1; i <= u.f->SenSaigo; ++i) lines += u.f->SenJoutai[i] == kJoutaiPlain;
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(u.f->EnSaigo, c.circles);
    EXPECT_EQ(u.dimensions(), c.dimensions);
    int solids = 0;
    for (int b = 1; b <= kLastUserBlock; ++b)
      solids += u.f->Block3DTable[b].Joutai != Block3DJoutai::Free;
    EXPECT_EQ(solids, c.solids);
    EXPECT_TRUE(u.overwrite_asks());
    EXPECT_EQ(Slurp(file), c.bytes) << "the file keeps all it held";
  }
}

// The same reader with a file it reads whole: no box, the file is the drawing's, and 上書 puts
// the drawing back over it without asking, as it was.
TEST(ReadInPart, AFileReadWholeIsTheDrawingsFile) {
  Bytes f;
  for (int k = 0; k < 8; ++k) f.line(k);
  f.circle(5);
  f.dimension(3);
  f.solid(0);
  f.end();
  User u;
  const std::string file = u.write("whole.iow", f.b);
  u.open(file);
  EXPECT_TRUE(u.ui.messages.empty()) << u.only_box();
  EXPECT_EQ(u.f->FileMei, file);
  EXPECT_FALSE(u.overwrite_asks());
  EXPECT_TRUE(u.ui.messages.empty()) << u.only_box();
  // Read back by a fresh window, the file holds what it held.
  User v;
  v.open(file);
  EXPECT_TRUE(v.ui.messages.empty()) << v.only_box();
  long long lines = 0;
  for (long long i = 1; i <= v.f->SenSaigo; ++i) lines += v.f->SenJoutai[i] == kJoutaiPlain;
  EXPECT_EQ(lines, 8);
  EXPECT_EQ(v.f->EnSaigo, 1);
  EXPECT_EQ(v.dimensions(), 1);
}

// A dimension whose digit code (126,976) no 16-bit count holds would stop every redraw of it
// with an overflow: it is refused when the file is read, named with the file, and the dimension
// of a sound code beside it is read.
TEST(ReadInPart, ADimensionWithADigitCodeBeyondSixteenBitsIsRefusedWhenRead) {
  Bytes f;
  f.line(1);
  f.dimension(1, 126976);
  f.dimension(1, 3);
  f.end();
  User u;
  const std::string file = u.write("digits.iow", f.b);
  u.open(file);
  const std::string box = u.only_box();
  expect_in_words(box, file);
  EXPECT_NE(box.find("値の壊れた図形 1 個を読み込みませんでした。"), std::string::npos) << box;
  EXPECT_EQ(box.find("オーバーフロー"), std::string::npos) << box;
  EXPECT_EQ(u.dimensions(), 1);
  EXPECT_TRUE(u.overwrite_asks());
  EXPECT_EQ(Slurp(file), f.b);
}

// ファイル名を付けて保存 into a folder that is not there: the box says which file could not be
// saved and which folder is missing, in words, without a run-time code; the drawing keeps its
// name and nothing is written.
TEST(ReadInPart, ASaveIntoAMissingFolderSaysWhichFolder) {
  User u;
  AddLine(*u.f, 0, 0, 10, 0);
  u.f->FileMei = u.path("mine.iow");
  const std::string folder = u.path("no such folder");
  const std::string target = folder + "/plan.iow";
  u.save_as(target);
  const std::string box = u.only_box();
  EXPECT_EQ(box.rfind(target, 0), 0u) << box;
  EXPECT_NE(box.find("フォルダ「" + folder + "」がありません。"), std::string::npos) << box;
  EXPECT_EQ(box.find("パスが見つかりません"), std::string::npos) << box;
  EXPECT_EQ(u.f->FileMei, u.path("mine.iow"));
  EXPECT_FALSE(fs::exists(folder));
}

// ファイル名を付けて保存 over a drawing saved before, on a disk that is full: the box names the
// file and says the disk is full and that the old file stands, in words; the old file is whole.
TEST(ReadInPart, ASaveOnAFullDiskSaysSoAndKeepsTheOldFile) {
  User u;
  for (int k = 0; k < 50; ++k) AddLine(*u.f, 0, k, 10, k);
  const std::string target = u.path("plan.iow");
  u.save_as(target);
  ASSERT_TRUE(u.ui.messages.empty()) << u.only_box();
  const std::string saved = Slurp(target);
  ASSERT_GT(saved.size(), 1000u);
  AddLine(*u.f, 0, 99, 10, 99);
  {
    FullDisk full(512);
    u.save_as(target);
  }
  const std::string box = u.only_box();
  EXPECT_EQ(box, target + "を保存できませんでした。保存先（" + u.home.path().string() +
                     "）のディスクの空き容量が足りません。元のファイルはそのままです。");
  EXPECT_EQ(Slurp(target), saved);
}


// A solid whose drawing stops on a run-time error while the file is read: the box says so with
// the file, in words (no routine name, no code), the solid is not kept half stored, the rest is
// read, and the file is not the drawing's.
TEST(ReadInPart, ASolidThatFailsToGoInIsNamedWithTheFile) {
  Bytes f;
  f.line(1);
  f.solid(0);
  f.line(2);
  f.end();
  User u;
  u.f->Up.BLOCK0DRAW = [](Form1&, std::uint8_t) { throw RuntimeError(6, "オーバーフローしました。"); };
  const std::string file = u.write("solid.iow", f.b);
  u.open(file);
  const std::string box = u.only_box();
  expect_in_words(box, file);
  EXPECT_NE(box.find("立体 1 個は、入れる途中でエラーが起きた（オーバーフローしました。）ので"
                     "読み込みませんでした。"),
            std::string::npos)
      << box;
  int solids = 0;
  for (int b = 1; b <= kLastUserBlock; ++b)
    solids += u.f->Block3DTable[b].Joutai != Block3DJoutai::Free;
  EXPECT_EQ(solids, 0);
  long long lines = 0;
  for (long long i = 1; i <= u.f->SenSaigo; ++i) lines += u.f->SenJoutai[i] == kJoutaiPlain;
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(u.f->FileMei, "");
  EXPECT_TRUE(u.overwrite_asks());
  EXPECT_EQ(Slurp(file), f.b);
}

// 上書 that fails says which file and why in a box, as the save under a name does, and the
// old file stands: into a folder gone since the drawing was saved, and on a full disk.
TEST(ReadInPart, AFailedOverwriteSaysWhichFileAndWhy) {
  User u;
  for (int k = 0; k < 50; ++k) AddLine(*u.f, 0, k, 10, k);
  const std::string folder = u.path("gone");
  u.f->FileMei = folder + "/plan.iow";
  UwagakiHozon(*u.f);
  EXPECT_EQ(u.only_box(), folder + "/plan.iow" + "を保存できませんでした。保存先のフォルダ「" +
                              folder + "」がありません。");
  EXPECT_EQ(u.text1(), folder + "/plan.iow" + "を保存しませんでした");
  EXPECT_FALSE(fs::exists(folder));

  const std::string target = u.path("plan.iow");
  u.save_as(target);
  const std::string saved = Slurp(target);
  AddLine(*u.f, 0, 99, 10, 99);
  u.ui.messages.clear();
  {
    FullDisk full(512);
    UwagakiHozon(*u.f);
  }
  // The undo snapshot on the same full disk may say so too; the save's own box is the one that
  // names the file.
  std::string box;
  for (const auto& m : u.ui.messages)
    if (m.prompt.rfind(target, 0) == 0) box = m.prompt;
  EXPECT_EQ(box, target + "を保存できませんでした。保存先（" + u.home.path().string() +
                     "）のディスクの空き容量が足りません。元のファイルはそのままです。");
  EXPECT_EQ(u.text1(), target + "を保存しませんでした");
  EXPECT_EQ(Slurp(target), saved);
}

}  // namespace
}  // namespace vn::test::read_in_part_test
