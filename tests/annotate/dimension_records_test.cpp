/*
 * Follows a dimension from provisional to committed, blanked, shown again and reset, checking its
 * record and its stored graphics together. Linear builds record 0 of a kind; SunpouKariKettei
 * moves it to a free number from 1 to 199; SunpouKirikae hides or shows it before that. The link
 * between a record and its lines, points and arcs is the state code, so counts by code show what a
 * step drew or removed.
 */
#include <string>

#include "annotate/dimension_harness.h"
#include "base/numeric.h"
#include "state/state_codes.h"

namespace vn::test::dimension_records_test {
namespace {

class DimensionRecords : public DimensionHarness {};

// The state code of a dimension's lines and points: 200 * kind + number.
constexpr std::int32_t DimensionCode(int kind, int number) {
  // Numbers end at 199, so the codes of two kinds never meet: (1, 199) gives 399 and (2, 0) gives
  // 400.
  return kSunpouCodeBase * kind + number;
}

TEST_F(DimensionRecords, ShownProvisionalIsCommittedUnderTheFirstFreeNumber) {
  f.SunpouHyou(1, 1).Joutai = 1;
  Linear(1, 0, 0, 30, 0, 15, 20);
  const int lines = LinesWithState(200);
  SunpouKariKettei(f, 1, 0);
  EXPECT_EQ(f.SunpouKariHyouji, 0);
  EXPECT_EQ(f.SunpouKakuteiBangou, 2);
  EXPECT_EQ(f.SunpouHyou(1, 2).Joutai, 1);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(1, 2).P6.X, 30);
  EXPECT_EQ(LinesWithState(200), 0);
  EXPECT_EQ(LinesWithState(202), lines);
  EXPECT_EQ(PointsWithState(202), 2);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != DimensionCode(1, 2)) continue;
    EXPECT_EQ(f.SenSenshu[i], 0);
    EXPECT_EQ(f.SenWhiteFlag[i], WhiteFlag::Shown);
    EXPECT_EQ(f.SenIro[i], f.SunpouIro);
  }
  EXPECT_EQ(f.SenKouho[0], 0);
  EXPECT_EQ(f.SenKouho[102], 0);
}

TEST_F(DimensionRecords, FreeNumberSearchAndFullKind) {
  for (int n = 1; n <= 198; ++n) f.SunpouHyou(3, n).Joutai = 1;
  Linear(3, 0, 0, 30, 40, 0, 50);
  SunpouKariKettei(f, 3, 0);
  EXPECT_EQ(f.SunpouHyou(3, 199).Joutai, 1);

  // All 199 in use: the provisional dimension stays shown as number 0.
  f.SunpouHyou(3, 0).Joutai = 1;
  f.SunpouKariHyouji = 1;
  const std::int32_t before = f.SenJoutai[1];
  // With 1 to 199 in use the search answers 200, one past the last number, and the commit that
  // follows finds none free.
  EXPECT_EQ(SunpouKakutei(f, 3), 200);
  SunpouKariKettei(f, 3, 0);
  EXPECT_EQ(f.SunpouKariHyouji, 1);
  EXPECT_EQ(f.SenJoutai[1], before);

  // A deleted number is reused.
  SetUp();
  for (int n = 1; n <= 10; ++n) f.SunpouHyou(2, n).Joutai = 1;
  // A gap comes before the end: 5 is taken although 11 is free too.
  f.SunpouHyou(2, 5).Joutai = 0;
  EXPECT_EQ(SunpouAkiBangou(f, 2), 5);
}

TEST_F(DimensionRecords, BlankedProvisionalIsDropped) {
  Linear(1, 0, 0, 30, 0, 15, 20);
  SunpouKirikae(f, 1, 0);  // Esc
  EXPECT_EQ(f.SunpouKariHyouji, 2);
  // State 2 keeps the record while its lines and points are gone, which lets a second Esc draw it
  // again.
  EXPECT_EQ(f.SunpouHyou(1, 0).Joutai, 2);
  EXPECT_EQ(LinesWithState(200), 0);
  EXPECT_EQ(PointsWithState(200), 0);
  SunpouKariKettei(f, 1, 0);  // the next click
  EXPECT_EQ(f.SunpouKariHyouji, 0);
  for (int n = 1; n <= 199; ++n) EXPECT_EQ(f.SunpouHyou(1, n).Joutai, 0);
  EXPECT_EQ(f.SunpouHyou(1, 0).Joutai, 2);
}

