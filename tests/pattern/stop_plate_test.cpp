// The stop plate: the default plate, rows of sub-figures visited column by column, the two
// centring rules of "入力続", corners rounded or chamfered, the handed-over outline's area, and
// a plate too large for the tables.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "pattern/dialog_harness.h"
#include "pattern/form3.h"
#include "pattern/pattern_render.h"
#include "pattern/plate_figures.h"
#include "support/recording_surface.h"

namespace vn::test::stop_plate_test {
namespace {

constexpr double kRealPi = std::numbers::pi;

class StopPlateTest : public PatternDialogHarness {};

struct PlateRow {
  const char* option;
  const char* cols;
  const char* rows;
  const char* pitch_d;
  const char* pitch_e;
  const char* x;
  const char* y;
  const char* k = "20";
  const char* s = "20";
};

void plate_size(Form3& d, const char* a, const char* b) {
  PatBox(d, "texta").SetText(a);
  PatBox(d, "textb").SetText(b);
}

// Types the four corner sizes in order (each copies itself down to the rows below it).
void corners(Form3& d, const char* r0, const char* r1, const char* r2, const char* r3) {
  const char* r[] = {r0, r1, r2, r3};
  for (std::size_t i = 0; i < 4; ++i) d.w->Textr[i]->SetText(r[i]);
}

// Chooses the row's kind, types it and presses "入力続".
void store_row(Form3& d, const PlateRow& r) {
  d.w->options.at(r.option)->Press();
  d.w->textc1->SetText(r.cols);
  d.w->textf1->SetText(r.rows);
  PatBox(d, "textd").SetText(r.pitch_d);
  PatBox(d, "texte").SetText(r.pitch_e);
  PatBox(d, "Textx").SetText(r.x);
  PatBox(d, "Texty").SetText(r.y);
  PatBox(d, "textk").SetText(r.k);
  PatBox(d, "texts").SetText(r.s);
  d.w->figure_buttons.at("cmdmawarie")->Click();
}

std::vector<PatWant> outline(double a, double b, double r0, double r1, double r2, double r3,
                             bool rounded = true) {
  const double k = rounded ? 1 : 0;
  return {{a + 3, r3 - b, 0, 1}, {a, r3 - b, 0, 0},      {a, -r0, 0, 0},    {a - r0, 0, k * r0, 0},
          {r1, 0, 0, 0},         {0, -r1, k * r1, 0},    {0, r2 - b, 0, 0}, {r2, -b, k * r2, 0},
          {a - r3, -b, 0, 0},    {a, r3 - b, k * r3, 0}, {a + 10, 0, 0, 1}};
}

TEST_F(StopPlateTest, DefaultPlateGivesItsFifteenEntriesAndPreparesTheInputs) {
  open([&](Form3& d) {
    mnuview_Click(f, d);
    d.w->menu_items.at("mnumawari")->Click();
    std::vector<PatWant> want = {
        {100, -50, 0, 1}, {100, -150, 0, 1}, {350, -150, 0, 1}, {350, -50, 0, 1}};
    for (const PatWant& e : outline(500, 200, 5, 5, 5, 5)) want.push_back(e);
    ExpectPatEntries(d, want, 1e-9);
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(d.PatSubBangou[n], n <= 4 ? 10 : 0) << n;
    EXPECT_EQ(d.PatKakouShurui[6], 1);
    const double starts[] = {0, kRealPi / 2, kRealPi, 3 * kRealPi / 2};
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(d.PatKaishiKaku[8 + 2 * c], starts[c], 1e-14) << c;
      EXPECT_NEAR(d.PatKakudo[8 + 2 * c], kRealPi / 2, 1e-14) << c;
    }
    EXPECT_EQ(d.PatKazu, 5);
    EXPECT_EQ(d.PatGamenHaba, 1000);
    // Rows forgotten, the corner inputs shown and captioned, the NC name hidden.
    EXPECT_EQ(d.PatSubKazu, 0);
    EXPECT_EQ(d.RetuC[1], 0);
    EXPECT_TRUE(d.SetumeiMoji[0].empty());
    const char* captions[] = {"右上のR", "左上のR", "左下のR", "右下のR"};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_TRUE(d.w->Check1[i]->Visible());
      EXPECT_TRUE(d.w->Textr[i]->Visible());
      EXPECT_EQ(d.w->lblr[i]->Caption(), captions[i]);
    }
    EXPECT_EQ(d.w->Textr[0]->Text(), "");
    EXPECT_EQ(d.w->labels.at("lbla")->Caption(), "Aの寸法");
    EXPECT_EQ(d.w->labels.at("lblb")->Caption(), "Bの寸法");
    EXPECT_FALSE(d.w->Textfile->Visible());
    EXPECT_FALSE(d.w->Lblfail->Visible());
    EXPECT_TRUE(d.w->frames.at("Frame1")->Visible());
    auto* s = dynamic_cast<RecordingSurface*>(&d.w->pct1->surface());
    ASSERT_NE(s, nullptr);
    std::string printed;
    for (const SurfaceCall& c : s->CallsOf("Print")) printed += c.text;
    EXPECT_EQ(printed, "KASDBXYE");
  });
  // Handed over: four oblong holes of two lines and two half circles each, then the outline.
  int green_arcs = 0, yellow = 0;
  for (int i = 1; i <= f.PatYousoKazu; ++i) {
    const PatternElement& e = f.PatYouso[i];
    if (e.Iro == kPatGreen && e.Shurui == 0) ++green_arcs;
    if (e.Iro == kPatYellow) ++yellow;
  }
  EXPECT_EQ(green_arcs, 8);
  EXPECT_EQ(yellow, 8);
}

