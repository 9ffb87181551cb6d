// The colour-blind chain trace behind Ctrl-clicks, element by element, and the traces through
// the end-point index against the same traces scanning the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "outline/loop_search.h"
#include "outline/loop_trace.h"
#include "outline_harness.h"

namespace vn::test::chain_trace_test {
namespace {

struct Element {
  std::uint8_t kind;  // 1 line, 2 arc
  std::int32_t index;
  double sx, sy, ex, ey;
  std::uint8_t type = 0;
};

class ChainTrace : public OutlineHarness {
 protected:
  void ExpectChain(const std::vector<Element>& want, std::uint8_t closed) {
    EXPECT_EQ(f.LoopTojiFlag, closed);
    ASSERT_EQ(f.LoopKazu, static_cast<std::int32_t>(want.size()));
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "element " << i);
      const LoopRecord& e = f.LoopGenzai[static_cast<std::int32_t>(i)];
      EXPECT_EQ(e.Shurui, want[i].kind);
      EXPECT_EQ(e.Bangou, want[i].index);
      EXPECT_NEAR(e.HajimeX, want[i].sx, 1e-9);
      EXPECT_NEAR(e.HajimeY, want[i].sy, 1e-9);
      EXPECT_NEAR(e.OwariX, want[i].ex, 1e-9);
      EXPECT_NEAR(e.OwariY, want[i].ey, 1e-9);
      EXPECT_EQ(e.Senshu, want[i].type);
      // Every element taken is held by the trace.
      const std::int32_t s = e.Shurui == 1 ? f.SenJoutai[e.Bangou] : f.EnJoutai[e.Bangou];
      EXPECT_EQ(s, 4);
    }
  }
};

TEST_F(ChainTrace, ChainsFromThePickedEntity) {
  struct Case {
    const char* name;
    // Draws the figure and picks the entity the click would find.
    std::function<void()> draw;
    std::vector<Element> want;
    std::uint8_t closed;
  };
  const std::vector<Case> cases = {
      {"full circle closes at once",
       [this] { PickArc(PlainArc(0, 0, 10, 0, 360)); },
       {{2, 1, 10, 0, 10, 0}},
       1},
      {"rectangle with a dashed side and a side in another colour, picked on the dashed one",
       [this] {
         PlainLine(0, 0, 100, 0);
         const auto dashed = PlainLine(100, 0, 100, 50, kYellowC, 1);  // kept top end first
         PlainLine(100, 50, 0, 50, kRedC);
         PlainLine(0, 50, 0, 0);
         PickLine(dashed);
       },
       {{1, 2, 100, 50, 100, 0, 1},
        {1, 1, 100, 0, 0, 0},
        {1, 4, 0, 0, 0, 50},
        {1, 3, 0, 50, 100, 50}},
       1},
      {"open polyline picked in its middle runs from the first free end reached",
       [this] {
         PlainLine(0, 0, 10, 0);
         const auto middle = PlainLine(10, 0, 20, 10);
         PlainLine(20, 10, 30, 10);
         PlainLine(30, 10, 40, 0);
         PickLine(middle);
       },
       {{1, 4, 40, 0, 30, 10}, {1, 3, 30, 10, 20, 10}, {1, 2, 20, 10, 10, 0}, {1, 1, 10, 0, 0, 0}},
       0},
      {"lone line comes back reversed",
       [this] { PickLine(PlainLine(0, 0, 10, 5)); },
       {{1, 1, 10, 5, 0, 0}},
       0},
      {"an arc at the chain end before a line, then the lower of two lines",
       [this] {
         const auto start = PlainLine(0, 0, 10, 0);
         PlainLine(10, 0, 20, 0);
         PlainArc(20, 0, 10, 90, 180);  // from (20, 10) to (10, 0)
         PickLine(start);
       },
       {{2, 1, 20, 10, 10, 0}, {1, 1, 10, 0, 0, 0}},
       0},
      {"two lines at the chain end: the lower index, whatever the picked one",
       [this] {
         PlainLine(10, 0, 20, 5);
         PlainLine(10, 0, 20, -5);
         PickLine(PlainLine(0, 0, 10, 0));
       },
       {{1, 1, 20, 5, 10, 0}, {1, 2, 10, 0, 20, -5}},
       0},
      {"ends 0.0008 apart in x do not join",
       [this] {
         const auto l = PlainLine(-10, 0, 0, 0);
         PlainLine(0.0008, 0, 10, 0);
         PickLine(l);
       },
       {{1, 1, 0, 0, -10, 0}},
       0},
      {"ends 0.0007 apart in x and y join",
       [this] {
         const auto l = PlainLine(-10, 0, 0, 0);
         PlainLine(0.0007, 0.0007, 10, 0.0007);
         PickLine(l);
       },
       {{1, 2, 10, 0.0007, 0, 0}, {1, 1, 0, 0, -10, 0}},
       0},
      {"loop with a tail picked on the tail gives the loop alone",
       [this] {
         Rectangle(0, 0, 10, 10);
         PickLine(PlainLine(-10, -10, 0, 0, kRedC));
       },
       {{1, 4, 0, 0, 0, 10}, {1, 3, 0, 10, 10, 10}, {1, 2, 10, 10, 10, 0}, {1, 1, 10, 0, 0, 0}},
       1},
  };
  for (const bool scan : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (scan ? " (scanning)" : ""));
      Empty();
      c.draw();
      std::optional<LoopStepScan> scanning;
      if (scan) scanning.emplace();
      LoopKrickRenzoku(f);
      ExpectChain(c.want, c.closed);
      LoopJoutaiClear(f);
    }
  }
}

