// The drawing file: exact layout, round trip, renumbering, paste, damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "base/cp932.h"
#include "drawing_fixture.h"
#include "interaction/command_reset.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "base/numeric.h"
#include "files/binary_io.h"
#include "model/geometry.h"
#include "model/tables.h"
#include <unistd.h>
#include <cmath>
#include <ctime>
#include "files/file_open.h"
#include "files/file_save.h"
#include <fstream>
#include <random>
#include <vector>
#include "files/iow_file.h"
#include "state/state_codes.h"
#include "files/iow_records.h"
#include "select/dimension_records.h"
#include "solid/solid_display.h"
#include "state/block_array.h"

namespace vn::test::iow_file_test {
namespace {

double f64_at(const std::string& b, std::size_t at) {
  double v;
  std::memcpy(&v, b.data() + at, 8);
  return v;
}
std::int32_t i32_at(const std::string& b, std::size_t at) {
  std::int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
std::int16_t i16_at(const std::string& b, std::size_t at) {
  std::int16_t v;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

TEST(IowFile, AnEmptyDrawingIsTheHeaderAndTheEndTag) {
  FileWindow w;
  Form1& f = *w.f;
  EmptyDrawing(f);
  f.HaniXmax = -10000000;
  f.HaniYmax = -10000000;
  f.HaniXmin = 10000000;
  f.HaniYmin = 10000000;
  f.FileMei = w.path("empty.iow");
  IowFileHozon(f);
  const std::string b = Slurp(f.FileMei);
  ASSERT_EQ(b.size(), 34u);
  EXPECT_EQ(b[0], 6);
  EXPECT_EQ(f64_at(b, 1), -10000000);
  EXPECT_EQ(f64_at(b, 25), 10000000);
  EXPECT_EQ(b[33], 0);
}

TEST(IowFile, RecordsArePackedFieldByFieldInTheirOrder) {
  FileWindow w;
  Form1& f = *w.f;
  EmptyDrawing(f);
  AddText(f, "寸法", 1, 2, 205, "ＭＳ ゴシック");  // texts come after the circles
  AddCircle(f, 3, 4, 5, 0, 90, 12);
  AddLine(f, 1, 2, 3, 4, 3, 0x123456, 15);
  AddPoint(f, 7, 8, 11, 254.5);  // the colour value is rounded half to even
  AddDimension(f, 2, 0);
  AddBlock(f, 1);
  const std::string b = IowFileBytes(f);

  std::size_t at = 33;
  ASSERT_EQ(b[at], 1);  // line
  EXPECT_EQ(f64_at(b, at + 1), 1);
  EXPECT_EQ(f64_at(b, at + 1 + 24), 4);
  EXPECT_EQ(f64_at(b, at + 1 + 32), f.SenKakudoArr[1]);  // direction
  EXPECT_EQ(f64_at(b, at + 1 + 40), 1);                  // intercept
  EXPECT_EQ(b[at + 1 + 48], 3);                          // line type
  EXPECT_EQ(i32_at(b, at + 1 + 49), 0x123456);
  EXPECT_EQ(i32_at(b, at + 1 + 53), 15);
  at += 1 + kIowSenBodySize;
  ASSERT_EQ(b[at], 3);  // point
  EXPECT_EQ(f64_at(b, at + 9), 8);
  EXPECT_EQ(i32_at(b, at + 1 + 16), 254);
  EXPECT_EQ(i32_at(b, at + 1 + 20), 11);
  at += 1 + kIowTenBodySize;
  ASSERT_EQ(b[at], 2);  // circle
  EXPECT_EQ(f64_at(b, at + 1 + 16), 5);
  EXPECT_EQ(f64_at(b, at + 1 + 32), 90);
  EXPECT_EQ(b[at + 1 + 72], 3);
  EXPECT_EQ(i32_at(b, at + 1 + 77), 12);
  at += 1 + kIowEnBodySize;
  ASSERT_EQ(b[at], 4);  // text: two kanji, 4 bytes in CP932; the font 11 bytes
  const std::size_t l1 = 4, l2 = static_cast<std::size_t>(Cp932ByteLength("ＭＳ ゴシック"));
  EXPECT_EQ(l2, 13u);
  EXPECT_EQ(i16_at(b, at + 1 + 40), 4);
  EXPECT_EQ(b.substr(at + 1 + 42, l1), Utf8ToCp932("寸法"));
  EXPECT_EQ(i16_at(b, at + 1 + 42 + l1), 205);
  EXPECT_EQ(i16_at(b, at + 1 + 44 + l1), static_cast<std::int16_t>(l2));
  EXPECT_EQ(i32_at(b, at + 1 + 46 + l1 + l2), 0xFFFFFF);
  at += 1 + kIowMojiBodyFixedSize + l1 + l2;
  ASSERT_EQ(b[at], 5);  // dimension: the kind field, then the record
  EXPECT_EQ(i16_at(b, at + 1), 2);
  EXPECT_EQ(i16_at(b, at + 3), 2);
  const std::size_t d = at + 1 + kIowSunpouKindFieldSize;
  EXPECT_EQ(f64_at(b, d + 96), 3);     // P7 x comes right after P5
  EXPECT_EQ(f64_at(b, d + 112), 0.1);  // P8 x
  EXPECT_EQ(b.substr(d + 136, 20), "123.45              ");
  EXPECT_EQ(f64_at(b, d + 156), 1.5);
  const std::string moji = Utf8ToCp932("φ,（参考）");
  EXPECT_EQ(i16_at(b, d + 164), static_cast<std::int16_t>(moji.size()));
  at = d + kIowSunpouBodyFixedSize + moji.size();
  ASSERT_EQ(b[at], 7);                                          // block
  EXPECT_EQ(b[at + 1 + 17 * 1 + 12], 1);                        // vertex 1's tag
  EXPECT_EQ(i16_at(b, at + 1 + 17 * 2 + 13), 20);               // vertex 2's edge code
  EXPECT_EQ(static_cast<unsigned char>(b[at + 1 + 34187]), 1);  // state
  EXPECT_EQ(i32_at(b, at + 1 + 34191), 0xFF00FF);
  EXPECT_EQ(f64_at(b, at + 1 + 34196), 6.0);
  EXPECT_EQ(i16_at(b, at + 1 + 34204 + 6), 7);
  EXPECT_EQ(b[at + 1 + 34217], 4);
  at += 1 + kIowBlockBodySize;
  ASSERT_EQ(at + 1, b.size());
  EXPECT_EQ(b[at], 0);
}

TEST(IowFile, OnlySavedStatesAndRangesAreWritten) {
  FileWindow w;
  Form1& f = *w.f;
  EmptyDrawing(f);
  AddLine(f, 0, 0, 1000000, 0);        // an end on the limit: not written
  AddLine(f, 0, 0, 1, 1, 0, 0, 0);     // erased
  AddLine(f, 0, 0, 1, 2, 0, 0, 201);   // a dimension's line
  AddLine(f, 0, 0, 1, 3, 0, 0, 3012);  // a pending group member
  AddCircle(f, 0, 0, 0, 0, 360);       // radius 0
  AddCircle(f, 0, 0, 1000000, 0, 360);
  AddPoint(f, 0, 0, 5001);  // a solid's projection
  AddText(f, "消", 0, 0, 0);
  f.SunpouHyou(1, 5).Joutai = kJoutaiSelected;  // blanked dimension
  f.Block3DTable[3].Joutai = Block3DJoutai::New;  // a new solid not yet committed
  EXPECT_EQ(IowFileBytes(f).size(), 34u);
}

// The fixture built in `a` and saved as its drawing file "fixture.iow".
void save_fixture(FileWindow& a) {
  BuildFixture(*a.f);
  // The reader rebuilds the dimensions' graphic (not carried by the file) and redraws their
  // numbers with the digits box: the original gets the same before it is saved.
  sunpouallhyoji(*a.f);
  a.f->FileMei = a.path("fixture.iow");
  IowFileHozon(*a.f);
}

// Saves the fixture, opens it into a new drawing as the open command does, and saves again.
TEST(IowFile, TheFixtureReopensIntoIdenticalTablesAndSavesTheSameBytes) {
  FileWindow a;
  save_fixture(a);
  const std::string first = Slurp(a.f->FileMei);

  FileWindow b;
  EmptyDrawing(*b.f);
  b.f->OpenFileMei = a.f->FileMei;
  FileYomikomi(*b.f);
  EXPECT_TRUE(b.ui.messages.empty()) << b.ui.messages[0].prompt;
  EXPECT_EQ(SavedTablesDiffer(*a.f, *b.f), "");
  EXPECT_EQ(b.f->FileMei, a.f->FileMei);
  EXPECT_EQ(b.text1(), std::to_string(first.size()) + "バイトのIOWファイル読み込みました");
  EXPECT_EQ(b.form.Caption(), FileMeiRyaku(a.f->FileMei));
  // Columns the file does not carry come back cleared.
  EXPECT_EQ(b.f->EnZentaiKaku[2], 0);
  EXPECT_EQ(b.f->SunpouHyou(3, 1).P6.X, 0);
  // A dimension read turns the automatic size off.
  EXPECT_EQ(b.f->Commandjibairitu->BackColor(), 0xF0F0F0);

  b.f->FileMei = b.path("again.iow");
  IowFileHozon(*b.f);
  const std::string second = Slurp(b.f->FileMei);
  ASSERT_EQ(second.size(), first.size());
  const auto at = std::mismatch(first.begin(), first.end(), second.begin()).first - first.begin();
  EXPECT_EQ(at, static_cast<long>(first.size()));
}

// The file holds no seam: every circle read from it is uncut, whatever seam the drawing erased
// before it had on the rows it takes (erase-all keeps the first rows of every circle column).
TEST(IowFile, CirclesReadAfterAnEraseAllHaveNoSeam) {
  FileWindow a;
  save_fixture(a);

  FileWindow b;
  BuildFixture(*b.f);
  for (std::int32_t i = 0; i <= b.f->EnKazu; ++i) b.f->EnZentaiKaku[i] = 45;  // each cut once
  HairetsuShokika(*b.f);
  zukeibackcolorreset(*b.f);  // the reset after it compacts the emptied tables
  b.f->OpenFileMei = a.f->FileMei;
  FileYomikomi(*b.f);
  ASSERT_GT(b.f->EnSaigo, 1);
  for (std::int32_t i = 1; i <= b.f->EnSaigo; ++i) EXPECT_EQ(b.f->EnZentaiKaku[i], 0) << i;
}

// One snapshot after another read into the emptied drawing, each a few records longer than the
// last (a line, an arc and a point per command): the room the first read reserved takes the
// next ones, so no column moves to memory it must touch afresh, and each read gives the tables
// it was made from.
TEST(IowFile, ReadsAFewRecordsLongerEachFindTheRoomTheFirstReserved) {
  FileWindow a;
  Form1& src = *a.f;
  for (int i = 0; i < 3000; ++i) AddLine(src, i, 0, i + 1, 2);
  for (int i = 0; i < 2000; ++i) AddCircle(src, i, 5, 1.5, 0, 270);
  for (int i = 0; i < 1000; ++i) AddPoint(src, i, 9);
  FileWindow b;
  Form1& f = *b.f;
  EmptyDrawing(f);
  const void* lines = nullptr;
  const void* circles = nullptr;
  const void* points = nullptr;
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    AddLine(src, -step, -1, -step - 1, -2);
    AddCircle(src, -step, -5, 2, 10, 350);
    AddPoint(src, -step, -9);
    const std::string bytes = IowFileBytes(src);
    EmptyDrawing(f);
    ASSERT_TRUE(openflieiow(f, bytes));
    EXPECT_EQ(SavedTablesDiffer(src, f), "");
    if (step == 0) {
      lines = f.SenX1.vec().data(), circles = f.EnCX.vec().data(), points = f.TenX.vec().data();
      continue;
    }
    EXPECT_EQ(f.SenX1.vec().data(), lines);
    EXPECT_EQ(f.EnCX.vec().data(), circles);
    EXPECT_EQ(f.TenX.vec().data(), points);
  }
}

TEST(IowFile, GroupsOfTheFileAreRenumberedAfterTheDrawingsOwn) {
  FileWindow a;
  BuildFixture(*a.f, false);
  const std::string bytes = IowFileBytes(*a.f);

  for (int next : {10, 40, 199}) {
    FileWindow b;
    EmptyDrawing(*b.f);
    b.f->Groopkk = next;
    b.f->GroopHenkanNext = next;
    ASSERT_TRUE(openflieiow(*b.f, bytes));
    auto expect = [&](std::int32_t s) -> std::int32_t {
      if (next == 10 || s < 10 || s >= 200) return s;
      if (next == 199) return s == 12 ? 199 : 1;  // no number left for the second group
      return s == 12 ? 40 : 41;                   // 12 is met first in the file
    };
    for (long long i = 1; i <= a.f->SenKazu; ++i)
      EXPECT_EQ(b.f->SenJoutai[i], expect(a.f->SenJoutai[i])) << next << " line " << i;
    for (long long i = 1; i <= a.f->EnKazu; ++i)
      EXPECT_EQ(b.f->EnJoutai[i], expect(a.f->EnJoutai[i])) << next << " circle " << i;
    for (long long i = 1; i <= a.f->TenKazu; ++i)
      EXPECT_EQ(b.f->TenJoutai[i], expect(a.f->TenJoutai[i])) << next << " point " << i;
    for (long long i = 1; i <= a.f->JMojiKazu; ++i)
      EXPECT_EQ(b.f->JMojiTable[i].Joutai, expect(a.f->JMojiTable[i].Joutai))
          << next << " text " << i;
  }
}

TEST(IowFile, APasteMovesEverythingIntoOnePendingGroup) {
  FileWindow a;
  BuildFixture(*a.f, false);
  const std::string bytes = IowFileBytes(*a.f);
  FileWindow b;
  Form1& f = *b.f;
  EmptyDrawing(f);
  f.BuhinMode = BuhinMode::Place;
  f.Groopkk = 40;
  f.HaritukeX = -50;
  f.HaritukeY = 80;
  ASSERT_TRUE(openflieiow(f, bytes));
  EXPECT_EQ(f.Groop3000Mode, Groop3000Mode::Shown);
  for (long long i = 1; i <= f.SenKazu; ++i) {
    EXPECT_EQ(f.SenJoutai[i], 3040);
    EXPECT_EQ(f.SenX1[i], a.f->SenX1[i] - 50);
    EXPECT_EQ(f.SenY2[i], a.f->SenY2[i] + 80);
    EXPECT_EQ(f.SenSeppenArr[i],
              Round15(SenKakudoSeppen(f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]).SenSeppen));
  }
  EXPECT_EQ(f.SenSeppenArr[6], -50);  // the vertical line x = 0 now stands at x = -50
  for (long long i = 1; i <= f.EnKazu; ++i) {
    EXPECT_EQ(f.EnJoutai[i], 3040);
    EXPECT_EQ(f.EnCX[i], a.f->EnCX[i] - 50);
    EXPECT_EQ(f.EnEY[i], a.f->EnEY[i] + 80);
  }
  for (long long i = 1; i <= f.TenKazu; ++i) EXPECT_EQ(f.TenY[i], a.f->TenY[i] + 80);
  for (long long i = 1; i <= f.JMojiKazu; ++i) {
    EXPECT_EQ(f.JMojiTable[i].X, a.f->JMojiTable[i].X - 50);
    const int s = a.f->JMojiTable[i].Joutai;
    EXPECT_EQ(f.JMojiTable[i].Joutai, s >= 200 ? s : 3040);
  }
}

// Hand-made files for what the writer never produces.
struct RawFile {
  std::string b;
  ByteWriter w{b};
  RawFile() {
    w.U8(6);
    WriteIowHeader(w, {1, 2, 3, 4});
  }
  void line(double x2, std::int32_t state = 1) {
    w.U8(1);
    IowSenRecord s;
    s.X2 = x2;
    s.Y2 = 1;
    s.Joutai = state;
    WriteIowSen(w, s);
  }
  void circle(double r, std::int32_t state = 1) {
    w.U8(2);
    IowEnRecord e;
    e.R = r;
    e.Joutai = state;
    WriteIowEn(w, e);
  }
  void point(std::int32_t state = 1, std::int32_t colour = 255) {
    w.U8(3);
    IowTenRecord t;
    t.X = 3;
    t.Joutai = state;
    t.Iro = colour;
    WriteIowTen(w, t);
  }
  void text(std::int16_t state = 1) {
    w.U8(4);
    IowMojiRecord m;
    m.Moji = "部品";
    m.Joutai = state;
    m.Font = "ＭＳ ゴシック";
    m.Iro = 0xFFFF;
    WriteIowMoji(w, m);
  }
  void dimension(std::int16_t kind, std::uint16_t code = 2) {
    w.U8(5);
    const std::size_t at = b.size();
    IowSunpouRecord d;
    d.Kind = kind;
    d.A = kind;
    d.Atai = "7";
    WriteIowSunpou(w, d);
    if (code != 2) std::memcpy(b.data() + at, &code, 2);
  }
};

TEST(IowFile, TheReaderTakesWhatTheWriterWouldNot) {
  FileWindow w;
  Form1& f = *w.f;
  EmptyDrawing(f);
  RawFile r;
  r.line(1000000);       // an end exactly on the limit is read
  r.line(1000000.5);     // beyond it is dropped
  r.circle(0);           // radius 0 is read
  r.circle(-1);          // a negative radius is dropped
  r.line(std::nan(""));  // not a number: dropped and reported
  r.w.U8(9);             // no record kind: the rest cannot be framed, the read ends as damaged
  r.w.U8(0);
  EXPECT_FALSE(openflieiow(f, r.b, "raw.iow"));
  EXPECT_EQ(f.SenKazu, 1);
  EXPECT_EQ(f.SenX2[1], 1000000);
  EXPECT_EQ(f.EnKazu, 1);
  EXPECT_EQ(f.HaniXmax, 1);
  EXPECT_EQ(f.HaniYmin, 4);
  // One box: where the read stopped (the tag 9, after the header and five records) and what it
  // left out before, in words.
  ASSERT_EQ(w.ui.messages.size(), 1u);
  const std::size_t tag9 = 1 + kIowHaniBodySize + 3 * (1 + kIowSenBodySize) +
                           2 * (1 + kIowEnBodySize);
  EXPECT_EQ(w.ui.messages[0].prompt,
            "raw.iowは" + std::to_string(tag9 + 1) +
                "バイト目から図面ファイルとして読めません。その前までの図形を読み込みました。\r\n"
                "値の壊れた図形 1 個を読み込みませんでした。\r\n"
                "座標が±1,000,000の外の線・円 2 個を読み込みませんでした。");
}

// Long runs of one kind, each record told apart by its own value (a line's second end, a
// circle's radius, a point's x), with records left out at the edges of the reader's batches
// (every 256th record) and kinds mixed at the end. What the reader must store is worked out
// here from the records written, not from a read.
struct RunFile {
  RawFile raw;
  struct Record {
    std::uint8_t tag;
    double value;
    bool kept;
    std::size_t end;  // the offset just past the record
  };
  std::vector<Record> records;
  void add(std::uint8_t tag, double value, bool damaged, bool far = false) {
    IowSenRecord s;
    IowEnRecord e;
    IowTenRecord t;
    raw.w.U8(tag);
    if (tag == 1) {
      s.X2 = far ? 2000000 : value;
      s.Joutai = damaged ? -5 : 1;
      WriteIowSen(raw.w, s);
    } else if (tag == 2) {
      e.R = damaged ? std::nan("") : value;
      e.Joutai = 1;
      WriteIowEn(raw.w, e);
    } else {
      t.X = value;
      t.Joutai = 1;
      t.Iro = damaged ? -1 : 255;
      WriteIowTen(raw.w, t);
    }
    records.push_back({tag, value, !damaged && !far, raw.b.size()});
  }
  RunFile() {
    for (int k = 0; k < 700; ++k) add(1, k + 1, k == 255 || k == 256 || k == 511, k == 512);
    for (int k = 0; k < 300; ++k) add(2, k + 1, k == 255);
    for (int k = 0; k < 300; ++k) add(3, k + 1, k == 256);
    add(1, 801, false);
    add(2, 802, false);
    add(1, 803, true);
    add(3, 804, false);
    add(1, 805, false);
    raw.w.U8(0);
  }
};

// The values the tables hold, kind by kind in file order, against the records before `end`.
void expect_rows(const Form1& f, const RunFile& file, std::size_t end, const std::string& at) {
  std::vector<double> lines, circles, points;
  for (const RunFile::Record& r : file.records) {
    if (r.end > end || !r.kept) continue;
    (r.tag == 1 ? lines : r.tag == 2 ? circles : points).push_back(r.value);
  }
  ASSERT_EQ(f.SenKazu, static_cast<long long>(lines.size())) << at;
  ASSERT_EQ(f.EnKazu, static_cast<long long>(circles.size())) << at;
  ASSERT_EQ(f.TenKazu, static_cast<long long>(points.size())) << at;
  for (std::size_t k = 0; k < lines.size(); ++k) ASSERT_EQ(f.SenX2[k + 1], lines[k]) << at;
  for (std::size_t k = 0; k < circles.size(); ++k) ASSERT_EQ(f.EnR[k + 1], circles[k]) << at;
  for (std::size_t k = 0; k < points.size(); ++k) ASSERT_EQ(f.TenX[k + 1], points[k]) << at;
  // Every column ends at its table's count: nothing of a longer read before stays behind.
  for (const auto upper : {f.SenJoutai.Upper(), f.SenX1.Upper(), f.SenX2.Upper(),
                           f.SenWhiteFlag.Upper(), f.SenSeppenArr.Upper()})
    ASSERT_EQ(upper, std::max<long long>(f.SenKazu, 0)) << at;
  for (const auto upper : {f.EnJoutai.Upper(), f.EnR.Upper(), f.EnZentaiKaku.Upper(),
                           f.EnWhiteFlag.Upper()})
    ASSERT_EQ(upper, std::max<long long>(f.EnKazu, 0)) << at;
  for (const auto upper : {f.TenJoutai.Upper(), f.TenX.Upper(), f.TenIro.Upper()})
    ASSERT_EQ(upper, std::max<long long>(f.TenKazu, 0)) << at;
}

TEST(IowFile, LongRunsKeepEveryRecordAndLeaveOutTheSameAtEveryEdge) {
  const RunFile file;
  const std::string& full = file.raw.b;
  FileWindow w;
  Form1& f = *w.f;
  const std::string left_out =
      "\r\n値の壊れた図形 6 個を読み込みませんでした。\r\n"
      "座標が±1,000,000の外の線・円 1 個を読み込みませんでした。";
  {
    EmptyDrawing(f);
    EXPECT_FALSE(openflieiow(f, full, "runs.iow"));
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0].prompt, "runs.iowは全部は読み込めませんでした。" + left_out);
    FileWindow fresh;
    EXPECT_EQ(IowFileTrouble(*fresh.f, full, "runs.iow"), w.ui.messages[0].prompt);
    expect_rows(f, file, full.size(), "whole");
  }
  // Cut at, just after and just before the ends of the records about each edge of a batch,
  // of a run and of the file; and a byte that begins no record put at those ends. Each is read
  // into the tables the whole file filled before, as 戻る reads a shorter snapshot.
  std::vector<std::size_t> ends;
  for (std::size_t k = 0; k < file.records.size(); ++k) {
    const std::size_t in_run = k < 700 ? k : k < 1000 ? k - 700 : k < 1300 ? k - 1000 : 0;
    if (k >= 1300 || in_run < 3 || (in_run % 256 >= 253) || (in_run % 256 <= 2) ||
        k == 699 || k == 999 || k == 1299)
      ends.push_back(file.records[k].end);
  }
  ends.push_back(1 + kIowHaniBodySize);
  for (const std::size_t end : ends) {
    for (const std::size_t cut : {end - 1, end, end + 1}) {
      if (cut >= full.size()) continue;
      const std::string at = "cut at " + std::to_string(cut);
      EmptyDrawing(f);
      w.ui.messages.clear();
      const std::string bytes = full.substr(0, cut);
      EXPECT_FALSE(openflieiow(f, bytes)) << at;
      ASSERT_EQ(w.ui.messages.size(), 1u) << at;
      const std::string& box = w.ui.messages[0].prompt;
      EXPECT_EQ(box.rfind("図面ファイルは途中で切れています。切れる前の図形までを読み込みました。",
                          0),
                0u)
          << box;
      FileWindow fresh;
      EXPECT_EQ(IowFileTrouble(*fresh.f, bytes), box) << at;
      expect_rows(f, file, cut, at);
    }
    if (end + 1 >= full.size()) continue;
    const std::string at = "foreign byte at " + std::to_string(end);
    std::string bytes = full;
    bytes[end] = 9;
    EmptyDrawing(f);
    w.ui.messages.clear();
    EXPECT_FALSE(openflieiow(f, bytes)) << at;
    ASSERT_EQ(w.ui.messages.size(), 1u) << at;
    const std::string& box = w.ui.messages[0].prompt;
    EXPECT_EQ(box.rfind("図面ファイルは" + std::to_string(end + 1) + "バイト目から", 0), 0u)
        << box;
    FileWindow fresh;
    EXPECT_EQ(IowFileTrouble(*fresh.f, bytes), box) << at;
    expect_rows(f, file, end, at);
  }
}

