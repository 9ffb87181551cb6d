// The automatic run on a sheet set up by a press on its white frame: the parts collected from
// below the x axis, their quantities, the pre-check, the report, Esc during and after a run,
// and an independent check of the placements against the outlines drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/command_buttons.h"
#include "app/keyboard.h"
#include "base/color.h"
#include "model/stores.h"
#include "nest/auto_nesting.h"
#include "nest/nesting.h"
#include "nest/slide_search.h"
#include "nest_geometry_kit.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "nc/peer_harness.h"
#include "nc/scrap_check.h"
#include "nest_press_kit.h"
#include "platform/controls.h"
#include "state/state_codes.h"

namespace vn::test::auto_nesting_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A clock read in milliseconds that the test sets.
struct SetClock : NestClock {
  std::int64_t now = 0;
  std::int64_t Milliseconds() override { return now; }
};

// A round hole of a part.
struct Hole {
  Pt centre;
  double radius;
};

// One part drawn below the x axis: its outline (counter-clockwise, or clockwise when it is drawn
// the other way round), or a disc; the holes it carries.
struct Shape {
  std::vector<Pt> outline;  // empty for a disc
  Pt centre{0, 0};
  double radius = 0;
  int quantity = 1;
  std::vector<Hole> holes;
};

class AutoNesting : public NestSheet {
 protected:
  void SetUp() override {
    NestSheet::SetUp();
    WireKeyboard(f);
    SetNestClock(&clock);
    NestSearch(f) = NestSearchState{};
  }
  void TearDown() override { SetNestClock(nullptr); }
  // An empty canvas with automatic nesting armed again, for the next run of a test.
  void Restart() {
    TearDown();
    s.reset_canvas();
    f.KrickShurui = kKrickShuruiJidou;
    Arm();
    shapes.clear();
    SetNestClock(&clock);
    NestSearch(f) = NestSearchState{};
  }

  // The sheet (0, 0)-(w, h) and the boxes: automatic, gap, cell size, rotation step.
  void Sheet(double w, double h, const char* gap = "4", const char* cell = "2",
             const char* step = "90") {
    sheet_w = w;
    sheet_h = h;
    WhiteRect(0, 0, w, h);
    Boxes("2", gap, cell);
    f.textk->SetText(step);
  }
  void Run() { Left(0, sheet_h / 2); }

