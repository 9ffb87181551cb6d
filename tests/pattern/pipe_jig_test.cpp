// The pipe receiving jig: its sample, the button's build from the boxes, the geometry of random
// sizes, the zero-diameter notch at the hand-over, and a failed build that offers nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pattern/form3.h"
#include "pattern/jig_washer_ring.h"
#include "pattern/pattern_render.h"
#include "pattern/dialog_harness.h"

namespace vn::test::pipe_jig_test {
namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr double kPiDialog = 3.14159265358979;

using PipeJigTest = PatternPartTest;

TextBox& box(Form3& d, const char* name) { return *d.w->boxes[name]; }

void type_jig(Form3& d, const char* a, const char* b, const char* dd, const char* x,
              const char* y) {
  box(d, "texta").SetText(a);
  box(d, "textb").SetText(b);
  box(d, "textd").SetText(dd);
  box(d, "Textx").SetText(x);
  box(d, "Texty").SetText(y);
}

TEST_F(PipeJigTest, SampleGivesTheNotchOfTheDefaultPipe) {
  std::string letters;
  open([&](Form3& d) {
    d.w->mnuview->Click();
    d.w->menu_items["menujig"]->Click();
    const double cx = 60;
    // The notch's half-width at the top, its angle and where its sides meet the pipe.
    EXPECT_NEAR(d.PatX[7] - cx, 21.9089023, 1e-7);
    EXPECT_NEAR(kTwoPi - d.PatKaishiKaku[9], 1.4797615, 1e-7);
    EXPECT_NEAR(d.PatX[8] - cx, 1.8181818, 1e-7);
    EXPECT_NEAR(-10 - d.PatY[8], 19.9171839, 1e-7);
    const double want[][2] = {{81.909, -10}, {61.818, -29.917}, {58.182, -29.917}, {38.091, -10}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(d.PatX[7 + i], want[i][0], 5e-4) << 7 + i;
      EXPECT_NEAR(d.PatY[7 + i], want[i][1], 5e-4) << 7 + i;
    }
    EXPECT_EQ(d.PatPathKazu, 16);
    EXPECT_EQ(d.PatKakouShurui[2], 2);  // the centre line is marked
    EXPECT_EQ(d.PatKakouShurui[4], 1);  // the lead-in
    for (int i : {1, 3, 16}) EXPECT_EQ(d.PatIdou[i], 1) << i;
    EXPECT_EQ(d.PatX[16], 110);
    EXPECT_EQ(d.PatGamenHaba, 200);  // A = B: twice B
    EXPECT_EQ(d.PatGentenXHi, 4);
    EXPECT_EQ(d.PatGentenYHi, 4);
    letters = PrintedOnPreview(d);
    EXPECT_TRUE(d.SetumeiMoji[0].empty());  // the sketch's rows go once it is drawn
    for (const char* l : {"lbla", "lblb", "lbld", "lblx", "lbly"})
      EXPECT_TRUE(d.w->labels[l]->Visible()) << l;
    EXPECT_EQ(d.w->labels["lbld"]->Caption(), "Dパイプ直径");
    EXPECT_EQ(d.w->labels["lblx"]->Caption(), "X寸法");
    EXPECT_TRUE(box(d, "Texty").Visible());
    EXPECT_TRUE(d.w->figure_buttons["CMDPIPEJIG"]->Visible());
    EXPECT_FALSE(d.w->frames["Frame3"]->Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), &box(d, "texta"));
    EXPECT_EQ(d.PatZukeiAri, 0);
  });
  EXPECT_EQ(letters, "ABdXY");
  // The centre line and the lead-in are shown but not handed over.
  ASSERT_EQ(f.PatYousoKazu, 11);
  int lines = 0, arcs = 0;
  for (int i = 1; i <= 11; ++i) {
    const PatternElement& e = f.PatYouso[i];
    EXPECT_EQ(e.Iro, kPatYellow) << i;
    (e.Shurui == 0 ? arcs : lines) += 1;
  }
  EXPECT_EQ(lines, 7);
  EXPECT_EQ(arcs, 4);
  const PatternElement& notch = f.PatYouso[5];
  ASSERT_EQ(notch.Shurui, 0);
  EXPECT_NEAR(notch.X1, 60, 1e-9);
  EXPECT_NEAR(notch.Y1, -10, 1e-9);
  EXPECT_NEAR(notch.Hankei, 20, 1e-9);
  EXPECT_NEAR(notch.KaishiKaku, 264.784, 5e-4);
  EXPECT_NEAR(notch.ShuuryouKaku, 275.216, 5e-4);
  const double corners[][2] = {{0, 90}, {90, 180}, {180, 270}};
  int c = 0;
  for (int i = 1; i <= 11; ++i) {
    const PatternElement& e = f.PatYouso[i];
    if (e.Shurui != 0 || e.Hankei != 2) continue;
    ASSERT_LT(c, 3);
    EXPECT_NEAR(e.KaishiKaku, corners[c][0], 1e-9);
    EXPECT_NEAR(e.ShuuryouKaku, corners[c][1], 1e-9);
    ++c;
  }
  EXPECT_EQ(c, 3);
}

