// The circles by constraints: every candidate touches what it should, in the order and with the
// default the users rely on, and the refusals leave the picks as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "app/keyboard.h"
#include "circles_harness.h"
#include "select/candidate_circles.h"
#include "geometry/circles.h"
#include "geometry/commands/circles.h"
#include "select/pick_list_ops.h"
#include "platform/controls.h"
#include "select/point_markers.h"

namespace vn::test::circles_test {
namespace {

// ---- three points

TEST_F(Circles, ThreePointsStoreTheirCircleAndCollinearPointsStoreNothing) {
  // Two points come from the markers and the third from the arguments. The chord from (0, 0) to
  // (20, 0) is a diameter here, because (10, 10) is also 10 from (10, 0).
  Mark(0, 0, 0);
  Mark(1, 10, 10);
  SantenEn(f, 20, 0);
  ASSERT_EQ(Stored(), 1);
  EXPECT_NEAR(f.EnCX[f.EnSaigo], 10, 1e-9);
  EXPECT_NEAR(f.EnCY[f.EnSaigo], 0, 1e-9);
  EXPECT_NEAR(f.EnR[f.EnSaigo], 10, 1e-9);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);

  Mark(0, 0, 0);
  Mark(1, 1, 0);
  SantenEn(f, 2, 0);
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);  // the markers go in either case
}

TEST_F(Circles, ArcThroughThreePointsRunsCounterClockwiseThroughTheMiddlePoint) {
  struct Case {
    double mx, my, start, end;
  } cases[] = {{10, 10, 0, 180}, {10, -10, 180, 360}};
  // Both cases lie on the circle about (10, 0), with the third point at 0 degrees and the first at
  // 180. A middle point at 90 gives 0 to 180; one at 270 gives 180 to 360, so the end is written
  // as 360 and not 0.
  for (const Case& c : cases) {
    Mark(0, 0, 0);
    Mark(1, c.mx, c.my);
    SantenEnko(f, 20, 0);
    EXPECT_EQ(f.SantenEnkoNG, 0);
    EXPECT_NEAR(f.EnKaishiKaku[f.EnSaigo], c.start, 1e-9);
    EXPECT_NEAR(f.EnShuuryouKaku[f.EnSaigo], c.end, 1e-9);
    EXPECT_NEAR(f.EnR[f.EnSaigo], 10, 1e-9);
  }
}

TEST_F(Circles, ArcRefusalsKeepTheMarkersWithTheirMessage) {
  struct Case {
    double x1, y1, x2, y2, x3, y3;
    const char* message;
  } cases[] = {
      {0, 0, 1, 0, 2, 0, "半径が無限です"},
      // 0.5 degree of radius 1000: the bulge is below 0.01.
      {1000, 0, 1000 * std::cos(0.25 * M_PI / 180), 1000 * std::sin(0.25 * M_PI / 180),
       1000 * std::cos(0.5 * M_PI / 180), 1000 * std::sin(0.5 * M_PI / 180),
       "円弧の膨らみが0.01以下です"},
  };
  // The bulge is r * (1 - cos(half the sweep)). For the second case that is 1000 * (1 - cos 0.25
  // deg), about 0.0095 and under the limit; the radius of 2000 further down gives about 0.019.
  for (const Case& c : cases) {
    Mark(0, c.x1, c.y1);
    Mark(1, c.x2, c.y2);
    SantenEnko(f, c.x3, c.y3);
    EXPECT_EQ(f.SantenEnkoNG, -1);
    EXPECT_EQ(f.Text1->Text(), c.message);
    EXPECT_EQ(f.BatuTenFlag[1], BatuTenFlag::InUse);
    EXPECT_EQ(Stored(), 0);
  }
  // The same sweep on a radius of 2000 bulges enough.
  const double a1 = 0.25 * M_PI / 180, a2 = 0.5 * M_PI / 180;
  Mark(0, 2000, 0);
  Mark(1, 2000 * std::cos(a1), 2000 * std::sin(a1));
  SantenEnko(f, 2000 * std::cos(a2), 2000 * std::sin(a2));
  EXPECT_EQ(f.SantenEnkoNG, 0);
  EXPECT_EQ(Stored(), 1);
}

// ---- candidate table

