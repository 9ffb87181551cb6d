// The full redraw and the persistent redraw on a recording canvas: which entities reach the
// canvas in which colour, what enters the visible-index lists, what the redraws leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "drawing_builders.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "model/redraw.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/surface.h"

namespace vn::test::redraw_test {
namespace {

// The tests' repeatable draws: fractions in [0, 1), in steps of 1e-5, from one linear
// congruential sequence.
struct Fractions {
  unsigned seed;
  double operator()() {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 100000) / 100000.0;
  }
};

// What a pass over lines left behind on the recording canvas and in the program's variables:
// the lines it stroked in their colours, the print values, the canvas colour and pen position.
struct LinesLeft {
  std::vector<std::vector<double>> lit;
  std::vector<double> values;
  std::int32_t fore = 0, pen_x = 0, pen_y = 0;
  bool operator==(const LinesLeft&) const = default;
};

class RedrawTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
    f.lblStatus = &status;
    status.SetCaption("作業中");
  }
  int LinesIn(std::int32_t colour) const { return Count("LineTo", colour); }
  int CirclesIn(std::int32_t colour) const {
    return Count("AngleArc", colour) + Count("Polyline", colour);
  }
  int Count(const std::string& op, std::int32_t colour) const {
    int n = 0;
    for (const SurfaceCall& c : canvas.CallsOf(op))
      if (c.color == colour) ++n;
    return n;
  }
  std::vector<std::int32_t> Listed(const Slots<std::int32_t>& list, std::int32_t count) const {
    std::vector<std::int32_t> out;
    for (std::int32_t k = 1; k <= count; ++k) out.push_back(list[k]);
    return out;
  }
  LinesLeft LeftBehind() const {
    LinesLeft l;
    for (const SurfaceCall& c : canvas.CallsOf("LineTo")) {
      std::vector<double> v = c.args;
      v.push_back(c.color);
      l.lit.push_back(v);
    }
    l.values = {f.SenPrintX1, f.SenPrintY1, f.SenPrintX2, f.SenPrintY2, f.SenPrintKakudo,
                static_cast<double>(f.PenIro), static_cast<double>(f.SenPrintFlag),
                static_cast<double>(f.MugenSenFlag), f.PixelHidari, f.PixelUe};
    l.fore = canvas.ForeColor();
    l.pen_x = canvas.PenX();
    l.pen_y = canvas.PenY();
    return l;
  }
  // NaN is not equal to itself: the values are compared by their text.
  static std::string TextOf(const std::vector<double>& v) {
    std::string t;
    for (const double d : v) t += std::to_string(d) + " ";
    return t;
  }
  // The same starting state for every pass compared.
  void StartFresh() {
    f.SenPrintX1 = f.PixelHidari = -7;
    canvas.SetForeColor(0x123456);
    canvas.MoveTo(-99, -99);
    canvas.ClearCalls();
  }
  // Each of the lines through SenPrint in turn, as the program draws one line; those drawn are
  // added to `listed`.
  LinesLeft EachInTurn(const std::vector<std::int32_t>& lines, std::vector<std::int32_t>* listed) {
    StartFresh();
    for (const std::int32_t i : lines)
      RunUnderErrorTrap(nullptr, ErrorBox::Silent(), [&] {
        SenPrint(f, i, f.SenIro[i]);
        if (listed != nullptr && f.SenPrintFlag == PrintFlag::Drew) listed->push_back(i);
      });
    return LeftBehind();
  }
  // The full redraw of the table and the persistent redraw of every line of it listed
  // backwards must leave what drawing each line through SenPrint in turn leaves: the same lines
  // on the canvas, the same listed, the same values. Returns the number of lines drawing the
  // table in turn stroked.
  std::size_t ExpectBothRedrawsDrawEachLineInTurn(const std::string& where) {
    StartFresh();
    ZukeiZenPrint(f);
    const LinesLeft full = LeftBehind();
    const std::vector<std::int32_t> full_listed = Listed(f.SenHyoujiList, f.SenHyoujiKazu);
    std::vector<std::int32_t> table, listed;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) table.push_back(i);
    const LinesLeft table_each = EachInTurn(table, &listed);
    EXPECT_EQ(full_listed, listed) << where;
    EXPECT_EQ(full.lit, table_each.lit) << where;
    EXPECT_EQ(TextOf(full.values), TextOf(table_each.values)) << where;
    EXPECT_EQ(full.fore, table_each.fore) << where;
    EXPECT_EQ(full.pen_x, table_each.pen_x) << where;
    EXPECT_EQ(full.pen_y, table_each.pen_y) << where;

    // The persistent redraw of every line of the table, listed backwards.
    f.SenHyoujiList.Free();
    f.SenHyoujiKazu = 0;
    for (std::int32_t i = f.SenSaigo; i >= 1; --i) append_visible(f.SenHyoujiList, f.SenHyoujiKazu, i);
    const std::vector<std::int32_t> backwards = Listed(f.SenHyoujiList, f.SenHyoujiKazu);
    StartFresh();
    SaigaZen(f);
    const LinesLeft persistent = LeftBehind();
    const LinesLeft list_each = EachInTurn(backwards, nullptr);
    EXPECT_EQ(persistent.lit, list_each.lit) << where;
    EXPECT_EQ(TextOf(persistent.values), TextOf(list_each.values)) << where;
    EXPECT_EQ(persistent.fore, list_each.fore) << where;
    EXPECT_EQ(persistent.pen_x, list_each.pen_x) << where;
    EXPECT_EQ(persistent.pen_y, list_each.pen_y) << where;
    return table_each.lit.size();
  }

  // 4 pixels to the unit from the corner (850, 1112.5); the origin mark lies off the view.
  static constexpr double kLeft = 850, kTop = 1112.5, kK = 4;
  static double XAt(double px) { return kLeft + px / kK; }
  static double YAt(double py) { return kTop - py / kK; }
  struct Odd {
    double x1, y1, x2, y2;
    std::optional<double> degrees;  // none: the direction of the ends
  };
  // Lines whose ends map to a pixel's edge (and a hair either side), to the canvas's edge, very
  // far or very near, to no number, and lines of no length.
  std::vector<Odd> OddLines() const {
    const int W = canvas.ClientWidth(), H = canvas.ClientHeight();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Odd> odd;
    // Ends on a half pixel, where the rounding goes to the even neighbour, and a hair either side.
    for (const double px : {10.5, 11.5, 600.5, -0.5, -1.5, -2.5, W + 0.5, W + 1.5, W + 2.5})
      for (const double hair : {-1e-9, 0.0, 1e-9}) {
        const double x = XAt(px + hair);
        odd.push_back({x, YAt(100), x, YAt(300.5 + hair), {}});
        odd.push_back({XAt(20.5), YAt(px + hair), XAt(40.5), YAt(px + hair), {}});
      }
    for (const double py : {-2.5, -1.5, H + 1.5, H + 2.5})
      odd.push_back({XAt(5), YAt(py), XAt(900), YAt(py), {}});
    // Far and near: past the whole-number range of pixels, at it, tiny offsets from a pixel.
    const double far[] = {1e300, -1e300, 1e15, 2.5e8, -2.5e8, inf, -inf};
    for (const double d : far) {
      odd.push_back({d, 1000, 1000, 1000, {}});
      odd.push_back({1000, 1000, 1000, d, {}});
      odd.push_back({d, d, -d, -d, {}});
    }
    odd.push_back({1000, 1000, 1000 + 1e-300, 1000, {}});
    odd.push_back({XAt(7.5), YAt(8.5), XAt(7.5) + 1e-12, YAt(8.5) - 1e-12, {}});
    // No number: an end, or the direction alone.
    odd.push_back({nan, 1000, 1010, 1010, {}});
    odd.push_back({1000, 1000, 1010, nan, {}});
    odd.push_back({1000, 1000, 1010, 1010, nan});
    odd.push_back({1000, 1000, 1010, 1010, inf});
    // No length, on the canvas and off it; a stored direction that does not match the ends.
    odd.push_back({1000, 1000, 1000, 1000, {}});
    odd.push_back({XAt(-50), YAt(10), XAt(-50), YAt(10), {}});
    odd.push_back({990, 995, 1010, 1001, 123.25});
    return odd;
  }
  static constexpr std::int32_t kColours[] = {0xFF, 0xFF00, 0xFF0000, 0xFFFF, 0xFF00FF};
  void AddOddLines(const std::vector<Odd>& odd) {
    for (std::size_t j = 0; j < odd.size(); ++j) {
      const Odd& o = odd[j];
      const std::int32_t i = AddLine(f, o.x1, o.y1, o.x2, o.y2, 1, kColours[j % 5]);
      if (o.degrees) f.SenKakudoArr[i] = *o.degrees;
    }
  }
  // Line n of a run of lines on the canvas, each drawn; or of lines near the view centre, to
  // the right of the canvas, each listed without lighting a pixel.
  void AddDrawnLine(int n) {
    AddLine(f, 900 + n % 50, 950 + n / 50 % 100, 930 + n % 50, 970 + n / 50 % 100, 1,
            kColours[n % 5]);
  }
  void AddOffCanvasLine(int n) {
    AddLine(f, 1200 + n % 40, 900 + n % 170, 1210 + n % 40, 905 + n % 170, 1, kColours[n % 5]);
  }
  static constexpr std::int32_t kOwn = 0x00FFFF;
  Label status{"lblStatus"};
};

