// The film of an ellipsoidal dished head: the dialog's check of its three values, the values it
// remembers, and the gore the main window draws, measured against the surface of revolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::film_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
// PatternOf picks lines by colour, so these two values split the drawing: yellow gives the gore's
// edges, cyan its centre meridian and the line across.
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kCyan = 0xFFFF00;

// The three values stay as text, since they are typed into the dialog's boxes; the menu item is
// chosen before them and the button pressed after.
KindRun film(const std::string& sd, const std::string& d, const std::string& pieces) {
  return {"mnuQT", {{kBoxSD, sd}, {kBoxD, d}, {kBoxH, pieces}}, "CmdQT"};
}

TEST(FilmCheck, TheFirstSetUpShowsEmptyAxesAndNoPieces) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuQT");
    Form2Window& w = u.window();
    EXPECT_EQ(w.form.Caption(), "鏡板貼り付けフイルム");
    EXPECT_EQ(w.lblsd->Caption(), "SD 短軸長さ");
    EXPECT_EQ(w.lbld->Caption(), "D 長軸長さ");
    EXPECT_EQ(w.lblh->Caption(), "分割数");
    EXPECT_EQ(w.Txtsd->Text(), "");
    EXPECT_EQ(w.txtd->Text(), "");
    EXPECT_EQ(w.txth->Text(), "0");
    EXPECT_FALSE(w.txtu1->Visible());
    EXPECT_EQ(u.focused(), "Txtsd");
    u.press("CmdQT");
    EXPECT_EQ(u.focused(), "txtd");  // the long axis is tested first
    EXPECT_TRUE(w.form.Visible());
    u.close();
  });
  // Choosing the menu item already sets the kind, even though the dialog is closed without a
  // passing check; only TenkaiOK tells whether there are values to draw from.
  EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::DishedHeadFilm);
  EXPECT_EQ(s.f->TenkaiOK, 0);
  EXPECT_EQ(s.f->SenSaigo, 0);
}

// The cases bracket each limit: the short axis may equal the long one but not exceed it, 0.5 is
// too small for either axis, and the pieces run from 2 to 500, fractions included. With 100 and
// 0.5 both axis rules are broken, and the focus goes to the long axis because it is tested first.
TEST(FilmCheck, EachTestSendsTheFocusToItsBox) {
  struct Case {
    const char *sd, *d, *pieces;
    const char* focus;  // "" when the check passes
  };
  const Case cases[] = {
      {"100", "100", "8", ""},     {"100.5", "100", "8", "Txtsd"}, {"0.5", "100", "8", "Txtsd"},
      {"100", "0.5", "8", "txtd"}, {"100", "100", "1.5", "txth"},  {"100", "100", "2", ""},
      {"100", "100", "2.5", ""},   {"100", "100", "500", ""},      {"100", "100", "500.5", "txth"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sd) + " " + c.d + " " + c.pieces);
    Scenario s;
    std::string focus;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("mnuQT");
      u.type(kBoxSD, c.sd);
      u.type(kBoxD, c.d);
      u.type(kBoxH, c.pieces);
      u.press("CmdQT");
      // A passing check closes the form by itself, so focus stays empty and matches the table; a
      // refused one leaves the form open and it has to be closed here.
      if (u.window().form.Visible()) {
        focus = u.focused();
        u.close();
      }
    });
    EXPECT_EQ(focus, c.focus);
    const bool passes = std::string(c.focus).empty();
    EXPECT_EQ(s.f->TenkaiOK, passes ? -1 : 0);
    // The number of pieces reaches TenkaiH only when every test has passed; after a refusal it is
    // still empty, not zero.
    if (passes) EXPECT_DOUBLE_EQ(s.f->TenkaiH, std::stod(c.pieces));  // not made whole
    else EXPECT_TRUE(s.f->TenkaiH.IsEmpty());
  }
}

// Both dialogs run on one Scenario, the first through to a drawing. The fractional 7.5 must come
// back as it was typed.
TEST(FilmCheck, TheLastValuesReadComeBackAtTheNextSetUp) {
  Scenario s;
  RunDevelopKind(s, film("600", "1000", "7.5"));
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuQT");
    EXPECT_EQ(u.window().Txtsd->Text(), "600");
    EXPECT_EQ(u.window().txtd->Text(), "1000");
    EXPECT_EQ(u.window().txth->Text(), "7.5");
    u.press("Cmdcan");
  });
}

TEST(FilmCheck, TheSetUpDrawsTheHeadAndItsAxes) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuQT");
    auto& rec = dynamic_cast<RecordingSurface&>(u.window().pct1->surface());
    const auto texts = rec.CallsOf("Print");
    std::vector<std::string> printed;
    for (const auto& t : texts) printed.push_back(t.text);
    EXPECT_EQ(printed,
              (std::vector<std::string>{"D", "SD", "楕円体鏡板の表面に貼り付けるフイルムの展開",
                                        "分割数はフイルムの分割数である。"}));
    EXPECT_EQ(texts[0].font.name, "MS ゴジック");
    // The two axes dash-dot, the head's outline yellow within the ellipse's box.
    int axes = 0;
    for (const auto& l : rec.CallsOf("Line")) {
      if (l.draw_style == 3) ++axes;
      if (l.color == 0x00FFFF) {
        // The ellipse is centred on (500, -200) with half axes 400 and 200, so the end point must
        // lie within 100 to 900 across and -400 to 0 down; the small addition absorbs rounding.
        EXPECT_LE(std::abs(l.args[2] - 500), 400 + 1e-9);
        EXPECT_LE(std::abs(l.args[3] + 200), 200 + 1e-9);
      }
    }
    EXPECT_EQ(axes, 2);
    EXPECT_FLOAT_EQ(rec.ScaleLeft(), -330);
    u.press("Cmdcan");
  });
}