TEST_F(Circles, CandidatesAboutACentreCycleWithShiftAndTheShownOneIsStored) {
  // The marked centre is 4 from the middle of a circle of radius 10, so the touching radii are 10
  // - 4 = 6 and 10 + 4 = 14, smaller first.
  PickCircle(0, 0, 0, 10);
  Mark(0, 4, 0);
  ChuushinEnEn(f);
  ExpectCandidates({{4, 0, 6}, {4, 0, 14}});
  EXPECT_EQ(f.SetsuEnKouhoNo, 0);
  std::vector<int> seen;
  // Key 16 steps from slot 0 to 1 and wraps back to 0 after the last one. Three presses end on
  // slot 1, which is why the circle stored below has radius 14.
  for (int i = 0; i < 3; ++i) {
    int key = 16;
    Form_KeyDown(f, key, 0);
    seen.push_back(f.SetsuEnKouhoNo);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
  f.GenzaiIro = 0x00FF00;  // a colour changed while the choice is pending does not count
  const std::int32_t before = Stored();
  SetsuEnKouhoKettei(f);
  ASSERT_EQ(Stored(), before + 1);
  EXPECT_NEAR(f.EnR[f.EnSaigo], 14, 1e-12);
  EXPECT_EQ(f.EnIro[f.EnSaigo], 0x00FFFF);
  EXPECT_EQ(f.GenzaiIro, 0x00FFFF);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
  // Storing empties the table as well as the count, so a second confirmation has no leftover
  // radius to work from.
  for (int n = 0; n < 11; ++n) EXPECT_EQ(f.SetsuEnKouhoR[n], 0);
  SetsuEnKouhoKettei(f);  // nothing left to store
  EXPECT_EQ(Stored(), before + 1);
}

TEST_F(Circles, APointOnTheCircleGivesOneCandidateThatEscLeaves) {
  PickCircle(0, 0, 0, 10);
  // With the centre on the circle the radii would be 10 - 10 = 0 and 10 + 10 = 20; the zero one is
  // not offered.
  Mark(0, 10, 0);
  ChuushinEnEn(f);
  ExpectCandidates({{10, 0, 20}});
  int esc = 27;
  Form_KeyDown(f, esc, 0);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 1);
}

// Whether anything was drawn in red on the canvas.
bool DrewRed(const RecordingSurface& canvas) {
  for (const auto& c : canvas.calls) {
    if (c.color == 255) return true;
  }
  return false;
}

TEST_F(Circles, AlternativesAreDrawnRedAndALoneCandidateIsNot) {
  PickCircle(0, 0, 0, 10);
  Mark(0, 4, 0);
  // The recorded calls are dropped after the setup, so that only what the command itself draws can
  // satisfy the check.
  canvas.calls.clear();
  ChuushinEnEn(f);
  EXPECT_TRUE(DrewRed(canvas));
  int shift = 16;
  canvas.calls.clear();
  Form_KeyDown(f, shift, 0);  // the shown one is wiped, the next one drawn red
  EXPECT_TRUE(DrewRed(canvas));

  // The two candidates from above are still pending here; the new construction has to replace
  // them, leaving a count of 1 and not 3.
  PickCircle(0, 0, 0, 10);
  Mark(0, 10, 0);
  canvas.calls.clear();
  ChuushinEnEn(f);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 1);
  EXPECT_FALSE(DrewRed(canvas));
}

// ---- two points and a line or a circle

TEST_F(Circles, TwoPointsAndALine) {
  struct Case {
    double x1, y1, x2, y2;      // marked points
    double lx1, ly1, lx2, ly2;  // the line
    std::vector<C> want;
  } cases[] = {
      {0, 5, 4, 5, -50, 0, 50, 0, {{2, 2.9, 2.9}}},
      {3, 1, 6, 4, 0, -50, 0, 50, {{15, -8, 15}, {3, 4, 3}}},
      {3, 3, 3, 3, 0, -50, 0, 50, {{3, 6, 3}, {3, 0, 3}}},
      {1, 1, 3, 3, -50, -50, 50, 50, {}},
      {3, 3, 3, 3, -50, 0, 50, 0, {}},
  };
  // In the first case the centre is (2, k) with radius k, and 4 + (5 - k)^2 = k^2 gives k = 2.9.
  // In the second the centre lies on x + y = 7 at distance x from the line, and x^2 - 18x + 45 = 0
  // gives 15 and 3. In the fourth both points lie on the line itself, so no circle can touch it
  // and pass through both.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    Mark(0, c.x1, c.y1);
    Mark(1, c.x2, c.y2);
    PickLine(0, c.lx1, c.ly1, c.lx2, c.ly2);
    SetsuEnNitenSen(f);
    ExpectCandidates(c.want);
    // The table is rounded and compared at 1e-4; this checks tangency itself, at 1e-9.
    for (const C& k : Candidates()) {
      EXPECT_NEAR(LineDist(k.x, k.y, c.lx1, c.ly1, c.lx2, c.ly2), k.r, 1e-9);
    }
    EXPECT_EQ(f.Text1->Text(), "二点と接線の円を描いた。シフトキーで円を選択せよ。");
    // These hold for the cases without candidates too: the line pick and the markers are used up
    // whatever the count.
    EXPECT_EQ(f.Senhozon[0], 0);
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  }
}