struct BuildCase {
  const char *a, *b, *d, *x, *y;
  double haba;
};

TEST_F(PipeJigTest, ButtonBuildsTheTypedSizesAndOffersTheNcOutput) {
  const BuildCase cases[] = {
      {"100", "100", "40", "10", "-10", 200},
      {"150", "80", "30", "0", "5", 300},
      {"60", "90", "20", "-5", "0", 180},
  };
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    open([&](Form3& d) {
      d.w->mnuview->Click();
      d.w->menu_items["menujig"]->Click();
      type_jig(d, c.a, c.b, c.d, c.x, c.y);
      d.PatSubKazu = 2;
      d.w->figure_buttons["CMDPIPEJIG"]->Click();
      const double a = std::stod(c.a), b = std::stod(c.b), y = std::stod(c.y);
      const double cx = a / 2 + std::stod(c.x), r = std::stod(c.d) / 2;
      EXPECT_EQ(d.PatPathKazu, 16);
      EXPECT_EQ(d.PatGamenHaba, c.haba);
      EXPECT_EQ(d.PatX[2], a / 2);
      EXPECT_EQ(d.PatY[2], -b);
      EXPECT_EQ(d.PatY[3], -b - 3);
      EXPECT_EQ(d.PatX[15], a);
      EXPECT_EQ(d.PatY[15], -b);
      EXPECT_NEAR(d.PatHankei[9], r, 1e-12);
      EXPECT_NEAR(std::hypot(d.PatX[8] - cx, d.PatY[8] - y), r, 1e-9);
      EXPECT_NEAR(std::hypot(d.PatX[9] - cx, d.PatY[9] - y), r, 1e-9);
      EXPECT_EQ(d.PatSubKazu, 0);
      EXPECT_TRUE(d.w->frames["Frame3"]->Visible());
      EXPECT_TRUE(d.w->frames["Frame4"]->Visible());
      EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
      EXPECT_EQ(d.PatZukeiAri, -1);
    });
  }
}

// The unit direction of the line element i.
std::pair<double, double> direction(const PatternBuffers& b, int i) {
  const double dx = b.PatX[i] - b.PatX[i - 1], dy = b.PatY[i] - b.PatY[i - 1];
  const double len = std::hypot(dx, dy);
  return {dx / len, dy / len};
}