  void Draw(const Shape& s) {
    if (s.outline.empty()) {
      ColouredCircle(kCyan, s.centre.x, s.centre.y, s.radius);
      // A hole in the disc, which must travel with it.
      ColouredCircle(kGreen, s.centre.x, s.centre.y, s.radius / 3);
    } else {
      ColouredChain(kYellow, s.outline);
    }
    for (const Hole& h : s.holes) ColouredCircle(kGreen, h.centre.x, h.centre.y, h.radius);
    // The quantity text just inside the first corner (an L shape's box centre is outside it).
    const Pt at = s.outline.empty() ? Pt{s.centre.x + s.radius / 2, s.centre.y}
                                    : Pt{s.outline[0].x + 1, s.outline[0].y + 1};
    if (s.quantity > 1) JMojiStock(f, 0, at.x, at.y, 2, std::to_string(s.quantity));
    shapes.push_back(s);
  }
  static Pt Centre(const Shape& s) {
    if (s.outline.empty()) return s.centre;
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const Pt& p : s.outline) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {(x0 + x1) / 2, (y0 + y1) / 2};
  }
  static Shape Rect(double x, double y, double w, double h, int q = 1) {
    return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, {}, 0, q, {}};
  }
  static Shape LShape(double x, double y, double w, double h, double t, int q = 1) {
    return {
        {{x, y}, {x + w, y}, {x + w, y + t}, {x + t, y + t}, {x + t, y + h}, {x, y + h}}, {}, 0, q, {}};
  }
  static Shape Disc(double cx, double cy, double r, int q = 1) { return {{}, {cx, cy}, r, q, {}}; }
  static Shape UShape(double x, double y, double w, double h, double t, int q = 1) {
    return {{{x, y}, {x + w, y}, {x + w, y + h}, {x + w - t, y + h}, {x + w - t, y + t},
             {x + t, y + t}, {x + t, y + h}, {x, y + h}},
            {}, 0, q, {}};
  }

  // Every column the run placed: the figures' own and the copies'.
  std::vector<NestPart> PlacedColumns() const {
    std::vector<NestPart> out;
    for (long long k = f.NestSortStart; k < kNestSheetColumn; ++k) {
      const NestPart& head = f.NestPartTable(k, 0);
      if (head.BuhinTenKazu == 0) break;
      if (head.OkiX != 0 || head.OkiY != 0 || head.Kakudo != 0) out.push_back(head);
    }
    return out;
  }

  // The shape whose rounded centre is the column's centre before placing.
  const Shape* ShapeOf(const NestPart& c) const {
    for (const Shape& s : shapes) {
      const Pt m = Centre(s);
      // Halves go to the even neighbour, as the turn centre is rounded.
      if (std::nearbyint(m.x) == c.MotoX && std::nearbyint(m.y) == c.MotoY) return &s;
    }
    return nullptr;
  }

  // The shape turned by the column's angle about its old centre and moved to its new one.
  static Pt Moved(const NestPart& c, Pt p) {
    const double a = c.Kakudo * kPi / 180;
    const double dx = p.x - c.MotoX, dy = p.y - c.MotoY;
    return {c.OkiX + dx * std::cos(a) - dy * std::sin(a),
            c.OkiY + dx * std::sin(a) + dy * std::cos(a)};
  }
  static BPolygon Polygon(const NestPart& c, const Shape& s) {
    BPolygon poly;
    if (s.outline.empty()) {
      // The polygon round the disc (corners r / cos 1 degree out), which holds all of it.
      const double r = s.radius / std::cos(kPi / 180);
      for (int i = 0; i < 180; ++i) {
        const double a = 2 * kPi * (i + 0.5) / 180;
        bg::append(poly.outer(), BPoint(0, 0));
        const Pt p = Moved(c, {s.centre.x + r * std::cos(a), s.centre.y + r * std::sin(a)});
        bg::set<0>(poly.outer().back(), p.x);
        bg::set<1>(poly.outer().back(), p.y);
      }
    } else {
      for (const Pt& q : s.outline) {
        const Pt p = Moved(c, q);
        bg::append(poly.outer(), BPoint(p.x, p.y));
      }
    }
    bg::correct(poly);
    return poly;
  }

  // Whether a yellow line end or a cyan circle of the drawing lies at p (within 1e-6).
  bool LineEndAt(Pt p) const {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] == kJoutaiErased || f.SenIro[i] != kYellow) continue;
      if (std::hypot(f.SenX1[i] - p.x, f.SenY1[i] - p.y) < 1e-6 ||
          std::hypot(f.SenX2[i] - p.x, f.SenY2[i] - p.y) < 1e-6)
        return true;
    }
    return false;
  }
  bool CircleAt(Pt p, double r, std::int32_t colour = kCyan) const {
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      if (f.EnJoutai[i] == kJoutaiErased || f.EnIro[i] != colour) continue;
      if (std::hypot(f.EnCX[i] - p.x, f.EnCY[i] - p.y) < 1e-6 && std::fabs(f.EnR[i] - r) < 1e-9)
        return true;
    }
    return false;
  }

  // The independent check: no two placed outlines overlap, each lies inside the sheet, every two
  // keep the gap (to 0.01, discs as well), and the drawing holds each moved outline with its
  // holes. Returns the count.
  int Validate(double gap) {
    const std::vector<NestPart> placed = PlacedColumns();
    std::vector<BPolygon> polys;
    BPolygon sheet;
    for (const Pt& p : std::vector<Pt>{{0, 0}, {sheet_w, 0}, {sheet_w, sheet_h}, {0, sheet_h}})
      bg::append(sheet.outer(), BPoint(p.x, p.y));
    bg::correct(sheet);
    for (const NestPart& c : placed) {
      const Shape* s = ShapeOf(c);
      EXPECT_NE(s, nullptr) << "column of centre " << c.MotoX << ", " << c.MotoY;
      if (s == nullptr) continue;
      polys.push_back(Polygon(c, *s));
      EXPECT_TRUE(bg::within(polys.back(), sheet)) << bg::wkt(polys.back());
      if (s->outline.empty()) {
        EXPECT_TRUE(CircleAt(Moved(c, s->centre), s->radius))
            << "disc at " << c.OkiX << ", " << c.OkiY;
      } else {
        for (const Pt& q : s->outline)
          EXPECT_TRUE(LineEndAt(Moved(c, q))) << "corner " << q.x << ", " << q.y << " moved";
      }
      for (const Hole& h : s->holes)
        EXPECT_TRUE(CircleAt(Moved(c, h.centre), h.radius, kGreen))
            << "hole " << h.centre.x << ", " << h.centre.y << " moved";
    }
    for (std::size_t a = 0; a < polys.size(); ++a)
      for (std::size_t b = a + 1; b < polys.size(); ++b) {
        std::vector<BPolygon> common;
        bg::intersection(polys[a], polys[b], common);
        double area = 0;
        for (const BPolygon& p : common) area += bg::area(p);
        EXPECT_LT(area, 1e-6) << bg::wkt(polys[a]) << " over " << bg::wkt(polys[b]);
        EXPECT_GE(bg::distance(polys[a], polys[b]), gap - 0.01)
            << bg::wkt(polys[a]) << " near " << bg::wkt(polys[b]);
      }
    return static_cast<int>(polys.size());
  }

  SetClock clock;
  std::vector<Shape> shapes;
  double sheet_w = 0, sheet_h = 0;
};

