// The automatic path keeps the states it changes as lists and a ledger of each part's set-aside
// (outline/loop_states.h) instead of passes over the whole tables. What it leaves behind is
// checked against the same run with every state written into the tables as it goes
// (LoopStatesWritten): the states of every entity, the path, its words, the prompt, the program
// and the scratch values the inside tests leave, on drawings that hold what the ledger must get
// right, for a second run, after edits and an undo, and after a run-time error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "base/scoped_set.h"
#include "files/undo.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "nc/part_conversion.h"
#include "nc/peer_harness.h"
#include "outline/loop_states.h"
#include "outline/loop_trace.h"
#include "outline/part_pick.h"
#include "state/state_codes.h"

namespace vn::test::tracked_states_test {
namespace {

struct Outcome {
  std::vector<std::int32_t> lines, arcs, points, texts;
  std::vector<double> path;
  std::vector<std::string> words, program;
  std::string prompt;
  std::vector<double> scratch;
  std::size_t messages = 0;
};

// Field by field, so that a failure says what differs.
void ExpectSame(const Outcome& a, const Outcome& b) {
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.arcs, b.arcs);
  EXPECT_EQ(a.points, b.points);
  EXPECT_EQ(a.texts, b.texts);
  EXPECT_EQ(a.path, b.path);
  EXPECT_EQ(a.words, b.words);
  EXPECT_EQ(a.program, b.program);
  EXPECT_EQ(a.prompt, b.prompt);
  EXPECT_EQ(a.scratch, b.scratch);
  EXPECT_EQ(a.messages, b.messages);
}

// The path builds of a run so far, and the one that fails.
int path_builds = 0, failing_build = 0;

class TrackedStates : public NcPeer {
 protected:
  Outcome Take() {
    Outcome o;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) o.lines.push_back(f.SenJoutai[i]);
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) o.arcs.push_back(f.EnJoutai[i]);
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i) o.points.push_back(f.TenJoutai[i]);
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i) o.texts.push_back(f.JMojiTable[i].Joutai);
    o.path.push_back(static_cast<double>(f.NcPathKazu));
    for (long long k = 1; k <= static_cast<long long>(f.NcPathKazu); ++k) {
      for (const Slots<double>* a : {&f.NcXSuuchi, &f.NcYSuuchi, &f.NcHankei, &f.NcKaishiKaku,
                                     &f.NcKakudo, &f.NcShurui, &f.NcIdou, &f.NcAnaBangou})
        o.path.push_back((*a)[k]);
      o.path.push_back(f.NcPathByte[k]);
      if (k <= f.NcX.Upper())
        for (const Slots<std::string>* w : {&f.NcX, &f.NcY, &f.NcI, &f.NcJ})
          o.words.push_back((*w)[k]);
    }
    o.prompt = Prompt();

    o.scratch = {f.SenX1[0],        f.SenY1[0],        f.SenX2[0],
                 f.SenY2[0],        f.TenKensakuX[0],  f.TenKensakuY[0],
                 static_cast<double>(f.TenKensakuSu),  static_cast<double>(f.KousaHoukouSu),
                 static_cast<double>(f.LoopKosuu),     static_cast<double>(f.LoopKazu)};
    o.messages = s.ui.messages.size();
    try {
      o.program = NcProgramBuild(f);
    } catch (const RuntimeError& e) {
      o.program = {"refused " + std::to_string(e.number)};
    }
    return o;
  }

  // NcJidouset, with every state written into the tables as it goes unless `tracked`.
  Outcome Run(bool tracked) {
    if (tracked) {
      NcJidouset(f);
    } else {
      const LoopStatesWritten written;
      NcJidouset(f);
    }
    return Take();
  }

  // A plate of w x h at (x, y), corners of radius 4, in `colour` and line type `type`.
  void Plate(double x, double y, double w = 60, double h = 40, std::uint8_t type = 0) {
    const double r = 4;
    Line(x + r, y, x + w - r, y, kYellowC, type);
    Arc(x + w - r, y + r, r, 270, 360, kYellowC, type);
    Line(x + w, y + r, x + w, y + h - r, kYellowC, type);
    Arc(x + w - r, y + h - r, r, 0, 90, kYellowC, type);
    Line(x + w - r, y + h, x + r, y + h, kYellowC, type);
    Arc(x + r, y + h - r, r, 90, 180, kYellowC, type);
    Line(x, y + h - r, x, y + r, kYellowC, type);
    Arc(x + r, y + r, r, 180, 270, kYellowC, type);
  }

  // A field of short green lines, quarter arcs and points from height y up, away from the
  // parts: the entities near a part are then few of the drawing's.
  void Field(double y) {
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j) {
        Line(i * 15.0, y + j * 12.0, i * 15.0 + 5, y + j * 12.0, kGreenC);
        PlainArc(i * 15.0 + 10, y + j * 12.0, 2, 0, 90, kGreenC);
        if ((i + j) % 4 == 0) Dot(i * 15.0 + 7, y + j * 12.0 + 5);
      }
  }

  // Plates of what a part's inside selection must tell apart: holes, marking, punch points, a
  // green chain whose end a green line from outside the part touches (the line is set aside,
  // so the chain stays open), a yellow line and a text inside a part, a part in a frame's
  // cut-out, a dashed part, a round part with a hole, entities between the parts, and a field
  // away from them.
  void Mixed() {
    Fresh();
    for (int k = 0; k < 6; ++k) {
      const double x = (k % 3) * 70.0, y = (k / 3) * 50.0;
      Plate(x, y, 60, 40, k == 4 ? 2 : 0);
      PlainArc(x + 15, y + 20, 3 + k % 2, 0, 360, kGreenC);
      Line(x + 30, y + 10, x + 50, y + 10, kMagentaC);
      Dot(x + 45, y + 30);
    }
    // A green open chain in plate 0 and a green line from outside ending where the chain starts.
    Line(10, 30, 10, 35, kGreenC);
    Line(10, 35, 20, 35, kGreenC);
    Line(-20, 30, 10, 30, kGreenC);
    // A closed magenta box and a yellow line inside plate 1, a text inside plate 2.
    Box(75, 25, 85, 35, kMagentaC);
    Line(100, 30, 110, 30, kYellowC);
    AddTextAt(150, 20);
    // A frame with a green cut-out holding a plate with a slot.
    Box(-10, 110, 230, 230, kYellowC);
    Box(10, 130, 120, 210, kGreenC);
    Plate(30, 150);
    Line(40, 160, 50, 160, kGreenC);
    Arc(50, 165, 5, 270, 90, kGreenC);
    Line(50, 170, 40, 170, kGreenC);
    Arc(40, 165, 5, 90, 270, kGreenC);
    // A round part with a hole and a punch point.
    Arc(180, 170, 25, 0, 360, kCyanC);
    PlainArc(180, 170, 5, 0, 360, kGreenC);
    Dot(190, 180);
    // A small hole just left of plate 2, its start half a unit off the plate: the test of the
    // start's neighbourhood reaches into the plate, so it is cut with it.
    PlainArc(138.5, 20, 1, 0, 360, kGreenC);
    // Between the parts.
    PlainArc(65, 45, 2, 0, 360, kMagentaC);
    Dot(65, 95);
    Line(200, 100, 210, 100, kGreenC);
    Field(300);
    f.Textx->SetText("1");
    f.Texty->SetText("3");
  }

  // Mixed, with a line left in state 4 and an arc in state 6 by an earlier step.
  void MixedWithLeftovers() {
    Mixed();
    f.SenJoutai[Line(300, 0, 310, 0, kGreenC)] = kJoutaiLoop;
    f.EnJoutai[PlainArc(300, 20, 2, 0, 360, kGreenC)] = kJoutaiSetAside;
  }

  // A sheet of n plates in rows, each with a hole and a punch point.
  void Rows(int n) {
    Fresh();
    for (int k = 0; k < n; ++k) {
      const double x = (k % 6) * 64.0, y = (k / 6) * 44.0;
      Plate(x, y);
      PlainArc(x + 15, y + 20, 4, 0, 360, kGreenC);
      Dot(x + 45, y + 30);
    }
    f.Textx->SetText("1");
    f.Texty->SetText("3");
  }

  // Round parts in rows, each with a hole and a punch point; a green line with its first end in
  // a disc (taken with it), a green triangle that reaches far out of one by two lines whose
  // first ends lie outside (cut with the disc), a green line ending just off one, a marking arc
  // across one, and a field away from the parts.
  void Discs(int n) {
    Fresh();
    for (int k = 0; k < n; ++k) {
      const double x = (k % 5) * 50.0, y = (k / 5) * 50.0;
      Arc(x, y, 20, 0, 360, kCyanC);
      PlainArc(x + 5, y, 3, 0, 360, kGreenC);
      Dot(x - 8, y + 4);
    }
    Line(10, 10, 40, 25, kGreenC);
    Line(-10, 5, -10, -5, kGreenC);
    Line(-10, -5, -60, 0, kGreenC);
    Line(-60, 0, -10, 5, kGreenC);
    Field(300);
    Line(50, 20.0000001, 50, 30, kGreenC);
    Arc(100, 0, 20, 80, 100, kMagentaC);
    f.Textx->SetText("1");
    f.Texty->SetText("3");
  }

  struct Drawing {
    const char* name;
    std::function<void()> build;
  };
  std::vector<Drawing> Drawings() {
    return {{"the sheet", [this] { Sheet(); }},
            {"mixed plates", [this] { Mixed(); }},
            {"mixed plates with states left by an earlier step", [this] { MixedWithLeftovers(); }},
            {"30 plates in rows", [this] { Rows(30); }},
            {"20 round parts", [this] { Discs(20); }}};
  }
};

