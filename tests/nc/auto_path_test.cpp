// The automatic cutting path: the yellow outlines of the whole drawing (or of the framed
// conversion's window) traced and stored in cutting order, and the nesting variant.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/scoped_set.h"
#include "input/value_keys.h"
#include "nc/nc_codes.h"
#include "nc/nc_conditions.h"
#include "nc/nc_program.h"
#include "nc/part_conversion.h"
#include "nc/path_build_harness.h"
#include "nc/peer_harness.h"
#include "platform/controls.h"
#include "state/state_codes.h"

namespace vn::test::auto_path_test {
namespace {

class AllOutlines : public PathBuildHarness {
 protected:
  std::vector<double> StoredTops() const {
    std::vector<double> tops;
    for (long long s = 0; s < f.LoopKosuu; ++s) tops.push_back(f.LoopStore.Jouhou[s].Ymax);
    return tops;
  }
};

TEST_F(AllOutlines, StoresClosedYellowOutlinesByModeAndNesting) {
  struct Case {
    const char* name;
    std::uint8_t nc_mode;
    bool nesting;
    std::vector<double> tops;  // the stored outlines' tops, in store order
  };
  const Case cases[] = {
      // The lower box is drawn first: the cutting order starts at the top of the sheet. Outside
      // nesting the line drawn twice over closes like any outline.
      {"whole drawing, rows from the top of the sheet", NcMode::Automatic, false, {-5, -10, -50}},
      {"framed conversion keeps to its window", NcMode::Batch, false, {-50}},
      // Nesting keeps the order the tracer met them in, and the doubled line is no part.
      {"nesting, in drawing order", NcMode::Automatic, true, {-50, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Box(0, -80, 40, -50, kYellowC);
    Box(100, -40, 140, -10, kYellowC);
    Line(200, -5, 240, -5, kYellowC);  // an open chain: two sides of a box
    Line(240, -5, 240, -30, kYellowC);
    const std::int32_t twice = Line(300, -5, 320, -5, kYellowC);
    Line(320, -5, 300, -5, kYellowC);
    Box(0, 0, 10, 10, kGreenC);  // not an outer outline
    f.NcMode = c.nc_mode;
    f.NcMadoXmin = -1;
    f.NcMadoXmax = 50;
    f.NcMadoYmin = -90;
    f.NcMadoYmax = -40;
    f.NestMode = c.nesting ? NestMode::On : NestMode::None;
    LoopAllSet(f);
    EXPECT_EQ(StoredTops(), c.tops);
    EXPECT_EQ(f.LoopKazu, f.LoopKosuu);
    EXPECT_EQ(f.SenJoutai[twice], c.nc_mode == NcMode::Batch ? 1 : 5);
    EXPECT_EQ(f.SenJoutai[f.SenSaigo], kJoutaiPlain) << "green lines are left alone";
    EXPECT_EQ(f.PenIro, kYellowC);
  }
}

TEST_F(AllOutlines, EmptyDrawingStoresNothing) {
  Fresh();
  f.NcMode = NcMode::Automatic;
  f.LoopKosuu = 7;
  LoopAllSet(f);
  EXPECT_EQ(f.LoopKosuu, 0);
  EXPECT_EQ(f.LoopKazu, 0);
}

// The parts of a drawing and which of them each rapid move of the path goes to.
class AutomaticPath : public PathBuildHarness {
 public:
  using PathBuildHarness::Box;
  using PathBuildHarness::Line;
  using PathBuildHarness::PlainArc;
  // Every line, and the circle, become members of group `code`.
  void Group(std::int32_t circle, std::int32_t code) {
    f.EnJoutai[circle] = code;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenJoutai[i] = code;
  }
  struct Part {
    std::string name;
    double xmin, ymin, xmax, ymax;
  };
  std::vector<Part> parts;

  void SetUp() override {
    PathBuildHarness::SetUp();
    f.NcMode = NcMode::Automatic;
    f.Textr->SetVisible(true);
    f.NcSetsudanSokudo[0] = 1500;
    f.NcSetsudanSokudo[1] = 6000;
    f.NcKegakiSokudo = 4000;
    NcJouken(f).NcPiasJikan = 10;
    NcJouken(f).NcLossJikan = 0.5f;
  }
  void CyanCircle(const std::string& name, double cx, double cy, double r) {
    PlainArc(cx, cy, r, 0, 360, kCyanC);
    parts.push_back({name, cx - r, cy - r, cx + r, cy + r});
  }
  void Part(const std::string& name, double x0, double y0, double x1, double y1) {
    Box(x0, y0, x1, y1, kYellowC);
    parts.push_back({name, x0, y0, x1, y1});
  }
  // The parts as the path visits them: the part each rapid move lands in or beside (pierce and
  // exit points lie a few lead-ins off the outline), a part named once for each run of moves.
  std::vector<std::string> Visits() const {
    std::vector<std::string> out;
    for (long long k = 1; k <= Count(); ++k) {
      if (!NcHolds(f.NcIdou[k], NcIdou::Rapid)) continue;
      const double x = f.NcXSuuchi[k], y = f.NcYSuuchi[k];
      std::string at = "?";
      for (const auto& p : parts)
        if (p.xmin - 10 <= x && x <= p.xmax + 10 && p.ymin - 10 <= y && y <= p.ymax + 10)
          at = p.name;
      if (out.empty() || out.back() != at) out.push_back(at);
    }
    return out;
  }
  bool AllPlain() const {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] != kJoutaiPlain) return false;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] != kJoutaiPlain) return false;
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
      if (f.TenJoutai[i] != kJoutaiPlain) return false;
    return true;
  }
  // Circles at x = -100, 40 and -10 and two boxes, a hole in the lower one and marking and a
  // punch point in the upper one.
  void Sheet() {
    CyanCircle("circle -100", -100, 300, 5);
    CyanCircle("circle 40", 40, 300, 5);
    CyanCircle("circle -10", -10, 300, 5);
    Part("lower box", 0, 0, 60, 40);
    PlainArc(30, 20, 5, 0, 360, kGreenC);
    Part("upper box", 100, 100, 160, 140);
    PlainArc(120, 120, 4, 0, 360, kMagentaC);
    Dot(145, 120);
  }
};

