// Block definitions and their insertion after a DXF read, against ezdxf's own explosion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "state/form1.h"
#include "base/numeric.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "support/temp_home.h"

namespace vn::dxf_blocks_test {
namespace {

using test::Num;

struct Line {
  double x1, y1, x2, y2;
};
struct Arc {
  double cx, cy, r, a0, a1;
  bool full;
};

std::vector<Line> lines_of(const Form1& f, int state) {
  std::vector<Line> out;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == state) out.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
  return out;
}

std::vector<Arc> arcs_of(const Form1& f, int state) {
  std::vector<Arc> out;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == state)
      out.push_back({f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i],
                     std::fabs(f.EnShuuryouKaku[i] - f.EnKaishiKaku[i] - 360) < 1e-9});
  return out;
}

bool near(double a, double b, double tol = 1e-6) { return std::fabs(a - b) <= tol; }
bool same_angle(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d <= 1e-6 || d >= 360 - 1e-6;
}
bool same_line(const Line& a, const Line& b) {
  return (near(a.x1, b.x1) && near(a.y1, b.y1) && near(a.x2, b.x2) && near(a.y2, b.y2)) ||
         (near(a.x1, b.x2) && near(a.y1, b.y2) && near(a.x2, b.x1) && near(a.y2, b.y1));
}
bool same_arc(const Arc& a, const Arc& b) {
  if (!near(a.cx, b.cx) || !near(a.cy, b.cy) || !near(a.r, b.r) || a.full != b.full) return false;
  return a.full || (same_angle(a.a0, b.a0) && same_angle(a.a1, b.a1));
}

// Every expected entity matched by one actual, and nothing left over.
template <class T, class Same>
void expect_same_set(const std::vector<T>& want, std::vector<T> got, Same same, const char* what) {
  EXPECT_EQ(got.size(), want.size()) << what;
  for (std::size_t k = 0; k < want.size(); ++k) {
    bool found = false;
    for (std::size_t j = 0; j < got.size() && !found; ++j) {
      if (same(want[k], got[j])) {
        got.erase(got.begin() + static_cast<long>(j));
        found = true;
      }
    }
    EXPECT_TRUE(found) << what << " " << k << " of ezdxf's explosion not placed";
  }
}

class DxfBlocks : public ::testing::Test {
 protected:
  test::TempHome home;
  std::filesystem::path dir() const { return home.path(); }
  std::unique_ptr<Form1> f = test::NewForm();

  void read(const std::string& text) {
    test::ReadDxfText(*f, dir(), text);
    if (f->InsertKazu > 0) DxfInsertHaichi(*f);
  }
};

TEST_F(DxfBlocks, NestedScaledRotatedMirroredInsertsGiveEzdxfsExplosion) {
  const auto file = dir() / "blocks.dxf";
  const auto listing = dir() / "blocks.txt";
  ASSERT_TRUE(test::RunPeer("blocks", file, listing)) << "ezdxf peer failed";
  std::vector<Line> want_lines;
  std::vector<Arc> want_arcs;
  for (const auto& w : test::ReadListing(listing)) {
    if (w[0] == "LINE") want_lines.push_back({Num(w[1]), Num(w[2]), Num(w[3]), Num(w[4])});
    else if (w[0] == "CIRCLE") want_arcs.push_back({Num(w[1]), Num(w[2]), Num(w[3]), 0, 360, true});
    else if (w[0] == "ARC")
      want_arcs.push_back({Num(w[1]), Num(w[2]), Num(w[3]), Num(w[4]), Num(w[5]), false});
    else ADD_FAILURE() << "unexpected entity " << w[0];
  }
  ASSERT_GT(want_lines.size(), 10u);
  ASSERT_GT(want_arcs.size(), 10u);

  f->OpenFileMei = file.string();
  DxfYomikomi(*f);
  EXPECT_EQ(f->DxfYomikomiHoukoku, "");
  EXPECT_EQ(f->InsertKazu, 6);
  DxfInsertHaichi(*f);

  EXPECT_TRUE(lines_of(*f, 1).empty());  // nothing of the blocks enters as a plain read entity
  expect_same_set(want_lines, lines_of(*f, 3), same_line, "line");
  expect_same_set(want_arcs, arcs_of(*f, 3), same_arc, "arc or circle");
}

