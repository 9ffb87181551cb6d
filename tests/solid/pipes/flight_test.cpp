// The screw flight: helices checked against the analytic helix of each surface, the counts of
// turn solids, the start and direction of the walk, the block limit, the refusals, and the
// flight from a pipe onto the tube of an elbow.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "kernel/vec.h"
#include "kernel/view_region.h"
#include "platform/controls.h"
#include "solid/pipe_builders.h"
#include "solid/pipes/flights.h"
#include "solid/solid_display.h"
#include "pipe_picks.h"

namespace vn::test::flight_test {
namespace {

constexpr double kTol = 1e-3;
constexpr double kTwoPi = 2 * 3.14159265358979;
constexpr const char* kNoVertex = "1立体交点が定まりません。図形を回転さして再度クリックせよ。";
constexpr const char* kTooMany = "立体図形が100を越える";

class FlightTest : public PipePickTest {
 protected:
  void SetUp() override {
    PipePickTest::SetUp();
    f.GenzaiIro = 0x00FF00;
    Boxes("30", "0", "1");
  }
  void Boxes(const char* pitch, const char* direction, const char* start) {
    f.Texty->SetText(pitch);
    f.Textr->SetText(direction);
    f.Textx2->SetText(start);
  }
};

// Where a point sits on the pipe of the placement: radius from the axis, height along it and
// the angle about it.
struct OnPipe {
  double radius, height, angle;
};
OnPipe on_pipe(const Placement& at, Vec3 p) {
  const Vec3 l = at.local(p);
  double a = std::atan2(l.y, l.x);
  if (a < -1e-9) a += kTwoPi;
  return {std::hypot(l.x, l.y), l.z, a};
}

const Placement kAtOrigin = Placement::Turn({0, 0, 1}, 0, {400, 300, 50});
const Placement kTilted = Placement::Turn(unit(Vec3{1, 2, 3}), 0.7, {500, 420, 380});
const Placement kFar = Placement::Turn({0, 0, 1}, 0, {900, 800, 700});
constexpr double kQuarter = 3.14159265358979 / 2;
// A pipe along the elbow frame's y axis, through (x, y, 0) of that frame.
Placement along_y(double x, double y) { return Placement::Turn({-1, 0, 0}, kQuarter, {x, y, 0}); }

TEST_F(FlightTest, FlightPointsLieOnTheHelixOfTheirSurface) {
  // Length 100, pitch 30, 24 divisions: three whole turns and a partial one of 8 steps.
  const struct Case {
    const char* name;
    Placement at;
    bool thick;       // one pipe of two surfaces picked twice, else two coaxial pipes
    bool first_far;   // the first click at the far end (ring 2)
    bool second_far;  // the second click at the far end
    const char* direction;
  } cases[] = {
      {"coaxial pipes, both near ends", kAtOrigin, false, false, false, "0"},
      {"coaxial pipes, tilted, reverse", kTilted, false, false, false, "1"},
      {"coaxial pipes, opposite ends", kTilted, false, false, true, "0"},
      {"thick pipe, same end", kAtOrigin, true, true, true, "0"},
      {"thick pipe, opposite ends, tilted", kTilted, true, false, true, "1"},
  };
  const int segments = 24;
  const double length = 100, pitch = 30, z0 = 10, outer = 120, inner = 70;
  for (const Case& c : cases) {
    SetUp();
    if (c.thick) {
      Pipe(1, c.at, outer, z0, z0 + length, segments, inner);
      Pick(0, 1, c.first_far ? 1003 : 3, c.first_far ? 1004 : 4);
      Pick(1, 1, c.second_far ? 1303 : 303, c.second_far ? 1304 : 304);
    } else {
      Pipe(1, c.at, outer, z0, z0 + length, segments);
      Pipe(2, c.at, inner, z0, z0 + length, segments);
      Pick(0, 1, c.first_far ? 1003 : 3, c.first_far ? 1004 : 4);
      Pick(1, 2, c.second_far ? 1003 : 3, c.second_far ? 1004 : 4);
    }
    f.Textr->SetText(c.direction);
    Pipe3DSetuzoku(f);
    const std::vector<int> made = Made();
    ASSERT_EQ(made.size(), 4u) << c.name << " " << s.prompt();
    const double step = pitch / segments;
    const double sign = std::string(c.direction) == "0" ? 1 : -1;
    int g = 0;
    for (std::size_t t = 0; t < made.size(); ++t) {
      const Block3DRecord& b = f.Block3DTable[made[t]];
      EXPECT_EQ(b.Kata, BlockKata::Pipe) << c.name;
      EXPECT_EQ(b.Iro, 0x00FF00) << c.name;
      EXPECT_EQ(b.ChoutenKazu, t < 3 ? segments + 1 : 9) << c.name << " turn " << t;
      for (int j = 0; j < b.ChoutenKazu; ++j, ++g) {
        // Ring 1 on the second pick's surface, ring 2 on the first's.
        const OnPipe q = on_pipe(c.at, P(b, j + 1)), p = on_pipe(c.at, P(b, j + 1001));
        EXPECT_NEAR(q.radius, inner, kTol) << c.name << " turn " << t << " step " << j;
        EXPECT_NEAR(p.radius, outer, kTol) << c.name << " turn " << t << " step " << j;
        const double hp = c.first_far ? z0 + length - g * step : z0 + g * step;
        const double hq = c.second_far ? z0 + length - g * step : z0 + g * step;
        EXPECT_NEAR(p.height, hp, kTol) << c.name << " turn " << t << " step " << j;
        EXPECT_NEAR(q.height, hq, kTol) << c.name << " turn " << t << " step " << j;
        // Both helices turn together from vertex 1, by one division per step.
        double want = std::fmod(sign * j * kTwoPi / segments + 2 * kTwoPi, kTwoPi);
        if (want > kTwoPi - 1e-6) want = 0;
        for (const OnPipe& o : {p, q}) {
          double got = o.angle;
          if (got > kTwoPi - 1e-6) got = 0;
          EXPECT_NEAR(got, want, 1e-4) << c.name << " turn " << t << " step " << j;
        }
      }
      // One whole turn advances by the pitch; its last line is the next turn's first.
      if (t < 3) {
        EXPECT_NEAR(std::fabs(on_pipe(c.at, P(b, 1001 + segments)).height -
                              on_pipe(c.at, P(b, 1001)).height),
                    pitch, kTol)
            << c.name;
        const Block3DRecord& next = f.Block3DTable[made[t + 1]];
        EXPECT_LT(distance(P(b, 1001 + segments), P(next, 1001)), kTol) << c.name;
        EXPECT_LT(distance(P(b, 1 + segments), P(next, 1)), kTol) << c.name;
      }
      --g;  // the next turn starts on this turn's last step
    }
    EXPECT_EQ(s.prompt(), "") << c.name;
  }
}

TEST_F(FlightTest, TurnCountsFollowThePitchAndTheLength) {
  // 24 divisions; h = pitch / 24 is the advance per step, the partial turn has R / h steps.
  const struct Case {
    const char* pitch;
    double length;
    std::vector<int> counts;  // vertices of each new solid, in order
    const char* message;
  } cases[] = {
      {"0", 100, {25}, ""},               // flat across the clicked ends
      {"-5", 100, {25}, ""},              // as 0
      {"150", 100, {17}, ""},             // no whole turn: 100 / 6.25 = 16 steps
      {"25", 100, {25, 25, 25, 25}, ""},  // an exact multiple: no partial turn
      {"30", 100, {25, 25, 25, 9}, ""},   // 10 left: 8 steps
      {"2", 0.4, {}, ""},                 // a length rounding to 0: nothing, silently
      {"0.3", 100, {}, "ピッチは0以下か0.5を越える値を打て"},
      {"0.5", 100, {}, "ピッチは0以下か0.5を越える値を打て"},
      {"0.6", 3, {25, 25, 25}, ""},  // rounds to 1: three whole turns
  };
  for (const Case& c : cases) {
    SetUp();
    Pipe(1, kAtOrigin, 100, 10, 10 + c.length, 24);
    Pipe(2, kAtOrigin, 40, 10, 10 + c.length, 24);
    Pick(0, 1, 3, 4);
    Pick(1, 2, 3, 4);
    f.Texty->SetText(c.pitch);
    Pipe3DSetuzoku(f);
    std::vector<int> counts;
    for (int n : Made()) counts.push_back(f.Block3DTable[n].ChoutenKazu);
    EXPECT_EQ(counts, c.counts) << "pitch " << c.pitch;
    EXPECT_EQ(s.prompt(), c.message) << "pitch " << c.pitch;
    for (int n = 3; n <= 100; ++n)
      EXPECT_TRUE(f.Block3DTable[n].Joutai != Block3DJoutai::Free ||
                  f.Block3DTable[n].ChoutenKazu == 0)
          << n;
  }
  // Pitch 0: every pair is the two start-ring vertices at the same ring position.
  SetUp();
  Pipe(1, kTilted, 100, 10, 110, 24);
  Pipe(2, kTilted, 40, 10, 110, 24);
  Pick(0, 1, 1003, 1004);
  Pick(1, 2, 3, 4);
  Boxes("0", "0", "1");
  Pipe3DSetuzoku(f);
  ASSERT_EQ(Made(), std::vector<int>{3});
  for (int j = 0; j <= 24; ++j) {
    EXPECT_EQ(distance(P(f.Block3DTable[3], 1001 + j), P(f.Block3DTable[1], 1001 + j)), 0);
    EXPECT_EQ(distance(P(f.Block3DTable[3], 1 + j), P(f.Block3DTable[2], 1 + j)), 0);
  }
}

TEST_F(FlightTest, StartNumberAndDirectionChooseTheRingPositions) {
  const struct Case {
    const char* start;
    const char* direction;
    std::vector<int> positions;  // of the first steps
  } cases[] = {
      {"1", "0", {0, 1, 2, 3}},     {"1", "1", {12, 11, 10, 9}},
      {"3", "0", {2, 3, 4, 5}},     {"3", "1", {2, 1, 12, 11}},
      {"12", "0", {11, 0, 1, 2}},   {"13", "0", {0, 1, 2, 3}},   // above N: from 0
      {"0", "0", {0, 1, 2, 3}},     {"2.5", "0", {2, 3, 4, 5}},  // nearest(1.5) = 2
      {"1", "-1", {12, 11, 10, 9}},                              // any non-zero direction reverses
  };
  for (const Case& c : cases) {
    SetUp();
    Pipe(1, kAtOrigin, 100, 10, 110, 12);
    Pipe(2, kAtOrigin, 40, 10, 110, 12);
    Pick(0, 1, 3, 4);
    Pick(1, 2, 3, 4);
    Boxes("0", c.direction, c.start);
    Pipe3DSetuzoku(f);
    ASSERT_EQ(Made().size(), 1u) << c.start << " " << c.direction;
    const Block3DRecord& b = f.Block3DTable[3];
    EXPECT_EQ(b.ChoutenKazu, 13);
    for (std::size_t j = 0; j < c.positions.size(); ++j) {
      const int k = c.positions[j];
      EXPECT_EQ(distance(P(b, 1001 + int(j)), P(f.Block3DTable[1], 1 + k)), 0)
          << c.start << " " << c.direction << " step " << j;
      EXPECT_EQ(distance(P(b, 1 + int(j)), P(f.Block3DTable[2], 1 + k)), 0)
          << c.start << " " << c.direction << " step " << j;
    }
  }
}

TEST_F(FlightTest, TheTurnsMustFitBelowBlock101) {
  // Length 100, pitch 40: two whole turns and a partial one.
  const struct Case {
    const char* name;
    std::vector<int> taken;  // besides the pipes in 1 and 2
    std::vector<int> built;
  } cases[] = {
      {"first free 98", {}, {98, 99, 100}},
      {"first free 99", {98}, {}},
      {"all taken", {98, 99, 100}, {}},
      // A solid left after a free block is never overwritten.
      {"a hole before a solid", {99}, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    Pipe(1, kAtOrigin, 100, 10, 110, 24);
    Pipe(2, kAtOrigin, 40, 10, 110, 24);
    for (int n = 3; n <= 97; ++n) PointBlock(n, 5, 5, 5);
    for (int n : c.taken) PointBlock(n, 7, 7, 7);
    Pick(0, 1, 3, 4);
    Pick(1, 2, 3, 4);
    Boxes("40", "0", "1");
    Pipe3DSetuzoku(f);
    EXPECT_EQ(Made(), c.built) << c.name;
    EXPECT_EQ(s.prompt(), c.built.empty() ? kTooMany : "") << c.name;
    for (int n : c.taken) {
      EXPECT_EQ(f.Block3DTable[n].Kata, 10) << c.name;
      EXPECT_EQ(f.Block3DTable[n].Joutai, 1) << c.name;
    }
  }
}

TEST_F(FlightTest, UnfitPicksAreRefusedAndBuildNothing) {
  const struct Case {
    const char* name;
    int second_segments;
    bool same;       // the first pipe picked twice
    bool thick;      // the first pipe has a second surface
    bool bad_click;  // the second click's line belongs to another solid
    const char* message;
  } cases[] = {
      {"division counts differ", 12, false, false, false, "同じ分割数のパイプを選ぶ事"},
      {"same pipe without thickness", 24, true, false, false, "同じパイプなら板厚がある事"},
      {"a thick pipe and another", 24, false, true, false, "板厚の無いパイプを選べ"},
      {"click on no vertex", 24, false, false, true, kNoVertex},
  };
  for (const Case& c : cases) {
    SetUp();
    Pipe(1, kAtOrigin, 100, 10, 110, 24, c.thick ? 80 : 0);
    Pipe(2, kAtOrigin, 40, 10, 110, c.second_segments);
    Pipe(3, kFar, 30, 10, 60, 24);
    Pick(0, 1, 3, 4);
    if (c.same) {
      Pick(1, 1, 4, 5);
    } else {
      Pick(1, 2, 3, 4);
    }
    if (c.bad_click) {
      Pick(2, 3, 3, 4);
      f.KrickSen[1] = f.KrickSen[2];
      f.KrickX[1] = f.KrickX[2];
      f.KrickY[1] = f.KrickY[2];
      f.Senhozon3D[2] = 0;
    }
    Pipe3DSetuzoku(f);
    EXPECT_EQ(s.prompt(), c.message) << c.name;
    EXPECT_TRUE(Made().empty()) << c.name;
  }
}

// The elbow in the placement's frame: bend centre at the origin, bend axis z, 20 rings of 97
// vertices from the first ring at angle 0 (its 49th vertex on +x) to the last at `angle`
// degrees, tube about the circle of radius `bend`.
void Elbow(Form1& f, int n, const Placement& at, double bend, double tube, double angle) {
  Block3DRecord& b = f.Block3DTable[n];
  b.Joutai = Block3DJoutai::Shown;
  b.Kata = BlockKata::Elbow;
  b.Iro = 0xFF;
  b.ChoutenKazu = 9 + 20 * 97;
  auto put = [&](int slot, Vec3 p) {
    const Vec3 w = at(p);
    b.Chouten[slot] = {float(w.x), float(w.y), float(w.z)};
  };
  put(1, {0, 0, 0});
  for (int j = 0; j < 20; ++j) {
    const double phi = angle / 19 * j * 3.14159265358979 / 180;
    for (int i = 1; i <= 97; ++i) {
      double c = std::cos(kTwoPi * (i - 1) / 96), s = std::sin(kTwoPi * (i - 1) / 96);
      if (i == 49) c = -1, s = 0;
      const double arm = bend + tube * c;
      double x = std::cos(phi) * arm, y = std::sin(phi) * arm;
      if (j == 0) y = 0;
      put(9 + i + 97 * j, {x, y, tube * s});
    }
  }
  b.Chouten[2001] = {float(bend), float(2 * tube), float(angle)};
}

class ElbowFlightTest : public FlightTest {};

// Distance of w from the bend circle of the elbow placed by `at`.
double from_bend_circle(const Placement& at, Vec3 w, double bend) {
  const Vec3 l = at.local(w);
  return std::hypot(std::hypot(l.x, l.y) - bend, l.z);
}

TEST_F(ElbowFlightTest, FlightRunsFromThePipeHelixToTheTube) {
  const double bend = 150, tube = 60;
  for (const Placement& at : {kAtOrigin, kTilted}) {
    SetUp();
    // The pipe runs through the bend's first quarter, its axis parallel to y through (bend, 0).
    const Placement pa = along_y(bend, 0).then(at);
    Pipe(1, pa, 20, 5, 105, 24);
    Elbow(f, 2, at, bend, tube, 90);
    Pick(0, 1, 3, 4);
    f.Senhozon3D[1] = 2;
    Boxes("25", "0", "1");
    Pipe3DSetuzoku(f);
    const std::vector<int> made = Made();
    ASSERT_EQ(made.size(), 4u) << s.prompt();
    EXPECT_EQ(s.prompt(), "計算中。");
    int g = 0;
    for (int n : made) {
      const Block3DRecord& b = f.Block3DTable[n];
      EXPECT_EQ(b.Kata, BlockKata::Pipe);
      ASSERT_EQ(b.ChoutenKazu, 25);
      for (int j = 0; j < 25; ++j, ++g) {
        const OnPipe h = on_pipe(pa, P(b, 1 + j));
        EXPECT_NEAR(h.radius, 20, kTol) << "step " << g;
        EXPECT_NEAR(h.height, 5 + g * 25.0 / 24, kTol) << "step " << g;
        const Vec3 e = P(b, 1001 + j);
        EXPECT_NEAR(from_bend_circle(at, e, bend), tube, kTol) << "step " << g;
        // The tube point lies in the plane through the bend axis and the helix point.
        const Vec3 lh = at.local(P(b, 1 + j)), le = at.local(e);
        EXPECT_NEAR(std::atan2(le.y, le.x), std::atan2(lh.y, lh.x), 1e-4) << "step " << g;
      }
      --g;
    }
  }
}

TEST_F(ElbowFlightTest, OnlyTurnsThatMeetTheBendSectorMakeSolids) {
  const double bend = 150, tube = 60;
  const struct Case {
    const char* name;
    double y0, y1;  // the pipe's run along the first ring's normal
    const char* pitch;
    std::vector<int> counts;
    const char* message;
  } cases[] = {
      {"wholly before the bend",
       -205,
       -105,
       "25",
       {},
       "スクリューがエルボの曲がりの範囲に入りません"},
      // Turn 0 is before the bend, turn 1 enters it after 14 steps.
      {"entering the bend", -40, 60, "25", {10, 25, 25}, "計算中。"},
      // 30 left of 100: the partial turn keeps steps 0..20 of r = 30 / (35 / 24) = 20.6.
      {"partial turn", 5, 105, "35", {25, 25, 21}, "計算中。"},
      {"pitch below the limit", 5, 105, "0.4", {}, "ピッチは0以下か0.5を越える値を打て"},
  };
  for (const Case& c : cases) {
    SetUp();
    const Placement pa = along_y(bend, 0).then(kAtOrigin);
    Pipe(1, pa, 20, c.y0, c.y1, 24);
    Elbow(f, 2, kAtOrigin, bend, tube, 90);
    Pick(0, 1, 3, 4);
    f.Senhozon3D[1] = 2;
    f.Texty->SetText(c.pitch);
    Pipe3DSetuzoku(f);
    std::vector<int> counts;
    for (int n : Made()) counts.push_back(f.Block3DTable[n].ChoutenKazu);
    EXPECT_EQ(counts, c.counts) << c.name;
    EXPECT_EQ(s.prompt(), c.message) << c.name;
    // Consecutive blocks from the first free one.
    const std::vector<int> made = Made();
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i], 3 + int(i)) << c.name;
  }
}

TEST_F(ElbowFlightTest, PointsOnTheEndPlanesOfTheBendCountAsInside) {
  const double bend = 150, tube = 60;
  const struct Case {
    const char* name;
    Placement pipe;
    int kept;
  } cases[] = {
      // Pitch 0: the flight is the start ring, laid in the first ring's plane ...
      {"first ring plane", along_y(bend, 0).then(kAtOrigin), 25},
      // ... in the last ring's plane of a 90 degree bend ...
      {"last ring plane", Placement::Turn({0, 1, 0}, -kQuarter, {0, bend, 0}).then(kAtOrigin), 25},
      // ... or just before the first.
      {"before the first", along_y(bend, -0.01).then(kAtOrigin), 0},
  };
  for (const Case& c : cases) {
    SetUp();
    const Block3DRecord& pipe = Pipe(1, c.pipe, 20, 0, 100, 24);
    Elbow(f, 2, kAtOrigin, bend, tube, 90);
    Pick(0, 1, 3, 4);
    f.Senhozon3D[1] = 2;
    Boxes("0", "0", "1");
    Pipe3DSetuzoku(f);
    const std::vector<int> made = Made();
    if (c.kept == 0) {
      EXPECT_TRUE(made.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(made.size(), 1u) << c.name << " " << s.prompt();
    const Block3DRecord& b = f.Block3DTable[made[0]];
    EXPECT_EQ(b.ChoutenKazu, c.kept) << c.name;
    for (int j = 1; j <= b.ChoutenKazu; ++j) {
      EXPECT_EQ(distance(P(b, j), P(pipe, j)), 0) << c.name;
      EXPECT_NEAR(from_bend_circle(kAtOrigin, P(b, 1000 + j), bend), tube, kTol) << c.name;
    }
  }
}

TEST_F(ElbowFlightTest, RefusalsBuildNothing) {
  const struct Case {
    const char* name;
    bool thick_pipe;
    bool bad_click;
    int first_free;
    const char* message;
  } cases[] = {
      {"a thick pipe", true, false, 3, "板厚無しパイプを選べ"},
      {"click on no vertex", false, true, 3, kNoVertex},
      {"turns past block 100", false, false, 98, kTooMany},
  };
  const double bend = 150;
  for (const Case& c : cases) {
    SetUp();
    const Placement pa = along_y(bend, 0).then(kAtOrigin);
    Pipe(1, pa, 20, 5, 105, 24, c.thick_pipe ? 10 : 0);
    Elbow(f, 2, kAtOrigin, bend, 60, 90);
    Pipe(3, kFar, 30, 10, 60, 24);
    for (int n = 4; n < c.first_free; ++n) PointBlock(n, 5, 5, 5);
    Pick(0, c.bad_click ? 3 : 1, 3, 4);
    f.Senhozon3D[0] = 1;
    f.Senhozon3D[1] = 2;
    Boxes("25", "0", "1");  // four whole turns
    Pipe3DSetuzoku(f);
    EXPECT_EQ(s.prompt(), c.message) << c.name;
    EXPECT_TRUE(Made().empty()) << c.name;
  }
}

}  // namespace
}  // namespace vn::test::flight_test