TEST(PipeJigGeometry, RandomSizesGiveClosedArcsAndTangentCorners) {
  std::mt19937 rng(83);
  std::uniform_real_distribution<double> size(40, 400), depth(10, 300), top(-5, 30);
  auto b = std::make_unique<PatternBuffers>();
  for (int run = 0; run < 200; ++run) {
    const double a = size(rng), bb = depth(rng), y = top(rng);
    const double d0 = std::uniform_real_distribution<double>(1, a / 3)(rng);
    const double x = std::uniform_real_distribution<double>(-a / 8, a / 8)(rng);
    SCOPED_TRACE(run);
    PipeJigSakusei(*b, a, bb, d0, x, y);
    for (int i : {6, 9, 12, 14}) ExpectArcEndsAtItsVertex(*b, i);
    // A counter-clockwise corner: the side before runs along the start tangent, the side after
    // along the end tangent.
    for (int i : {6, 12, 14}) {
      const double s = b->PatKaishiKaku[i], e = s + b->PatKakudo[i];
      const auto [ix, iy] = direction(*b, i - 1);
      const auto [ox, oy] = direction(*b, i + 1);
      EXPECT_NEAR(ix, -std::sin(s), 1e-9) << i;
      EXPECT_NEAR(iy, std::cos(s), 1e-9) << i;
      EXPECT_NEAR(ox, -std::sin(e), 1e-9) << i;
      EXPECT_NEAR(oy, std::cos(e), 1e-9) << i;
    }
    // The notch arc is centred on the pipe's centre and runs clockwise under it.
    const double r = b->PatHankei[9], s = b->PatKaishiKaku[9];
    EXPECT_NEAR(b->PatX[8] - r * std::cos(s), a / 2 + x, 1e-9);
    EXPECT_NEAR(b->PatY[8] - r * std::sin(s), y, 1e-9);
    EXPECT_LT(b->PatKakudo[9], 0);
    EXPECT_NEAR(b->PatKakudo[9], 2 * (kTwoPi - s) - kPiDialog, 1e-12);
  }
}

TEST_F(PipeJigTest, ZeroDiameterGivesAPointNotchThatTheDrawingRefuses) {
  open([&](Form3& d) {
    d.w->mnuview->Click();
    d.w->menu_items["menujig"]->Click();
    type_jig(d, "100", "100", "0", "10", "-10");
    d.w->figure_buttons["CMDPIPEJIG"]->Click();
    EXPECT_EQ(d.PatHankei[9], 0);
    for (int i = 7; i <= 10; ++i) {
      EXPECT_EQ(d.PatX[i], 60) << i;
      EXPECT_EQ(d.PatY[i], -10) << i;
    }
    d.w->CmdNcDraw->Press();
  });
  // The notch's sides and its arc are handed over as lines of no length.
  ASSERT_EQ(f.PatYousoKazu, 11);
  EXPECT_EQ(f.PatYouso[6].Shurui, -1);
  EXPECT_EQ(f.PatYouso[6].X1, f.PatYouso[6].X2);
  EXPECT_EQ(f.PatYouso[6].Y1, f.PatYouso[6].Y2);
  EXPECT_EQ(f.EnSaigo, 3);
  EXPECT_EQ(f.SenSaigo, 5);  // the three lines of no length are refused
}

TEST_F(PipeJigTest, FailedBuildShowsTheErrorBoxAndOffersNoNcOutput) {
  for (bool built_before : {false, true}) {
    SCOPED_TRACE(built_before);
    open([&](Form3& d) {
      d.w->mnuview->Click();
      d.w->menu_items["menujig"]->Click();
      if (built_before) {
        type_jig(d, "100", "100", "40", "10", "-10");
        d.w->figure_buttons["CMDPIPEJIG"]->Click();
        d.w->frames["Frame3"]->SetVisible(false);
        d.w->frames["Frame4"]->SetVisible(false);
        d.w->form.SetFocus(box(d, "texta"));
      }
      const std::int32_t records = f.PatYousoKazu;
      const double x7 = d.PatX[7];
      auto* s = dynamic_cast<RecordingSurface*>(&d.w->pct1->surface());
      ASSERT_NE(s, nullptr);
      s->ClearCalls();
      type_jig(d, "100", "100", "-5", "10", "-10");
      w.ui.messages.clear();
      d.w->figure_buttons["CMDPIPEJIG"]->Click();
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_TRUE(IsErrorBox(w.ui.messages[0].prompt, 5)) << w.ui.messages[0].prompt;
      EXPECT_TRUE(s->CallsOf("Cls").empty());  // nothing rendered
      EXPECT_EQ(f.PatYousoKazu, records);
      EXPECT_EQ(d.PatX[7], x7);
      EXPECT_EQ(d.PatPathKazu, 0);  // neither the keys nor the save reach the broken list
      EXPECT_FALSE(d.w->frames["Frame3"]->Visible());
      EXPECT_FALSE(d.w->frames["Frame4"]->Visible());
      EXPECT_NE(d.w->form.ActiveControl(), d.w->Textfile);
      EXPECT_EQ(d.PatZukeiAri, built_before ? -1 : 0);
    });
  }
}

}  // namespace
}  // namespace vn::test::pipe_jig_test