TEST_F(TrackedStates, APassAndASecondOneLeaveWhatThePassesWritingEveryStateLeave) {
  for (const Drawing& d : Drawings()) {
    for (const std::uint8_t code : {std::uint8_t{NcKishu::Mitsubishi}, std::uint8_t{5}}) {
      SCOPED_TRACE(std::string(d.name) + ", machine " + std::to_string(code));
      f.NcKishu = code;
      s.ui.messages.clear();
      d.build();
      const Outcome written = Run(false);
      const Outcome written_again = Run(false);
      f.NcKishu = code;
      s.ui.messages.clear();
      d.build();
      const Outcome tracked = Run(true);
      const Outcome tracked_again = Run(true);
      ASSERT_GT(written.path.size(), 1u);
      ExpectSame(tracked, written);
      ExpectSame(tracked_again, written_again);
    }
  }
}

// The green line from outside the part ends where the part's green chain starts: were it taken
// as plain, the chain would run out of the part along it.
TEST_F(TrackedStates, AChainInsideAPartDoesNotRunOnIntoWhatIsSetAside) {
  Mixed();
  Run(true);
  bool outside = false;
  for (long long k = 1; k <= static_cast<long long>(f.NcPathKazu); ++k)
    outside = outside || (std::fabs(f.NcXSuuchi[k] + 20) < 1e-9 && std::fabs(f.NcYSuuchi[k] - 30) < 1e-9);
  EXPECT_FALSE(outside) << "the path goes to the far end of the line from outside";
}