// Rows and columns of INSERTs (MINSERT), rotated, scaled, mirrored and inside a block: each copy
// is placed where ezdxf's own multi-insert puts it.
TEST_F(DxfBlocks, ArrayInsertsPlaceEveryCopyAsEzdxfsMultiInsert) {
  const auto file = dir() / "arrays.dxf";
  const auto listing = dir() / "arrays.txt";
  ASSERT_TRUE(test::RunPeer("arrays", file, listing)) << "ezdxf peer failed";
  std::vector<Line> want_lines;
  std::vector<Arc> want_arcs;
  for (const auto& w : test::ReadListing(listing)) {
    if (w[0] == "LINE") want_lines.push_back({Num(w[1]), Num(w[2]), Num(w[3]), Num(w[4])});
    else if (w[0] == "CIRCLE") want_arcs.push_back({Num(w[1]), Num(w[2]), Num(w[3]), 0, 360, true});
    else ADD_FAILURE() << "unexpected entity " << w[0];
  }
  // 6 copies of a block of a line and 6 cells, 4 cells in one row, 6 mirrored cells.
  ASSERT_EQ(want_lines.size() + want_arcs.size(), 98u);

  f->OpenFileMei = file.string();
  DxfYomikomi(*f);
  EXPECT_EQ(f->DxfYomikomiHoukoku, "");
  EXPECT_TRUE(DxfInsertHaichi(*f));
  expect_same_set(want_lines, lines_of(*f, 3), same_line, "line");
  expect_same_set(want_arcs, arcs_of(*f, 3), same_arc, "circle");
}

std::string block_file(bool with_blocks, const std::vector<std::string>& entities) {
  std::vector<std::string> l;
  if (with_blocks) {
    l = {"0",  "SECTION", "2",  "BLOCKS", "0",  "BLOCK", "2",  "SQ",     "70", "0",
         "10", "0.0",     "20", "0.0",    "0",  "LINE",  "8",  "0",      "10", "0",
         "20", "0",       "11", "10",     "21", "0",     "0",  "ENDBLK", "0",  "BLOCK",
         "2",  "RING",    "70", "64",     "10", "1",     "20", "1",      "0",  "CIRCLE",
         "10", "2",       "20", "2",      "40", "4",     "0",  "TEXT",   "10", "1",
         "20", "1",       "40", "10",     "1",  "ABC",   "0",  "ENDBLK", "0",  "BLOCK",
         "2",  "*D1",     "70", "1",      "10", "0",     "20", "0",      "0",  "TEXT",
         "10", "3",       "20", "4",      "40", "2.5",   "1",  "  50  ", "0",  "ENDBLK",
         "0",  "ENDSEC"};
  }
  l.insert(l.end(), {"0", "SECTION", "2", "ENTITIES"});
  l.insert(l.end(), entities.begin(), entities.end());
  l.insert(l.end(), {"0", "ENDSEC", "0", "EOF"});
  return test::DxfFrom(l);
}

std::vector<std::string> insert(const std::string& name, double x, double y, double xs = 1,
                                double ys = 1, double a = 0) {
  return {"0",  "INSERT",           "2",  name,
          "10", std::to_string(x),  "20", std::to_string(y),
          "41", std::to_string(xs), "42", std::to_string(ys),
          "50", std::to_string(a)};
}

TEST_F(DxfBlocks, BlockStoreKeepsNamesBasePointsAndAnonymousTexts) {
  read(block_file(true, {}));
  ASSERT_EQ(f->DxfBlockKazu, 3);
  EXPECT_EQ(f->DxfBlockHyou[1].name, "SQ");
  EXPECT_EQ(f->DxfBlockHyou[2].name, "RING");
  EXPECT_EQ(f->DxfBlockHyou[2].bx, 1);
  ASSERT_EQ(f->DxfBlockHyou[2].arcs.size(), 1u);
  EXPECT_EQ(f->DxfBlockHyou[2].arcs[0].a1, 360);
  ASSERT_EQ(f->DxfAnonMojiKazu, 1);
  EXPECT_EQ(f->DxfAnonMojiHyou[1].name, "*D1");
  EXPECT_EQ(f->DxfAnonMojiHyou[1].text, "50");
  EXPECT_EQ(f->DxfAnonMojiHyou[1].height, 2.5);
}