TEST_F(AutoNesting, GeneratedInstancesPlaceWithoutOverlapInsideTheSheet) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Restart();
    std::mt19937 rng(seed);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Sheet(240, 160);
    int wanted = 0;
    for (int i = 0; i < 5; ++i) {
      const double x = 40.0 * i, y = -60;
      const int q = pick(1, 4);
      wanted += q;
      switch (pick(0, 2)) {
        case 0: Draw(Rect(x, y, pick(10, 30), pick(8, 25), q)); break;
        case 1: Draw(LShape(x, y, pick(15, 30), pick(15, 30), 6, q)); break;
        default: Draw(Disc(x + 12, y + 12, pick(5, 12), q)); break;
      }
    }
    Run();
    EXPECT_EQ(Validate(4), wanted);
    EXPECT_EQ(f.NestJidouTeishi, -1);
  }
}

// Rectangles, L shapes and plates with round holes, of whole sizes, some drawn clockwise, in
// quantities that more than fill the sheet: at every gap every placed pair keeps the gap and
// none overlaps another or leaves the sheet, by Boost.Geometry on the outlines drawn.
TEST_F(AutoNesting, RandomSheetsKeepTheGapBetweenEveryPairAndNeverOverlap) {
  const char* const gaps[] = {"0", "1", "2", "5"};
  int total = 0;
  for (const unsigned seed : {1u, 2u, 3u, 4u})
    for (const char* gap : gaps) {
      SCOPED_TRACE(std::string("seed ") + std::to_string(seed) + ", gap " + gap);
      Restart();
      std::mt19937 rng(seed);
      auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
      };
      const double g = std::atof(gap);
      Sheet(420, 300, gap, "1", "90");
      double x = 0;
      for (int i = 0; i < 12; ++i) {
        const double y = -200;
        Shape sh;
        enum { kRect = 0, kLShape = 1, kHoled = 2 };
        const int kind = i % 3;
        const double w = pick(20, 110), h = pick(15, 90);
        if (kind == kLShape) {
          const double t = pick(8, 14);
          sh = LShape(x, y, std::max(w, 2 * t + 4), std::max(h, 2 * t + 4), t);
        } else {
          sh = Rect(x, y, w, h);
        }
        if (kind == kHoled) {
          // One to three holes along the plate's middle.
          const int n = pick(1, 3);
          const double r = std::min(w / (2.0 * n), h / 2) * 0.5;
          for (int k = 0; k < n; ++k)
            sh.holes.push_back({{x + w * (2 * k + 1) / (2.0 * n), y + h / 2}, r});
        }
        if (pick(0, 1) == 1) std::reverse(sh.outline.begin() + 1, sh.outline.end());
        sh.quantity = pick(1, 4);
        Draw(sh);
        x += std::max(w, 2.0 * 14 + 4) + 15;
      }
      Run();
      const int placed = Validate(g);
      EXPECT_GE(placed, 8);
      total += placed;
      EXPECT_NE(s.prompt().find("ネスティング総数 " + std::to_string(placed)), std::string::npos)
          << s.prompt();
    }
  EXPECT_GT(total, 200);
}

