// The cutting time of a path: lengths by the state of the beam, pierces, sharp corners, the
// minutes and the prompt text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "nc/nc_conditions.h"
#include "nc/nc_harness.h"
#include "nc/nc_program.h"

namespace vn::test::time_estimate_test {
namespace {

class TimeEstimate : public NcHarness {
 protected:
  void SetUp() override {
    NcHarness::SetUp();
    f.NcSetsudanSokudo[0] = 1500;
    f.NcSetsudanSokudo[1] = 6000;
    f.NcKegakiSokudo = 4000;
    NcJouken(f).NcPiasJikan = 10;
    NcJouken(f).NcLossJikan = 0;
  }
  // The path of the given elements after the origin.
  void SetPath(const std::vector<Element>& els) {
    NcPathClear(f);
    f.NcPathKosuu = static_cast<std::int32_t>(els.size());
    NcPathReDim(f);
    for (std::size_t k = 0; k < els.size(); ++k) {
      const long long i = static_cast<long long>(k) + 1;
      f.NcIdou[i] = els[k].idou;
      f.NcShurui[i] = els[k].kind;
      f.NcXSuuchi[i] = els[k].x;
      f.NcYSuuchi[i] = els[k].y;
      f.NcHankei[i] = els[k].r;
      f.NcKaishiKaku[i] = els[k].start;
      f.NcKakudo[i] = els[k].sweep;
    }
    f.NcPathKazu = static_cast<float>(els.size());
  }
  // A rapid move to (0, 0), an outer lead-in of length 5 and two cuts of 10 in the directions
  // a1 and a2 (degrees): the only turn is the one between the two cuts.
  void Turn(double a1, double a2) {
    const double r1 = a1 * kPiT / 180, r2 = a2 * kPiT / 180;
    const double x2 = 5 * std::cos(r1), y2 = 5 * std::sin(r1);
    const double x3 = x2 + 10 * std::cos(r1), y3 = y2 + 10 * std::sin(r1);
    SetPath({Rapid(0, 0), Lead(x2, y2, 1), Cut(x3, y3),
             Cut(x3 + 10 * std::cos(r2), y3 + 10 * std::sin(r2))});
  }
  float Minutes() const { return NcJouken(const_cast<Form1&>(f)).NcGoukeiJikan; }
};

TEST_F(TimeEstimate, WorkedPathGivesItsLengthsPierceAndMinutes) {
  SetPath({Rapid(100, 0), Lead(103, 0, 1), Cut(153, 0)});
  // Whatever colour the drawing left in the pen, the walk starts cutting and leaves the pen.
  for (const std::int32_t pen : {kRedC, 0xFF0000, kWhiteC}) {
    SCOPED_TRACE(pen);
    f.PenIro = pen;
    NcJikanKeisan(f);
    EXPECT_FLOAT_EQ(f.NcOkuriNagasa, 100);
    EXPECT_FLOAT_EQ(f.NcCutNagasa, 53);
    EXPECT_FLOAT_EQ(f.NcKegakiNagasa, 0);
    EXPECT_EQ(NcJouken(f).NcPiasKazu, 1);
    const double t = 53.0 / 1500 + 100.0 / 6000 + 13.0 / 60;
    EXPECT_NEAR(t, 0.2687, 5e-5);
    EXPECT_FLOAT_EQ(Minutes(), 0.26f);
    EXPECT_EQ(f.PenIro, pen);
  }
}

TEST_F(TimeEstimate, SharpCornersByTheTurnBetweenTwoElements) {
  // Every pierce and every sharp corner costs the stop time: 600 s is 10 minutes each, far
  // above the rest of the time, so the tens of minutes count them.
  NcJouken(f).NcLossJikan = 600;
  NcJouken(f).NcPiasJikan = 0;
  struct Case {
    const char* name;
    double a1, a2;
    int corners;
  };
  const Case cases[] = {
      {"a right angle", 0, 90, 1},
      {"60 degrees", 0, 60, 0},
      {"76 degrees", 0, 76, 1},
      {"75 degrees", 0, 75, 0},
      {"across the negative x axis by the plain difference", 170, -170, 1},
      {"straight on", 30, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Turn(c.a1, c.a2);
    NcJikanKeisan(f);
    EXPECT_EQ(static_cast<int>(Minutes() / 10), 1 + c.corners);
  }
  // A straight cut into an arc turns by the arc's start angle plus a quarter turn.
  for (const auto& [start, corners] : {std::pair{3 * kPiT / 2, 0}, std::pair{0.0, 1}}) {
    SCOPED_TRACE(start);
    SetPath({Rapid(0, 0), Lead(5, 0, 1), Cut(15, 0), ArcCut(15, 0, 10, start, 2 * kPiT)});
    NcJikanKeisan(f);
    EXPECT_EQ(static_cast<int>(Minutes() / 10), 1 + corners);
  }
}

TEST_F(TimeEstimate, AnArcLeavesAlongItsOwnDirection) {
  NcJouken(f).NcLossJikan = 600;
  NcJouken(f).NcPiasJikan = 0;
  // A straight cut of 10 heading `heading` degrees from (15, 0), then an arc of radius 10 that
  // starts there at the angle `start` (degrees, seen from its centre) and sweeps `sweep`.
  struct Case {
    const char* name;
    double heading, start, sweep;
    int corners;
  };
  const Case cases[] = {
      {"clockwise on along +x, centre below", 0, 90, -90, 0},
      {"counter-clockwise on along +x, centre above", 0, 270, 90, 0},
      {"clockwise on along -x, centre above", 180, 270, -90, 0},
      {"clockwise back against the cut", 0, 270, -90, 1},
      {"counter-clockwise back against the cut", 0, 90, 90, 1},
      {"clockwise across the cut", 0, 180, -90, 1},
      {"counter-clockwise, a turn of 1 degree over the negative x axis", -179, 90, 90, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double h = c.heading * kPiT / 180, a = c.start * kPiT / 180, w = c.sweep * kPiT / 180;
    const double x0 = 15 - 10 * std::cos(h), y0 = -10 * std::sin(h);
    const double cx = 15 - 10 * std::cos(a), cy = -10 * std::sin(a);
    // The lead-in runs on in the cut's own direction, so it adds no turn of its own.
    SetPath({Rapid(x0 - 5 * std::cos(h), y0 - 5 * std::sin(h)), Lead(x0, y0, 1), Cut(15, 0),
             ArcCut(cx + 10 * std::cos(a + w), cy + 10 * std::sin(a + w), 10, a, w)});
    NcJikanKeisan(f);
    EXPECT_EQ(static_cast<int>(Minutes() / 10), 1 + c.corners);
  }
}

TEST_F(TimeEstimate, ArcsHolesAndMarkingAddTheirLengths) {
  // A clockwise quarter and its counter-clockwise twin cut the same length.
  for (const double sweep : {-kPiT / 2, kPiT / 2}) {
    SetPath({Rapid(10, 0), Lead(12, 0, 1), ArcCut(0, 12, 12, 0, sweep)});
    NcJikanKeisan(f);
    EXPECT_NEAR(f.NcCutNagasa, 2 + 12 * kPiT / 2, 1e-4);
  }
  // A rapid move to a hole of diameter 10 with a lead of 3: its lead, its circumference and a
  // pierce, whatever the beam was doing.
  SetPath({Rapid(10, 0), Lead(20, 0, 2), Cut(30, 0), Rapid(50, 0)});
  f.NcAnaBangou[4] = 10;
  f.NcAnaKei[1] = 10;
  f.NcAnaJouken[1] = 3;
  NcJikanKeisan(f);
  // The opening element is walked in the state before it; the cut after it marks.
  EXPECT_NEAR(f.NcCutNagasa, 10 + 3 + 10 * kPiT, 1e-4);
  EXPECT_FLOAT_EQ(f.NcKegakiNagasa, 10);
  EXPECT_FLOAT_EQ(f.NcOkuriNagasa, 30);
  EXPECT_EQ(NcJouken(f).NcPiasKazu, 1);
  // A marking arc that opens its own contour marks.
  SetPath({Rapid(10, 0), ArcCut(10, 0, 5, 0, 2 * kPiT, 2)});
  NcJikanKeisan(f);
  EXPECT_NEAR(f.NcKegakiNagasa, 10 * kPiT, 1e-4);
  EXPECT_FLOAT_EQ(f.NcCutNagasa, 0);
}

TEST_F(TimeEstimate, ShortPathKeepsTheLastResultsAndMinutesAreCutToHundredths) {
  f.NcSetsudanSokudo[0] = 1000;
  struct Case {
    double cut;
    float minutes;
  };
  for (const Case c : {Case{1239, 1.23f}, Case{999, 0.99f}, Case{1500, 1.5f}}) {
    SCOPED_TRACE(c.cut);
    SetPath({Rapid(0, 0), Cut(c.cut, 0)});
    NcJikanKeisan(f);
    EXPECT_FLOAT_EQ(Minutes(), c.minutes);
  }
  EXPECT_NE(NcJikanText(f).find("\r\n"), std::string::npos);
  const std::string text = NcJikanText(f);
  const std::string end = "  合計時間 1.5分(90秒)";
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
  SetPath({Rapid(500, 0)});
  NcJikanKeisan(f);
  EXPECT_FLOAT_EQ(f.NcCutNagasa, 1500);
  EXPECT_FLOAT_EQ(Minutes(), 1.5f);
}

TEST_F(TimeEstimate, TextNamesLengthsConditionsAndKeepsThePierceFraction) {
  NcJouken(f).NcPiasJikan = 0.2f;
  NcJouken(f).NcLossJikan = 1.5f;
  SetPath({Rapid(100, 0), Lead(103, 0, 1), Cut(153, 0)});
  NcJikanHyouji(f);
  EXPECT_EQ(Prompt(),
            "カット長さ  53mm  送り長さ 100mm  けがき長さ　0mm\r\n"
            "切断速度 1500   ケガキ速度 4000   送り速度 6000   ピアス時間 0.2秒  ロス時間 1.5 秒"
            "  合計時間 0.13分(7.8秒)");
}

TEST_F(TimeEstimate, ASpeedOfZeroFailsTheEstimate) {
  SetPath({Rapid(100, 0), Lead(103, 0, 1), Cut(153, 0)});
  f.NcSetsudanSokudo[1] = 0;
  try {
    NcJikanKeisan(f);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrDivisionByZero);
  }
}

}  // namespace
}  // namespace vn::test::time_estimate_test