TEST_F(DxfBlocks, InsertPlacesByBasePointRotationAndScale) {
  std::vector<std::string> e = insert("SQ", 100, 50, 1, 1, 90);
  auto e2 = insert("RING", 1, 1, 2, 2);
  e.insert(e.end(), e2.begin(), e2.end());
  read(block_file(true, e));
  auto ls = lines_of(*f, 3);
  ASSERT_EQ(ls.size(), 1u);
  EXPECT_TRUE(same_line(ls[0], {100, 50, 100, 60}));
  auto as = arcs_of(*f, 3);
  ASSERT_EQ(as.size(), 1u);
  EXPECT_NEAR(as[0].cx, 3, 1e-9);
  EXPECT_NEAR(as[0].cy, 3, 1e-9);
  EXPECT_NEAR(as[0].r, 8, 1e-9);
  EXPECT_TRUE(as[0].full);
  ASSERT_EQ(f->MojiKazu, 1);  // the block's text, placed once
}

TEST_F(DxfBlocks, UndefinedBlockSkipsOnlyThatInsert) {
  std::vector<std::string> e = insert("SQ", 0, 0);
  for (const auto& n : {"NOPE", "sq", "SQ"}) {
    auto more = insert(n, 0, 20);
    e.insert(e.end(), more.begin(), more.end());
  }
  read(block_file(true, e));
  // The first SQ, sq (DXF names do not tell letter case apart) and the last SQ.
  EXPECT_EQ(lines_of(*f, 3).size(), 3u);
}

TEST_F(DxfBlocks, FileWithoutBlocksDoesNotReuseTheBlocksOfTheFileBefore) {
  read(block_file(true, {}));
  ASSERT_EQ(f->DxfBlockKazu, 3);
  read(block_file(false, insert("SQ", 5, 5)));
  EXPECT_EQ(f->DxfBlockKazu, 0);
  EXPECT_EQ(f->DxfAnonMojiKazu, 0);
  EXPECT_TRUE(lines_of(*f, 3).empty());
}

TEST_F(DxfBlocks, BlockGeometryKeepsDoublePrecision) {
  const std::string exact = "0.123456789012345";
  std::vector<std::string> l = {"0",  "SECTION", "2",  "BLOCKS",
                                "0",  "BLOCK",   "2",  "P",
                                "70", "0",       "10", "0",
                                "20", "0",       "0",  "LINE",
                                "10", exact,     "20", "1000.000000001",
                                "11", "7",       "21", "1000.000000001",
                                "0",  "ENDBLK",  "0",  "ENDSEC",
                                "0",  "EOF"};
  read(test::DxfFrom(l));
  ASSERT_EQ(f->DxfBlockKazu, 1);
  ASSERT_EQ(f->DxfBlockHyou[1].lines.size(), 1u);
  EXPECT_EQ(f->DxfBlockHyou[1].lines[0].x1, 0.123456789012345);
  EXPECT_EQ(f->DxfBlockHyou[1].lines[0].y1, 1000.000000001);
}

