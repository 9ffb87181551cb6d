// The contour renderer, the sub-figure renderer and the sketch over contour lists and tables
// written here.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "pattern/pattern_render.h"
#include "state/pattern.h"
#include "support/recording_surface.h"
#include "support/scripted_ui.h"

namespace vn::render_test {
namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr double kPiDialog = 3.14159265358979;

struct Element {  // the expected record
  int shurui;
  double x1, y1, x2, y2, r, from, to, iro;
};

class PatternRender : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Resize(800, 560);
    b->PatGamenHi = 0.75f;
    b->PatGentenXHi = 8;
    b->PatGentenYHi = 1.2;
  }
  void jump(int i, double x, double y, double sub = 0) {
    b->PatIdou[i] = 1, b->PatX[i] = x, b->PatY[i] = y, b->PatSubBangou[i] = sub;
  }
  void to(int i, double x, double y) { b->PatX[i] = x, b->PatY[i] = y; }
  // An arc from the previous vertex; its end vertex follows from the angles.
  void arc(int i, double r, double s, double w) {
    const double cx = b->PatX[i - 1] - r * std::cos(s), cy = b->PatY[i - 1] - r * std::sin(s);
    b->PatHankei[i] = r, b->PatKaishiKaku[i] = s, b->PatKakudo[i] = w;
    to(i, cx + r * std::cos(s + w), cy + r * std::sin(s + w));
  }
  void render(int kazu) { draw_figure(out, *b, s, 100, static_cast<float>(kazu), &ui); }
  void expect_records(const std::vector<Element>& want) {
    ASSERT_EQ(out.PatYousoKazu, static_cast<int>(want.size()));
    for (std::size_t n = 0; n < want.size(); ++n) {
      const PatternElement& e = out.PatYouso[n + 1];
      const Element& w = want[n];
      SCOPED_TRACE(n + 1);
      EXPECT_EQ(e.Shurui, w.shurui);
      EXPECT_NEAR(e.X1, w.x1, 1e-9);
      EXPECT_NEAR(e.Y1, w.y1, 1e-9);
      EXPECT_NEAR(e.X2, w.x2, 1e-9);
      EXPECT_NEAR(e.Y2, w.y2, 1e-9);
      EXPECT_NEAR(e.Hankei, w.r, 1e-9);
      EXPECT_NEAR(e.KaishiKaku, w.from, 1e-9);
      EXPECT_NEAR(e.ShuuryouKaku, w.to, 1e-9);
      EXPECT_EQ(e.Iro, w.iro);
    }
  }
  std::unique_ptr<PatternBuffers> b = std::make_unique<PatternBuffers>();
  PatternState out;
  test::RecordingSurface s;
  test::ScriptedUi ui;
};

TEST_F(PatternRender, EmptyListClearsAndRescalesOnly) {
  out.PatYousoKazu = 7;
  render(0);
  EXPECT_EQ(out.PatYousoKazu, 0);
  EXPECT_EQ(s.CallsOf("Cls").size(), 1u);
  EXPECT_FLOAT_EQ(s.ScaleWidth(), 150);
  EXPECT_FLOAT_EQ(s.ScaleHeight(), -112);  // -Int(0.75 x 150)
  EXPECT_FLOAT_EQ(s.ScaleLeft(), -18);     // -Int(150 / 8)
  EXPECT_FLOAT_EQ(s.ScaleTop(), 94);       // -Int(-112 / 1.2)
}

