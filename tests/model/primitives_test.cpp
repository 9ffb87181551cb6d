// The drawing primitives on a recording canvas: what reaches the device, and that each leaves
// the caller's draw style as it found it.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas_fixture.h"
#include "model/primitives.h"
#include "platform/surface.h"

namespace vn::test::primitives_test {
namespace {

class PrimitiveTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    canvas.SetDrawStyle(kCallerStyle);
  }
  void ExpectStyleKept() { EXPECT_EQ(canvas.DrawStyle(), kCallerStyle); }
  static constexpr int kCallerStyle = 2;
};

// ---- lines

TEST_F(PrimitiveTest, ConstructionLineReachesTheDeviceAsOneLineAtTheBandEnds) {
  SenClipPrint(f, -1000000, 10, 1000000, 10, 0xFF, 3, 0);
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(DeviceCalls().size(), 1u);
  ASSERT_EQ(lines.size(), 1u);
  // 2 x 300 either side of the view centre's foot on the line; 4 pixels per unit.
  EXPECT_EQ(lines[0].args, (std::vector<double>{-1800, 410, 3000, 410}));
  EXPECT_EQ(lines[0].draw_style, 3);
  EXPECT_EQ(lines[0].color, 0xFF);
  EXPECT_EQ(f.SenPrintFlag, PrintFlag::Drew);
  ExpectStyleKept();
}

TEST_F(PrimitiveTest, LinesOutsideTheBandAreSkippedAndThoseAtItsEdgeDrawn) {
  struct {
    double x1, y1, x2, y2;
    bool drawn;
  } cases[] = {
      {-10, 600, 10, 600, true},  // exactly 2 view widths from the centre
      {-10, 600.001, 10, 600.001, false},
      {700, 0, 900, 0, false},  // on a line through the view, beyond the band along it
      {-900, 0, -700, 0, false},
  };
  for (const auto& c : cases) {
    canvas.ClearCalls();
    SenClipPrint(f, c.x1, c.y1, c.x2, c.y2, 0xFF, 0, std::atan2(c.y2 - c.y1, c.x2 - c.x1));
    EXPECT_EQ(f.SenPrintFlag, c.drawn ? -1 : 0) << c.x1 << "," << c.y1;
    EXPECT_EQ(canvas.CallsOf("LineTo").size(), c.drawn ? 1u : 0u) << c.x1 << "," << c.y1;
    ExpectStyleKept();
  }
  canvas.ClearCalls();
  SenClipPrint(f, -1000, 0, 10, 0, 0xFF, 0, 0);
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].args[0], (-600 + 150) * 4);  // cut at twice the scale width
  EXPECT_EQ(lines[0].args[2], (10 + 150) * 4);
}

TEST_F(PrimitiveTest, ZeroLengthLineTouchesNothing) {
  canvas.SetForeColor(0x111111);
  SenClipPrint(f, 5, 5, 5, 5, 0xFF, 4, 0);
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_EQ(f.SenPrintFlag, PrintFlag::NotDrawn);
  EXPECT_EQ(canvas.ForeColor(), 0x111111);
  ExpectStyleKept();
}

TEST_F(PrimitiveTest, SenPrintDrawsInTheGivenColourAndLeavesTheStoredOneInPenIro) {
  ++f.SenKazu;
  redim_lines(f, f.SenKazu);
  const std::int32_t i = f.SenKazu;
  f.SenX1[i] = -10, f.SenY1[i] = 0, f.SenX2[i] = 10, f.SenY2[i] = 0;
  f.SenIro[i] = 0xFF00;
  f.SenSenshu[i] = 1;
  SenPrint(f, i, 0);
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].color, 0);
  EXPECT_EQ(lines[0].draw_style, 1);
  EXPECT_EQ(f.PenIro, 0xFF00);
  ExpectStyleKept();
}

// ---- circles and arcs

