// The R shape (deep and raised forms, the button's refusal of A >= 2R) and the strap with R
// stops (with and without an inner bend), built alone or over another figure, and a strap that
// cannot be built, which leaves the preview and the NC output as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "pattern/dialog_harness.h"
#include "pattern/form3.h"
#include "pattern/pattern_render.h"
#include "pattern/plate_figures.h"
#include "support/recording_surface.h"

namespace vn::test::r_shape_test {
namespace {

constexpr double kRealPi = std::numbers::pi;

class RShapeTest : public PatternDialogHarness {};

struct RCase {
  double a, r;
  std::vector<PatWant> want;
  double cx, cy;  // the arc's centre
};

TEST(RShapeBuilder, DeepAndRaisedForms) {
  const RCase cases[] = {
      // segment 41.74 high, below A/7 = 57.14: raised to A/7
      {400,
       500,
       {{403, -15.40, 0, 1},
        {400, -15.40, 0, 0},
        {393.28, 0, 0, 0},
        {6.72, 0, 0, 0},
        {0, -15.40, 0, 0},
        {400, -15.40, 500, 0},
        {0, -62.14, 0, 1}},
       200,
       442.86},
      // segment 100 high: the plain segment under the chord
      {400,
       250,
       {{403, 0, 0, 1}, {400, 0, 0, 0}, {0, 0, 0, 0}, {400, 0, 250, 0}, {0, -105, 0, 1}},
       200,
       150},
      // segment exactly A/7 high: raised, with sides of length 0
      {700,
       662.5,
       {{703, 0, 0, 1},
        {700, 0, 0, 0},
        {700, 0, 0, 0},
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {700, 0, 662.5, 0},
        {0, -105, 0, 1}},
       350,
       562.5},
  };
  auto d = std::make_unique<PatternBuffers>();
  for (const RCase& c : cases) {
    SCOPED_TRACE(c.r);
    RkataZukeiSakusei(*d, c.a, c.r);
    ExpectPatEntries(*d, c.want, 0.005);
    const std::size_t arc = c.want.size() - 1;
    const auto [cx, cy] = ArcCentreOf(*d, arc);
    EXPECT_NEAR(cx, c.cx, 0.005);
    EXPECT_NEAR(cy, c.cy, 0.005);
    // The arc runs below the chord: it ends on its circle, its lowest point 5 above the end
    // position.
    EXPECT_NEAR(std::hypot(d->PatX[arc] - cx, d->PatY[arc] - cy), c.r, 1e-9);
    EXPECT_NEAR(cy - c.r, d->PatY[arc + 1] + 5, 1e-9);
    EXPECT_GT(d->PatKakudo[arc], 0);
    EXPECT_EQ(d->PatKakouShurui[2], 1);
    EXPECT_EQ(d->PatGamenHaba, 1.5 * c.a);
    EXPECT_EQ(d->PatGentenYHi, 2);
    EXPECT_NEAR(d->RetuC[0], cy - (c.want.size() == 7 ? d->PatY[1] : 0), 1e-9);  // h
    EXPECT_NEAR(d->SunpouB, c.r - d->RetuC[0], 1e-12);
  }
}

// The default strap: both bends about the same centre, the R-stop marks 5 into the strap.
TEST_F(RShapeTest, DefaultStrapGivesItsFifteenEntries) {
  open([&](Form3& d) {
    mnuview_Click(f, d);
    d.w->menu_items.at("mnurkata2")->Click();
    ExpectPatEntries(d,
                     {{727.26, -70.71, 0, 1},
                      {724.26, -70.71, 0, 0},
                      {653.55, 0, 0, 0},
                      {441.42, -212.13, 0, 0},
                      {300, -270.71, 200, 0},
                      {0, -270.71, 0, 0},
                      {0, -370.71, 0, 0},
                      {300, -370.71, 0, 0},
                      {300, -365.71, 0, 0},
                      {300, -370.71, 0, 0},
                      {512.13, -282.84, 300, 0},
                      {508.60, -279.31, 0, 0},
                      {512.13, -282.84, 0, 0},
                      {724.26, -70.71, 0, 0},
                      {729.26, 0, 0, 1}},
                     0.005);
    for (std::size_t arc : {5u, 11u}) {
      const auto [cx, cy] = ArcCentreOf(d, arc);
      EXPECT_NEAR(cx, 300, 1e-9) << arc;
      EXPECT_NEAR(cy, -70.71, 0.005) << arc;
    }
    EXPECT_LT(d.PatKakudo[5], 0);  // the inner bend clockwise
    EXPECT_GT(d.PatKakudo[11], 0);
    EXPECT_NEAR(std::hypot(d.PatX[12] - d.PatX[11], d.PatY[12] - d.PatY[11]), 5, 1e-9);
    EXPECT_NEAR(d.SunpouS, kRealPi / 4, 1e-14);  // the angle box's value in radians now
    EXPECT_NEAR(d.PatGamenHaba, 2 * 727.26, 0.01);
    EXPECT_EQ(d.w->labels.at("lbls")->Caption(), "Sの角度");
    EXPECT_EQ(d.w->labels.at("lblk")->Caption(), "Kの半径");
    EXPECT_TRUE(d.w->figure_buttons.at("cmdrkata2")->Visible());
    EXPECT_TRUE(PatBox(d, "textd").Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), &PatBox(d, "texta"));
    EXPECT_EQ(d.SetumeiNagasa, 80);
    EXPECT_EQ(d.SetumeiMoji[2], "角度S");
    EXPECT_NEAR(d.SetumeiY1[0], -70.71, 0.005);  // the K leader starts at the bend centre
    EXPECT_EQ(d.PatZukeiAri, 0);
  });
}

void type_strap(Form3& d, const char* a, const char* b, const char* w, const char* k,
                const char* s) {
  PatBox(d, "texta").SetText(a);
  PatBox(d, "textb").SetText(b);
  PatBox(d, "textd").SetText(w);
  PatBox(d, "textk").SetText(k);
  PatBox(d, "texts").SetText(s);
}

// Wider than the outer radius: no inner bend, the two inner edges meet in a corner.
TEST_F(RShapeTest, StrapWiderThanItsRadiusGivesFourteenEntries) {
  open([&](Form3& d) {
    d.w->menu_items.at("mnurkata2")->Click();
    type_strap(d, "300", "300", "100", "50", "45");
    d.w->figure_buttons.at("cmdrkata2")->Click();
    ASSERT_EQ(d.PatPathKazu, 14);
    const double want[][2] = {{279.29, -197.49}, {0, -197.49}, {0, -297.49}};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(d.PatX[4 + i], want[i][0], 0.005) << i;
      EXPECT_NEAR(d.PatY[4 + i], want[i][1], 0.005) << i;
    }
    EXPECT_EQ(d.PatHankei[10], 50);
    EXPECT_NEAR(d.PatX[10], 335.36, 0.005);
    EXPECT_NEAR(d.PatY[10], -282.84, 0.005);
    const auto [cx, cy] = ArcCentreOf(d, 10);
    EXPECT_NEAR(cx, 300, 1e-9);
    EXPECT_NEAR(cy, -247.49, 0.005);
    EXPECT_NEAR(d.PatX[14], 552.49, 0.005);
    EXPECT_EQ(d.PatIdou[14], 1);
    // The inner corner lies on the second leg's inner edge, parallel to its outer edge.
    const double ex = d.PatX[3] - d.PatX[4], ey = d.PatY[3] - d.PatY[4];
    const double ox = d.PatX[13] - d.PatX[12], oy = d.PatY[13] - d.PatY[12];
    EXPECT_NEAR(ex * oy - ey * ox, 0, 1e-6);
    EXPECT_EQ(d.PatZukeiAri, -1);
    EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
  });
}

