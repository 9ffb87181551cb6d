// The finish symbol: triangles or a wave standing on the side of the picked edge where the
// click was, at the foot of the click, and the precision text turned to stay readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "annotate/symbol_finish.h"
#include "input/value_keys.h"
#include "base/numeric.h"
#include "canvas/canvas_harness.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"

namespace vn::test::text_symbol_finish_test {
namespace {

using Seg = std::array<double, 4>;

Seg ordered(double x1, double y1, double x2, double y2) {
  Seg s{x1, y1, x2, y2};
  if (std::make_pair(x2, y2) < std::make_pair(x1, y1)) s = {x2, y2, x1, y1};
  for (double& v : s) v = std::round(v * 1e6) / 1e6;
  return s;
}

class FinishSymbol : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    f.KigouMode = KigouMode::On;
    edge = Line(0, 0, 100, 0);
    first_line = f.SenSaigo + 1;
  }
  void Pick(double x, double y) {
    SenhozonClear(f);
    SenSentak(f, x, y);
    ASSERT_EQ(f.Senhozon[0], edge);
  }
  std::vector<Seg> NewLines() const {
    std::vector<Seg> v;
    for (std::int32_t i = first_line; i <= f.SenSaigo; ++i)
      v.push_back(ordered(f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]));
    std::sort(v.begin(), v.end());
    return v;
  }
  static std::vector<Seg> Sorted(std::vector<Seg> v) {
    for (Seg& s : v) s = ordered(s[0], s[1], s[2], s[3]);
    std::sort(v.begin(), v.end());
    return v;
  }
  // The three value boxes of the command, for the tests that type or place through them.
  void UseBoxes() {
    f.Textx = &size;
    f.Texty = &kind;
    f.textk = &precision;
  }
  void TearDown() override {
    f.Textx = f.Texty = f.textk = nullptr;
    CanvasHarness::TearDown();
  }
  std::int32_t edge = 0;
  std::int32_t first_line = 0;
  TextBox size{"Textx"}, kind{"Texty"}, precision{"textk"};
};

