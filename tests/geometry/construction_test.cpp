// The perpendicular foot and the point rotations.
#include <gtest/gtest.h>

#include <cmath>

#include "state/form1.h"
#include "model/construction.h"
#include "model/tables.h"

namespace vn::construction_test {
namespace {

// A table with one line from (x1, y1) at the given angle, as index 1.
void one_line(Form1& f, double x1, double y1, double x2, double y2, double angle) {
  redim_lines(f, 1);
  f.SenSaigo = 1;
  f.SenX1[1] = x1;
  f.SenY1[1] = y1;
  f.SenX2[1] = x2;
  f.SenY2[1] = y2;
  f.SenKakudoArr[1] = angle;
  f.SenJoutai[1] = kJoutaiPlain;
}

TEST(SuisenAshi, FootDistanceAndSideOfTheLine) {
  Form1 f;
  one_line(f, -10, 0, 10, 0, 0);
  SuisenAshi(f, 1, 0, 5);  // left of a line running to +x: negative
  EXPECT_DOUBLE_EQ(f.SuisenKyori, -5);
  EXPECT_DOUBLE_EQ(f.PenR, 5);
  EXPECT_NEAR(f.SuisenAshiX, 0, 1e-12);
  EXPECT_NEAR(f.SuisenAshiY, 0, 1e-12);
  EXPECT_DOUBLE_EQ(f.PenCX, 0);
  EXPECT_DOUBLE_EQ(f.PenCY, 5);

  SuisenAshi(f, 1, 30, -2);  // beyond the end: the line is taken as infinite
  EXPECT_DOUBLE_EQ(f.SuisenKyori, 2);
  EXPECT_NEAR(f.SuisenAshiX, 30, 1e-12);
  EXPECT_NEAR(f.SuisenAshiY, 0, 1e-12);
}

TEST(SuisenAshi, SlantedLineAndPointOnIt) {
  Form1 f;
  one_line(f, 0, 0, 10, 10, 45);
  SuisenAshi(f, 1, 0, 10);
  EXPECT_NEAR(f.SuisenAshiX, 5, 1e-9);
  EXPECT_NEAR(f.SuisenAshiY, 5, 1e-9);
  EXPECT_NEAR(f.PenR, std::sqrt(50.0), 1e-9);
  SuisenAshi(f, 1, 3, 3);
  EXPECT_NEAR(f.SuisenKyori, 0, 1e-12);
  EXPECT_NEAR(f.SuisenAshiX, 3, 1e-12);
}

TEST(SuisenAshi, IndexBeyondTheTableChangesNothing) {
  Form1 f;
  one_line(f, 0, 0, 10, 0, 0);
  f.SuisenAshiX = 7;
  f.SuisenKyori = 8;
  f.PenR = 9;
  f.PenCX = 10;
  SuisenAshi(f, 2, 1, 1);
  EXPECT_EQ(f.SuisenAshiX, 7);
  EXPECT_EQ(f.SuisenKyori, 8);
  EXPECT_EQ(f.PenR, 9);
  EXPECT_EQ(f.PenCX, 10);
}

TEST(TenKaiten, QuarterTurnsAboutACentre) {
  Form1 f;
  TenKaiten(f, 0, 0, 1, 0, 90);
  EXPECT_NEAR(f.KaitenTenX, 0, 1e-14);
  EXPECT_NEAR(f.KaitenTenY, 1, 1e-14);
  TenKaiten(f, 2, 3, 4, 3, -90);  // clockwise
  EXPECT_NEAR(f.KaitenTenX, 2, 1e-12);
  EXPECT_NEAR(f.KaitenTenY, 1, 1e-12);
  TenKaitenSoutai(f, 2, 3, 2, 0, 180);
  EXPECT_NEAR(f.KaitenTenX, 0, 1e-12);
  EXPECT_NEAR(f.KaitenTenY, 3, 1e-12);
}

}  // namespace
}  // namespace vn::construction_test