// ---- the gore

double gore_length(const Pattern& p) {
  double x = 0;
  for (const PatternLine& l : p.lines) x = std::max({x, l.x1, l.x2});
  return x;
}

TEST(FilmGore, ASphereGivesStepsOfEqualChords) {
  Scenario s;
  RunDevelopKind(s, film("1000", "1000", "8"));
  const Pattern edges = PatternOf(*s.f, kYellow);
  ASSERT_EQ(edges.lines.size(), 90u);
  // This is the chord of half a degree on a radius of 500, about 4.3633. The 180 degrees from pole
  // to pole hold 360 of them, about 1570.791 against a true half circle of 1570.796, so the tight
  // tolerance checks the stepping itself and not just the arc length.
  const double chord = 1000 * std::sin(0.25 * kPiTrue / 180);
  EXPECT_NEAR(gore_length(edges), 360 * chord, 1e-9 * 360 * chord);
}

TEST(FilmGore, ItsLengthIsHalfTheMeridianAndItsAreaTheHeadsShare) {
  struct Case {
    double sd, d, pieces;
  };
  for (const Case& c : {Case{600, 1000, 8}, Case{200, 2400, 12}, Case{999, 1000, 2},
                        Case{300, 1000, 500}, Case{1, 1000, 3.5}}) {
    SCOPED_TRACE(std::to_string(c.sd) + " " + std::to_string(c.d) + " " + std::to_string(c.pieces));
    Scenario s;
    RunDevelopKind(s, film(FormatGeneral(c.sd), FormatGeneral(c.d), FormatGeneral(c.pieces)));
    Form1& f = *s.f;
    std::string where;
    EXPECT_TRUE(AllFinite(f, &where)) << where;
    const Pattern edges = PatternOf(f, kYellow);
    ASSERT_EQ(edges.lines.size(), 90u);
    // The half axes go in, and two quarters make the way from pole to pole. The drawn length is a
    // sum of chords, hence a relative tolerance instead of equality.
    const double half_meridian = 2 * QuarterEllipse(c.d / 2, c.sd / 2);
    EXPECT_NEAR(gore_length(edges) / half_meridian, 1, 1e-4);
    // The two edges meet at both poles and trace as one closed outline.
    const TracedOutline t = TraceOutline(f, kYellow);
    EXPECT_TRUE(t.closed);
    EXPECT_EQ(t.elements, 90);
    // All the gores together must cover the whole spheroid. The tolerance is wider here because
    // the edges run straight between steps of 4 degrees.
    EXPECT_NEAR(t.area * c.pieces / SpheroidArea(c.d / 2, c.sd / 2), 1, 2e-3);
    // The centre meridian and the line across next to the equator, as centre lines.
    const Pattern centre = PatternOf(f, kCyan);
    ASSERT_EQ(centre.lines.size(), 2u);
    for (const PatternLine& l : centre.lines) EXPECT_EQ(l.line_type, 3);
    const PatternLine& across = centre.lines[1];
    // Steps of 4 degrees miss the equator at 90, so the line across sits at 88. Its width depends
    // on the long axis alone: for 1000 and 8 pieces it is about 392.46, whatever the short axis.
    EXPECT_NEAR(std::abs(across.y1 - across.y2),
                3.14159265358979 * c.d * std::sin(88 * kPiTrue / 180) / c.pieces, 1e-9 * c.d);
  }
}

TEST(FilmGore, TheFullWidthIsTheCircumferenceShared) {
  Scenario s;
  RunDevelopKind(s, film("600", "1000", "4"));
  // The step points of the upper edge, pole to pole, 4 degrees of colatitude apart; the lower
  // edge is its mirror.
  std::vector<std::pair<double, double>> upper, lower;
  for (const PatternLine& l : PatternOf(*s.f, kYellow).lines) {
    // The sum of both ends decides the side, because a line that starts or finishes at a pole has
    // one end at y = 0.
    auto& edge = l.y1 + l.y2 > 0 ? upper : lower;
    edge.emplace_back(l.x1, l.y1);
    edge.emplace_back(l.x2, l.y2);
  }
  for (auto* edge : {&upper, &lower}) {
    // Sorting must come first, as unique drops only neighbours. Each edge has 45 lines and so 90
    // end points; the 44 inner joints occur twice, which leaves 46 points in order of colatitude.
    std::sort(edge->begin(), edge->end());
    edge->erase(std::unique(edge->begin(), edge->end(),
                            [](auto a, auto b) { return std::abs(a.first - b.first) < 1e-9; }),
                edge->end());
    ASSERT_EQ(edge->size(), 46u);
  }
  for (int i = 0; i <= 45; ++i) {
    // At i = 15 the colatitude is 60 degrees, the circumference about 2720.70 and the width of one
    // of four gores about 680.17; at both poles it falls to 0.
    const double circumference = kPiTrue * 1000 * std::sin(4 * i * kPiTrue / 180);
    EXPECT_NEAR(upper[i].second - lower[i].second, circumference / 4, 1e-6) << i;
    EXPECT_NEAR(upper[i].second, -lower[i].second, 1e-9) << i;
  }
}

}  // namespace
}  // namespace vn::test::film_test
