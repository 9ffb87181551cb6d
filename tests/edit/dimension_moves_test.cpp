// Dimensions following the figures they measure: moved, scaled and stretched dimensions are
// stored again as new dimensions with their points moved and their values measured anew.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annotate/dimension_harness.h"
#include "base/numeric.h"
#include "edit/transform.h"
#include "edit/trims.h"
#include "state/state_codes.h"

namespace vn::test::dimension_moves_test {
namespace {

class DimensionMoves : public DimensionHarness {
 protected:
  void SetUp() override {
    DimensionHarness::SetUp();
    SunpouZenKesu(f);
    Sunpou2Clear(f);
    Sunpou3Clear(f);
    f.Sunpou2Hyouji = 0;
    f.Sunpou3Hyouji = 0;
  }
  // A committed linear dimension of the kind between two points, with its dimension line
  // through (cx, cy), listed as selected with the mark; returns its number.
  std::int32_t Listed(std::int16_t kind, double x0, double y0, double x1, double y1, double cx,
                      double cy, int mark = 0) {
    Linear(kind, x0, y0, x1, y1, cx, cy);
    SunpouKariKettei(f, kind, 0);
    const std::int32_t n = f.SunpouKakuteiBangou;
    Sunpou2Stock(f, kind * kSunpouCodeBase + n, 0, 0, mark);
    f.Sunpou2Hyouji = 1;
    return n;
  }
  // The record of entry k of the new-dimension list.
  const SunpouRecord& NewDimension(int k = 0) {
    const std::int32_t code = f.Sunpou3List[k];
    EXPECT_GT(code, kSunpouCodeBase);
    return f.SunpouHyou(code / kSunpouCodeBase, code % kSunpouCodeBase);
  }
  int NewCount() const {
    int n = 0;
    for (int e = 0; e <= kSunpouListUpper; ++e) n += f.Sunpou3List[e] != 0;
    return n;
  }
  static double Value(const SunpouRecord& r) { return LeadingNumber(r.ChiMoji); }
};

TEST_F(DimensionMoves, ScaledHorizontalDimensionShowsItsValueByTheFactors) {
  struct Case {
    double sx, sy, value_factor, value;
  } cases[] = {
      {2, 1, 1, 100},  // unequal: the old value times the dimension factor
      {2, 1, 2, 200},
      {2, 2, 1, 200},  // equal: the new length, whatever the factor
      {0.5, 0.5, 3, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sx);
    SetUp();
    f.IdouMode = IdouMode::ScaleCopy;
    const auto n = Listed(1, 0, 0, 100, 0, 50, -20);
    f.DaisyouChuusinX = 0;
    f.DaisyouChuusinY = 0;
    SunpouDaisyou(f, c.sx, c.sy, c.value_factor);
    ASSERT_EQ(NewCount(), 1);
    const SunpouRecord& r = NewDimension();
    EXPECT_DOUBLE_EQ(Value(r), c.value);
    EXPECT_DOUBLE_EQ(r.P4.X, 100 * c.sx);
    EXPECT_DOUBLE_EQ(r.P1.Y, -20 * c.sy);
    EXPECT_EQ(f.SunpouHyou(1, n).Joutai, 1);  // a copy leaves the source as it is
  }
}

TEST_F(DimensionMoves, ScaleMoveBlanksTheSourceAndRefusesNonPositiveFactors) {
  f.IdouMode = IdouMode::ScaleMove;
  const auto n = Listed(1, 0, 0, 100, 0, 50, -20);
  SunpouDaisyou(f, 0, 2, 1);
  EXPECT_EQ(NewCount(), 0);
  EXPECT_EQ(f.SunpouHyou(1, n).Joutai, 1);
  SunpouDaisyou(f, 2, 2, 1);
  EXPECT_EQ(NewCount(), 1);
  EXPECT_EQ(f.SunpouHyou(1, n).Joutai, 2);  // blanked, deleted when the list ends
}

TEST_F(DimensionMoves, ArcLengthAndAngleScaleOnlyUniformly) {
  // An arc-length dimension of the quarter arc of radius 10: value and measured length 15.70796.
  SunpouRecord& arc = f.SunpouHyou(SunpouShurui::ArcLength, 3);
  arc.Joutai = 1;
  arc.B = 0;
  arc.P1 = {12, 0};
  arc.P2 = {0, 0};
  arc.P3 = {0, 10};
  arc.P4 = {10, 0};
  arc.P5 = {0, 12};
  arc.P6 = {15.70796, 0};
  arc.C = 12;
  arc.ChiMoji = SunpouChiMojiText("15.70796");
  arc.Bairitu = 5;
  Sunpou2Stock(f, SunpouShurui::ArcLength * kSunpouCodeBase + 3, 0, 0, 0);
  f.IdouMode = IdouMode::ScaleCopy;
  f.DaisyouChuusinX = 0;
  f.DaisyouChuusinY = 0;

  SunpouDaisyou(f, 2, 1, 1);  // unequal: an arc-length dimension is not stored again
  EXPECT_EQ(f.SunpouHyou(SunpouShurui::ArcLength, 0).Joutai, 0);

  SunpouDaisyou(f, 2, 2, 1);
  const SunpouRecord& r = f.SunpouHyou(SunpouShurui::ArcLength, 0);
  EXPECT_DOUBLE_EQ(Value(r), 31.41592);  // twice its value, not the chord
  EXPECT_DOUBLE_EQ(r.P6.X, 31.41592);
  EXPECT_DOUBLE_EQ(r.C, 24);
  EXPECT_DOUBLE_EQ(r.P5.Y, 24);
  EXPECT_EQ(f.SunpouHyou(SunpouShurui::ArcLength, 3).Joutai, 1);
}

TEST_F(DimensionMoves, ParallelMoveFreesTheOldRecordsAndACopyKeepsThem) {
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy);
    SetUp();
    f.IdouMode = copy ? IdouMode::Copy : IdouMode::Move;
    const auto a = Listed(1, 0, 0, 100, 0, 50, -20);
    const auto b = Listed(2, 0, 0, 0, 30, -10, 15);
    f.SunpouHyou(1, a).P7.Y = 1;  // a prefix key: kept exactly
    SunpouHeikouIdou(f, 5, 7);
    ASSERT_EQ(NewCount(), 2);
    const SunpouRecord& ra = NewDimension(0);
    EXPECT_DOUBLE_EQ(ra.P3.X, 5);
    EXPECT_DOUBLE_EQ(ra.P1.Y, -13);
    EXPECT_DOUBLE_EQ(Value(ra), 100);
    EXPECT_DOUBLE_EQ(ra.P7.Y, 1);
    EXPECT_DOUBLE_EQ(Value(NewDimension(1)), 30);
    EXPECT_EQ(f.SunpouHyou(1, a).Joutai, copy ? 1 : 0);
    EXPECT_EQ(f.SunpouHyou(2, b).Joutai, copy ? 1 : 0);
  }
}