TEST_F(Circles, AVerticalLineGivesTheSameCirclesStoredEitherWay) {
  for (const double angle : {90.0, 270.0}) {
    SCOPED_TRACE(angle);
    const std::int32_t n = PickLine(0, 0, 50, 0, -50);
    // PickLine stored the line running down, at 270 degrees. Ends and angle have to change
    // together, or the stored line would contradict itself; x is 0 at both ends and needs no swap.
    if (angle == 90) {  // the same line stored from its lower end
      std::swap(f.SenY1[n], f.SenY2[n]);
      f.SenKakudoArr[n] = 90;
    }
    Mark(0, 3, 1);
    Mark(1, 6, 4);
    SetsuEnNitenSen(f);
    ExpectCandidates({{15, -8, 15}, {3, 4, 3}}, 1e-9);

    PickLine(0, -50, 0, 50, 0);
    const std::int32_t m = PickLine(1, 0, 50, 0, -50);
    if (angle == 90) {
      std::swap(f.SenY1[m], f.SenY2[m]);
      f.SenKakudoArr[m] = 90;
    }
    // A circle touching both axes on the point's side has centre (r, r), and (2 - r)^2 + (1 - r)^2
    // = r^2 reduces to r^2 - 6r + 5 = 0, hence 5 and 1.
    Mark(0, 2, 1);
    SetsuEnTenNisen(f);
    ExpectCandidates({{5, 5, 5}, {1, 1, 1}}, 1e-9);
  }
}

TEST_F(Circles, ArcFormWithACircleDividesTheNearestCircle) {
  Mark(0, 0, 10);
  Mark(1, 5, 12);
  PickCircle(0, 0, 0, 4, 0, -4);  // picked on the far side: the enclosing circle is nearer
  SetsuEnkoNitenEn(f);
  // The three entries are arcs of one circle, not three circles. Of the two circles through these
  // points, with radii of about 4.53 and 10.46, the pick at (0, -4) selects the larger.
  ASSERT_EQ(f.SetsuEnKouhoKazu, 3);
  EXPECT_NEAR(f.SetsuEnKouhoR[0], 10.46, 0.01);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  EXPECT_EQ(f.Enhozon[0], 0);

  Mark(0, 0, 10);
  Mark(1, 0, 20);
  PickCircle(0, 0, 0, 4);
  SetsuEnkoNitenEn(f);  // no circle: the picks and markers are cleared all the same
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

TEST_F(Circles, TwoPointsAndASlantedLineTakeTheDefaultFromThePickPoint) {
  Mark(0, 0, 5);
  Mark(1, 0, 9);
  // The line passes through the origin at 30 degrees and the pick point lies on it, about 4.27
  // from the origin. The two circles touch the line sqrt(5 * 9), about 6.71, on either side of the
  // origin, so the one on the pick's side is the default although it comes second.
  const double t = std::tan(30 * M_PI / 180);
  PickLine(0, -100, -100 * t, 100, 100 * t, 3.7, 3.7 * t);
  SetsuEnNitenSen(f);
  const auto k = Candidates();
  ASSERT_EQ(k.size(), 2u);
  EXPECT_NEAR(k[0].r, 11.96, 0.01);
  EXPECT_NEAR(k[0].x, -11.79, 0.01);
  EXPECT_NEAR(k[1].r, 4.21, 0.01);
  EXPECT_NEAR(k[1].x, 3.70, 0.01);
  EXPECT_EQ(f.SetsuEnKouhoNo, 1);  // its foot is nearer the pick point
}

TEST_F(Circles, TwoPointsAndACircle) {
  Mark(0, 0, 10);
  Mark(1, 5, 12);
  PickCircle(0, 0, 0, 4);
  SetsuEnNitenEn(f);
  const auto k = Candidates();
  ASSERT_EQ(k.size(), 2u);
  EXPECT_NEAR(k[0].r, 4.53, 0.01);
  EXPECT_NEAR(k[1].r, 10.46, 0.01);
  // The smaller circle touches from outside, at centre distance r + 4, and the larger encloses the
  // picked one, at r - 4. TouchesCircle accepts either, so the radii above are what tell them
  // apart.
  for (const C& c : k) {
    EXPECT_TRUE(TouchesCircle(c, 0, 0, 4));
    EXPECT_NEAR(std::hypot(c.x, c.y - 10), c.r, 1e-9);
    EXPECT_NEAR(std::hypot(c.x - 5, c.y - 12), c.r, 1e-9);
  }

  Mark(0, 0, 10);
  Mark(1, 0, 20);
  PickCircle(0, 0, 0, 4);
  SetsuEnNitenEn(f);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
}

TEST_F(Circles, ArcFormOffersTheThreeArcsOfTheChosenCircle) {
  Mark(0, 0, 5);
  Mark(1, 4, 5);
  PickLine(0, -50, 0, 50, 0, 2, 0);
  SetsuEnkoNitenSen(f);
  // The two marked points and the foot on the line split the circle into three arcs. The first
  // runs counterclockwise from (4, 5) at 46.4 degrees through (0, 5) to the foot at 270, a sweep
  // of about 223.6.
  ASSERT_EQ(f.SetsuEnKouhoKazu, 3);
  for (int n = 0; n < 3; ++n) {
    EXPECT_NEAR(f.SetsuEnKouhoR[n], 2.9, 1e-9);
    EXPECT_NEAR(f.SetsuEnKouhoX[n], 2, 1e-9);
  }
  // Directions from (2, 2.9): to (0, 5) about 133.6, to (4, 5) about 46.4, to (2, 0) 270.
  EXPECT_NEAR(f.SetsuEnKouhoKaishi[0], 46.397, 1e-3);
  EXPECT_NEAR(f.SetsuEnKouhoShuuryou[0], 270, 1e-9);
  EXPECT_EQ(f.SetsuEnKouhoNo, 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);  // the markers stay
}

// ---- a point and two entities

TEST_F(Circles, PointAndTwoLines) {
  PickLine(0, -50, 0, 50, 0);
  PickLine(1, -50, 10, 50, 10);
  Mark(0, 3, 4);
  SetsuEnTenNisen(f);
  ExpectCandidates({{3 - std::sqrt(24.0), 5, 5}, {3 + std::sqrt(24.0), 5, 5}});

  SetsuEnKouhoClear(f);
  PickLine(0, -50, 0, 50, 0);
  PickLine(1, -50, 10, 50, 10);
  // Circles that touch both lines stay between y = 0 and y = 10, so none can reach a point at y =
  // 12.
  Mark(0, 3, 12);
  SetsuEnTenNisen(f);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
  EXPECT_NE(f.Senhozon[0], 0);  // outside the strip: the picks stay
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);

  // The refusal left its picks and marker in place, so they are cleared by hand before the next
  // construction.
  f.Senhozon[0] = f.Senhozon[1] = 0;
  BatuTenClear(f);
  PickLine(0, -50, 0, 50, 0);
  PickLine(1, 0, 50, 0, -50);
  Mark(0, 2, 1);
  SetsuEnTenNisen(f);
  ExpectCandidates({{5, 5, 5}, {1, 1, 1}});
}

