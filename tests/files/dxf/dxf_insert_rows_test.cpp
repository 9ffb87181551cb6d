// The block placement works out the rows of its lines and arcs on several threads and appends
// them in the file's order: the tables must come out exactly as the stores, one entity after the
// other, leave them, on one thread or on many, however the copies fall into batches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "state/form1.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_chunks.h"
#include "model/table_traits.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::dxf_insert_rows_test {
namespace {

std::string num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.10g", v);
  return b;
}

std::string pair(int code, const std::string& value) {
  return std::to_string(code) + "\r\n" + value + "\r\n";
}
std::string pair(int code, double value) { return pair(code, num(value)); }

std::string insert(const std::string& name, double x, double y, double xs, double ys,
                   double angle) {
  return pair(0, "INSERT") + pair(8, "0") + pair(2, name) + pair(10, x) + pair(20, y) +
         pair(41, xs) + pair(42, ys) + pair(50, angle);
}

// A plate with every kind the rows are worked out for (lines, one too short to store, an arc, a
// circle, a bulged closed outline, a quarter ellipse, a circle of no radius, refused), a note
// holding a text (placed through the text store), and two assemblies of plates turned,
// mirrored and stretched, with a block the file does not define, one of them with the note. The
// drawing places `copies` assemblies (well over two batches of rows), a few of them with the
// note, and one array of plates.
std::string assembly_file(int copies) {
  std::string s = pair(0, "SECTION") + pair(2, "BLOCKS");
  auto block = [&](const std::string& name, double bx, double by) {
    s += pair(0, "BLOCK") + pair(8, "0") + pair(2, name) + pair(70, "0") + pair(10, bx) +
         pair(20, by) + pair(30, 0.0);
  };
  auto end_block = [&] { s += pair(0, "ENDBLK") + pair(8, "0"); };
  block("PLATE", 5, 5);
  s += pair(0, "LINE") + pair(8, "0") + pair(10, 0.0) + pair(20, 0.0) + pair(11, 60.0) +
       pair(21, 0.0);
  s += pair(0, "LINE") + pair(8, "0") + pair(10, 60.0) + pair(20, 0.0) + pair(11, 60.0) +
       pair(21, 40.0);
  s += pair(0, "LINE") + pair(8, "0") + pair(10, 10.0) + pair(20, 10.0) + pair(11, 10.0) +
       pair(21, 10.0);
  s += pair(0, "ARC") + pair(8, "0") + pair(10, 50.0) + pair(20, 30.0) + pair(40, 5.0) +
       pair(50, 0.0) + pair(51, 90.0);
  s += pair(0, "CIRCLE") + pair(8, "0") + pair(10, 15.0) + pair(20, 20.0) + pair(40, 4.0);
  s += pair(0, "CIRCLE") + pair(8, "0") + pair(10, 30.0) + pair(20, 20.0) + pair(40, 0.0);
  s += pair(0, "LWPOLYLINE") + pair(8, "0") + pair(90, "4") + pair(70, "1") + pair(10, 0.0) +
       pair(20, 0.0) + pair(10, 20.0) + pair(20, 0.0) + pair(42, 0.4) + pair(10, 20.0) +
       pair(20, 10.0) + pair(10, 0.0) + pair(20, 10.0);
  s += pair(0, "ELLIPSE") + pair(8, "0") + pair(10, 30.0) + pair(20, 20.0) + pair(30, 0.0) +
       pair(11, 8.0) + pair(21, 0.0) + pair(31, 0.0) + pair(40, 0.5) + pair(41, 0.0) +
       pair(42, 1.5707963267948966);
  end_block();
  block("NOTE", 0, 0);
  s += pair(0, "TEXT") + pair(8, "0") + pair(10, 1.0) + pair(20, 2.0) + pair(40, 2.5) +
       pair(1, "No.1") + pair(50, 15.0);
  end_block();
  const double scales[][2] = {{1, 1}, {0.5, 0.5}, {-0.8, 0.8}, {1, 2}, {1.5, 1.5}, {0.7, 0.7}};
  for (const char* name : {"ASSY", "NOTED"}) {
    block(name, 10, 10);
    for (int k = 0; k < 6; ++k)
      s += insert("PLATE", 80.0 * (k % 3), 60.0 * (k / 3), scales[k][0], scales[k][1], 17.0 * k);
    if (std::string(name) == "NOTED") s += insert("NOTE", 0, -10, 1, 1, 0);
    s += insert("NOWHERE", 0, 0, 1, 1, 0);
    end_block();
  }
  s += pair(0, "ENDSEC") + pair(0, "SECTION") + pair(2, "ENTITIES");
  // A noted assembly now and then: its text goes through the text store between the rows.
  for (int i = 0; i < copies; ++i)
    s += insert(i % 700 == 0 ? "NOTED" : "ASSY", -40000.0 + 13.37 * i, 25000.0 - 7.5 * (i % 97),
                0.5 + (i % 5) * 0.25, 0.5 + (i % 5) * 0.25, 0.7 * i);
  // An array of plates: 3 columns, 2 rows.
  s += insert("PLATE", 100, 100, 1, 1, 30) + pair(70, "3") + pair(71, "2") + pair(44, 70.0) +
       pair(45, 50.0);
  s += pair(0, "ENDSEC") + pair(0, "EOF");
  return s;
}

