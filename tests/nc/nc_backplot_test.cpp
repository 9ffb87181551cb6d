// The back-plot of NC programs into the drawing: the moves and arcs one block stores, and what
// each machine family's walk makes of its sections, punches and sub-programs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nc/nc_path.h"
#include "nc/nc_read.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::nc_backplot_test {
namespace {

constexpr std::int32_t kYellow = 0x00FFFF, kGreen = 0x00FF00, kWhite = 0xFFFFFF,
                       kMagenta = 0xFF00FF, kCyan = 0xFFFF00;

class NcBackPlot : public testing::Test {
 protected:
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;

  void SetUp() override { NcPathClear(f); }

  // The program lines as a read leaves them, walked by the machine code's walker.
  void Walk(std::uint8_t code, const std::vector<std::string>& lines) {
    NcPathClear(f);
    for (std::size_t i = 0; i < lines.size(); ++i) f.NcGyou[static_cast<long long>(i)] = lines[i];
    const auto count = static_cast<std::int32_t>(lines.size());
    f.NcKishu = code;
    f0_ = {f.SenKazu, f.EnKazu, f.TenKazu};
    if (code == 2 || code == 6) NcFilePrintSibuya(f, count);
    else if (code == 3 || code == 4 || code == 7 || code == 8) NcFilePrintKomatu(f, count);
    else NcFilePrintMitubisi(f, count);
  }
  struct Counts {
    std::int32_t sen = 0, en = 0, ten = 0;
  } f0_;
  std::int32_t NewLines() const { return f.SenKazu - f0_.sen; }
  std::int32_t NewArcs() const { return f.EnKazu - f0_.en; }
  std::int32_t NewPoints() const { return f.TenKazu - f0_.ten; }
  // The k-th line, arc and point stored by the walk (1 the first).
  std::int32_t L(int k) const { return f0_.sen + k; }
  std::int32_t A(int k) const { return f0_.en + k; }
  std::int32_t P(int k) const { return f0_.ten + k; }

  // Whether line i runs between the two points (in either order).
  bool LineIs(std::int32_t i, double x1, double y1, double x2, double y2) const {
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    return (near(f.SenX1[i], x1) && near(f.SenY1[i], y1) && near(f.SenX2[i], x2) &&
            near(f.SenY2[i], y2)) ||
           (near(f.SenX1[i], x2) && near(f.SenY1[i], y2) && near(f.SenX2[i], x1) &&
            near(f.SenY2[i], y1));
  }
};

struct ArcCase {
  const char* what;
  double x1, y1;
  const char* block;
  double cx, cy, r;
  double start, end;  // -1: not checked
  std::int32_t colour;
};

TEST_F(NcBackPlot, AnArcBlockStoresTheArcThroughBothItsEnds) {
  const double fit = std::sqrt(31.0) / std::sqrt(2.0);
  const ArcCase cases[] = {
      {"270 degrees counter-clockwise", 10, 0, "G03X20.Y10.I10.J0", 20, 0, 10, 180, 90, kYellow},
      {"the quarter arc clockwise", 10, 0, "G02X20.Y10.I10.J0", 20, 0, 10, 90, 180, kYellow},
      {"radius 9: the centre fitted on the bisector nearest the guess", 10, 0,
       "G03X20.Y10.I9.J0", 15 + fit, 5 - fit, 9, -1, -1, kYellow},
      {"a full circle from angle 0 keeps the colour", 10, 0, "G03I-5.", 5, 0, 5, 0, 360, kYellow},
      {"another full circle counter-clockwise turns cyan", 10, 0, "G03J5.", 10, 5, 5, 0, 360,
       kCyan},
      {"a clockwise full circle keeps the colour", 0, 0, "G02I-0.5J0", -0.5, 0, 0.5, 0, 360,
       kYellow},
      {"a full circle without I and J has radius 0", 10, 0, "G03X10.Y0.", 10, 0, 0, 0, 360,
       kYellow},
      // A chord longer than the diameter: the radius becomes half the chord, so that the arc
      // meets both ends of the move.
      {"no I and J on a chord: a half circle", 20, 10, "G03X30.Y10.", 25, 10, 5, 180, 360,
       kYellow},
      {"a radius too short for the chord", 0, 0, "G02X10.Y0.I3.J0", 5, 0, 5, 0, 180, kYellow},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.what);
    f.PenX1 = c.x1;
    f.PenY1 = c.y1;
    f.PenIro = kYellow;
    const std::int32_t before = f.EnKazu;
    const bool ccw = std::string(c.block).find("G03") == 0;
    if (ccw) NcG03Print(f, c.block);
    else NcG02Print(f, c.block);
    ASSERT_EQ(f.EnKazu, before + 1);
    const std::int32_t i = f.EnKazu;
    EXPECT_NEAR(f.EnCX[i], c.cx, 1e-9);
    EXPECT_NEAR(f.EnCY[i], c.cy, 1e-9);
    EXPECT_NEAR(f.EnR[i], c.r, 1e-9);
    if (c.start >= 0) {
      EXPECT_NEAR(f.EnKaishiKaku[i], c.start, 1e-9);
      EXPECT_NEAR(f.EnShuuryouKaku[i], c.end, 1e-9);
    }
    EXPECT_EQ(f.EnIro[i], c.colour);
    EXPECT_EQ(f.EnJoutai[i], kJoutaiPlain);
    EXPECT_EQ(f.EnSenshu[i], 0);
    // Both ends of the move lie on the stored circle, at the stored angles.
    const double ex = f.PenX1, ey = f.PenY1;  // the current point moved to the end
    EXPECT_NEAR(std::hypot(c.x1 - f.EnCX[i], c.y1 - f.EnCY[i]), f.EnR[i], 1e-9);
    EXPECT_NEAR(std::hypot(ex - f.EnCX[i], ey - f.EnCY[i]), f.EnR[i], 1e-9);
    const double sx = ccw ? c.x1 : ex, sy = ccw ? c.y1 : ey;
    EXPECT_NEAR(f.EnSX[i], sx, 1e-9);
    EXPECT_NEAR(f.EnSY[i], sy, 1e-9);
    const bool full = f.EnKaishiKaku[i] == 0 && f.EnShuuryouKaku[i] == 360;
    if (f.EnR[i] > 0 && !full) {
      const double a = f.EnKaishiKaku[i] * kPi / 180;
      EXPECT_NEAR(f.EnCX[i] + f.EnR[i] * std::cos(a), sx, 1e-9);
      EXPECT_NEAR(f.EnCY[i] + f.EnR[i] * std::sin(a), sy, 1e-9);
    }
  }
}

