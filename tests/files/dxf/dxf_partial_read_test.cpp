// A DXF file read only in part never becomes the drawing's file: the polylines whose extra flags
// change nothing of their geometry are read whole, the rest is named in the message, and block
// chains of any depth are counted without running out of stack and reported when they go
// deeper than the placement takes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../drawing_fixture.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "files/file_open.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::test::dxf_partial_read_test {
namespace {

std::multiset<Seg> segs(const std::vector<std::pair<double, double>>& p, bool closed) {
  std::multiset<Seg> out;
  const std::size_t n = closed ? p.size() : p.size() - 1;
  for (std::size_t k = 0; k < n; ++k) {
    const auto& a = p[k];
    const auto& b = p[(k + 1) % p.size()];
    Seg s{a.first, a.second, b.first, b.second}, t{b.first, b.second, a.first, a.second};
    out.insert(std::min(s, t));
  }
  return out;
}

// An R12 POLYLINE with its VERTEX entities (x, y, z each) and SEQEND.
std::vector<std::string> polyline(int flags, const std::vector<std::array<double, 3>>& v) {
  std::vector<std::string> l = {"0", "POLYLINE", "8", "0",  "66", "1",  "10",
                                "0", "20",       "0", "30", "0",  "70", std::to_string(flags)};
  for (const auto& p : v)
    l.insert(l.end(),
             {"0", "VERTEX", "8", "0", "10", std::to_string(p[0]), "20", std::to_string(p[1]), "30",
              std::to_string(p[2]), "70", flags & 8 ? "32" : "0"});
  l.insert(l.end(), {"0", "SEQEND", "8", "0"});
  return l;
}

const std::vector<std::pair<double, double>> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
std::vector<std::array<double, 3>> square_at(double z0, double dz = 0) {
  std::vector<std::array<double, 3>> v;
  for (std::size_t k = 0; k < kSquare.size(); ++k)
    v.push_back({kSquare[k].first, kSquare[k].second, z0 + dz * static_cast<double>(k)});
  return v;
}

TEST(DxfPartialRead, PolylinesAreReadWholeOrNamedAndOnlyAWholeReadBecomesTheDrawingsFile) {
  std::vector<std::string> spline = {"0", "SPLINE", "8", "0", "70", "8", "71", "3", "74", "1000"};
  for (int k = 0; k < 1000; ++k)
    spline.insert(spline.end(), {"11", std::to_string(k), "21", std::to_string(k % 7), "31", "0"});
  struct Case {
    const char* what;
    std::vector<std::string> entities;
    std::multiset<Seg> want;
    const char* named;  // what the message names; nullptr: read whole, no message
  };
  const Case cases[] = {
      // Linetype generation (128) changes nothing of the outline.
      {"closed, linetype generation", polyline(129, square_at(0)), segs(kSquare, true), nullptr},
      {"open, linetype generation", polyline(128, square_at(0)), segs(kSquare, false), nullptr},
      {"3D, closed, flat at z 5", polyline(9, square_at(5)), segs(kSquare, true), nullptr},
      {"3D leaving its plane", polyline(8, square_at(0, 1)), {}, "POLYLINE(3D) 1"},
      {"polyface mesh", polyline(64, square_at(0)), {}, "POLYLINE(メッシュ) 1"},
      {"spline-fitted", polyline(4, square_at(0)), {}, "POLYLINE(曲線あてはめ) 1"},
      {"spline of 1000 fit points", spline, {}, "SPLINE 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileWindow w;
    const std::string file = w.path("part.dxf");
    WriteBytes(file, EntitiesFile(c.entities));
    w.f->OpenFileMei = file;
    FileYomikomi(*w.f);
    EXPECT_EQ(LinesOf(*w.f), c.want);
    if (c.named) {
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_NE(w.ui.messages[0].prompt.find(c.named), std::string::npos)
          << w.ui.messages[0].prompt;
      EXPECT_EQ(w.f->FileMei, "");  // an overwrite would put the part over the whole
    } else {
      EXPECT_TRUE(w.ui.messages.empty());
      EXPECT_EQ(w.f->FileMei, file);
    }
  }
}

// Blocks B1 .. B<depth>, each inserting the next, the last holding one line; the drawing
// inserts B1.
std::string chain(int depth) {
  std::string s = "0\r\nSECTION\r\n2\r\nBLOCKS\r\n";
  for (int k = 1; k <= depth; ++k) {
    s += "0\r\nBLOCK\r\n2\r\nB" + std::to_string(k) + "\r\n70\r\n0\r\n10\r\n0\r\n20\r\n0\r\n";
    if (k < depth)
      s += "0\r\nINSERT\r\n2\r\nB" + std::to_string(k + 1) + "\r\n10\r\n1\r\n20\r\n0\r\n";
    else s += "0\r\nLINE\r\n10\r\n0\r\n20\r\n0\r\n11\r\n0\r\n21\r\n1\r\n";
    s += "0\r\nENDBLK\r\n";
  }
  return s +
         "0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nINSERT\r\n2\r\nB1\r\n10\r\n0\r\n"
         "20\r\n0\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

TEST(DxfPartialRead, BlockChainsOfAnyDepthAreCountedAndThoseDeeperThanThePlacementAreReported) {
  struct Case {
    int depth;
    std::size_t lines;
    bool whole;
  };
  // Sixty-four levels are placed; below them nothing is, and the message says so. A chain of
  // 100,000 (about 9 MB) once ran the count out of stack.
  for (const Case& c : {Case{64, 1, true}, Case{65, 0, false}, Case{100000, 0, false}}) {
    SCOPED_TRACE(c.depth);
    FileWindow w;
    const std::string file = w.path("chain.dxf");
    WriteBytes(file, chain(c.depth));
    w.f->OpenFileMei = file;
    FileYomikomi(*w.f);
    const auto lines = LinesOf(*w.f);
    ASSERT_EQ(lines.size(), c.lines);
    if (c.whole) {
      // The line of the last block, moved by one in x at every level below the first.
      const double x = c.depth - 1;
      EXPECT_EQ(*lines.begin(), (Seg{x, 0, x, 1}));
      EXPECT_TRUE(w.ui.messages.empty());
      EXPECT_EQ(w.f->FileMei, file);
    } else {
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_EQ(w.ui.messages[0].prompt,
                "ブロックの入れ子が深すぎます。64 段より深いブロックは配置できません。"
                "配置しなかった図形 1 個を除きました。");
      EXPECT_EQ(w.f->FileMei, "");
    }
  }
}

// A block's entities of kinds the block store does not keep are named when the block is placed,
// as often as they would have been placed, and the file is then not adopted; those of a block
// no INSERT places (and attribute definitions, which are not drawn) change nothing.
TEST(DxfPartialRead, WhatAPlacedBlockHoldsThatIsNotReadIsNamed) {
  auto file_with = [](const char* inserted) {
    return DxfFrom(
        {"0",  "SECTION", "2",  "BLOCKS", "0",  "BLOCK",   "2",  "PART",     "70", "0",
         "10", "0",       "20", "0",      "0",  "LINE",    "10", "0",        "20", "0",
         "11", "5",       "21", "0",      "0",  "HATCH",   "2",  "SOLID",    "0",  "POINT",
         "10", "1",       "20", "1",      "0",  "ATTDEF",  "1",  "X",        "0",  "ENDBLK",
         "0",  "BLOCK",   "2",  "PLAIN",  "70", "0",       "10", "0",        "20", "0",
         "0",  "LINE",    "10", "0",      "20", "0",       "11", "0",        "21", "5",
         "0",  "ENDBLK",  "0",  "ENDSEC", "0",  "SECTION", "2",  "ENTITIES", "0",  "INSERT",
         "2",  inserted,  "10", "0",      "20", "0",       "0",  "INSERT",   "2",  inserted,
         "10", "100",     "20", "0",      "0",  "ENDSEC",  "0",  "EOF"});
  };
  struct Case {
    const char* inserted;
    const char* message;  // nullptr: read whole
  };
  for (const Case& c :
       {Case{"PART",
             "ブロックの中に読み込めない図形があります。読み込めない図形: HATCH 2, POINT 2"},
        Case{"PLAIN", nullptr}}) {
    SCOPED_TRACE(c.inserted);
    FileWindow w;
    const std::string file = w.path("blocks.dxf");
    WriteBytes(file, file_with(c.inserted));
    w.f->OpenFileMei = file;
    FileYomikomi(*w.f);
    EXPECT_EQ(LinesOf(*w.f).size(), 2u);
    if (c.message) {
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_EQ(w.ui.messages[0].prompt, c.message);
      EXPECT_EQ(w.f->FileMei, "");
    } else {
      EXPECT_TRUE(w.ui.messages.empty());
      EXPECT_EQ(w.f->FileMei, file);
    }
  }
}

// A single entity longer than the memory the read gives back behind itself (8 MB steps): a
// 25 MB LWPOLYLINE of a million vertices is read whole.
TEST(DxfPartialRead, AnEntityLongerThanTheMemoryGivenBackBehindTheReadIsReadWhole) {
  TempHome home;
  constexpr int kVertices = 1000000;
  std::string s = "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLWPOLYLINE\r\n8\r\n0\r\n90\r\n" +
                  std::to_string(kVertices) + "\r\n70\r\n0\r\n";
  s.reserve(26u << 20);
  char buf[64];
  auto vx = [](int i) { return 0.5 * i; };
  auto vy = [](int i) { return (i % 2) * 1.25; };
  for (int i = 0; i < kVertices; ++i) {
    std::snprintf(buf, sizeof buf, "10\r\n%.3f\r\n20\r\n%.2f\r\n", vx(i), vy(i));
    s += buf;
  }
  s += "0\r\nLINE\r\n10\r\n-5\r\n20\r\n-5\r\n11\r\n-6\r\n21\r\n-6\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  ASSERT_GT(s.size(), 25000000u);
  auto f = NewForm();
  ReadDxfText(*f, home.path(), s);
  EXPECT_EQ(f->DxfYomikomiHoukoku, "");
  // Every segment of the polyline, then the line after it.
  ASSERT_EQ(f->SenSaigo, kVertices);
  for (int i : {1, 2, kVertices / 2, kVertices - 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f->SenX1[i], vx(i - 1));
    EXPECT_EQ(f->SenY1[i], vy(i - 1));
    EXPECT_EQ(f->SenX2[i], vx(i));
    EXPECT_EQ(f->SenY2[i], vy(i));
  }
  EXPECT_EQ(f->SenX1[kVertices], -6);
  // The columns grew a block at a time while the file was read; they end at the tables' bound.
  EXPECT_EQ(f->SenX1.Upper(), f->SenKazu);
  EXPECT_EQ(f->SenWhiteFlag.Upper(), f->SenKazu);
}

}  // namespace
}  // namespace vn::test::dxf_partial_read_test
