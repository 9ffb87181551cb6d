// The flange: the default figure, rows of holes and scribe marks stored with "入力続" and built
// with "終(続の後押す)", the centre hole's pierce point, the handed-over outline's area, and a
// row refused for A <= B, which leaves nothing behind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "pattern/dialog_harness.h"
#include "pattern/form3.h"
#include "pattern/pattern_render.h"
#include "pattern/plate_figures.h"
#include "support/recording_surface.h"

namespace vn::test::flange_test {
namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr double kRealPi = std::numbers::pi;

class FlangeTest : public PatternDialogHarness {};

struct HoleRow {
  const char* a;
  const char* b;
  const char* pcd;
  const char* k;
  const char* angle;
  const char* count;
};

// Chooses 穴サブ, types the row and presses "入力続".
void store_hole_row(Form3& d, const HoleRow& r) {
  d.w->options.at("optfana")->Press();
  PatBox(d, "texta").SetText(r.a);
  PatBox(d, "textb").SetText(r.b);
  PatBox(d, "textd").SetText(r.pcd);
  PatBox(d, "textk").SetText(r.k);
  PatBox(d, "texte").SetText(r.angle);
  d.w->textc1->SetText(r.count);
  d.w->figure_buttons.at("cmdfranjie")->Click();
}

TEST_F(FlangeTest, DefaultFlangeGivesItsElevenEntriesSketchAndElements) {
  open([&](Form3& d) {
    mnuview_Click(f, d);
    d.w->menu_items.at("mnufranji")->Click();
    ExpectPatEntries(d,
                     {{373.74, -126.26, 0, 1},
                      {126.26, -126.26, 0, 1},
                      {126.26, -373.74, 0, 1},
                      {373.74, -373.74, 0, 1},
                      {347, -250, 0, 1},
                      {350, -250, 0, 0},
                      {350, -250, 100, 0},
                      {428.90, -71.10, 0, 1},
                      {426.78, -73.22, 0, 0},
                      {426.78, -73.22, 250, 0},
                      {505, 0, 0, 1}},
                     0.005);
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(d.PatSubBangou[n], n <= 4 ? 10 : 0) << n;
    EXPECT_EQ(d.PatKakouShurui[6], 1);
    EXPECT_EQ(d.PatKakouShurui[9], 1);
    EXPECT_EQ(d.PatKakudo[7], -kTwoPi);  // the centre hole clockwise
    EXPECT_EQ(d.PatKaishiKaku[7], 0);
    EXPECT_EQ(d.PatKakudo[10], kTwoPi);  // the outline counter-clockwise from 45 degrees
    EXPECT_NEAR(d.PatKaishiKaku[10], kRealPi / 4, 1e-14);
    EXPECT_EQ(d.PatGamenHaba, 1000);
    EXPECT_EQ(d.PatGentenYHi, 4);
    EXPECT_EQ(d.PatGentenXHi, 8);
    // The default row was for the picture only.
    EXPECT_EQ(d.PatSubKazu, 0);
    EXPECT_EQ(d.SubPitchX[1], 0);
    EXPECT_EQ(d.RetuC[1], 0);
    EXPECT_TRUE(d.SetumeiMoji[0].empty());
    EXPECT_EQ(d.SetumeiNagasa, 50);
    EXPECT_EQ(d.w->labels.at("lbla")->Caption(), "A外径");
    EXPECT_EQ(d.w->labels.at("lblb")->Caption(), "B内径");
    EXPECT_TRUE(d.w->frames.at("Frame2")->Visible());
    EXPECT_FALSE(PatBox(d, "texta").Visible());
    for (const char* o : {"optfnon", "optfana", "optfkegaki"})
      EXPECT_FALSE(d.w->options.at(o)->Value());
    // The sketch was drawn over the figure: its four labels printed.
    auto* s = dynamic_cast<RecordingSurface*>(&d.w->pct1->surface());
    ASSERT_NE(s, nullptr);
    std::string printed;
    for (const SurfaceCall& c : s->CallsOf("Print")) printed += c.text;
    EXPECT_EQ(printed, "KASD");
  });
  // Handed over: four green holes, the green centre hole and the cyan outline; no lead-ins.
  ASSERT_EQ(f.PatYousoKazu, 6);
  for (int i = 1; i <= 6; ++i) {
    const PatternElement& e = f.PatYouso[i];
    ASSERT_EQ(e.Shurui, 0) << i;
    EXPECT_NEAR(e.ShuuryouKaku - e.KaishiKaku, 360, 1e-9) << i;
    const double r = i <= 4 ? 25 : i == 5 ? 100 : 250;
    EXPECT_EQ(e.Hankei, r) << i;
    EXPECT_EQ(e.Iro, i == 6 ? kPatCyan : kPatGreen) << i;
    if (i >= 5) {
      EXPECT_NEAR(e.X1, 250, 1e-9);
      EXPECT_NEAR(e.Y1, -250, 1e-9);
    } else {
      EXPECT_NEAR(std::hypot(e.X1 - 250, e.Y1 + 250), 175, 1e-9);
    }
  }
}

// Random flanges: each hole lies on its pitch circle at the first angle plus an equal share of
// the turn, in order, numbered with its row; the outline and the end point follow the holes.
TEST(FlangeBuilder, RandomFlangesPutEveryHoleOnItsPitchCircle) {
  std::mt19937 rng(20261216);
  std::uniform_real_distribution<double> unit(0, 1);
  auto d = std::make_unique<PatternBuffers>();
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    const double a = 100 + 1900 * unit(rng);
    const double b = trial % 4 == 0 ? 0 : a * 0.4 * unit(rng);
    const int rows = 1 + trial % 4;
    std::vector<double> first(rows + 1), pcd(rows + 1);
    std::vector<int> count(rows + 1);
    for (int r = 1; r <= rows; ++r) {
      count[r] = 3 + static_cast<int>(rng() % 10);  // 3 .. 12
      first[r] = 360 * unit(rng);
      pcd[r] = b + (a - b) * (0.2 + 0.6 * unit(rng));
      d->RetuC[r] = count[r];
      d->SubPitchX[r] = pcd[r];
      d->SubKakudo[r] = first[r] / 180 * kPi;  // as "入力続" converts the typed degrees
      d->PatSubShurui[r] = 1;
    }
    FuranjiZukeiSakusei(*d, a, b, rows);
    std::size_t n = 0;
    for (int r = 1; r <= rows; ++r) {
      for (int j = 1; j <= count[r]; ++j) {
        ++n;
        const double t = (first[r] + 360.0 * (j - 1) / count[r]) * kRealPi / 180;
        EXPECT_NEAR(d->PatX[n], a / 2 + pcd[r] / 2 * std::cos(t), 1e-9) << r << " " << j;
        EXPECT_NEAR(d->PatY[n], -a / 2 + pcd[r] / 2 * std::sin(t), 1e-9) << r << " " << j;
        EXPECT_EQ(d->PatIdou[n], 1);
        EXPECT_EQ(d->PatSubBangou[n], 10 * r);
      }
    }
    const std::size_t total = n + (b != 0 ? 3 : 0) + 4;
    ASSERT_EQ(d->PatPathKazu, static_cast<float>(total));
    EXPECT_EQ(d->PatHankei[total - 1], a / 2);
    EXPECT_EQ(d->PatX[total], a + 5);
    EXPECT_EQ(d->PatY[total], 0);
    if (b != 0) {
      EXPECT_EQ(d->PatHankei[n + 3], b / 2);
    }
  }
}