TEST_F(RedrawTest, EmptyDrawingStillDrawsTheOriginAndEmptiesListsAndStatus) {
  f.SenHyoujiKazu = 3;
  ZukeiZenPrint(f);
  EXPECT_EQ(f.SenHyoujiKazu, 0);
  EXPECT_EQ(f.EnHyoujiKazu, 0);
  EXPECT_EQ(f.TenHyoujiKazu, 0);
  EXPECT_EQ(status.Caption(), "");
  EXPECT_EQ(LinesIn(65280), 2);  // the green X of the origin
  EXPECT_FLOAT_EQ(f.SentakHaba, 2.0f);
}

TEST_F(RedrawTest, OnlyWhatReachedTheCanvasIsListedAndNewLinesAreListedTwice) {
  const auto out = AddLine(f, 2000, 0, 2100, 0);
  const auto plain = AddLine(f, -10, 0, 10, 0);
  const auto fresh = AddLine(f, -10, 5, 10, 5, 3);
  f.Sen3Flag = MarkDisplay::Shown;
  ZukeiZenPrint(f);
  EXPECT_EQ(Listed(f.SenHyoujiList, f.SenHyoujiKazu),
            (std::vector<std::int32_t>{plain, fresh, fresh}));
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Shown);
  // Panned to it, the far line is listed.
  View(2050, 0, 300);
  ZukeiZenPrint(f);
  EXPECT_EQ(Listed(f.SenHyoujiList, f.SenHyoujiKazu), (std::vector<std::int32_t>{out}));
}