// Every column of a table as its bytes, so that two tables compare bit for bit.
template <class Traits>
std::vector<std::string> columns_of(Form1& f) {
  std::vector<std::string> out;
  Traits::columns(f, [&](auto& column) {
    const auto& v = column.vec();
    std::string bytes(v.size() * sizeof(v[0]), '\0');
    if (!v.empty()) std::memcpy(bytes.data(), v.data(), bytes.size());
    out.push_back(bytes);
  });
  return out;
}

// What the placement leaves beside the tables: bounds, counts and the pen variables.
std::vector<double> leftovers(const Form1& f) {
  return {static_cast<double>(f.SenKazu),
          static_cast<double>(f.SenSaigo),
          static_cast<double>(f.EnKazu),
          static_cast<double>(f.EnSaigo),
          static_cast<double>(f.JMojiKazu),
          static_cast<double>(f.SenHyoujiKazu),
          static_cast<double>(f.EnHyoujiKazu),
          static_cast<double>(f.StockNo),
          static_cast<double>(f.HenkouKaunta),
          f.PenX1,
          f.PenY1,
          f.PenX2,
          f.PenY2,
          f.PenCX,
          f.PenCY,
          f.PenR,
          f.PenKaishiKaku,
          f.PenShuuryouKaku,
          f.PenZentaiKaku,
          f.PenSX,
          f.PenSY,
          f.PenEX,
          f.PenEY,
          static_cast<double>(f.PenIro),
          static_cast<double>(f.PrintSenshu),
          f.SenKakudo,
          f.SenSeppen,
          f.SenNagasa,
          f.SenPrintKakudo,
          static_cast<double>(f.Sen3Flag),
          static_cast<double>(f.En3Flag),
          static_cast<double>(f.MugenSenFlag)};
}

