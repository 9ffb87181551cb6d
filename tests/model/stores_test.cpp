// The stores: checks, end order, rounding, angle normalisation, colour and line type by mode,
// drawing at once and the visible-index lists.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "canvas_fixture.h"
#include "model/colors.h"
#include "base/numeric.h"
#include "kernel/arc_angles.h"
#include "model/stores.h"
#include "base/runtime_error.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "support/scripted_ui.h"

namespace vn::test::stores_test {
namespace {

using StoreTest = CanvasTest;

// Writes just the pen's two ends. Colour, line type and the construction flag stay as the test
// left them, so they may be set before or after this call.
void set_line(Form1& f, double x1, double y1, double x2, double y2) {
  f.PenX1 = x1;
  f.PenY1 = y1;
  f.PenX2 = x2;
  f.PenY2 = y2;
}

TEST_F(StoreTest, LineEndsAreOrderedAndThePenValuesComeBack) {
  set_line(f, 10, 0, 0, 0);
  SenStock(f);
  ASSERT_EQ(f.StockNo, 2);  // entries 0 and 1 are the erased ones of the initialisation
  EXPECT_EQ(f.SenKazu, 2);
  EXPECT_EQ(f.SenSaigo, 2);
  EXPECT_EQ(f.SenJoutai[2], kJoutaiNew);
  EXPECT_EQ(f.SenX1[2], 0.0);
  EXPECT_EQ(f.SenX2[2], 10.0);
  // The direction belongs to the ordered ends, here from (0,0) to (10,0), not to the order in
  // which the pen gave them.
  EXPECT_EQ(f.SenKakudoArr[2], 0.0);
  EXPECT_EQ(f.SenSeppenArr[2], 0.0);
  // The swap happens in the stored row alone; the pen fields still run from 10 to 0, so a caller
  // can go on from the end it set.
  EXPECT_EQ(f.PenX1, 10.0);
  EXPECT_EQ(f.PenX2, 0.0);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Shown);
  EXPECT_EQ(f.SenWhiteFlag[2], WhiteFlag::Shown);
  // The visible list counts from 1 and holds entry numbers: one line is visible, and it is entry
  // 2.
  ASSERT_EQ(f.SenHyoujiKazu, 1);
  EXPECT_EQ(f.SenHyoujiList[1], 2);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 1u);  // drawn at once
  EXPECT_EQ(f.SenPrintFlag, PrintFlag::Drew);
}

// The line from arguments: the pen's construction flag as it stands, or set by the caller.
TEST_F(StoreTest, StockLineKeepsOrSetsTheConstructionFlag) {
  struct Case {
    std::int16_t flag_before;
    int infinite;  // -1: the call without the flag
    int stored;
  };
  // The first two cases leave the pen's flag in charge. The last two pass an argument that
  // contradicts it, so the stored value shows which of the two won.
  for (const Case c : {Case{1, -1, 1}, Case{0, -1, 0}, Case{1, 0, 0}, Case{0, 1, 1}}) {
    // Set on each pass, because storing a line puts the flag back to 0 and the next case would
    // otherwise start from that.
    f.MugenSenFlag = c.flag_before;
    if (c.infinite < 0) stock_line(f, 10, 0, 0, 5);
    else stock_line(f, 10, 0, 0, 5, c.infinite == 1);
    const std::int32_t i = f.StockNo;
    EXPECT_EQ(f.SenMugen[i], c.stored) << c.flag_before << " " << c.infinite;
    // From (10,0) to (0,5) the ends are swapped by x, so the row starts at 0 while PenX1 and PenY2
    // keep the arguments.
    EXPECT_EQ(f.SenX1[i], 0.0);
    EXPECT_EQ(f.PenX1, 10.0);
    EXPECT_EQ(f.PenY2, 5.0);
  }
}

TEST_F(StoreTest, NearlyVerticalLineStartsAtItsUpperEnd) {
  // Ends half the pick width apart in x count as vertical, so y decides the order. Ordering by x
  // would start the row at x = 5, which the check on SenX1 rules out.
  const double t = f.SentakHaba;
  for (bool upper_first : {true, false}) {
    if (upper_first) set_line(f, 5 + t / 2, 100, 5, 0);
    else set_line(f, 5, 0, 5 + t / 2, 100);
    SenStock(f);
    const std::int32_t i = f.StockNo;
    EXPECT_EQ(f.SenY1[i], 100.0);
    EXPECT_EQ(f.SenY2[i], 0.0);
    EXPECT_EQ(f.SenX1[i], 5 + t / 2);
  }
}