TEST_F(AutomaticPath, CirclesByDistanceFromTheAxisThenOutlinesInCuttingOrder) {
  Sheet();
  f.Texty->SetText("3");
  NcJidouset(f);
  const std::vector<std::string> visits = {"circle -10", "circle 40", "circle -100", "upper box",
                                           "lower box"};
  EXPECT_EQ(Visits(), visits);
  EXPECT_TRUE(AllPlain());
  EXPECT_EQ(f.NcPathKosuu, Count());
  EXPECT_FALSE(f.NcX[Count()].empty()) << "the words are made";
  EXPECT_EQ(f.NcTokeiFlag, NcTokeiFlag::CounterClockwise);
  EXPECT_FALSE(s.ui.busy);
  EXPECT_EQ(Prompt().rfind("カット長さ  ", 0), 0u);
  const std::vector<Element> first = Path();
  NcJidouset(f);
  EXPECT_TRUE(AllPlain());
  const std::vector<Element> second = Path();
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t k = 0; k < first.size(); ++k) {
    EXPECT_EQ(second[k].idou, first[k].idou);
    EXPECT_EQ(second[k].kind, first[k].kind);
    EXPECT_DOUBLE_EQ(second[k].x, first[k].x);
    EXPECT_DOUBLE_EQ(second[k].y, first[k].y);
    EXPECT_DOUBLE_EQ(second[k].r, first[k].r);
  }
}

