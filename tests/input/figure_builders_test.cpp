// The builders that turn typed or clicked values into figures: rectangle, slot, flange holes,
// the line of typed length and its tangent form, and the pattern-rectangle candidates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "canvas/canvas_harness.h"
#include "edit/figure_builders.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "select/point_markers.h"

namespace vn::test::figure_builders_test {
namespace {

struct Seg {
  double x1, y1, x2, y2;
};
struct Arc {
  double cx, cy, r, s, e;
};

class FigureBuilders : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    lines0 = f.SenSaigo;
    circles0 = f.EnSaigo;
  }
  std::vector<Seg> NewLines(bool all_new = true) const {
    std::vector<Seg> out;
    for (std::int32_t i = lines0 + 1; i <= f.SenSaigo; ++i) {
      if (all_new) {
        EXPECT_EQ(f.SenJoutai[i], kJoutaiNew);
      }
      out.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
    }
    return out;
  }
  std::vector<Arc> NewCircles() const {
    std::vector<Arc> out;
    for (std::int32_t i = circles0 + 1; i <= f.EnSaigo; ++i) {
      EXPECT_EQ(f.EnJoutai[i], kJoutaiNew);
      out.push_back({f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i]});
    }
    return out;
  }
  // The stored line joins the two points, in either direction (the store orders its ends).
  static void ExpectJoins(const Seg& s, double ax, double ay, double bx, double by,
                          const char* what) {
    const double e = 1e-9;
    const bool same = std::fabs(s.x1 - ax) < e && std::fabs(s.y1 - ay) < e &&
                      std::fabs(s.x2 - bx) < e && std::fabs(s.y2 - by) < e;
    const bool swapped = std::fabs(s.x1 - bx) < e && std::fabs(s.y1 - by) < e &&
                         std::fabs(s.x2 - ax) < e && std::fabs(s.y2 - ay) < e;
    EXPECT_TRUE(same || swapped) << what << ": (" << s.x1 << "," << s.y1 << ")-(" << s.x2 << ","
                                 << s.y2 << ") wanted (" << ax << "," << ay << ")-(" << bx << ","
                                 << by << ")";
  }
  void Text(TextBox* box, const std::string& t) { box->SetText(t); }

  std::int32_t lines0 = 0, circles0 = 0;
};

// ---- rectangle

