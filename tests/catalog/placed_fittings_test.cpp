// Every fitting of the palette's other-fittings and flange lists, chosen on the palette and
// placed at a straight joint of a traced route: the segments and arcs its outline is drawn
// with, an outline that never crosses itself, and the same outline turned with the route.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "piping_harness.h"

namespace vn::test::placed_fittings_test {
namespace {

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgSegment = bg::model::linestring<BgPoint>;

struct Pt {
  double x, y;
};
struct Seg {
  Pt a, b;
};

enum class List { kOthers, kFlanges };

struct Choice {
  const char* name;
  List list;
  int entry;
  int main, branch;  // size indices; -1 none
  int standard;      // -1 none
  int pressure;      // -1 none
  const char* length;
  int code;      // what the choice must set
  int segments;  // what the outline is drawn with
  int arcs;
};

constexpr int k15A = 3, k20A = 4, k25A = 5, k40A = 7, k50A = 8, k100A = 12;

std::vector<Choice> Choices() {
  std::vector<Choice> c = {
      {"reducer", List::kOthers, 0, k50A, k20A, -1, -1, "", 3, 4, 0},
      {"tee", List::kOthers, 1, k100A, k40A, -1, -1, "", 4, 8, 0},
      // Its chain's first segment has no length, and a line of no length is not stored.
      {"stub end", List::kOthers, 2, k50A, -1, -1, -1, "", 5, 14, 0},
      {"tee Sch80", List::kOthers, 3, k50A, -1, 0, -1, "", 6, 8, 0},
      {"tee Sch160", List::kOthers, 4, k50A, -1, -1, -1, "", 6, 8, 0},
      {"cross Sch80", List::kOthers, 5, k50A, -1, 1, -1, "", 7, 12, 0},
      {"cross Sch160", List::kOthers, 6, k50A, -1, -1, -1, "", 7, 12, 0},
      {"union Sch80", List::kOthers, 7, k50A, -1, -1, -1, "", 8, 12, 0},
      {"union Sch160", List::kOthers, 8, k50A, -1, -1, -1, "", 8, 12, 0},
      {"coupling", List::kOthers, 9, k50A, -1, -1, -1, "", 9, 4, 0},
      {"half coupling", List::kOthers, 10, k50A, -1, -1, -1, "", 10, 4, 0},
      {"screwed socket", List::kOthers, 11, k50A, -1, 0, -1, "", 11, 12, 0},
      {"hexagon nipple", List::kOthers, 12, k50A, -1, 1, -1, "", 12, 12, 0},
      {"reducing nipple", List::kOthers, 13, k25A, k15A, 0, -1, "", 33, 12, 0},
      {"bushing", List::kOthers, 14, k25A, k15A, 0, -1, "", 34, 8, 0},
      {"insert", List::kOthers, 15, k25A, k15A, -1, -1, "", 13, 8, 0},
      {"square flange 21 MPa", List::kOthers, 16, k50A, -1, -1, -1, "", 14, 7, 0},
      {"square flange 28 MPa", List::kOthers, 17, k50A, -1, -1, -1, "", 15, 7, 0},
      {"square flange 35 MPa", List::kOthers, 18, k50A, -1, -1, -1, "", 16, 7, 0},
      {"given length", List::kOthers, 19, k50A, -1, -1, -1, "100", 35, 4, 0},
      {"given half length", List::kOthers, 20, k50A, -1, -1, -1, "100", 36, 4, 0},
      {"steel-plate cap", List::kOthers, 21, k50A, -1, -1, -1, "", 37, 3, 1},
      {"cap", List::kOthers, 22, k50A, -1, -1, -1, "", 38, 4, 0},
      {"L-shaped flange", List::kOthers, 23, k50A, -1, -1, -1, "", 39, 4, 0},
      {"WRM insert Sch80", List::kOthers, 24, k25A, k15A, -1, -1, "", 40, 8, 0},
      {"WRM insert Sch160", List::kOthers, 25, k25A, k15A, -1, -1, "", 41, 8, 0},
      {"WRC reducer Sch80", List::kOthers, 26, k25A, k15A, -1, -1, "", 42, 8, 0},
      {"WRC reducer Sch160", List::kOthers, 27, k25A, k20A, -1, -1, "", 43, 8, 0},
      {"reducing socket", List::kOthers, 28, k50A, k25A, -1, -1, "", 46, 8, 0},
      {"socket-weld valve end", List::kFlanges, 2, k25A, -1, -1, 1, "80", 31, 8, 0},
      {"screwed valve end", List::kFlanges, 3, k25A, -1, -1, 1, "80", 32, 8, 0},
  };
  static const char* const kClasses[] = {"5K", "10K", "16K", "20K", "30K", "40K", "63K"};
  for (int k = 0; k < 7; ++k) {
    c.push_back({kClasses[k], List::kFlanges, 0, k50A, -1, -1, k, "100", 17 + k, 8, 0});
    c.push_back({kClasses[k], List::kFlanges, 1, k50A, -1, -1, k, "100", 24 + k, 20, 0});
  }
  return c;
}

class PlacedFittings : public PipingHarness {
 protected:
  // The route turned by `angle` about `about`, the fitting chosen and placed near its middle
  // joint; the new lines, and the number of new arcs and texts.
  struct Drawn {
    std::vector<Seg> lines;
    int arcs = 0, texts = 0;
    bool placed = false;
    int end = 0;  // the end of its element the fitting was registered at
  };
  Drawn Place(const Choice& c, double angle, Pt about) {
    Fresh();
    HaikanPaletteClose(f);
    const double co = std::cos(angle), si = std::sin(angle);
    auto turn = [&](Pt p) {
      return Pt{about.x + (p.x - about.x) * co - (p.y - about.y) * si,
                about.y + (p.x - about.x) * si + (p.y - about.y) * co};
    };
    std::vector<std::pair<double, double>> route;
    for (Pt p : {Pt{-300, 0}, Pt{0, 0}, Pt{300, 0}}) route.push_back({turn(p).x, turn(p).y});
    Polyline(route);
    const Pt trace = turn({-150, 0});
    Trace(trace.x, trace.y);
    EXPECT_EQ(f.LoopKazu, 2);
    FormHaikan& w = HaikanPalette(f);
    if (c.standard >= 0) w.ComboKikaku->SetListIndex(c.standard);
    w.ComboPipe1->SetListIndex(c.main);
    if (c.branch >= 0) w.ComboPipe2->SetListIndex(c.branch);
    w.TextPakkn->SetText("3");
    w.TextMenkan->SetText(c.length);
    if (c.pressure >= 0) w.ComboKg->SetListIndex(c.pressure);
    const Pt at = turn({-10, 0});
    // An insert, and a welding insert or reducer at a start end, is never the first fitting at
    // an end: a coupling goes there first.
    if (c.code == 13 || (c.code >= 40 && c.code <= 43)) {
      w.ComboSonota->SetListIndex(9);
      PipingHarness::Place(at.x, at.y);
      EXPECT_NE(f.HaikanSentaku, 0);
    }
    (c.list == List::kOthers ? w.ComboSonota : w.ComboF)->SetListIndex(c.entry);
    EXPECT_EQ(f.HaikanBuhinNo, c.code);
    const std::int32_t lines = f.SenKazu, arcs = f.EnKazu, texts = f.JMojiKazu;
    PipingHarness::Place(at.x, at.y);
    Drawn d;
    d.placed = f.HaikanSentaku != HaikanSentaku::None;
    d.end = f.HaikanSentaku;
    for (std::int32_t i = lines + 1; i <= f.SenKazu; ++i)
      if (f.SenJoutai[i] != kJoutaiErased)
        d.lines.push_back({{f.SenX1[i], f.SenY1[i]}, {f.SenX2[i], f.SenY2[i]}});
    for (std::int32_t i = arcs + 1; i <= f.EnKazu; ++i) d.arcs += f.EnJoutai[i] != kJoutaiErased;
    for (std::int32_t i = texts + 1; i <= f.JMojiKazu; ++i)
      d.texts += f.JMojiTable[i].Joutai != kJoutaiErased;
    return d;
  }
};

BgSegment Bg(const Seg& s) { return BgSegment{{s.a.x, s.a.y}, {s.b.x, s.b.y}}; }

Pt Mid(const Seg& s) { return {(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2}; }

TEST_F(PlacedFittings, EveryFittingDrawsItsOutlineWithoutCrossingItself) {
  for (const Choice& c : Choices()) {
    SCOPED_TRACE(testing::Message() << c.name << " (code " << c.code << ")");
    const Drawn d = Place(c, 0, {0, 0});
    ASSERT_TRUE(d.placed);
    EXPECT_EQ(static_cast<int>(d.lines.size()), c.segments);
    EXPECT_EQ(d.arcs, c.arcs);
    EXPECT_EQ(d.texts, 1);
    // A valve's body is drawn as its two diagonals, which cross at its middle; nothing else
    // of any outline may cross.
    const bool valve = c.code >= 24 && c.code <= 32;
    int crossings = 0;
    for (std::size_t i = 0; i < d.lines.size(); ++i)
      for (std::size_t j = i + 1; j < d.lines.size(); ++j) {
        if (!bg::crosses(Bg(d.lines[i]), Bg(d.lines[j]))) continue;
        ++crossings;
        EXPECT_TRUE(valve) << "segments " << i << " and " << j << " cross";
        const Pt a = Mid(d.lines[i]), b = Mid(d.lines[j]);
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
      }
    EXPECT_EQ(crossings, valve ? 1 : 0);
  }
}

TEST_F(PlacedFittings, TurningTheRouteTurnsEveryOutline) {
  const double angle = 0.4;
  const Pt about{137, -42};
  const double co = std::cos(angle), si = std::sin(angle);
  auto turn = [&](Pt p) {
    return Pt{about.x + (p.x - about.x) * co - (p.y - about.y) * si,
              about.y + (p.x - about.x) * si + (p.y - about.y) * co};
  };
  auto same = [](Pt p, Pt q) { return std::hypot(p.x - q.x, p.y - q.y) < 2e-3; };
  for (const Choice& c : Choices()) {
    SCOPED_TRACE(testing::Message() << c.name << " (code " << c.code << ")");
    const Drawn plain = Place(c, 0, {0, 0});
    const Drawn turned = Place(c, angle, about);
    // A turn this small keeps the trace's direction, so the fitting sits at the same end (the
    // reducing socket is drawn differently at either end).
    ASSERT_EQ(turned.end, plain.end);
    ASSERT_EQ(turned.lines.size(), plain.lines.size());
    for (std::size_t i = 0; i < plain.lines.size(); ++i) {
      const Pt a = turn(plain.lines[i].a), b = turn(plain.lines[i].b);
      const Seg& t = turned.lines[i];
      EXPECT_TRUE((same(t.a, a) && same(t.b, b)) || (same(t.a, b) && same(t.b, a))) << i;
    }
  }
}

// A choice the palette refuses leaves no fitting chosen: the next click registers and draws
// nothing.
TEST_F(PlacedFittings, ARefusedChoicePlacesNothing) {
  constexpr int k80A = 10, k90A = 11, k125A = 13;
  const Choice refused[] = {
      {"bushing 50A x 25A, FCMB", List::kOthers, 14, k50A, k25A, 2, -1, "", 0, 0, 0},
      {"reducing nipple, no standard", List::kOthers, 13, k25A, k15A, -1, -1, "", 0, 0, 0},
      {"reducing socket 125A x 40A", List::kOthers, 28, k125A, k40A, -1, -1, "", 0, 0, 0},
      {"union Sch80 80A, IHI", List::kOthers, 7, k80A, -1, 0, -1, "", 0, 0, 0},
      {"insert 100A x 90A", List::kOthers, 15, k100A, k90A, -1, -1, "", 0, 0, 0},
  };
  for (const Choice& c : refused) {
    SCOPED_TRACE(c.name);
    const Drawn d = Place(c, 0, {0, 0});
    EXPECT_FALSE(d.placed);
    EXPECT_TRUE(d.lines.empty());
    EXPECT_EQ(d.texts, 0);
    EXPECT_EQ(Registrations(), 0);
  }
}

}  // namespace
}  // namespace vn::test::placed_fittings_test