// Lines too nearly parallel for the intersection routine are taken as parallel: the circles
// through the point touch both lines all the same.
TEST_F(Circles, PointAndTwoNearlyParallelLines) {
  // The rise is spread over a length of 100, so the slopes are only 1e-9, -3e-10 and 2e-8, tilting
  // both ways. The largest rise, 2e-6, stays below the 1e-5 allowed in the checks.
  for (const double rise : {1e-7, -3e-8, 2e-6}) {
    SCOPED_TRACE(rise);
    SetsuEnKouhoClear(f);
    PickLine(0, -50, 0, 50, 0);
    PickLine(1, -50, 10, 50, 10 + rise);
    Mark(0, 3, 4);
    SetsuEnTenNisen(f);
    const auto k = Candidates();
    ASSERT_EQ(k.size(), 2u);
    for (const C& c : k) {
      EXPECT_NEAR(LineDist(c.x, c.y, -50, 0, 50, 0), c.r, 1e-5);
      EXPECT_NEAR(LineDist(c.x, c.y, -50, 10, 50, 10 + rise), c.r, 1e-5);
      EXPECT_NEAR(std::hypot(c.x - 3, c.y - 4), c.r, 1e-5);
    }
    // The centres must lie on opposite sides of the point, about 9.8 apart; without this, the same
    // circle offered twice would pass.
    EXPECT_NEAR(std::fabs(k[0].x - k[1].x), 2 * std::sqrt(24.0), 1e-4);
  }
}

TEST_F(Circles, PointLineAndCircleGiveFourInTheirOrder) {
  PickLine(0, -100, 10, 100, 10);
  PickCircle(0, 0, 0, 4);
  Mark(0, 6, 3);
  SetsuEnTenSenEn(f);
  // The first two touch the circle from outside and the last two enclose it, the larger first in
  // each pair. In slot 0, for example, the radius is 10 + 6.7421 and the centre is 20.7421 from
  // the origin, which is 16.7421 + 4.
  ExpectCandidates({{19.6158, -6.7421, 16.7421},
                    {4.3842, 6.3135, 3.6865},
                    {-70.8999, -415.8991, 425.8991},
                    {-1.1001, 2.8991, 7.1009}});
  for (const C& c : Candidates()) {
    EXPECT_NEAR(LineDist(c.x, c.y, -100, 10, 100, 10), c.r, 1e-9);
    EXPECT_TRUE(TouchesCircle(c, 0, 0, 4));
    EXPECT_NEAR(std::hypot(c.x - 6, c.y - 3), c.r, 1e-9);
  }
}

// ---- three lines

TEST_F(Circles, ThreeLinesOfferTheInscribedAndEscribedCircles) {
  // The lines form a right triangle with legs of 10 on the axes and hypotenuse 10 * sqrt(2). The
  // inscribed radius is (10 + 10 - 14.142) / 2, about 2.93, and the pick points lie at or near
  // where that circle touches, which makes slot 0 the default.
  PickLine(0, -50, 0, 50, 0, 2.93, 0);
  PickLine(1, 0, 50, 0, -50, 0, 2.93);
  PickLine(2, -40, 50, 60, -50, 5.5, 4.5);
  SetsuEnSansen(f);
  const double a = 10 - 5 * std::sqrt(2.0), b = 10 + 5 * std::sqrt(2.0), e = 5 * std::sqrt(2.0);
  ExpectCandidates({{a, a, a}, {b, b, b}, {e, -e, e}, {-e, e, e}});
  EXPECT_EQ(f.SetsuEnKouhoNo, 0);
}

