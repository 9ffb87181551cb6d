// The hole one pipe cuts into another: the hole points against both cylinders, the edge codes of
// the holed pipe's generators against the crossings computed here with Boost.Geometry, the point
// limit, the refusals, and what the picks, the holed pipe and the new block are left as.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/multi_point.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../correct/correction_fixture.h"
#include "model/drawing_builders.h"
#include "solid/holes/hole_builders.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::pipe_pipe_hole_test {
namespace {

namespace bg = boost::geometry;
using Flat = bg::model::d2::point_xy<double>;
using FlatLine = bg::model::linestring<Flat>;

constexpr double kPi = 3.14159265358979;
constexpr double kDeg = kPi / 180;

Vec3 unit(Vec3 v) { return v * (1 / length(v)); }

// The scene is built this far from the origin, where every point of it has positive
// coordinates: only such a point shows in all three views, and the picks map through them.
const Vec3 kShift{300, 310, 320};
Vec3 local(Vec3 p) { return p - kShift; }

// A pipe's axis: ring 1 round `base`, ring 2 round base + len * dir (dir a unit vector).
struct Axis {
  Vec3 base, dir;
  double len, r;
};

// Two unit vectors square to dir and to each other: the angles of a ring's points start at the
// first and turn toward the second.
void across(Vec3 dir, Vec3& u, Vec3& w) {
  const Vec3 ref = std::fabs(dir.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  u = unit(cross(dir, ref));
  w = cross(dir, u);
}

// The distance of world point p from the axis.
double from_axis(Vec3 p, const Axis& a) {
  const Vec3 d = local(p) - a.base;
  return length(d - a.dir * dot(d, a.dir));
}

// The angle of world point p about the axis, 0 .. 2 pi from the ring's first direction.
double angle_about(Vec3 p, const Axis& a) {
  Vec3 u, w;
  across(a.dir, u, w);
  const Vec3 d = local(p) - a.base;
  const double t = std::atan2(dot(d, w), dot(d, u));
  return t < 0 ? t + 2 * kPi : t;
}

class PipePipeHole : public CorrectionTest {
 protected:
  void SetUp() override { Arm(); }
  void Arm() {
    Fresh();
    f.Henshu3DKind = Henshu3DKind::Hole;
  }
  // Pipe n round the axis (moved by kShift), `segments` quads, ring point k at the angle
  // phase + 2 pi k / segments; with an inner radius its wall has the offset surface from slots
  // 301 and 1301.
  Block3DRecord& PipeAlong(int n, const Axis& a, int segments, double inner = 0,
                           double phase = 0) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = inner != 0 ? 6 : 5;
    b.Hankei = inner != 0 ? a.r - inner : 0;
    b.Iro = n == 1 ? 0xFF00 : 0xFF;
    b.TojiFlag = BlockFlag::Yes;
    b.ChoutenKazu = static_cast<std::int16_t>(segments + 1);
    Vec3 u, w;
    across(a.dir, u, w);
    for (int k = 0; k <= segments; ++k) {
      const double t = phase + 2 * kPi * (k % segments) / segments;
      auto ring = [&](int base, double radius) {
        const Vec3 p = kShift + a.base + (u * std::cos(t) + w * std::sin(t)) * radius;
        const Vec3 q = p + a.dir * a.len;
        b.Chouten[base + k + 1] = {float(p.x), float(p.y), float(p.z)};
        b.Chouten[base + k + 1001] = {float(q.x), float(q.y), float(q.z)};
      };
      ring(0, a.r);
      if (inner != 0) ring(300, inner);
    }
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
    return b;
  }
  // The penetrating pipe 1 clicked near its ring 2 (its generators then run from ring 1 on),
  // the holed pipe 2 near its ring 1.
  void PickBoth() {
    PickVertex(0, 1, 1001, 1);
    PickVertex(1, 2, 1, 1001);
  }
  int BlocksInUse() const {
    int n = 0;
    for (int b = 1; b <= kLastUserBlock; ++b) n += f.Block3DTable[b].Joutai != Block3DJoutai::Free;
    return n;
  }
  std::string Prompt() const { return f.Text1->Text(); }
  std::string Status() const { return f.lblStatus->Caption(); }
};

// Every field of two blocks, slot by slot.
void ExpectSameBlock(const Block3DRecord& got, const Block3DRecord& want, const char* what) {
  EXPECT_EQ(got.Joutai, want.Joutai) << what;
  EXPECT_EQ(got.Kata, want.Kata) << what;
  EXPECT_EQ(got.ChoutenKazu, want.ChoutenKazu) << what;
  EXPECT_EQ(got.AnaFlag, want.AnaFlag) << what;
  EXPECT_EQ(got.KazuA + got.KazuB + got.KazuC + got.KazuD,
            want.KazuA + want.KazuB + want.KazuC + want.KazuD)
      << what;
  int differing = 0;
  for (int j = 0; j <= kChoutenUpper; ++j) {
    const Block3DPoint &a = got.Chouten[j], &b = want.Chouten[j];
    differing += a.X != b.X || a.Y != b.Y || a.Z != b.Z || a.Code != b.Code || a.Link != b.Link;
  }
  EXPECT_EQ(differing, 0) << what;
}

TEST_F(PipePipeHole, EveryHolePointLiesOnBothCylindersInItsHalfAndFace) {
  struct Case {
    const char* what;
    Axis a;
    int a_segments;
    Axis b;
    int b_segments;
    double b_inner, b_phase;
    bool through;  // the penetrating pipe leaves through the back half too
    int pieces;    // the arc pieces of the last divided face, as the report gives them
  };
  const Vec3 down{0, 0, -1};
  const Vec3 slant = unit({1, 0, -1});
  const Case cases[] = {
      {"square, through", {{0, 0, 30}, down, 60, 5}, 48, {{-40, 0, 0}, {1, 0, 0}, 80, 10}, 96,
       0, 0, true, 1},
      // Ring points starting at either side: the halves then begin at the first face.
      {"square, the ring starting at one side", {{0, 0, 30}, down, 60, 5}, 48,
       {{-40, 0, 0}, {1, 0, 0}, 80, 10}, 96, 0, kPi / 2, true, 1},
      {"square, the ring starting at the other side", {{0, 0, 30}, down, 60, 5}, 48,
       {{-40, 0, 0}, {1, 0, 0}, 80, 10}, 96, 0, 3 * kPi / 2, true, 1},
      {"oblique at 45 degrees", {slant * -30, slant, 60, 5}, 48,
       {{-40, 0, 0}, {1, 0, 0}, 80, 10}, 96, 0, 0, true, 1},
      {"offset axes", {{0, 4, 30}, down, 60, 5}, 40, {{-40, 0, 0}, {1, 0, 0}, 80, 10}, 96, 0, 0,
       true, 1},
      {"nearly equal radii, a thick wall", {{3, 0, 30}, down, 60, 8}, 36,
       {{-40, 0, 0}, {1, 0, 0}, 80, 10}, 96, 8.5, 0, true, 1},
      {"a wide pipe: its faces divided along the arcs", {{0, 0, 300}, down, 100, 20}, 32,
       {{-100, 0, 0}, {1, 0, 0}, 200, 250}, 64, 0, kPi, false, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arm();
    PipeAlong(1, c.a, c.a_segments);
    PipeAlong(2, c.b, c.b_segments, c.b_inner, c.b_phase);
    const Block3DRecord before = f.Block3DTable[2];
    PickBoth();
    AnaAke3D(f);

    const int n = NewBlock();
    ASSERT_NE(n, 0) << Prompt();
    const Block3DRecord& made = f.Block3DTable[n];
    EXPECT_EQ(made.AnaFlag, BlockFlag::Yes);
    EXPECT_EQ(made.Kata, before.Kata);
    const int all = c.a_segments + 1;
    const bool thick = c.b_inner != 0;
    EXPECT_EQ(made.KazuA, all);
    EXPECT_EQ(made.KazuB, thick ? all : 0);
    EXPECT_EQ(made.KazuC, c.through ? all : 0);
    EXPECT_EQ(made.KazuD, c.through && thick ? all : 0);

    struct List {
      int base, count, link;
      double radius;
      bool front;
    };
    const List lists[] = {{600, made.KazuA, 0, c.b.r, true},
                          {1600, made.KazuB, 300, c.b_inner, true},
                          {800, made.KazuC, 0, c.b.r, false},
                          {1800, made.KazuD, 300, c.b_inner, false}};
    const double step = 2 * kPi / c.b_segments;
    for (const List& l : lists) {
      for (int i = 1; i <= l.count; ++i) {
        SCOPED_TRACE(::testing::Message() << "slot " << l.base + i);
        const Block3DPoint& s = made.Chouten[l.base + i];
        const Vec3 p = At(s);
        EXPECT_NEAR(from_axis(p, c.a), c.a.r, 0.01);
        EXPECT_NEAR(from_axis(p, c.b), l.radius, 0.01);
        // The front half is the one the generators meet first.
        const Vec3 d = local(p) - c.b.base;
        const Vec3 radial = d - c.b.dir * dot(d, c.b.dir);
        EXPECT_EQ(dot(radial, c.a.dir) < 0, l.front);
        // The link names the face the point lies on.
        const int q = s.Link - l.link;
        ASSERT_GE(q, 1);
        ASSERT_LE(q, c.b_segments);
        double t = angle_about(p, c.b) - c.b_phase - (q - 1) * step;
        t = std::remainder(t, 2 * kPi);
        EXPECT_GE(t, -0.2 / l.radius);
        EXPECT_LE(t, step + 0.2 / l.radius);
      }
    }
    EXPECT_EQ(Prompt(), "穴描画しました。修正分割数は" + std::to_string(c.pieces) + "穴数表：" +
                            std::to_string(made.KazuA) + "穴数裏：" +
                            std::to_string(made.KazuC));
    EXPECT_EQ(Status(), " ");

    // The holed pipe keeps its record, selected and hidden; the copy is new and drawn with its
    // hole outline.
    EXPECT_EQ(f.Block3DTable[2].Joutai, 2);
    Block3DRecord kept = f.Block3DTable[2];
    kept.Joutai = before.Joutai;
    ExpectSameBlock(kept, before, "the holed pipe");
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
    EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Blanked);
    EXPECT_EQ(f.Shinki3DHyoujiJoutai, HyoujiJoutai3D::Shown);
    EXPECT_TRUE(ListEmpty());
    EXPECT_NE(LineOf(n, 601, 602, ViewRegion::UpperLeft), 0);
  }
}

TEST_F(PipePipeHole, OnlyTheBackOffsetListDropsAPointRepeatingTheOneBefore) {
  // Generator 3 of the penetrating pipe lies on generator 2, so both pierce the wall at the
  // same points.
  Block3DRecord& a = PipeAlong(1, {{0, 0, 30}, {0, 0, -1}, 60, 5}, 24);
  a.Chouten[3] = a.Chouten[2];
  a.Chouten[1003] = a.Chouten[1002];
  PipeAlong(2, {{-40, 0, 0}, {1, 0, 0}, 80, 10}, 96, 8.5);
  PickBoth();
  AnaAke3D(f);
  const int n = NewBlock();
  ASSERT_NE(n, 0) << Prompt();
  const Block3DRecord& made = f.Block3DTable[n];
  EXPECT_EQ(made.KazuA, 25);
  EXPECT_EQ(made.KazuB, 25);
  EXPECT_EQ(made.KazuC, 25);
  EXPECT_EQ(made.KazuD, 24);
  for (int base : {600, 1600, 800})
    EXPECT_EQ(At(made.Chouten[base + 3]), At(made.Chouten[base + 2])) << base;
  EXPECT_NE(At(made.Chouten[1803]), At(made.Chouten[1802]));
}

// The crossings of the segment from -> to with the polygon, as Boost.Geometry finds them.
std::vector<Flat> crossings(const FlatLine& ring, Flat from, Flat to) {
  FlatLine seg{from, to};
  bg::model::multi_point<Flat> out;
  bg::intersection(seg, ring, out);
  return {out.begin(), out.end()};
}

TEST_F(PipePipeHole, EachGeneratorKeepsThePiecesOutsideThePenetratingPipe) {
  // The penetrating pipe: a vertical 12-sided prism of radius 8 turned half a side, from z = 40
  // down to -40; the holed pipe along x, radius 20, cut through it, ending in it or starting in
  // it.
  struct Case {
    const char* what;
    double x0, len;
    double inner;
    int wanted_code;  // of the generators that meet the prism
  };
  const Case cases[] = {
      {"through, a thick wall", -60, 120, 18, 2},
      {"ending inside", -60, 60, 0, 1},
      {"starting inside", 0, 60, 0, 3},
  };
  const Axis a{{0, 0, 40}, {0, 0, -1}, 80, 8};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arm();
    const Block3DRecord& pa = PipeAlong(1, a, 12, 0, 15 * kDeg);
    const Axis b{{c.x0, 0, 0}, {1, 0, 0}, c.len, 20};
    PipeAlong(2, b, 96, c.inner);
    FlatLine prism;
    for (int k = 1; k <= 13; ++k) prism.push_back({pa.Chouten[k].X, pa.Chouten[k].Y});
    PickBoth();
    AnaAke3D(f);
    const int n = NewBlock();
    ASSERT_NE(n, 0) << Prompt();
    const Block3DRecord& made = f.Block3DTable[n];

    int checked[4] = {};
    for (int surface : {0, 300}) {
      if (surface == 300 && c.inner == 0) continue;
      for (int i = 1; i <= 97; ++i) {
        SCOPED_TRACE(::testing::Message() << "generator " << surface + i);
        const Vec3 s = At(made.Chouten[surface + i]), e = At(made.Chouten[surface + 1000 + i]);
        // A generator running by a corner of the prism is left out: the range widens each face.
        bool by_corner = false;
        for (const Flat& v : prism) by_corner |= std::fabs(v.y() - s.y) < 0.3;
        if (by_corner) continue;
        const std::vector<Flat> cut = crossings(prism, {s.x, s.y}, {e.x, e.y});
        const std::vector<Flat> ray = crossings(prism, {s.x, s.y}, {e.x + 1000, e.y});
        int want = 0;
        if (cut.size() >= 2) want = 2;
        else if (cut.size() == 1) want = ray.size() == 2 ? 1 : 3;
        ASSERT_EQ(made.Chouten[surface + i].Code, want);
        ++checked[want];
        if (want == 0) continue;
        double near_x = cut[0].x(), far_x = cut[0].x();
        for (const Flat& p : cut) {
          near_x = std::min(near_x, p.x());
          far_x = std::max(far_x, p.x());
        }
        auto expect_cut = [&](int slot, double x) {
          const Vec3 p = At(made.Chouten[slot]);
          EXPECT_NEAR(p.x, x, 1e-3) << slot;
          EXPECT_NEAR(p.y, s.y, 1e-3) << slot;
          EXPECT_NEAR(p.z, s.z, 1e-3) << slot;
        };
        if (want != 3) expect_cut(surface + 200 + i, near_x);
        if (want == 2) expect_cut(surface + 1200 + i, far_x);
        if (want == 3) expect_cut(surface + 1200 + i, near_x);
      }
    }
    EXPECT_GE(checked[c.wanted_code], c.inner != 0 ? 16 : 8);
    EXPECT_GE(checked[0], 40);
    for (int code = 1; code <= 3; ++code)
      if (code != c.wanted_code) {
        EXPECT_EQ(checked[code], 0) << code;
      }

    // Generator 1 runs along the top through the prism: the wireframe draws what it keeps.
    const bool start_kept = c.wanted_code != 3, end_kept = c.wanted_code != 1;
    EXPECT_EQ(LineOf(n, 1, 201, ViewRegion::UpperLeft) != 0, start_kept);
    EXPECT_EQ(LineOf(n, 1201, 1001, ViewRegion::UpperLeft) != 0, end_kept);
    EXPECT_EQ(LineOf(n, 1, 1001, ViewRegion::UpperLeft), 0);
  }
}

