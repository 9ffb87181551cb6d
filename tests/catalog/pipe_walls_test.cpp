// The pipe walls of the middle click, checked against the route itself: straight walls at half
// the outside diameter either side of the centre line, ending where the fittings' take-outs
// end; bend walls concentric with the bend and trimmed by the fittings at its ends; the size
// labels and the length of pipe between the fittings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/keyboard_steps.h"
#include "base/numeric.h"
#include "catalog/pipe_walls.h"
#include "piping_harness.h"

namespace vn::test::pipe_walls_test {
namespace {

constexpr double kPi = 3.14159265358979;

struct Seg {
  double x1, y1, x2, y2;
};
struct ArcWall {
  double cx, cy, r, start, end;
};

class PipeWalls : public PipingHarness {
 protected:
  // The middle click near (x, y) on the route; the walls are what it stored.
  void Walls(double x, double y) {
    lines_before_ = f.SenKazu;
    arcs_before_ = f.EnKazu;
    texts_before_ = f.JMojiKazu;
    Press(kMiddleButton, static_cast<float>(x), static_cast<float>(y));
  }
  std::vector<Seg> WallLines() const {
    std::vector<Seg> out;
    for (std::int32_t i = lines_before_ + 1; i <= f.SenKazu; ++i)
      if (f.SenJoutai[i] == kJoutaiNew)
        out.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
    return out;
  }
  std::vector<ArcWall> WallArcs() const {
    std::vector<ArcWall> out;
    for (std::int32_t i = arcs_before_ + 1; i <= f.EnKazu; ++i)
      if (f.EnJoutai[i] == kJoutaiNew)
        out.push_back({f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i]});
    return out;
  }
  std::vector<JMojiRecord> Labels() const {
    std::vector<JMojiRecord> out;
    for (std::int32_t i = texts_before_ + 1; i <= f.JMojiKazu; ++i)
      if (f.JMojiTable[i].Joutai == kJoutaiNew) out.push_back(f.JMojiTable[i]);
    return out;
  }
  // A wall segment with these ends, either way round.
  bool HasLine(double x1, double y1, double x2, double y2) const {
    for (const Seg& s : WallLines()) {
      auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
      if ((near(s.x1, x1) && near(s.y1, y1) && near(s.x2, x2) && near(s.y2, y2)) ||
          (near(s.x1, x2) && near(s.y1, y2) && near(s.x2, x1) && near(s.y2, y1)))
        return true;
    }
    return false;
  }
  // The length label as the walls write it: cut down to one decimal.
  static std::string LengthLabel(double length) {
    return FormatSingle(std::floor(length * 10) / 10) + "L";
  }

  std::int32_t lines_before_ = 0, arcs_before_ = 0, texts_before_ = 0;
};

TEST_F(PipeWalls, ARunWithNothingTakesTheSmallestSize) {
  Line(-100, 0, 100, 0);
  Trace(0, 0);
  f.HaikanBoKei = 0;
  Walls(90, 0);
  EXPECT_EQ(WallLines().size(), 4u);
  EXPECT_TRUE(HasLine(-100, -5.25, 100, -5.25));
  EXPECT_TRUE(HasLine(-100, 5.25, 100, 5.25));
  EXPECT_TRUE(HasLine(-100, -5.25, -100, 5.25));
  EXPECT_TRUE(HasLine(100, -5.25, 100, 5.25));
  std::vector<std::string> texts;
  for (const JMojiRecord& m : Labels()) texts.push_back(m.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"10.5φ", "200L"}));
  EXPECT_EQ(f.HaikanSentaku, 0);
}