// A run of lines long enough for the reader and the check to take it in two halves at once: a
// record left out, the run's end, a byte that begins no record and a cut, each on either side
// of the middle of the run and at it. The reader stores the lines written to be kept, in their
// order, and the check's box is the reader's, counting the records written to be left out.
TEST(IowFile, ALongRunIsReadAndCheckedInFileOrder) {
  // The lines, then a run of circles also long enough to be read in halves.
  constexpr int kLines = 300000, kCircles = 40000;
  const std::size_t line_bytes = 1 + kIowSenBodySize;
  // The record in the middle of the bytes after the first line, where the second half begins.
  const int middle = 1 + static_cast<int>(
                             (kLines - 1 + kCircles * (1 + kIowEnBodySize) / line_bytes) / 2);
  struct Case {
    const char* what;
    int at;          // the line the change is made at
    char change;     // 'd' damaged, 'f' beyond reach, 'e' the run ends (circles follow),
                     // 'x' a byte no record begins with, 'c' the file cut inside the line
  };
  std::vector<Case> cases = {{"nothing changed", 0, ' '}};
  for (const int at : {1, 2, 1000, middle - 1, middle, middle + 1, kLines - 1}) {
    cases.push_back({"damaged", at, 'd'});
    cases.push_back({"beyond reach", at, 'f'});
    cases.push_back({"the run ends", at, 'e'});
    cases.push_back({"a foreign byte", at, 'x'});
    cases.push_back({"cut", at, 'c'});
  }
  FileWindow w;
  Form1& f = *w.f;
  for (const Case& c : cases) {
    const std::string trace = std::string(c.what) + " at line " + std::to_string(c.at);
    SCOPED_TRACE(trace);
    RawFile r;
    long long damaged = 0, far = 0;
    std::size_t cut = 0;
    // The second ends of the lines the reader must store, in file order.
    std::vector<double> kept;
    bool ended = false;  // the reader stops before this line (a foreign byte, a cut)
    for (int k = 0; k < kLines; ++k) {
      if (k == c.at && (c.change == 'x' || c.change == 'c')) ended = true;
      if (k == c.at && c.change == 'e') {
        for (int n = 0; n < 10; ++n) r.circle(1 + n);
      }
      if (k == c.at && c.change == 'x') r.w.U8(9);
      if (k == c.at && c.change == 'c') cut = r.b.size() + line_bytes / 2;
      const bool bad = k == c.at && c.change == 'd', beyond = k == c.at && c.change == 'f';
      r.line(beyond ? 2e6 : 1 + k % 1000, bad ? -5 : 1);
      if (!ended && !bad && !beyond) kept.push_back(1 + k % 1000);
      damaged += bad ? 1 : 0;
      far += beyond ? 1 : 0;
    }
    for (int n = 0; n < kCircles; ++n) r.circle(1 + n % 500);
    r.w.U8(0);
    const std::string bytes = cut ? r.b.substr(0, cut) : r.b;
    // Read as an open reads into an empty drawing (no group taken yet, the first to give is
    // the first number), and as it reads with group numbers to give (then in file order).
    for (const std::int32_t first_group : {kGroopFirst, kGroopFirst + 1}) {
      SCOPED_TRACE("groups from " + std::to_string(first_group));
      EmptyDrawing(f);
      f.Groopkk = first_group;
      f.GroopHenkanNext = first_group;
      f.GroopHenkanTable.fill(0);
      f.HaritukeX = f.HaritukeY = 0;
      w.ui.messages.clear();
      const bool whole = openflieiow(f, bytes, "long.iow");
      const std::string box = w.ui.messages.empty() ? "" : w.ui.messages[0].prompt;
      EXPECT_EQ(whole, box.empty());
      EXPECT_EQ(IowFileTrouble(f, bytes, "long.iow"), box);
      if (damaged > 0) {
        EXPECT_NE(box.find("値の壊れた図形 1 個を"), std::string::npos) << box;
      }
      if (far > 0) {
        EXPECT_NE(box.find("±1,000,000の外の線・円 1 個を"), std::string::npos) << box;
      }
      EXPECT_EQ(box.empty(), c.change == 'e' || c.change == ' ') << box;
      ASSERT_EQ(f.SenKazu, static_cast<long long>(kept.size()));
      for (const auto upper : {f.SenJoutai.Upper(), f.SenMugen.Upper(), f.SenX1.Upper(),
                               f.SenX2.Upper(), f.SenSeppenArr.Upper(), f.SenWhiteFlag.Upper()})
        ASSERT_EQ(upper, f.SenKazu);
      for (std::size_t k = 0; k < kept.size(); ++k) {
        const long long i = static_cast<long long>(k) + 1;
        ASSERT_EQ(f.SenX2[i], kept[k]) << "line " << i;
        ASSERT_EQ(f.SenY2[i], 1) << "line " << i;
        ASSERT_EQ(f.SenJoutai[i], kJoutaiPlain) << "line " << i;
        ASSERT_EQ(f.SenWhiteFlag[i], WhiteFlag::Shown) << "line " << i;
      }
      const bool lines_only = c.change == 'x' || c.change == 'c';
      ASSERT_EQ(f.EnKazu, lines_only ? 0 : c.change == 'e' ? kCircles + 10 : kCircles);
      for (std::int32_t i = 1, n = c.change == 'e' ? 10 : 0; i <= f.EnKazu; ++i)
        ASSERT_EQ(f.EnR[i], i <= n ? i : 1 + (i - n - 1) % 500) << "circle " << i;
    }
  }
}