TEST_F(DimensionRecords, EscTwiceShowsItAgainAtTheTypedSize) {
  Linear(1, 0, 0, 30, 0, 15, 20);
  // The first call blanks, the second draws from the record again after reading the size box, so 8
  // has to be typed between them.
  SunpouKirikae(f, 1, 0);
  bairitu.SetText("8");
  SunpouKirikae(f, 1, 0);
  EXPECT_EQ(f.SunpouKariHyouji, 1);
  EXPECT_EQ(f.SunpouHyou(1, 0).Joutai, 1);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(1, 0).Bairitu, 8);
  EXPECT_EQ(LinesWithState(200), 4);
  // A size box that holds no number keeps the record's size.
  SunpouKirikae(f, 1, 0);
  bairitu.SetText("abc");
  SunpouKirikae(f, 1, 0);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(1, 0).Bairitu, 8);
}

TEST_F(DimensionRecords, CommittedArcsOfTheKindAreNotTakenForTheProvisionalOne) {
  // An arc of committed dimension 4 * 200 + 1 must stay whatever the caller passes.
  std::int32_t colour = 0;
  double s = 10, e = 80;
  SunpouEnStock(f, 4, 1, colour, 0, 0, 10, s, e);
  const std::int32_t arc = f.StockNo;
  Linear(1, 0, 0, 30, 0, 15, 20);
  f.SunpouShurui = SunpouShurui::ArcLength;
  // Record 0 of kind 4 counts as in use here although no arc with code 800 was stored; taking the
  // passed 1 as its number would pick up 801 instead.
  f.SunpouHyou(4, 0).Joutai = 1;
  SunpouKariKettei(f, 4, 1);
  EXPECT_EQ(f.EnJoutai[arc], 801);
}