// Columns left to right; downwards in the odd columns, upwards in the even ones; y measured
// from the bottom edge.
// The four corner boxes stand in the R column's rows, but each holds its own corner: typing
// into one, or emptying it, leaves the others as they are.
TEST_F(StopPlateTest, EachCornerBoxKeepsItsOwnRadius) {
  open([&](Form3& d) {
    d.w->mnuview->Click();
    d.w->menu_items.at("mnumawari")->Click();  // its sample plate has four holes
    for (int i = 1; i < 4; ++i) EXPECT_EQ(d.w->Textr[i]->Text(), "10") << i;
    const char* radii[] = {"5", "6", "7", "8"};
    for (int i = 0; i < 4; ++i) d.w->Textr[i]->SetText(radii[i]);
    d.w->Textr[0]->SetText("");
    EXPECT_EQ(d.w->Textr[0]->Text(), "");
    for (int i = 1; i < 4; ++i) EXPECT_EQ(d.w->Textr[i]->Text(), radii[i]) << i;
    d.w->Textr[1]->SetText("12");
    EXPECT_EQ(d.w->Textr[2]->Text(), "7");
    EXPECT_EQ(d.w->Textr[3]->Text(), "8");
  });
}

TEST_F(StopPlateTest, RowIsVisitedColumnByColumn) {
  open([&](Form3& d) {
    d.w->menu_items.at("mnumawari")->Click();
    plate_size(d, "500", "200");
    store_row(d, {"optana", "3", "2", "40", "50", "20", "30"});
    EXPECT_EQ(d.PatZukeiAri, -1);
    EXPECT_EQ(PatBox(d, "Textm").Text(), "1");
    d.w->figure_buttons.at("cmdmawari")->Click();
    ASSERT_EQ(d.PatPathKazu, 17);
    const double want[][2] = {{20, -120}, {20, -170},  {60, -170},
                              {60, -120}, {100, -120}, {100, -170}};
    for (std::size_t n = 1; n <= 6; ++n) {
      EXPECT_EQ(d.PatX[n], want[n - 1][0]) << n;
      EXPECT_EQ(d.PatY[n], want[n - 1][1]) << n;
      EXPECT_EQ(d.PatIdou[n], 1);
      EXPECT_EQ(d.PatSubBangou[n], 10);
    }
    EXPECT_EQ(d.PatX[7], 503);
    EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
    EXPECT_TRUE(d.w->frames.at("Frame3")->Visible());
  });
}

// Two columns without a start x are centred across the plate; one row without a start y is
// centred vertically. Anything else stays as typed.
TEST_F(StopPlateTest, StoringARowCentresTwoColumnsAndOneRow) {
  struct Case {
    const char *cols, *rows, *d, *x, *y;
    double sub_x, sub_y;
    double first_x, first_y, second_x;
  };
  const Case cases[] = {
      {"2", "1", "100", "0", "0", 200, 100, 200, -100, 300},
      {"2", "1", "100", "10", "0", 10, 100, 10, -100, 110},
      {"2", "1", "0", "0", "0", 0, 100, 0, -100, 0},
      {"3", "1", "100", "0", "30", 0, 30, 0, -170, 100},
      {"2", "2", "100", "0", "0", 200, 0, 200, -150, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cols) + "x" + c.rows + " d" + c.d + " x" + c.x + " y" + c.y);
    open([&](Form3& d) {
      d.w->menu_items.at("mnumawari")->Click();
      plate_size(d, "500", "200");
      store_row(d, {"optana", c.cols, c.rows, c.d, "50", c.x, c.y});
      EXPECT_EQ(d.SubX[1], c.sub_x);
      EXPECT_EQ(d.SubY[1], c.sub_y);
      d.w->figure_buttons.at("cmdmawari")->Click();
      EXPECT_EQ(d.PatX[1], c.first_x);
      EXPECT_EQ(d.PatY[1], c.first_y);
      const int per_column = std::stoi(c.rows);
      EXPECT_EQ(d.PatX[1 + per_column], c.second_x);
    });
  }
}