TEST_F(TrackedStates, EditsAndAnUndoBetweenRunsLeaveWhatThePlainPassesLeave) {
  auto sequence = [&](bool tracked) {
    std::vector<Outcome> out;
    s.ui.messages.clear();
    Mixed();
    ZUKEITOTAL(f);
    out.push_back(Run(tracked));
    // A new plate with a hole, a hole of plate 0 erased, and the compaction that closes the gap.
    Plate(300, 0);
    PlainArc(320, 20, 6, 0, 360, kGreenC);
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnIro[i] == kGreenC && f.EnCX[i] == 15 && f.EnCY[i] == 20) f.EnJoutai[i] = 0;
    ZUKEITOTAL(f);
    out.push_back(Run(tracked));
    Optback_Click(f);
    out.push_back(Run(tracked));
    return out;
  };
  const std::vector<Outcome> written = sequence(false);
  const std::vector<Outcome> tracked = sequence(true);
  ASSERT_EQ(written.size(), 3u);
  EXPECT_NE(written[1].program, written[0].program) << "the edit changes the program";
  EXPECT_EQ(written[2].lines.size(), written[0].lines.size()) << "the undo takes it back";
  for (std::size_t k = 0; k < written.size(); ++k) {
    SCOPED_TRACE(k);
    ExpectSame(tracked[k], written[k]);
  }
}

