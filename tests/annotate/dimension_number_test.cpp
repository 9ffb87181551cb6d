#include <string>

#include "annotate/dimension_harness.h"

namespace vn::test::dimension_number_test {
namespace {

class DimensionNumber : public DimensionHarness {
 protected:
  // The number of record (kind, 1) drawn with the digits box at `digits`.
  std::string Number(std::int16_t kind, const std::string& value, const std::string& digits,
                     const std::string& moji = "") {
    SunpouRecord& d = f.SunpouHyou(kind, 1);
    d.Joutai = 1;
    d.P2 = {0, 0};
    d.Bairitu = 5;
    d.ChiMoji = SunpouChiMojiText(value);
    d.Moji = moji;
    keta.SetText(digits);
    SunpouSuujiSet(f, kind, d.Bairitu / 40, 1, f.SunpouMojiIro);
    return f.MojiText;
  }
};

TEST_F(DimensionNumber, DecimalsRoundingSymbolsAndExtraText) {
  struct Case {
    std::int16_t kind;
    const char* value;
    const char* digits;
    const char* moji;
    const char* text;
  } cases[] = {
      {1, "12", "2", "", "12.00"},
      {1, "12.345", "2", "", "12.35"},  // half up
      {1, "12.5", "0", "", "13"},
      {1, "0.5", "0", "", "1"},
      {3, "123456789", "1", "", "123456800.0"},  // single precision: 7 significant digits
      {5, "45", "1", "", "45.0°"},
      {5, "45", "2", "", "45.0°"},
      {5, "45.5", "1", "", "45.500°"},
      {5, "45.5", "4", "", "45.5000°"},
      {6, "20", "1", "", "φ20.0"},
      {7, "5", "1", "", "R5.0"},
      {1, "10", "1", "M,深", "M10.0深"},
      {1, "10", "1", "TYP", "10.0TYP"},
      {1, "10", "7", "", "10.00000"},  // the box corrected to 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " / " + c.digits);
    SetUp();
    EXPECT_EQ(Number(c.kind, c.value, c.digits, c.moji), c.text);
  }
  EXPECT_EQ(keta.Text(), "5");
}

TEST_F(DimensionNumber, TextAngleIsNeverUpsideDown) {
  struct Case {
    double b;
    std::int32_t angle;
  } cases[] = {{270, 450}, {300, 300}, {110, 110}, {111, 291}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    SetUp();
    f.SunpouHyou(2, 1).B = c.b;
    Number(2, "10", "1");
    EXPECT_EQ(f.MojiKakudo, c.angle);
  }
}

TEST_F(DimensionNumber, HeightPlacementAndTolerance) {
  // Height 1.25 x Bairitu; centred on P2 along the text, standing on the line through it.
  Number(1, "10", "1");
  EXPECT_DOUBLE_EQ(f.MojiTakasa, 6.25);
  // '10.0' is 4 bytes: half width 6.25 for the text at 0 degrees.
  EXPECT_DOUBLE_EQ(f.MojiX, -6.25);
  EXPECT_DOUBLE_EQ(f.MojiY, 6.25);
  auto texts = [&] {
    std::vector<std::string> t;
    for (const auto& c : canvas.calls)
      if (c.op == "TextOut") t.push_back(c.text);
    return t;
  };
  struct Case {
    double up, low;
    std::vector<std::string> drawn;
  } cases[] = {{0.1, -0.1, {"10.0", "±0.1"}},
               {0.2, 0, {"10.0", "+0.2", "0"}},
               {0, 0, {"10.0"}},
               {0.1, 0.1, {"10.0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.up);
    SetUp();
    f.SunpouHyou(1, 1).P8 = {c.up, c.low};
    canvas.ClearCalls();
    Number(1, "10", "1");
    EXPECT_EQ(texts(), c.drawn);
  }
}

TEST_F(DimensionNumber, NumbersOutsideTheWidenedViewAreNotDrawn) {
  // The view is 300 wide about the origin: right edge 150, widened by a view width left and up.
  struct Case {
    double x, y;
    bool drawn;
  } cases[] = {{151, 0, false}, {-400, 0, true}, {-451, 0, false}, {0, 350, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    SetUp();
    SunpouRecord& d = f.SunpouHyou(1, 1);
    d.Joutai = 1;
    d.P2 = {c.x, c.y};
    d.Bairitu = 5;
    d.P7.X = 2;
    d.ChiMoji = SunpouChiMojiText("10");
    canvas.ClearCalls();
    SunpouSuujiKetaPrint(f, 1, d.Bairitu / 40, 1, f.SunpouMojiIro);
    EXPECT_EQ(canvas.CallsOf("TextOut").empty(), !c.drawn);
  }
}

}  // namespace
}  // namespace vn::test::dimension_number_test

namespace vn::test::dimension_number_test {
namespace {

TEST_F(DimensionNumber, ValueFactorScalesTheShownValueButZeroIsNotApplied) {
  f.SunpouChiBairitu = 2.0f;
  EXPECT_EQ(Number(1, "10", "1"), "20.0");
  EXPECT_EQ(f.SunpouHyou(1, 1).ChiMoji, SunpouChiMojiText("20"));
  f.SunpouChiBairitu = 0.0f;
  EXPECT_EQ(Number(1, "10", "1"), "10.0");
}

TEST_F(DimensionNumber, TheNumberOfAnArcLengthOrAngleStandsOnItsArc) {
  // On the arc kinds the number stands C from the centre P2 in direction A; on the others at P2.
  // The view is 300 wide about the origin: right edge 150.
  struct Case {
    std::int16_t kind;
    double p2x, c, a;
    bool drawn;
  } cases[] = {
      {SunpouShurui::Angle, 200, 100, 180, true},        // on its arc at (100, 0)
      {SunpouShurui::ArcLength, 200, 100, 180, true},    // the same
      {SunpouShurui::Horizontal, 200, 100, 180, false},  // at P2 (200, 0)
      {SunpouShurui::ArcLength, 0, 200, 0, false},       // on its arc at (200, 0)
      {SunpouShurui::Diameter, 0, 200, 0, true},         // at P2 (0, 0)
  };
  auto record = [&](std::int16_t kind, double p2x, double p2y, double c, double a) {
    SunpouRecord& d = f.SunpouHyou(kind, 1);
    d.Joutai = 1;
    d.P2 = {p2x, p2y};
    d.C = c;
    d.A = a;
    d.B = 0;
    d.Bairitu = 5;
    d.P7.X = 2;
    d.ChiMoji = SunpouChiMojiText("10");
    canvas.ClearCalls();
    SunpouSuujiKetaPrint(f, kind, d.Bairitu / 40, 1, f.SunpouMojiIro);
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    SetUp();
    record(k.kind, k.p2x, 0, k.c, k.a);
    EXPECT_EQ(canvas.CallsOf("TextOut").empty(), !k.drawn);
  }
  // An angle about (10, 20) with its arc 50 below: the text runs at A + 90 = 360 degrees,
  // centred on (10, -30) and standing on it. '10.0°' is 6 bytes: half width 6.25 * 6 / 4.
  SetUp();
  record(SunpouShurui::Angle, 10, 20, 50, 270);
  EXPECT_EQ(f.MojiText, "10.0°");
  EXPECT_NEAR(f.MojiX, 10 - 9.375, 1e-9);
  EXPECT_NEAR(f.MojiY, -30 + 6.25, 1e-9);
}

TEST_F(DimensionNumber, ADigitsBoxWithoutANumberKeepsTheDimensionsDecimals) {
  EXPECT_EQ(Number(1, "12.345", "2"), "12.35");
  for (const char* word : {"abc", "", "二"}) {
    SCOPED_TRACE(word);
    keta.SetText(word);
    SunpouRecord& d = f.SunpouHyou(1, 1);
    SunpouSuujiSet(f, 1, d.Bairitu / 40, 1, f.SunpouMojiIro);
    EXPECT_EQ(f.MojiText, "12.35");
    EXPECT_TRUE(ui.messages.empty());
  }
}

}  // namespace
}  // namespace vn::test::dimension_number_test
