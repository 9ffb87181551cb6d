// The split of a pipe by the face of a flat polygon: cut across, a cap cut off one ring, a cut
// lengthwise through both rings, and the refusals and shortages that leave the pipe as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "solid/cut/cut_fixture.h"

namespace vn::test::pipe_split_test {
namespace {

class PipeSplit : public CutTest {
 public:
  // Block n as a settled pipe of the given ring-1 points, ring 2 being ring 1 moved by `along`;
  // closed pipes repeat the first point. A thickness adds the offset rings, `inward` nearer the
  // axis (100, 100).
  Block3DRecord& Pipe(int n, const std::vector<Vec3>& ring, Vec3 along, bool closed,
                      double thickness = 0) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = thickness != 0 ? 6 : 5;
    b.Hankei = thickness;
    b.TojiFlag = closed ? -1 : 0;
    b.Iro = 0xFF;
    b.SenShu = 3;
    const int count = static_cast<int>(ring.size()) + (closed ? 1 : 0);
    for (int j = 1; j <= count; ++j) {
      const Vec3 p = ring[static_cast<std::size_t>((j - 1) % ring.size())];
      b.Chouten[j] = P(p);
      b.Chouten[1000 + j] = P(p + along);
      if (thickness != 0) {
        const Vec3 axis{100, 100, p.z};
        const Vec3 in = p - axis;
        const Vec3 q = p - in * (thickness / length(in));
        b.Chouten[300 + j] = P(q);
        b.Chouten[1300 + j] = P(q + along);
      }
    }
    b.ChoutenKazu = static_cast<std::int16_t>(count);
    return b;
  }
  // Points of a circle of radius 20 about (100, 100) at z 10, every `step` degrees from `from`.
  static std::vector<Vec3> Circle(int count, double step, double from = 0) {
    std::vector<Vec3> r;
    for (int k = 0; k < count; ++k) {
      const double a = (from + step * k) * 3.14159265358979 / 180;
      r.push_back({100 + 20 * std::cos(a), 100 + 20 * std::sin(a), 10});
    }
    return r;
  }
  int NewSolids() const {
    int k = 0;
    for (int n = 1; n <= kLastUserBlock; ++n) k += f.Block3DTable[n].Joutai == Block3DJoutai::New;
    return k;
  }
};

const Vec3 kUp{0, 0, 80};

TEST_F(PipeSplit, AThickClosedPipeCutAcrossGivesTwoThickPipes) {
  Pipe(7, Circle(12, 30), kUp, true, 2);
  Face(2, {100, 100, 50}, kX, kY);
  const auto changes = f.HenkouKaunta;
  Cut(7, 2);
  EXPECT_EQ(s.prompt(), "7番のパイプを二つにした。  ");
  EXPECT_EQ(f.Block3DTable[7].Joutai, 2);
  EXPECT_GT(f.HenkouKaunta, changes);
  const Block3DRecord& pipe = f.Block3DTable[7];
  const Block3DRecord& low = f.Block3DTable[1];
  const Block3DRecord& high = f.Block3DTable[3];
  for (const Block3DRecord* r : {&low, &high}) {
    EXPECT_EQ(r->Joutai, 3);
    EXPECT_EQ(r->Kata, 6);
    EXPECT_EQ(r->Hankei, 2);
    EXPECT_EQ(r->ChoutenKazu, 13);
    EXPECT_EQ(r->TojiFlag, -1);
    EXPECT_EQ(r->Iro, 0xFF);
    EXPECT_EQ(r->SenShu, 3);
  }
  for (int base : {0, 300}) {
    SCOPED_TRACE(base);
    for (int i = 1; i <= 13; ++i) {
      // The first block keeps ring 1 and the second ring 2; both meet at the cutting plane.
      EXPECT_LT(distance(V(low.Chouten[base + i]), V(pipe.Chouten[base + i])), 1e-4) << i;
      EXPECT_LT(distance(V(high.Chouten[base + 1000 + i]), V(pipe.Chouten[base + 1000 + i])), 1e-4);
      EXPECT_NEAR(low.Chouten[base + 1000 + i].Z, 50, 1e-3) << i;
      EXPECT_NEAR(high.Chouten[base + i].Z, 50, 1e-3) << i;
      const double whole = distance(V(pipe.Chouten[base + i]), V(pipe.Chouten[base + 1000 + i]));
      const double parts = distance(V(low.Chouten[base + i]), V(low.Chouten[base + 1000 + i])) +
                           distance(V(high.Chouten[base + i]), V(high.Chouten[base + 1000 + i]));
      EXPECT_NEAR(parts, whole, 1e-3) << i;
    }
  }
}

// A plane through ring 1 twice and ring 2 not at all cuts off an open cap; the rest stays a
// closed pipe. A cap that holds generatrix 1 is turned into one run from the second crossing.
TEST_F(PipeSplit, ACapCutOffRingOne) {
  const double r2 = 1 / std::sqrt(2.0);
  const struct {
    const char* name;
    Vec3 through, slope;
    int middle;  // the pipe's generatrix in the middle of the cap
  } cases[] = {
      {"cap about generatrix 1", {111, 100, 10}, {r2, 0, r2}, 1},
      {"cap about generatrix 7", {89, 100, 10}, {-r2, 0, r2}, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Pipe(1, Circle(12, 30), kUp, true);
    Face(2, c.through, kY, c.slope, 200);
    Cut(1, 2);
    ASSERT_EQ(s.prompt(), "1番のパイプを二つにした。  ");
    ASSERT_EQ(NewSolids(), 2);
    const Block3DRecord& capped = f.Block3DTable[3];
    const Block3DRecord& rest = f.Block3DTable[4];
    const Block3DRecord& pipe = f.Block3DTable[1];
    EXPECT_EQ(capped.Kata, BlockKata::Pipe);
    EXPECT_EQ(capped.TojiFlag, BlockFlag::No);
    ASSERT_EQ(capped.ChoutenKazu, 5);
    // Crossing, two generatrix stubs either side of the middle one, crossing.
    EXPECT_LT(distance(V(capped.Chouten[3]), V(pipe.Chouten[c.middle])), 1e-4);
    const Vec3 normal = cross(kY, c.slope);
    for (int j : {1, 5}) {
      EXPECT_NEAR(capped.Chouten[j].Z, 10, 1e-4) << j;
      EXPECT_NEAR(dot(V(capped.Chouten[j]) - c.through, normal), 0, 1e-3) << j;
    }
    for (int j = 1; j <= 5; ++j)
      EXPECT_NEAR(dot(V(capped.Chouten[1000 + j]) - c.through, normal), 0, 1e-3) << j;
    EXPECT_EQ(rest.Kata, BlockKata::Pipe);
    EXPECT_EQ(rest.TojiFlag, BlockFlag::Yes);
    ASSERT_EQ(rest.ChoutenKazu, 15);
    EXPECT_EQ(V(rest.Chouten[15]), V(rest.Chouten[1]));
    EXPECT_EQ(V(rest.Chouten[1015]), V(rest.Chouten[1001]));
  }
}

TEST_F(PipeSplit, AnOpenPipeCutLengthwiseTwiceGivesThreeBlocks) {
  Pipe(1, Circle(13, 15), kUp, false);  // a half round, y rising to 120 and falling again
  Face(2, {100, 115, 50}, kX, kZ);
  Cut(1, 2);
  EXPECT_EQ(s.prompt(), "1番のパイプを二つにした。  ");
  ASSERT_EQ(NewSolids(), 3);
  const Block3DRecord& pipe = f.Block3DTable[1];
  const struct {
    int block, count, first_pipe_slot;  // 0: the run starts at a crossing
  } runs[] = {{3, 5, 1}, {4, 7, 0}, {5, 5, 0}};
  for (const auto& r : runs) {
    SCOPED_TRACE(r.block);
    const Block3DRecord& b = f.Block3DTable[r.block];
    EXPECT_EQ(b.Kata, BlockKata::Pipe);
    EXPECT_EQ(b.TojiFlag, BlockFlag::No);
    ASSERT_EQ(b.ChoutenKazu, r.count);
    if (r.first_pipe_slot != 0) EXPECT_EQ(V(b.Chouten[1]), V(pipe.Chouten[r.first_pipe_slot]));
    else EXPECT_NEAR(b.Chouten[1].Y, 115, 1e-3);
  }
  // The middle run is closed off at both crossings; the outer runs end or start at one.
  EXPECT_NEAR(f.Block3DTable[4].Chouten[7].Y, 115, 1e-3);
  EXPECT_NEAR(f.Block3DTable[3].Chouten[5].Y, 115, 1e-3);
  EXPECT_EQ(V(f.Block3DTable[5].Chouten[5]), V(pipe.Chouten[13]));
}

// Every refusal leaves the pipe shown as it was and makes no block.
TEST_F(PipeSplit, RefusedCutsChangeNothing) {
  auto zigzag = [](int count) {
    std::vector<Vec3> r;
    for (int j = 1; j <= count; ++j) r.push_back({100.0 + 5 * j, j % 2 == 1 ? 110.0 : 120.0, 10});
    return r;
  };
  const struct {
    const char* name;
    std::vector<Vec3> ring;
    bool closed;
    Vec3 at, d1, d2;
    double half;
    const char* prompt;  // nullptr: the error box
  } cases[] = {
      {"eleven crossings on one ring", zigzag(13), false, {130, 115, 50}, kX, kZ, 100, nullptr},
      {"three crossings on each ring",
       zigzag(4),
       false,
       {110, 115, 50},
       kX,
       kZ,
       100,
       "この交わり方では切断できません"},
      {"a face smaller than the section",
       PipeSplit::Circle(12, 30),
       true,
       {100, 100, 50},
       kX,
       kY,
       10,
       "交点なし"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    s.ui.messages.clear();
    Pipe(1, c.ring, kUp, c.closed);
    Face(2, c.at, c.d1, c.d2, c.half);
    const auto changes = f.HenkouKaunta;
    f.Text1->SetText("");
    Cut(1, 2);
    if (c.prompt != nullptr) {
      EXPECT_EQ(s.prompt(), c.prompt);
      EXPECT_TRUE(s.ui.messages.empty());
    } else {
      ASSERT_EQ(s.ui.messages.size(), 1u);
      EXPECT_NE(s.ui.messages[0].prompt.find("PP3DCUT  "), std::string::npos);
    }
    EXPECT_EQ(SolidsInUse(), 2);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
    EXPECT_EQ(f.HenkouKaunta, changes);
  }
}

TEST_F(PipeSplit, NoBlockForTheSecondPartShowsThePipeAgain) {
  Pipe(1, Circle(12, 30), kUp, true);
  Face(2, {100, 100, 50}, kX, kY);
  for (int n = 3; n <= 99; ++n) LineBlock(n, 1, 1, 1, 2, 2, 2);
  const auto changes = f.HenkouKaunta;
  Cut(1, 2);
  EXPECT_EQ(s.prompt(), "ブロック数が100を越えました");
  EXPECT_EQ(f.Block3DTable[100].Joutai, 0);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);  // shown, and settled at the end of the step
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Rest);
  EXPECT_EQ(f.HenkouKaunta, changes);
}

}  // namespace
}  // namespace vn::test::pipe_split_test