// The first byte at which two columns differ, -1 when they are the same; a column of another
// length differs at the shorter one's end.
long first_difference(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

// Every column alike but those `skipped` (the colour and the line type, where the look differs).
void expect_same_columns(const std::vector<std::string>& got, const std::vector<std::string>& want,
                         const char* table, std::vector<std::size_t> skipped = {}) {
  ASSERT_EQ(got.size(), want.size()) << table;
  for (std::size_t c = 0; c < want.size(); ++c) {
    if (std::find(skipped.begin(), skipped.end(), c) != skipped.end()) continue;
    EXPECT_EQ(first_difference(got[c], want[c]), -1) << table << " column " << c;
  }
}

struct Placed {
  std::vector<std::string> lines, circles;
  std::vector<double> rest;
  std::vector<std::int32_t> shown_lines, shown_circles;
  std::vector<std::string> texts;
  std::string message;
};

class DxfInsertRows : public ::testing::Test {
 protected:
  test::TempHome home;
  test::ScriptedUi ui;
  DxfChunkPlan saved = DxfChunkPlanInUse();
  ~DxfInsertRows() override { DxfChunkPlanInUse() = saved; }

  // The file read and placed with `threads` besides the main one; `pen_look` arms a state in
  // which every line and arc takes the pen's colour, so each goes through its store in turn.
  Placed place(const std::string& text, int threads, bool pen_look = false) {
    DxfChunkPlanInUse().threads = threads;
    auto f = test::NewForm();
    f->ui = &ui;
    ui.messages.clear();
    if (pen_look) f->PatSyugamen = -1;
    test::ReadDxfText(*f, home.path(), text);
    EXPECT_EQ(f->DxfYomikomiHoukoku, "");
    EXPECT_FALSE(DxfInsertHaichi(*f));  // the refused circles and the missing block are named
    Placed p;
    p.lines = columns_of<LineTraits>(*f);
    p.circles = columns_of<CircleTraits>(*f);
    p.rest = leftovers(*f);
    for (std::int32_t i = 1; i <= f->SenHyoujiKazu; ++i)
      p.shown_lines.push_back(f->SenHyoujiList[i]);
    for (std::int32_t i = 1; i <= f->EnHyoujiKazu; ++i)
      p.shown_circles.push_back(f->EnHyoujiList[i]);
    for (std::int32_t i = 1; i <= f->JMojiKazu; ++i) {
      const JMojiRecord& r = f->JMojiTable[i];
      p.texts.push_back(num(r.X) + " " + num(r.Y) + " " + num(r.Kakudo) + " " + r.Text);
    }
    if (!ui.messages.empty()) p.message = ui.messages.back().prompt;
    return p;
  }
};

TEST_F(DxfInsertRows, ManyCopiesOnOneThreadOnManyAndThroughTheStoresGiveTheSameTables) {
  constexpr int kCopies = 1600;
  const std::string text = assembly_file(kCopies);
  const Placed one = place(text, 0);
  const Placed many = place(text, 3);
  const Placed stores = place(text, 3, true);
  // Small batches: many of them out at once between the notes, each in many small tasks.
  DxfChunkPlanInUse().place_batch = 1u << 9;
  DxfChunkPlanInUse().place_chunk = 1u << 6;
  const Placed small = place(text, 3);

  // What the drawing holds, counted from the file: per plate 2 lines (the third is too short),
  // 2 arcs, 4 outline segments of which one is bulged, 24 pieces of the quarter ellipse; a plate
  // stretched unevenly has its arc and circle and the bulged segment as pieces of their ellipses.
  const std::int32_t lines = static_cast<std::int32_t>(one.rest[0]);
  const std::int32_t arcs = static_cast<std::int32_t>(one.rest[2]);
  const std::int32_t plates = kCopies * 6 + 6;
  EXPECT_EQ(arcs, (plates - kCopies) * 3);  // arc, circle and bulge of every plate not stretched
  EXPECT_GT(lines, plates * (2 + 3 + 24));
  EXPECT_EQ(static_cast<std::int32_t>(one.rest[4]), (kCopies + 699) / 700);  // the notes
  // Named in the order first met: the first plate's circle, then the assembly's missing block.
  EXPECT_EQ(one.message, "読み込めない図形: CIRCLE(値が不正) " + std::to_string(plates) +
                             ", INSERT(ブロックなし) " + std::to_string(kCopies));

  // On one thread or on four, in batches of any size, bit for bit, with the pen variables as the
  // last stores left them.
  for (const Placed* p : {&many, &small}) {
    SCOPED_TRACE(p == &many ? "four threads" : "small batches");
    expect_same_columns(p->lines, one.lines, "line");
    expect_same_columns(p->circles, one.circles, "circle");
    EXPECT_EQ(p->rest, one.rest);
    EXPECT_EQ(p->shown_lines, one.shown_lines);
    EXPECT_EQ(p->shown_circles, one.shown_circles);
    EXPECT_EQ(p->texts, one.texts);
    EXPECT_EQ(p->message, one.message);
  }

  // Through the stores one by one: the same geometry in the same order (the colour and the line
  // type are the pen's there: columns 8 and 9 of lines, 1 and 12 of circles).
  expect_same_columns(stores.lines, one.lines, "line", {8, 9});
  expect_same_columns(stores.circles, one.circles, "circle", {1, 12});
  EXPECT_EQ(stores.shown_lines, one.shown_lines);
  EXPECT_EQ(stores.shown_circles, one.shown_circles);
  EXPECT_EQ(stores.texts, one.texts);
  EXPECT_EQ(stores.message, one.message);
  // The pen variables but the colour (index 23).
  std::vector<double> a = stores.rest, b = one.rest;
  a[23] = b[23] = 0;
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace vn::dxf_insert_rows_test
