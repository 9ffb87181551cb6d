// What a DXF file holds that the drawing cannot take is never lost in silence: the stores'
// refusals (values that are no number, points beyond the drawing's reach), INSERTs that place
// nothing and dimensions that cannot be made are named in the open's message, and the file is
// then not the drawing's file, so that an overwrite cannot put the part over the whole. A nearly
// straight bulge is a straight segment; shown attributes are texts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../drawing_fixture.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "files/file_open.h"
#include "files/file_save.h"
#include "select/dimension_records.h"
#include "base/numeric.h"

namespace vn::test::dxf_refused_test {
namespace {

int live_circles(const Form1& f) {
  int n = 0;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) n += f.EnJoutai[i] != kJoutaiErased;
  return n;
}

// A file with a block SQ (one line from (0, 0) to (10, 0)) and the given entities.
std::string with_block(const std::vector<std::string>& entities) {
  std::vector<std::string> all = {"0",  "SECTION", "2",  "BLOCKS", "0",  "BLOCK", "2",
                                  "SQ", "70",      "0",  "10",     "0",  "20",    "0",
                                  "0",  "LINE",    "10", "0",      "20", "0",     "11",
                                  "10", "21",      "0",  "0",      "ENDBLK",  "0", "ENDSEC",
                                  "0",  "SECTION", "2",  "ENTITIES"};
  all.insert(all.end(), entities.begin(), entities.end());
  all.insert(all.end(), {"0", "ENDSEC", "0", "EOF"});
  return DxfFrom(all);
}

struct Opened {
  std::string prompt;  // the one message shown ("" when none)
  bool adopted = false;
  std::size_t messages = 0;
};
Opened open_in(Scenario& w, const std::string& text, const char* name = "in.dxf") {
  const std::string file = (w.home.path() / name).string();
  WriteBytes(file, text);
  w.f->OpenFileMei = file;
  FileYomikomi(*w.f);
  Opened o;
  o.messages = w.ui.messages.size();
  if (!w.ui.messages.empty()) o.prompt = w.ui.messages[0].prompt;
  o.adopted = w.f->FileMei == file;
  return o;
}

std::vector<std::string> circle(const std::string& x, const std::string& r) {
  return {"0", "CIRCLE", "8", "0", "10", x, "20", "0", "40", r};
}

// Each entity the drawing cannot hold is named with its reason, nothing of it is stored, and
// the file is not adopted; a LINE beyond the reach of the other stores is kept, as it always
// was.
TEST(DxfRefused, WhatTheStoresRefuseIsNamedAndTheFileIsNotTheDrawingsFile) {
  struct Case {
    const char* what;
    std::string file;
    const char* named;  // nullptr: read whole
  };
  const std::vector<std::string> text_far = {"0", "TEXT", "8", "0", "10", "3000000", "20", "0",
                                             "40", "2.5", "1", "FAR"};
  const std::vector<std::string> mtext_far = {"0", "MTEXT", "8", "0", "10", "0", "20",
                                              "-3000000", "40", "2.5", "1", "FAR"};
  const Case cases[] = {
      {"radius -5", EntitiesFile(circle("0", "-5")), "CIRCLE(値が不正) 1"},
      {"radius 1e308", EntitiesFile(circle("0", "1e308")), "CIRCLE(範囲外) 1"},
      {"radius nan", EntitiesFile(circle("0", "nan")), "CIRCLE(値が不正) 1"},
      {"radius 1e999", EntitiesFile(circle("0", "1e999")), "CIRCLE(値が不正) 1"},
      {"circle at x 1.5e6", EntitiesFile(circle("1500000", "5")), "CIRCLE(範囲外) 1"},
      {"arc at y -2e6",
       EntitiesFile({"0", "ARC", "8", "0", "10", "0", "20", "-2000000", "40", "5", "50", "0",
                     "51", "90"}),
       "ARC(範囲外) 1"},
      {"point at 3e6", EntitiesFile({"0", "POINT", "8", "0", "10", "3000000", "20", "0"}),
       "POINT(範囲外) 1"},
      {"text at 3e6", EntitiesFile(text_far), "TEXT(範囲外) 1"},
      {"mtext at -3e6", EntitiesFile(mtext_far), "MTEXT(範囲外) 1"},
      {"line end nan",
       EntitiesFile({"0", "LINE", "8", "0", "10", "0", "20", "0", "11", "nan", "21", "5"}),
       "LINE(値が不正) 1"},
      {"insert of scale 0",
       with_block({"0", "INSERT", "2", "SQ", "10", "0", "20", "0", "41", "0"}),
       "INSERT(値が不正) 1"},
      {"insert of an undefined block",
       with_block({"0", "INSERT", "2", "NONE", "10", "0", "20", "0"}), "INSERT(ブロックなし) 1"},
      {"insert at 2e6", with_block({"0", "INSERT", "2", "SQ", "10", "2000000", "20", "0"}),
       "INSERT(範囲外) 1"},
      {"insert of scale 1e300",
       with_block({"0", "INSERT", "2", "SQ", "10", "0", "20", "0", "41", "1e300", "42", "1e300"}),
       "INSERT(範囲外) 1"},
      {"line at 2e6",
       EntitiesFile({"0", "LINE", "8", "0", "10", "2000000", "20", "0", "11", "2000010", "21",
                     "0"}),
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileWindow w;
    const Opened o = open_in(w, c.file);
    if (!c.named) {
      EXPECT_EQ(o.messages, 0u) << o.prompt;
      EXPECT_TRUE(o.adopted);
      EXPECT_EQ(LinesOf(*w.f), (std::multiset<Seg>{{2000000, 0, 2000010, 0}}));
      continue;
    }
    ASSERT_EQ(o.messages, 1u);
    EXPECT_NE(o.prompt.find(c.named), std::string::npos) << o.prompt;
    EXPECT_FALSE(o.adopted);
    EXPECT_EQ(w.f->FileMei, "");
    EXPECT_TRUE(LinesOf(*w.f).empty());
    EXPECT_EQ(live_circles(*w.f), 0);
    EXPECT_EQ(w.f->JMojiKazu, 0);
    EXPECT_EQ(w.f->TenKazu, 0);
  }
}

// A closed outline whose short sides carry bulges of 1e-8 and 1e-6 (arcs a million kilometres
// round, as some programs write straight sides): four straight sides between the very vertices,
// read whole, and the overwrite writes the closed outline back (read by ezdxf). A bulge that
// does bow out by more than the drawing's tolerance but is too large for the circle table is
// named instead.
TEST(DxfRefused, NearlyStraightBulgesAreStraightSidesAndTheOutlineSavesClosed) {
  FileWindow w;
  const std::string file = w.path("plate.dxf");
  const std::vector<std::string> plate = {
      "0",  "LWPOLYLINE", "8",  "0", "90", "4",   "70", "1",    "10", "0",  "20", "0",
      "10", "100",        "20", "0", "42", "1e-8", "10", "100", "20", "10", "10", "0",
      "20", "10",         "42", "1e-6"};
  const Opened o = open_in(w, EntitiesFile(plate), "plate.dxf");
  EXPECT_EQ(o.messages, 0u) << o.prompt;
  ASSERT_TRUE(o.adopted);
  const std::multiset<Seg> sides = {{0, 0, 100, 0}, {100, 0, 100, 10}, {0, 10, 100, 10},
                                    {0, 0, 0, 10}};
  EXPECT_EQ(LinesOf(*w.f), sides);
  EXPECT_EQ(live_circles(*w.f), 0);

  UwagakiHozon(*w.f);
  const auto listing = w.home.path() / "plate.txt";
  ASSERT_TRUE(RunPeer("check", file, listing));
  std::multiset<Seg> saved;
  for (const auto& row : ReadListing(listing)) {
    if (row[0] != "LINE") continue;
    ASSERT_GE(row.size(), 5u);
    Seg a{Num(row[1]), Num(row[2]), Num(row[3]), Num(row[4])};
    Seg b{Num(row[3]), Num(row[4]), Num(row[1]), Num(row[2])};
    saved.insert(std::min(a, b));
  }
  EXPECT_EQ(saved, sides);

  // Half chord 100,000, bulge 1e-3: it bows out by 100 on a radius of 5e7.
  FileWindow w2;
  const Opened bowed =
      open_in(w2, EntitiesFile({"0", "LWPOLYLINE", "8", "0", "90", "2", "70", "0", "10", "0",
                                "20", "0", "42", "0.001", "10", "200000", "20", "0"}));
  ASSERT_EQ(bowed.messages, 1u);
  EXPECT_NE(bowed.prompt.find("LWPOLYLINE(範囲外) 1"), std::string::npos) << bowed.prompt;
  EXPECT_FALSE(bowed.adopted);
}

// The same outline in a block, placed twice (once turned a quarter): straight sides there too.
TEST(DxfRefused, NearlyStraightBulgesOfAPlacedBlockAreStraightSides) {
  FileWindow w;
  const Opened o = open_in(
      w, DxfFrom({"0",  "SECTION", "2",  "BLOCKS", "0",  "BLOCK",      "2",  "P",   "70",
                  "0",  "10",      "0",  "20",     "0",  "0", "LWPOLYLINE", "8",  "0",   "90",
                  "4",  "70",      "1",  "10",     "0",  "20",         "0",  "10",  "100",
                  "20", "0",       "42", "1e-8",   "10", "100",        "20", "10",  "10",
                  "0",  "20",      "10", "42",     "-1e-6", "0",       "ENDBLK", "0", "ENDSEC",
                  "0",  "SECTION", "2",  "ENTITIES", "0", "INSERT", "2", "P", "10", "0", "20",
                  "0",  "0",       "INSERT", "2", "P", "10", "500", "20", "0", "50", "90",
                  "0",  "ENDSEC",  "0",  "EOF"}));
  EXPECT_EQ(o.messages, 0u) << o.prompt;
  EXPECT_TRUE(o.adopted);
  EXPECT_EQ(live_circles(*w.f), 0);
  const std::multiset<Seg> got = LinesOf(*w.f);
  ASSERT_EQ(got.size(), 8u);
  // The turned copy: (x, y) goes to (500 - y, x).
  for (const Seg& s : {Seg{0, 0, 100, 0}, Seg{100, 0, 100, 10}, Seg{0, 10, 100, 10},
                       Seg{0, 0, 0, 10}}) {
    EXPECT_EQ(got.count(s), 1u);
    auto [x1, y1, x2, y2] = s;
    Seg a{500 - y1, x1, 500 - y2, x2}, b{500 - y2, x2, 500 - y1, x1};
    bool found = false;
    for (const Seg& g : got) {
      const Seg& t = std::min(a, b);
      found = found || (std::fabs(std::get<0>(g) - std::get<0>(t)) < 1e-9 &&
                        std::fabs(std::get<1>(g) - std::get<1>(t)) < 1e-9 &&
                        std::fabs(std::get<2>(g) - std::get<2>(t)) < 1e-9 &&
                        std::fabs(std::get<3>(g) - std::get<3>(t)) < 1e-9);
    }
    EXPECT_TRUE(found) << x1 << " " << y1 << " " << x2 << " " << y2;
  }
}

// Twenty levels of 2 x 2 arrays, the columns 1e308 apart and the rows "nan" apart (2.5 KB):
// once a million lines at infinity that overflowed the next command. The INSERT is refused and
// named, nothing is placed, and it takes no time.
std::string nested_arrays(const std::string& col_gap, const std::string& row_gap, int levels) {
  std::string s = "0\r\nSECTION\r\n2\r\nBLOCKS\r\n";
  auto array_insert = [&](int k) {
    return "0\r\nINSERT\r\n2\r\nB" + std::to_string(k) +
           "\r\n10\r\n0\r\n20\r\n0\r\n70\r\n2\r\n71\r\n2\r\n44\r\n" + col_gap + "\r\n45\r\n" +
           row_gap + "\r\n";
  };
  for (int k = 1; k <= levels; ++k) {
    s += "0\r\nBLOCK\r\n2\r\nB" + std::to_string(k) + "\r\n70\r\n0\r\n10\r\n0\r\n20\r\n0\r\n";
    s += k < levels ? array_insert(k + 1)
                    : std::string("0\r\nLINE\r\n10\r\n0\r\n20\r\n0\r\n11\r\n1\r\n21\r\n1\r\n");
    s += "0\r\nENDBLK\r\n";
  }
  return s + "0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n" + array_insert(1) +
         "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

TEST(DxfRefused, PlacementsBeyondTheReachAreRefusedAndNamed) {
  struct Case {
    const char* what;
    std::string file;
    const char* named;
  };
  const Case cases[] = {
      {"columns 1e308 apart, rows nan", nested_arrays("1e308", "nan", 20), "INSERT(値が不正) 1"},
      {"columns 1e308 apart", nested_arrays("1e308", "1", 20), "INSERT(範囲外) 1"},
      // Three levels of two copies 600,000 apart: the arrays whose last copy would lie 1.2e6
      // or 1.8e6 out (two of them) are refused; the copies at 0 and 600,000 are placed.
      {"deep copies beyond the reach", nested_arrays("600000", "0", 3), "INSERT(範囲外) 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_LT(c.file.size(), 3000u);
    FileWindow w;
    const Opened o = open_in(w, c.file);
    ASSERT_EQ(o.messages, 1u);
    EXPECT_NE(o.prompt.find(c.named), std::string::npos) << o.prompt;
    EXPECT_FALSE(o.adopted);
    for (const Seg& s : LinesOf(*w.f)) {
      EXPECT_LE(std::fabs(std::get<0>(s)), kDxfReach);
      EXPECT_LE(std::fabs(std::get<2>(s)), kDxfReach);
    }
  }
}

// Arrays within the reach are placed whole: eight levels of 2 x 2 arrays, columns 3 and rows 7
// apart at every level, give 4^8 lines, each at the sum of its levels' offsets.
TEST(DxfRefused, NestedArraysWithinTheReachArePlacedWhole) {
  constexpr int kLevels = 8;
  FileWindow w;
  const Opened o = open_in(w, nested_arrays("3", "7", kLevels));
  EXPECT_EQ(o.messages, 0u) << o.prompt;
  EXPECT_TRUE(o.adopted);
  const std::multiset<Seg> got = LinesOf(*w.f);
  ASSERT_EQ(got.size(), 1u << (2 * kLevels));
  // Every sum of column steps of 0 or 3 and row steps of 0 or 7, one of each per level, each as
  // often as the number of ways to make it.
  std::multiset<Seg> want;
  for (std::uint32_t bits = 0; bits < (1u << (2 * kLevels)); ++bits) {
    int cols = 0, rows = 0;
    for (int k = 0; k < kLevels; ++k) {
      cols += (bits >> (2 * k)) & 1;
      rows += (bits >> (2 * k + 1)) & 1;
    }
    const double x = 3.0 * cols, y = 7.0 * rows;
    want.insert(Seg{x, y, x + 1, y + 1});
  }
  EXPECT_EQ(got, want);
}

// Arrays of an empty block, 32767 x 32767 copies four levels deep, once ran for ever; so did a
// block of ten thousand INSERTs of a block the file does not define, placed 32767 x 32767
// times. Every copy and every INSERT looked at counts towards a limit, and the placement stops
// there and says so.
TEST(DxfRefused, CopiesOfBlocksThatPlaceNothingStopAtTheLimitOfCopies) {
  const std::string grid = "\r\n10\r\n0\r\n20\r\n0\r\n70\r\n32767\r\n71\r\n32767\r\n"
                           "44\r\n1e-6\r\n45\r\n1e-6\r\n";
  std::string empty = "0\r\nSECTION\r\n2\r\nBLOCKS\r\n";
  for (int k = 1; k <= 4; ++k) {
    empty += "0\r\nBLOCK\r\n2\r\nE" + std::to_string(k) + "\r\n70\r\n0\r\n10\r\n0\r\n20\r\n0\r\n";
    if (k < 4) empty += "0\r\nINSERT\r\n2\r\nE" + std::to_string(k + 1) + grid;
    empty += "0\r\nENDBLK\r\n";
  }
  empty += "0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nINSERT\r\n2\r\nE1\r\n10\r\n0\r\n"
           "20\r\n0\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  std::string undefined =
      "0\r\nSECTION\r\n2\r\nBLOCKS\r\n0\r\nBLOCK\r\n2\r\nU\r\n70\r\n0\r\n10\r\n0\r\n20\r\n0\r\n";
  for (int k = 0; k < 10000; ++k) undefined += "0\r\nINSERT\r\n2\r\nNONE\r\n10\r\n0\r\n20\r\n0\r\n";
  undefined += "0\r\nENDBLK\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nINSERT\r\n2\r\nU" +
               grid + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  for (const std::string& file : {empty, undefined}) {
    FileWindow w;
    const Opened o = open_in(w, file);
    ASSERT_EQ(o.messages, 1u);
    EXPECT_NE(o.prompt.find("ブロックの配置が多すぎます。"), std::string::npos) << o.prompt;
    EXPECT_FALSE(o.adopted);
  }
}

// ezdxf's add_aligned_dim writes a rotated dimension whose angle runs along its two points: it
// comes back as the aligned dimension it is, measured anew. A rotated one with no edge of the
// drawing to measure to is named.
TEST(DxfRefused, AnAlignedDimensionWrittenAsARotatedOneIsMadeAndOneWithoutItsGeometryIsNamed) {
  Scenario w;  // the whole window: the dimension commands fill its boxes
  const auto file = w.home.path() / "aligned.dxf";
  ASSERT_TRUE(RunPeer("aligned", file, w.home.path() / "aligned.txt"));
  w.f->OpenFileMei = file.string();
  FileYomikomi(*w.f);
  EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages[0].prompt;
  EXPECT_EQ(w.f->FileMei, file.string());
  int made = 0;
  for (std::int32_t i = 1; i <= 199; ++i) {
    const SunpouRecord& d = w.f->SunpouHyou(3, i);
    if (d.Joutai != kJoutaiPlain) continue;
    ++made;
    EXPECT_NEAR(LeadingNumber(d.ChiMoji), 50, 1e-9);  // from (0, 0) to (30, 40)
  }
  EXPECT_EQ(made, 1);

  Scenario w2;
  const Opened o = open_in(
      w2, DxfFrom({"0",  "SECTION", "2",  "BLOCKS", "0",  "BLOCK",  "2",  "*D1", "70", "1",
                   "10", "0",       "20", "0",      "0",  "ENDBLK", "0",  "ENDSEC", "0",
                   "SECTION", "2",  "ENTITIES", "0", "DIMENSION", "2", "*D1", "10", "80",
                   "20", "20",      "11", "20",     "21", "40",     "70", "32",  "13", "0",
                   "23", "0",       "14", "50",     "24", "50",     "50", "30",  "0",  "ENDSEC",
                   "0",  "EOF"}));
  ASSERT_EQ(o.messages, 1u);
  EXPECT_NE(o.prompt.find("DIMENSION 1"), std::string::npos) << o.prompt;
  EXPECT_FALSE(o.adopted);
}

// The shown fields of an INSERT (ATTRIB, written by ezdxf) are texts where the file places
// them; a hidden one is not drawn; the file is read whole.
TEST(DxfRefused, ShownAttributesAreTextsAndTheFileIsReadWhole) {
  FileWindow w;
  const auto file = w.home.path() / "tags.dxf";
  const auto listing = w.home.path() / "tags.txt";
  ASSERT_TRUE(RunPeer("attribs", file, listing));
  w.f->OpenFileMei = file.string();
  FileYomikomi(*w.f);
  EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages[0].prompt;
  EXPECT_EQ(w.f->FileMei, file.string());
  const auto rows = ReadListing(listing);  // ATTRIB text(hex) x y height rotation, shown ones
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(w.f->JMojiKazu, 2);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(k);
    const JMojiRecord& t = w.f->JMojiTable[static_cast<std::int32_t>(k) + 1];
    EXPECT_EQ(t.Text, FromHex(rows[k][1]));
    const double x = Num(rows[k][2]), y = Num(rows[k][3]), h = Num(rows[k][4]);
    const double a = Num(rows[k][5]) * 3.14159265358979 / 180;
    // The table keeps the top-left corner: one height up across the text's direction.
    EXPECT_NEAR(t.X, x - h * std::sin(a), 1e-9);
    EXPECT_NEAR(t.Y, y + h * std::cos(a), 1e-9);
    EXPECT_NEAR(t.Takasa, h, 1e-12);
  }
  EXPECT_EQ(LinesOf(*w.f).size(), 1u);  // the block's own line
}

}  // namespace
}  // namespace vn::test::dxf_refused_test