// The reader takes its room from the check just made of the same bytes; bytes changed in place
// since, to as many bytes with other runs (82 lines for 58 circles, or the other way about, or
// lines where there were only circles), are read as they are.
TEST(IowFile, BytesChangedInPlaceAfterTheCheckAreReadAsTheyAre) {
  const auto file = [](int lines, int circles) {
    RawFile r;
    for (int k = 0; k < lines; ++k) r.line(1 + k % 997);
    for (int k = 0; k < circles; ++k) r.circle(1 + k % 499);
    r.w.U8(0);
    return r.b;
  };
  struct Case {
    const char* what;
    int checked_lines, checked_circles, lines, circles;
  };
  const Case cases[] = {
      {"more lines than checked", 300000, 40000, 300082, 39942},
      {"fewer lines than checked", 300082, 39942, 300000, 40000},
      {"lines where only circles were checked", 0, 290000, 410000, 0},
  };
  FileWindow w;
  Form1& f = *w.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string checked = file(c.checked_lines, c.checked_circles);
    const std::string read = file(c.lines, c.circles);
    ASSERT_EQ(checked.size(), read.size());
    std::string bytes = checked;
    EmptyDrawing(f);
    ASSERT_EQ(IowFileTrouble(f, bytes), "");
    std::copy(read.begin(), read.end(), bytes.begin());  // the same place, other bytes
    f.Groopkk = f.GroopHenkanNext = kGroopFirst;
    f.GroopHenkanTable.fill(0);
    f.HaritukeX = f.HaritukeY = 0;
    w.ui.messages.clear();
    EXPECT_TRUE(openflieiow(f, bytes));
    EXPECT_TRUE(w.ui.messages.empty());
    const std::int32_t lines = c.lines, circles = c.circles;
    ASSERT_EQ(f.SenKazu, lines);
    ASSERT_EQ(f.EnKazu, circles);
    ASSERT_EQ(f.SenX2.Upper(), lines);
    ASSERT_EQ(f.EnR.Upper(), circles);
    for (std::int32_t i = 1; i <= lines; ++i) ASSERT_EQ(f.SenX2[i], 1 + (i - 1) % 997) << i;
    for (std::int32_t i = 1; i <= circles; ++i) ASSERT_EQ(f.EnR[i], 1 + (i - 1) % 499) << i;
  }
}