// A line, a quarter bend of radius 100 and a line; fittings with a take-out of 40 at both ends
// of the bend.
TEST_F(PipeWalls, WallsEndAtTheTakeOutsAndTheBendIsTrimmedByItsFittings) {
  Line(-200, 0, 0, 0);
  const std::int32_t bend = Circle(0, 100, 100, 270, 360);  // (0, 0) to (100, 100)
  Line(100, 100, 100, 300);
  Trace(-100, 0);
  ASSERT_EQ(f.LoopKazu, 3);
  Choose({9, 0, 60.5f, 0, 0, 40});
  // On the bend near each of its ends (a click on the run would take the same fitting).
  const double k = kPi / 180;
  Place(100 * std::cos(275 * k), 100 + 100 * std::sin(275 * k));
  Place(100 * std::cos(355 * k), 100 + 100 * std::sin(355 * k));
  ASSERT_EQ(Registrations(), 4);
  Walls(-190, 0);

  const double h = 60.5 / 2;
  // The first run: from its open end to 40 short of the bend.
  EXPECT_TRUE(HasLine(-200, -h, -40, -h));
  EXPECT_TRUE(HasLine(-200, h, -40, h));
  EXPECT_TRUE(HasLine(-200, -h, -200, h));
  EXPECT_TRUE(HasLine(-40, -h, -40, h));
  // The last run: from 40 past the bend to its open end.
  EXPECT_TRUE(HasLine(100 - h, 140, 100 - h, 300));
  EXPECT_TRUE(HasLine(100 + h, 140, 100 + h, 300));
  // The bend: two arcs about its centre at r -+ h, each end cut back by 40 along the centre line.
  const double trim = 40 * 180 / (100 * kPi);
  const std::vector<ArcWall> arcs = WallArcs();
  ASSERT_EQ(arcs.size(), 2u);
  for (const ArcWall& a : arcs) {
    EXPECT_NEAR(a.cx, f.EnCX[bend], 1e-9);
    EXPECT_NEAR(a.cy, f.EnCY[bend], 1e-9);
    EXPECT_NEAR(a.start, 270 + trim, 1e-4);
    EXPECT_NEAR(a.end, 360 - trim, 1e-4);
  }
  EXPECT_NEAR(std::max(arcs[0].r, arcs[1].r), 100 + h, 1e-4);
  EXPECT_NEAR(std::min(arcs[0].r, arcs[1].r), 100 - h, 1e-4);
  // Their ends are closed across the pipe.
  for (double a : {270 + trim, 360 - trim})
    EXPECT_TRUE(HasLine((100 + h) * std::cos(a * k), 100 + (100 + h) * std::sin(a * k),
                        (100 - h) * std::cos(a * k), 100 + (100 - h) * std::sin(a * k)))
        << a;

  std::vector<std::string> texts;
  for (const JMojiRecord& m : Labels()) texts.push_back(m.Text);
  const double centre_line = 200 + 200 + 100 * kPi / 2;
  const double take_outs = 4 * 40;
  EXPECT_EQ(texts,
            (std::vector<std::string>{"60.5φ", "60.5φ", LengthLabel(centre_line - take_outs)}));
}

// A fitting stacked behind the one at the joint cuts its own run only, by its whole length.
TEST_F(PipeWalls, AStackedFittingCutsItsOwnRunByItsWholeLength) {
  Line(-200, 0, 0, 0);
  Line(0, 0, 200, 0);
  Trace(-100, 0);
  Choose({9, 0, 60.5f, 0, 0, 40});
  Place(-10, 0);
  Choose({9, 0, 60.5f, 0, 10, 15});
  Place(-10, 0);
  Walls(-190, 0);
  const double h = 60.5 / 2;
  EXPECT_TRUE(HasLine(-200, -h, -65, -h));  // 40 + 10 + 15
  EXPECT_TRUE(HasLine(40, -h, 200, -h));
  std::vector<std::string> texts;
  for (const JMojiRecord& m : Labels()) texts.push_back(m.Text);
  EXPECT_EQ(texts.back(), LengthLabel(400 - 40 - 40 - 25));
}