TEST_F(StoreTest, TheVerticalToleranceIsTheRoundedPickWidthRightAtItsEdges) {
  // The line counts as vertical when x1 lies strictly between x2 - w and x2 + w, each written
  // with 15 significant digits and read back (printf and strtod here), however close to those
  // edges x1 lies and whatever the size of the numbers.
  auto by_text = [](double v) {
    // Fifteen digits with sign, point and a three-digit exponent take at most 22 characters, so 40
    // leaves room for the terminator.
    char b[40];
    std::snprintf(b, sizeof b, "%.15g", v);
    return std::strtod(b, nullptr);
  };
  // A width of 0 makes both edges equal. No x1 lies strictly between them, so even an x1 equal to
  // x2 is then ordered by the x rule.
  const double widths[] = {0.0, 0.25, 1.0 / 3, 1e-9};
  // At 3.3e13 fifteen digits leave steps of 0.1, so an edge 0.25 from the centre moves by 0.05
  // when rounded. With a width of 1e-9 the edge falls on the centre itself and the band is empty.
  const double centres[] = {0.0, 5.0, -123.456789, 98765.4321, 3.3e13, -7e-7};
  for (double w : widths)
    for (double x2 : centres)
      for (double edge : {x2 - w, x2 + w, by_text(x2 - w), by_text(x2 + w)})
        for (int steps : {-3, -1, 0, 1, 3}) {
          // Each step moves x1 to the neighbouring double, so -1, 0 and 1 stand just below, on and
          // just above the edge, where a slightly different rounding would change the answer.
          double x1 = edge;
          for (int k = 0; k < std::abs(steps); ++k)
            x1 = std::nextafter(x1, steps > 0 ? INFINITY : -INFINITY);
          const bool vertical = x1 > by_text(x2 - w) && x1 < by_text(x2 + w);
          // Lower end first: a vertical line is turned round, another is ordered by x.
          const SenStockRow row = SenStockRowOf(w, x1, 0, x2, 10);
          // The y value is needed as well: when x1 equals x2, ox1 matches x2 whether or not the
          // ends were turned round.
          const bool swapped = row.ox1 == x2 && row.oy1 == 10;
          // Equal x values outside the band are swapped too, hence the negated comparison instead
          // of x1 > x2.
          const bool want_swap = vertical || !(x1 < x2);
          EXPECT_EQ(swapped, want_swap) << "w " << w << " x2 " << x2 << " x1 " << x1;
        }
}