TEST_F(AutoNesting, NothingToNestSaysSo) {
  Sheet(100, 60);
  Run();
  EXPECT_EQ(s.prompt(), "ネスティング図形がありません。");
  EXPECT_EQ(f.NestPartKazu, 0);
}

TEST_F(AutoNesting, AQuantityTextPlacesThePartThatOftenAndCountsDown) {
  struct Case {
    const char* text;
    int placed;
    const char* left;
  } const cases[] = {{"3", 3, "1"}, {"2.5", 2, "1"}, {"1", 1, "1"}, {"AB", 1, "AB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    s.reset_canvas();
    f.KrickShurui = kKrickShuruiJidou;
    Arm();
    shapes.clear();
    Sheet(200, 60);
    Draw(Rect(0, -40, 30, 20));
    JMojiStock(f, 0, 10, -30, 2, c.text);
    const std::int32_t text = f.MojiKazu;
    Run();
    EXPECT_EQ(Validate(4), c.placed);
    EXPECT_EQ(f.JMojiTable[text].Text, c.left);
    // The figure keeps its group; the copies are entities of no group.
    const std::int16_t g = f.JMojiTable[text].Joutai;
    EXPECT_TRUE(g >= 10 && g <= 199) << g;
    int grouped = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenIro[i] != kYellow || f.SenJoutai[i] == kJoutaiErased) continue;
      if (f.SenJoutai[i] == g) ++grouped;
      else EXPECT_EQ(f.SenJoutai[i], kJoutaiNew) << "line " << i;
    }
    EXPECT_EQ(grouped, 4);
  }
}

// After a nesting of a part with quantity 4, the cutting path cuts all four: the three copies
// and the figure itself, which keeps its group for the undo of the nesting. The program is
// played by the independent back-plot: four outlines, each with its hole, all on the sheet.
TEST_F(AutoNesting, TheCuttingPathCutsEveryNestedCopyAndTheFigureItself) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  Sheet(200, 60, "4", "2", "90");
  Shape plate = Rect(0, -40, 30, 20, 4);
  plate.holes.push_back({{20, -30}, 3});
  Draw(plate);
  Run();
  ASSERT_EQ(Validate(4), 4);
  std::int32_t group = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenIro[i] == kYellow && IsGroopCode(f.SenJoutai[i])) group = f.SenJoutai[i];
  ASSERT_NE(group, 0) << "the figure keeps its group";

  // Ｎｃ変換: the command reset makes the copies plain; Enter in the lead-in box builds it.
  NcButton_GotFocus(f, 1);
  f.NcKishu = NcKishu::Mitsubishi;
  f.Textx->SetText("0");
  f.Texty->SetText("3");
  NcJidouset(f);
  int outlines = 0, holes = 0;
  for (long long k = 1; k <= static_cast<long long>(f.NcPathKazu); ++k) {
    outlines += f.NcShurui[k] == static_cast<double>(NcShurui::OuterLeadIn) ? 1 : 0;
    holes += f.NcAnaBangou[k] != 0 ? 1 : 0;
  }
  EXPECT_EQ(outlines, 4);
  EXPECT_EQ(holes, 4);
  int grouped = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) grouped += f.SenJoutai[i] == group ? 1 : 0;
  EXPECT_EQ(grouped, 4) << "the figure is back in its group";

  const std::filesystem::path file = s.home.path() / "nested.NC";
  WriteProgram(file, NcProgramBuild(f));
  const std::vector<Move> moves = PeerMoves(file);
  // Each outline is cut from its lead-in until the next rapid: four closed runs of cuts whose
  // box is the plate's 30 by 20 (either way round), inside the sheet.
  int runs = 0, circles = 0;
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  bool cutting = false;
  auto finish = [&] {
    if (!cutting) return;
    cutting = false;
    const double w = x1 - x0, h = y1 - y0;
    if (std::fabs(w * h - 600) > 1) return;  // a hole's lead-in and circle
    ++runs;
    EXPECT_NEAR(std::max(w, h), 30, 0.01);
    EXPECT_NEAR(std::min(w, h), 20, 0.01);
    EXPECT_GE(x0, -0.01);
    EXPECT_LE(x1, sheet_w + 0.01);
    EXPECT_GE(y0, -0.01);
    EXPECT_LE(y1, sheet_h + 0.01);
  };
  for (const Move& m : moves) {
    if (m.motion == "G0") {
      finish();
      continue;
    }
    if (m.arc() && std::hypot(m.x2 - m.x1, m.y2 - m.y1) < 1e-9) {
      ++circles;
      continue;
    }
    if (!cutting) {
      cutting = true;
      x0 = y0 = 1e9;
      x1 = y1 = -1e9;
    } else {
      x0 = std::min({x0, m.x1, m.x2}), x1 = std::max({x1, m.x1, m.x2});
      y0 = std::min({y0, m.y1, m.y2}), y1 = std::max({y1, m.y1, m.y2});
    }
  }
  finish();
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(circles, 4);
}