TEST(IowFile, DimensionsTakeTheFirstFreeNumberOfTheirKind) {
  FileWindow w;
  Form1& f = *w.f;
  EmptyDrawing(f);
  AddDimension(f, 3, 0);
  AddDimension(f, 3, 0);
  for (int n = 1; n <= 199; ++n) f.SunpouHyou(5, n).Joutai = kJoutaiPlain;  // kind 5 is full
  RawFile r;
  r.dimension(3);
  r.dimension(5);  // no number left in its kind: left out, and named
  r.dimension(9);  // no such kind: left out, and named; reading goes on
  r.line(5);
  r.w.U8(0);
  EXPECT_FALSE(openflieiow(f, r.b, "dims.iow"));
  EXPECT_EQ(f.SunpouHyou(3, 3).Joutai, 1);
  EXPECT_EQ(f.SunpouHyou(3, 3).A, 3);
  EXPECT_EQ(f.SunpouHyou(3, 3).ChiMoji, "7                   ");
  EXPECT_EQ(f.SunpouHyou(3, 4).Joutai, 0);
  EXPECT_EQ(f.SenKazu, 1);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt,
            "dims.iowは全部は読み込めませんでした。\r\n"
            "種類の分からない寸法 1 個を読み込みませんでした。\r\n"
            "同じ種類の寸法は199個までなので、寸法 1 個を読み込みませんでした。");
}