TEST_F(NcBackPlot, MovesKeepAnAbsentCoordinateAndRapidsAreWhiteDotted) {
  f.PenX1 = 10;
  f.PenY1 = 20;
  f.PenIro = kYellow;
  f.Senshu = 0;
  NcG01Print(f, "G01X30.");
  ASSERT_EQ(f.SenKazu, 1);
  EXPECT_TRUE(LineIs(1, 10, 20, 30, 20));
  EXPECT_EQ(f.SenIro[1], kYellow);
  EXPECT_EQ(f.SenSenshu[1], 0);
  EXPECT_EQ(f.PenX1, 30);
  NcG00Print(f, "G00Y5.");
  ASSERT_EQ(f.SenKazu, 2);
  EXPECT_TRUE(LineIs(2, 30, 20, 30, 5));
  EXPECT_EQ(f.SenIro[2], kWhite);
  EXPECT_EQ(f.SenSenshu[2], 2);
  EXPECT_EQ(f.PenX1, 30) << "the walker moves the current point after a rapid";
  EXPECT_EQ(f.PenY1, 20);
  // A comment's X is a word whose value is 0; a block without X and Y stores nothing.
  NcG01Print(f, "G01(MAX)");
  EXPECT_TRUE(LineIs(3, 30, 20, 0, 20));
  NcG01Print(f, "G01");
  EXPECT_EQ(f.SenKazu, 3);
  NcTenPrint(f);
  ASSERT_EQ(f.TenKazu, 1);
  EXPECT_EQ(f.TenX[1], 0);
  EXPECT_EQ(f.TenY[1], 20);
}

TEST_F(NcBackPlot, SubProgramMovesAreIncremental) {
  NcSubPoint sp;
  sp.SubGenzaiX = sp.ReturnX = 100;
  sp.SubGenzaiY = sp.ReturnY = 50;
  NcSubG01Print(f, sp, "G01X5.");
  EXPECT_EQ(sp.SubGenzaiX, 105);
  EXPECT_EQ(sp.SubGenzaiY, 50);
  EXPECT_EQ(sp.ReturnX, 105);
  ASSERT_EQ(f.SenKazu, 1);
  EXPECT_TRUE(LineIs(1, 100, 50, 105, 50));
  EXPECT_EQ(f.SenIro[1], kWhite);
  EXPECT_EQ(f.SenSenshu[1], 2);
  NcSubG00Print(f, sp, "G00Y-3.");
  EXPECT_TRUE(LineIs(2, 105, 50, 105, 47));
  EXPECT_EQ(sp.ReturnX, 105);
  EXPECT_EQ(sp.ReturnY, 50);
  NcSubG03Print(f, sp, "G03I-5.");
  ASSERT_EQ(f.EnKazu, 1);
  EXPECT_EQ(f.EnCX[1], 100);
  EXPECT_EQ(f.EnCY[1], 47);
  EXPECT_EQ(f.EnR[1], 5);
  EXPECT_EQ(f.EnKaishiKaku[1], 0);
  EXPECT_EQ(f.EnShuuryouKaku[1], 360);
  EXPECT_EQ(f.EnIro[1], kGreen);
  NcSubG02Print(f, sp, "G02X-5.Y-5.J-5.");
  ASSERT_EQ(f.EnKazu, 2);
  EXPECT_EQ(f.EnCX[2], 105);
  EXPECT_EQ(f.EnCY[2], 42);
  EXPECT_EQ(f.EnKaishiKaku[2], 180);
  EXPECT_EQ(f.EnShuuryouKaku[2], 90);
  EXPECT_EQ(sp.SubGenzaiX, 100);
  EXPECT_EQ(sp.SubGenzaiY, 42);
}