// A run-time error in the middle of a part leaves the set-aside in the tables as the passes
// writing every state leave it, and the next run starts from there the same way.
TEST_F(TrackedStates, AnErrorInAPartLeavesTheStatesThePlainPassesLeave) {
  for (const int failing : {1, 4, 9}) {
    SCOPED_TRACE(failing);
    auto run = [&](bool tracked) {
      Mixed();
      s.ui.messages.clear();
      f.Text1->SetText("");
      path_builds = 0;
      failing_build = failing;
      std::vector<Outcome> out;
      {
        const ScopedSet failing_builds(conversion_steps().build, [](Form1& g) {
          if (++path_builds == failing_build) RaiseError(kErrOverflow);
          NcPathSakusei(g);
        });
        out.push_back(Run(tracked));
      }
      out.push_back(Run(tracked));
      return out;
    };
    const std::vector<Outcome> written = run(false);
    const std::vector<Outcome> tracked = run(true);
    ASSERT_EQ(written[0].messages, 1u);
    bool set_aside = false;
    for (const std::int32_t st : written[0].lines) set_aside = set_aside || st == kJoutaiSetAside;
    EXPECT_TRUE(set_aside) << "the error leaves the rest of the drawing set aside";
    ExpectSame(tracked[0], written[0]);
    ExpectSame(tracked[1], written[1]);
  }
}

// Steps that change states while a part's set-aside is kept as a ledger leave the tables as they
// leave the written set-aside, for the collectors after them and once it is put back: a change
// from or to the set-aside state or from the plain one, state 4 going back to plain, a new
// entity stored.
TEST_F(TrackedStates, StepsInsideAPartSeeTheSetAsideAsWritten) {
  struct Step {
    const char* name;
    std::function<void(Form1&)> run;
  };
  const Step steps[] = {
      {"plain to selected", [](Form1& g) { JoutaiOkikae(g, kJoutaiPlain, kJoutaiSelected); }},
      {"set aside to new", [](Form1& g) { JoutaiOkikae(g, kJoutaiSetAside, kJoutaiNew); }},
      {"taken to set aside", [](Form1& g) { JoutaiOkikae(g, kJoutaiLoop, kJoutaiSetAside); }},
      {"taken back to plain", [](Form1& g) { LoopKariClear(g); }},
      {"traced and collected back to plain", [](Form1& g) { LoopJoutaiClear(g); }},
      {"a line stored", [this](Form1&) { Line(500, 500, 510, 500, kGreenC); }},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.name);
    auto run = [&](bool tracked) {
      Mixed();
      std::vector<std::vector<std::int32_t>> out;
      // The states as the steps of the conversion ask them.
      auto states = [&] {
        namespace ls = loop_states;
        std::vector<std::int32_t> all;
        for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
          all.push_back(ls::StateNow(f, ls::kLines, i, f.SenJoutai[i]));
        for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
          all.push_back(ls::StateNow(f, ls::kArcs, i, f.EnJoutai[i]));
        for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
          all.push_back(ls::StateNow(f, ls::kPoints, i, f.TenJoutai[i]));
        out.push_back(all);
      };
      auto pass = [&] {
        const LoopStatesTracked held(f);
        LoopAllSet(f);
        LoopKiiroClear(f);
        // The second plate: traced, its inside kept plain, then the step, then put back.
        PickLine(6);
        LoopKrickset(f);
        LoopNaiSentak(f);
        st.run(f);
        NcMidoriEnSet(f);
        states();
        NcMidoriLoopSet(f);
        states();
        JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
        states();
      };
      if (tracked) {
        pass();
      } else {
        const LoopStatesWritten written;
        pass();
      }
      return out;
    };
    EXPECT_EQ(run(true), run(false));
  }
}