TEST(IowFile, AWrongKindFieldStopsTheReadAsACorruptFile) {
  FileWindow w;
  EmptyDrawing(*w.f);
  RawFile r;
  r.line(5);
  r.dimension(3, 3);
  r.line(6);
  r.w.U8(0);
  EXPECT_FALSE(openflieiow(*w.f, r.b));
  EXPECT_EQ(w.f->SenKazu, 1);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_NE(w.ui.messages[0].prompt.find("図面ファイルとして読めません"), std::string::npos);
}

// Every cut of a saved file is reported, and the tables then hold exactly the whole records
// that lie before the cut.
TEST(IowFile, ACutFileIsReportedAndKeepsTheWholeRecordsBeforeTheCut) {
  FileWindow a;
  BuildFixture(*a.f, true);
  const std::string full = IowFileBytes(*a.f);

  // Where each record ends, by walking the file with the record readers.
  struct Counts {
    long long lines = 0, circles = 0, points = 0, texts = 0, dims = 0, blocks = 0;
  };
  std::vector<std::pair<std::size_t, Counts>> ends;
  {
    ByteReader r(full);
    Counts c;
    for (;;) {
      const std::uint8_t tag = r.U8();
      if (tag == 0) break;
      IowHeaderRecord h;
      IowSenRecord s;
      IowEnRecord e;
      IowTenRecord t;
      IowMojiRecord m;
      IowSunpouRecord d;
      switch (tag) {
        case 6: ReadIowHeader(r, h); break;
        case 1:
          ReadIowSen(r, s);
          ++c.lines;
          break;
        case 2:
          ReadIowEn(r, e);
          ++c.circles;
          break;
        case 3:
          ReadIowTen(r, t);
          ++c.points;
          break;
        case 4:
          ReadIowMoji(r, m);
          ++c.texts;
          break;
        case 5:
          ReadIowSunpou(r, d);
          ++c.dims;
          break;
        case 7:
          r.Skip(kIowBlockBodySize);
          ++c.blocks;
          break;
        default: FAIL() << "tag " << int(tag);
      }
      ASSERT_TRUE(r.ok());
      ends.push_back({r.Position(), c});
    }
  }

  FileWindow b;
  Form1& f = *b.f;
  std::size_t record = 0;
  Counts none;
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    // Inside the block record, a handful of cuts stand for all.
    if (cut > ends.back().first - kIowBlockBodySize + 40 && cut + 40 < ends.back().first &&
        cut % 1009 != 0)
      continue;
    while (record < ends.size() && ends[record].first <= cut) ++record;
    const Counts& want = record == 0 ? none : ends[record - 1].second;
    EmptyDrawing(f);
    b.ui.messages.clear();
    EXPECT_FALSE(openflieiow(f, std::string_view(full).substr(0, cut))) << cut;
    ASSERT_EQ(b.ui.messages.size(), 1u) << cut;
    EXPECT_EQ(b.ui.messages[0].prompt,
              "図面ファイルは途中で切れています。切れる前の図形までを読み込みました。")
        << cut;
    // A solid read whole adds its projection lines (not records of the file) after the lines.
    std::int32_t projection = 0;
    for (long long i = 1; i <= f.SenKazu; ++i) projection += IsBlockCode(f.SenJoutai[i]);
    ASSERT_EQ(f.SenKazu - projection, want.lines) << cut;
    ASSERT_EQ(f.EnKazu, want.circles) << cut;
    ASSERT_EQ(f.TenKazu, want.points) << cut;
    // The reader grows its tables ahead; cut short or not, each ends at its count.
    if (want.lines > 0) {
      ASSERT_EQ(f.SenX1.Upper(), f.SenKazu) << cut;
    }
    if (want.circles > 0) {
      ASSERT_EQ(f.EnCX.Upper(), f.EnKazu) << cut;
    }
    if (want.points > 0) {
      ASSERT_EQ(f.TenX.Upper(), f.TenKazu) << cut;
    }
    ASSERT_EQ(f.JMojiKazu, want.texts) << cut;
    int dims = 0;
    for (int n = 1; n <= 199; ++n) dims += f.SunpouHyou(3, n).Joutai;
    ASSERT_EQ(dims, want.dims) << cut;
    ASSERT_EQ(f.Block3DTable[1].Joutai, want.blocks) << cut;
    for (long long i = 1; i <= f.SenKazu; ++i) ASSERT_EQ(f.SenY2[i], a.f->SenY2[i]) << cut;
    for (long long i = 1; i <= f.JMojiKazu; ++i)
      ASSERT_EQ(f.JMojiTable[i].Text, a.f->JMojiTable[i].Text) << cut;
  }
}