TEST(SenStockRowOf, EndsComeInTheOrderTheBranchingStoreGaveThem) {
  // The order as it was first written, branch by branch; the row is that order rounded, and
  // the direction of the ordered ends.
  auto ordered = [](double w, double x1, double y1, double x2, double y2) {
    // The edges are formed first and rounded afterwards. Rounding x2 and w separately could give
    // other edges.
    const double below = x2 - w, above = x2 + w;
    if (x1 > Round15(below) && x1 < Round15(above)) {
      // For a vertical line the larger y comes first; ends with equal y stay as they were given.
      if (y1 < y2) std::swap(x1, x2), std::swap(y1, y2);
    } else if (!(x1 < x2)) {
      // With a NaN in x1 or x2 the band test is false and so is x1 < x2, so the negation swaps the
      // ends. Writing x1 >= x2 would leave them alone.
      std::swap(x1, x2), std::swap(y1, y2);
    }
    return std::array<double, 4>{x1, y1, x2, y2};
  };
  // Compared as bit patterns, because == takes 0.0 and -0.0 for equal and never finds a NaN equal
  // to itself.
  auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // 2.5000000000000004 is the double next to 2.5 and rounds to it at 15 digits, so an order
  // decided on rounded ends would differ here. Ten values in four places with three widths make
  // 30000 cases.
  const double values[] = {0.0, -0.0, 2.5, -2.5, 2.5000000000000004, 1e-300, -1e300,
                           kInf, -kInf, std::numeric_limits<double>::quiet_NaN()};
  std::vector<std::array<double, 5>> cases;
  for (double w : {0.0, 0.25, 1e-9})
    for (double x1 : values)
      for (double y1 : values)
        for (double x2 : values)
          for (double y2 : values) cases.push_back({w, x1, y1, x2, y2});
  // A fixed seed, so a failing case comes back on the next run.
  std::mt19937_64 rnd(9);
  std::uniform_real_distribution<double> at(-1e5, 1e5), off(-0.5, 0.5);
  for (int k = 0; k < 100000; ++k) {
    // Any line, and lines within or just outside the pick width of vertical.
    const double x1 = at(rnd), y1 = at(rnd);
    // Odd cases put x2 within 0.5 of x1. With the width of 0.25 about half of them fall inside the
    // vertical band and the others just outside it.
    const double x2 = k % 2 == 0 ? at(rnd) : x1 + off(rnd), y2 = at(rnd);
    cases.push_back({0.25, x1, y1, x2, y2});
  }
  for (const auto& [w, x1, y1, x2, y2] : cases) {
    const auto want = ordered(w, x1, y1, x2, y2);
    const SenStockRow row = SenStockRowOf(w, x1, y1, x2, y2);
    // The o members are the ordered ends before rounding; x1 to y2 are the same ends rounded for
    // the table.
    const double got[] = {row.ox1, row.oy1, row.ox2, row.oy2};
    const double rounded[] = {row.x1, row.y1, row.x2, row.y2};
    for (int j = 0; j < 4; ++j) {
      ASSERT_EQ(bits(got[j]), bits(want[j])) << w << ": " << x1 << "," << y1 << " -> " << x2
                                             << "," << y2 << " end value " << j;
      ASSERT_EQ(bits(rounded[j]), bits(Round15(want[j])));
    }
    // Direction and intercept are worked out from the unrounded ends and rounded afterwards.
    // Starting from the rounded ends could change their last bits.
    const SenKakudoSeppenResult d = SenKakudoSeppen(want[0], want[1], want[2], want[3]);
    ASSERT_EQ(bits(row.direction.SenKakudo), bits(d.SenKakudo));
    ASSERT_EQ(bits(row.kakudo), bits(Round15(d.SenKakudo)));
    ASSERT_EQ(bits(row.seppen), bits(Round15(d.SenSeppen)));
  }
}