TEST_F(Circles, ThreeLinesWithTwoParallelStoreTheNearerCircle) {
  // The parallel lines fix the radius at 5, and touching x = 5 leaves centres at x = 0 and x = 10.
  // The picks at x = 1 decide for 0, and the circle is stored at once without a choice.
  PickLine(0, 5, 50, 5, -50, 5, 4);
  PickLine(1, -50, 0, 50, 0, 1, 0);
  PickLine(2, -50, 10, 50, 10, 1, 10);
  SetsuEnSansen(f);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
  ASSERT_EQ(Stored(), 1);
  EXPECT_NEAR(f.EnCX[f.EnSaigo], 0, 1e-9);
  EXPECT_NEAR(f.EnCY[f.EnSaigo], 5, 1e-9);
  EXPECT_NEAR(f.EnR[f.EnSaigo], 5, 1e-9);
}

// ---- radius circles

TEST_F(Circles, RadiusThroughTwoPoints) {
  struct Case {
    double r;
    int count;
  } cases[] = {{10, 1}, {10.0000005, 1}, {9.9, 0}, {26, 2}};
  // The points are 20 apart, so a radius below 10 cannot span them. A radius of 26 puts the
  // centres at (10, 24) and (10, -24), since 26^2 - 10^2 = 24^2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    Mark(0, 0, 0);
    Mark(1, 20, 0);
    REnNiten(f, c.r);
    ASSERT_EQ(f.SetsuEnKouhoKazu, c.count);
    for (const C& k : Candidates()) {
      EXPECT_NEAR(k.r, c.r, 1e-12);
      // Within 1e-6 of half the distance the one circle is the midpoint's.
      const double through = c.count == 1 ? 10 : c.r;
      EXPECT_NEAR(std::hypot(k.x, k.y), through, 1e-9);
      EXPECT_NEAR(std::hypot(k.x - 20, k.y), through, 1e-9);
    }
    if (c.count == 2) {
      EXPECT_GT(f.SetsuEnKouhoY[0], 0);  // left of P1 -> P2 first
    }
    EXPECT_EQ(f.BatuTenFlag[0], c.count == 0 ? 1 : 0);  // too small: the markers stay
  }
  Mark(0, 0, 0);
  Mark(1, 20, 0);
  // The two points cut each of the two circles into two arcs, hence four entries.
  REnkoNiten(f, 26);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 4);
}

TEST_F(Circles, RadiusThroughAPointTouchingALine) {
  struct Case {
    double py;
    int count;
  } cases[] = {{0, 1}, {10, 1}, {4, 2}, {10.5, 0}};
  // A point 4 above the line with radius 5 needs (x - 1)^2 = 25 - 1, which has two solutions. At
  // 10 the point is a full diameter away and only the circle straight below it fits; at 10.5 none
  // can reach.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.py);
    PickLine(0, -50, 0, 50, 0, 5, 0);
    Mark(0, 1, c.py);
    REnTenSen(f, 5);
    ASSERT_EQ(f.SetsuEnKouhoKazu, c.count);
    for (const C& k : Candidates()) {
      EXPECT_NEAR(std::fabs(k.y), 5, 1e-9);
      EXPECT_NEAR(std::hypot(k.x - 1, k.y - c.py), 5, 1e-9);
    }
  }
}

TEST_F(Circles, RadiusArcsThroughAPointAndALineTakeTheCentreNearerThePick) {
  PickLine(0, -50, 0, 50, 0, 5, 0);  // picked right of the point
  Mark(0, 1, 4);
  REnkoTenSen(f, 5);
  ASSERT_EQ(f.SetsuEnKouhoKazu, 2);
  // The feet are at about x = 5.90 and x = -3.90, so they are 0.90 and 8.90 from the pick.
  const double cx = 1 + std::sqrt(24.0);  // of the centres (1 +- sqrt 24, 5), foot nearer (5, 0)
  for (int n = 0; n < 2; ++n) {
    EXPECT_NEAR(f.SetsuEnKouhoX[n], cx, 1e-9);
    EXPECT_NEAR(f.SetsuEnKouhoY[n], 5, 1e-9);
  }
  // From the point's direction to the foot's, then back.
  const double to_p = std::atan2(-1.0, 1 - cx) * 180 / M_PI + 360, to_t = 270;
  EXPECT_NEAR(f.SetsuEnKouhoKaishi[0], to_p, 1e-6);
  EXPECT_NEAR(f.SetsuEnKouhoShuuryou[0], to_t, 1e-6);
  EXPECT_NEAR(f.SetsuEnKouhoKaishi[1], to_t, 1e-6);
  EXPECT_EQ(f.SetsuEnKouhoNo, 0);
}

