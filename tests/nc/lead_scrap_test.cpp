// Leads between neighbours: drawings where a part, a frame, a round part or a part held in a
// cut-out lies closer to a contour than its lead-in is long. On every machine the program, as the
// independent back-plot plays it, pierces and leads in and out only in the scrap.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "nc/lead_in.h"
#include "nc/nc_codes.h"
#include "nc/nc_program.h"
#include "nc/scrap_check.h"
#include "state/form1.h"

namespace vn::test::lead_scrap_test {
namespace {

class LeadScrap : public NcPeer {
 public:
  using NcPeer::Box;
  using NcPeer::PlainArc;
};

struct Layout {
  const char* name;
  const char* lead;
  std::function<void(LeadScrap&)> draw;
  std::vector<Body> bodies;
  int contours;  // cuts the program makes: every outline, hole and round part once
};

// The layouts of the drawing, with the material each part holds, built here by hand.
std::vector<Layout> layouts() {
  std::vector<Layout> out;
  out.push_back({"a part 2 from its neighbour, lead 5", "5",
                 [](LeadScrap& t) {
                   t.Box(354, 1463, 693, 1835, kYellowC);
                   t.Box(695, 1400, 900, 1900, kYellowC);
                 },
                 {BoxBody("the part", 354, 1463, 693, 1835),
                  BoxBody("its neighbour", 695, 1400, 900, 1900)},
                 2});
  out.push_back({"a part 2 below a frame, lead 5", "5",
                 [](LeadScrap& t) {
                   t.Box(0, 0, 100, 98, kYellowC);
                   t.Box(-60, 100, 160, 140, kYellowC);
                 },
                 {BoxBody("the part", 0, 0, 100, 98), BoxBody("the frame", -60, 100, 160, 140)},
                 2});
  {
    Layout l{"a round part 3 from a square's corner, lead 5", "5",
             [](LeadScrap& t) {
               t.Arc(0, 0, 50, 0, 360, kCyanC);
               t.Box(37.5, 37.5, 100, 100, kYellowC);
             },
             {DiscBody("the round part", {0, 0}, 50), BoxBody("the square", 37.5, 37.5, 100, 100)},
             2};
    out.push_back(l);
  }
  out.push_back({"a plate 2 inside a frame's cut-out, lead 5", "5",
                 [](LeadScrap& t) {
                   t.Box(0, 0, 200, 120, kYellowC);
                   t.Box(20, 20, 180, 100, kGreenC);
                   t.Box(22, 22, 178, 98, kYellowC);
                 },
                 {OutlineBody("the frame", {{0, 0}, {200, 0}, {200, 120}, {0, 120}},
                              {{{20, 20}, {180, 20}, {180, 100}, {20, 100}}}),
                  BoxBody("the plate", 22, 22, 178, 98)},
                 3});
  {
    Body plate = BoxBody("the plate", 0, 0, 100, 100);
    plate.round_holes.push_back({{50, 50}, 30});
    out.push_back({"a round part 3 inside a round hole, lead 5", "5",
                   [](LeadScrap& t) {
                     t.Box(0, 0, 100, 100, kYellowC);
                     t.PlainArc(50, 50, 30, 0, 360, kGreenC);
                     t.Arc(50, 50, 27, 0, 360, kCyanC);
                   },
                   {plate, DiscBody("the round part", {50, 50}, 27)},
                   3});
  }
  return out;
}

TEST_F(LeadScrap, EveryMachinePiercesAndLeadsOnlyInTheScrapBesideItsNeighbours) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  for (const Layout& l : layouts()) {
    for (std::uint8_t code = 0; code <= 9; ++code) {
      const std::string what = std::string(l.name) + ", code " + std::to_string(code);
      SCOPED_TRACE(what);
      Fresh();
      l.draw(*this);
      f.NcKishu = code;
      f.Textx->SetText("0");
      f.Texty->SetText(l.lead);
      s.ui.messages.clear();
      NcJidouset(f);
      EXPECT_TRUE(s.ui.messages.empty()) << "there is room for every lead";
      const std::vector<std::string> lines = NcProgramBuild(f);
      const std::vector<Move> moves =
          PlayProgram(s.home.path() / ("scrap" + std::to_string(code) + ".NC"), lines);
      EXPECT_EQ(ExpectCutsInScrap(moves, l.bodies, what), l.contours);
    }
  }
}

// The cases as they were met: the part pierced at (698, 1835) inside its neighbour, and the
// Komatsu closing arc from (100, 98) that ran up to y = 101 into the frame above.
TEST_F(LeadScrap, ThePiercesAndTheClosingArcMetInTheShopAreGone) {
  const std::vector<Layout> all = layouts();
  Fresh();
  all[0].draw(*this);
  f.NcKishu = NcKishu::Mitsubishi;
  f.Texty->SetText("5");
  NcJidouset(f);
  for (long long k = 1; k <= static_cast<long long>(f.NcPathKazu); ++k) {
    if (!NcHolds(f.NcIdou[k], NcIdou::Rapid)) continue;
    EXPECT_FALSE(std::fabs(f.NcXSuuchi[k] - 698) < 1e-6 && std::fabs(f.NcYSuuchi[k] - 1835) < 1e-6)
        << "pierced inside the neighbour";
  }
  for (const std::uint8_t code : {NcKishu::KomatsuNoSub, NcKishu::KomatsuSub}) {
    Fresh();
    all[1].draw(*this);
    f.NcKishu = code;
    f.Texty->SetText("5");
    NcJidouset(f);
    for (const std::string& line : NcProgramBuild(f))
      EXPECT_FALSE(line.find("X103.") != std::string::npos &&
                   line.find("Y101.") != std::string::npos)
          << line;
  }
}

// The same neighbours when the user picks the part in the manual mode: its pierce point and
// its lead-in stay off the neighbour on every machine (outlines, a round part and a hole).
TEST_F(LeadScrap, APickedPartIsPiercedOffItsNeighbourToo) {
  struct Pick {
    int layout;       // of layouts()
    double x, y;      // where the user clicks
  };
  const Pick picks[] = {{0, 500, 1463}, {1, 50, 0}, {2, 0, -50}, {4, 50, 80}, {4, 50, 23}};
  const std::vector<Layout> all = layouts();
  for (const Pick& p : picks) {
    const Layout& l = all[static_cast<std::size_t>(p.layout)];
    for (std::uint8_t code = 0; code <= 9; ++code) {
      const std::string what = std::string(l.name) + ", picked, code " + std::to_string(code);
      SCOPED_TRACE(what);
      Fresh();
      f.NcMode = NcMode::Manual;
      l.draw(*this);
      f.NcKishu = code;
      f.Textx->SetText("0");
      f.Texty->SetText(l.lead);
      Click(p.x, p.y);
      ASSERT_GE(Count(), 1);
      ASSERT_EQ(f.NcIdou[1], 1);
      // A hole is cut by the hole program: from its pierce point along +x by its lead.
      const bool hole = f.NcAnaBangou[1] != 0;
      if (!hole) {
        ASSERT_GE(Count(), 3);
      }
      const Vec2 pierce{f.NcXSuuchi[1], f.NcYSuuchi[1]};
      const Vec2 entry = hole ? Vec2{pierce.x + f.NcAnaJouken[f.NcAnaBangou[1] / 10], pierce.y}
                              : Vec2{f.NcXSuuchi[2], f.NcYSuuchi[2]};
      EXPECT_GT(distance(pierce, entry), 0) << what;
      for (int k = 0; k <= 100; ++k) {
        const Vec2 q = pierce + (k / 100.0) * (entry - pierce);
        for (const Body& b : l.bodies)
          EXPECT_FALSE(InBody(b, q)) << what << ": the lead-in passes (" << q.x << ", " << q.y
                                     << ") inside " << b.name;
      }
    }
  }
}

// A plate held 0.1 inside a frame's cut-out: no lead of the shortest length fits anywhere
// round it, nor inside the cut-out. Both get the shortest lead, and the prompt and a box name
// them and their neighbours.
TEST_F(LeadScrap, WithNoRoomAnywhereTheShortestLeadIsTakenAndThePromptNamesThePart) {
  Fresh();
  Box(0, 0, 200, 120, kYellowC);
  Box(20, 20, 180, 100, kGreenC);
  Box(20.1, 20.1, 179.9, 99.9, kYellowC);
  f.NcKishu = NcKishu::Mitsubishi;
  f.Textx->SetText("0");
  f.Texty->SetText("5");
  s.ui.messages.clear();
  NcJidouset(f);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  const std::string& note = s.ui.messages[0].prompt;
  EXPECT_NE(note.find("(20.1,20.1)-(179.9,99.9)"), std::string::npos) << note;
  // So is the cut-out round it, whose lead in has the plate 0.1 away.
  EXPECT_NE(note.find("(20.0,20.0)-(180.0,100.0)"), std::string::npos) << note;
  EXPECT_NE(f.Text1->Text().find(note), std::string::npos) << f.Text1->Text();
  // The plate's lead and the cut-out's are the shortest ones.
  int shortest = 0;
  for (long long k = 2; k <= static_cast<long long>(f.NcPathKazu); ++k) {
    const bool lead_in = NcHolds(f.NcShurui[k], NcShurui::OuterLeadIn) ||
                         NcHolds(f.NcShurui[k], NcShurui::InnerLeadIn);
    if (!lead_in || !NcHolds(f.NcIdou[k - 1], NcIdou::Rapid))
      continue;
    const double len = std::hypot(f.NcXSuuchi[k] - f.NcXSuuchi[k - 1],
                                  f.NcYSuuchi[k] - f.NcYSuuchi[k - 1]);
    const double px = f.NcXSuuchi[k - 1], py = f.NcYSuuchi[k - 1];
    if (std::fabs(len - kShortestLead) > 1e-9) continue;
    ++shortest;
    // Each on its own contour's scrap side: off the plate, inside the cut-out.
    if (NcHolds(f.NcShurui[k], NcShurui::OuterLeadIn))
      EXPECT_FALSE(px > 20.1 && px < 179.9 && py > 20.1 && py < 99.9)
          << "the plate pierced in itself at (" << px << ", " << py << ")";
    else
      EXPECT_TRUE(px > 20 && px < 180 && py > 20 && py < 100)
          << "the cut-out pierced in the frame at (" << px << ", " << py << ")";
  }
  EXPECT_EQ(shortest, 2);
}

}  // namespace
}  // namespace vn::test::lead_scrap_test