TEST_F(RedrawTest, ColourByStateAndMarkFlags) {
  struct Case {
    std::int32_t state;
    std::uint8_t white;
    std::int16_t sen3, sen2, groop_mode;
    std::uint8_t groop2000;
    int own, sentak;
  } cases[] = {
      {1, 0, 0, 0, 0, 0, 1, 0},    {1, 1, 0, 0, 0, 0, 0, 0},  // blanked
      {3, 0, 1, 0, 0, 0, 2, 0},                               // new, shown: drawn twice
      {3, 1, 2, 0, 0, 0, 0, 0},                               // new, blanked
      {3, 1, 2, 0, 1, 0, 0, 1},     // grouping armed: the selection colour although blanked
      {2, 0, 0, 1, 0, 0, 1, 1},     // selected, shown
      {2500, 0, 0, 0, 0, 1, 1, 1},  // selected group member
      {1500, 0, 0, 0, 0, 0, 0, 0},  // dimension graphic: the dimension repaint's
      {6000, 0, 0, 0, 0, 1, 0, 0},  // a solid's edge: never here
  };
  for (const Case& c : cases) {
    EmptyTables(f);
    const auto i = AddLine(f, -10, 0, 10, 0, c.state);
    f.SenWhiteFlag[i] = c.white;
    f.Sen3Flag = c.sen3, f.Sen2Flag = c.sen2, f.GroopMode = c.groop_mode;
    f.Groop2000Mode = c.groop2000;
    canvas.ClearCalls();
    ZukeiZenPrint(f);
    EXPECT_EQ(LinesIn(kOwn), c.own) << "state " << c.state;
    EXPECT_EQ(LinesIn(kSentakIro), c.sentak) << "state " << c.state;
  }
}

TEST_F(RedrawTest, FlagsOfEmptySelectedSetsAndOfGroupCircles) {
  f.En2Flag = MarkDisplay::Shown;
  AddCircle(f, 0, 0, 10, 0, 360, 6000);
  ZukeiZenPrint(f);
  EXPECT_EQ(f.En2Flag, MarkDisplay::Undecided);
  EXPECT_EQ(CirclesIn(kSentakIro), 0);
  f.Groop2000Mode = Groop2000Mode::Shown;
  canvas.ClearCalls();
  ZukeiZenPrint(f);
  EXPECT_EQ(CirclesIn(kSentakIro), 1);  // a solid's circle in the selection colour
}

// The passes over the marked sets draw their members again and list each in its own table's
// visible list, as the entity pass lists the ones it drew: the persistent redraw walks those
// lists only.
TEST_F(RedrawTest, MarkedSetsListTheirMembersByTable) {
  struct Case {
    const char* what;
    std::int32_t line, circle;
    std::int16_t point;
    int sen2, en2;
    std::int16_t groop3000;
    std::uint8_t groop2000;
    std::vector<std::int32_t> lines, circles, points;
  } cases[] = {
      {"new group members", kGroopNewBase + 5, kGroopNewBase + 5, kGroopNewBase + 5, 0, 0,
       Groop3000Mode::Shown, 0, {1, 1}, {1, 1}, {1, 1}},
      {"selected group members", kGroopSelectedBase + 5, kGroopSelectedBase + 5,
       kGroopSelectedBase + 5, 0, 0, 0, Groop2000Mode::Shown, {1, 1}, {1, 1}, {1, 1}},
      // A solid's line is no selected member; its circle is, though the entity pass skips it.
      {"a solid's projection", kBlockCodeBase + 1, kBlockCodeBase + 1, 1, 0, 0, 0,
       Groop2000Mode::Shown, {}, {1}, {1}},
      {"selected lines and circles", kJoutaiSelected, kJoutaiSelected, 1, MarkDisplay::Shown,
       MarkDisplay::Shown, 0, 0, {1, 1}, {1, 1}, {1}},
      {"marks not shown", kGroopNewBase + 5, kJoutaiSelected, kGroopSelectedBase + 5, 0, 0, 0, 0,
       {1}, {1}, {1}},
  };
  for (const Case& c : cases) {
    EmptyTables(f);
    AddLine(f, -10, 0, 10, 0, c.line);
    AddCircle(f, 0, 0, 10, 0, 360, c.circle);
    AddPoint(f, 5, 5, c.point);
    f.Sen2Flag = static_cast<std::int16_t>(c.sen2), f.En2Flag = static_cast<std::int16_t>(c.en2);
    f.Groop3000Mode = c.groop3000, f.Groop2000Mode = c.groop2000;
    ZukeiZenPrint(f);
    EXPECT_EQ(Listed(f.SenHyoujiList, f.SenHyoujiKazu), c.lines) << c.what;
    EXPECT_EQ(Listed(f.EnHyoujiList, f.EnHyoujiKazu), c.circles) << c.what;
    EXPECT_EQ(Listed(f.TenHyoujiList, f.TenHyoujiKazu), c.points) << c.what;
    EXPECT_EQ(f.Sen2Flag, c.sen2) << c.what;
    EXPECT_EQ(f.En2Flag, c.en2) << c.what;
  }
}

