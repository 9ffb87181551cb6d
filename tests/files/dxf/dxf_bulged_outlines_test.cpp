// Closed LWPOLYLINE outlines with bulges, as nesting and cutting programs write sheet-metal
// parts: every value the reader stores for their lines and arcs against ezdxf's own segments of
// the same file (full-precision coordinates, scattered and turned), within the 15-digit rounding
// of the stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/temp_home.h"

namespace vn::dxf_bulged_outlines_test {
namespace {

using test::Num;

constexpr double kDegrees = 180 / 3.14159265358979323846;

// The 15-digit rounding of a coordinate of these drawings (up to 50,000 away) leaves it within
// this, with room for the arithmetic on it.
constexpr double kCoordTol = 1e-9;

bool near(double a, double b, double tol = kCoordTol) { return std::fabs(a - b) <= tol; }
bool near_angle(double a, double b, double tol) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d <= tol || d >= 360 - tol;
}

class DxfBulgedOutlines : public ::testing::Test {
 protected:
  test::TempHome home;
  std::unique_ptr<Form1> f = test::NewForm();
};

TEST_F(DxfBulgedOutlines, EveryStoredValueIsEzdxfsSegment) {
  const auto file = home.path() / "outlines.dxf";
  const auto listing = home.path() / "outlines.txt";
  ASSERT_TRUE(test::RunPeer("outlines", file, listing)) << "ezdxf peer failed";
  f->OpenFileMei = file.string();
  DxfYomikomi(*f);
  EXPECT_EQ(f->DxfYomikomiHoukoku, "");

  const auto rows = test::ReadListing(listing);
  ASSERT_GT(rows.size(), 3000u);
  std::int32_t line = 0, arc = 0;
  for (const auto& w : rows) {
    SCOPED_TRACE(w[0] + " " + w[1] + " " + w[2]);
    if (w[0] == "LINE") {
      ++line;
      ASSERT_LE(line, f->SenSaigo);
      // The stores keep the end with the smaller x first (of an upright line the upper one).
      double x1 = Num(w[1]), y1 = Num(w[2]), x2 = Num(w[3]), y2 = Num(w[4]);
      if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
      }
      EXPECT_TRUE(near(f->SenX1[line], x1) && near(f->SenY1[line], y1) &&
                  near(f->SenX2[line], x2) && near(f->SenY2[line], y2))
          << f->SenX1[line] << " " << f->SenY1[line] << " " << f->SenX2[line] << " "
          << f->SenY2[line];
      const double dx = x2 - x1, dy = y2 - y1;
      double direction = std::atan2(dy, dx) * kDegrees;
      if (direction < 0) direction += 360;
      EXPECT_TRUE(near_angle(f->SenKakudoArr[line], direction, 1e-9)) << f->SenKakudoArr[line];
      // The intercept on the y axis: its error grows with the distance from the axis and with
      // the slope.
      const double intercept = y1 - x1 * (dy / dx);
      const double tol = kCoordTol * (1 + std::fabs(x1) * (1 + std::fabs(dy / dx)) / std::fabs(dx));
      EXPECT_NEAR(f->SenSeppenArr[line], intercept, tol);
      EXPECT_EQ(f->SenJoutai[line], kJoutaiPlain);
      EXPECT_EQ(f->SenMugen[line], 0);
      EXPECT_EQ(f->SenSenshu[line], 0);
      EXPECT_EQ(f->SenWhiteFlag[line], 0);
      EXPECT_EQ(f->SenIro[line], f->SenIro[1]);
    } else if (w[0] == "ARC") {
      ++arc;
      ASSERT_LE(arc, f->EnSaigo);
      const double r = Num(w[3]);
      EXPECT_TRUE(near(f->EnCX[arc], Num(w[1])) && near(f->EnCY[arc], Num(w[2])) &&
                  near(f->EnR[arc], r))
          << f->EnCX[arc] << " " << f->EnCY[arc] << " " << f->EnR[arc];
      // An end's angle is as good as its point's distance along the arc.
      const double angle_tol = 2 * kCoordTol / r * kDegrees;
      EXPECT_TRUE(near_angle(f->EnKaishiKaku[arc], Num(w[4]), angle_tol) &&
                  near_angle(f->EnShuuryouKaku[arc], Num(w[5]), angle_tol))
          << f->EnKaishiKaku[arc] << " " << f->EnShuuryouKaku[arc];
      EXPECT_TRUE(f->EnKaishiKaku[arc] >= 0 && f->EnKaishiKaku[arc] < 360 &&
                  f->EnShuuryouKaku[arc] > 0 && f->EnShuuryouKaku[arc] <= 360);
      EXPECT_TRUE(near(f->EnSX[arc], Num(w[6])) && near(f->EnSY[arc], Num(w[7])) &&
                  near(f->EnEX[arc], Num(w[8])) && near(f->EnEY[arc], Num(w[9])))
          << f->EnSX[arc] << " " << f->EnSY[arc] << " " << f->EnEX[arc] << " " << f->EnEY[arc];
      EXPECT_EQ(f->EnZentaiKaku[arc], 0);
      EXPECT_EQ(f->EnJoutai[arc], kJoutaiPlain);
      EXPECT_EQ(f->EnSenshu[arc], 0);
      EXPECT_EQ(f->EnWhiteFlag[arc], 0);
      EXPECT_EQ(f->EnIro[arc], f->EnIro[1]);
    } else {
      ADD_FAILURE() << "unexpected segment";
    }
  }
  EXPECT_EQ(line, f->SenSaigo);
  EXPECT_EQ(arc, f->EnSaigo);
  EXPECT_GT(arc, 1500);
}

}  // namespace
}  // namespace vn::dxf_bulged_outlines_test