TEST_F(FinishSymbol, TrianglesStandOnTheClickedSideAtTheFootOfTheClick) {
  struct Case {
    double cy;
    std::vector<Seg> lines;
  } cases[] = {
      {1,
       {{30, 8.66, 35, 0},
        {30, 8.66, 40, 8.66},
        {40, 8.66, 35, 0},
        {40, 8.66, 45, 0},
        {40, 8.66, 50, 8.66},
        {50, 8.66, 45, 0}}},
      {-1,
       {{30, -8.66, 25, 0},
        {30, -8.66, 20, -8.66},
        {20, -8.66, 25, 0},
        {20, -8.66, 15, 0},
        {20, -8.66, 10, -8.66},
        {10, -8.66, 15, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cy);
    f.SiageTakasa = 10;
    f.SiageKazu = 2;
    f.SiageSeido = 0;
    first_line = f.SenSaigo + 1;
    Pick(30, c.cy);
    const int texts = f.MojiKazu;
    SiageKigouSet(f);
    EXPECT_EQ(NewLines(), Sorted(c.lines));
    for (std::int32_t i = first_line; i <= f.SenSaigo; ++i) {
      EXPECT_EQ(f.SenIro[i], 16746581);
      EXPECT_EQ(f.SenSenshu[i], 0);
    }
    EXPECT_EQ(f.MojiKazu, texts);  // precision 0 writes no text
    EXPECT_EQ(f.Senhozon[0], 0);   // the picked-line list is emptied
  }
}

TEST_F(FinishSymbol, ThePrecisionTextIsTurnedToStayReadable) {
  struct Case {
    double frame_degrees;
    double text_angle;
    double u, v;  // local origin of the text
  } cases[] = {{0, 0, 0, 17}, {180, 0, 10, 10}, {95, 95, 0, 17}, {101, 281, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame_degrees);
    f.SiageTakasa = 10;
    f.SiageKazu = 1;
    f.SiageSeido = 6.3f;
    const double s = c.frame_degrees * kPi / 180;
    SiageKigouPrint(f, s, 5, 5);
    const JMojiRecord& r = f.JMojiTable[f.MojiKazu];
    EXPECT_EQ(r.Text, "6.3");
    EXPECT_DOUBLE_EQ(r.Kakudo, c.text_angle);
    EXPECT_DOUBLE_EQ(r.Takasa, 8);
    EXPECT_EQ(r.Iro, 0xFFFF00);
    EXPECT_NEAR(r.X, LxtoWx(s, 5, 5, c.u, c.v), 1e-9);
    EXPECT_NEAR(r.Y, LytoWy(s, 5, 5, c.u, c.v), 1e-9);
  }
}

TEST_F(FinishSymbol, TheWaveIsTwoArcsAndNoLine) {
  f.SiageTakasa = 10;
  f.SiageKazu = 0;
  f.SiageSeido = 0;
  const int circles = f.EnSaigo;
  SiageKigouPrint(f, 0, 0, 0);
  EXPECT_EQ(f.SenSaigo, first_line - 1);
  ASSERT_EQ(f.EnSaigo, circles + 2);
  EXPECT_DOUBLE_EQ(f.EnCX[circles + 1], 10);
  EXPECT_DOUBLE_EQ(f.EnCY[circles + 1], 0);
  EXPECT_DOUBLE_EQ(f.EnKaishiKaku[circles + 1], 30);
  EXPECT_DOUBLE_EQ(f.EnShuuryouKaku[circles + 1], 180);
  EXPECT_NEAR(f.EnCX[circles + 2], 27.321, 1e-9);
  EXPECT_DOUBLE_EQ(f.EnCY[circles + 2], 10);
  EXPECT_DOUBLE_EQ(f.EnKaishiKaku[circles + 2], 210);
  EXPECT_DOUBLE_EQ(f.EnShuuryouKaku[circles + 2], 359);
  // The first arc ends at the origin; both meet at one point.
  EXPECT_NEAR(f.EnEX[circles + 1], 0, 1e-9);
  EXPECT_NEAR(f.EnSX[circles + 1], f.EnSX[circles + 2], 1e-3);
  EXPECT_NEAR(f.EnSY[circles + 1], f.EnSY[circles + 2], 1e-3);
}

TEST_F(FinishSymbol, TheCanvasClicksAndThePrecisionPlaceTheSymbol) {
  UseBoxes();
  SiageKigouOokisa(f, 9.6);
  SiageKigouSuu(f, 1);
  EXPECT_EQ(f.SiageTakasa, 10);
  EXPECT_EQ(f.SiageKazu, 1);
  SiageKigouSuu(f, 7);  // refused
  SiageKigouOokisa(f, 0);
  EXPECT_EQ(f.SiageKazu, 1);
  EXPECT_EQ(f.SiageTakasa, 10);

  // A free point: the symbol stands upright at the marker.
  Press(4, 60, 20);
  SiageKigouChi(f, 0);
  EXPECT_EQ(NewLines(), Sorted({{60, 28.66, 65, 20}, {60, 28.66, 70, 28.66}, {70, 28.66, 65, 20}}));
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);

  // An edge picked above it; a negative precision is refused and places nothing.
  first_line = f.SenSaigo + 1;
  Press(1, 30, 1);
  EXPECT_EQ(f.Senhozon[0], edge);
  SiageKigouChi(f, -1);
  EXPECT_EQ(f.SenSaigo, first_line - 1);
  SiageKigouChi(f, 0);
  EXPECT_EQ(NewLines(), Sorted({{30, 8.66, 35, 0}, {30, 8.66, 40, 8.66}, {40, 8.66, 35, 0}}));
}

// The edge under the click is taken whatever circle pick came before: a circle count left over
// (a hole beside the edge, picked by the snap) does not keep the line out of the pick list.
TEST_F(FinishSymbol, TheClickedEdgeIsTakenAfterACirclePick) {
  UseBoxes();
  SiageKigouOokisa(f, 10);
  SiageKigouSuu(f, 1);
  Circle(30, 12, 10);
  first_line = f.SenSaigo + 1;
  EnSentak(f, 30, 2);
  ASSERT_GT(f.EnKouhoKazu, 0);
  Press(1, 30, 1);
  EXPECT_EQ(f.Senhozon[0], edge);
  SiageKigouChi(f, 0);
  EXPECT_EQ(NewLines(), Sorted({{30, 8.66, 35, 0}, {30, 8.66, 40, 8.66}, {40, 8.66, 35, 0}}));
}

// The same command from the keyboard: size, kind and precision typed with Enter place it.
TEST_F(FinishSymbol, TypedSizeKindAndPrecisionPlaceTheSymbol) {
  UseBoxes();
  Press(4, 60, 20);
  auto enter = [&](TextBox& box, const char* text, void (*handler)(Form1&, int&)) {
    box.SetText(text);
    int key = 13;
    handler(f, key);
  };
  enter(size, "9.6", Textx_KeyPress);
  enter(kind, "1", Texty_KeyPress);
  EXPECT_EQ(f.SiageTakasa, 10);
  EXPECT_EQ(f.SiageKazu, 1);
  enter(precision, "0", Textk_KeyPress);
  EXPECT_EQ(NewLines(), Sorted({{60, 28.66, 65, 20}, {60, 28.66, 70, 28.66}, {70, 28.66, 65, 20}}));
}

}  // namespace
}  // namespace vn::test::text_symbol_finish_test