TEST_F(PrimitiveTest, SmallCirclesAreOneAngleArcAndTheAnglesComeBackReduced) {
  struct {
    double s, e;
    double want_s, want_e;
    float sweep;
  } cases[] = {
      {-90, 90, 270, 450, 180},
      {350, 10, 350, 370, 20},
      {0, 360, 0, 360, 360},
      {720, 45, 0, 45, 45},
  };
  for (const auto& c : cases) {
    canvas.ClearCalls();
    double cx = 0, cy = 0, r = 10, s = c.s, e = c.e;
    EnkoPrint(f, cx, cy, r, 0xFF, s, e, 1);
    EXPECT_EQ(s, c.want_s);
    EXPECT_EQ(e, c.want_e);
    const auto arcs = canvas.CallsOf("AngleArc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].args, (std::vector<double>{600, 450, 40, c.want_s, c.sweep}));
    EXPECT_EQ(arcs[0].draw_style, 1);
    EXPECT_EQ(f.EnPrintFlag, PrintFlag::Drew);
    ExpectStyleKept();
  }
}

TEST_F(PrimitiveTest, CirclesThatCannotShowAreNotDrawn) {
  struct {
    double cx, cy, r, s, e;
  } cases[] = {
      {0, 0, 1000, 0, 360},        // encloses the view
      {500, 0, 100, 0, 360},       // far outside
      {0, 0, 300, 0, 360},         // passes the distance tests, encloses the visible rectangle
      {0, 0, 0, 0, 360},           // no radius
      {0, 0, 10, 30, 30.0000005},  // equal angles
  };
  for (const auto& c : cases) {
    canvas.ClearCalls();
    double cx = c.cx, cy = c.cy, r = c.r, s = c.s, e = c.e;
    EnkoPrint(f, cx, cy, r, 0xFF, s, e, 3);
    EXPECT_TRUE(DeviceCalls().empty()) << c.cx << " " << c.r;
    EXPECT_EQ(f.EnPrintFlag, PrintFlag::NotDrawn) << c.cx << " " << c.r;
    ExpectStyleKept();
  }
}

// A circle goes on to be drawn unless it lies strictly outside the disc of the view width (300)
// about the view centre or strictly encloses it: tangent circles either way go on, and those a
// hair beyond (at the fifteenth digit, which the stored centre and radius keep) and clearly
// beyond do not. Centres on an axis and on 3-4-5 diagonals, where the distance is exact. One
// that goes on has its end points worked out; a small one (under the view width) is drawn, a
// large one only where it crosses the visible rectangle, which one enclosing the disc never
// does.
TEST_F(PrimitiveTest, CirclesAtTheEdgeOfTheViewDiscGoOnUnlessStrictlyBeyondIt) {
  struct {
    double cx, cy, r;
    bool goes_on;
  } cases[] = {
      {400, 0, 100, true},                  // touching it from outside
      {399.999999999999, 0, 100, true},     // overlapping it by a hair
      {400.000000000001, 0, 100, false},    // outside it by a hair
      {400.000001, 0, 100, false},          // outside it
      {0, -400, 100, true},                 // touching, below
      {240, 320, 100, true},                // touching, on the diagonal
      {240.000000000001, 320, 100, false},  // outside by a hair, on the diagonal
      {239.99999, 320, 100, true},
      {50, 0, 350, true},                   // touching it from inside
      {50.000000000001, 0, 350, true},
      {49.999999999999, 0, 350, false},     // enclosing it by a hair
      {50, 0, 350.000000000001, false},
      {50, 0, 351, false},                  // enclosing it
      {30, 40, 350, true},                  // touching from inside, on the diagonal
      {30, 40, 350.00000000001, false},
  };
  for (const auto& c : cases) {
    canvas.ClearCalls();
    f.EnPrintSX = -7;
    double cx = c.cx, cy = c.cy, r = c.r, s = 0, e = 360;
    EnkoPrint(f, cx, cy, r, 0xFF, s, e, 0);
    EXPECT_EQ(f.EnPrintSX != -7, c.goes_on) << c.cx << " " << c.cy << " " << c.r;
    if (c.r < 300) {
      EXPECT_EQ(f.EnPrintFlag, c.goes_on ? PrintFlag::Drew : PrintFlag::NotDrawn)
          << c.cx << " " << c.cy << " " << c.r;
      EXPECT_EQ(DeviceCalls().empty(), !c.goes_on) << c.cx << " " << c.cy << " " << c.r;
    } else {
      EXPECT_TRUE(DeviceCalls().empty()) << c.cx << " " << c.cy << " " << c.r;
    }
  }
}

TEST_F(PrimitiveTest, LargeCircleIsDrawnAsChordsOfItsVisiblePart) {
  double cx = 0, cy = -1100, r = 1000, s = 0, e = 360;
  EnkoPrint(f, cx, cy, r, 0xFF, s, e, 1);
  EXPECT_EQ(f.EnPrintFlag, PrintFlag::Drew);
  const auto polys = canvas.CallsOf("Polyline");
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].args.size(), 2u * 19);  // 81.4 .. 98.6 degrees: 19 chords
  EXPECT_EQ(polys[0].draw_style, 1);
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 1u);  // the closing chord to the exact end
  // The cap runs between the two side edges of the view, at y = -111.3 (pixel 894.5).
  EXPECT_NEAR(polys[0].args[0], 1200, 2);
  EXPECT_NEAR(lines[0].args[2], 0, 2);
  EXPECT_NEAR(lines[0].args[3], (112.5 + 1100 - std::sqrt(1e6 - 150.0 * 150)) * 4, 2);
  EXPECT_NEAR(f.SenKakudo, 81.4, 0.05);  // the second crossing (right edge) turned into an angle
  ExpectStyleKept();
}