TEST_F(RedrawTest, TextsByState) {
  AddText(f, 0, 0, "A", 1);
  AddText(f, 0, 10, "B", 4);
  AddText(f, 0, 20, "C", 1200);
  AddText(f, 0, 30, "D", 2500);
  ZukeiZenPrint(f);
  ASSERT_EQ(canvas.CallsOf("TextOut").size(), 1u);
  EXPECT_EQ(canvas.CallsOf("TextOut")[0].text, "A");
  f.Groop2000Mode = Groop2000Mode::Shown;
  canvas.ClearCalls();
  ZukeiZenPrint(f);
  EXPECT_EQ(Count("TextOut", kSentakIro), 1);
}

TEST_F(RedrawTest, MarkersOfTheFirst101SlotsStrictlyInsideAreRedrawn) {
  f.BatuTenFlag[5] = BatuTenFlag::InUse, f.BatuTenX[5] = 10, f.BatuTenY[5] = 10;
  f.BatuTenFlag[101] = BatuTenFlag::InUse, f.BatuTenX[101] = 20, f.BatuTenY[101] = 20;
  f.BatuTenFlag[6] = BatuTenFlag::InUse, f.BatuTenX[6] = 150,
  f.BatuTenY[6] = 0;  // on the right edge
  canvas.SetDrawStyle(3);
  canvas.SetDrawMode(kDrawModeNotMergePen);
  ZukeiZenPrint(f);
  EXPECT_EQ(LinesIn(255), 2);
  EXPECT_EQ(canvas.DrawStyle(), 3);
  EXPECT_EQ(canvas.DrawMode(), kDrawModeNotMergePen);
}

TEST_F(RedrawTest, AFailingEntityIsSkippedAndTheRestIsDrawn) {
  AddLine(f, -10, 0, 10, 0);
  AddLine(f, -10, 5, 10, 5);
  f.SenSaigo = 4;  // beyond the table: the two missing lines fail
  AddPoint(f, 5, 5);
  EXPECT_NO_THROW(ZukeiZenPrint(f));
  EXPECT_EQ(f.SenHyoujiKazu, 2);
  EXPECT_EQ(f.TenHyoujiKazu, 1);
  EXPECT_EQ(status.Caption(), "");
}

TEST_F(RedrawTest, PersistentRedrawWalksTheListsOnly) {
  const auto a = AddLine(f, -10, 0, 10, 0);
  const auto b = AddLine(f, -10, 5, 10, 5);
  const auto gone = AddLine(f, -10, 10, 10, 10);
  const auto p = AddPoint(f, 5, 5, 2);
  for (auto i : {a, a, b, gone}) append_visible(f.SenHyoujiList, f.SenHyoujiKazu, i);
  append_visible(f.TenHyoujiList, f.TenHyoujiKazu, p);
  f.SenJoutai[gone] = kJoutaiErased;
  f.SenWhiteFlag[b] = WhiteFlag::Blanked;
  SaigaZen(f);
  EXPECT_EQ(LinesIn(kOwn), 2);  // a twice; b blanked, the erased one skipped
  EXPECT_EQ(Count("PSet", kOwn), 0);
  EXPECT_EQ(f.SenHyoujiKazu, 4);  // read, not rebuilt
  EXPECT_FALSE(canvas.AutoRedraw());
  f.Ten2Flag = MarkDisplay::Shown;
  canvas.ClearCalls();
  SaigaZen(f);
  EXPECT_EQ(Count("PSet", 0xFFFFFF), 1);  // the selected point only through Ten2Print
}

TEST_F(RedrawTest, RetainedImageIsEmptyAfterClsAndHoldsTheDrawingAfterSaigaZen) {
  canvas.SetBackColor(0);
  AddLine(f, -100, 0, 100, 0);
  SaigaCls(f);
  const Image persistent = canvas.PersistentImage();
  const Image screen = canvas.ScreenImage();
  int lit_p = 0, lit_s = 0;
  for (auto px : persistent.pixels) lit_p += px == kOwn;
  for (auto px : screen.pixels) lit_s += px == kOwn;
  EXPECT_EQ(lit_p, 0);
  EXPECT_GT(lit_s, 700);
  SaigaZen(f);
  lit_p = 0;
  for (auto px : canvas.PersistentImage().pixels) lit_p += px == kOwn;
  EXPECT_GT(lit_p, 700);
}