TEST(EnStockRowOf, SameBitsAsTheRowFilledInStepByStep) {
  // The circle store's row as it was first written, member by member, with the library's
  // cosine and sine of every end.
  auto step_by_step = [](double cx, double cy, double r, double start, double end, double seam) {
    EnStockRow row;
    row.pen_r = Round15(r);
    // Angles that agree to five decimals are refused: 45.000001 and 45.000009 both give 4500000,
    // while 45 and 45.0001 give 4500000 and 4500010. A refused row carries pen_r and nothing else.
    // NaN passes this test, since it equals nothing.
    if (std::floor(100000 * start) == std::floor(100000 * end)) return row;
    // Tested on the rounded radius and before the angles are wrapped, so a radius of 0 with a NaN
    // angle gives a refused row and not an error.
    if (row.pen_r <= 0) return row;
    row.stored = true;
    row.cx = Round15(cx);
    row.cy = Round15(cy);
    row.r = Round15(row.pen_r);
    double s = start, e = end, z = seam;
    wrap_arc_angles(s, e);
    z = reduce360(z);
    // A start just short of a full turn is taken as 0, so 359.99995 to 90 is stored as 0 to 90.
    if (s > 359.9999) s = 0;
    if (z < 0) z += 360;
    // The floor test saw the raw angles; this one sees them wrapped. Ends that differed before and
    // now coincide mean a whole turn, so 10 to 370 is stored as 0 to 360.
    if (s > e - 1e-6 && s < e + 1e-6) s = 0, e = 360;
    // The exact comparison works because a whole circle was just given 0 and 360 as they stand. An
    // arc loses its seam here.
    if (std::fabs(e - s) != 360) z = 0;
    row.start = s, row.end = e, row.seam = z;
    row.stored_start = Round15(s), row.stored_end = Round15(e), row.stored_seam = Round15(z);
    // The end points use the centre and angle before rounding but the rounded radius. Taking the
    // stored centre instead would change their bits.
    row.sx = cx + row.pen_r * std::cos(Radians(s));
    row.sy = cy + row.pen_r * std::sin(Radians(s));
    row.ex = cx + row.pen_r * std::cos(Radians(e));
    row.ey = cy + row.pen_r * std::sin(Radians(e));
    return row;
  };
  auto members = [](const EnStockRow& w) {
    // Packed as bits so that one comparison covers the whole row, including zero signs and NaN
    // members. The first element is 0 or 1.
    return std::array<std::uint64_t, 15>{
        w.stored ? 1u : 0u,          std::bit_cast<std::uint64_t>(w.pen_r),
        std::bit_cast<std::uint64_t>(w.cx),    std::bit_cast<std::uint64_t>(w.cy),
        std::bit_cast<std::uint64_t>(w.r),     std::bit_cast<std::uint64_t>(w.start),
        std::bit_cast<std::uint64_t>(w.end),   std::bit_cast<std::uint64_t>(w.seam),
        std::bit_cast<std::uint64_t>(w.stored_start), std::bit_cast<std::uint64_t>(w.stored_end),
        std::bit_cast<std::uint64_t>(w.stored_seam),  std::bit_cast<std::uint64_t>(w.sx),
        std::bit_cast<std::uint64_t>(w.sy),    std::bit_cast<std::uint64_t>(w.ex),
        std::bit_cast<std::uint64_t>(w.ey)};
  };
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<std::array<double, 6>> cases;
  // Every combination is tried, 9800 in all: whole turns, negative angles, ends close to the
  // tolerances, and radii that are zero, negative or not finite.
  for (double cx : {0.0, -0.0, 1.5, -1e300, kNaN})
    for (double r : {0.0, -1.0, 1e-300, 2.5, 1e15 + 0.5, kNaN, kInf})
      for (double a0 : {0.0, -0.0, 90.0, 360.0, 720.0, -90.0, 359.99995, 1e-7, 1e10, kNaN})
        for (double a1 : {0.0, 45.0, 360.0, -270.0, 359.9999999, 90.0000001, kNaN})
          for (double z : {0.0, 45.0, -30.0, 400.0}) cases.push_back({cx, 7, r, a0, a1, z});
  std::mt19937_64 rnd(3);
  std::uniform_real_distribution<double> at(-1e5, 1e5), size(1e-3, 1e3), turn(-720, 720);
  for (int k = 0; k < 100000; ++k)
    cases.push_back({at(rnd), at(rnd), size(rnd), turn(rnd), turn(rnd), k % 2 == 0 ? 0 : turn(rnd)});
  // Arcs that meet, each starting where the one before ends or starts, as the corners of a
  // rounded outline do, and arcs that start a unit in the last place past it.
  for (int k = 0; k < 30000; ++k) {
    // Element 3 is the previous arc's start and element 4 its end. Of every three arcs one begins
    // at that end, one at that start and one a single double beyond the end.
    double from = k % 3 == 1 ? cases.back()[3] : cases.back()[4];
    if (k % 3 == 2) from = std::nextafter(from, kInf);
    // An eighth of the turn range keeps each sweep within 90 degrees either way.
    cases.push_back({at(rnd), at(rnd), size(rnd), from, from + turn(rnd) / 8, 0});
  }
  // An angle that cannot be taken within one turn (not a number) raises the overflow error:
  // from both alike, with no row.
  auto or_error = [&](auto&& row_of) {
    try {
      return members(row_of());
    } catch (const RuntimeError& e) {
      // The leading 2 cannot occur in a row, whose first element is 0 or 1, so an error never
      // compares equal to a result. The error number follows, so both sides must raise the same
      // one.
      return std::array<std::uint64_t, 15>{2, static_cast<std::uint64_t>(e.number)};
    }
  };
  for (const auto& c : cases) {
    // Plain names, not a structured binding: some compilers let no lambda capture a binding.
    const double x = c[0], y = c[1], radius = c[2], from = c[3], to = c[4], seam = c[5];
    ASSERT_EQ(or_error([&] { return EnStockRowOf(x, y, radius, from, to, seam); }),
              or_error([&] { return step_by_step(x, y, radius, from, to, seam); }))
        << x << "," << y << " r " << radius << " from " << from << " to " << to << " seam " << seam;
  }
}