TEST_F(PrimitiveTest, LargeCircleWhoseVisiblePartRunsThroughZero) {
  double cx = -1100, cy = 0, r = 1000, s = 0, e = 360;
  EnkoPrint(f, cx, cy, r, 0xFF, s, e, 0);
  const auto polys = canvas.CallsOf("Polyline");
  ASSERT_EQ(polys.size(), 2u);  // 0 .. a1 and a2 .. 360
  for (const auto& p : polys)
    for (std::size_t k = 0; k + 1 < p.args.size(); k += 2) {
      EXPECT_GE(p.args[k], -2);  // every chord point lies at the view's left part
      EXPECT_LE(p.args[k], 200);
      EXPECT_GE(p.args[k + 1], -2);
      EXPECT_LE(p.args[k + 1], 902);
    }
}

TEST_F(PrimitiveTest, LargeArcWithBothEndsInsideIsDrawnWhole) {
  double cx = 0, cy = -390, r = 400, s = 80, e = 100;
  EnkoPrint(f, cx, cy, r, 0xFF, s, e, 0);
  const auto polys = canvas.CallsOf("Polyline");
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].args.size(), 2u * 22);
  EXPECT_NEAR(polys[0].args[0], (400 * std::cos(80 * 3.14159265358979 / 180) + 150) * 4, 1);
}

TEST_F(PrimitiveTest, EnPrintWorksOnThePenVariables) {
  ++f.EnKazu;
  redim_circles(f, f.EnKazu);
  const std::int32_t i = f.EnKazu;
  f.EnCX[i] = 1, f.EnCY[i] = 2, f.EnR[i] = 5;
  f.EnKaishiKaku[i] = 350;
  f.EnShuuryouKaku[i] = 10;
  f.EnSenshu[i] = 4;
  f.PenIro = 0x777777;
  EnPrint(f, i, 0xFF);
  EXPECT_EQ(f.PenCX, 1.0);
  EXPECT_EQ(f.PenR, 5.0);
  EXPECT_EQ(f.PenKaishiKaku, 350.0);
  EXPECT_EQ(f.PenShuuryouKaku, 370.0);
  EXPECT_EQ(f.EnShuuryouKaku[i], 10.0);  // the table keeps its angles
  EXPECT_EQ(f.PenIro, 0x777777);
  EXPECT_EQ(canvas.CallsOf("AngleArc").at(0).draw_style, 4);
}

// ---- points, texts, the origin mark

TEST_F(PrimitiveTest, PointsOnTheEdgeAreNotDrawnAndThePenWidthEndsAtOne) {
  double x = -150, y = 0;
  TenPrint(f, x, y, 0xFF);
  EXPECT_EQ(f.TenPrintFlag, PrintFlag::NotDrawn);
  EXPECT_TRUE(canvas.calls.empty());

  canvas.SetDrawWidth(2);
  x = 0.1 + 0.2;
  y = 1;
  TenPrint(f, x, y, 0xFF);
  EXPECT_EQ(x, 0.3);
  EXPECT_EQ(f.TenPrintFlag, PrintFlag::Drew);
  const auto dots = canvas.CallsOf("PSet");
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0].draw_width, 4);
  EXPECT_EQ(canvas.DrawWidth(), 1);
  ExpectStyleKept();
}

std::int32_t add_text(Form1& f, double height, double angle) {
  ++f.JMojiKazu;
  redim_texts(f, f.JMojiKazu);
  f.MojiKazu = f.JMojiKazu;
  JMojiRecord& r = f.JMojiTable[f.JMojiKazu];
  r.X = 0, r.Y = 0;
  r.Takasa = height;
  r.Kakudo = angle;
  r.HabaHi = 1;
  r.Text = "文字";
  r.Font = "ＭＳ 明朝";
  r.Joutai = 1;
  return f.JMojiKazu;
}