TEST_F(Circles, RadiusArcsBetweenTwoLinesRunFromFootToFoot) {
  PickLine(0, -50, 0, 50, 0, 20, 0);
  PickLine(1, 0, 50, 0, -50, 0, 20);
  REnkoNisen(f, 3);
  ASSERT_EQ(f.SetsuEnKouhoKazu, 2);
  // The feet on the lines are (3, 0), at 270 degrees from the centre, and (0, 3), at 180. Arcs run
  // counterclockwise, so the first entry goes the long way round, 270 degrees.
  EXPECT_NEAR(f.SetsuEnKouhoX[0], 3, 1e-9);
  EXPECT_NEAR(f.SetsuEnKouhoY[0], 3, 1e-9);
  EXPECT_NEAR(f.SetsuEnKouhoKaishi[0], 270, 1e-9);
  EXPECT_NEAR(f.SetsuEnKouhoShuuryou[0], 180, 1e-9);

  PickLine(0, -50, 0, 50, 0, 20, 0);
  PickLine(1, -50, 10, 50, 10, 0, 10);
  REnkoNisen(f, 3);  // parallel lines: nothing
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
}

TEST_F(Circles, RadiusThroughAPointTouchingACircle) {
  PickCircle(0, 0, 0, 50);
  Mark(0, 35, 0);
  REnTenEn(f, 10);
  ASSERT_GT(f.SetsuEnKouhoKazu, 0);
  // Centres of touching circles are 50 - 10 = 40 or 50 + 10 = 60 from the origin. The point at 35
  // reaches only centres from 25 to 45 away, which rules out 60.
  for (const C& k : Candidates()) {
    EXPECT_NEAR(std::hypot(k.x, k.y), 40, 1e-9);  // only internally touching ones
    EXPECT_NEAR(std::hypot(k.x - 35, k.y), 10, 1e-9);
  }
}

TEST_F(Circles, RadiusTouchingTwoLinesLiesInThePickedQuadrant) {
  struct Case {
    double q1x, q1y, q2x, q2y, cx, cy;
  } cases[] = {{20, 0, 0, 20, 3, 3}, {-20, 0, 0, -20, -3, -3}};
  // Four circles of radius 3 touch both axes. The pick points' signs choose among them, and the
  // result is stored directly rather than offered.
  for (const Case& c : cases) {
    PickLine(0, -50, 0, 50, 0, c.q1x, c.q1y);
    PickLine(1, 0, 50, 0, -50, c.q2x, c.q2y);
    REnNisen(f, 3);
    EXPECT_NEAR(f.EnCX[f.EnSaigo], c.cx, 1e-9);
    EXPECT_NEAR(f.EnCY[f.EnSaigo], c.cy, 1e-9);
    EXPECT_NEAR(f.EnR[f.EnSaigo], 3, 1e-12);
  }
}

TEST_F(Circles, RadiusTouchingALineAndACircle) {
  struct Case {
    double ly, r;
    int count;
  } cases[] = {{30, 5, 0}, {30, 10, 1}, {30, 12, 2}, {0, 3, 8}};
  // With the line at 30 the gap to the circle is 20: a diameter of 10 is too small, 20 fits
  // exactly once, and 24 fits on either side. With the line through the centre, radius 3 gives two
  // sides of the line, touching inside or outside, left or right: 2 * 2 * 2 = 8.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    PickLine(0, -100, c.ly, 100, c.ly);
    PickCircle(0, 0, 0, 10);
    REnSenEn(f, c.r);
    ASSERT_EQ(f.SetsuEnKouhoKazu, c.count);
    for (const C& k : Candidates()) {
      EXPECT_NEAR(std::fabs(k.y - c.ly), c.r, 1e-9);
      EXPECT_TRUE(TouchesCircle(k, 0, 0, 10));
    }
    EXPECT_EQ(f.TextFocusNo, 3);
  }
}

TEST_F(Circles, RadiusTouchingTwoCirclesAndConcentricCirclesGiveNothing) {
  PickCircle(0, 0, 0, 5, 0, 5);
  PickCircle(1, 20, 0, 5, 20, 5);
  REnNien(f, 6);
  ASSERT_GT(f.SetsuEnKouhoKazu, 0);
  for (const C& k : Candidates()) {
    EXPECT_TRUE(TouchesCircle(k, 0, 0, 5));
    EXPECT_TRUE(TouchesCircle(k, 20, 0, 5));
  }
  EXPECT_GT(f.SetsuEnKouhoY[f.SetsuEnKouhoNo], 0);  // picked on their upper sides

  // About a common centre, a circle of radius 2 touches the first at distance 3 or 7 and the
  // second at 6 or 10; no distance serves both.
  PickCircle(0, 0, 0, 5);
  PickCircle(1, 0, 0, 8);
  REnNien(f, 2);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
}

// ---- tangent to three entities