// The estimate against a walk of the built path: each element's own length, the beam state
// from the kind of the element before (a marking arc marks itself), the pierces, the holes and
// the sharp corners. A hole is cut as the program cuts it: from its pierce point along +x to
// the circle and round it (short of a micro-joint), and the head goes on from where that cut
// ends, not from the pierce point.
TEST_F(AutomaticPath, EstimateAgreesWithAWalkOfTheBuiltPath) {
  Sheet();
  NcJidouset(f);
  const long long n = Count();
  ASSERT_GT(n, 10);
  double cut = 0, mark = 0, rapid = 0;
  int pierces = 0, corners = 0, rapids = 0;
  bool marking = false;
  auto dir = [&](long long k) {
    return std::atan2(f.NcYSuuchi[k] - f.NcYSuuchi[k - 1], f.NcXSuuchi[k] - f.NcXSuuchi[k - 1]);
  };
  const double joint = LeadingNumber(f.Textx->Text());
  bool after_hole = false;
  double head_x = 0, head_y = 0;
  for (long long k = 1; k <= n; ++k) {
    const double from_x = after_hole ? head_x : f.NcXSuuchi[k - 1];
    const double from_y = after_hole ? head_y : f.NcYSuuchi[k - 1];
    after_hole = false;
    const double step = std::hypot(f.NcXSuuchi[k] - from_x, f.NcYSuuchi[k] - from_y);
    if (NcHolds(f.NcIdou[k], NcIdou::Rapid)) {
      ++rapids;
      rapid += step;
      if (f.NcAnaBangou[k] != 0) {
        const long long size = static_cast<long long>(f.NcAnaBangou[k] / 10);
        const double lead = f.NcAnaJouken[size], r = f.NcAnaKei[size] / 2;
        const double a = joint > 0 && r > 0 && f.NcPathByte[k] == 2 ? joint / r : 0;
        cut += lead + r * (2 * kPiT - a);
        ++pierces;
        after_hole = true;
        head_x = f.NcXSuuchi[k] + lead - r + r * std::cos(a);
        head_y = f.NcYSuuchi[k] - r * std::sin(a);
      }
      continue;
    }
    const double before = f.NcShurui[k - 1];
    const bool arc = f.NcHankei[k] != 0;
    if (NcHolds(before, NcShurui::Marking) || (arc && NcHolds(f.NcShurui[k], NcShurui::Marking))) {
      marking = true;
    } else if (NcOpensACut(before)) {
      marking = false;
      ++pierces;
    }
    const double length = arc ? f.NcHankei[k] * std::fabs(f.NcKakudo[k]) : step;
    (marking ? mark : cut) += length;
    if (!arc && !marking && k < n) {
      // Whole degrees, halves to even (the default rounding mode of nearbyint).
      auto whole = [](double deg) { return static_cast<long long>(std::nearbyint(deg)) % 360; };
      const double a1 = dir(k) * 180 / kPiT;
      long long turn = 0;
      if (f.NcHankei[k + 1] == 0) turn = whole(std::fabs(dir(k + 1) * 180 / kPiT - a1));
      else turn = whole(std::fabs(whole(f.NcKaishiKaku[k + 1] * 180 / kPiT + 90) - a1));
      if (turn > 75) ++corners;
    }
  }
  EXPECT_GT(mark, 0);
  EXPECT_GT(pierces, 5);
  EXPECT_NEAR(f.NcCutNagasa, cut, 1e-4 * cut);
  EXPECT_NEAR(f.NcKegakiNagasa, mark, 1e-4 * mark);
  EXPECT_NEAR(f.NcOkuriNagasa, rapid, 1e-4 * rapid);
  EXPECT_EQ(NcJouken(f).NcPiasKazu, pierces);
  const double t = mark / 4000 + cut / 1500 + rapid / 6000 + pierces * 13.0 / 60 +
                   0.5 * (pierces + corners) / 60 + (rapids - 1) * 0.0166;
  EXPECT_NEAR(NcJouken(f).NcGoukeiJikan, std::floor(t * 100) / 100, 1e-6);
}