TEST_F(StoreTest, LengthTestAndRounding) {
  // The length limit lies between the two lines tried here: 1e-7 is refused and 1e-6 is stored.
  set_line(f, 0, 0, 1e-7, 0);
  f.MugenSenFlag = MugenSenFlag::Construction;
  SenStock(f);
  EXPECT_EQ(f.SenKazu, 1);       // refused
  EXPECT_EQ(f.MugenSenFlag, 1);  // not even the flag changes
  set_line(f, 0, 0, 1e-6, 0);
  SenStock(f);
  EXPECT_EQ(f.SenKazu, 2);
  EXPECT_EQ(f.SenMugen[2], 1);
  EXPECT_EQ(f.MugenSenFlag, 0);  // the next line is a segment again

  // 0.1 + 0.2 is 0.30000000000000004 as a double and becomes 0.3 at 15 digits. The ends are
  // already in x order, so the value appears in SenX1 and in SenY2.
  set_line(f, 0.1 + 0.2, 1, 5, 0.1 + 0.2);
  SenStock(f);
  EXPECT_EQ(f.SenX1[f.StockNo], 0.3);
  EXPECT_EQ(f.SenY2[f.StockNo], 0.3);
  EXPECT_EQ(f.PenX1, 0.1 + 0.2);  // the caller's value, unrounded
}

struct ModeCase {
  const char* name;
  // Run on a cleared state, so it sets just the modes its case is about.
  std::function<void(Form1&)> arm;
  int senshu;
  std::int32_t iro;
};

TEST_F(StoreTest, LineColourAndTypeFollowTheArmedCommand) {
  const std::int32_t pen_iro = 0x123456;
  // The pen is given type 4 and pen_iro. Those two in a row mean the mode takes the pen's values;
  // 2 with 0x00FFFF means it does not. Pattern parts and the enclosing rectangle take one of the
  // two from the pen and fix the other.
  const ModeCase cases[] = {
      {"plain", [](Form1&) {}, 2, 0x00FFFF},
      {"centre line", [](Form1& f) { f.CyusenMode = true; }, 3, 0xFFFF00},
      {"centre line beats a pen mode",
       [](Form1& f) {
         f.CyusenMode = true;
         f.IdouMode = IdouMode::Move;
       },
       3, 0xFFFF00},
      {"leader text", [](Form1& f) { f.SunpouShurui = SunpouShurui::LeaderText; }, 0, 16746581},
      {"move", [](Form1& f) { f.IdouMode = IdouMode::Copy; }, 4, pen_iro},
      {"corner", [](Form1& f) { f.KadoShurui = KadoShurui::Round; }, 4, pen_iro},
      {"H-beam", [](Form1& f) { f.KouzaiShurui = KouzaiShurui::HBeam; }, 4, pen_iro},
      {"elbow is not a line pen mode", [](Form1& f) { f.KouzaiShurui = KouzaiShurui::Elbow; }, 2,
       0x00FFFF},
      {"outline contour", [](Form1& f) { f.GaikeiPrintChuu = -1; }, 4, pen_iro},
      {"pattern from the contour array", [](Form1& f) { f.ImtoSenPrintChu = -1; }, 4, pen_iro},
      {"development", [](Form1& f) { f.TenkaiChuu = true; }, 4, pen_iro},
      {"3D section", [](Form1& f) { f.Henshu3DKind = Henshu3DKind::Section; }, 4, pen_iro},
      {"pattern parts", [](Form1& f) { f.PatSyugamen = -1; }, 0, pen_iro},
      {"enclosing rectangle", [](Form1& f) { f.ZukeiShurui = ZukeiShurui::EncloseRectangle; }, 4,
       0xFFFFFF},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Form1& g = f;
    // Clears the command modes through the base class's own assignment, so that no case inherits
    // the mode of the one before. The three fields below are cleared by hand.
    g.CommandState::operator=(CommandState{});
    g.PatSyugamen = 0;
    g.GaikeiPrintChuu = 0;
    g.ImtoSenPrintChu = 0;
    // The plain and elbow cases expect this style as their line type, and it differs from the
    // pen's 4.
    canvas.SetDrawStyle(2);
    c.arm(g);
    // Set again on each pass, because the store leaves the colour it used in PenIro.
    g.PenIro = pen_iro;
    g.PenSenshu = 4;
    set_line(g, 0, 0, 10, 5);
    SenStock(g);
    EXPECT_EQ(g.SenSenshu[g.StockNo], c.senshu);
    EXPECT_EQ(g.SenIro[g.StockNo], c.iro);
    EXPECT_EQ(g.PenIro, c.iro);
    EXPECT_EQ(g.PrintSenshu, c.senshu);
    EXPECT_EQ(canvas.DrawStyle(), 2);  // the primitive put the caller's style back
  }
}

