#include <cmath>
#include <string>

#include "annotate/dimension_harness.h"
#include "base/numeric.h"
#include "select/dimension_records.h"
#include "select/dimension_lists.h"

namespace vn::test::dimension_lists_test {
namespace {

class DimensionLists : public DimensionHarness {
 protected:
  // A committed horizontal dimension 30 long with its line at y = 20; returns its code.
  std::int32_t Committed(double y0 = 0) {
    Linear(1, 0, y0, 30, y0, 15, y0 + 20);
    SunpouKariKettei(f, 1, 0);
    return 200 + f.SunpouKakuteiBangou;
  }
  int Listed() const {
    int n = 0;
    for (int e = 0; e <= kSunpouListUpper; ++e) n += f.Sunpou2List[e] != 0;
    return n;
  }
};

TEST_F(DimensionLists, StockIgnoresDuplicatesAndCodesBelow200) {
  Sunpou2Stock(f, 205, 1, 2, 1);
  Sunpou2Stock(f, 205, 0, 0, 0);
  Sunpou2Stock(f, 199, 0, 0, 0);
  Sunpou2Stock(f, 0, 0, 0, 0);
  Sunpou2Stock(f, 200, 0, 0, 0);  // the provisional horizontal dimension is accepted
  EXPECT_EQ(Listed(), 2);
  EXPECT_EQ(f.Sunpou2ListTen[0], 1);
  EXPECT_EQ(Sunpou2ListTop(f), 205);
  Sunpou2Nozoku(f, 205);
  EXPECT_EQ(Sunpou2ListTop(f), 200);
  Sunpou2Stock(f, 207, 0, 0, 0);  // the freed first entry is used again
  EXPECT_EQ(f.Sunpou2List[0], 207);
  Sunpou2Clear(f);
  EXPECT_EQ(Listed(), 0);
  // A full list drops further codes silently.
  for (int c = 0; c <= kSunpouListUpper; ++c) Sunpou2Stock(f, 200 + c, 0, 0, 0);
  Sunpou2Stock(f, 5000, 0, 0, 0);
  EXPECT_EQ(Listed(), kSunpouListUpper + 1);
}

TEST_F(DimensionLists, TogglesOfTheSelectedList) {
  const std::int32_t code = Committed();
  const int lines = LinesWithState(code);
  // Empty list, state 1: state 2 and the armed kind cleared; state 0: nothing.
  SetUp();
  f.SunpouShurui = SunpouShurui::Parallel;
  Sunpou2Kirikae(f);
  EXPECT_EQ(f.Sunpou2Hyouji, 0);
  EXPECT_EQ(f.SunpouShurui, SunpouShurui::Parallel);
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
  EXPECT_EQ(f.Sunpou2Hyouji, 2);
  EXPECT_EQ(f.SunpouShurui, SunpouShurui::None);

  SetUp();
  const std::int32_t c = Committed();
  Sunpou2Stock(f, c, 0, 0, 0);
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
  EXPECT_EQ(f.Sunpou2Hyouji, 2);
  EXPECT_EQ(LinesWithState(c), 0);
  EXPECT_EQ(f.SunpouHyou(1, c % 200).Joutai, 2);
  Sunpou2Kirikae(f);
  EXPECT_EQ(f.Sunpou2Hyouji, 1);
  EXPECT_EQ(LinesWithState(c), lines);
  EXPECT_EQ(f.SunpouHyou(1, c % 200).Joutai, 1);
}

TEST_F(DimensionLists, EndingAListKeepsShownAndDeletesBlankedDimensions) {
  const std::int32_t c = Committed();
  Sunpou2Stock(f, c, 0, 0, 0);
  f.Sunpou2Hyouji = 1;
  Sunpou2Kesu(f);
  EXPECT_EQ(f.SunpouHyou(1, c % 200).Joutai, 1);
  EXPECT_EQ(Listed(), 0);
  EXPECT_EQ(f.Sunpou2Hyouji, 0);

  Sunpou2Stock(f, c, 0, 0, 0);
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
  Sunpou2Kesu(f);
  EXPECT_EQ(f.SunpouHyou(1, c % 200).Joutai, 0);

  // The new-dimension list alike, without a duplicate test.
  Sunpou3Stock(f, 1, 4);
  Sunpou3Stock(f, 1, 4);
  EXPECT_EQ(f.Sunpou3List[1], 204);
  f.SunpouHyou(1, 4).Joutai = 1;
  f.Sunpou3Hyouji = 1;
  Sunpou3Kirikae(f);
  EXPECT_EQ(f.Sunpou3Hyouji, 2);
  Sunpou3Kesu(f);
  EXPECT_EQ(f.SunpouHyou(1, 4).Joutai, 0);
  EXPECT_EQ(f.Sunpou3List[0], 0);
  EXPECT_EQ(f.Sunpou3Hyouji, 0);
}

TEST_F(DimensionLists, SelectAllDimensionsListsEachOnce) {
  const std::int32_t a = Committed(0);
  const std::int32_t b = Committed(50);
  Line(0, -50, 10, -50);  // an ordinary line
  SunpouZenSentak(f);
  EXPECT_EQ(Listed(), 2);
  EXPECT_EQ(f.Sunpou2List[0], a);
  EXPECT_EQ(f.Sunpou2List[1], b);
}

TEST_F(DimensionLists, PickTestOnLinesArcsAndNumbers) {
  // Line hits: on the dimension line; beyond 2 x the tolerance past an end no hit.
  const std::int32_t c = Committed();
  SunpouKensaku(f, 10, 20);
  EXPECT_EQ(f.Groopkk, c);
  EXPECT_NE(f.SenKouho[0], 0);
  SunpouKensaku(f, 30 + 2.5 + 4 * 1.5, 20.2);  // prolongation of the dimension line
  EXPECT_EQ(f.Groopkk, 0);

  // Arcs: 350..10 hit at 0 and 355; 90..180 not at exactly 90 or 180 (the ends are open).
  struct ArcCase {
    double s, e, at;
    bool hit;
  } arcs[] = {{350, 10, 0, true},   {350, 10, 355, true},  {350, 10, 20, false},
              {90, 180, 90, false}, {90, 180, 180, false}, {90, 180, 135, true}};
  for (const ArcCase& k : arcs) {
    SCOPED_TRACE(k.at);
    SetUp();
    std::int32_t colour = 0;
    double s = k.s, e = k.e;
    SunpouEnStock(f, 4, 1, colour, 100, 100, 20, s, e);
    const double r = k.at * kPi / 180;
    SunpouKensaku(f, 100 + 20 * std::cos(r), 100 + 20 * std::sin(r));
    EXPECT_EQ(f.Groopkk, k.hit ? 801 : 0);
  }

  // Number texts: a record with no graphic, its text box 0.3 x chars x height wide each side.
  SetUp();
  SunpouRecord& d = f.SunpouHyou(2, 3);
  d.Joutai = 1;
  d.P2 = {50, 50};
  d.B = 90;
  d.Bairitu = 4;
  d.P7.X = 2;  // one decimal: '12.0', 4 characters, half width round(4.8) = 5
  d.ChiMoji = SunpouChiMojiText("12");
  SunpouKensaku(f, 48, 46);  // turned by -90 about P2: (46, 52), inside
  EXPECT_EQ(f.Groopkk, 403);
  SunpouKensaku(f, 52, 46);  // (46, 48): below the text's foot
  EXPECT_EQ(f.Groopkk, 0);
  d.B = 120;  // taken as -60
  SunpouKensaku(f, 50 + 2 * std::cos(-60 * kPi / 180) - 1 * std::sin(-60 * kPi / 180),
                50 + 2 * std::sin(-60 * kPi / 180) + 1 * std::cos(-60 * kPi / 180));
  EXPECT_EQ(f.Groopkk, 403);
  d.Joutai = 2;  // blanked numbers are not picked
  SunpouKensaku(f, 48, 46);
  EXPECT_EQ(f.Groopkk, 0);

  // An angle's number stands on its arc, C from P2 in direction A, its box turned by A - 90.
  SetUp();
  SunpouRecord& e = f.SunpouHyou(SunpouShurui::Angle, 3);
  e.Joutai = 1;
  e.P2 = {50, 50};
  e.C = 20;
  e.A = 90;  // the text at (50, 70), level
  e.Bairitu = 4;
  e.P7.X = 2;
  e.ChiMoji = SunpouChiMojiText("12");
  SunpouKensaku(f, 52, 72);
  EXPECT_EQ(f.Groopkk, 1003);
  SunpouKensaku(f, 52, 52);  // where the number of a kind standing at P2 would be
  EXPECT_EQ(f.Groopkk, 0);
}

TEST_F(DimensionLists, ClickSelectionEndsThePreviousOne) {
  const std::int32_t a = Committed(0);
  const std::int32_t b = Committed(50);
  Sunpou2Stock(f, a, 0, 0, 0);
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);  // a blanked: the next selection deletes it
  SunpouKrickSentak(f, 10, 70);
  EXPECT_EQ(f.SunpouHyou(1, a % 200).Joutai, 0);
  EXPECT_EQ(Sunpou2ListTop(f), b);
  SunpouKrickSentak(f, -100, -100);
  EXPECT_EQ(Sunpou2ListTop(f), 0);
}

TEST_F(DimensionLists, DecimalsOfThePickTestAreClamped) {
  // The text box widens with the decimals: 5 decimals when the record says more.
  SunpouRecord& d = f.SunpouHyou(1, 1);
  d.Joutai = 1;
  d.P2 = {50, 50};
  d.Bairitu = 4;
  d.ChiMoji = SunpouChiMojiText("12");
  struct Case {
    double p7x;
    bool hit;
  } cases[] = {{2, false}, {9, true}, {6, true}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p7x);
    d.P7.X = c.p7x;
    SunpouKensaku(f, 59, 51);  // '12.00000' is 8 characters: half width round(9.6) = 10
    EXPECT_EQ(f.Groopkk, c.hit ? 201 : 0);
  }
}

}  // namespace
}  // namespace vn::test::dimension_lists_test