// Sheets nested as the user nests them, of plates, L and U shapes, plates with holes and discs
// with a hole, at every gap from half a unit to ten and leads of three to ten: on every machine
// the program, as the independent back-plot plays it, pierces and leads in and out only in the
// scrap (every point of every cut against every placed part, Boost.Geometry on the outlines
// drawn), and every pair keeps the gap.
TEST_F(AutoNesting, EveryLeadOfANestedSheetLiesInTheScrapOnEveryMachine) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  struct Case {
    const char* gap;
    const char* lead;
    unsigned seed;
    double w, h;       // the sheet
    int fewest, most;  // copies of each part
  };
  const Case runs[] = {{"0.5", "3", 1, 500, 400, 5, 12},
                       {"1", "5", 2, 500, 400, 5, 12},
                       {"2", "5", 3, 500, 400, 5, 12},
                       {"5", "8", 4, 500, 400, 5, 12},
                       {"10", "10", 5, 500, 400, 5, 12},
                       // The shop's sheet, full of parts.
                       {"2", "5", 6, 1219, 2438, 25, 32}};
  int sheets_cut = 0;
  for (const Case& run : runs) {
    SCOPED_TRACE(std::string("gap ") + run.gap + ", lead " + run.lead);
    Restart();
    std::mt19937 rng(run.seed);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Sheet(run.w, run.h, run.gap, "1", "90");
    double x = 0;
    for (int i = 0; i < 10; ++i) {
      const double y = -150;
      const double w = pick(24, 70), h = pick(20, 60), t = pick(7, 10);
      Shape sh;
      switch (i % 5) {
        case 0: sh = Rect(x, y, w, h); break;
        case 1: sh = LShape(x, y, std::max(w, 2 * t + 4), std::max(h, 2 * t + 4), t); break;
        case 2: sh = UShape(x, y, std::max(w, 3 * t + 6), std::max(h, 2 * t + 4), t); break;
        case 3:
          sh = Rect(x, y, w, h);
          sh.holes.push_back({{x + w / 2, y + h / 2}, std::min(w, h) / 5});
          break;
        default: sh = Disc(x + 30, y + 30, pick(10, 28)); break;
      }
      sh.quantity = pick(run.fewest, run.most);
      Draw(sh);
      x += 90;
    }
    Run();
    const int placed = Validate(std::atof(run.gap));
    EXPECT_GE(placed, 50);
    // The parts as placed, with their holes, for the check of the cuts.
    std::vector<Body> bodies;
    for (const NestPart& c : PlacedColumns()) {
      const Shape* sh = ShapeOf(c);
      if (sh == nullptr) continue;
      Body b;
      if (sh->outline.empty()) {
        const Pt m = Moved(c, sh->centre);
        b = DiscBody("disc", {m.x, m.y}, sh->radius);
        b.round_holes.push_back({{m.x, m.y}, sh->radius / 3});
      } else {
        std::vector<Vec2> corners;
        for (const Pt& q : sh->outline) {
          const Pt m = Moved(c, q);
          corners.push_back({m.x, m.y});
        }
        b = OutlineBody("part", corners);
        for (const Hole& h : sh->holes) {
          const Pt m = Moved(c, h.centre);
          b.round_holes.push_back({{m.x, m.y}, h.radius});
        }
      }
      b.name += " at (" + std::to_string(c.OkiX) + ", " + std::to_string(c.OkiY) + ")";
      bodies.push_back(b);
    }
    NcButton_GotFocus(f, 1);
    for (const std::uint8_t code : {1, 2, 3, 4, 6, 8}) {
      SCOPED_TRACE("code " + std::to_string(code));
      f.NcKishu = code;
      f.Textx->SetText("0");
      f.Texty->SetText(run.lead);
      s.ui.messages.clear();
      NcJidouset(f);
      const std::filesystem::path file =
          s.home.path() / ("sheet" + std::to_string(code) + ".NC");
      WriteProgram(file, NcProgramBuild(f));
      const int cuts = ExpectCutsInScrap(PeerMoves(file), bodies,
                                         std::string("gap ") + run.gap + " code " +
                                             std::to_string(code));
      EXPECT_GE(cuts, placed);
      ++sheets_cut;
    }
  }
  EXPECT_EQ(sheets_cut, 36);
}