// The full redraw lists the lines and circles that lie near the view but off the canvas without
// sending them to the canvas, and passes over circles far away. Lists, what lights the canvas
// and the values the entity steps leave must be those of drawing every entity through SenPrint
// and EnPrint in turn; the drawing ends with each kind of entity in turn (off the canvas, far
// away, on the canvas), with one in the band about the view but off the canvas followed by one
// far away, and with stored line angles that do not match the ends, so that the band cuts
// lines elsewhere.
TEST_F(RedrawTest, PassingOverWhatLightsNoPixelListsAndLeavesWhatDrawingEachEntityWould) {
  View(0, 0, 300);
  const int W = canvas.ClientWidth(), H = canvas.ClientHeight();
  auto on_canvas = [&](const SurfaceCall& c) {
    if (c.op == "LineTo")
      return std::max(c.args[0], c.args[2]) >= -3 && std::min(c.args[0], c.args[2]) <= W + 3 &&
             std::max(c.args[1], c.args[3]) >= -3 && std::min(c.args[1], c.args[3]) <= H + 3;
    if (c.op == "AngleArc")
      return c.args[0] + c.args[2] >= -3 && c.args[0] - c.args[2] <= W + 3 &&
             c.args[1] + c.args[2] >= -3 && c.args[1] - c.args[2] <= H + 3;
    return c.op == "Polyline";
  };
  struct Left {
    std::vector<std::int32_t> lines, circles;
    std::vector<std::vector<double>> lit;
    std::vector<double> values;
    std::int32_t fore = 0, pen_x = 0, pen_y = 0;
    bool operator==(const Left&) const = default;
  };
  auto left = [&] {
    Left l;
    l.lines = Listed(f.SenHyoujiList, f.SenHyoujiKazu);
    l.circles = Listed(f.EnHyoujiList, f.EnHyoujiKazu);
    for (const SurfaceCall& c : canvas.calls)
      if ((c.op == "LineTo" || c.op == "AngleArc" || c.op == "Polyline") && on_canvas(c)) {
        std::vector<double> v = c.args;
        v.push_back(c.color);
        l.lit.push_back(v);
      }
    l.values = {f.SenPrintX1,    f.SenPrintY1,   f.SenPrintX2,      f.SenPrintY2,
                f.SenPrintKakudo, static_cast<double>(f.PenIro), static_cast<double>(f.SenPrintFlag), static_cast<double>(f.MugenSenFlag),
                f.PenCX,         f.PenCY,        f.PenR,            f.PenKaishiKaku,
                f.PenShuuryouKaku, static_cast<double>(f.EnPrintFlag), f.EnPrintSX,      f.EnPrintSY,
                f.EnPrintEX,     f.EnPrintEY,    f.PixelHidari,     f.PixelUe,
                f.GamenHaba};
    l.fore = canvas.ForeColor();
    l.pen_x = canvas.PenX();
    l.pen_y = canvas.PenY();
    return l;
  };
  const std::int32_t colours[] = {0xFF, 0xFF00, 0xFF0000, 0xFFFF, 0xFF00FF};
  Fractions fraction{5};
  auto next = [&](double range) { return (fraction() - 0.5) * range; };
  for (int ending = 0; ending < 6; ++ending) {
    EmptyTables(f);
    for (int i = 0; i < 3000; ++i) {
      const double x = next(2400), y = next(1800), a = next(6.3), len = 2 + std::fabs(next(40));
      const std::int32_t k =
          AddLine(f, x, y, x + len * std::cos(a), y + len * std::sin(a), 1, colours[i % 5]);
      if (ending == 5 && i % 3 == 0) f.SenKakudoArr[k] = std::fabs(next(720));
    }
    // The last two drawings hold lines only: the colour and the pen position the circles
    // leave would hide those the line pass leaves.
    for (int i = 0; i < (ending < 4 ? 600 : 0); ++i)
      AddCircle(f, next(2400), next(1800), 1 + std::fabs(next(30)), std::floor(std::fabs(next(700))),
                std::floor(std::fabs(next(700))) + 1, 1, colours[i % 5]);
    // The last line and circle: off the canvas but listed, far away, on the canvas; one on the
    // canvas followed by one far away; a line in the band off the canvas followed by one far
    // away.
    // Beyond the disc about the view centre where lines pass the band whatever their direction,
    // yet in the band along its own direction, and off the canvas.
    const double ring[2] = {617.5, -154};
    const double at[6][2] = {{400, 0},     {2000, 1500}, {10, 10},
                             {2000, 1500}, {2000, 1500}, {ring[0], ring[1]}};
    if (ending == 3) {
      AddLine(f, 10, 10, 15, 13, 1, 0xFFFF);
      AddCircle(f, 10, 10, 4, 10, 300, 1, 0xFFFF);
    }
    if (ending == 4) AddLine(f, ring[0], ring[1], ring[0] + 5, ring[1] + 3, 1, 0xFFFF);
    const std::int32_t last =
        AddLine(f, at[ending][0], at[ending][1], at[ending][0] + 5, at[ending][1] + 3, 1, 0xFFFFFF);
    if (ending == 5) f.SenKakudoArr[last] = 20;
    if (ending < 4) AddCircle(f, at[ending][0], at[ending][1], 4, 10, 300, 1, 0xFFFFFF);

    // With no circle the circle variables stay as they were: the same before either pass.
    if (ending >= 4) f.SenPrintX1 = f.PenCX = f.EnPrintSX = f.PixelHidari = -7;
    canvas.ClearCalls();
    ZukeiZenPrint(f);
    const Left fast = left();
    EXPECT_GT(fast.lines.size(), 500u) << ending;

    // Every entity in turn, as the redraw did before it passed any over.
    f.SenHyoujiList.Free(), f.EnHyoujiList.Free();
    f.SenHyoujiKazu = f.EnHyoujiKazu = 0;
    f.SenPrintX1 = f.PenCX = f.EnPrintSX = f.PixelHidari = -7;
    canvas.SetForeColor(0x123456);
    canvas.MoveTo(-99, -99);
    canvas.ClearCalls();
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      SenPrint(f, i, f.SenIro[i]);
      if (f.SenPrintFlag == PrintFlag::Drew) append_visible(f.SenHyoujiList, f.SenHyoujiKazu, i);
    }
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      EnPrint(f, i, f.EnIro[i]);
      if (f.EnPrintFlag == PrintFlag::Drew) append_visible(f.EnHyoujiList, f.EnHyoujiKazu, i);
    }
    const Left each = left();
    EXPECT_EQ(fast.lines, each.lines) << ending;
    EXPECT_EQ(fast.circles, each.circles) << ending;
    EXPECT_EQ(fast.values, each.values) << ending;
    EXPECT_EQ(fast.fore, each.fore) << ending;
    EXPECT_EQ(fast.pen_x, each.pen_x) << ending;
    EXPECT_EQ(fast.pen_y, each.pen_y) << ending;
    // The redraw draws the origin mark and markers too: what lit the canvas from the entities is
    // the redraw's calls without those.
    std::vector<std::vector<double>> lit_entities;
    for (const auto& v : fast.lit)
      if (std::find(each.lit.begin(), each.lit.end(), v) != each.lit.end()) lit_entities.push_back(v);
    EXPECT_EQ(lit_entities, each.lit) << ending;
  }
}