TEST_F(FigureBuilders, RectangleSidesBottomRightTopLeftPlainOrCentredOrTurned) {
  struct Case {
    const char* what;
    bool f5, f12;
    double angle;
    Seg want[4];
    double x1, y1, x2, y2;  // the corners handed back
  };
  const Case cases[] = {
      {"two corners",
       false,
       false,
       30,
       {{0, 0, 10, 0}, {10, 0, 10, 4}, {10, 4, 0, 4}, {0, 4, 0, 0}},
       0,
       0,
       10,
       4},
      {"F5 centres on the first",
       true,
       false,
       0,
       {{-5, -2, 5, -2}, {5, -2, 5, 2}, {5, 2, -5, 2}, {-5, 2, -5, -2}},
       -5,
       -2,
       5,
       2},
      {"F12 centres and turns",
       false,
       true,
       90,
       {{2, -5, 2, 5}, {2, 5, -2, 5}, {-2, 5, -2, -5}, {-2, -5, 2, -5}},
       -5,
       -2,
       5,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines0 = f.SenSaigo;
    f.F5Flag = c.f5;
    f.F12Flag = c.f12;
    f.ZukeiKakudo = c.angle;
    double x1 = 0, y1 = 0, x2 = 10, y2 = 4;
    ShikakuStock(f, x1, y1, x2, y2);
    const auto got = NewLines();
    ASSERT_EQ(got.size(), 4u);
    for (int k = 0; k < 4; ++k)
      ExpectJoins(got[k], c.want[k].x1, c.want[k].y1, c.want[k].x2, c.want[k].y2, "side");
    EXPECT_DOUBLE_EQ(x1, c.x1);
    EXPECT_DOUBLE_EQ(y1, c.y1);
    EXPECT_DOUBLE_EQ(x2, c.x2);
    EXPECT_DOUBLE_EQ(y2, c.y2);
    EXPECT_EQ(f.ZukeiKakudo, 0);  // the snapped line's angle is used once
  }
}

TEST_F(FigureBuilders, RectangleTakesTheCurrentColourAndClearsTheMarkers) {
  f.GenzaiIro = 0x00FF00;
  BatuTenStock(f, 3, 3);
  double x1 = 1, y1 = 1, x2 = 3, y2 = 2;
  ShikakuStock(f, x1, y1, x2, y2);
  ASSERT_EQ(f.SenSaigo - lines0, 4);
  for (std::int32_t i = lines0 + 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenIro[i], 0x00FF00);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

// ---- slot

TEST_F(FigureBuilders, SlotHorizontalVerticalAndSquare) {
  {
    SCOPED_TRACE("horizontal (0,0)-(20,6)");
    double x1 = 0, y1 = 0, x2 = 20, y2 = 6;
    NagaanaStock(f, x1, y1, x2, y2);
    const auto l = NewLines();
    ASSERT_EQ(l.size(), 2u);
    ExpectJoins(l[0], 3, 6, 17, 6, "top");
    ExpectJoins(l[1], 3, 0, 17, 0, "bottom");
    const auto c = NewCircles();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_DOUBLE_EQ(c[0].cx, 3);
    EXPECT_DOUBLE_EQ(c[0].cy, 3);
    EXPECT_DOUBLE_EQ(c[0].r, 3);
    EXPECT_DOUBLE_EQ(c[0].s, 90);
    EXPECT_DOUBLE_EQ(c[0].e, 270);
    EXPECT_DOUBLE_EQ(c[1].cx, 17);
    EXPECT_DOUBLE_EQ(c[1].cy, 3);
    EXPECT_DOUBLE_EQ(c[1].s, 270);
    EXPECT_DOUBLE_EQ(c[1].e, 90);
    // The corners come back ordered: upper left, then lower right.
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 6);
    EXPECT_EQ(x2, 20);
    EXPECT_EQ(y2, 0);
  }
  {
    SCOPED_TRACE("vertical (6,20)-(0,0)");
    lines0 = f.SenSaigo;
    circles0 = f.EnSaigo;
    double x1 = 6, y1 = 20, x2 = 0, y2 = 0;
    NagaanaStock(f, x1, y1, x2, y2);
    const auto l = NewLines();
    ASSERT_EQ(l.size(), 2u);
    ExpectJoins(l[0], 0, 17, 0, 3, "left");
    ExpectJoins(l[1], 6, 17, 6, 3, "right");
    const auto c = NewCircles();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_DOUBLE_EQ(c[0].cx, 3);
    EXPECT_DOUBLE_EQ(c[0].cy, 17);
    EXPECT_DOUBLE_EQ(c[0].s, 0);
    EXPECT_DOUBLE_EQ(c[0].e, 180);
    EXPECT_DOUBLE_EQ(c[1].cy, 3);
    EXPECT_DOUBLE_EQ(c[1].s, 180);
    EXPECT_DOUBLE_EQ(c[1].e, 360);
  }
  {
    SCOPED_TRACE("square box");
    lines0 = f.SenSaigo;
    circles0 = f.EnSaigo;
    double x1 = -4, y1 = 4, x2 = 4, y2 = -4;
    NagaanaStock(f, x1, y1, x2, y2);
    EXPECT_TRUE(NewLines().empty());
    const auto c = NewCircles();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].cx, 0);
    EXPECT_DOUBLE_EQ(c[0].cy, 0);
    EXPECT_DOUBLE_EQ(c[0].r, 4);
    EXPECT_DOUBLE_EQ(c[0].s, 0);
    EXPECT_DOUBLE_EQ(c[0].e, 360);
  }
}

// ---- flange holes