TEST_F(AutomaticPath, WhatIsLeftOutOfThePath) {
  struct Case {
    const char* name;
    void (*draw)(AutomaticPath&);
    std::vector<std::string> visits;
  };
  const Case cases[] = {
      {"an open yellow chain is no part",
       [](AutomaticPath& t) {
         t.Line(0, 0, 50, 0, kYellowC);
         t.Line(50, 0, 50, 30, kYellowC);
       },
       {}},
      {"only circles",
       [](AutomaticPath& t) {
         t.CyanCircle("b", 50, 0, 4);
         t.CyanCircle("a", -5, 0, 4);
       },
       {"a", "b"}},
      {"an empty drawing", [](AutomaticPath&) {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    parts.clear();
    c.draw(*this);
    NcJidouset(f);
    EXPECT_EQ(Visits(), c.visits);
    if (c.visits.empty()) {
      EXPECT_EQ(Count(), 0);
    }
    EXPECT_TRUE(AllPlain());
  }
}

// A click on a closed outline converts what lies inside its extents; the outline itself is the
// sheet's frame and is not cut.
TEST_F(AutomaticPath, ClickOnAFrameConvertsWhatLiesInside) {
  const std::int32_t frame = Line(-50, -50, 250, -50, kYellowC);
  Line(250, -50, 250, 200, kYellowC);
  Line(250, 200, -50, 200, kYellowC);
  Line(-50, 200, -50, -50, kYellowC);
  Part("box inside", 0, 0, 60, 40);
  CyanCircle("circle inside", 100, 20, 5);
  CyanCircle("circle outside", 300, 20, 5);
  Part("box outside", 300, 100, 340, 140);
  Click(100, -50);
  EXPECT_EQ(f.NcMode, NcMode::Batch);
  EXPECT_DOUBLE_EQ(f.NcMadoXmin, -50);
  EXPECT_DOUBLE_EQ(f.NcMadoYmax, 200);
  const std::vector<std::string> visits = {"circle inside", "box inside"};
  EXPECT_EQ(Visits(), visits);
  EXPECT_EQ(f.SenJoutai[frame], kJoutaiPlain);
  EXPECT_TRUE(AllPlain());
  // A click on an open chain ends the press and builds nothing.
  Fresh();
  f.NcMode = NcMode::Automatic;
  Line(0, 0, 50, 0, kYellowC);
  Click(20, 0);
  EXPECT_EQ(f.NcMode, NcMode::Automatic);
  EXPECT_EQ(Count(), 0);
}

// A cyan circle of radius 0 is no part: the path skips it, goes on with the other parts, and
// says so. The program played by the independent back-plot has no move to a circle of nothing.
TEST_F(AutomaticPath, ACyanCircleOfRadiusZeroIsSkippedAndSaidSo) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  // The drawing store refuses a circle of radius 0; a drawing file read back can hold one.
  f.EnR[PlainArc(20, 300, 1, 0, 360, kCyanC)] = 0;
  CyanCircle("circle 40", 40, 300, 5);
  Part("box", 0, 0, 60, 40);
  f.Texty->SetText("3");
  NcJidouset(f);
  EXPECT_EQ(Visits(), (std::vector<std::string>{"circle 40", "box"}));
  EXPECT_TRUE(AllPlain());
  const std::string note = "半径0の外形円1個は切断しません。";
  EXPECT_NE(Prompt().find("\r\n" + note), std::string::npos) << Prompt();
  EXPECT_EQ(Prompt().rfind("カット長さ  ", 0), 0u) << "the estimate stays first";
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt, note);

  const std::filesystem::path file = s.home.path() / "zero.NC";
  WriteProgram(file, NcProgramBuild(f));
  const std::vector<Move> moves = PeerMoves(file);
  ASSERT_FALSE(moves.empty());
  int circles = 0, rapids = 0;
  for (const Move& m : moves) {
    if (m.motion == "G0") {
      ++rapids;
      // Every rapid goes to a pierce point beside a part or clear of one, never to the origin.
      EXPECT_FALSE(std::hypot(m.x2, m.y2) < 1e-9 && rapids > 1) << "a rapid back to (0, 0)";
    }
    if (m.arc() && std::hypot(m.x2 - m.x1, m.y2 - m.y1) < 1e-9) {
      ++circles;
      EXPECT_NEAR(std::hypot(m.x1 - m.cx, m.y1 - m.cy), 5, 0.002);
      EXPECT_NEAR(m.cx, 40, 0.002);
    }
  }
  EXPECT_EQ(circles, 1);
  // The circle's pierce, the exit beside it, the box's pierce and the exit beside it.
  EXPECT_EQ(rapids, 4);
}