TEST_F(AutoNesting, APartTooLargeEitherWayIsRefusedAtOnce) {
  Sheet(100, 60);
  Draw(Rect(0, -100, 120, 80));
  Run();
  EXPECT_NE(s.prompt().find("種類 1　ネスティング総数 0"), std::string::npos) << s.prompt();
  EXPECT_EQ(NestSearch(f).NestKaishiByou, 0) << "no slide test ran";
  EXPECT_EQ(Validate(4), 0);
}

// The gap is kept once on every side: a part fits the sheet when it and the gap all round it do
// (w + 2 gap within the sheet's width, h + 2 gap within its height, either way round), with a
// few units to spare here for the raster's cells.
TEST_F(AutoNesting, APartThatFitsWithTheGapAllRoundIsPlaced) {
  struct Case {
    double w, h;
  } const cases[] = {{88, 48}, {80, 40}, {48, 88}, {100, 40}, {96, 60}, {93, 20}};
  const double sheet_x = 100, sheet_y = 60, gap = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    s.reset_canvas();
    f.KrickShurui = kKrickShuruiJidou;
    Arm();
    shapes.clear();
    Sheet(sheet_x, sheet_y, "4", "2", "90");
    Draw(Rect(0, -100, c.w, c.h));
    Run();
    const auto fits = [&](double w, double h, double spare) {
      return w + 2 * gap + spare <= sheet_x && h + 2 * gap + spare <= sheet_y;
    };
    const bool fits_well = fits(c.w, c.h, 4) || fits(c.h, c.w, 4);
    const bool cannot_fit = !fits(c.w, c.h, 0) && !fits(c.h, c.w, 0);
    ASSERT_NE(fits_well, cannot_fit) << "a case the closed form decides";
    EXPECT_EQ(Validate(gap), fits_well ? 1 : 0) << s.prompt();
  }
}