TEST_F(StoreTest, PublicLineStoreTurnsWhiteToBlackOnAWhiteCanvas) {
  f.IdouMode = IdouMode::Move;  // a pen mode, so the colour argument shows in the table
  f.HaikeiIro = 0xFFFFFF;
  SenStockPub(f, 0, 0, 10, 0, 0xFFFFFF, 1);
  EXPECT_EQ(f.SenIro[f.StockNo], 0);
  EXPECT_EQ(f.SenSenshu[f.StockNo], 1);
  // The call is repeated with nothing but the background changed, so the colour follows from the
  // background.
  f.HaikeiIro = 0;
  SenStockPub(f, 0, 0, 10, 0, 0xFFFFFF, 1);
  EXPECT_EQ(f.SenIro[f.StockNo], 0xFFFFFF);
}

// For a refused case the wanted angles are left out of the table and not compared.
struct ArcCase {
  double s, e;
  bool stored;
  double want_s, want_e;
};

TEST_F(StoreTest, CircleAnglesAreNormalisedAndEqualAnglesRefused) {
  // A start larger than the end is allowed and means an arc through zero, as in 350 to 10. An end
  // of 0 is stored as 360, so 90 to 0 becomes 90 to 360.
  const ArcCase cases[] = {
      {0, 360, true, 0, 360},        {360, 720, true, 0, 360},         {10, 370, true, 0, 360},
      {45.000001, 45.000009, false}, {45, 45.0001, true, 45, 45.0001}, {350, 10, true, 350, 10},
      {90, 0, true, 90, 360},        {359.99995, 90, true, 0, 90},     {-90, 90, true, 270, 90},
      {-720, 45, true, 0, 45},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s << " " << c.e);
    const std::int32_t before = f.EnKazu;
    f.PenCX = 1;
    f.PenCY = 2;
    f.PenR = 5;
    f.PenKaishiKaku = c.s;
    f.PenShuuryouKaku = c.e;
    EnStock(f);
    if (!c.stored) {
      EXPECT_EQ(f.EnKazu, before);
      continue;
    }
    ASSERT_EQ(f.EnKazu, before + 1);
    EXPECT_EQ(f.EnKaishiKaku[f.StockNo], c.want_s);
    EXPECT_EQ(f.EnShuuryouKaku[f.StockNo], c.want_e);
    EXPECT_EQ(f.EnJoutai[f.StockNo], kJoutaiNew);
  }
  // The angles are valid here, so the refusal comes from the radius alone; zero is refused like a
  // negative one.
  for (double r : {0.0, -5.0}) {
    const std::int32_t before = f.EnKazu;
    f.PenR = r;
    f.PenKaishiKaku = 0;
    f.PenShuuryouKaku = 90;
    EnStock(f);
    EXPECT_EQ(f.EnKazu, before);
  }
}

TEST_F(StoreTest, SeamIsKeptOnlyByFullCircles) {
  f.PenCX = 0, f.PenCY = 0, f.PenR = 10;
  f.PenZentaiKaku = 400;
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 360;
  EnStock(f);
  // 400 is one turn and 40 degrees, and the table holds the reduced value.
  EXPECT_EQ(f.EnZentaiKaku[f.StockNo], 40.0);
  f.PenZentaiKaku = 400;
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 90;
  EnStock(f);
  EXPECT_EQ(f.EnZentaiKaku[f.StockNo], 0.0);
  // The seam is cleared in the pen as well as in the table, unlike a line's ends, which the pen
  // keeps as given.
  EXPECT_EQ(f.PenZentaiKaku, 0.0);
}

TEST_F(StoreTest, ArcEndPointsUseTheFifteenDigitPiUnrounded) {
  f.PenCX = 0, f.PenCY = 0, f.PenR = 10;
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 90;
  EnStock(f);
  EXPECT_EQ(f.PenEY, 10.0);
  // This pi is about 3.2e-15 too small, so the cosine of a quarter turn is about 1.6e-15 and the
  // end lies about 1.6e-14 from the axis. Rounding pi differently or snapping the end to 0 would
  // fail here.
  EXPECT_EQ(f.PenEX, 10 * std::cos(3.14159265358979 / 2));
  EXPECT_NE(f.PenEX, 0.0);
  EXPECT_EQ(f.EnEX[f.StockNo], f.PenEX);
  EXPECT_EQ(f.En3Flag, MarkDisplay::Shown);
  ASSERT_EQ(f.EnHyoujiKazu, 1);
  EXPECT_EQ(f.EnHyoujiList[1], f.StockNo);
}