TEST_F(PrimitiveTest, TextsSmallerThanA400thOfTheViewAreNotDrawn) {
  View(0, 0, 400);
  JMojiPrint(f, add_text(f, 1, 0), 0xFF);
  EXPECT_TRUE(canvas.CallsOf("TextOut").empty());
  JMojiPrint(f, add_text(f, 1.01, 0), 0xFF);
  const auto texts = canvas.CallsOf("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "文字");
  EXPECT_EQ(texts[0].font.name, "ＭＳ 明朝");
  EXPECT_EQ(texts[0].font.height, 3);  // 1.01 units at 3 pixels per unit
  EXPECT_EQ(texts[0].font.weight, 100);
  EXPECT_EQ(texts[0].color, 0xFF);
  EXPECT_EQ(f.MojiPrintFlag, PrintFlag::Drew);

  canvas.ClearCalls();
  JMojiPrint(f, add_text(f, 0, 45), 0x00FF00);
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_EQ(f.MojiTakasa, 0.0);  // loaded all the same
  EXPECT_EQ(f.MojiKakudo, 45);
  EXPECT_EQ(f.MojiIro, 0x00FF00);
}

TEST_F(PrimitiveTest, TextAnglesGoToWholeDegreesHalvesToEven) {
  JMojiPrint(f, add_text(f, 10, 30.5), 0xFF);
  EXPECT_EQ(f.MojiKakudo, 30);
  JMojiPrint(f, add_text(f, 10, 31.5), 0xFF);
  EXPECT_EQ(f.MojiKakudo, 32);
  EXPECT_EQ(canvas.CallsOf("TextOut").back().font.escapement, 320);
}

// A text may come from a file at any angle: it is drawn at that angle within one turn (the
// remainders are worked out exactly, by whole multiples of 360), and one that is no number is
// drawn upright instead of failing every redraw.
TEST_F(PrimitiveTest, TextsAtHugeOrNoAnglesAreDrawnWithinOneTurn) {
  const struct {
    double stored;
    int escapement;
  } cases[] = {
      {3e8, 1200},     // 833,333 turns and 120 degrees
      {-1e15, -2800},  // 2,777,777,777,777 turns back and 280 degrees more
      {1e20, 2800},
      {-300000000.5, -1200},  // -120.5 degrees, the half to the even neighbour
      {390, 300},
      {std::nan(""), 0},
      {HUGE_VAL, 0},
      {-HUGE_VAL, 0},
  };
  for (const auto& c : cases) {
    canvas.ClearCalls();
    JMojiPrint(f, add_text(f, 10, c.stored), 0xFF);
    const auto texts = canvas.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u) << c.stored;
    EXPECT_EQ(texts[0].font.escapement, c.escapement) << c.stored;
    EXPECT_EQ(f.MojiKakudo * 10, c.escapement) << c.stored;
  }
}

TEST_F(PrimitiveTest, TextOriginMayLieOneViewWidthLeftOrAboveTheView) {
  f.MojiTakasa = 10;
  f.MojiHabaHi = 0;
  f.MojiText = "A";
  f.MojiKakudo = 0;
  f.MojiX = -150 - 299;  // left of the view, within one view width
  f.MojiY = 0;
  JMojiPrintSub(f, f.picmain);
  EXPECT_EQ(f.MojiPrintFlag, PrintFlag::Drew);
  EXPECT_EQ(f.MojiHabaHi, 1.0);  // a width ratio of 0 is drawn as 1
  f.MojiX = -150 - 301;
  JMojiPrintSub(f, f.picmain);
  EXPECT_EQ(f.MojiPrintFlag, PrintFlag::NotDrawn);
  f.MojiX = 0;
  f.MojiY = -112.5 - 1;  // below the view: not widened there
  JMojiPrintSub(f, f.picmain);
  EXPECT_EQ(f.MojiPrintFlag, PrintFlag::NotDrawn);
}

TEST_F(PrimitiveTest, OriginMarkIsAGreenXOneFiftiethOfTheViewWide) {
  GentenPrint(f);
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].args, (std::vector<double>{588, 462, 612, 438}));  // (-3,-3)-(3,3)
  EXPECT_EQ(lines[1].args, (std::vector<double>{588, 438, 612, 462}));  // (-3,3)-(3,-3)
  EXPECT_EQ(lines[0].color, 65280);
  EXPECT_EQ(lines[0].draw_style, 0);
  ExpectStyleKept();

  canvas.ClearCalls();
  View(1000, 1000, 300);
  GentenPrint(f);
  EXPECT_TRUE(canvas.calls.empty());
  View(0, -112.5, 300);  // the origin on the top edge
  GentenPrint(f);
  EXPECT_TRUE(canvas.calls.empty());
}

}  // namespace
}  // namespace vn::test::primitives_test