TEST_F(ChainTrace, EntitiesNotPlainEndTheChain) {
  // A rectangle whose top is selected, new, grouped or in a finished loop: the chain runs
  // round the other three sides and stays open.
  for (const std::int32_t state : {0, 2, 3, 5, 12}) {
    SCOPED_TRACE(state);
    Empty();
    Rectangle(0, 0, 100, 50);
    f.SenJoutai[3] = state;
    PickLine(1);
    LoopKrickRenzoku(f);
    EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Open);
    EXPECT_EQ(f.LoopKazu, 3);
    EXPECT_EQ(f.SenJoutai[3], state);
  }
}

// A drawing made from a seed: ends on a coarse lattice so that several meet at one point, some
// nudged by 0.0008 (no join) or by less (a join), arcs whose ends fall on the lattice, three
// colours (magenta, which the outer contour passes over, among them), two line types, and
// entities in states other than plain.
class IndexedTrace : public OutlineHarness {
 protected:
  void Generated(std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> lattice(0, 5);
    const double nudges[] = {0, 0, 0, 0, 0.0008, -0.0008, 0.0007, -0.00079, 0.0004, 0.002};
    std::uniform_int_distribution<int> nudge(0, 9);
    constexpr std::int32_t kMagentaC = 0xFF00FF;
    const std::int32_t colours[] = {kYellowC, kYellowC, kGreenC, kMagentaC};
    const std::int32_t states[] = {1, 1, 1, 1, 1, 1, 2, 3, 5, 0};
    auto coord = [&] { return lattice(rng) * 10 + nudges[nudge(rng)]; };
    for (int k = 0; k < 60; ++k) {
      double x1 = coord(), y1 = coord(), x2 = coord(), y2 = coord();
      if (std::hypot(x2 - x1, y2 - y1) < 1) x2 += 10;
      const auto i =
          PlainLine(x1, y1, x2, y2, colours[rng() % 4], static_cast<std::uint8_t>(rng() % 2));
      f.SenJoutai[i] = states[rng() % 10];
    }
    for (int k = 0; k < 15; ++k) {
      const double cx = lattice(rng) * 10, cy = lattice(rng) * 10, r = 10.0 * (1 + rng() % 2);
      const double s = 90.0 * (rng() % 4);
      const bool full = rng() % 5 == 0;
      const auto i = full ? PlainArc(cx, cy, r, 0, 360, colours[rng() % 4])
                          : PlainArc(cx, cy, r, s, std::fmod(s + 90.0 * (1 + rng() % 3), 360.0),
                                     colours[rng() % 4]);
      f.EnSenshu[i] = static_cast<std::uint8_t>(rng() % 2);
      f.EnJoutai[i] = states[rng() % 10];
    }
  }
};

// Everything a trace leaves behind, to compare.
struct Outcome {
  std::vector<std::string> rows;
  bool operator==(const Outcome&) const = default;
};

void Record(const Form1& f, Outcome& out) {
  std::string r = "kazu " + std::to_string(f.LoopKazu) + " flag " + std::to_string(f.LoopTojiFlag) +
                  " pen " + std::to_string(f.PenIro);
  for (std::int32_t i = 0; i < f.LoopKazu; ++i) {
    const LoopRecord& e = f.LoopGenzai[i];
    char b[200];
    std::snprintf(b, sizeof b, " | %d %d %.17g %.17g %.17g %.17g %d", e.Shurui, e.Bangou, e.HajimeX,
                  e.HajimeY, e.OwariX, e.OwariY, e.Senshu);
    r += b;
  }
  r += " | states";
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) r += " " + std::to_string(f.SenJoutai[i]);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) r += " " + std::to_string(f.EnJoutai[i]);
  out.rows.push_back(r);
}