// Damaged and foreign files opened through the open command: each is reported, only whole
// records with values the writer could have written are stored, and the file does not become
// the drawing's file, so the next overwrite asks for a name instead of writing over it.
struct DamagedCase {
  const char* name;
  std::string bytes;
  const char* code;  // the error number the box begins with
  long long lines, circles, points, texts;
};

std::vector<DamagedCase> damaged_files() {
  using Case = DamagedCase;
  auto file = [](auto&& build) {
    RawFile r;
    build(r);
    return r.b;
  };
  auto noise = [](std::size_t n, std::uint32_t seed, bool with_header) {
    std::mt19937 gen(seed);
    std::string b;
    if (with_header) {
      ByteWriter w(b);
      w.U8(6);
      WriteIowHeader(w, {1, 2, 3, 4});
    }
    while (b.size() < n) b.push_back(static_cast<char>(gen() & 0xFF));
    if (!with_header && b[0] == 6) b[0] = 0x63;
    return b;
  };
  // A text whose length runs past the end of the file.
  std::string long_text = file([](RawFile& r) { r.line(5); });
  {
    ByteWriter w(long_text);
    w.U8(4);
    for (int k = 0; k < 5; ++k) w.F64(1);
    w.U16(400);
    w.Raw("abc", 3);
  }
  std::vector<Case> cases = {
      {"bad tag at the first record", file([](RawFile& r) {
         r.w.U8(0x63);
         r.line(5);
         r.w.U8(0);
       }),
       "321", 0, 0, 0, 0},
      {"bad tag in the middle", file([](RawFile& r) {
         r.line(5);
         r.circle(2);
         r.w.U8(0x63);
         r.point();
         r.text();
         r.w.U8(0);
       }),
       "321", 1, 1, 0, 0},
      {"bad tag before the end", file([](RawFile& r) {
         r.line(5);
         r.circle(2);
         r.point();
         r.text();
         r.w.U8(0x63);
         r.w.U8(0);
       }),
       "321", 1, 1, 1, 1},
      {"line state out of range", file([](RawFile& r) {
         r.line(5, 23032);
         r.line(6);
         r.w.U8(0);
       }),
       "321", 1, 0, 0, 0},
      {"circle state out of range", file([](RawFile& r) {
         r.circle(2, 0);
         r.circle(3);
         r.w.U8(0);
       }),
       "321", 0, 1, 0, 0},
      {"arc angles beyond what their turns can be counted in", file([](RawFile& r) {
         for (double a : {3.153552374985815e+231, -2e9}) {
           r.w.U8(2);
           IowEnRecord e;
           e.R = 5;
           e.KaishiKaku = a;
           e.ShuuryouKaku = 90;
           e.Joutai = 12;
           WriteIowEn(r.w, e);
         }
         r.circle(3);
         r.w.U8(0);
       }),
       "321", 0, 1, 0, 0},
      {"point state out of range", file([](RawFile& r) {
         r.point(23032);
         r.point();
         r.w.U8(0);
       }),
       "321", 0, 0, 1, 0},
      {"point colour beyond 24 bits", file([](RawFile& r) {
         r.point(1, -1758014092);
         r.point();
         r.w.U8(0);
       }),
       "321", 0, 0, 1, 0},
      {"text state out of range", file([](RawFile& r) {
         r.text(-3);
         r.text(9000);
         r.text();
         r.w.U8(0);
       }),
       "321", 0, 0, 0, 1},
      {"text length beyond the file", long_text, "62", 1, 0, 0, 0},
      {"random 64 bytes", noise(64, 1, false), "321", 0, 0, 0, 0},
      {"random 538 bytes", noise(538, 2, false), "321", 0, 0, 0, 0},
      {"random 4096 bytes", noise(4096, 3, false), "321", 0, 0, 0, 0},
      {"header and random 64 bytes", noise(64, 4, true), "", 0, 0, 0, 0},
      {"header and random 538 bytes", noise(538, 5, true), "", 0, 0, 0, 0},
      {"header and random 4096 bytes", noise(4096, 6, true), "", 0, 0, 0, 0},
  };
  // Dimensions whose numbers no dimension has: a code that is not a number (the 205 bytes of a
  // header and one dimension), a coordinate far beyond any drawing, an infinite scale.
  const auto dimension = [&](auto&& spoil) {
    return file([&](RawFile& r) {
      r.line(5);
      r.w.U8(5);
      IowSunpouRecord d;
      d.Kind = 1;
      spoil(d);
      WriteIowSunpou(r.w, d);
      r.w.U8(0);
    });
  };
  cases.push_back({"dimension code not a number",
                   dimension([](IowSunpouRecord& d) { d.PY[6] = std::nan(""); }), "321", 1, 0, 0,
                   0});
  cases.push_back({"dimension point at 1e300",
                   dimension([](IowSunpouRecord& d) { d.PX[1] = 1e300; }), "321", 1, 0, 0, 0});
  cases.push_back({"dimension scale infinite",
                   dimension([](IowSunpouRecord& d) { d.Bairitu = -HUGE_VAL; }), "321", 1, 0, 0,
                   0});
  return cases;
}