// The entities a part's inside selection looks at: every one whose point lies within the box
// (its edges included) is among them, ascending and once each, whatever the box; points that are
// not finite are always among them.
TEST_F(TrackedStates, TheEntitiesNearABoxIncludeEveryOneWithin) {
  namespace ls = loop_states;
  Fresh();
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / 16777216.0;
  };
  for (int k = 0; k < 3000; ++k) {
    const double x = std::floor(next() * 400) / 4, y = std::floor(next() * 300) / 4;
    Line(x, y, x + next() * 20, y + next() * 20 - 10, kGreenC);
    Dot(x + 0.25, y);
  }
  // Clustered ends, and points that are not numbers or lie at infinity.
  for (int k = 0; k < 200; ++k) Line(50 + k * 1e-7, 50, 60, 60, kGreenC);
  const std::int32_t lost = Line(0, 0, 1, 1, kGreenC);
  f.SenX1[lost] = std::nan("");
  const std::int32_t far = Dot(0, 0);
  f.TenX[far] = HUGE_VAL;
  const LoopStatesTracked held(f);
  ASSERT_TRUE(ls::BeginAside(f, false, false));
  struct Box {
    double x0, y0, x1, y1;
  };
  std::vector<Box> boxes = {{25, 25, 25, 25},           // a single point, on the lattice
                            {50, 50, 50.00001, 50},     // the cluster
                            {-1e9, -1e9, 1e9, 1e9},     // everything
                            {200, 200, 300, 300},       // nothing
                            {30.25, 10, 30.25, 70}};    // an edge through a column of points
  for (int k = 0; k < 300; ++k) {
    const double x = std::floor(next() * 400) / 4, y = std::floor(next() * 300) / 4;
    boxes.push_back({x, y, x + std::floor(next() * 40) / 4, y + std::floor(next() * 40) / 4});
  }
  for (const Box& b : boxes) {
    for (const bool far_end : {false, true}) {
      for (const ls::Table t : {ls::kLines, ls::kPoints}) {
        std::vector<std::int32_t> near;
        if (!ls::WithinBox(f, t, b.x0, b.y0, b.x1, b.y1, near, far_end)) continue;
        SCOPED_TRACE(std::to_string(b.x0) + " " + std::to_string(b.y0) + " " +
                     std::to_string(b.x1) + " " + std::to_string(b.y1));
        ASSERT_TRUE(std::is_sorted(near.begin(), near.end()));
        ASSERT_TRUE(std::adjacent_find(near.begin(), near.end()) == near.end());
        const std::int32_t last = t == ls::kLines ? f.SenSaigo : f.TenSaigo;
        std::size_t at = 0;
        for (std::int32_t i = 1; i <= last; ++i) {
          const double x = t == ls::kPoints ? f.TenX[i] : far_end ? f.SenX2[i] : f.SenX1[i];
          const double y = t == ls::kPoints ? f.TenY[i] : far_end ? f.SenY2[i] : f.SenY1[i];
          const bool in = b.x0 <= x && x <= b.x1 && b.y0 <= y && y <= b.y1;
          const bool odd = !std::isfinite(x) || !std::isfinite(y);
          while (at < near.size() && near[at] < i) ++at;
          const bool listed = at < near.size() && near[at] == i;
          if (in || odd) {
            ASSERT_TRUE(listed) << "entity " << i << " of table " << int(t);
          }
        }
      }
    }
  }
  // A small box is answered from the cells, not left to a scan.
  std::vector<std::int32_t> near;
  EXPECT_TRUE(ls::WithinBox(f, ls::kLines, 10, 10, 12, 12, near));
  EXPECT_LT(near.size(), 300u);
  ls::EndAside(f);
}

}  // namespace
}  // namespace vn::test::tracked_states_test