// The centre hole: none for B = 0; pierced at the centre below B = 7, else 3 inside its edge.
TEST(FlangeBuilder, CentreHoleAndItsPiercePoint) {
  struct Case {
    double b;
    std::vector<PatWant> want;
  };
  const double s = std::sin(kRealPi / 4);
  const std::vector<PatWant> outline = {{50 + s * 53, -50 + s * 53, 0, 1},
                                        {50 + s * 50, -50 + s * 50, 0, 0},
                                        {50 + s * 50, -50 + s * 50, 50, 0},
                                        {105, 0, 0, 1}};
  auto with_hole = [&](double pierce_x, double b) {
    std::vector<PatWant> v = {
        {pierce_x, -50, 0, 1}, {50 + b / 2, -50, 0, 0}, {50 + b / 2, -50, b / 2, 0}};
    v.insert(v.end(), outline.begin(), outline.end());
    return v;
  };
  const Case cases[] = {
      {0, outline}, {6, with_hole(50, 6)}, {7, with_hole(50.5, 7)}, {20, with_hole(57, 20)}};
  auto d = std::make_unique<PatternBuffers>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    FuranjiZukeiSakusei(*d, 100, c.b, 0);
    ExpectPatEntries(*d, c.want, 1e-9);
  }
}

// The holes of a row: first at the typed angle, then an equal share of the turn each. A count
// of 2.5 (the boxes evaluate formulas) bounds the loop at two holes and divides the turn by 2.5.
TEST_F(FlangeTest, HoleRowsTypedInDegreesGoRoundFromTheFirstAngle) {
  struct Case {
    const char* count;
    std::vector<double> degrees;
  };
  const Case cases[] = {{"3", {90, 210, 330}}, {"2.5", {90, 234}}, {"1", {90}}, {"0", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    open([&](Form3& d) {
      d.w->menu_items.at("mnufranji")->Click();
      store_hole_row(d, {"500", "200", "300", "20", "90", c.count});
      d.w->figure_buttons.at("cmdfranji")->Click();
      const std::size_t holes = c.degrees.size();
      ASSERT_EQ(d.PatPathKazu, static_cast<float>(holes + 7));
      for (std::size_t j = 0; j < holes; ++j) {
        const double t = c.degrees[j] * kRealPi / 180;
        EXPECT_NEAR(d.PatX[j + 1], 250 + 150 * std::cos(t), 1e-9) << j;
        EXPECT_NEAR(d.PatY[j + 1], -250 + 150 * std::sin(t), 1e-9) << j;
      }
      EXPECT_EQ(d.PatSubXNagasa[1], 20);
      EXPECT_EQ(d.PatSubYNagasa[1], 20);
      EXPECT_EQ(d.PatZukeiAri, -1);
      EXPECT_TRUE(d.w->frames.at("Frame3")->Visible());
      EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
    });
  }
}

// Two rows of holes handed to the drawing: the outline is a closed figure whose area is the
// ring's less the holes.
TEST_F(FlangeTest, HandedOverFlangeMeasuresAsTheRingLessItsHoles) {
  open([&](Form3& d) {
    d.w->menu_items.at("mnufranji")->Click();
    store_hole_row(d, {"500", "200", "350", "50", "45", "4"});
    store_hole_row(d, {"500", "200", "440", "20", "0", "8"});
    EXPECT_EQ(PatBox(d, "Textm").Text(), "2");
    d.w->figure_buttons.at("cmdfranji")->Click();
    ASSERT_EQ(d.PatPathKazu, 19);
    d.w->CmdNcDraw->Press();
  });
  const double pi = kRealPi;
  const double ring = pi * (500.0 * 500 - 200.0 * 200) / 4;
  const double holes = 4 * pi * 25 * 25 + 8 * pi * 10 * 10;
  EXPECT_NEAR(measured_area(250, 0.3), (ring - holes) / 100, 0.001);
}

// ケガキサブ with the boxes it fills from A: one mark through the centre, across the flange.
TEST_F(FlangeTest, DefaultScribeRowDrawsAHorizontalLineThroughTheCentre) {
  open([&](Form3& d) {
    d.w->menu_items.at("mnufranji")->Click();
    PatBox(d, "texta").SetText("500");
    PatBox(d, "textb").SetText("200");
    d.w->options.at("optfkegaki")->Press();
    d.w->figure_buttons.at("cmdfranjie")->Click();
    d.w->figure_buttons.at("cmdfranji")->Click();
    ASSERT_EQ(d.PatPathKazu, 8);
    EXPECT_EQ(d.PatX[1], 0);
    EXPECT_EQ(d.PatY[1], -250);
    EXPECT_EQ(d.PatIdou[1], 1);
    EXPECT_EQ(d.PatSubBangou[1], 10);
    EXPECT_EQ(d.PatSubShurui[1], 3);
    EXPECT_EQ(d.RetuC[1], 1);
    EXPECT_EQ(d.PatSubXNagasa[1], 500);
    EXPECT_EQ(d.PatSubYNagasa[1], 0);
  });
  // The first element handed over is the mark.
  ASSERT_GE(f.PatYousoKazu, 1);
  const PatternElement& e = f.PatYouso[1];
  EXPECT_EQ(e.Shurui, -1);
  EXPECT_EQ(e.X1, 0);
  EXPECT_EQ(e.Y1, -250);
  EXPECT_EQ(e.X2, 500);
  EXPECT_EQ(e.Y2, -250);
}

// A row refused for A <= B is withdrawn: nothing is counted or kept, so the flange built
// afterwards is the same as one built without the attempt.
TEST_F(FlangeTest, RowRefusedForABelowBLeavesNothingBehind) {
  std::vector<std::vector<double>> without, with;
  open([&](Form3& d) {
    d.w->menu_items.at("mnufranji")->Click();
    store_hole_row(d, {"500", "200", "350", "50", "45", "4"});
    d.w->figure_buttons.at("cmdfranji")->Click();
    without = PatAllFields(d);
  });
  open([&](Form3& d) {
    d.w->menu_items.at("mnufranji")->Click();
    store_hole_row(d, {"500", "200", "350", "50", "45", "4"});
    w.ui.messages.clear();
    for (const char* b : {"300", "400"}) {
      store_hole_row(d, {"300", b, "100", "10", "0", "6"});
      EXPECT_TRUE(w.ui.messages.empty());
      EXPECT_EQ(d.w->form.ActiveControl(), &PatBox(d, "texta"));
      EXPECT_EQ(d.PatSubKazu, 1);
      EXPECT_EQ(PatBox(d, "Textm").Text(), "1");
      EXPECT_EQ(d.SunpouA, 500);
      EXPECT_EQ(d.SunpouB, 200);
      EXPECT_EQ(d.RetuC[2], 0);
      EXPECT_EQ(d.SubPitchX[2], 0);
      EXPECT_EQ(d.PatSubShurui[2], 0);
    }
    d.w->figure_buttons.at("cmdfranji")->Click();
    with = PatAllFields(d);
  });
  EXPECT_EQ(with, without);
  EXPECT_EQ(with.size(), 11u);
}

// 穴なし外周のみ: "入力続" drops the stored rows and builds the ring at once.
TEST_F(FlangeTest, OutlineOnlyDropsTheRowsAndBuildsTheRing) {
  open([&](Form3& d) {
    d.w->menu_items.at("mnufranji")->Click();
    store_hole_row(d, {"500", "200", "350", "50", "45", "4"});
    store_hole_row(d, {"500", "200", "440", "20", "0", "8"});
    d.w->options.at("optfnon")->Press();
    EXPECT_FALSE(d.w->figure_buttons.at("cmdfranji")->Visible());
    EXPECT_EQ(d.SubShuruiSentaku, 1);  // left as the last row chose it
    PatBox(d, "texta").SetText("600");
    PatBox(d, "textb").SetText("0");
    d.w->figure_buttons.at("cmdfranjie")->Click();
    EXPECT_EQ(d.PatSubKazu, 0);
    ASSERT_EQ(d.PatPathKazu, 4);  // no centre hole for B = 0, no holes
    EXPECT_EQ(d.PatHankei[3], 300);
    EXPECT_EQ(d.PatX[4], 605);
    EXPECT_TRUE(d.w->Textfile->Visible());
    EXPECT_TRUE(d.w->Lblfail->Visible());
    EXPECT_TRUE(d.w->frames.at("Frame4")->Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
  });
}

// "終(続の後押す)" reads no box: the A and B of the last stored row build the flange.
TEST_F(FlangeTest, FinishBuildsFromTheStoredSizesNotTheTypedOnes) {
  open([&](Form3& d) {
    d.w->menu_items.at("mnufranji")->Click();
    store_hole_row(d, {"400", "100", "300", "20", "0", "3"});
    PatBox(d, "texta").SetText("900");
    PatBox(d, "textb").SetText("10");
    d.w->figure_buttons.at("cmdfranji")->Click();
    ASSERT_EQ(d.PatPathKazu, 10);
    EXPECT_EQ(d.PatHankei[9], 200);
    EXPECT_EQ(d.PatHankei[6], 50);
  });
}

// A flange too large for the tables is refused with the error box before anything changes:
// the preview and its elements stay, and no NC output is offered.
TEST_F(FlangeTest, FlangeTooLargeForTheTablesEndsWithTheErrorBox) {
  open([&](Form3& d) {
    d.w->menu_items.at("mnufranji")->Click();
    store_hole_row(d, {"500", "200", "350", "50", "45", "20000"});
    auto* s = dynamic_cast<RecordingSurface*>(&d.w->pct1->surface());
    ASSERT_NE(s, nullptr);
    const std::size_t drawn = s->calls.size();
    const auto before = PatAllFields(d);
    const std::int32_t elements = f.PatYousoKazu;
    w.ui.messages.clear();
    d.w->figure_buttons.at("cmdfranji")->Click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].rfind("9  ", 0), 0u) << messages()[0];
    EXPECT_EQ(s->calls.size(), drawn);
    EXPECT_EQ(f.PatYousoKazu, elements);
    EXPECT_EQ(PatAllFields(d), before);
    EXPECT_FALSE(d.w->frames.at("Frame3")->Visible());
    EXPECT_FALSE(d.w->frames.at("Frame4")->Visible());
    EXPECT_NE(d.w->form.ActiveControl(), d.w->Textfile);
  });
}

}  // namespace
}  // namespace vn::test::flange_test