TEST_F(PatternRender, ApproachLineAfterFirstJumpIsShownNotHandedOver) {
  jump(1, 10, 0);
  to(2, 13, 0);
  to(3, 13, 10);
  render(3);
  const auto lines = s.CallsOf("Line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].args, (std::vector<double>{10, 0, 13, 0}));
  EXPECT_EQ(lines[0].color, kPatYellow);
  expect_records({{-1, 13, 0, 13, 10, 0, 0, 0, kPatYellow}});
}

TEST_F(PatternRender, LineBeforeAnyJumpIsBlackAndStored) {
  to(1, 5, 0);
  render(1);
  expect_records({{-1, 0, 0, 5, 0, 0, 0, 0, 0}});
}

TEST_F(PatternRender, JumpWithSubFigureKeepsTheNextLine) {
  b->PatSubShurui[1] = 1, b->PatSubXNagasa[1] = 20, b->PatSubYNagasa[1] = 20;
  jump(1, 50, 0, 10);
  to(2, 60, 0);
  render(2);
  expect_records(
      {{0, 50, 0, 0, 0, 10, 0, 360, kPatGreen}, {-1, 50, 0, 60, 0, 0, 0, 0, kPatYellow}});
}

// Full circles and near-full circles: colour and record angles.
TEST_F(PatternRender, CircleColoursAndAngles) {
  struct Case {
    const char* name;
    double s, w;
    double iro, from, to;
    std::size_t pieces;
  };
  const Case cases[] = {
      {"clockwise from 0", 0, -kTwoPi, kPatGreen, -360, 0, 1},
      {"clockwise from pi", kPiDialog, -kTwoPi, kPatYellow, -180, 180, 1},
      {"anticlockwise from 0", 0, kTwoPi, kPatCyan, 0, 360, 1},
      {"anticlockwise from pi", kPiDialog, kTwoPi, kPatYellow, 180, 540, 2},
      {"one bit off", 0, std::nextafter(kTwoPi, 7.0), kPatYellow, 0, 360, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b = std::make_unique<PatternBuffers>();
    SetUp();
    s.ClearCalls();
    arc(1, 10, c.s, c.w);
    to(2, b->PatX[1], b->PatY[1] + 5);
    render(2);
    ASSERT_EQ(out.PatYousoKazu, 2);
    const PatternElement& e = out.PatYouso[1];
    EXPECT_EQ(e.Shurui, 0);
    EXPECT_NEAR(e.X1, -10 * std::cos(c.s), 1e-9);
    EXPECT_EQ(e.Hankei, 10);
    EXPECT_EQ(e.Iro, c.iro);
    EXPECT_NEAR(e.KaishiKaku, c.from, 1e-9);
    EXPECT_NEAR(e.ShuuryouKaku, c.to, 1e-9);
    EXPECT_EQ(s.CallsOf("AngleArc").size(), c.pieces);
    EXPECT_EQ(out.PatYouso[2].Iro, c.iro);  // the line after takes the circle's colour
  }
}

TEST_F(PatternRender, TwoJumpsThenArcAndLineStoreTheArcOnly) {
  jump(1, 10, 0);
  jump(2, 20, 0);
  arc(3, 5, 0, kPiDialog / 2);
  to(4, 30, 30);
  render(4);
  ASSERT_EQ(out.PatYousoKazu, 1);
  EXPECT_EQ(out.PatYouso[1].Shurui, 0);
  EXPECT_EQ(out.PatYouso[1].Iro, kPatYellow);
  EXPECT_EQ(s.CallsOf("Line").size(), 1u);
}

TEST_F(PatternRender, ZeroOriginFactorEndsWithTheZukeiBox) {
  b->PatGentenXHi = 0;
  render(0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].prompt.find("zukei"), std::string::npos);
}

// One placed sub-figure at (100, 50), rendered through the contour renderer.
TEST_F(PatternRender, SubFigureRecords) {
  struct Case {
    const char* name;
    double kind, k, s, r;
    std::vector<Element> want;  // all of them, or the first and last when `count` is set
    int count;
  };
  const double g = kPatGreen;
  const Case cases[] = {
      {"round hole", 1, 20, 20, 0, {{0, 100, 50, 0, 0, 10, 0, 360, g}}, 0},
      {"slot along x",
       1,
       30,
       10,
       0,
       {{-1, 100, 55, 90, 55, 0, 0, 0, g},
        {0, 90, 50, 0, 0, 5, 90, 270, g},
        {-1, 90, 45, 110, 45, 0, 0, 0, g},
        {0, 110, 50, 0, 0, 5, 270, 90, g},
        {-1, 110, 55, 100, 55, 0, 0, 0, g}},
       0},
      {"slot along y",
       1,
       10,
       30,
       0,
       {{-1, 105, 50, 105, 60, 0, 0, 0, g},
        {0, 100, 60, 0, 0, 5, 0, 180, g},
        {-1, 95, 60, 95, 40, 0, 0, 0, g},
        {0, 100, 40, 0, 0, 5, 180, 360, g},
        {-1, 105, 40, 105, 50, 0, 0, 0, g}},
       0},
      {"rounded rectangle",
       2,
       40,
       20,
       5,
       {{-1, 120, 50, 120, 55, 0, 0, 0, g}, {-1, 120, 45, 120, 50, 0, 0, 0, g}},
       9},
      {"sharp rectangle",
       2,
       40,
       20,
       0,
       {{-1, 120, 50, 120, 60, 0, 0, 0, g}, {-1, 120, 40, 120, 50, 0, 0, 0, g}},
       5},
      {"scribe line", 3, -30, 15, 0, {{-1, 100, 50, 70, 65, 0, 0, 0, 0}}, 0},
      {"kind 0", 0, 20, 20, 0, {}, 0},
      {"kind 4", 4, 20, 20, 0, {}, 0},
      {"kind 1.5", 1.5, 20, 20, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b = std::make_unique<PatternBuffers>();
    SetUp();
    s.ClearCalls();
    b->PatSubShurui[3] = c.kind, b->PatSubXNagasa[3] = c.k, b->PatSubYNagasa[3] = c.s;
    b->PatSubKadoR[3] = c.r;
    jump(1, 100, 50, 30);
    render(1);
    if (c.count == 0) {
      expect_records(c.want);
    } else {
      ASSERT_EQ(out.PatYousoKazu, c.count);
      const std::vector<Element> ends = {c.want[0], c.want[1]};
      PatternState both;
      both.PatYouso = {{}, out.PatYouso[1], out.PatYouso[static_cast<std::size_t>(c.count)]};
      both.PatYousoKazu = 2;
      std::swap(out, both);
      expect_records(ends);
    }
    EXPECT_EQ(b->PatSubNo, 3);
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(PatternRender, RoundedRectangleLeavesItsRadiusAndTurnsAtEachCorner) {
  b->PatSubShurui[1] = 2, b->PatSubXNagasa[1] = 40, b->PatSubYNagasa[1] = 20;
  b->PatSubKadoR[1] = 5;
  jump(1, 0, 0, 10);
  render(1);
  EXPECT_EQ(b->PatRHankei, 5);
  ASSERT_EQ(out.PatYousoKazu, 9);
  const double arcs[4][4] = {
      {15, 5, 0, 90}, {-15, 5, 90, 180}, {-15, -5, 180, 270}, {15, -5, 270, 0}};
  for (int n = 0; n < 4; ++n) {
    const PatternElement& e = out.PatYouso[static_cast<std::size_t>(2 + 2 * n)];
    EXPECT_EQ(e.Shurui, 0);
    EXPECT_EQ(e.X1, arcs[n][0]);
    EXPECT_EQ(e.Y1, arcs[n][1]);
    EXPECT_EQ(e.KaishiKaku, arcs[n][2]);
    EXPECT_EQ(e.ShuuryouKaku, arcs[n][3]);
  }
}

TEST_F(PatternRender, ScribeLineIsDashedAndBlack) {
  b->PatSubShurui[1] = 3, b->PatSubXNagasa[1] = 30, b->PatSubYNagasa[1] = 0;
  jump(1, 0, 0, 10);
  render(1);
  const auto lines = s.CallsOf("Line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].color, 0);
  EXPECT_EQ(lines[0].draw_style, 1);
  EXPECT_EQ(s.DrawStyle(), 0);
}

TEST_F(PatternRender, SubFigureIndexAboveTableShowsItsBoxAndRenderGoesOn) {
  jump(1, 0, 0, 100010);
  to(2, 10, 0);
  render(2);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].prompt.find("subzukei  "), std::string::npos);
  expect_records({{-1, 0, 0, 10, 0, 0, 0, 0, kPatYellow}});
}

// ---- the sketch

TEST_F(PatternRender, SketchDimensionLeaderAndEnd) {
  render(0);
  s.ClearCalls();
  b->SetumeiMoji[0] = "A", b->SetumeiX1[0] = 100, b->SetumeiY1[0] = 0, b->SetumeiX2[0] = 0;
  b->SetumeiY2[0] = 0, b->SetumeiKaku[0] = 90;
  b->SetumeiMoji[1] = "k", b->SetumeiX1[1] = 0, b->SetumeiY1[1] = -25, b->SetumeiKaku[1] = 45;
  b->SetumeiHikidasi[1] = 5, b->SetumeiX2[1] = kPatNoSecondPoint;
  b->SetumeiMoji[2] = "T", b->SetumeiX1[2] = 7, b->SetumeiY1[2] = 8;
  b->SetumeiX2[2] = kPatNoSecondPoint;
  SetsumeiZuPrint(*b, s, 20, &ui);
  const auto lines = s.CallsOf("Line");
  ASSERT_EQ(lines.size(), 4u);
  const double want[4][4] = {
      {100, 0, 100, 20}, {0, 0, 0, 20}, {100, 15, 0, 15}, {0, -25, 3.5355, -21.4645}};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(lines[n].color, kPatCyan);
    for (int a = 0; a < 4; ++a) EXPECT_NEAR(lines[n].args[a], want[n][a], 1e-4) << n << a;
  }
  const auto texts = s.CallsOf("Print");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "A");
  EXPECT_NEAR(texts[0].args[0], 50, 1e-9);
  EXPECT_NEAR(texts[0].args[1], 20, 1e-9);
  EXPECT_NEAR(texts[1].args[0], 1.7678, 1e-4);
  EXPECT_NEAR(texts[1].args[1], -23.2322, 1e-4);
  EXPECT_EQ(texts[2].args, (std::vector<double>{7, 8}));
  EXPECT_TRUE(out.PatYousoKazu == 0);
}

TEST_F(PatternRender, SketchWithEmptyFirstLabelDrawsNothing) {
  b->SetumeiMoji[1] = "B";
  b->SetumeiX1[1] = 5;
  s.ClearCalls();
  SetsumeiZuPrint(*b, s, 20, &ui);
  EXPECT_TRUE(s.calls.empty());
}

TEST(PatternBuffers, ResetsClearTheFrontOnly) {
  auto b = std::make_unique<PatternBuffers>();
  for (int i : {200, 201}) {
    b->PatX[i] = b->PatY[i] = b->PatHankei[i] = b->PatKakouShurui[i] = 1;
    b->PatIdou[i] = 1, b->PatSubBangou[i] = 10;
  }
  for (int i : {50, 51}) b->PatSubXNagasa[i] = b->SubCX[i] = 2, b->SetumeiMoji[i] = "A";
  b->PatKazu = 9, b->PatSubKazu = 4;
  PatTenClear(*b);
  PatSubClear(*b);
  EXPECT_EQ(b->PatKazu, 0);
  EXPECT_EQ(b->PatSubKazu, 4);
  EXPECT_EQ(b->LoopI, 51);
  EXPECT_EQ(b->PatX[200] + b->PatY[200] + b->PatHankei[200] + b->PatKakouShurui[200], 0);
  EXPECT_EQ(b->PatIdou[200], 0);
  EXPECT_EQ(b->PatX[201], 1);
  EXPECT_EQ(b->PatSubBangou[201], 10);
  EXPECT_EQ(b->PatSubXNagasa[50] + b->SubCX[50], 0);
  EXPECT_TRUE(b->SetumeiMoji[50].empty());
  EXPECT_EQ(b->PatSubXNagasa[51], 2);
  EXPECT_EQ(b->SetumeiMoji[51], "A");
}

}  // namespace
}  // namespace vn::render_test