TEST_F(PipePipeHole, AHoledPipeOfAHundredGeneratorsOrMoreIsRefusedBeforeAnyWork) {
  struct Case {
    int divisions;
    bool holed;
  };
  const Case cases[] = {{98, true}, {99, false}, {192, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.divisions);
    Arm();
    PipeAlong(1, {{0, 0, 40}, {0, 0, -1}, 80, 8}, 24);
    PipeAlong(2, {{-60, 0, 0}, {1, 0, 0}, 120, 20}, c.divisions);
    const Block3DRecord before = f.Block3DTable[2];
    PickBoth();
    AnaAke3D(f);
    if (c.holed) {
      const int n = NewBlock();
      ASSERT_NE(n, 0) << Prompt();
      // The closing generator is generator 1 again and is cut as it is.
      const Block3DRecord& made = f.Block3DTable[n];
      EXPECT_EQ(made.Chouten[1].Code, 2);
      EXPECT_EQ(made.Chouten[c.divisions + 1].Code, 2);
      EXPECT_EQ(At(made.Chouten[200 + c.divisions + 1]), At(made.Chouten[201]));
    } else {
      EXPECT_EQ(Prompt(), "分割数が99以上のパイプには穴が開けられません");
      EXPECT_EQ(NewBlock(), 0);
      EXPECT_EQ(BlocksInUse(), 2);
      EXPECT_EQ(f.Block3DTable[3].Kata, 0);
      ExpectSameBlock(f.Block3DTable[2], before, "the holed pipe");
      EXPECT_EQ(f.Senhozon3D[0], 1);
      EXPECT_EQ(f.Senhozon3D[1], 2);
    }
  }
}