TEST_F(NcBackPlot, ACutSectionColoursItsMovesByTheirWords) {
  Walk(1, {"(#_)%(#_)", "(T)", "G90", "G92X0.Y0.", "M98P9010", "G01X99.Y99.", "G00G40X0.Y0.",
           "M98P9010", "G01G42X10.Y0.", "G01X20.Y0.", "G03X30.Y10.I10.J0", "X40.",
           "G01X50.G40", "M121", "M199", "G00X60.Y0.G40", "M30", "(#_)%(#_)"});
  // The blocks between the origin and the first rapid are not looked at; the rapid to the
  // origin itself stores nothing.
  ASSERT_EQ(NewLines(), 4);
  EXPECT_TRUE(LineIs(L(1), 0, 0, 10, 0));
  EXPECT_EQ(f.SenIro[L(1)], kGreen);
  EXPECT_TRUE(LineIs(L(2), 10, 0, 20, 0));
  EXPECT_EQ(f.SenIro[L(2)], kYellow);
  ASSERT_EQ(NewArcs(), 2);
  EXPECT_NEAR(f.EnCX[A(1)], 30, 1e-9);
  EXPECT_NEAR(f.EnCY[A(1)], 0, 1e-9);
  EXPECT_EQ(f.EnIro[A(1)], kYellow);
  // The mode stays counter-clockwise: "X40." is an arc without I and J.
  EXPECT_NEAR(f.EnCX[A(2)], 35, 1e-9);
  EXPECT_NEAR(f.EnCY[A(2)], 10, 1e-9);
  // "G01X50.G40" has G4 but not G01G4: white dotted.
  EXPECT_TRUE(LineIs(L(3), 40, 10, 50, 10));
  EXPECT_EQ(f.SenIro[L(3)], kWhite);
  EXPECT_EQ(f.SenSenshu[L(3)], 2);
  EXPECT_TRUE(LineIs(L(4), 50, 10, 60, 0));
  EXPECT_EQ(f.SenIro[L(4)], kWhite);
}

TEST_F(NcBackPlot, EveryMitsubishiMachineReadsItsPunches) {
  const std::vector<std::string> program{"(#_)%(#_)", "(T)", "G92X0.Y0.", "G00X5.Y6.",
                                         "M98P9010",  "M121", "M199",     "M30"};
  for (std::uint8_t code : {0, 1, 5, 9}) {
    SCOPED_TRACE(static_cast<int>(code));
    Walk(code, program);
    ASSERT_EQ(NewPoints(), 1);
    EXPECT_EQ(f.TenX[P(1)], 5);
    EXPECT_EQ(f.TenY[P(1)], 6);
    EXPECT_EQ(f.TenIro[P(1)], kWhite);
  }
}

TEST_F(NcBackPlot, TheMarkingMacrosOfEveryMitsubishiModelStartAMarkingSection) {
  for (const char* macro : {"M98P9012", "M98P9080", "M98P9019", "M98P9119"}) {
    SCOPED_TRACE(macro);
    Walk(0, {"(#_)%(#_)", "(T)", "G92X0.Y0.", "G00X0.Y0.", macro, "M110", "G01G40X10.Y0.",
             "M121", "M30"});
    ASSERT_EQ(NewLines(), 1);
    EXPECT_TRUE(LineIs(L(1), 0, 0, 10, 0));
    EXPECT_EQ(f.SenIro[L(1)], kMagenta);
  }
}

TEST_F(NcBackPlot, ACyanCircleTurnsTheRestOfItsMarkingCyan) {
  const struct {
    const char* circle;
    std::int32_t colour;
  } cases[] = {{"G03J5.", kCyan}, {"G03I-5.", kMagenta}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.circle);
    Walk(1, {"(#_)%(#_)", "(T)", "G92X0.Y0.", "G00X0.Y0.", "M98P9012", "G01X10.Y0.", c.circle,
             "G01X20.Y0.", "M121", "M30"});
    ASSERT_EQ(NewLines(), 2);
    ASSERT_EQ(NewArcs(), 1);
    EXPECT_EQ(f.SenIro[L(1)], kMagenta);
    EXPECT_EQ(f.EnIro[A(1)], c.colour);
    EXPECT_EQ(f.SenIro[L(2)], c.colour);
  }
}

