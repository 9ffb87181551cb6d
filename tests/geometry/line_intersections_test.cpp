// The line intersections and bisector of the constructions.
#include <gtest/gtest.h>

#include <cmath>

#include "state/form1.h"
#include "state/pick_lists.h"
#include "model/line_intersections.h"
#include "model/tables.h"

namespace vn::line_intersections_test {
namespace {

void put_line(Form1& f, std::int32_t n, double x1, double y1, double x2, double y2, double angle,
              double intercept) {
  redim_lines(f, n);
  if (f.SenSaigo < n) f.SenSaigo = n;
  f.SenX1[n] = x1;
  f.SenY1[n] = y1;
  f.SenX2[n] = x2;
  f.SenY2[n] = y2;
  f.SenKakudoArr[n] = angle;
  f.SenSeppenArr[n] = intercept;
}

TEST(SensenKoutenKeisan, AxisLinesParallelCollinearAndFarAway) {
  Form1 f;
  pick_lists_initialise(f);
  put_line(f, 1, 3, 50, 3, -50, 270, 3);  // x = 3
  put_line(f, 2, -9, 7, -8, 7, 0, 7);     // y = 7, far from the vertical line's ends
  put_line(f, 3, 0, 1, 10, 1 + 10 * std::tan(30 * M_PI / 180), 30, 1);
  put_line(f, 4, 0, 5, -10, 5 - 10 * std::tan(30 * M_PI / 180), 210, 5);
  put_line(f, 5, 0, 0, 10, 0, 0, 0);
  put_line(f, 6, 20, 0, 30, 0, 0, 0);
  for (auto [i, j] : {std::pair{1, 2}, std::pair{2, 1}}) {
    SensenKoutenKeisan(f, i, j);
    EXPECT_EQ(f.TenKensakuSu, 1);
    EXPECT_DOUBLE_EQ(f.PenCX, 3);
    EXPECT_DOUBLE_EQ(f.PenCY, 7);
  }
  SensenKoutenKeisan(f, 3, 4);  // 30 and 210 degrees: parallel
  EXPECT_EQ(f.TenKensakuSu, 0);
  f.SenhozonX[0] = 5;  // exactly midway: the second end
  SensenKoutenKeisan(f, 5, 6);
  EXPECT_EQ(f.TenKensakuSu, 1);
  EXPECT_DOUBLE_EQ(f.PenCX, 10);
  f.SenhozonX[0] = 4;
  SensenKoutenKeisan(f, 5, 6);
  EXPECT_DOUBLE_EQ(f.PenCX, 0);
}

TEST(KoutenKakudoSeppen, ParallelPairsGiveTheSentinel) {
  Form1 f;
  for (auto [a1, a2] : {std::pair{45.0, 45.0}, std::pair{90.0, 270.0}}) {
    KoutenKakudoSeppen(f, a1, 1, a2, 5);
    EXPECT_EQ(f.PenCX, kKoutenNashi);
    EXPECT_EQ(f.PenCY, kKoutenNashi);
  }
  KoutenKakudoSeppen(f, 30, 0, 210, 5);  // not detected here
  EXPECT_NE(f.PenCX, kKoutenNashi);
  KoutenKakudoSeppen(f, 90, 2, 45, 1);
  EXPECT_DOUBLE_EQ(f.PenCX, 2);
  EXPECT_NEAR(f.PenCY, 3, 1e-12);
}

TEST(SuichokuNitoubunSen, BisectorOfTwoPoints) {
  Form1 f;
  double x1 = 0, y1 = 0, x2 = 2, y2 = 0;
  SuichokuNitoubunSen(f, x1, y1, x2, y2);
  EXPECT_NEAR(f.PenCX, 1, 1e-12);
  EXPECT_NEAR(f.PenCY, 0, 1e-12);
  EXPECT_NEAR(x1, 1, 1e-12);
  EXPECT_NEAR(y1, -1, 1e-12);
  EXPECT_NEAR(x2, 1, 1e-12);
  EXPECT_NEAR(y2, 1, 1e-12);
  EXPECT_EQ(f.NitoubunKaku, 90);
  EXPECT_NEAR(f.NitoubunSeppen, 1, 1e-12);
}

TEST(NitenSenEnchou, SteepAndFlatLinesReachFarOut) {
  Form1 f;
  f.SakuzuX1 = 0, f.SakuzuY1 = 0, f.SakuzuX2 = 1, f.SakuzuY2 = 2;
  NitenSenEnchou(f);
  EXPECT_DOUBLE_EQ(f.PenY1, -100000);
  EXPECT_DOUBLE_EQ(f.PenY2, 100000);
  EXPECT_NEAR(f.PenX1, -50000, 1e-6);
  EXPECT_NEAR(f.PenX2, 50000, 1e-6);
  f.SakuzuX1 = 0, f.SakuzuY1 = 1, f.SakuzuX2 = 2, f.SakuzuY2 = 1;
  NitenSenEnchou(f);
  EXPECT_DOUBLE_EQ(f.PenX1, -100000);
  EXPECT_NEAR(f.PenY1, 1, 1e-9);
  f.SakuzuX1 = 4, f.SakuzuY1 = 0, f.SakuzuX2 = 4, f.SakuzuY2 = 3;
  NitenSenEnchou(f);
  EXPECT_DOUBLE_EQ(f.PenX1, 4);
  EXPECT_DOUBLE_EQ(f.PenX2, 4);
}

}  // namespace
}  // namespace vn::line_intersections_test