TEST_F(PipePipeHole, AHoleListTakesAtMost199Points) {
  struct Case {
    int segments;  // of the penetrating pipe; the closed rim gives one point more
    bool holed;
  };
  const Case cases[] = {{198, true}, {199, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.segments);
    Arm();
    PipeAlong(1, {{0, 0, 30}, {0, 0, -1}, 60, 5}, c.segments);
    PipeAlong(2, {{-40, 0, 0}, {1, 0, 0}, 80, 10}, 96);
    PickBoth();
    AnaAke3D(f);
    if (c.holed) {
      const int n = NewBlock();
      ASSERT_NE(n, 0) << Prompt();
      EXPECT_EQ(f.Block3DTable[n].KazuA, 199);
      EXPECT_EQ(f.Block3DTable[n].KazuC, 199);
    } else {
      EXPECT_EQ(Prompt(), "穴の数が199を越えました。");
      EXPECT_EQ(Status(), " ");
      EXPECT_EQ(NewBlock(), 0);
      EXPECT_EQ(BlocksInUse(), 2);
      EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    }
  }
}

TEST_F(PipePipeHole, ARefusalLeavesBothPipesAsTheyWereAndNoNewBlock) {
  struct Case {
    const char* what;
    Vec3 a_base;
    int unpicked;  // the click whose line shows no vertex; -1 for none
    const char* message;
  };
  const Case cases[] = {
      {"pipes that do not meet", {0, 50, 30}, -1, "穴が出来ません"},
      {"a first click on no vertex", {0, 0, 30}, 0,
       "1立体交点が定まりません。図形を回転さして再度クリックせよ。"},
      {"a second click on no vertex", {0, 0, 30}, 1,
       "2立体交点が定まりません。図形を回転さして再度クリックせよ。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arm();
    PipeAlong(1, {c.a_base, {0, 0, -1}, 60, 5}, 24);
    PipeAlong(2, {{-40, 0, 0}, {1, 0, 0}, 80, 10}, 48, 8);
    const Block3DRecord a_before = f.Block3DTable[1], b_before = f.Block3DTable[2];
    PickBoth();
    if (c.unpicked >= 0) {
      // A plain line far from every view of the solids.
      f.KrickSen[c.unpicked] = AddLine(f, 900, 900, 910, 905);
      f.KrickX[c.unpicked] = 900;
      f.KrickY[c.unpicked] = 900;
    }
    AnaAke3D(f);
    EXPECT_EQ(Prompt(), c.message);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(BlocksInUse(), 2);
    for (int b = 3; b <= 100; ++b) ASSERT_EQ(f.Block3DTable[b].Kata, 0) << b;
    ExpectSameBlock(f.Block3DTable[1], a_before, "the penetrating pipe");
    ExpectSameBlock(f.Block3DTable[2], b_before, "the holed pipe");
  }
}

}  // namespace
}  // namespace vn::test::pipe_pipe_hole_test