TEST_F(AutoNesting, AQuarterStepAcceptsWhatAHalfTurnStepRefuses) {
  struct Case {
    const char* step;
    int placed;
  } const cases[] = {{"180", 0}, {"90", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    s.reset_canvas();
    f.KrickShurui = kKrickShuruiJidou;
    Arm();
    shapes.clear();
    // 80 wide, 30 tall on a sheet 60 wide and 100 tall: it fits only turned upright.
    Sheet(60, 100, "4", "2", c.step);
    Draw(Rect(0, -50, 80, 30));
    Run();
    EXPECT_EQ(Validate(4), c.placed);
  }
}

TEST_F(AutoNesting, TheReportCountsKindsAndPlacementsWithTheElapsedTime) {
  Sheet(200, 100);
  Draw(Rect(0, -40, 20, 20));
  Draw(Rect(40, -40, 25, 15));
  Draw(Disc(100, -30, 8));
  clock.now = 5'000'400;
  ui.on_do_events = [this] {
    if (clock.now == 5'000'400) clock.now += 10'000;
  };
  Run();
  EXPECT_EQ(s.prompt(), "種類 3　ネスティング総数 3\r\n経過時間0分10秒");
}

TEST_F(AutoNesting, EscDuringARunStopsBeforeTheNextPartAndPutsEverythingBack) {
  Sheet(200, 100);
  Draw(Rect(0, -40, 20, 20, 2));
  Draw(Rect(40, -40, 25, 15));
  Draw(Disc(100, -30, 8, 3));
  struct Entity {
    double x1, y1, x2, y2;
  };
  std::vector<Entity> lines, circles;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    lines.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    circles.push_back({f.EnCX[i], f.EnCY[i], f.EnR[i], 0});
  std::vector<std::string> texts;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) texts.push_back(f.JMojiTable[i].Text);

  // Esc once the first part stands on the sheet, while the run goes on.
  bool pressed = false;
  ui.on_do_events = [&] {
    if (pressed || f.NestPartTable(f.NestSortStart, 0).OkiX == 0) return;
    pressed = true;
    s.key(kKeyEscape);
  };
  Run();
  ASSERT_TRUE(pressed);
  EXPECT_EQ(f.NestJidouTeishi, -1);
  EXPECT_EQ(s.prompt().find("種類"), std::string::npos) << "the run went on to its report";
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::int32_t k = static_cast<std::int32_t>(i) + 1;
    EXPECT_NEAR(f.SenX1[k], lines[i].x1, 1e-9) << k;
    EXPECT_NEAR(f.SenY1[k], lines[i].y1, 1e-9) << k;
    EXPECT_NEAR(f.SenX2[k], lines[i].x2, 1e-9) << k;
    EXPECT_NEAR(f.SenY2[k], lines[i].y2, 1e-9) << k;
  }
  for (std::size_t i = 0; i < circles.size(); ++i) {
    const std::int32_t k = static_cast<std::int32_t>(i) + 1;
    EXPECT_NEAR(f.EnCX[k], circles[i].x1, 1e-9) << k;
    EXPECT_NEAR(f.EnCY[k], circles[i].y1, 1e-9) << k;
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(f.JMojiTable[static_cast<std::int32_t>(i) + 1].Text, texts[i]);
}

TEST_F(AutoNesting, EscAfterARunPutsEveryEntityAndQuantityBack) {
  Sheet(200, 100);
  Draw(Rect(0, -40, 20, 20, 3));
  Draw(LShape(40, -40, 25, 25, 6));
  Draw(Disc(100, -30, 8, 2));
  std::vector<double> before;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    before.insert(before.end(), {f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) before.insert(before.end(), {f.EnCX[i], f.EnCY[i]});
  const std::int32_t lines = f.SenSaigo, circles = f.EnSaigo;
  std::vector<std::string> texts;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) texts.push_back(f.JMojiTable[i].Text);
  const std::int32_t text_count = f.MojiKazu;
  Run();
  ASSERT_EQ(Validate(4), 6);
  s.key(kKeyEscape);
  std::vector<double> after;
  for (std::int32_t i = 1; i <= lines; ++i)
    after.insert(after.end(), {f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
  for (std::int32_t i = 1; i <= circles; ++i) after.insert(after.end(), {f.EnCX[i], f.EnCY[i]});
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-9) << i;
  for (std::int32_t i = 1; i <= text_count; ++i)
    EXPECT_EQ(f.JMojiTable[i].Text, texts[static_cast<std::size_t>(i) - 1]);
  // The copies are gone from the drawing.
  for (std::int32_t i = lines + 1; i <= f.SenSaigo; ++i)
    EXPECT_EQ(f.SenJoutai[i], kJoutaiErased) << i;
}

}  // namespace
}  // namespace vn::test::auto_nesting_test
