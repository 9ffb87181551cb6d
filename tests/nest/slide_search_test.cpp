// The slide tests on a sheet set up by a press on its white frame: where a part lands for each
// placement, the angle steps, the circular part, the resume rule and the time limit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "nest/nesting.h"
#include "nest/slide_search.h"
#include "nest_press_kit.h"
#include "nest_sheet_kit.h"

namespace vn::test::slide_search_test {
namespace {

// A clock that moves on by `step` milliseconds every time it is read.
struct SteppingClock : NestClock {
  std::int64_t now = 0, step = 0;
  int reads = 0;
  std::int64_t Milliseconds() override {
    ++reads;
    const std::int64_t t = now;
    now += step;
    return t;
  }
};

class SlideSearch : public NestSheet {
 protected:
  void SetUp() override {
    NestSheet::SetUp();
    SetNestClock(&clock);
    NestSearch(f) = NestSearchState{};
    // The sheet (0, 0)-(100, 60) offset inwards by 2.5, cells of 2 units.
    WhiteRect(0, 0, 100, 60);
    Boxes("1", "5", "2");  // manual: the sheet alone, no automatic run
    Left(0, 30);
    ASSERT_EQ(f.NestMode, NestMode::OnSheet);
    NestSearch(f).NestGenzai = 1;
    Part();
  }
  void TearDown() override { SetNestClock(nullptr); }
  // A 10 x 10 square part waiting below the x axis, at angle 0.
  void Part() { set_part(f, rect(20, -40, 30, -30), 25, -35); }
  void BlockEveryCell() {
    for (long long x = 0; x <= f.NestGrid.ColumnUpper(); ++x)
      for (long long y = 0; y <= f.NestGrid.RowUpper(); ++y) f.NestGrid(x, y) = 5;
  }
  // How far the found contour's box lies from the frame window's left, right and top edges.
  double FromLeft() const { return f.HaniXmin - f.NcMadoXmin; }
  double FromRight() const { return f.NcMadoXmax - f.HaniXmax; }
  double FromTop() const { return f.NcMadoYmax - f.HaniYmax; }