// Every group of the block's own entities lands in its own field; a circle takes no angles
// even when the file gives some.
TEST_F(DxfBlocks, EachGroupOfABlocksEntitiesIsKeptInItsField) {
  std::vector<std::string> l = {
      "0",  "SECTION", "2",  "BLOCKS", "0",  "BLOCK",  "2",  "G",      "70", "0",  "10", "0",
      "20", "0",       "0",  "ARC",    "10", "1",      "20", "2",      "40", "3",  "50", "10",
      "51", "200",     "0",  "CIRCLE", "10", "4",      "20", "5",      "40", "6",  "50", "45",
      "0",  "ELLIPSE", "10", "7",      "20", "8",      "11", "9",      "21", "10", "40", "0.5",
      "41", "0.25",    "42", "1.5",    "0",  "INSERT", "2",  "SQ",     "10", "11", "20", "12",
      "41", "13",      "42", "14",     "50", "15",     "0",  "LINE",   "10", "16", "20", "17",
      "11", "18",      "21", "19",     "0",  "ENDBLK", "0",  "ENDSEC", "0",  "EOF"};
  read(test::DxfFrom(l));
  ASSERT_EQ(f->DxfBlockKazu, 1);
  const DxfBlockRecord& b = f->DxfBlockHyou[1];
  ASSERT_EQ(b.arcs.size(), 2u);
  const DxfBlockArc& a = b.arcs[0];
  EXPECT_EQ(std::vector<double>({a.cx, a.cy, a.r, a.a0, a.a1}),
            std::vector<double>({1, 2, 3, 10, 200}));
  const DxfBlockArc& c = b.arcs[1];
  EXPECT_EQ(std::vector<double>({c.cx, c.cy, c.r, c.a0, c.a1}),
            std::vector<double>({4, 5, 6, 0, 360}));
  ASSERT_EQ(b.ellipses.size(), 1u);
  const DxfEllipseRecord& e = b.ellipses[0];
  EXPECT_EQ(std::vector<double>({e.cx, e.cy, e.ax, e.ay, e.ratio, e.t0, e.t1}),
            std::vector<double>({7, 8, 9, 10, 0.5, 0.25, 1.5}));
  ASSERT_EQ(b.inserts.size(), 1u);
  const DxfBlockInsert& in = b.inserts[0];
  EXPECT_EQ(in.name, "SQ");
  EXPECT_EQ(std::vector<double>({in.x, in.y, in.xs, in.ys, in.angle}),
            std::vector<double>({11, 12, 13, 14, 15}));
  ASSERT_EQ(b.lines.size(), 1u);
  const DxfBlockLine& ln = b.lines[0];
  EXPECT_EQ(std::vector<double>({ln.x1, ln.y1, ln.x2, ln.y2}),
            std::vector<double>({16, 17, 18, 19}));
}

// A block's POLYLINE takes its VERTEX entities up to SEQEND and keeps them only as a 2D
// polyline (flags 1 and 128 allowed, and a 3D polyline whose vertices lie at one height); the
// entity after SEQEND is the block's again.
TEST_F(DxfBlocks, BlockPolylinesKeepTheirVerticesAndOnly2DOnesAreKept) {
  auto poly = [](const char* flags, const char* z2) {
    return std::vector<std::string>{"0",      "POLYLINE", "66", "1",      "70",    flags, "0",
                                    "VERTEX", "10",       "1",  "20",     "2",     "30",  "2",
                                    "42",     "0.5",      "0",  "VERTEX", "10",    "3",   "20",
                                    "4",      "30",       z2,   "0",      "SEQEND"};
  };
  std::vector<std::string> l = {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2",
                                "P", "70",      "0", "10",     "0", "20",    "0"};
  // A 3D polyline that leaves its plane is not kept; one at a single height is, without bulges.
  for (auto [fl, z2] : {std::pair{"129", "2"}, std::pair{"8", "3"}, std::pair{"8", "2"}}) {
    const std::vector<std::string> p = poly(fl, z2);
    l.insert(l.end(), p.begin(), p.end());
  }
  const std::vector<std::string> tail = {"0",  "LINE", "10", "5",      "20", "6",      "11", "7",
                                         "21", "8",    "0",  "ENDBLK", "0",  "ENDSEC", "0",  "EOF"};
  l.insert(l.end(), tail.begin(), tail.end());
  read(test::DxfFrom(l));
  ASSERT_EQ(f->DxfBlockKazu, 1);
  const DxfBlockRecord& b = f->DxfBlockHyou[1];
  ASSERT_EQ(b.polylines.size(), 2u);
  const DxfPointList& pl = b.polylines[0];
  EXPECT_TRUE(pl.closed);
  EXPECT_EQ(pl.x, std::vector<double>({1, 3}));
  EXPECT_EQ(pl.y, std::vector<double>({2, 4}));
  EXPECT_EQ(pl.bulge, std::vector<double>({0.5, 0}));
  const DxfPointList& flat = b.polylines[1];
  EXPECT_FALSE(flat.closed);
  EXPECT_EQ(flat.x, std::vector<double>({1, 3}));
  EXPECT_EQ(flat.bulge, std::vector<double>({0, 0}));
  ASSERT_EQ(b.lines.size(), 1u);
  EXPECT_EQ(b.lines[0].x1, 5);
  EXPECT_EQ(b.lines[0].y2, 8);
}