// The persistent redraw draws the listed lines as the full redraw draws the table: what lights
// the canvas and the values the line step leaves must be those of drawing every listed line
// through SenPrint in turn, but for the erased and the blanked. The lists come from a full
// redraw of one view and are drawn at another (zoomed in, panned, zoomed out), so that many
// listed lines now lie off the canvas or outside the band; lines are listed twice, some stored
// angles do not match their ends, and the list ends in turn with a line on the canvas, one far
// away, one near but off the canvas, an erased one and a blanked one.
TEST_F(RedrawTest, PersistentRedrawOfTheListsLeavesWhatDrawingEachListedLineWould) {
  const int W = canvas.ClientWidth(), H = canvas.ClientHeight();
  auto on_canvas = [&](const SurfaceCall& c) {
    return std::max(c.args[0], c.args[2]) >= -3 && std::min(c.args[0], c.args[2]) <= W + 3 &&
           std::max(c.args[1], c.args[3]) >= -3 && std::min(c.args[1], c.args[3]) <= H + 3;
  };
  struct Left {
    std::vector<std::vector<double>> lit;
    std::vector<double> values;
    std::int32_t fore = 0, pen_x = 0, pen_y = 0;
  };
  auto left = [&] {
    Left l;
    for (const SurfaceCall& c : canvas.CallsOf("LineTo"))
      if (on_canvas(c)) {
        std::vector<double> v = c.args;
        v.push_back(c.color);
        l.lit.push_back(v);
      }
    l.values = {f.SenPrintX1,
                f.SenPrintY1,
                f.SenPrintX2,
                f.SenPrintY2,
                f.SenPrintKakudo,
                static_cast<double>(f.PenIro),
                static_cast<double>(f.SenPrintFlag),
                static_cast<double>(f.MugenSenFlag),
                f.PixelHidari,
                f.PixelUe};
    l.fore = canvas.ForeColor();
    l.pen_x = canvas.PenX();
    l.pen_y = canvas.PenY();
    return l;
  };
  const std::int32_t colours[] = {0xFF, 0xFF00, 0xFF0000, 0xFFFF, 0xFF00FF};
  Fractions fraction{9};
  auto next = [&](double range) { return (fraction() - 0.5) * range; };
  const struct { double cx, cy, width; } views[] = {{50, 30, 100}, {220, -90, 300}, {0, 0, 3000}};
  for (const auto& v : views) {
    for (int ending = 0; ending < 5; ++ending) {
      EmptyTables(f);
      View(0, 0, 300);
      for (int i = 0; i < 3000; ++i) {
        const double x = next(900), y = next(700), a = next(6.3), len = 2 + std::fabs(next(40));
        const std::int32_t k =
            AddLine(f, x, y, x + len * std::cos(a), y + len * std::sin(a), 1, colours[i % 5]);
        if (i % 4 == 0) f.SenKakudoArr[k] = std::fabs(next(720));
      }
      ZukeiZenPrint(f);
      ASSERT_GT(f.SenHyoujiKazu, 1000);
      for (std::int32_t k = 1; k <= f.SenHyoujiKazu; k += 97)
        append_visible(f.SenHyoujiList, f.SenHyoujiKazu, f.SenHyoujiList[k]);
      for (std::int32_t k = 5; k <= f.SenHyoujiKazu; k += 61) f.SenJoutai[f.SenHyoujiList[k]] = 0;
      for (std::int32_t k = 7; k <= f.SenHyoujiKazu; k += 53)
        f.SenWhiteFlag[f.SenHyoujiList[k]] = WhiteFlag::Blanked;
      View(v.cx, v.cy, v.width);
      const double ends[3][2] = {
          {v.cx, v.cy}, {v.cx + 50 * v.width, v.cy}, {v.cx + 0.9 * v.width, v.cy}};
      const std::int32_t last =
          AddLine(f, ends[std::min(ending, 2)][0], ends[std::min(ending, 2)][1],
                  ends[std::min(ending, 2)][0] + 5, ends[std::min(ending, 2)][1] + 3, 1, 0xFFFFFF);
      if (ending == 3) f.SenJoutai[last] = 0;
      if (ending == 4) f.SenWhiteFlag[last] = WhiteFlag::Blanked;
      append_visible(f.SenHyoujiList, f.SenHyoujiKazu, last);
      const std::vector<std::int32_t> listed = Listed(f.SenHyoujiList, f.SenHyoujiKazu);

      f.SenPrintX1 = f.PixelHidari = -7;
      canvas.ClearCalls();
      SaigaZen(f);
      const Left fast = left();
      EXPECT_EQ(Listed(f.SenHyoujiList, f.SenHyoujiKazu), listed);

      // Every listed line in turn, as the persistent redraw did before.
      f.SenPrintX1 = f.PixelHidari = -7;
      canvas.SetForeColor(0x123456);
      canvas.MoveTo(-99, -99);
      canvas.ClearCalls();
      for (const std::int32_t i : listed)
        if (f.SenJoutai[i] > kJoutaiErased && f.SenWhiteFlag[i] == WhiteFlag::Shown)
          SenPrint(f, i, f.SenIro[i]);
      const Left each = left();
      const std::string where = std::to_string(v.width) + " wide, ending " + std::to_string(ending);
      EXPECT_EQ(fast.values, each.values) << where;
      EXPECT_EQ(fast.fore, each.fore) << where;
      EXPECT_EQ(fast.pen_x, each.pen_x) << where;
      EXPECT_EQ(fast.pen_y, each.pen_y) << where;
      // The persistent redraw draws the origin mark too: what lit the canvas from the lines is
      // its calls without that.
      std::vector<std::vector<double>> lit_lines;
      for (const auto& c : fast.lit)
        if (std::find(each.lit.begin(), each.lit.end(), c) != each.lit.end())
          lit_lines.push_back(c);
      EXPECT_EQ(lit_lines, each.lit) << where;
      EXPECT_GT(each.lit.size(), 20u) << where;
    }
  }
}