  SteppingClock clock;
};

TEST_F(SlideSearch, AnEmptySheetTakesThePartInTheStartCorner) {
  struct Case {
    int placement;
    bool right;
  } const cases[] = {{1, false}, {2, false}, {3, true}, {4, true},
                     {0, false}, {5, false}, {7, false}};
  for (const Case& c : cases) {
    f.NestHaichi = static_cast<std::uint8_t>(c.placement);
    NestSearch(f).NestGenzai = c.placement + 10;  // a new part each time
    Part();
    ASSERT_TRUE(nesthantei2(f, 0, 0, 180)) << c.placement;
    ImtoMinMax(f);
    // The first free cells inside the blocked edge: within two cells of the corner.
    EXPECT_GE(c.right ? FromRight() : FromLeft(), 0) << c.placement;
    EXPECT_LE(c.right ? FromRight() : FromLeft(), 4) << c.placement;
    EXPECT_GE(FromTop(), 0) << c.placement;
    EXPECT_LE(FromTop(), 4) << c.placement;
    EXPECT_EQ(f.NestKakudo, 0) << c.placement;
    EXPECT_EQ(f.HaniXmax - f.HaniXmin, 10) << c.placement;
  }
}

TEST_F(SlideSearch, TheFoundPositionFitsAndIsRecorded) {
  f.NestHaichi = 1;
  ASSERT_TRUE(nesthanteir(f, 0, 0, 180));
  EXPECT_EQ(ImtoNestImtHantei(f), kNestFits);
  const NestSearchState& ns = NestSearch(f);
  EXPECT_EQ(ns.NestSeikouNo, ns.NestGenzai);
  // The found column offset, and the rows between the frame top and the part's top less one.
  EXPECT_EQ(ns.NestOkiIchi[0], std::lround(FromLeft()) / 2);
  EXPECT_EQ(ns.NestOkiIchi[1], std::lround(FromTop()) / 2 - 1);
}

// The group follows its contour by the centre's turn and move (NestKakudo, NestIchi - NestCx):
// the contour found must stand exactly there, so that what was tested is where the part lands.
// The frame window starts at 2.5 (the sheet offset by half the gap), a half unit off the whole
// units the centre moves by.
TEST_F(SlideSearch, TheFoundContourStandsWhereTheCentreMovesTheGroup) {
  struct Case {
    const char* name;
    std::vector<Pt> part;
    std::int32_t cx, cy;
  } const cases[] = {
      {"an even square", rect(20, -40, 30, -30), 25, -35},
      {"an odd plate", rect(20, -41, 33, -30), 26, -36},
      {"half units", rect(20.5, -40, 31, -30.5), 26, -35},
      {"too tall upright: turned", rect(0, -70, 20, -12), 10, -41},
  };
  for (const Case& c : cases)
    for (const int placement : {1, 2, 3, 4}) {
      SCOPED_TRACE(std::string(c.name) + ", placement " + std::to_string(placement));
      f.NestHaichi = static_cast<std::uint8_t>(placement);
      NestSearch(f).NestGenzai = placement + 20;  // a new part each time
      set_part(f, c.part, c.cx, c.cy);
      ASSERT_TRUE(nesthantei2(f, 0, 0, 90));
      const double a = f.NestKakudo * 3.14159265358979 / 180;
      const double dx = f.NestIchiX - f.NestCx, dy = f.NestIchiY - f.NestCy;
      for (std::int32_t i = 0; i <= f.ImtoKazu; ++i) {
        const double x = f.ImtoMoto[i].X - c.cx, y = f.ImtoMoto[i].Y - c.cy;
        EXPECT_NEAR(f.ImtoTen[i].X, c.cx + x * std::cos(a) - y * std::sin(a) + dx, 1e-9) << i;
        EXPECT_NEAR(f.ImtoTen[i].Y, c.cy + x * std::sin(a) + y * std::cos(a) + dy, 1e-9) << i;
      }
    }
}

TEST_F(SlideSearch, TheAngleStepIsAWholeNumberFromFiveTo359) {
  BlockEveryCell();
  struct Case {
    double step;
    int last_angle;  // the first angle past 360
  } const cases[] = {{180, 540}, {0, 365}, {360, 365}, {2, 365}, {-90, 450}, {182.5, 364}};
  for (const Case& c : cases) {
    f.NestKakudo = 0;
    EXPECT_FALSE(nesthanteir(f, 0, 0, c.step)) << c.step;
    EXPECT_EQ(f.NestKakudo, c.last_angle) << c.step;
  }
}

TEST_F(SlideSearch, ACircularPartTriesOneAngle) {
  BlockEveryCell();
  f.ImtoTen[0].SenBangou = 2;
  EXPECT_FALSE(nesthanteiRD(f, 0, 0, 90));
  EXPECT_EQ(f.NestKakudo, 90);
}

TEST_F(SlideSearch, AnAngleAbove360ReturnsAtOnce) {
  f.NestKakudo = 365;
  const double x0 = f.ImtoTen[0].X;
  NestSearch(f).NestSeikouNo = 7;
  EXPECT_FALSE(nesthanteil(f, 0, 0, 180));
  EXPECT_EQ(f.ImtoTen[0].X, x0);
  EXPECT_EQ(NestSearch(f).NestSeikouNo, 7);
}

TEST_F(SlideSearch, RightAfterASuccessTheNextSearchStartsInTheCorner) {
  ASSERT_TRUE(nesthanteir(f, 0, 0, 180));
  const std::int16_t corner = NestSearch(f).NestOkiIchi[0];
  // The same part again: the offsets given are not used.
  Part();
  ASSERT_TRUE(nesthanteir(f, 12, 3, 180));
  EXPECT_EQ(NestSearch(f).NestOkiIchi[0], corner);
  // Another part: they are.
  NestSearch(f).NestGenzai = 2;
  Part();
  ASSERT_TRUE(nesthanteir(f, 12, 3, 180));
  EXPECT_GE(NestSearch(f).NestOkiIchi[0], 12);
  EXPECT_GE(FromTop(), 3 * 2);
}

TEST_F(SlideSearch, ASearchThatCannotSucceedGivesUpAfter30Seconds) {
  // A figure on the sheet over the whole frame that the raster does not know of: every screened
  // position is refused by the fit test.
  set_column(f, 0, rect(1, 1, 99, 59));
  clock.step = 1000;
  EXPECT_FALSE(nesthanteir(f, 0, 0, 180));
  // The start, then one reading after each refusal until more than 30 seconds have passed.
  EXPECT_EQ(clock.reads, 32);
  EXPECT_EQ(ui.do_events_count, 31);

  // On a clock that stands still the same search goes through every position.
  clock.step = 0;
  clock.reads = 0;
  f.NestKakudo = 0;
  EXPECT_FALSE(nesthanteir(f, 0, 0, 180));
  EXPECT_GT(clock.reads, 100);
}

}  // namespace
}  // namespace vn::test::slide_search_test