TEST_F(DimensionMoves, AMovedNumberIsNotReusedWhileTheListStillNamesIt) {
  f.IdouMode = IdouMode::Move;
  const auto a = Listed(1, 0, 0, 100, 0, 50, -20);
  const auto b = Listed(1, 0, 50, 100, 50, 50, 70);
  // The move blanks its sources; the list is then ended (the command reset).
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
  SunpouHeikouIdou(f, 0, 10);
  const std::int32_t na = f.Sunpou3List[0] % kSunpouCodeBase;
  const std::int32_t nb = f.Sunpou3List[1] % kSunpouCodeBase;
  EXPECT_NE(na, a);
  EXPECT_NE(nb, a);
  EXPECT_NE(nb, b);
  Sunpou2Kesu(f);
  EXPECT_EQ(f.SunpouHyou(1, na).Joutai, 1);
  EXPECT_EQ(f.SunpouHyou(1, nb).Joutai, 1);
}

TEST_F(DimensionMoves, StretchMovesTheFramedPointsAndMeasuresAgain) {
  struct Case {
    std::int16_t kind;
    int mark;
    double value;          // the new value
    double p3x, p4x, p1x;  // the new measured points and the far end of the dimension line
  } cases[] = {
      {1, 2, 110, 0, 110, 110},   // the right corner framed
      {1, 1, 90, 10, 100, 100},   // the left corner framed
      {1, 0, 100, 10, 110, 110},  // framed whole: moved, the value kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    SetUp();
    f.Textx->SetText("0.5");  // tolerances
    f.Texty->SetText("-0.5");
    Listed(c.kind, 0, 0, 100, 0, 50, -20, c.mark);
    StrechSunpou(f, 10, 0);
    ASSERT_EQ(NewCount(), 1);
    const SunpouRecord& r = NewDimension();
    EXPECT_DOUBLE_EQ(Value(r), c.value);
    EXPECT_DOUBLE_EQ(r.P3.X, c.p3x);
    EXPECT_DOUBLE_EQ(r.P4.X, c.p4x);
    EXPECT_DOUBLE_EQ(r.P1.X, c.p1x);
    EXPECT_DOUBLE_EQ(r.P1.Y, -20);
    EXPECT_DOUBLE_EQ(r.P8.X, 0.5);
    EXPECT_DOUBLE_EQ(r.P8.Y, -0.5);
    if (c.mark != 0) {
      EXPECT_DOUBLE_EQ(r.P6.X, c.value);  // the measured value goes with the text
      EXPECT_DOUBLE_EQ(r.P2.X, 55);       // the number half way
    }
  }
}

TEST_F(DimensionMoves, StretchedAlignedDimensionTurnsTowardsTheMovedPoint) {
  Listed(3, 0, 0, 30, 40, 0, 50, 2);
  StrechSunpou(f, 10, -40);
  const SunpouRecord& r = NewDimension();
  EXPECT_DOUBLE_EQ(Value(r), 40);
  EXPECT_NEAR(r.B, 0, 1e-9);  // from P3 (0, 0) towards the new P4 (40, 0)
}

TEST_F(DimensionMoves, StretchLeavesARoundDimensionWithOnePointFramedShown) {
  const auto c = Circle(0, 0, 10);
  f.SunpouShurui = SunpouShurui::Radius;
  HankeiSunpouSet(f, 30, 0, c);
  SunpouKariKettei(f, 7, 0);
  const std::int32_t n = f.SunpouKakuteiBangou;
  const std::int32_t code = 7 * kSunpouCodeBase + n;
  Sunpou2Stock(f, code, 0, 0, 1);
  const int lines = LinesWithState(code);
  ASSERT_GT(lines, 0);
  StrechSunpou(f, 10, 0);
  EXPECT_EQ(NewCount(), 0);
  EXPECT_EQ(f.SunpouHyou(7, n).Joutai, 1);
  EXPECT_EQ(LinesWithState(code), lines);
  Sunpou2Kesu(f);  // the list's end does not delete it
  EXPECT_EQ(f.SunpouHyou(7, n).Joutai, 1);
}

}  // namespace
}  // namespace vn::test::dimension_moves_test