TEST_F(IndexedTrace, EveryTraceKindGivesWhatTheScanGives) {
  struct Kind {
    const char* name;
    // Runs the traces of this kind over the whole drawing, recording each.
    std::function<void(Form1&, Outcome&)> run;
  };
  auto each_pick = [](Form1& f, Outcome& out, const std::function<void()>& trace) {
    for (std::int32_t i = 1; i <= f.SenSaigo + f.EnSaigo; ++i) {
      const bool line = i <= f.SenSaigo;
      f.SenKouho[0] = line ? i : 0;
      f.EnKouho[0] = line ? 0 : i - f.SenSaigo;
      trace();
      Record(f, out);
      LoopJoutaiClear(f);
    }
  };
  const Kind kinds[] = {
      {"chain", [&](Form1& f, Outcome& o) { each_pick(f, o, [&] { LoopKrickRenzoku(f); }); }},
      {"loop pick", [&](Form1& f, Outcome& o) { each_pick(f, o, [&] { LoopKrickset(f); }); }},
      {"loop pick, typed tolerance",
       [&](Form1& f, Outcome& o) {
         for (const char* typed : {"0.0005", "0.001", "0.5", "30", "0", "-1"}) {
           f.Textx->SetText(typed);
           each_pick(f, o, [&] { LoopKrickGosaset(f); });
         }
       }},
      {"whole-drawing run",
       [&](Form1& f, Outcome& o) {
         for (const std::int32_t colour : {kYellowC, kGreenC}) {
           for (int guard = 0; guard < 200; ++guard) {
             f.PenIro = colour;
             Loopkset(f);
             Record(f, o);
             if (f.LoopKazu == 0) break;
             LoopSumiSet(f);
           }
           LoopJoutaiClear(f);
         }
       }},
      {"nesting run",
       [&](Form1& f, Outcome& o) {
         f.PenIro = kYellowC;
         for (int guard = 0; guard < 200; ++guard) {
           loopknestset(f);
           Record(f, o);
           if (f.LoopKazu == 0) break;
           LoopSumiSet(f);
         }
         LoopJoutaiClear(f);
       }},
      {"outer contour",
       [&](Form1& f, Outcome& o) {
         for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
           if (f.SenJoutai[i] != kJoutaiPlain) continue;
           LoopClear(f);
           LoopSenKaishi(f, i);
           GaikeiLoopKset(f);
           if (f.LoopTojiFlag == LoopTojiFlag::Open) {
             LoopGyakuSaikai(f);
             GaikeiLoopKset(f);
           }
           Record(f, o);
           LoopJoutaiClear(f);
         }
       }},
      {"colour-bound and colour-blind passes",
       [&](Form1& f, Outcome& o) {
         for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
           if (f.EnJoutai[i] != kJoutaiPlain) continue;
           LoopClear(f);
           LoopEnKaishi(f, i);
           f.PenIro = f.EnIro[i];
           LoopTsuiseki(f, 0.0008f);
           Record(f, o);
           LoopJoutaiClear(f);
           LoopClear(f);
           LoopEnKaishi(f, i);
           LoopRenzokuSet(f);
           Record(f, o);
           LoopJoutaiClear(f);
         }
       }},
  };
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    for (const Kind& k : kinds) {
      SCOPED_TRACE(testing::Message() << k.name << ", drawing " << seed);
      Outcome by_index, by_scan;
      Empty();
      Generated(seed);
      k.run(f, by_index);
      Empty();
      Generated(seed);
      {
        const LoopStepScan scanning;
        k.run(f, by_scan);
      }
      ASSERT_EQ(by_index.rows.size(), by_scan.rows.size());
      for (std::size_t r = 0; r < by_scan.rows.size(); ++r)
        EXPECT_EQ(by_index.rows[r], by_scan.rows[r]);
    }
  }
}

// The filed end points outlive a trace; a drawing changed between two traces is traced as it
// is now, never as it was filed.
TEST_F(IndexedTrace, ATraceAfterAChangeSeesTheChangedDrawing) {
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"a free line moved in place to meet the open end",
       [this] {
         f.SenX1[5] = 0.5;
         f.SenY1[5] = 0.5;
       }},
      {"the last side's end moved away from the corner it met", [this] { f.SenY1[4] = 60; }},
      {"a line stored across the gap", [this] { PlainLine(0, 0, 0.5, 0.5); }},
      {"a side erased", [this] { f.SenJoutai[3] = kJoutaiErased; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> traced;
    for (const bool scan : {false, true}) {
      Empty();
      // A rectangle whose last side stops short of the first corner.
      PlainLine(0, 0, 100, 0);
      PlainLine(100, 0, 100, 50);
      PlainLine(100, 50, 0, 50);
      PlainLine(0, 50, 0.5, 0.5);
      PlainLine(200, 200, 300, 300);
      PickLine(1);
      LoopKrickRenzoku(f);  // files the drawing as it stands
      LoopJoutaiClear(f);
      c.apply();
      std::optional<LoopStepScan> scanning;
      if (scan) scanning.emplace();
      PickLine(1);
      LoopKrickRenzoku(f);
      Outcome o;
      Record(f, o);
      traced.push_back(o.rows[0]);
    }
    EXPECT_EQ(traced[0], traced[1]);
  }
}

}  // namespace
}  // namespace vn::test::chain_trace_test