TEST_F(DxfBlocks, BlockInsertingItselfIsPlacedOnceAndEnds) {
  std::vector<std::string> l = {
      "0",  "SECTION", "2", "BLOCKS", "0",  "BLOCK", "2",  "SELF", "70", "0",      "10", "0",
      "20", "0",       "0", "LINE",   "10", "0",     "20", "0",    "11", "1",      "21", "0",
      "0",  "INSERT",  "2", "SELF",   "10", "5",     "20", "5",    "0",  "ENDBLK", "0",  "ENDSEC"};
  auto e = insert("SELF", 0, 0);
  l.insert(l.end(), {"0", "SECTION", "2", "ENTITIES"});
  l.insert(l.end(), e.begin(), e.end());
  l.insert(l.end(), {"0", "ENDSEC", "0", "EOF"});
  read(test::DxfFrom(l));
  EXPECT_EQ(lines_of(*f, 3).size(), 1u);
}

}  // namespace
}  // namespace vn::dxf_blocks_test

namespace vn::dxf_blocks_test {
namespace {

TEST_F(DxfBlocks, TextOriginLiesOneHeightUpAndMirrorKeepsItReadable) {
  std::vector<std::string> l = {"0",  "SECTION", "2",  "BLOCKS", "0",  "BLOCK", "2",  "T",
                                "70", "0",       "10", "0",      "20", "0",     "0",  "TEXT",
                                "10", "0",       "20", "0",      "40", "10",    "50", "30.5",
                                "1",  "AB",      "0",  "ENDBLK", "0",  "ENDSEC"};
  auto e = insert("T", 0, 0);
  auto e2 = insert("T", 100, 0, 2, 2, 0);
  e.insert(e.end(), e2.begin(), e2.end());
  l.insert(l.end(), {"0", "SECTION", "2", "ENTITIES"});
  l.insert(l.end(), e.begin(), e.end());
  l.insert(l.end(), {"0", "ENDSEC", "0", "EOF"});
  read(test::DxfFrom(l));
  ASSERT_EQ(f->MojiKazu, 2);
  const JMojiRecord& a = f->JMojiTable[1];
  EXPECT_EQ(a.Kakudo, 30);  // 30.5 rounded to the even neighbour
  EXPECT_NEAR(a.X, -10 * std::sin(30 * kPi / 180), 1e-9);
  EXPECT_NEAR(a.Y, 10 * std::cos(30 * kPi / 180), 1e-9);
  EXPECT_NEAR(f->JMojiTable[2].Takasa, 20, 1e-9);
}

}  // namespace
}  // namespace vn::dxf_blocks_test

namespace vn::dxf_blocks_test {
namespace {

TEST_F(DxfBlocks, CircleScaledUnevenlyBecomesSegmentsOnTheEllipse) {
  // RING: circle centre (2, 2) radius 4, base (1, 1); X scale 2, Y scale 3: an ellipse about
  // (2, 3) with half axes 8 and 12.
  read(block_file(true, insert("RING", 0, 0, 2, 3)));
  EXPECT_TRUE(arcs_of(*f, 3).empty());
  auto ls = lines_of(*f, 3);
  ASSERT_EQ(ls.size(), 96u);
  for (const Line& l : ls) {
    for (auto [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
      const double u = (x - 2) / 8, v = (y - 3) / 12;
      EXPECT_NEAR(u * u + v * v, 1, 1e-9);
    }
  }
}

}  // namespace
}  // namespace vn::dxf_blocks_test