// Solids whose counts run past their 2011 vertex slots: each would stop every redraw with
// error 9. The read passes them over as damaged records and keeps the sound solid beside them;
// the check of the bytes finds the same box.
TEST(IowFile, ASolidWhoseCountsRunPastItsSlotsIsPassedOverAndTheRestDraws) {
  RawFile r;
  r.line(5);
  const auto solid = [&](std::uint8_t kata, auto&& shape) {
    Block3DRecord b{};
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = kata;
    b.Iro = 255;
    shape(b);
    r.w.U8(7);
    WriteIowBlock(r.w, b);
  };
  // A closed 10 x 10 square plate: 5 vertices, the last repeating the first.
  const auto square = [](Block3DRecord& b) {
    const float xs[] = {0, 10, 10, 0, 0}, ys[] = {0, 0, 10, 10, 0};
    for (int k = 0; k < 5; ++k) {
      b.Chouten[k + 1].X = xs[k];
      b.Chouten[k + 1].Y = ys[k];
    }
    b.ChoutenKazu = 5;
    b.TojiFlag = -1;
  };
  solid(BlockKata::Plate, square);
  solid(BlockKata::Polyline, [](Block3DRecord& b) { b.ChoutenKazu = 25604; });
  // The first face fits (1..1500), the second (1001..2500) does not.
  solid(BlockKata::ThickPlate, [](Block3DRecord& b) { b.ChoutenKazu = 1500; });
  // 60 rows of 40 at a pitch of 44: the last row ends at slot 2636.
  solid(BlockKata::SurfaceGrid, [](Block3DRecord& b) {
    b.KazuA = 60;
    b.KazuC = 40;
  });
  solid(BlockKata::Polyline, [](Block3DRecord& b) { b.ChoutenKazu = -3; });
  r.w.U8(0);

  FileWindow w;
  Form1& f = *w.f;
  EmptyDrawing(f);
  EXPECT_FALSE(openflieiow(f, r.b));
  ASSERT_EQ(w.ui.messages.size(), 1u);
  const std::string box = w.ui.messages[0].prompt;
  EXPECT_NE(box.find("壊れた図形 4 個"), std::string::npos) << box;
  // The line, and the square's four edges stored in each of the three views.
  EXPECT_EQ(f.SenKazu, 1 + 3 * 4);
  EXPECT_EQ(f.Block3DTable[1].Kata, BlockKata::Plate);
  EXPECT_EQ(f.Block3DTable[1].ChoutenKazu, 5);
  for (int b = 2; b <= kLastUserBlock; ++b)
    EXPECT_EQ(f.Block3DTable[b].Joutai, Block3DJoutai::Free) << b;
  // What was kept draws without an error, as every redraw draws it.
  EXPECT_NO_THROW(Block3DIroPrint(f, 1, 255));
  FileWindow fresh;
  EXPECT_EQ(IowFileTrouble(*fresh.f, r.b), box);
}