TEST_F(FigureBuilders, FlangeHolesOnThePitchCircle) {
  struct Case {
    const char* what;
    const char* count;
    double start, pcd, cx, cy;
    std::vector<std::pair<double, double>> centres;
  };
  const double q = 50 / std::sqrt(2.0);
  const double h = 50 * std::sqrt(3.0) / 2;
  const Case cases[] = {
      {"four at 45 degrees", "4", 45, 100, 0, 0, {{q, q}, {-q, q}, {-q, -q}, {q, -q}}},
      {"six from 0 about (10, 20)",
       "6",
       0,
       100,
       10,
       20,
       {{60, 20}, {35, 20 + h}, {-15, 20 + h}, {-40, 20}, {-15, 20 - h}, {35, 20 - h}}},
      {"2.5 rounds to 2", "2.5", 0, 10, 0, 0, {{5, 0}, {-5, 0}}},
      {"0.4 rounds to no hole", "0.4", 0, 10, 0, 0, {}},
      {"no count", "", 0, 10, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    circles0 = f.EnSaigo;
    BatuTenClear(f);
    BatuTenStock(f, c.cx, c.cy);
    Text(f.Texty, c.count);
    f.PenR = 5;
    f.ZukeiKakudo = c.start;
    f.FrangiPCD = c.pcd;
    FrangiAnaStock(f);
    const auto got = NewCircles();
    ASSERT_EQ(got.size(), c.centres.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_NEAR(got[k].cx, c.centres[k].first, 1e-9) << k;
      EXPECT_NEAR(got[k].cy, c.centres[k].second, 1e-9) << k;
      EXPECT_DOUBLE_EQ(got[k].r, 5);
      EXPECT_DOUBLE_EQ(got[k].s, 0);
      EXPECT_DOUBLE_EQ(got[k].e, 360);
    }
  }
}

// ---- line of typed length

TEST_F(FigureBuilders, TypedLengthLineAndItsChain) {
  f.KijunTenX = 0;
  f.KijunTenY = 0;
  f.NagasaSenKakudo = 30;
  f.SuusikiKekka = std::int16_t{0};
  NagasaSenStock(f);
  EXPECT_EQ(f.SenSaigo, lines0);  // length 0: nothing

  f.SuusikiKekka = 100.0;
  NagasaSenStock(f);
  auto l = NewLines();
  ASSERT_EQ(l.size(), 1u);
  ExpectJoins(l[0], 0, 0, 100 * std::cos(kPi / 6), 50, "30 degrees");
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);  // no chain without F5

  // Chain mode: the end is marked and the next length starts there.
  f.F5Flag = true;
  f.SagyouTenX = 7;
  f.SagyouTenY = 8;
  f.NagasaSenKakudo = 90;
  lines0 = f.SenSaigo;
  NagasaSenStock(f);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_NEAR(f.BatuTenX[0], 0, 1e-12);
  EXPECT_DOUBLE_EQ(f.BatuTenY[0], 100);
  EXPECT_DOUBLE_EQ(f.KijunTenY, 100);
  EXPECT_EQ(f.Textx3->Text(), "0");
  EXPECT_EQ(f.Texty3->Text(), "0");
  EXPECT_EQ(f.Textx->Text(), "7");
  EXPECT_EQ(f.Texty->Text(), "8");
  f.NagasaSenKakudo = 0;
  f.SuusikiKekka = 20.0;
  NagasaSenStock(f);
  l = NewLines(false);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(f.SenJoutai[lines0 + 1], kJoutaiPlain);  // the line before is settled first
  EXPECT_NEAR(l[1].x1, 0, 1e-12);
  EXPECT_DOUBLE_EQ(l[1].y1, 100);
  EXPECT_NEAR(l[1].x2, 20, 1e-12);
  EXPECT_DOUBLE_EQ(l[1].y2, 100);
}

TEST_F(FigureBuilders, TangentTypedLengthStartsOnTheSidePicked) {
  const std::int32_t c = Circle(0, 0, 10);
  circles0 = f.EnSaigo;
  f.EnKouhoBangou = c;
  f.EnhozonX[0] = 0;
  f.EnhozonY[0] = 12;
  f.NagasaSenKakudo = 0;
  f.SuusikiKekka = 30.0;
  SessenNagasaSen(f);
  auto l = NewLines();
  ASSERT_EQ(l.size(), 1u);
  ExpectJoins(l[0], 0, 10, 30, 10, "from the top");
  f.EnhozonY[0] = -12;
  lines0 = f.SenSaigo;
  SessenNagasaSen(f);
  l = NewLines();
  ASSERT_EQ(l.size(), 1u);
  ExpectJoins(l[0], 0, -10, 30, -10, "from the bottom");
}

// ---- grid array