TEST_F(Circles, TwoLinesAndACircleHighlightTheSecondCandidate) {
  PickLine(0, -50, 0, 50, 0);
  PickLine(1, 0, 50, 0, -50);
  PickCircle(0, 6, 4, 1.5);
  SetsuEnNisenEn(f);
  // Centres are (r, r). Touching from outside gives r^2 - 23r + 49.75 = 0, slots 0 and 1;
  // enclosing the circle gives r^2 - 17r + 49.75 = 0, slots 2 and 3.
  ExpectCandidates({{20.5830, 20.5830, 20.5830},
                    {2.4170, 2.4170, 2.4170},
                    {13.2434, 13.2434, 13.2434},
                    {3.7566, 3.7566, 3.7566}});
  EXPECT_EQ(f.SetsuEnKouhoNo, 1);
  for (const C& k : Candidates()) EXPECT_TRUE(TouchesCircle(k, 6, 4, 1.5));

  // Picking the same lines in the other order swaps the two circles within each pair, so the
  // smaller comes first.
  PickLine(0, 0, 50, 0, -50);
  PickLine(1, -50, 0, 50, 0);
  PickCircle(0, 6, 4, 1.5);
  SetsuEnNisenEn(f);
  ExpectCandidates({{2.4170, 2.4170, 2.4170},
                    {20.5830, 20.5830, 20.5830},
                    {3.7566, 3.7566, 3.7566},
                    {13.2434, 13.2434, 13.2434}});
}

TEST_F(Circles, TwoParallelLinesAndACircle) {
  PickLine(0, -50, 0, 50, 0);
  PickLine(1, -50, 10, 50, 10);
  PickCircle(0, 3, 4, 2);
  SetsuEnNisenEn(f);
  // The radius is 5 and the centre's y is 5, 1 above the picked centre. Distance 5 + 2 gives x = 3
  // +- sqrt(48), and distance 5 - 2 gives 3 +- sqrt(8).
  ExpectCandidates({{9.9282, 5, 5}, {-3.9282, 5, 5}, {5.8284, 5, 5}, {0.1716, 5, 5}});

  PickLine(0, -10, 50, -10, -50);
  PickLine(1, -20, 50, -20, -50);
  PickCircle(0, -14, 3, 2);
  SetsuEnNisenEn(f);
  const auto k = Candidates();
  ASSERT_EQ(k.size(), 4u);
  for (const C& c : k) {
    EXPECT_NEAR(c.x, -15, 1e-9);
    EXPECT_NEAR(c.r, 5, 1e-9);
    EXPECT_TRUE(TouchesCircle(c, -14, 3, 2));
  }
}

TEST_F(Circles, ThreeCirclesAndACirclePickedTwice) {
  PickCircle(0, 0, 0, 1);
  PickCircle(1, 5, 0, 1.5);
  PickCircle(2, 2, 4, 0.8);
  SetsuEnSanen(f);
  // Each picked circle is either left outside or enclosed, which makes 2^3 = 8 combinations. Slot
  // 0 leaves all three outside and slot 7 encloses all three.
  ExpectCandidates({{2.2067, 1.5258, 1.6828},
                    {2.1450, 2.5073, 2.2997},
                    {3.8279, 0.7763, 2.9059},
                    {4.2434, 2.1048, 3.7367},
                    {1.1531, 0.8687, 2.4438},
                    {0.8038, 1.9860, 3.1425},
                    {2.7560, -0.5474, 3.8098},
                    {2.7681, 0.9644, 3.9313}});
  for (const C& k : Candidates()) {
    EXPECT_TRUE(TouchesCircle(k, 0, 0, 1, 1e-8));
    EXPECT_TRUE(TouchesCircle(k, 5, 0, 1.5, 1e-8));
    EXPECT_TRUE(TouchesCircle(k, 2, 4, 0.8, 1e-8));
  }

  const std::int32_t a = PickCircle(0, 0, 0, 2);
  PickCircle(1, 10, 0, 3);
  PickSame(2, a, 0, 0);
  SetsuEnSanen(f);
  // The centres lie on the line through the two circles, which cross it at -2 and 2, and at 7 and
  // 13. Slot 0, for example, spans -2 to 7: centre 2.5, radius 4.5.
  ExpectCandidates({{2.5, 0, 4.5}, {4.5, 0, 2.5}, {7.5, 0, 5.5}, {4.5, 0, 2.5}});

  PickSame(0, a, 0, 0);
  PickSame(1, a, 0, 0);
  PickSame(2, a, 0, 0);
  SetsuEnSanen(f);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
}