TEST(RShapeBuilder, StrapAsWideAsItsRadiusHasAnInnerBendOfRadiusNought) {
  auto d = std::make_unique<PatternBuffers>();
  double s = 60;
  Rkata2ZukeiSakusei(*d, 200, 150, 80, 80, s);
  ASSERT_EQ(d->PatPathKazu, 15);
  EXPECT_EQ(d->PatHankei[5], 0);
  EXPECT_NEAR(d->PatX[5], d->PatX[4], 1e-9);
  EXPECT_NEAR(d->PatY[5], d->PatY[4], 1e-9);
  EXPECT_NEAR(s, kRealPi / 3, 1e-14);
}

// The builders run no reset but write every field: building one form over the other gives the
// entries of the second built alone.
TEST(RShapeBuilder, EachFormBuiltOverTheOtherIsTheSameAsBuiltAlone) {
  struct Build {
    const char* name;
    void (*run)(PatternBuffers&);
  };
  const Build builds[] = {
      {"deep", [](PatternBuffers& d) { RkataZukeiSakusei(d, 400, 250); }},
      {"raised", [](PatternBuffers& d) { RkataZukeiSakusei(d, 400, 500); }},
      {"bent",
       [](PatternBuffers& d) {
         double s = 45;
         Rkata2ZukeiSakusei(d, 300, 300, 100, 300, s);
       }},
      {"cornered",
       [](PatternBuffers& d) {
         double s = 45;
         Rkata2ZukeiSakusei(d, 300, 300, 100, 50, s);
       }},
  };
  for (const Build& first : builds) {
    for (const Build& second : builds) {
      SCOPED_TRACE(std::string(first.name) + " then " + second.name);
      auto alone = std::make_unique<PatternBuffers>();
      second.run(*alone);
      auto over = std::make_unique<PatternBuffers>();
      first.run(*over);
      second.run(*over);
      EXPECT_EQ(PatAllFields(*over), PatAllFields(*alone));
    }
  }
}