TEST_F(DimensionRecords, ArcStoreReducesTheCallersAngles) {
  // Both angles are brought into one turn, then a start of 360 becomes 0 and an end of 0 becomes
  // 360. So 725 - 720 gives 5, -90 + 360 gives 270, and 30 to 30 is widened to a full circle.
  struct Case {
    double s, e, want_s, want_e;
  } cases[] = {
      {30, 30, 0, 360}, {360, 90, 0, 90}, {10, 0, 10, 360}, {-90, 45, 270, 45}, {370, 725, 10, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    std::int32_t colour = 16776960;
    double s = c.s, e = c.e;
    SunpouEnStock(f, 6, 0, colour, 0, 0, 5, s, e);
    EXPECT_DOUBLE_EQ(s, c.want_s);
    EXPECT_DOUBLE_EQ(e, c.want_e);
    EXPECT_DOUBLE_EQ(f.EnKaishiKaku[f.StockNo], c.want_s);
    EXPECT_EQ(f.EnJoutai[f.StockNo], 1200);
    EXPECT_EQ(colour, f.SunpouIro);  // the provisional dimension's colour is replaced
  }
  // A huge radius with equal angles is refused.
  const std::int32_t n = f.EnSaigo;
  std::int32_t colour = 0;
  double s = 5, e = 5;
  SunpouEnStock(f, 6, 0, colour, 0, 0, 2000000, s, e);
  EXPECT_EQ(f.EnSaigo, n);
}

TEST_F(DimensionRecords, LineStoreOrdersTheEnds) {
  std::int32_t colour = 0;
  // The x values differ by only 0.0005, which counts as vertical; ordering by x would put (1, 0)
  // first.
  SunpouSenStock(f, 1, 3, colour, 1, 0, 1.0005, 10);  // near-vertical: upper end first
  EXPECT_DOUBLE_EQ(f.SenY1[f.StockNo], 10);
  SunpouSenStock(f, 1, 3, colour, 5, 1, 3, 2);  // smaller x first
  EXPECT_DOUBLE_EQ(f.SenX1[f.StockNo], 3);
  EXPECT_DOUBLE_EQ(f.SenY1[f.StockNo], 2);
  EXPECT_EQ(f.SenJoutai[f.StockNo], 203);
  EXPECT_EQ(colour, 0);  // a committed dimension keeps the caller's colour
  const std::int32_t n = f.SenSaigo;
  SunpouSenStock(f, 1, 3, colour, 2, 2, 2, 2);  // zero length: refused
  EXPECT_EQ(f.SenSaigo, n);
  // While the DXF reader rebuilds, lines are stored but not drawn.
  f.DxfSunpouFlag = DxfSunpouFlag::Reading;
  const std::size_t drawn = canvas.calls.size();
  SunpouSenStock(f, 1, 3, colour, 0, 0, 10, 0);
  EXPECT_EQ(f.SenSaigo, n + 1);
  EXPECT_EQ(canvas.calls.size(), drawn);
}

TEST_F(DimensionRecords, RebuildDrawsUsedRecordsOnly) {
  Linear(1, 0, 0, 30, 0, 15, 20);
  SunpouKariKettei(f, 1, 0);
  // A copy, because HairetsuShokika empties the table the record stands in.
  const SunpouRecord kept = f.SunpouHyou(1, 1);
  HairetsuShokika(f);  // as after a drawing file was read: records without graphic
  f.SunpouHyou(1, 1) = kept;
  f.SunpouHyou(1, 2) = kept;
  f.SunpouHyou(1, 2).Joutai = 2;
  f.Sunpou2Hyouji = 1;
  sunpouallhyoji(f);
  EXPECT_EQ(LinesWithState(201), 4);
  EXPECT_EQ(LinesWithState(202), 0);
  EXPECT_EQ(f.Sunpou2Hyouji, 0);
}

TEST_F(DimensionRecords, MeasuredValueResetSkipsAngles) {
  Linear(1, 0, 0, 30, 0, 15, 20);
  SunpouKariKettei(f, 1, 0);
  f.SunpouHyou(1, 1).ChiMoji = SunpouChiMojiText("99");
  f.SunpouHyou(5, 1).Joutai = 1;
  // The list takes state codes: 201 is kind 1 number 1, and 1001 is 200 * 5 + 1, an angle.
  Sunpou2Stock(f, 201, 0, 0, 0);
  Sunpou2Stock(f, 1001, 0, 0, 0);
  SunpouJissunSet(f);
  EXPECT_EQ(f.SunpouHyou(1, 1).ChiMoji, SunpouChiMojiText("30"));
  EXPECT_EQ(f.SunpouHyou(1, 1).Joutai, 1);
  EXPECT_EQ(f.SunpouHyou(5, 1).Joutai, 1);  // not reset, but shown again
  EXPECT_EQ(f.Sunpou2Hyouji, 1);
}

TEST_F(DimensionRecords, MeasuredValueResetKeepsAnAngleAloneInTheList) {
  const std::int32_t l1 = Line(0, 0, 100, 0);
  const std::int32_t l2 = Line(0, 0, 50, 50);
  f.SenhozonX.Redim(1);
  f.SenhozonY.Redim(1);
  // The picks lie at x 60 on the flat line and at (40, 40) on the slanted one, so the angle
  // between them is 45 degrees.
  f.SenhozonX[0] = 60;
  f.SenhozonX[1] = 40;
  f.SenhozonY[1] = 40;
  KakudoSunpouSet(f, 30, 10, l1, l2);
  SunpouKariKettei(f, 5, 0);
  ASSERT_EQ(f.SunpouHyou(5, 1).Joutai, 1);
  // Counted before the reset, as an angle removed and not drawn again could still have a record in
  // state 1.
  const int shown = LinesWithState(1001) + PointsWithState(1001);
  Sunpou2Stock(f, 1001, 0, 0, 0);
  SunpouJissunSet(f);
  EXPECT_EQ(f.SunpouHyou(5, 1).Joutai, 1);
  EXPECT_EQ(LinesWithState(1001) + PointsWithState(1001), shown);
  EXPECT_EQ(LeadingNumber(f.SunpouHyou(5, 1).ChiMoji), 45);
  // Ending the list keeps it: it was not left blanked for deleting.
  Sunpou2Kesu(f);
  EXPECT_EQ(f.SunpouHyou(5, 1).Joutai, 1);
}

TEST_F(DimensionRecords, OnlyADimensionThatGotANumberIsListedAsNew) {
  struct Case {
    bool full;
    std::int32_t listed;
  } cases[] = {{false, 201}, {true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    SetUp();
    Linear(1, 0, 0, 30, 0, 15, 20);
    SunpouKariKettei(f, 1, 0);  // an earlier commit: number 1
    // Drops the entry of the earlier commit, so what is listed below can only come from the second
    // dimension.
    Sunpou3Clear(f);
    Linear(1, 0, 0, 40, 0, 15, 20);
    // Full leaves no number to take, so nothing is listed; otherwise number 1 is free again and
    // 200 * 1 + 1 is listed.
    if (c.full)
      for (int n = 1; n <= 199; ++n) f.SunpouHyou(1, n).Joutai = 1;
    else
      f.SunpouHyou(1, 1).Joutai = 0;
    SunpouZukeiKesu(f, 1, 0);
    SunpouKariPrint(f, 1, f.PenIro, 0);
    EXPECT_EQ(f.Sunpou3List[0], c.listed);
    EXPECT_EQ(f.Sunpou3List[1], 0);
  }
}

}  // namespace
}  // namespace vn::test::dimension_records_test