TEST_F(NcBackPlot, AMarkingSectionEndedByARapidLosesThatRapid) {
  Walk(1, {"(#_)%(#_)", "(T)", "G92X0.Y0.", "G00X0.Y0.", "M98P9012", "G01X10.Y0.",
           "G00X50.Y50.", "G01X60.Y0.", "M98P9010", "G01X20.Y0.", "M121", "M30"});
  ASSERT_EQ(NewLines(), 2);
  EXPECT_TRUE(LineIs(L(2), 10, 0, 20, 0)) << "the current point stays at the marking's end";
}

TEST_F(NcBackPlot, MitsubishiSubProgramsAreFoundByTheirExactLabel) {
  Walk(1, {"(#_)%(#_)", "(T)", "G92X0.Y0.", "G00X10.Y10.", "M98H10", "G00X30.Y10.", "M30",
           "N100", "G91", "G01X50.", "M99", "N10", "G91", "M98P9010", "G09G01G41X2.",
           "G03I-5.", "M121", "G90", "M99", "(#_)%(#_)"});
  ASSERT_EQ(NewArcs(), 1);
  EXPECT_EQ(f.EnCX[A(1)], 7);
  EXPECT_EQ(f.EnCY[A(1)], 10);
  EXPECT_EQ(f.EnR[A(1)], 5);
  EXPECT_EQ(f.EnIro[A(1)], kGreen);
  ASSERT_EQ(NewLines(), 3);
  EXPECT_TRUE(LineIs(L(2), 10, 10, 12, 10));
  EXPECT_EQ(f.SenIro[L(2)], kWhite);
  // After the call the walk goes on from the x of the last straight move and the call's y.
  EXPECT_TRUE(LineIs(L(3), 12, 10, 30, 10));
}

TEST_F(NcBackPlot, ShibuyaPunchesByMachineCode) {
  const std::vector<std::string> program{"%", "O1000", "G90G92X0.Y0.", "G00X100.Y50.G40",
                                         "M03", "G02I-0.5J0", "M05", "M30", "%"};
  Walk(2, program);
  ASSERT_EQ(NewPoints(), 1);
  EXPECT_EQ(f.TenX[P(1)], 99.5);
  EXPECT_EQ(f.TenY[P(1)], 50);
  EXPECT_EQ(NewArcs(), 0);
  // The clockwise machine's writer puts its punches the same way: they are read back as
  // punches too, not as round parts of 1 mm.
  Walk(6, program);
  ASSERT_EQ(NewPoints(), 1);
  EXPECT_EQ(f.TenX[P(1)], 99.5);
  EXPECT_EQ(f.TenY[P(1)], 50);
  EXPECT_EQ(NewArcs(), 0);
}

TEST_F(NcBackPlot, KomatsuPunchesAndSubProgramCalls) {
  Walk(3, {"%", "O0001(Main)", "G90", "G92X0.Y0.", "M17", "N0003(PUNC)", "G00X100.Y50.",
           "M11B3", "M98P2", "G00X200.Y50.", "M11B3", "M98P5", "M11B3", "M30", "O0002(Sub)",
           "G91", "G00X0.Y0.", "M11T1", "G41", "G01X1.Y0.", "G03X1.Y1.J1.", "G03X-3.Y0.I-1.5",
           "G03X3.Y0.I1.5", "G03X-1.Y-1.I-1.", "G01X-1.Y0.", "G40G00", "M13", "G90", "M99",
           "%"});
  ASSERT_EQ(NewPoints(), 3);
  EXPECT_EQ(f.TenX[P(1)], 100);
  EXPECT_EQ(f.TenIro[P(1)], kWhite);
  EXPECT_EQ(f.TenX[P(2)], 200);
  // The call of a sub-program that is not there draws nothing and leaves the colour green.
  EXPECT_EQ(f.TenX[P(3)], 200);
  EXPECT_EQ(f.TenIro[P(3)], kGreen);
  ASSERT_EQ(NewArcs(), 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.EnIro[A(k)], kGreen);
  EXPECT_EQ(f.EnCX[A(3)], 100.5);
  EXPECT_EQ(f.EnCY[A(3)], 51);
  EXPECT_EQ(f.EnR[A(3)], 1.5);
}

TEST_F(NcBackPlot, AProgramWithoutAnOriginDrawsNothing) {
  Walk(0, {"(#_)%(#_)", "(T)", "G00X10.Y10.", "M98P9010", "G01X20.", "M121", "(#_)%(#_)"});
  EXPECT_EQ(NewLines(), 0);
  EXPECT_EQ(NewArcs(), 0);
}

}  // namespace
}  // namespace vn::test::nc_backplot_test