class HandedOverPlate : public StopPlateTest {
 protected:
  // Builds the plate with corner sizes 10, 20, 15, 25, the second and fourth chamfered, with or
  // without a row of four round holes, hands it over and measures it.
  void build_and_measure(bool holes) {
    const double r[] = {10, 20, 15, 25};
    open([&](Form3& d) {
      d.w->menu_items.at("mnumawari")->Click();
      corners(d, "10", "20", "15", "25");
      d.w->Check1[1]->SetValue(1);
      d.w->Check1[3]->SetValue(1);
      plate_size(d, "500", "200");
      if (holes) {
        store_row(d, {"optana", "2", "2", "250", "100", "100", "50", "40", "40"});
        d.w->figure_buttons.at("cmdmawari")->Click();
      } else {
        d.w->options.at("optnon")->Press();
        d.w->figure_buttons.at("cmdmawarie")->Click();
      }
      std::vector<PatWant> want;
      if (holes) want = {{100, -50, 0, 1}, {100, -150, 0, 1}, {350, -150, 0, 1}, {350, -50, 0, 1}};
      std::vector<PatWant> plate = outline(500, 200, r[0], r[1], r[2], r[3]);
      plate[5].r = 0;  // the chamfers stay straight cuts
      plate[9].r = 0;
      want.insert(want.end(), plate.begin(), plate.end());
      ExpectPatEntries(d, want, 1e-9);
      d.w->CmdNcDraw->Press();
    });
    const double pi = kRealPi;
    double area =
        500.0 * 200 - (1 - pi / 4) * (r[0] * r[0] + r[2] * r[2]) - (r[1] * r[1] + r[3] * r[3]) / 2;
    if (holes) area -= 4 * pi * 20 * 20;
    EXPECT_NEAR(measured_area(250, -0.3), area / 100, 0.001);
  }
};

// Rounded and chamfered corners: the outline handed to the drawing closes, and its area is the
// rectangle's less a quarter-circle's complement per rounded corner and a half square per
// chamfer, less the round holes inside.
TEST_F(HandedOverPlate, BarePlateMeasuresAsItsCornersSay) { build_and_measure(false); }
TEST_F(HandedOverPlate, PlateWithHolesMeasuresAsItsCornersAndHolesSay) { build_and_measure(true); }

TEST_F(StopPlateTest, ZeroCornerAndChamferedCorner) {
  open([&](Form3& d) {
    d.w->menu_items.at("mnumawari")->Click();
    corners(d, "10", "0", "0", "0");
    d.w->Check1[0]->SetValue(1);
    d.w->figure_buttons.at("cmdmawari")->Click();  // right after the menu: the bare plate
    ASSERT_EQ(d.PatPathKazu, 11);
    // The typed sizes are read by "入力続" only: the bare plate has the cleared radii 0.
    EXPECT_EQ(d.PatX[3], 500);
    EXPECT_EQ(d.PatY[3], 0);
    EXPECT_EQ(d.PatX[4], 500);
    EXPECT_EQ(d.PatHankei[4], 0);
    plate_size(d, "500", "200");
    d.w->options.at("optnon")->Press();
    d.w->figure_buttons.at("cmdmawarie")->Click();
    ASSERT_EQ(d.PatPathKazu, 11);
    EXPECT_EQ(d.PatX[3], 500);  // from 10 below the corner ...
    EXPECT_EQ(d.PatY[3], -10);
    EXPECT_EQ(d.PatX[4], 490);  // ... straight to 10 beside it
    EXPECT_EQ(d.PatY[4], 0);
    EXPECT_EQ(d.PatHankei[4], 0);
    EXPECT_EQ(d.PatX[5], 0);  // a corner of size 0 is a straight element of length 0
    EXPECT_EQ(d.PatX[6], 0);
    EXPECT_EQ(d.PatY[6], 0);
    EXPECT_EQ(d.PatHankei[6], 0);
  });
}