// The copies themselves come from the parallel copy store; what the grid decides on its own is
// whether there is a grid at all, which ends the selection.
TEST_F(FigureBuilders, GridArrayEndsTheSelectionOnlyForARealGrid) {
  struct Case {
    const char* what;
    const char *nx, *ny;
    bool grid;
  };
  const Case cases[] = {
      {"3 x 2", "3", "2", true},      {"1 x 1", "1", "1", false}, {"no columns", "0", "2", false},
      {"no rows", "3", "0.4", false}, {"1 x 2", "1", "2", true},  {"2.5 columns", "2.5", "1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t line = Line(0, 0, 10, 0);
    f.SenJoutai[line] = kJoutaiSelected;
    f.Sen2Flag = MarkDisplay::Shown;  // the selected set is shown
    Text(f.Textx, c.nx);
    Text(f.Textx2, c.ny);
    Text(f.Texty, "10");
    Text(f.Texty2, "20");
    Text(f.textk, "0");
    ZukeiHairetsu(f);
    EXPECT_EQ(f.SenJoutai[line], c.grid ? kJoutaiPlain : kJoutaiSelected);
    f.SenJoutai[line] = kJoutaiErased;
  }
}

TEST_F(FigureBuilders, GridArrayLastCellIsTheFarCornerTurnedByTheTilt) {
  Text(f.Textx, "3");
  Text(f.Textx2, "2");
  Text(f.Texty, "10");
  Text(f.Texty2, "20");
  Text(f.textk, "0");
  ZukeiHairetsu(f);
  EXPECT_NEAR(f.IdouDX, 20, 1e-12);
  EXPECT_NEAR(f.IdouDY, 20, 1e-12);
  // Tilted by 90 degrees the columns run up the y axis and the rows to the left.
  Text(f.textk, "90");
  ZukeiHairetsu(f);
  EXPECT_NEAR(f.IdouDX, -20, 1e-9);
  EXPECT_NEAR(f.IdouDY, 20, 1e-9);
}

// ---- pattern-rectangle candidates

class PatternCandidates : public FigureBuilders {
 protected:
  // Two candidates: the unit square at (0, 0) and the 2 x 1 box at (10, 0).
  void SetUp() override {
    FigureBuilders::SetUp();
    f.ZukeiShurui = ZukeiShurui::PlacedRectangle;
    f.Pick3DTen.assign(300, 0.0);
    const double c[2][5][2] = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
                               {{10, 0}, {12, 0}, {12, 1}, {10, 1}, {10, 0}}};
    for (int n = 0; n < 2; ++n)
      for (int k = 0; k < 5; ++k) {
        f.Pick3DTen[3 * (5 * n + k)] = c[n][k][0];
        f.Pick3DTen[3 * (5 * n + k) + 1] = c[n][k][1];
      }
    f.PaternKouhoKazu = 2;
    f.PaternKouhoNo = 1;
  }
};

TEST_F(PatternCandidates, PreviewDrawsInRedWithoutStoring) {
  canvas.ClearCalls();
  PaternZukeiPrint(f, 1, 1);
  EXPECT_EQ(f.SenSaigo, lines0);
  EXPECT_EQ(f.Text1->Text(), "パターン番号 2");
  int red = 0;
  for (const auto& call : canvas.calls)
    if (call.color == 255 && (call.op == "Line" || call.op == "LineTo")) ++red;
  EXPECT_EQ(red, 4);
  EXPECT_EQ(f.PaternKouhoKazu, 2);
}

TEST_F(PatternCandidates, StoreKeepsTheShownCandidateAndEndsTheChoice) {
  PaternZukeiPrint(f, 1, 0);
  const auto l = NewLines();
  ASSERT_EQ(l.size(), 4u);
  ExpectJoins(l[0], 10, 0, 12, 0, "bottom");
  ExpectJoins(l[2], 12, 1, 10, 1, "top");
  EXPECT_EQ(f.PaternKouhoKazu, 0);
  EXPECT_EQ(f.PaternKouhoNo, 0);
  for (double v : f.Pick3DTen) ASSERT_EQ(v, 0);
}

TEST_F(PatternCandidates, OtherFigureKindsAndNoCandidatesStoreNothing) {
  f.ZukeiShurui = ZukeiShurui::Rectangle;
  f.Text1->SetText("keep");
  PaternZukeiPrint(f, 0, 0);
  EXPECT_EQ(f.SenSaigo, lines0);
  EXPECT_EQ(f.PaternKouhoKazu, 2);
  EXPECT_EQ(f.Text1->Text(), "keep");
  // The command reset stores with mode 0 even when no candidate was computed.
  f.ZukeiShurui = ZukeiShurui::PlacedRectangle;
  f.PaternKouhoKazu = 0;
  f.Pick3DTen.clear();
  PaternZukeiPrint(f, 0, 0);
  EXPECT_EQ(f.SenSaigo, lines0);
}

}  // namespace
}  // namespace vn::test::figure_builders_test