TEST_F(StoreTest, CircleColourRulesPutTheLeaderAfterThePenModes) {
  f.PenCX = 0, f.PenCY = 0, f.PenR = 10;
  f.SunpouShurui = SunpouShurui::LeaderText;
  f.PenKaishiKaku = 0, f.PenShuuryouKaku = 90;
  EnStock(f);
  EXPECT_EQ(f.EnIro[f.StockNo], 16746581);
  EXPECT_EQ(f.EnSenshu[f.StockNo], 0);
  // The leader mode is still armed, so both rules apply and the stored colour shows which comes
  // first.
  f.IdouMode = IdouMode::Move;
  f.PenIro = 0x0000FF;
  f.PenSenshu = 3;
  f.PenKaishiKaku = 0, f.PenShuuryouKaku = 90;
  EnStock(f);
  EXPECT_EQ(f.EnIro[f.StockNo], 0x0000FF);  // a line here would take the leader colour
  EXPECT_EQ(f.EnSenshu[f.StockNo], 3);
  f.IdouMode = IdouMode::None;
  f.SunpouShurui = SunpouShurui::None;
  f.KouzaiShurui = KouzaiShurui::Elbow;  // the elbow is a circle pen mode
  f.PenIro = 0x00FF00;
  f.PenKaishiKaku = 0, f.PenShuuryouKaku = 90;
  EnStock(f);
  EXPECT_EQ(f.EnIro[f.StockNo], 0x00FF00);
}

TEST_F(StoreTest, SecondCircleStoreTakesThePenValuesAsTheyAre) {
  canvas.SetDrawStyle(1);
  // EnStock would round this centre and wrap the angles below; here they must reach the table
  // unchanged.
  f.PenCX = 0.1 + 0.2, f.PenCY = 0, f.PenR = 4;
  f.PenKaishiKaku = -30;
  f.PenShuuryouKaku = 400;
  EnStock2(f);
  const std::int32_t i = f.StockNo;
  EXPECT_EQ(f.EnCX[i], 0.1 + 0.2);
  EXPECT_EQ(f.EnKaishiKaku[i], -30.0);
  EXPECT_EQ(f.EnShuuryouKaku[i], 400.0);
  EXPECT_EQ(f.EnIro[i], f.GenzaiIro);
  EXPECT_EQ(f.EnSenshu[i], 1);
  EXPECT_EQ(f.EnSaigo, 2);
}

TEST_F(StoreTest, PointStoresAndTheirLimits) {
  // The limit itself is accepted; half a unit beyond it is refused and the count stays at 2.
  f.PenCX = 1000000;
  f.PenCY = 0;
  TenStock(f);
  EXPECT_EQ(f.TenKazu, 2);
  EXPECT_EQ(f.TenJoutai[2], kJoutaiNew);
  // Point colours are compared as doubles, unlike those of lines and circles.
  EXPECT_EQ(f.TenIro[2], static_cast<double>(f.GenzaiIro));
  EXPECT_EQ(f.Ten3Flag, MarkDisplay::Shown);
  f.PenCX = 1000000.5;
  TenStock(f);
  EXPECT_EQ(f.TenKazu, 2);

  f.IdouMode = IdouMode::Move;
  f.PenIro = 0xFF;
  f.PenCX = 3, f.PenCY = 4;
  TenStock(f);
  EXPECT_EQ(f.TenIro[f.StockNo], 255.0);

  const std::int32_t stock = f.StockNo;
  // Set to a value that TenStock would change, so the check below can tell that this store leaves
  // the flag alone.
  f.Ten3Flag = MarkDisplay::Undecided;
  Ten5000Stock(f, 5, 6, 7);
  // The last argument is added to 5000 to form the state, so 7 gives 5007.
  EXPECT_EQ(f.TenJoutai[f.TenKazu], 5007);
  EXPECT_EQ(f.StockNo, stock);
  EXPECT_EQ(f.Ten3Flag, MarkDisplay::Undecided);
  EXPECT_EQ(f.TenHyoujiList[f.TenHyoujiKazu], f.TenKazu);
  const std::int32_t n = f.TenKazu;
  // While the preview flag is set the call stores nothing, although the same point was accepted
  // just before.
  f.PreviewChu = -1;
  Ten5000Stock(f, 5, 6, 7);
  EXPECT_EQ(f.TenKazu, n);
  f.PreviewChu = 0;
  // The limit holds on the negative side too, and for y as well as x.
  Ten5000Stock(f, 0, -1000001, 7);
  EXPECT_EQ(f.TenKazu, n);
}