// 外周加工のみ drops the rows stored before; rows with no columns or no rows add nothing.
TEST_F(StopPlateTest, OutlineOnlyAndEmptyRowsAddNoSubFigures) {
  open([&](Form3& d) {
    d.w->menu_items.at("mnumawari")->Click();
    plate_size(d, "300", "100");
    store_row(d, {"optana", "0", "3", "10", "10", "5", "5"});
    store_row(d, {"Optkaku", "2", "0", "10", "10", "5", "5"});
    EXPECT_EQ(d.PatSubKazu, 2);
    d.w->figure_buttons.at("cmdmawari")->Click();
    EXPECT_EQ(d.PatPathKazu, 11);
    store_row(d, {"optkegaki", "2", "2", "10", "10", "5", "5"});
    EXPECT_EQ(d.PatSubKazu, 3);
    d.w->options.at("optnon")->Press();
    EXPECT_EQ(d.SubShuruiSentaku, 0);
    d.w->figure_buttons.at("cmdmawarie")->Click();
    EXPECT_EQ(d.PatSubKazu, 0);
    ASSERT_EQ(d.PatPathKazu, 11);
    EXPECT_EQ(d.PatIdou[1], 1);
    EXPECT_EQ(d.PatSubBangou[1], 0);
    EXPECT_EQ(d.PatX[1], 303);
    EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
  });
}

// A plate with more sub-figures than the tables hold is refused with the error box before
// anything changes: the preview and its elements stay, and no NC output is offered.
TEST_F(StopPlateTest, PlateTooLargeForTheTablesEndsWithTheErrorBox) {
  open([&](Form3& d) {
    mnuview_Click(f, d);
    d.w->menu_items.at("mnumawari")->Click();
    plate_size(d, "500", "200");
    store_row(d, {"optana", "200", "100", "1", "1", "1", "1"});
    auto* s = dynamic_cast<RecordingSurface*>(&d.w->pct1->surface());
    ASSERT_NE(s, nullptr);
    const std::size_t drawn = s->calls.size();
    const std::int32_t elements = f.PatYousoKazu;
    const double first_x = d.PatX[1];
    w.ui.messages.clear();
    d.w->figure_buttons.at("cmdmawari")->Click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].rfind("9  ", 0), 0u) << messages()[0];
    EXPECT_EQ(s->calls.size(), drawn);
    EXPECT_EQ(f.PatYousoKazu, elements);
    EXPECT_EQ(d.PatPathKazu, 15);
    EXPECT_EQ(d.PatX[1], first_x);
    EXPECT_FALSE(d.w->Textfile->Visible());
    EXPECT_FALSE(d.w->frames.at("Frame3")->Visible());
  });
}

// The builder on its own: every field of the outline's entries is written, so a plate built
// over a longer figure (entries above the reset's 200) keeps nothing of it.
TEST(StopPlateBuilder, EntriesAboveTheResetRangeKeepNothingOfTheFigureBefore) {
  auto d = std::make_unique<PatternBuffers>();
  for (std::size_t n = 0; n <= 400; ++n) {
    d->PatHankei[n] = 7, d->PatKakouShurui[n] = 2, d->PatKaishiKaku[n] = 1, d->PatKakudo[n] = 1;
    d->PatIdou[n] = 1, d->PatSubBangou[n] = 990;
  }
  d->RetuC[1] = 25, d->RetuF[1] = 10, d->SubPitchX[1] = 10, d->SubPitchY[1] = 10;
  d->RetuR[0] = d->RetuR[1] = d->RetuR[2] = d->RetuR[3] = 5;
  MawariZukeiSakusei(*d, 300, 120, 1, {false, false, false, false});
  ASSERT_EQ(d->PatPathKazu, 261);
  for (std::size_t n = 1; n <= 250; ++n) {
    EXPECT_EQ(d->PatSubBangou[n], 10) << n;
    EXPECT_EQ(d->PatKakouShurui[n], 0) << n;
  }
  std::vector<PatWant> want = outline(300, 120, 5, 5, 5, 5);
  for (std::size_t i = 0; i < want.size(); ++i) {
    const std::size_t n = 251 + i;
    SCOPED_TRACE(n);
    EXPECT_EQ(d->PatIdou[n], want[i].jump);
    EXPECT_EQ(d->PatHankei[n], want[i].r);
    EXPECT_EQ(d->PatSubBangou[n], 0);
    EXPECT_EQ(d->PatKakouShurui[n], n == 252 ? 1 : 0);
    if (want[i].r == 0) {
      EXPECT_EQ(d->PatKakudo[n], 0);
    }
  }
}

}  // namespace
}  // namespace vn::test::stop_plate_test