// The tee 100A x 40A at a straight joint: its run reaches 104.8 either side of the joint (its
// branch only 85.7). The walls of both runs end where the drawn tee's run ends, and a fitting
// stacked behind the tee begins there too.
TEST_F(PipeWalls, TheWallsMeetTheEndsOfAnUnequalTeesRun) {
  Line(-300, 0, 0, 0);
  Line(0, 0, 300, 0);
  Trace(-100, 0);
  const float od = 114.3f;
  Choose({4, 0, od, 48.6f, 104.8f, 85.7f});
  SteelSection.ZaiA = od;
  SteelSection.ZaiB = 48.6f;
  Place(-10, 0);
  ASSERT_NE(f.HaikanSentaku, 0);
  // The run's ends of the tee as drawn: the outline's extreme points along the pipe.
  double lo = 0, hi = 0;
  for (int i = 0; i <= 8; ++i) {
    lo = std::min(lo, static_cast<double>(f.HaikanTen[static_cast<std::size_t>(i)].x));
    hi = std::max(hi, static_cast<double>(f.HaikanTen[static_cast<std::size_t>(i)].x));
  }
  ASSERT_NEAR(lo, -104.8, 1e-3);
  ASSERT_NEAR(hi, 104.8, 1e-3);
  Walls(-290, 0);
  const double h = od / 2;
  EXPECT_TRUE(HasLine(-300, -h, lo, -h));
  EXPECT_TRUE(HasLine(-300, h, lo, h));
  EXPECT_TRUE(HasLine(lo, -h, lo, h));
  EXPECT_TRUE(HasLine(hi, -h, 300, -h));
  EXPECT_TRUE(HasLine(hi, h, 300, h));
  EXPECT_TRUE(HasLine(hi, -h, hi, h));
  std::vector<std::string> texts;
  for (const JMojiRecord& m : Labels()) texts.push_back(m.Text);
  EXPECT_EQ(texts.back(), "390.4L");  // 600 - 2 x 104.8

  // A coupling stacked behind the tee on the first run takes its 10 + 15 beyond the tee's end.
  Choose({9, 0, od, 0, 10, 15});
  Place(-10, 0);
  ASSERT_NE(f.HaikanSentaku, 0);
  Walls(-290, 0);
  EXPECT_TRUE(HasLine(-300, -h, lo - 25, -h));
  EXPECT_TRUE(HasLine(hi, -h, 300, -h));
}

// The size of a run without fittings is taken from the next fitting along the route.
TEST_F(PipeWalls, ARunWithoutFittingsTakesTheSizeOfTheNextFitting) {
  Line(-200, 0, -100, 0);
  Line(-100, 0, 100, 0);
  Line(100, 0, 200, 0);
  Trace(-150, 0);
  ASSERT_EQ(f.LoopKazu, 3);
  Choose({9, 0, 34, 0, 0, 10});
  Place(190, 0);  // the open end of the last run
  f.HaikanBoKei = 60.5f;
  Walls(-190, 0);
  std::vector<std::string> texts;
  for (const JMojiRecord& m : Labels()) texts.push_back(m.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"34φ", "34φ", "34φ", LengthLabel(400 - 10)}));
}

// A U-turn through the 0° direction: the bend's arc is stored from 270 to 90.
TEST_F(PipeWalls, ABendThroughZeroDegreesAddsItsTrueLength) {
  Line(-100, -50, 0, -50);
  const std::int32_t bend = Circle(0, 0, 50, 270, 90);
  ASSERT_GT(f.EnKaishiKaku[bend], f.EnShuuryouKaku[bend]);
  Line(-100, 50, 0, 50);
  Trace(-50, -50);
  ASSERT_EQ(f.LoopKazu, 3);
  Walls(-90, -50);
  const std::vector<JMojiRecord> labels = Labels();
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.back().Text, LengthLabel(200 + 50 * kPi));
}

// With no straight run the length label sits at the middle of the first bend.
TEST_F(PipeWalls, ARouteOfABendOnlyLabelsItsLengthAtTheBend) {
  Circle(0, 0, 50, 0, 90);
  Trace(50 * std::cos(0.3), 50 * std::sin(0.3));
  ASSERT_EQ(f.LoopKazu, 1);
  Walls(50 * std::cos(0.3), 50 * std::sin(0.3));
  const std::vector<JMojiRecord> labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  const JMojiRecord& l = labels.back();
  EXPECT_EQ(l.Text, LengthLabel(50 * kPi / 2));
  EXPECT_NEAR(l.X, 50 * std::cos(kPi / 4), 1e-3);
  EXPECT_NEAR(l.Y, 50 * std::sin(kPi / 4), 1e-3);
}

TEST_F(PipeWalls, AMiddleClickOffTheRouteDrawsNothing) {
  Line(-100, 0, 100, 0);
  Trace(0, 0);
  Line(-100, 80, 100, 80);
  Walls(90, 80);
  EXPECT_TRUE(WallLines().empty());
  EXPECT_TRUE(Labels().empty());
}

TEST_F(PipeWalls, EscTakesBackTheWallsAndLeavesTheFittings) {
  Line(-100, 0, 100, 0);
  Trace(0, 0);
  Choose({});
  Place(90, 0);
  ASSERT_EQ(Texts(), 1);
  Walls(-90, 0);
  ASSERT_EQ(WallLines().size(), 4u);
  KeyEsc(f);
  EXPECT_TRUE(WallLines().empty());
  EXPECT_EQ(Texts(), 1);
  EXPECT_EQ(Registrations(), 1);
}

}  // namespace
}  // namespace vn::test::pipe_walls_test