TEST_F(RShapeTest, DefaultRShapeAndItsButton) {
  open([&](Form3& d) {
    mnuview_Click(f, d);
    d.w->menu_items.at("mnurkata")->Click();
    EXPECT_EQ(d.PatPathKazu, 7);
    EXPECT_EQ(d.w->labels.at("lblb")->Caption(), "Rの長さ");
    EXPECT_TRUE(PatBox(d, "textb").Visible());
    EXPECT_TRUE(d.w->figure_buttons.at("cmdkkata")->Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), &PatBox(d, "texta"));
    EXPECT_EQ(d.SetumeiHikidasi[0], 480);
    EXPECT_EQ(d.SetumeiNagasa, 100);
    PatBox(d, "texta").SetText("400");
    PatBox(d, "textb").SetText("250");
    d.w->figure_buttons.at("cmdkkata")->Click();
    EXPECT_EQ(d.PatPathKazu, 5);
    EXPECT_EQ(d.PatZukeiAri, -1);
    EXPECT_TRUE(d.w->frames.at("Frame3")->Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
  });
}

// A >= 2R has no segment: the button puts the focus back into A and builds nothing.
TEST_F(RShapeTest, ButtonRefusesAChordOfTwiceTheRadiusOrMore) {
  struct Case {
    const char *a, *r;
  };
  for (const Case c : {Case{"400", "200"}, Case{"500", "200"}, Case{"10", "-10"}}) {
    SCOPED_TRACE(std::string(c.a) + " " + c.r);
    open([&](Form3& d) {
      mnuview_Click(f, d);
      d.w->menu_items.at("mnurkata")->Click();
      const auto before = PatAllFields(d);
      PatBox(d, "texta").SetText(c.a);
      PatBox(d, "textb").SetText(c.r);
      d.w->form.SetFocus(*d.w->figure_buttons.at("cmdkkata"));
      w.ui.messages.clear();
      d.w->figure_buttons.at("cmdkkata")->Click();
      EXPECT_TRUE(w.ui.messages.empty());
      EXPECT_EQ(d.w->form.ActiveControl(), &PatBox(d, "texta"));
      EXPECT_EQ(PatAllFields(d), before);
      EXPECT_EQ(d.PatZukeiAri, 0);
      EXPECT_FALSE(d.w->frames.at("Frame3")->Visible());
    });
  }
}

// A figure the builder cannot make (a straight strap wider than its radius divides by tan 0; a
// negative chord under a radius of 0 has no root) ends with the error box: the preview, its
// elements, the entries and the NC output stay as they were.
TEST_F(RShapeTest, FigureThatCannotBeBuiltLeavesPreviewAndNcOutputAsTheyWere) {
  struct Case {
    const char* button;
    bool finished_before;  // a figure had been finished, so the NC output was showing
    const char* error;
  };
  const Case cases[] = {{"cmdrkata2", false, "11  "},
                        {"cmdrkata2", true, "11  "},
                        {"cmdkkata", false, "5  "},
                        {"cmdkkata", true, "5  "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.finished_before ? " after a figure" : ""));
    open([&](Form3& d) {
      mnuview_Click(f, d);
      const bool strap = std::string(c.button) == "cmdrkata2";
      d.w->menu_items.at(strap ? "mnurkata2" : "mnurkata")->Click();
      if (c.finished_before) {
        if (strap) {
          type_strap(d, "300", "300", "100", "300", "45");
        } else {
          PatBox(d, "texta").SetText("400");
          PatBox(d, "textb").SetText("500");
        }
        d.w->figure_buttons.at(c.button)->Click();
        ASSERT_EQ(d.PatZukeiAri, -1);
      }
      if (strap) {
        type_strap(d, "300", "300", "100", "50", "0");
      } else {
        PatBox(d, "texta").SetText("-10");
        PatBox(d, "textb").SetText("0");
      }
      auto* s = dynamic_cast<RecordingSurface*>(&d.w->pct1->surface());
      ASSERT_NE(s, nullptr);
      const std::size_t drawn = s->calls.size();
      const std::int32_t elements = f.PatYousoKazu;
      const auto before = PatAllFields(d);
      const bool nc_shown = d.w->frames.at("Frame3")->Visible();
      const std::int16_t finished = d.PatZukeiAri;
      w.ui.messages.clear();
      d.w->figure_buttons.at(c.button)->Click();
      ASSERT_EQ(messages().size(), 1u);
      EXPECT_EQ(messages()[0].rfind(c.error, 0), 0u) << messages()[0];
      EXPECT_EQ(s->calls.size(), drawn);
      EXPECT_EQ(f.PatYousoKazu, elements);
      EXPECT_EQ(PatAllFields(d), before);
      EXPECT_EQ(d.w->frames.at("Frame3")->Visible(), nc_shown);
      EXPECT_EQ(d.w->frames.at("Frame4")->Visible(), nc_shown);
      EXPECT_EQ(d.PatZukeiAri, finished);
      EXPECT_EQ(nc_shown, c.finished_before);
    });
  }
}

}  // namespace
}  // namespace vn::test::r_shape_test