TEST(IowFile, ADamagedOrForeignFileIsReportedKeepsOnlyValidRecordsAndIsNotAdopted) {
  {
    // The smallest damaged dimension: the header, one dimension and the end tag.
    RawFile r;
    r.w.U8(5);
    IowSunpouRecord d;
    d.Kind = 1;
    d.PY[6] = std::nan("");
    WriteIowSunpou(r.w, d);
    r.w.U8(0);
    EXPECT_EQ(r.b.size(), 205u);
    FileWindow w;
    EmptyDrawing(*w.f);
    EXPECT_FALSE(openflieiow(*w.f, r.b));
    EXPECT_EQ(w.f->SunpouHyou(1, 1).Joutai, 0);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_NE(w.ui.messages[0].prompt.find("壊れた図形 1 個"), std::string::npos);
  }
  for (const DamagedCase& c : damaged_files()) {
    SCOPED_TRACE(c.name);
    FileWindow w;
    Form1& f = *w.f;
    EmptyDrawing(f);
    const std::string damaged = w.path("damaged.iow");
    { std::ofstream(damaged, std::ios::binary) << c.bytes; }
    f.FileMei.clear();
    f.OpenFileMei = damaged;
    FileYomikomi(f);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    const std::string& box = w.ui.messages[0].prompt;
    // The check of a file without reading it finds the box the read gave.
    EXPECT_EQ(IowFileTrouble(*w.f, c.bytes, damaged), box);
    // Said in words, naming the file: a cut file, bytes that are no record, or records left out.
    EXPECT_EQ(box.rfind(damaged, 0), 0u) << box;
    EXPECT_EQ(box.find("openflieiow"), std::string::npos) << box;
    const bool cut = box.find("途中で切れています") != std::string::npos;
    const bool foreign = box.find("図面ファイルとして読めません") != std::string::npos ||
                         box.find("値の壊れた図形") != std::string::npos;
    if (*c.code) {
      EXPECT_TRUE(std::string(c.code) == "62" ? cut : foreign) << box;
      EXPECT_EQ(f.SenKazu, c.lines);
      EXPECT_EQ(f.EnKazu, c.circles);
      EXPECT_EQ(f.TenKazu, c.points);
      EXPECT_EQ(f.JMojiKazu, c.texts);
    } else {
      EXPECT_TRUE(cut || foreign) << box;
    }
    // Whatever was stored is what a drawing file can hold.
    for (long long i = 1; i <= f.SenKazu; ++i) {
      EXPECT_TRUE(f.SenJoutai[i] >= kJoutaiPlain && f.SenJoutai[i] <= kGroopLast);
      EXPECT_TRUE(f.SenIro[i] >= 0 && f.SenIro[i] <= 0xFFFFFF && f.SenSenshu[i] <= 4);
    }
    for (long long i = 1; i <= f.EnKazu; ++i)
      EXPECT_TRUE(f.EnJoutai[i] >= kJoutaiPlain && f.EnJoutai[i] <= kGroopLast);
    for (long long i = 1; i <= f.TenKazu; ++i) {
      EXPECT_TRUE(f.TenJoutai[i] >= kJoutaiPlain && f.TenJoutai[i] <= kGroopLast);
      EXPECT_TRUE(f.TenIro[i] >= 0 && f.TenIro[i] <= 0xFFFFFF);
    }
    EXPECT_EQ(f.FileMei, "");
    EXPECT_NE(w.text1().find("読めた図形だけ"), std::string::npos);
    // The overwrite that follows asks for a name; cancelled, the damaged file is as it was.
    w.ui.AnswerSave("");
    UwagakiHozon(f);
    EXPECT_EQ(w.ui.save_requests.size(), 1u);
    EXPECT_EQ(Slurp(damaged), c.bytes);
    // No dimension with a number beyond reason was stored.
    for (int kind = SunpouShurui::Horizontal; kind <= SunpouShurui::Width; ++kind)
      for (int n = 1; n <= 199; ++n)
        if (f.SunpouHyou(kind, n).Joutai != kJoutaiErased) {
          const SunpouRecord& d = f.SunpouHyou(kind, n);
          EXPECT_TRUE(std::isfinite(d.P7.Y) && std::abs(d.P7.Y) < 1e9 &&
                      std::isfinite(d.Bairitu) && std::abs(d.P2.X) < 1e9);
        }
  }
}

// Whatever the program holds, the file it saves reads back whole, and saving what was read gives
// the same bytes: every drawing the damaged-file cases leave, the fixture, and drawings holding
// values no command should make (a text at an infinite height, which makes the extents
// infinite; a dimension at an absurd scale; angles, colours and states out of range).
TEST(IowFile, WhateverTheProgramHoldsItSavesAFileThatReadsBackWhole) {
  // Opened as the open command does: the whole drawing is then as the program holds it.
  const auto open = [](FileWindow& w, const std::string& bytes) {
    EmptyDrawing(*w.f);
    const std::string file = w.path("opened.iow");
    { std::ofstream(file, std::ios::binary) << bytes; }
    w.f->OpenFileMei = file;
    FileYomikomi(*w.f);
  };
  std::vector<std::pair<std::string, std::unique_ptr<FileWindow>>> held;
  for (const DamagedCase& c : damaged_files()) {
    auto w = std::make_unique<FileWindow>();
    open(*w, c.bytes);
    held.emplace_back(c.name, std::move(w));
  }
  {
    auto w = std::make_unique<FileWindow>();
    BuildFixture(*w->f);
    sunpouallhyoji(*w->f);
    held.emplace_back("the fixture", std::move(w));
  }
  {
    auto w = std::make_unique<FileWindow>();
    Form1& f = *w->f;
    EmptyDrawing(f);
    AddLine(f, 0, 0, 10, 10);
    AddText(f, "高", 0, 0);
    f.JMojiTable[1].Takasa = 1e308;
    AddText(f, "角", 5, 5);
    f.JMojiTable[2].Kakudo = std::nan("");
    AddText(f, "状", 5, 5, 9000);
    AddText(f, "色", 5, 5);
    f.JMojiTable[4].Iro = -5;
    const int n = AddDimension(f, 1, 0);
    f.SunpouHyou(1, n).Bairitu = 1e300;
    const int m = AddDimension(f, 2, 0);
    f.SunpouHyou(2, m).P7.Y = std::nan("");
    const long long l = AddLine(f, 1, 1, 2, 2);
    f.SenKakudoArr[l] = HUGE_VAL;
    AddLine(f, 1, 1, 2, 3, 7);  // no such line type
    AddLine(f, 1, 1, 2, 4, 0, 0x1000000);
    AddCircle(f, 2000000, 0, 5, 0, 360);  // beyond the drawing's reach
    AddCircle(f, 0, 0, 5, std::nan(""), 360);
    AddCircle(f, 0, 0, 5, 0, 1e300);
    AddPoint(f, 1, 1, 1, 1e12);
    AddPoint(f, std::nan(""), 1);
    held.emplace_back("values out of reason", std::move(w));
  }
  for (auto& [name, w] : held) {
    SCOPED_TRACE(name);
    const std::string first = IowFileBytes(*w->f);
    EXPECT_EQ(IowFileTrouble(*w->f, first), "");
    FileWindow again;
    open(again, first);
    EXPECT_TRUE(again.ui.messages.empty()) << again.ui.messages[0].prompt;
    // What was read saves and reads again into the same tables and the same bytes (the header's
    // extents the first time may count entities no file holds).
    const std::string second = IowFileBytes(*again.f);
    FileWindow third;
    open(third, second);
    EXPECT_TRUE(third.ui.messages.empty()) << third.ui.messages[0].prompt;
    EXPECT_EQ(SavedTablesDiffer(*again.f, *third.f), "");
    EXPECT_TRUE(IowFileBytes(*third.f) == second) << second.size() << " bytes";
  }
}

TEST(IowFile, SnapshotAndBackupNames) {
  TempHome home;
  const std::string pid = std::to_string(::getpid());
  EXPECT_EQ(UnDoFileName(3), (home.path() / ("UnDo" + pid + "-3.iiw")).string());
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 0;
  tm.tm_mday = 5;
  tm.tm_hour = 17;
  tm.tm_min = 4;
  tm.tm_sec = 9;
  tm.tm_isdst = -1;
  EXPECT_EQ(BackupFileName(std::mktime(&tm)),
            (home.path() / "2026年01月05日17時04分09秒.iow").string());
}

}  // namespace
}  // namespace vn::test::iow_file_test
