// What the pipe unfolding stores: the ring runs merged only while their direction holds, the
// hole outlines with their centre lines, the marking lines by the marking count, the captions by
// the sign of the thickness, face B in a group of its own, the group limit, the curved-surface
// strip left in the work block, and what the unfolding leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "select/group_stores.h"
#include "unfold_fixture.h"

namespace vn::test::pipe_pattern_test {
namespace {

class PipePattern : public UnfoldTest {
 protected:
  std::int32_t Group() const { return kGroopNewBase + f.Groopkk; }
};

TEST_F(PipePattern, RingRunsAreMergedOnlyWhileTheirDirectionHolds) {
  // A flat band whose rings rise and fall by the same angle; the slot after each ring carries
  // the last run on, which must not swallow it.
  const Vec2 ring[] = {{0, 0}, {10, 1}, {30, 3}, {40, 2}, {60, 0}, {80, -2}};
  Block3DRecord& b = f.Block3DTable[1];
  b.Joutai = Block3DJoutai::Shown;
  b.Kata = BlockKata::Pipe;
  b.ChoutenKazu = 5;
  for (int k = 0; k < 6; ++k) {
    b.Chouten[k + 1] = P(ring[k].x, ring[k].y, 0);
    b.Chouten[k + 1001] = P(ring[k].x, ring[k].y - 50, 0);
  }
  Kan3DTenkai(f, 1);
  const auto yellow = Lines(Group(), kPatternYellow);
  // Each ring: up to the apex and down from it; then the two end generatrices.
  ASSERT_EQ(yellow.size(), 6u);
  const double run = std::hypot(30, 3);
  for (int i : {0, 1, 2, 3}) EXPECT_NEAR(yellow[static_cast<std::size_t>(i)].length(), run, 1e-3) << i;
  EXPECT_NEAR(yellow[4].length(), 50, 1e-3);
  EXPECT_NEAR(yellow[5].length(), 50, 1e-3);
}

TEST_F(PipePattern, AStraightRingIsOneLineAndAnyTurnStartsANewOne) {
  struct Case {
    const char* what;
    std::vector<Vec2> ring;
    std::size_t ring_lines;
  };
  const Case cases[] = {
      {"straight", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 1},
      {"one bend", {{0, 0}, {10, 0}, {20, 2}, {30, 4}}, 2},
      {"zigzag", {{0, 0}, {10, 2}, {20, 0}, {30, 2}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Block3DRecord& b = f.Block3DTable[1];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Pipe;
    b.ChoutenKazu = static_cast<std::int16_t>(c.ring.size());
    for (std::size_t k = 0; k < c.ring.size(); ++k) {
      b.Chouten[k + 1] = P(c.ring[k].x, c.ring[k].y, 0);
      b.Chouten[k + 1001] = P(c.ring[k].x, c.ring[k].y - 40, 0);
    }
    Kan3DTenkai(f, 1);
    EXPECT_EQ(Lines(Group(), kPatternYellow).size(), 2 * c.ring_lines + 2);
  }
}

// Pipe with a hole run of m points from slot 601 (a ring around angle pi, numbered by strip).
void HoleRun(Block3DRecord& b, int N, double R, int m, bool closed) {
  b.AnaFlag = BlockFlag::Yes;
  b.KazuA = static_cast<std::uint8_t>(m);
  for (int i = 0; i < m; ++i) {
    // A closed run ends before its first point; an open one is three quarters of the ring.
    const double phi = closed ? 2 * kUnfoldPi * i / m : 1.5 * kUnfoldPi * i / std::max(m - 1, 1);
    const double theta = kUnfoldPi + 0.3 * std::cos(phi), z = 100 + 30 * std::sin(phi);
    Block3DPoint& v = b.Chouten[601 + i];
    v = {float(R * std::cos(theta)), float(R * std::sin(theta)), float(z)};
    v.Link = static_cast<std::int16_t>(std::floor(theta / (2 * kUnfoldPi / N)) + 1);
  }
  b.Chouten[2010].X = closed ? 2.0f : 0.0f;
}

TEST_F(PipePattern, AHoleRunOfNinetySevenPointsGetsItsSidesAndTwoCentreLines) {
  struct Case {
    int m;
    bool closed;
    std::size_t green;
    bool centre_lines;
  };
  const Case cases[] = {{97, false, 96, true}, {97, true, 97, true}, {2, false, 1, false},
                        {1, false, 0, false},  {40, true, 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m << (c.closed ? " closed" : " open"));
    Fresh();
    f.Textr->SetText("0");  // no marking lines among the magenta ones
    Block3DRecord& b = Cylinder(1, 96, 150, 200);
    HoleRun(b, 96, 150, c.m, c.closed);
    Kan3DTenkai(f, 1);
    const auto green = Lines(Group(), kPatternGreen);
    ASSERT_EQ(green.size(), c.green);
    const auto magenta = Lines(Group(), kPatternMagenta);
    if (!c.centre_lines) {
      EXPECT_TRUE(magenta.empty());
      continue;
    }
    // The run's points in order: each side shares its second point with the next side.
    auto shared = [](const Seg& s, const Seg& t) {
      auto same = [](Vec2 p, Vec2 q) { return std::hypot(p.x - q.x, p.y - q.y) < 1e-6; };
      return same(s.a, t.a) || same(s.a, t.b) ? s.a : s.b;
    };
    std::vector<Vec2> pts;
    const Vec2 second = shared(green[0], green[1]);
    pts.push_back(std::hypot(green[0].a.x - second.x, green[0].a.y - second.y) < 1e-6 ? green[0].b
                                                                                      : green[0].a);
    for (std::size_t i = 0; i + 1 < green.size(); ++i) pts.push_back(shared(green[i], green[i + 1]));
    ASSERT_EQ(magenta.size(), 2u);
    EXPECT_TRUE(Joins(magenta[0], pts[0], pts[48], 1e-4));   // 601 to 649
    EXPECT_TRUE(Joins(magenta[1], pts[24], pts[72], 1e-4));  // 625 to 673
  }
}

TEST_F(PipePattern, WithoutTheHoleFlagNoHoleLineIsStored) {
  Block3DRecord& b = Cylinder(1, 96, 150, 200);
  HoleRun(b, 96, 150, 97, false);
  b.AnaFlag = BlockFlag::No;
  Kan3DTenkai(f, 1);
  EXPECT_TRUE(Lines(Group(), kPatternGreen).empty());
}

TEST_F(PipePattern, MarkingLinesDivideThePatternIntoEqualSections) {
  struct Case {
    const char* m;
    std::vector<int> generatrices;  // marked on face A of 24 strips
    std::size_t face_b;             // marked on face B
  };
  const Case cases[] = {
      {"3", {7, 13, 19}, 3},
      {"4", {5, 9, 13, 17, 21}, 5},
      {"1", {}, 1},
      {"2", {}, 2},
      {"0", {}, 0},
      {"30", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, 23},
  };
  // Faces at 100 and 105: the reference ring halfway, at 102.5.
  const double R = 100, arc = 2 * kUnfoldPi * 102.5 / 24;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    Fresh();
    f.Textr->SetText(c.m);
    Cylinder(1, 24, R, 200, 5);
    Kan3DTenkai(f, 1);
    const auto a = Lines(Group() - 1, kPatternMagenta);
    ASSERT_EQ(a.size(), c.generatrices.size());
    const auto pts = PointsOf(Group() - 1);
    ASSERT_EQ(pts.size(), 1u);
    const double x1 = f.TenX[pts[0]];
    for (std::size_t i = 0; i < a.size(); ++i)
      EXPECT_NEAR(std::fabs(a[i].a.x - x1), (c.generatrices[i] - 1) * arc, 0.05) << i;
    EXPECT_EQ(Lines(Group(), kPatternMagenta).size(), c.face_b);
  }
}

TEST_F(PipePattern, CaptionsNameTheFacesByTheSignOfTheThickness) {
  struct Case {
    double wall;
    const char* a;
    const char* b;  // "" when there is no face B
  };
  const Case cases[] = {{0, "展開図", ""}, {5, "内径展開図", "外径展開図"}, {-5, "外径展開図", "内径展開図"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    Fresh();
    Cylinder(1, 24, 100, 200, c.wall);
    Kan3DTenkai(f, 1);
    const bool two = c.wall != 0;
    const std::int32_t a = two ? Group() - 1 : Group();
    const auto ta = Texts(a);
    ASSERT_EQ(ta.size(), 1u);
    EXPECT_EQ(ta[0]->Text, c.a);
    EXPECT_NEAR(ta[0]->Takasa, 300.0 / 80, 1e-6);  // an eightieth of the width in view
    EXPECT_EQ(ta[0]->Iro, 16777215);
    const auto pa = PointsOf(a);
    ASSERT_EQ(pa.size(), 1u);
    EXPECT_NEAR(ta[0]->X, f.TenX[pa[0]], 1e-4);  // at vertex 1
    EXPECT_NEAR(ta[0]->Y, f.TenY[pa[0]], 1e-4);
    EXPECT_EQ(f.TenIro[pa[0]], f.GenzaiIro);
    if (!two) {
      EXPECT_EQ(LinesOfState(Group() + 1), 0);
      continue;
    }
    const auto tb = Texts(Group());
    ASSERT_EQ(tb.size(), 1u);
    EXPECT_EQ(tb[0]->Text, c.b);
    EXPECT_EQ(Lines(Group(), kPatternRed).size(), 4u);
    EXPECT_EQ(Lines(Group(), kPatternYellow).size(), 0u);
    EXPECT_EQ(PointsOf(Group()).size(), 1u);
  }
}

TEST_F(PipePattern, TheGroupStoresRefuseGroupsPastTheirLast) {
  struct Case {
    std::int32_t highest;  // the highest group already in the drawing
    int face_a_lines, face_a_texts, face_b_lines;
  };
  // 198 in use: face A gets 199 with its caption, face B would be 200 and is refused whole.
  // 199 in use: face A would be 200, which no store takes.
  const Case cases[] = {{198, 7, 1, 0}, {199, 0, 0, 0}};  // 4 sides, 3 marking lines
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highest);
    Fresh();
    Cylinder(1, 24, 100, 200, 5);
    // A settled line of that group.
    GroopSenStock(f, 0, 0, 1, 1, 255, 0, 0, c.highest);
    f.SenJoutai[f.SenSaigo] = c.highest;
    Kan3DTenkai(f, 1);
    EXPECT_EQ(LinesOfState(kGroopNewBase + c.highest + 1), c.face_a_lines);
    EXPECT_EQ(Texts(kGroopNewBase + c.highest + 1).size(), static_cast<std::size_t>(c.face_a_texts));
    EXPECT_EQ(LinesOfState(kGroopNewBase + c.highest + 2), c.face_b_lines);
    EXPECT_EQ(LinesOfState(kGroopNewBase + 200), 0);
    EXPECT_EQ(s.prompt().rfind("Z最大誤差＝", 0), 0u);  // the pattern is still computed and reported
  }
}

TEST_F(PipePattern, ACurvedSurfaceStripStaysInTheWorkBlock) {
  Block3DRecord& strip = Cylinder(109, 12, 80, 150);
  strip.Joutai = Block3DJoutai::Free;
  f.Text1->SetText("before");
  Kan3DTenkai(f, 109);
  EXPECT_EQ(f.SenSaigo, 0);
  EXPECT_EQ(f.TenSaigo, 0);
  EXPECT_EQ(s.prompt(), "before");
  EXPECT_EQ(s.status(), "計算中");
  const Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  EXPECT_EQ(w.Chouten[1].X, 0);
  EXPECT_EQ(w.Chouten[1].Y, 0);
  EXPECT_NEAR(w.Chouten[1001].X, 150, 1e-3);
  EXPECT_NEAR(w.Chouten[1001].Y, 0, 1e-3);
  for (int k = 1; k <= 13; ++k) {
    EXPECT_NEAR(w.Chouten[k].Z, 0, 1e-3);
    EXPECT_NEAR(w.Chouten[1000 + k].Z, 0, 1e-3);
  }
  // Ring 1 lies across generatrix 1 at the arc length of the circle.
  EXPECT_NEAR(std::fabs(w.Chouten[13].Y), 2 * kUnfoldPi * 80, 0.05);
}

TEST_F(PipePattern, TheUnfoldingLeavesTheSolidAndWipesItsWorkBlocks) {
  Block3DRecord& b = Cylinder(1, 24, 100, 200, 5);
  const Block3DPoint before = b.Chouten[7];
  const auto changes = f.HenkouKaunta;
  f.lblStatus->SetCaption("x");
  Kan3DTenkai(f, 1);
  EXPECT_EQ(b.Chouten[7].X, before.X);
  EXPECT_EQ(b.Chouten[7].Z, before.Z);
  EXPECT_TRUE(Wiped(kUnfoldWork));
  EXPECT_TRUE(Wiped(kUnfoldReference));
  EXPECT_EQ(s.status(), "");
  // Face A of a thick pipe lies off the reference plane by about half the wall.
  EXPECT_EQ(s.prompt().rfind("Z最大誤差＝", 0), 0u);
  EXPECT_GT(f.HenkouKaunta, changes);  // stored through the group stores: a change to save
}

}  // namespace
}  // namespace vn::test::pipe_pattern_test