// The full redraw keeps what it worked out of each line's direction for the next one: a line
// whose direction changed in between goes by its new direction.
TEST_F(RedrawTest, ARedrawAfterDirectionsChangedGoesByTheNewDirections) {
  View(0, 0, 300);
  // Lines beyond the disc where the band test holds whatever the direction, near enough for
  // the band to hold along some directions and not others, with the canvas's own lines.
  Fractions next{11};
  for (int i = 0; i < 400; ++i) {
    const double a = next() * 2 * kPi, d = i % 4 == 0 ? next() * 150 : 610 + next() * 300;
    const double x = d * std::cos(a), y = d * std::sin(a), t = next() * 2 * kPi;
    AddLine(f, x, y, x + 4 * std::cos(t), y + 4 * std::sin(t), 1, i % 2 ? 0xFF : 0xFF00);
  }
  auto each_in_turn = [&] {
    std::vector<std::int32_t> listed;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      SenPrint(f, i, f.SenIro[i]);
      if (f.SenPrintFlag == PrintFlag::Drew) listed.push_back(i);
    }
    return listed;
  };
  ZukeiZenPrint(f);
  const std::vector<std::int32_t> before = Listed(f.SenHyoujiList, f.SenHyoujiKazu);
  EXPECT_EQ(before, each_in_turn());
  // A twelfth of a turn for every other line (a quarter turn would keep most of them where
  // they were: the band is alike a quarter turn apart); the lines the table grows by are new
  // to the redraw.
  for (std::int32_t i = 1; i <= f.SenSaigo; i += 2) f.SenKakudoArr[i] += 30;
  for (int i = 0; i < 50; ++i) AddLine(f, 620 + i, 0, 624 + i, 3);
  ZukeiZenPrint(f);
  const std::vector<std::int32_t> after = Listed(f.SenHyoujiList, f.SenHyoujiKazu);
  EXPECT_NE(before, std::vector<std::int32_t>(after.begin(), after.begin() + before.size()));
  EXPECT_EQ(after, each_in_turn());
}

// The redraws work a few lines at a time: the odd lines, placed before, at and after every step
// from one batch of lines to the next, must come out as drawing each line through SenPrint in
// turn draws them: the same lines on the canvas, the same listed, the same values left.
TEST_F(RedrawTest, LinesAtRoundingEdgesFarNearOrNotANumberComeOutAsEachInTurnWouldDrawThem) {
  View(1000, 1000, 300);
  const std::vector<Odd> odd = OddLines();
  for (const int before : {0, 1, 100, 127, 128, 129, 255, 256}) {
    EmptyTables(f);
    for (int i = 0; i < before; ++i)
      AddLine(f, 900 + i % 50, 950 + i / 50, 930 + i % 50, 970 + i / 50, 1, kColours[i % 5]);
    AddOddLines(odd);
    for (int i = 0; i < 3; ++i) AddLine(f, 960, 960 + i, 980, 990 + i, 1, kColours[i]);
    const std::string where = std::to_string(before) + " lines before";
    EXPECT_GT(ExpectBothRedrawsDrawEachLineInTurn(where), 40u) << where;
  }
}