// Closed figures inside a part in a colour the path does not cut (the colour rules stay) are
// counted, and the prompt and a box say how many and why before the program is written.
TEST_F(AutomaticPath, ClosedFiguresInsideAPartInAColourNotCutAreCountedAndSaidSo) {
  struct Case {
    const char* name;
    void (*draw)(AutomaticPath&);
    int uncut;
  };
  const Case cases[] = {
      {"a hole in the plate's yellow",
       [](AutomaticPath& t) { t.PlainArc(50, 30, 15, 0, 360, kYellowC); }, 1},
      {"a green hole is cut", [](AutomaticPath& t) { t.PlainArc(50, 30, 15, 0, 360, kGreenC); },
       0},
      {"a white rectangle and a red circle of two arcs",
       [](AutomaticPath& t) {
         t.Box(10, 10, 30, 20, kWhiteC);
         t.PlainArc(70, 30, 5, 0, 180, kRedC);
         t.PlainArc(70, 30, 5, 180, 360, kRedC);
       },
       2},
      {"cyan lines are no circular part",
       [](AutomaticPath& t) { t.Box(10, 10, 30, 20, kCyanC); }, 1},
      {"an open white chain, and a white box over the outline itself",
       [](AutomaticPath& t) {
         t.Line(10, 10, 30, 10, kWhiteC);
         t.Line(30, 10, 30, 20, kWhiteC);
         t.Box(0, 0, 100, 60, kWhiteC);
       },
       0},
      {"a yellow circle outside every part, and one in a circular part",
       [](AutomaticPath& t) {
         t.PlainArc(300, 30, 15, 0, 360, kYellowC);
         t.CyanCircle("disc", 200, 200, 20);
         t.PlainArc(200, 200, 5, 0, 360, kYellowC);
       },
       1},
      {"a grouped plate with a yellow hole of its group",
       [](AutomaticPath& t) {
         t.Group(t.PlainArc(50, 30, 15, 0, 360, kYellowC), 12);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    parts.clear();
    s.ui.messages.clear();
    Part("plate", 0, 0, 100, 60);
    c.draw(*this);
    NcJidouset(f);
    const std::string note = "外形の内側に切断しない色の閉じた図形が" + std::to_string(c.uncut) +
                             "個あります。内形は緑で描く事。";
    if (c.uncut == 0) {
      EXPECT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].prompt;
      EXPECT_EQ(Prompt().find("内形は緑"), std::string::npos) << Prompt();
    } else {
      ASSERT_EQ(s.ui.messages.size(), 1u);
      EXPECT_EQ(s.ui.messages[0].prompt, note);
      EXPECT_NE(Prompt().find("\r\n" + note), std::string::npos) << Prompt();
    }
    // The plate is cut in every case.
    int outlines = 0;
    for (long long k = 1; k <= Count(); ++k)
      outlines += NcHolds(f.NcShurui[k], NcShurui::OuterLeadIn) ? 1 : 0;
    EXPECT_GE(outlines, 1);
  }
}

// The members of a group are cut like plain entities, and keep their group afterwards.
TEST_F(AutomaticPath, AGroupedPartIsCutAndKeepsItsGroup) {
  Part("grouped", 0, 0, 60, 40);
  const std::int32_t hole = PlainArc(30, 20, 5, 0, 360, kGreenC);
  const std::int32_t punch = Dot(50, 30);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenJoutai[i] = 12;
  f.EnJoutai[hole] = 12;
  f.TenJoutai[punch] = 12;
  Part("plain", 100, 0, 160, 40);
  NcJidouset(f);
  EXPECT_EQ(Visits(), (std::vector<std::string>{"grouped", "plain"}));
  int holes = 0, punches = 0, outlines = 0;
  for (long long k = 1; k <= Count(); ++k) {
    holes += f.NcAnaBangou[k] != 0 ? 1 : 0;
    punches += NcHolds(f.NcShurui[k], NcShurui::Punch) ? 1 : 0;
    outlines += NcHolds(f.NcShurui[k], NcShurui::OuterLeadIn) ? 1 : 0;
  }
  EXPECT_EQ(holes, 1);
  EXPECT_EQ(punches, 1);
  EXPECT_EQ(outlines, 2);
  for (std::int32_t i = 1; i <= 4; ++i) EXPECT_EQ(f.SenJoutai[i], 12) << i;
  for (std::int32_t i = 5; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain) << i;
  EXPECT_EQ(f.EnJoutai[hole], 12);
  EXPECT_EQ(f.TenJoutai[punch], 12);
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(AutomaticPath, TheYBoxEnterBuildsThePathAndGoesToTheRadiusBox) {
  CyanCircle("circle", 20, 0, 4);
  f.LoopKazu = 3;
  f.Texty->SetText("1+2");
  int enter = 13;
  Texty_KeyPress(f, enter);
  EXPECT_EQ(f.Texty->Text(), "3");
  EXPECT_DOUBLE_EQ(f.NcAproachNagasa, 3);
  EXPECT_EQ(Visits(), std::vector<std::string>{"circle"});
  EXPECT_EQ(f.LoopKazu, 0);
  EXPECT_EQ(f.TextFocusNo, 3);  // the radius box
}

TEST_F(AutomaticPath, AnErrorShowsItsBoxAndGivesThePointerBack) {
  CyanCircle("circle", 20, 0, 4);
  const ScopedSet failing(conversion_steps().build, [](Form1&) { RaiseError(kErrOverflow); });
  NcJidouset(f);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt,
            ErrorBoxText(kErrOverflow, " NcJidouset ", ErrorDescription(kErrOverflow)));
  EXPECT_FALSE(s.ui.busy);
}

}  // namespace
}  // namespace vn::test::auto_path_test
