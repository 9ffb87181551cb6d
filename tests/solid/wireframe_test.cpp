// The wireframes of the solid types: which slot pairs become edges, in which order, with which
// pen, and what a count that runs past the record does. Every fixture block gets a distinct
// point in every slot, so each stored edge can be read back as the pair of slots it joins.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "solid/solid_display.h"
#include "solid_fixture.h"

namespace vn::test::wireframe_test {
namespace {

using Edges = std::vector<std::pair<int, int>>;

constexpr std::int32_t kWhite = 16777215;

Edges& operator+=(Edges& a, const Edges& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Edges operator+(Edges a, const Edges& b) { return a += b; }

// a → a + 1, ..., b - 1 → b.
Edges Chain(int a, int b) {
  Edges e;
  for (int p = a; p < b; ++p) e.push_back({p, p + 1});
  return e;
}

// The pieces a generator p → q keeps by its edge code.
Edges Pieces(int code, int p, int q) {
  switch (code) {
    case 0:
    case 4:
    case 44:
    case 444: return {{p, q}};
    case 1:
    case 11:
    case 111: return {{p, p + 200}};
    case 3:
    case 33:
    case 333: return {{p + 1200, q}};
    case 2:
    case 22:
    case 222: return {{p, p + 200}, {p + 1200, q}};
    default: return {};
  }
}

// ---- The edges each type should give, from the slot layouts of the types.

int SphereSlot(int ring, int point) { return 10 + 61 * ring + point; }

Edges SphereEdges() {
  Edges e = {{1910, 1911}, {1912, 1913}, {1914, 1915}};
  for (int i = 0; i <= 60; i += 2)
    for (int k = 0; k < 30; ++k) e.push_back({SphereSlot(k, i), SphereSlot(k + 1, i)});
  for (int k = 0; k <= 30; k += 2) e += Chain(SphereSlot(k, 0), SphereSlot(k, 60));
  return e;
}

Edges ElbowEdges(int c, bool bend_centre) {
  Edges e;
  if (bend_centre) e += {{1, 58}, {1, c - 48}};
  e += {{34, 82}, {c - 72, c - 24}};
  e += Chain(10, 106);
  e += Chain(c - 96, c);
  const int rings = (c - 9) / 97;
  for (int point = 0; point <= 90; point += 6)
    for (int j = 0; j + 1 < rings; ++j)
      e.push_back({10 + 97 * j + point, 10 + 97 * (j + 1) + point});
  return e;
}

Edges Polyline(const std::vector<int>& slots) {
  Edges e;
  for (std::size_t k = 1; k < slots.size(); ++k) e.push_back({slots[k - 1], slots[k]});
  return e;
}

Edges MeshEdges(int rows, int cols) {
  const auto row = [&](int r) {
    std::vector<int> s = {44 * r + 1};
    for (int j = 2; j < cols; j += 2) s.push_back(44 * r + j);
    s.push_back(44 * r + cols);
    return Polyline(s);
  };
  const auto column = [&](int c) {
    std::vector<int> s = {c};
    for (int r = 2; r < rows; r += 2) s.push_back(44 * r + c);
    s.push_back(44 * (rows - 1) + c);
    return Polyline(s);
  };
  Edges e;
  for (int r = 0; r < rows; r += 2) e += row(r);
  e += row(rows - 1);
  for (int c = 1; c <= cols; c += 2) e += column(c);
  e += column(cols);
  return e;
}

Edges PlateEdges(const Block3DRecord& b) {
  const int n = b.ChoutenKazu, m = b.AnaTenKazu;
  Edges e = Chain(1, n);
  if (b.Kata == BlockKata::Polyline) return e;
  if (b.Kata == BlockKata::Plate) {
    if (b.AnaFlag == BlockFlag::Yes) e += Chain(301, 300 + m);
    return e;
  }
  e += Chain(1001, 1000 + n);
  for (int k = 1; k < n; ++k) e.push_back({k, 1000 + k});
  if (b.AnaFlag != BlockFlag::Yes) return e;
  e += Chain(301, 300 + m);
  e += Chain(1301, 1300 + m);
  for (int k = 1; k < m; ++k) e.push_back({300 + k, 1300 + k});
  if (b.ChuusinFlag == BlockFlag::Yes) e.push_back({1999, 2000});
  return e;
}

Edges PipeEdges(const Block3DRecord& b) {
  const int n = b.ChoutenKazu;
  const int s = n < 14 ? 1 : 4;
  const bool thick = b.Kata == BlockKata::ThickPipe;
  Edges e = Chain(1, n);
  e += Chain(1001, 1000 + n);
  if (thick) {
    e += Chain(301, 300 + n);
    e += Chain(1301, 1300 + n);
    if (b.TojiFlag == BlockFlag::No)
      e += {{1, 301}, {1001, 1301}, {300 + n, n}, {1300 + n, 1000 + n}};
  }
  const auto whole = [&](int face) {
    for (int i = 1; i <= n; i += s) e.push_back({face + i, face + 1000 + i});
    e.push_back({face + n, face + 1000 + n});
  };
  const auto cut = [&](int face) {
    for (int i = 1; i <= n; i += s)
      e += Pieces(b.Chouten[face + i].Code, face + i, face + 1000 + i);
  };
  if (b.AnaFlag == BlockFlag::No) {
    whole(0);
    if (thick) whole(300);
    return e;
  }
  if (thick && b.AnaFlag != BlockFlag::Yes) return e;
  cut(0);
  e += Chain(601, 600 + b.KazuA);
  e += Chain(801, 800 + b.KazuC);
  if (!thick) return e;
  cut(300);
  e += Chain(1601, 1600 + b.KazuB);
  e += Chain(1801, 1800 + b.KazuD);
  if (b.ChuusinFlag == BlockFlag::Yes) e.push_back({1999, 2000});
  return e;
}

Edges ExpectedEdges(const Block3DRecord& b) {
  switch (b.Kata) {
    case BlockKata::Sphere: return SphereEdges();
    case BlockKata::Elbow: return ElbowEdges(b.ChoutenKazu, b.Chouten[1].X != 0);
    case BlockKata::SurfaceGrid: return MeshEdges(b.KazuA, b.KazuC);
    case BlockKata::Plate:
    case BlockKata::ThickPlate:
    case BlockKata::Polyline: return PlateEdges(b);
    case BlockKata::Pipe:
    case BlockKata::ThickPipe: return PipeEdges(b);
    default: return {};
  }
}

// ---- Fixtures.

struct StoredEdge {
  int p, q;
  std::int32_t colour;
  int style;
};

class WireframeTest : public SolidTest {
 protected:
  static constexpr int kN = 7;
  // Block kN of the type, every slot at its own point in the positive octant.
  Block3DRecord& Fixture(std::uint8_t kata) {
    Block3DRecord& b = f.Block3DTable[kN];
    for (int k = 0; k <= kChoutenUpper; ++k)
      b.Chouten[k] = {static_cast<float>(2 + k), static_cast<float>(3 + k),
                      static_cast<float>(4 + k)};
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = kata;
    b.Iro = 0x00FF00;
    b.SenShu = 1;
    return b;
  }

  // The stored lines of block kN read back as slot pairs; each edge is its three images.
  std::vector<StoredEdge> Stored() {
    const Block3DRecord& b = f.Block3DTable[kN];
    std::map<std::tuple<float, float, float>, int> at;
    for (int k = kChoutenUpper; k >= 0; --k)
      at[{b.Chouten[k].X, b.Chouten[k].Y, b.Chouten[k].Z}] = k;
    const auto slot = [&](double x, double y, double z) {
      const auto it =
          at.find({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
      return it == at.end() ? -1 : it->second;
    };
    std::vector<std::int32_t> mine;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == kBlockCodeBase + kN) mine.push_back(i);
    EXPECT_EQ(mine.size() % 3, 0u);
    std::vector<StoredEdge> out;
    for (std::size_t k = 0; k + 2 < mine.size(); k += 3) {
      const std::int32_t lo = mine[k], up = mine[k + 1], side = mine[k + 2];
      const double x1 = -f.SenX1[lo], y1 = -f.SenY1[lo], z1 = f.SenY1[up];
      const double x2 = -f.SenX2[lo], y2 = -f.SenY2[lo], z2 = f.SenY2[up];
      // The other images are those of the same two points.
      EXPECT_EQ(f.SenX1[up], -x1);
      EXPECT_EQ(f.SenX2[up], -x2);
      EXPECT_EQ(f.SenX1[side], z1);
      EXPECT_EQ(f.SenY1[side], -y1);
      EXPECT_EQ(f.SenX2[side], z2);
      EXPECT_EQ(f.SenY2[side], -y2);
      EXPECT_EQ(f.SenIro[up], f.SenIro[lo]);
      EXPECT_EQ(f.SenIro[side], f.SenIro[lo]);
      const StoredEdge e{slot(x1, y1, z1), slot(x2, y2, z2), f.SenIro[lo], f.SenSenshu[lo]};
      EXPECT_GE(e.p, 0) << "a stored line that joins no slot";
      EXPECT_GE(e.q, 0) << "a stored line that joins no slot";
      out.push_back(e);
    }
    return out;
  }
  Edges StoredPairs() {
    Edges e;
    for (const StoredEdge& s : Stored()) e.push_back({s.p, s.q});
    return e;
  }
  // The device lines drawn on the canvas since the last clear, as (colour, style) counts.
  std::map<std::pair<std::int32_t, int>, int> DrawnPens() const {
    std::map<std::pair<std::int32_t, int>, int> n;
    for (const SurfaceCall& c : canvas.calls)
      if (c.op == "LineTo") ++n[{c.color, c.draw_style}];
    return n;
  }
};

// ---- The edge cases of every type.

TEST_F(WireframeTest, EdgeListsOfTheTypes) {
  struct Row {
    const char* name;
    std::function<void(Block3DRecord&)> make;
    Edges want;
    bool fails = false;  // a slot past 2010: the error box after the edges in `want`
    int stored_points = 0;
    int dots = 3;  // the point mark of slot 1
  };
  const auto mesh = [](int rows, int cols) {
    return [=](Block3DRecord& b) {
      b.Kata = BlockKata::SurfaceGrid;
      b.KazuA = static_cast<std::uint8_t>(rows);
      b.KazuC = static_cast<std::uint8_t>(cols);
    };
  };
  const auto count = [](std::uint8_t kata, int n, std::function<void(Block3DRecord&)> more = {}) {
    return [=](Block3DRecord& b) {
      b.Kata = kata;
      b.ChoutenKazu = static_cast<std::int16_t>(n);
      if (more) more(b);
    };
  };
  Edges mesh_fail = MeshEdges(46, 44);
  mesh_fail.resize(std::find(mesh_fail.begin(), mesh_fail.end(), std::pair{2010, 2012}) -
                   mesh_fail.begin());
  Edges elbow_short = {{1, 58}, {1, 47}, {34, 82}, {23, 71}};
  elbow_short += Chain(10, 106);
  Edges code_table;
  const int codes[13] = {0, 1, 11, 111, 2, 22, 222, 3, 33, 333, 4, 44, 444};
  {
    code_table = Chain(1, 13);
    code_table += Chain(1001, 1013);
    code_table += Chain(301, 313);
    code_table += Chain(1301, 1313);
    for (int i = 1; i <= 13; ++i) code_table += Pieces(codes[i - 1], i, 1000 + i);
    code_table += Chain(601, 603);
    code_table += Chain(801, 804);
    for (int i = 1; i <= 13; ++i) code_table += Pieces(codes[13 - i], 300 + i, 1300 + i);
    code_table += Chain(1601, 1605);
    code_table += Chain(1801, 1802);
    code_table.push_back({1999, 2000});
  }
  Edges uncut14 = Chain(1, 14);
  uncut14 += Chain(1001, 1014);
  Edges cut14 = uncut14;
  uncut14 += {{1, 1001}, {5, 1005}, {9, 1009}, {13, 1013}, {14, 1014}};
  cut14 += {{1, 1001}, {5, 1005}, {9, 1009}, {13, 1013}};
  Edges uncut17 = Chain(1, 17);
  uncut17 += Chain(1001, 1017);
  uncut17 += {{1, 1001}, {5, 1005}, {9, 1009}, {13, 1013}, {17, 1017}, {17, 1017}};
  Edges square = {{1, 2},       {2, 3},       {3, 4},    {4, 5},    {1001, 1002}, {1002, 1003},
                  {1003, 1004}, {1004, 1005}, {1, 1001}, {2, 1002}, {3, 1003},    {4, 1004}};
  Edges square_hole = square;
  square_hole += {{301, 302}, {302, 303}, {1301, 1302}, {1302, 1303}, {301, 1301}, {302, 1302}};
  Edges square_axis = square_hole;
  square_axis.push_back({1999, 2000});

  const Row rows[] = {
      {"sphere", count(9, 0), SphereEdges(), false, 3},
      {"sphere with a vertex count", count(9, 1949), SphereEdges(), false, 3},
      {"elbow", count(7, 1949), ElbowEdges(1949, true), false, 0, 0},
      {"elbow without a bend centre", count(7, 1949, [](Block3DRecord& b) { b.Chouten[1].X = 0; }),
       ElbowEdges(1949, false), false, 0, 0},
      {"elbow of 95 slots", count(7, 95), elbow_short, true, 0, 0},
      // Rows 0, 2, 4 through points 1, 2, 4, 6, 7 and row 4 again; columns 1, 3, 5, 7 through
      // rows 0, 2, 4 and row 4 again, then column 7 again.
      {"mesh 5 x 7",
       mesh(5, 7),
       {{1, 2},     {2, 4},     {4, 6},     {6, 7},     {89, 90},   {90, 92},   {92, 94},
        {94, 95},   {177, 178}, {178, 180}, {180, 182}, {182, 183}, {177, 178}, {178, 180},
        {180, 182}, {182, 183}, {1, 89},    {89, 177},  {177, 177}, {3, 91},    {91, 179},
        {179, 179}, {5, 93},    {93, 181},  {181, 181}, {7, 95},    {95, 183},  {183, 183},
        {7, 95},    {95, 183},  {183, 183}}},
      {"mesh 1 x 1", mesh(1, 1), {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},
      {"mesh 1 x 3", mesh(1, 3), {{1, 2}, {2, 3}, {1, 2}, {2, 3}, {1, 1}, {3, 3}, {3, 3}}},
      {"mesh 3 x 2",
       mesh(3, 2),
       {{1, 2}, {89, 90}, {89, 90}, {1, 89}, {89, 89}, {2, 90}, {90, 90}}},
      {"mesh 2 x 4", mesh(2, 4), {{1, 2}, {2, 4}, {45, 46}, {46, 48}, {1, 45}, {3, 47}, {4, 48}}},
      {"mesh 46 x 44", mesh(46, 44), mesh_fail, true},
      {"curve of one point", count(3, 1), {}},
      {"closed curve with a centre",
       count(3, 4,
             [](Block3DRecord& b) {
               b.TojiFlag = BlockFlag::Yes;
               b.ChuusinFlag = BlockFlag::Yes;
             }),
       Chain(1, 4)},
      {"plate whose hole is not cut",
       count(1, 5,
             [](Block3DRecord& b) {
               b.AnaTenKazu = 4;
               b.ChuusinFlag = BlockFlag::Yes;
             }),
       Chain(1, 5)},
      {"plate with a hole",
       count(1, 5,
             [](Block3DRecord& b) {
               b.AnaFlag = BlockFlag::Yes;
               b.AnaTenKazu = 4;
               b.ChuusinFlag = BlockFlag::Yes;
             }),
       Chain(1, 5) + Chain(301, 304)},
      {"plate with a hole flag of 1",
       count(1, 5,
             [](Block3DRecord& b) {
               b.AnaFlag = 1;
               b.AnaTenKazu = 4;
             }),
       Chain(1, 5)},
      {"thick plate of one point, holed by one point, with its axis",
       count(2, 1,
             [](Block3DRecord& b) {
               b.AnaFlag = BlockFlag::Yes;
               b.AnaTenKazu = 1;
               b.ChuusinFlag = BlockFlag::Yes;
             }),
       {{1999, 2000}}},
      {"thick square", count(2, 5), square},
      {"thick square with a hole of 3",
       count(2, 5,
             [](Block3DRecord& b) {
               b.AnaFlag = BlockFlag::Yes;
               b.AnaTenKazu = 3;
             }),
       square_hole},
      {"thick square with a hole and its axis",
       count(2, 5,
             [](Block3DRecord& b) {
               b.AnaFlag = BlockFlag::Yes;
               b.AnaTenKazu = 3;
               b.ChuusinFlag = BlockFlag::Yes;
             }),
       square_axis},
      {"thick square with an axis but no hole",
       count(2, 5,
             [](Block3DRecord& b) {
               b.AnaTenKazu = 3;
               b.ChuusinFlag = BlockFlag::Yes;
             }),
       square},
      {"pipe of one point", count(5, 1), {{1, 1001}, {1, 1001}}},
      {"pipe of 14 points", count(5, 14), uncut14},
      {"pipe of 17 points", count(5, 17), uncut17},
      {"cut pipe of 14 points", count(5, 14, [](Block3DRecord& b) { b.AnaFlag = BlockFlag::Yes; }),
       cut14},
      {"cut pipe with a code outside the table and holes of 1 and 0",
       count(5, 3,
             [](Block3DRecord& b) {
               b.AnaFlag = 1;
               b.Chouten[2].Code = 5;
               b.Chouten[3].Code = 2;
               b.KazuA = 1;
             }),
       Chain(1, 3) + Chain(1001, 1003) + Edges{{1, 1001}, {3, 203}, {1203, 1003}}},
      {"uncut pipe with hole counts",
       count(5, 2,
             [](Block3DRecord& b) {
               b.KazuA = 5;
               b.KazuC = 5;
               b.Chouten[1].Code = 5;
             }),
       Edges{{1, 2}, {1001, 1002}, {1, 1001}, {2, 1002}, {2, 1002}}},
      {"open thick pipe of one point",
       count(6, 1),
       {{1, 301},
        {1001, 1301},
        {301, 1},
        {1301, 1001},
        {1, 1001},
        {1, 1001},
        {301, 1301},
        {301, 1301}}},
      {"thick pipe cut with every code on both faces",
       count(6, 13,
             [&](Block3DRecord& b) {
               b.TojiFlag = BlockFlag::Yes;
               b.AnaFlag = BlockFlag::Yes;
               b.ChuusinFlag = BlockFlag::Yes;
               b.KazuA = 3, b.KazuB = 5, b.KazuC = 4, b.KazuD = 2;
               for (int i = 1; i <= 13; ++i) {
                 b.Chouten[i].Code = static_cast<std::int16_t>(codes[i - 1]);
                 b.Chouten[300 + i].Code = static_cast<std::int16_t>(codes[13 - i]);
               }
             }),
       code_table},
      {"closed thick pipe with a hole flag of 1",
       count(6, 2,
             [](Block3DRecord& b) {
               b.TojiFlag = BlockFlag::Yes;
               b.AnaFlag = 1;
               b.ChuusinFlag = BlockFlag::Yes;
             }),
       Edges{{1, 2}, {1001, 1002}, {301, 302}, {1301, 1302}}},
  };
  for (const Row& r : rows) {
    SetUp();
    Block3DRecord& b = Fixture(0);
    r.make(b);
    const std::size_t said = s.shown_messages().size();
    BLOCK0DRAW(f, kN);
    EXPECT_EQ(StoredPairs(), r.want) << r.name;
    EXPECT_EQ(PointsTagged(5000 + kN), r.stored_points) << r.name;
    EXPECT_EQ(static_cast<int>(canvas.CallsOf("PSet").size()), r.dots) << r.name;
    EXPECT_EQ(s.shown_messages().size() - said, r.fails ? 1u : 0u) << r.name;
    if (r.fails && s.shown_messages().size() > said) {
      EXPECT_EQ(s.shown_messages().back().prompt.rfind("9BLOCK0DRAW  ", 0), 0u) << r.name;
    }
    // The recolouring draws the same edges, stores nothing and passes the error on.
    const std::int32_t stored = f.SenSaigo;
    canvas.ClearCalls();
    if (r.fails) EXPECT_THROW(Block3DIroPrint(f, kN, 0xFF), RuntimeError) << r.name;
    else Block3DIroPrint(f, kN, 0xFF);
    EXPECT_EQ(f.SenSaigo, stored) << r.name;
  }
}

TEST_F(WireframeTest, SphereStoresItsCentreAndDrawsItsAxesWithTheCentreLinePen) {
  Block3DRecord& b = Fixture(9);
  BLOCK0DRAW(f, kN);
  const std::vector<StoredEdge> e = Stored();
  ASSERT_EQ(e.size(), 1893u);
  EXPECT_EQ(f.SenSaigo, 5679);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(e[k].colour, kWhite);
    EXPECT_EQ(e[k].style, 3);
  }
  EXPECT_EQ(e[3].colour, b.Iro);
  EXPECT_EQ(e[3].style, b.SenShu);
  EXPECT_EQ(f.PenIro, b.Iro);
  // The three images of the centre, in the order of the regions.
  ASSERT_EQ(f.TenSaigo, 3);
  EXPECT_EQ(f.TenX[1], -3);
  EXPECT_EQ(f.TenY[1], -4);
  EXPECT_EQ(f.TenX[2], -3);
  EXPECT_EQ(f.TenY[2], 5);
  EXPECT_EQ(f.TenX[3], 5);
  EXPECT_EQ(f.TenY[3], -4);
}

TEST_F(WireframeTest, StoredCentreLinesAndAxes) {
  // Sphere axes and elbow centre lines always take the centre-line pen; the axes of a thick
  // plate and a thick pipe are stored in the solid's own pen.
  struct Case {
    std::uint8_t kata;
    std::size_t first, count;  // where the special edges lie in the list
    bool centre_pen;
  };
  const Case cases[] = {{9, 0, 3, true}, {7, 0, 4, true}, {2, 18, 1, false}, {6, 26, 1, false}};
  for (const Case& c : cases) {
    SetUp();
    Block3DRecord& b = Fixture(c.kata);
    b.ChoutenKazu = c.kata == BlockKata::Elbow ? 1949 : 5;
    b.AnaFlag = BlockFlag::Yes;
    b.ChuusinFlag = BlockFlag::Yes;
    b.TojiFlag = BlockFlag::Yes;
    b.AnaTenKazu = 3;
    BLOCK0DRAW(f, kN);
    const std::vector<StoredEdge> e = Stored();
    ASSERT_GE(e.size(), c.first + c.count) << int(c.kata);
    for (std::size_t k = 0; k < e.size(); ++k) {
      const bool special = k >= c.first && k < c.first + c.count;
      const bool white = special && c.centre_pen;
      EXPECT_EQ(e[k].colour, white ? kWhite : b.Iro) << int(c.kata) << " " << k;
      EXPECT_EQ(e[k].style, white ? 3 : b.SenShu) << int(c.kata) << " " << k;
    }
    if (c.kata == BlockKata::ThickPlate || c.kata == BlockKata::ThickPipe) {
      EXPECT_EQ(e.back().p, 1999);
    }
    EXPECT_EQ(f.PenIro, b.Iro);
  }
}

TEST_F(WireframeTest, RecolouringFollowsTheCentreLineRule) {
  struct Case {
    std::uint8_t kata;
    int special;  // centre lines or axes
  };
  const Case cases[] = {{9, 3}, {7, 4}, {2, 1}, {6, 1}};
  for (const Case& c : cases) {
    for (const std::int32_t colour : {0, 255, kWhite}) {
      SetUp();
      Block3DRecord& b = Fixture(c.kata);
      b.ChoutenKazu = c.kata == BlockKata::Elbow ? 1949 : 5;
      b.AnaFlag = BlockFlag::Yes;
      b.ChuusinFlag = BlockFlag::Yes;
      b.AnaTenKazu = 3;
      f.PenIro = 4242;
      Block3DIroPrint(f, kN, colour);
      const auto pens = DrawnPens();
      const int all = static_cast<int>(ExpectedEdges(b).size()) * 3;
      if (colour == 0) {
        EXPECT_EQ(pens.size(), 1u);
        EXPECT_EQ(pens.count({0, b.SenShu}) ? pens.at({0, b.SenShu}) : 0, all);
      } else {
        EXPECT_EQ(pens.at({kWhite, 3}), 3 * c.special) << int(c.kata) << " " << colour;
        EXPECT_EQ(pens.at({colour, b.SenShu}), all - 3 * c.special) << int(c.kata);
      }
      EXPECT_EQ(f.SenSaigo, 0);
      EXPECT_EQ(f.TenSaigo, 0);
      EXPECT_EQ(f.PenIro, 4242);
    }
  }
}

TEST_F(WireframeTest, BlankingInTheBackgroundColourKeepsTheStoredLines) {
  for (const std::uint8_t kata : {9, 7, 12, 3, 1, 2, 5, 6}) {
    SetUp();
    Block3DRecord& b = Fixture(kata);
    b.SenShu = 0;
    b.ChoutenKazu = kata == BlockKata::Elbow ? 1949 : 12;
    b.KazuA = 4, b.KazuC = 6;
    b.AnaFlag = BlockFlag::Yes, b.ChuusinFlag = BlockFlag::Yes, b.AnaTenKazu = 5;
    BLOCK0DRAW(f, kN);
    const std::vector<StoredEdge> before = Stored();
    ASSERT_FALSE(before.empty());
    canvas.ClearCalls();
    Block3DIroPrint(f, kN, f.HaikeiIroL);
    for (const SurfaceCall& c : canvas.calls) {
      if (c.op == "LineTo" || c.op == "PSet") {
        EXPECT_EQ(c.color, f.HaikeiIroL) << int(kata);
      }
    }
    const std::vector<StoredEdge> after = Stored();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k) EXPECT_EQ(after[k].colour, before[k].colour);
  }
}

// Random blocks of every type: the stored lines are exactly the edges the layouts give.
TEST_F(WireframeTest, RandomBlocksStoreExactlyTheirEdges) {
  std::mt19937 rng(51);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const std::int16_t flags[] = {0, -1, 1};
  const int codes[] = {0, 1, 11, 111, 2, 22, 222, 3, 33, 333, 4, 44, 444, 5, -2};
  for (int round = 0; round < 12; ++round) {
    for (const std::uint8_t kata : {9, 7, 12, 3, 1, 2, 5, 6}) {
      SetUp();
      Block3DRecord& b = Fixture(kata);
      b.TojiFlag = flags[pick(0, 2)];
      b.AnaFlag = flags[pick(0, 2)];
      b.ChuusinFlag = flags[pick(0, 2)];
      switch (kata) {
        case BlockKata::Sphere: b.ChoutenKazu = static_cast<std::int16_t>(pick(0, 2010)); break;
        case BlockKata::Elbow:
          b.ChoutenKazu = static_cast<std::int16_t>(pick(300, 2010));
          if (pick(0, 1)) b.Chouten[1].X = 0;
          break;
        case BlockKata::SurfaceGrid: {
          b.KazuC = static_cast<std::uint8_t>(pick(1, 44));
          b.KazuA = static_cast<std::uint8_t>(pick(1, (2010 - b.KazuC) / 44 + 1));
          break;
        }
        case BlockKata::Polyline:
        case BlockKata::Plate:
        case BlockKata::ThickPlate:
          b.ChoutenKazu = static_cast<std::int16_t>(pick(0, 300));
          b.AnaTenKazu = static_cast<std::int16_t>(pick(0, 300));
          break;
        default:
          b.ChoutenKazu = static_cast<std::int16_t>(pick(1, 99));
          b.KazuA = static_cast<std::uint8_t>(pick(0, 150));
          b.KazuB = static_cast<std::uint8_t>(pick(0, 150));
          b.KazuC = static_cast<std::uint8_t>(pick(0, 150));
          b.KazuD = static_cast<std::uint8_t>(pick(0, 150));
          for (int i = 1; i <= 99; ++i) {
            b.Chouten[i].Code = static_cast<std::int16_t>(codes[pick(0, 14)]);
            b.Chouten[300 + i].Code = static_cast<std::int16_t>(codes[pick(0, 14)]);
          }
      }
      const std::size_t said = s.shown_messages().size();
      BLOCK0DRAW(f, kN);
      EXPECT_EQ(StoredPairs(), ExpectedEdges(b)) << "type " << int(kata) << " round " << round;
      EXPECT_EQ(s.shown_messages().size(), said) << int(kata);
    }
  }
}

}  // namespace
}  // namespace vn::test::wireframe_test