// How the redraws take a batch of lines (all of it worked out at once, or line by line) follows
// from how many lines of the batch before were near the view and on the canvas or far from it:
// every share of those in the batch before the odd lines, with the rest of the odd lines' batch
// filled with lines drawn or with lines listed off the canvas (which sets the way of the batch
// after), must come out as drawing each line through SenPrint in turn; so must a table whose
// batches alternate between the two kinds.
TEST_F(RedrawTest, EveryShareOfDrawnLinesBeforeOddLinesComesOutAsEachInTurnWouldDrawThem) {
  View(1000, 1000, 300);
  const std::vector<Odd> odd = OddLines();
  constexpr int kBatch = 128;
  for (const bool fill_drawn : {false, true})
    for (int drawn = 0; drawn <= kBatch; ++drawn) {
      EmptyTables(f);
      // The first batch: `drawn` lines drawn, spread among lines off the canvas.
      for (int n = 0; n < kBatch; ++n) {
        if ((n * drawn) % kBatch < drawn) AddDrawnLine(n);
        else AddOffCanvasLine(n);
      }
      // The odd lines across the step from the second batch to the third, the rest of the
      // second batch before them.
      const int rest = kBatch - static_cast<int>(odd.size()) / 2;
      for (int n = 0; n < rest; ++n) fill_drawn ? AddDrawnLine(n) : AddOffCanvasLine(n);
      AddOddLines(odd);
      for (int n = 0; n < 2 * kBatch; ++n) (n / 16) % 2 == 0 ? AddDrawnLine(n) : AddOffCanvasLine(n);
      ExpectBothRedrawsDrawEachLineInTurn(std::to_string(drawn) + " drawn before, second batch " +
                                          (fill_drawn ? "drawn" : "off the canvas"));
    }
  // Batches of one kind after another, with an odd line at each step between two.
  for (const int run : {1, 2, 3}) {
    EmptyTables(f);
    for (int b = 0; b < 12; ++b) {
      const bool drawn = (b / run) % 2 == 0;
      for (int n = 0; n < kBatch - 1; ++n) drawn ? AddDrawnLine(n) : AddOffCanvasLine(n);
      AddOddLines({odd[(static_cast<std::size_t>(b) * 7) % odd.size()]});
    }
    ExpectBothRedrawsDrawEachLineInTurn("batches of " + std::to_string(run) + " alike");
  }
}

// The full redraw keeps each circle's directions for the next: after some arcs turned (their
// start, their end or both, by a whole turn too, which draws the same arc from other stored
// angles) and the table grew, the arcs drawn and the end points left must be those of drawing
// every circle through EnPrint in turn; so too after the last circle's end alone turned.
TEST_F(RedrawTest, ARedrawAfterArcsTurnedGoesByTheirNewAngles) {
  View(0, 0, 300);
  Fractions next{13};
  for (int i = 0; i < 300; ++i)
    AddCircle(f, next() * 300 - 150, next() * 220 - 110, 1 + next() * 30, next() * 360,
              next() * 360, 1, i % 2 ? 0xFF : 0xFF00);
  struct Drawn {
    std::vector<std::vector<double>> arcs;
    std::vector<double> left;
    bool operator==(const Drawn&) const = default;
  };
  auto drawn = [&] {
    Drawn d;
    for (const SurfaceCall& c : canvas.CallsOf("AngleArc")) d.arcs.push_back(c.args);
    d.left = {f.EnPrintSX, f.EnPrintSY, f.EnPrintEX, f.EnPrintEY, f.PenKaishiKaku,
              f.PenShuuryouKaku};
    return d;
  };
  auto each_in_turn = [&] {
    canvas.ClearCalls();
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) EnPrint(f, i, f.EnIro[i]);
    return drawn();
  };
  const auto redraw = [&] {
    canvas.ClearCalls();
    ZukeiZenPrint(f);
    return drawn();
  };
  const Drawn before = redraw();
  EXPECT_EQ(before, each_in_turn());
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (i % 4 == 1) f.EnKaishiKaku[i] += 25;
    if (i % 4 == 2) f.EnShuuryouKaku[i] -= 40;
    if (i % 4 == 3) f.EnKaishiKaku[i] += 360, f.EnShuuryouKaku[i] += 10;
  }
  for (int i = 0; i < 20; ++i) AddCircle(f, i * 5, 0, 3, 10 * i, 200, 1, 0xFF);
  const Drawn after = redraw();
  EXPECT_NE(before.arcs, std::vector<std::vector<double>>(after.arcs.begin(),
                                                           after.arcs.begin() + before.arcs.size()));
  EXPECT_EQ(after, each_in_turn());
  // The last circle's end alone turned: the end point it leaves comes from its new end.
  f.EnShuuryouKaku[f.EnSaigo] += 50;
  const Drawn last_turned = redraw();
  EXPECT_NE(last_turned.left, after.left);
  EXPECT_EQ(last_turned, each_in_turn());
}

}  // namespace
}  // namespace vn::test::redraw_test