TEST_F(Circles, ALineAndTwoCircles) {
  PickLine(0, -100, 0, 100, 0, 5, 0);
  PickCircle(0, 2, 4, 1.5, 2, 5.5);
  PickCircle(1, 9, 5, 2, 9, 7);
  SetsuEnSenNien(f);
  // Besides the two circles outside both, those that enclose one or both picked circles; the
  // one nearest the circle through the pick points is highlighted.
  ExpectCandidates({{5.5100, 2.3700, 2.3700},
                    {-52.8433, 274.6855, 274.6855},
                    {7.4170, 3.9176, 3.9176},
                    {27.3830, 59.8224, 59.8224},
                    {3.8228, 3.4145, 3.4145},
                    {-7.6006, 21.1842, 21.1842},
                    {5.6329, 5.3896, 5.3896},
                    {-71.6329, 1087.1104, 1087.1104}});
  for (const C& k : Candidates()) {
    EXPECT_NEAR(std::fabs(k.y), k.r, 1e-9);
    EXPECT_TRUE(TouchesCircle(k, 2, 4, 1.5, 1e-8));
    EXPECT_TRUE(TouchesCircle(k, 9, 5, 2, 1e-8));
  }
  // The circles were picked at their tops, (2, 5.5) and (9, 7), the sides away from the line. That
  // leads to slot 6, the small circle that encloses both.
  EXPECT_EQ(f.SetsuEnKouhoNo, 6);

  PickLine(0, -100, 0, 100, 0);
  // The line now cuts through both circles, so candidates lie on either side of it; this is why
  // the loop below compares the radius with the absolute value of y.
  PickCircle(0, 0, 0.5, 2);
  PickCircle(1, 3, -0.5, 3);
  SetsuEnSenNien(f);
  ExpectCandidates({{3.1594, 1.2464, 1.2464},
                    {-5.6869, -9.5304, 9.5304},
                    {3.0000, -1.7500, 1.7500},
                    {-0.7500, 1.0625, 1.0625},
                    {1.1869, 0.7804, 0.7804},
                    {-0.6594, -0.6630, 0.6630},
                    {0.6667, -0.6611, 0.6611}});
  for (const C& k : Candidates()) {
    EXPECT_NEAR(std::fabs(k.y), k.r, 1e-9);
    EXPECT_TRUE(TouchesCircle(k, 0, 0.5, 2, 1e-8));
    EXPECT_TRUE(TouchesCircle(k, 3, -0.5, 3, 1e-8));
  }

  PickLine(0, -100, 0, 100, 0);
  const std::int32_t c = PickCircle(0, 2, 4, 1.5);
  PickSame(1, c, 0, 0);
  SetsuEnSenNien(f);
  // The circle reaches from y = 2.5 to y = 5.5 above the line. The candidates rise from the foot
  // (2, 0) to those heights, so their radii are 5.5 / 2 and 2.5 / 2.
  ExpectCandidates({{2, 2.75, 2.75}, {2, 1.25, 1.25}});
}

TEST_F(Circles, ACirclePickedTwiceAndAPoint) {
  struct Case {
    double px;
    std::vector<C> want;
  } cases[] = {{5, {{1.5, 0, 3.5}, {3.5, 0, 1.5}}}, {1, {{-0.5, 0, 1.5}, {1.5, 0, 0.5}}}, {2, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.px);
    const std::int32_t n = PickCircle(0, 0, 0, 2);
    PickSame(1, n, 0, 0);
    SetsuEnEnTen(f, c.px, 0);
    ExpectCandidates(c.want, 1e-9);
  }
  // Two different circles: nothing, and the picks stay.
  PickCircle(0, 0, 0, 2);
  PickCircle(1, 10, 0, 2);
  SetsuEnEnTen(f, 5, 0);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
  EXPECT_NE(f.Enhozon[1], 0);
}

}  // namespace
}  // namespace vn::test::circles_test

namespace vn::test::circles_test {
namespace {

// The arc command's second point with one point marked: the middle button always leaves a
// prompt, the left button on a snapped point only after the arc that touches a line.
TEST_F(Circles, ArcSecondPointPromptsByButton) {
  constexpr const char* kBefore = "-";
  struct Case {
    std::int16_t button;
    bool circle;
    const char* prompt;
    std::int16_t focus;
  } cases[] = {
      {kMiddleButton, false, "もう一点を打つか、半径を打ち込め", 3},
      {kMiddleButton, true, "[Esc]キーで取り消し", -1},  // the construction's own focus
      {kLeftButton, false, kBefore, 3},
  };
  for (const Case& c : cases) {
    // All cases share one test body, so state is reset for each; a circle pick left over from the
    // case before would change what the press builds.
    SetUp();
    BatuTenClear(f);
    SenhozonClear(f);
    EnhozonClear(f);
    f.ZukeiShurui = ZukeiShurui::Arc;
    f.TextFocusNo = 0;
    f.Text1->SetText(kBefore);
    if (c.circle) PickCircle(0, 0, 30, 10, 0, 20);
    // Puts a stored point exactly where the press lands, so that the left button has something to
    // snap to.
    if (c.button == kLeftButton) Point(10, 0);
    Mark(0, -10, 0);
    MouseDownPress p;
    p.Button = c.button;
    p.X = 10;
    p.Y = 0;
    ASSERT_TRUE(circle_kind_press(f, p));
    EXPECT_EQ(f.Text1->Text(), c.prompt) << c.button << c.circle;
    if (c.focus >= 0) {
      EXPECT_EQ(f.TextFocusNo, c.focus) << c.button << c.circle;
    }
  }
}

}  // namespace
}  // namespace vn::test::circles_test
