// The join of two figures by strip faces: the rings of the joined solid against the figures,
// the pairing of chains of different segment counts, the offset rings of a plate thickness
// checked against the strip faces, the centre line, the refusals and the join command's clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "platform/controls.h"
#include "solid/pipes/strip_join.h"
#include "solid/solid_display.h"
#include "solid/solid_shape_edits.h"
#include "state/kinds.h"
#include "pipe_picks.h"

namespace vn::test::strip_join_test {
namespace {

constexpr double kTol = 1e-3;

class StripJoinTest : public PipePickTest {
 protected:
  void SetUp() override {
    PipePickTest::SetUp();
    f.GenzaiIro = 0xFF00FF;
    f.Texty->SetText("0");
  }
  // Block n: the point chain through `pts`, closed by repeating its first point; each vertex
  // tagged with its number.
  Block3DRecord& Chain(int n, const std::vector<Vec3>& pts, bool closed = false) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Polyline;
    b.Iro = 0xFF;
    b.TojiFlag = closed ? -1 : 0;
    int k = 0;
    for (const Vec3& p : pts) {
      ++k;
      b.Chouten[k] = {float(p.x), float(p.y), float(p.z)};
      b.Chouten[k].Tag = static_cast<std::uint8_t>(k);
    }
    if (closed) b.Chouten[++k] = b.Chouten[1];
    b.ChoutenKazu = static_cast<std::int16_t>(k);
    return b;
  }
  // A chain of `segments` segments along x at height z.
  Block3DRecord& Line(int n, int segments, double z) {
    std::vector<Vec3> pts;
    for (int i = 0; i <= segments; ++i) pts.push_back({segments > 0 ? 10.0 + 240.0 * i / segments : 10.0, 20, z});
    return Chain(n, pts);
  }
};

const std::vector<Vec3> kSquare{{10, 10, 10}, {110, 10, 10}, {110, 110, 10}, {10, 110, 10}};
std::vector<Vec3> lifted(std::vector<Vec3> pts, Vec3 by) {
  for (Vec3& p : pts) p = p + by;
  return pts;
}

TEST_F(StripJoinTest, EndRingsAreTheJoinedFiguresPointForPoint) {
  const Placement at = Placement::Turn({0, 0, 1}, 0, {300, 250, 40});
  const struct Case {
    const char* name;
    bool first_pipe, second_pipe;
    bool pipe_far;  // the pipe picked at an edge of its ring 2
  } cases[] = {
      {"two chains", false, false, false},
      {"a pipe's ring 1 and a chain", true, false, false},
      {"a chain and a pipe's ring 2", false, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    // Figures of 13 vertices, closed.
    std::vector<Vec3> ring;
    for (int k = 0; k < 12; ++k) {
      const double a = 2 * 3.14159265358979 * k / 12;
      ring.push_back({400 + 150 * std::cos(a), 300 + 150 * std::sin(a), 200});
    }
    if (c.first_pipe) Pipe(1, at, 60, 0, 80, 12);
    else Chain(1, lifted(ring, {0, 0, -100}), true);
    if (c.second_pipe) Pipe(2, at, 60, 0, 80, 12);
    else Chain(2, ring, true);
    const int far = c.pipe_far ? 1000 : 0;
    if (c.first_pipe) Pick(0, 1, far + 3, far + 4);
    else f.Senhozon3D[0] = 1;
    if (c.second_pipe) Pick(1, 2, far + 3, far + 4);
    else f.Senhozon3D[1] = 2;
    Block3DRenketu(f, 1, 2);
    const Block3DRecord& j = B(3);
    ASSERT_EQ(j.Joutai, 3) << c.name << " " << s.prompt();
    EXPECT_EQ(j.Kata, BlockKata::Pipe) << c.name;
    EXPECT_EQ(j.Hankei, 0) << c.name;
    EXPECT_EQ(j.Iro, 0xFF00FF) << c.name;
    EXPECT_EQ(j.TojiFlag, BlockFlag::Yes) << c.name;
    ASSERT_EQ(j.ChoutenKazu, 13) << c.name;
    const int from1 = c.first_pipe ? far : 0, from2 = c.second_pipe ? far : 0;
    for (int v = 1; v <= 13; ++v) {
      EXPECT_EQ(distance(P(j, v), P(B(1), from1 + v)), 0) << c.name << " vertex " << v;
      EXPECT_EQ(distance(P(j, 1000 + v), P(B(2), from2 + v)), 0) << c.name << " vertex " << v;
      EXPECT_EQ(j.Chouten[1000 + v].Tag, j.Chouten[v].Tag) << c.name;
    }
    // A chain is consumed by the join; a pipe stays, only its ring's work copy is marked.
    EXPECT_EQ(B(1).Joutai, c.first_pipe ? 1 : 2) << c.name;
    EXPECT_EQ(B(2).Joutai, c.second_pipe ? 1 : 2) << c.name;
    EXPECT_EQ(B(105).Joutai, c.first_pipe ? 2 : 0) << c.name;
    EXPECT_EQ(B(106).Joutai, c.second_pipe ? 2 : 0) << c.name;
    EXPECT_EQ(f.Shinki3DHyoujiJoutai, HyoujiJoutai3D::Shown) << c.name;
  }
}

TEST_F(StripJoinTest, FewerSegmentsArePairedWithWholeMultiples) {
  const struct Case {
    int first, second;              // segment counts
    std::vector<int> ring1, ring2;  // the figures' vertices each ring repeats, empty: refused
  } cases[] = {
      {4, 2, {1, 2, 3, 4, 5}, {1, 1, 2, 2, 3}},
      {2, 4, {1, 1, 2, 2, 3}, {1, 2, 3, 4, 5}},
      {3, 1, {1, 2, 3, 4}, {1, 1, 1, 2}},
      {4, 3, {}, {}},
      {24, 48, {}, {}},  // checked by counts below
      {24, 36, {}, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    Line(1, c.first, 10);
    Line(2, c.second, 90);
    Block3DRenketu(f, 1, 2);
    const std::string name = std::to_string(c.first) + " and " + std::to_string(c.second);
    const int most = std::max(c.first, c.second);
    if (most % std::min(c.first, c.second) != 0) {
      EXPECT_EQ(s.prompt(), "頂点が違います") << name;
      EXPECT_EQ(B(3).Joutai, 0) << name;
      EXPECT_EQ(B(1).Joutai, 1) << name;
      EXPECT_EQ(B(2).Joutai, 1) << name;
      continue;
    }
    const Block3DRecord& j = B(3);
    ASSERT_EQ(j.Joutai, 3) << name;
    ASSERT_EQ(j.ChoutenKazu, most + 1) << name;
    for (std::size_t v = 0; v < c.ring1.size(); ++v) {
      EXPECT_EQ(distance(P(j, int(v) + 1), P(B(1), c.ring1[v])), 0) << name << " " << v;
      EXPECT_EQ(distance(P(j, 1001 + int(v)), P(B(2), c.ring2[v])), 0) << name << " " << v;
    }
    // The ends pair, and each face has at most one edge of no length: a fan of triangles from
    // every repeated vertex.
    EXPECT_EQ(distance(P(j, 1), P(B(1), 1)), 0) << name;
    EXPECT_EQ(distance(P(j, 1001), P(B(2), 1)), 0) << name;
    EXPECT_EQ(distance(P(j, most + 1), P(B(1), c.first + 1)), 0) << name;
    EXPECT_EQ(distance(P(j, 1001 + most), P(B(2), c.second + 1)), 0) << name;
    const int r = most / std::min(c.first, c.second);
    for (int v = 1; v <= most; ++v) {
      const bool flat1 = distance(P(j, v), P(j, v + 1)) == 0;
      const bool flat2 = distance(P(j, 1000 + v), P(j, 1001 + v)) == 0;
      const bool repeated = v % r != 0;  // faces 1..r-1 of each group of r are triangles
      EXPECT_EQ(flat1 || flat2, repeated) << name << " face " << v;
      EXPECT_FALSE(flat1 && flat2) << name << " face " << v;
    }
  }
}

// The plane of face v of block j as its unit normal and a point; the face is the quad v, v+1,
// 1001+v, 1000+v, of which one edge may have no length.
struct Plane {
  Vec3 n, at;
};
Plane face_plane(const Block3DRecord& j, int v) {
  const Vec3 a = P(j, v), b = P(j, v + 1), c = P(j, 1001 + v), d = P(j, 1000 + v);
  const Vec3 n = cross(c - a, d - b);
  return {unit(n), a};
}
double height(const Plane& p, Vec3 q) { return std::fabs(dot(q - p.at, p.n)); }

TEST_F(StripJoinTest, ThicknessLaysOffsetRingsAtItsDistanceFromTheStrips) {
  const struct Case {
    const char* name;
    std::vector<Vec3> first, second;
    bool closed;
  } cases[] = {
      {"closed squares", kSquare, lifted(kSquare, {0, 0, 100}), true},
      {"open chains", kSquare, lifted(kSquare, {20, 10, 80}), false},
      // Ring 2 becomes B1, B1, B2, B2, B3: faces 1 and 3 are triangles.
      {"five and three",
       {{10, 10, 10}, {60, 10, 10}, {110, 10, 10}, {110, 60, 10}, {110, 110, 10}},
       {{10, 10, 60}, {110, 10, 60}, {110, 110, 60}},
       false},
  };
  for (const Case& c : cases) {
    SetUp();
    Chain(1, c.first, c.closed);
    Chain(2, c.second, c.closed);
    f.Texty->SetText("2");
    Block3DRenketu(f, 1, 2);
    const Block3DRecord& j = B(3);
    ASSERT_EQ(j.Joutai, 3) << c.name << " " << s.prompt();
    EXPECT_EQ(j.Kata, BlockKata::ThickPipe) << c.name;
    EXPECT_EQ(j.Hankei, 2) << c.name;
    const int n = j.ChoutenKazu;
    for (int v = 1; v <= n; ++v) {
      // Each offset vertex stands at the thickness from the faces meeting at its vertex.
      std::vector<int> faces;
      if (v > 1) faces.push_back(v - 1);
      else if (c.closed) faces.push_back(n - 1);
      if (v < n) faces.push_back(v);
      else if (c.closed) faces.push_back(1);
      for (int face : faces) {
        const Plane p = face_plane(j, face);
        EXPECT_NEAR(height(p, P(j, 300 + v)), 2, kTol) << c.name << " vertex " << v;
        EXPECT_NEAR(height(p, P(j, 1300 + v)), 2, kTol) << c.name << " vertex " << v;
      }
      EXPECT_EQ(j.Chouten[300 + v].Tag, j.Chouten[v].Tag) << c.name;
      EXPECT_EQ(j.Chouten[1300 + v].Tag, j.Chouten[v].Tag) << c.name;
    }
    // All on one side of the strips.
    const Plane p1 = face_plane(j, 1);
    const double side = dot(P(j, 301) - p1.at, p1.n);
    EXPECT_GT(std::fabs(side), 1) << c.name;
    if (c.closed) {
      EXPECT_LT(distance(P(j, 300 + n), P(j, 301)), kTol) << c.name;
    }
  }
  // With ring 1 stretched the faces whose ring-1 corners coincide are offset too.
  SetUp();
  Chain(1, {{10, 10, 10}, {110, 10, 10}, {110, 110, 10}});
  Chain(2, {{10, 10, 60}, {60, 10, 60}, {110, 10, 60}, {110, 60, 60}, {110, 110, 60}});
  f.Texty->SetText("2");
  Block3DRenketu(f, 1, 2);
  ASSERT_EQ(B(3).Joutai, 3) << s.prompt();
  EXPECT_EQ(B(3).Kata, BlockKata::ThickPipe);
  EXPECT_EQ(B(3).ChoutenKazu, 5);
  // At the thickness off each vertex, and at most a right-angle mitre's diagonal off.
  for (int v = 1; v <= 5; ++v) {
    const double d = distance(P(B(3), 300 + v), P(B(3), v));
    EXPECT_GT(d, 2 - kTol) << v;
    EXPECT_LT(d, 2 * std::sqrt(2.0) + kTol) << v;
  }
}

TEST_F(StripJoinTest, CentreLineOnlyWhenBothFiguresHaveOne) {
  const struct Case {
    const char* name;
    bool first, second;  // the figure keeps a centre
    bool stretched;      // the second figure has half the segments
  } cases[] = {
      {"both", true, true, false},
      {"both, paired", true, true, true},
      {"only the first", true, false, false},
      {"only the second", false, true, false},
      {"neither", false, false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Block3DRecord& a = Line(1, 4, 10);
    Block3DRecord& b = Line(2, c.stretched ? 2 : 4, 90);
    a.Chouten[1999] = {130, 20, 10};
    b.Chouten[1999] = {130, 20, 90};
    a.ChuusinFlag = c.first ? -1 : 0;
    b.ChuusinFlag = c.second ? -1 : 0;
    // A stale centre in the work blocks of an earlier join must not leak in.
    f.Block3DTable[101].Chouten[1999] = {7, 7, 7};
    f.Block3DTable[102].Chouten[1999] = {8, 8, 8};
    Block3DRenketu(f, 1, 2);
    const Block3DRecord& j = B(3);
    ASSERT_EQ(j.Joutai, 3) << c.name;
    const bool kept = c.first && c.second;
    EXPECT_EQ(j.ChuusinFlag, kept ? -1 : 0) << c.name;
    if (kept) {
      EXPECT_EQ(distance(P(j, 1999), Vec3{130, 20, 10}), 0) << c.name;
      EXPECT_EQ(distance(P(j, 2000), Vec3{130, 20, 90}), 0) << c.name;
    }
  }
  // A pipe's centre is the one of its picked ring.
  SetUp();
  const Placement at = Placement::Turn({0, 0, 1}, 0, {300, 250, 40});
  Block3DRecord& pipe = Pipe(1, at, 60, 0, 80, 12);
  pipe.ChuusinFlag = BlockFlag::Yes;
  pipe.Chouten[1999] = {300, 250, 40};
  pipe.Chouten[2000] = {300, 250, 120};
  Block3DRecord& chain = Chain(2, lifted(kSquare, {250, 200, 200}), true);
  chain.ChuusinFlag = BlockFlag::Yes;
  chain.Chouten[1999] = {310, 260, 210};
  Pick(0, 1, 1003, 1004);
  f.Senhozon3D[1] = 2;
  Block3DRenketu(f, 1, 2);
  ASSERT_EQ(B(3).Joutai, 3) << s.prompt();
  EXPECT_EQ(B(3).ChoutenKazu, 13);
  EXPECT_EQ(B(3).ChuusinFlag, -1);
  EXPECT_EQ(distance(P(B(3), 1999), Vec3{300, 250, 120}), 0);
  EXPECT_EQ(distance(P(B(3), 2000), Vec3{310, 260, 210}), 0);
}

TEST_F(StripJoinTest, RefusalsLeaveTheFiguresAlone) {
  const struct Case {
    const char* name;
    int first, second;  // segment counts
    const char* thickness;
    bool blocks_full;
    bool thick_pipe;  // the first figure a pipe with a plate thickness
    const char* message;
  } cases[] = {
      {"a figure of one vertex", 0, 4, "0", false, false, ""},
      {"a pipe with thickness", 4, 4, "0", false, true, "立体図形の型が違います"},
      {"no free block", 4, 4, "0", true, false, "ブロックの数が１００を越えました。"},
      {"a ring over 998 vertices", 998, 998, "0", false, false,
       "連結するパイプ形は頂点が998個までとせよ"},
      {"a plate ring over 255 vertices", 255, 255, "2", false, false,
       "板厚を付けるパイプ形は頂点が255個までとせよ"},
  };
  for (const Case& c : cases) {
    SetUp();
    Line(1, c.first, 10);
    Line(2, c.second, 90);
    if (c.thick_pipe) {
      f.Block3DTable[1].Kata = BlockKata::ThickPipe;
      f.Block3DTable[1].Hankei = 3;
    }
    if (c.blocks_full)
      for (int n = 3; n <= 100; ++n) PointBlock(n, 5, 5, 5);
    f.Texty->SetText(c.thickness);
    Block3DRenketu(f, 1, 2);
    EXPECT_EQ(s.prompt(), c.message) << c.name;
    EXPECT_EQ(B(1).Joutai, 1) << c.name;
    EXPECT_EQ(B(2).Joutai, 1) << c.name;
    if (!c.blocks_full) {
      EXPECT_EQ(B(3).Joutai, 0) << c.name;
    }
  }
  // Just within the limits the join is built.
  for (const auto& [segments, thickness] : {std::pair{997, "0"}, std::pair{254, "2"}}) {
    SetUp();
    Line(1, segments, 10);
    Line(2, segments, 90);
    f.Texty->SetText(thickness);
    Block3DRenketu(f, 1, 2);
    EXPECT_EQ(B(3).Joutai, 3) << segments << " " << s.prompt();
    EXPECT_EQ(B(3).ChoutenKazu, segments + 1);
  }
}

TEST_F(StripJoinTest, JoinCommandJoinsTwoPickedChainsButNotOneTwice) {
  f.RittaiMode = RittaiMode::On;
  f.KrickShurui = KrickShurui::Point;
  f.Henshu3DKind = Henshu3DKind::Join;
  Chain(1, kSquare, true);
  Chain(2, lifted(kSquare, {0, 0, 50}), true);
  for (int n = 1; n <= 2; ++n) BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
  // The upper left view shows -x across and z up: an edge of each square.
  s.click(-60, 10);
  s.click(-60, 10);
  EXPECT_EQ(B(3).Joutai, 0);
  EXPECT_EQ(f.Senhozon3D[0], 1);
  EXPECT_EQ(f.Senhozon3D[1], 0);
  s.click(-60, 60);
  ASSERT_EQ(B(3).Joutai, 3) << s.prompt();
  EXPECT_EQ(B(3).Kata, BlockKata::Pipe);
  EXPECT_EQ(distance(P(B(3), 1001), Vec3{10, 10, 60}), 0);
  // The list keeps its two entries after the join.
  EXPECT_EQ(f.Senhozon3D[0], 1);
  EXPECT_EQ(f.Senhozon3D[1], 2);
}

}  // namespace
}  // namespace vn::test::strip_join_test