TEST_F(StoreTest, TextStoreSkipsBlanksAndReducesTheAngle) {
  f.MojiHabaHi = 1;
  f.MojiFont = "ＭＳ ゴシック";
  f.MojiIro = 0xFFFFFF;
  JMojiStock(f, 0, 0, 0, 5, "   ");
  EXPECT_EQ(f.JMojiKazu, 1);
  f.HaikeiIro = 0xFFFFFF;
  // 450 degrees is reduced by one turn to 90.
  JMojiStock(f, 450, 1, 2, 5, "寸法");
  ASSERT_EQ(f.JMojiKazu, 2);
  EXPECT_EQ(f.MojiKazu, 2);
  EXPECT_EQ(f.StockNo, 2);
  const JMojiRecord& r = f.JMojiTable[2];
  EXPECT_EQ(r.Joutai, 3);
  EXPECT_EQ(r.Kakudo, 90.0);
  EXPECT_EQ(r.Iro, 0);  // white text on the white canvas is stored black
  EXPECT_EQ(r.Text, "寸法");
  EXPECT_EQ(r.Font, "ＭＳ ゴシック");
  EXPECT_EQ(f.Moji3Flag, MarkDisplay::Shown);
  JMojiStock(f, -30, 1, 2, 5, "a");
  EXPECT_EQ(f.JMojiTable[3].Kakudo, -30.0);  // the remainder keeps the sign
}

TEST_F(StoreTest, TextStoreShowsTheOriginInTheThirdPointBoxes) {
  TextBox x3("Textx3"), y3("Texty3");
  f.Textx3 = &x3;
  f.Texty3 = &y3;
  JMojiStock(f, 0, 12.5, -3, 5, "a");
  EXPECT_EQ(x3.Text(), "12.5");
  EXPECT_EQ(y3.Text(), "-3");
  JMojiStock(f, 0, 7, 8, 5, "  ");  // a blank text is not stored and shows nothing
  EXPECT_EQ(x3.Text(), "12.5");
  // The boxes are locals of this test and the form outlives them, so the pointers are cleared
  // before the boxes go.
  f.Textx3 = nullptr;
  f.Texty3 = nullptr;
}

TEST_F(StoreTest, LineStoreReportsARunTimeErrorAndKeepsWhatItChanged) {
  ScriptedUi ui;
  f.ui = &ui;
  f.GamenHaba = 0;  // no view yet: the device mapping would divide by zero
  set_line(f, -10, 0, 10, 0);
  SenStock(f);
  // Stops the test when no message came, because the next lines read the first entry.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].prompt, ErrorBoxTextNoTag(kErrDivisionByZero, ErrorDescription(11)));
  EXPECT_EQ(ui.messages[0].style, 0);
  EXPECT_EQ(f.SenKazu, 2);  // the entry it had already begun stays
  EXPECT_EQ(f.SenJoutai[2], kJoutaiNew);
  EXPECT_EQ(f.SenHyoujiKazu, 0);  // the steps after the failure did not run
}

TEST(IroTable, ColourNumbersOneToSevenThenBlackAtZero) {
  ColourState c;
  IroTableSet(c);
  const std::int32_t want[] = {0, 0xFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0xFFFFFF};
  for (int n = 0; n <= 7; ++n) EXPECT_EQ(c.IroTable[n], want[n]) << n;
}

TEST(MojiByteSu, CountsBytesOfTheJapaneseCodePage) {
  EXPECT_EQ(MojiByteSu("ab"), 2);
  // Two bytes for each of the two characters. In UTF-8 they take six, so the length of the string
  // would be the wrong answer.
  EXPECT_EQ(MojiByteSu("寸法"), 4);
  // A half-width kana is a single byte in the code page but three in UTF-8.
  EXPECT_EQ(MojiByteSu("ｱ"), 1);
  EXPECT_EQ(MojiByteSu(""), 0);
}

}  // namespace
}  // namespace vn::test::stores_test
