// Contours that sit within a few tenths to a few millimetres of another part: a frame's cut-out
// with a plate in it, round parts in round holes, a comb whose slots are narrower than the lead,
// a row of round parts half a millimetre apart. On every machine, by the automatic path and
// with each contour clicked by hand, the program as the independent back-plot plays it cuts
// every contour once, on its scrap side, and no pierce, lead or arc comes within half a kerf of
// any part's material (Boost.Geometry polygons and circles built here by hand).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "nc/lead_in.h"
#include "nc/nc_codes.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "nc/part_conversion.h"
#include "nc/scrap_check.h"
#include "state/form1.h"

namespace vn::test::entry_rule_test {
namespace {

class EntryRule : public NcPeer {
 public:
  using NcPeer::Box;
  using NcPeer::Line;
  using NcPeer::PlainArc;

  // The contour through p clicked by hand. Where two contours lie closer than the click can
  // tell apart at the test's zoom (a disc 0.5 inside its hole, a comb 1.5 inside a cut-out),
  // the circle or line through p is taken as the click's pick takes a single one, and the
  // manual step runs on it.
  void PickByHand(Vec2 p) {
    const long long before = Count();
    Click(p.x, p.y);
    if (Count() != before) return;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      if (std::fabs(std::hypot(p.x - f.EnCX[i], p.y - f.EnCY[i]) - f.EnR[i]) > 1e-9) continue;
      f.EnKouho[0] = i;
      f.EnKouhoKazu = 1;
      f.SenKouhoKazu = 0;
      f.TenKensakuSu = 0;
      TedouNcBunki(f);
      return;
    }
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      const Vec2 a{f.SenX1[i], f.SenY1[i]}, b{f.SenX2[i], f.SenY2[i]};
      if (std::fabs(distance(a, p) + distance(p, b) - distance(a, b)) > 1e-9) continue;
      f.SenKouho[0] = i;
      f.SenKouhoKazu = 1;
      f.EnKouhoKazu = 0;
      f.TenKensakuSu = 0;
      TedouNcBunki(f);
      return;
    }
  }
};

struct Layout {
  const char* name;
  const char* lead;
  std::function<void(EntryRule&)> draw;
  std::vector<Body> bodies;
  std::vector<Contour> contours;
  std::vector<Vec2> clicks;  // one on each contour, in the order a user cuts them
};

// The comb: 110 x 137 from (21.5, 21.5), four slots 2 wide and 68 deep from its top edge.
std::vector<Vec2> comb_corners() {
  std::vector<Vec2> c{{21.5, 21.5}, {131.5, 21.5}, {131.5, 158.5}};
  for (const double x : {103.5, 82.5, 61.5, 40.5}) {
    c.push_back({x + 2, 158.5});
    c.push_back({x + 2, 90.5});
    c.push_back({x, 90.5});
    c.push_back({x, 158.5});
  }
  c.push_back({21.5, 158.5});
  return c;
}

std::vector<Layout> layouts() {
  std::vector<Layout> out;
  out.push_back({"a plate 1.5 inside a frame's cut-out, lead 5",
                 "5",
                 [](EntryRule& t) {
                   t.Box(0, 0, 200, 120, kYellowC);
                   t.Box(20, 20, 180, 100, kGreenC);
                   t.Box(21.5, 21.5, 120, 70, kYellowC);
                 },
                 {OutlineBody("the frame", {{0, 0}, {200, 0}, {200, 120}, {0, 120}},
                              {{{20, 20}, {180, 20}, {180, 100}, {20, 100}}}),
                  BoxBody("the plate", 21.5, 21.5, 120, 70)},
                 {{0, 0, 200, 120, true}, {20, 20, 180, 100, false}, {21.5, 21.5, 120, 70, true}},
                 {{70, 21.5}, {180, 60}, {100, 0}}});
  // The same frame with the plate half a millimetre off two sides of the cut-out: the cut-out
  // stays one closed contour, entered from inside itself, by hand as by the automatic path.
  out.push_back({"a plate 0.5 inside a frame's cut-out on two sides, lead 5",
                 "5",
                 [](EntryRule& t) {
                   t.Box(0, 0, 200, 120, kYellowC);
                   t.Box(20, 20, 180, 100, kGreenC);
                   t.Box(20.5, 20.5, 120, 70, kYellowC);
                 },
                 {OutlineBody("the frame", {{0, 0}, {200, 0}, {200, 120}, {0, 120}},
                              {{{20, 20}, {180, 20}, {180, 100}, {20, 100}}}),
                  BoxBody("the plate", 20.5, 20.5, 120, 70)},
                 {{0, 0, 200, 120, true}, {20, 20, 180, 100, false}, {20.5, 20.5, 120, 70, true}},
                 {{120, 45}, {180, 60}, {100, 0}}});
  {
    Body plate = BoxBody("the plate", 0, 0, 160, 160);
    plate.round_holes.push_back({{80, 80}, 53});
    out.push_back({"a disc of 100 in a hole of 106, lead 10",
                   "10",
                   [](EntryRule& t) {
                     t.Box(0, 0, 160, 160, kYellowC);
                     t.PlainArc(80, 80, 53, 0, 360, kGreenC);
                     t.Arc(80, 80, 50, 0, 360, kCyanC);
                   },
                   {plate, DiscBody("the disc", {80, 80}, 50)},
                   {{0, 0, 160, 160, true}, {27, 27, 133, 133, false}, {30, 30, 130, 130, true}},
                   {{80, 130}, {80, 133}, {0, 80}}});
  }
  {
    Body plate = BoxBody("the plate", 0, 0, 100, 40);
    std::vector<Body> bodies;
    std::vector<Contour> contours{{0, 0, 100, 40, true}};
    std::vector<Vec2> discs, holes;
    for (const double x : {20.0, 50.0, 80.0}) {
      plate.round_holes.push_back({{x, 20}, 10.5});
      bodies.push_back(DiscBody("the disc at " + std::to_string(static_cast<int>(x)), {x, 20}, 10));
      contours.push_back({x - 10.5, 9.5, x + 10.5, 30.5, false});
      contours.push_back({x - 10, 10, x + 10, 30, true});
      discs.push_back({x, 30});
      holes.push_back({x, 30.5});
    }
    bodies.push_back(plate);
    std::vector<Vec2> clicks;
    for (std::size_t k = 0; k < discs.size(); ++k) {
      clicks.push_back(discs[k]);
      clicks.push_back(holes[k]);
    }
    clicks.push_back({50, 0});
    out.push_back({"discs 0.5 inside holes, lead 5", "5",
                   [](EntryRule& t) {
                     t.Box(0, 0, 100, 40, kYellowC);
                     for (const double x : {20.0, 50.0, 80.0}) {
                       t.PlainArc(x, 20, 10.5, 0, 360, kGreenC);
                       t.Arc(x, 20, 10, 0, 360, kCyanC);
                     }
                   },
                   bodies, contours, clicks});
  }
  {
    std::vector<Body> bodies;
    std::vector<Contour> contours;
    std::vector<Vec2> clicks;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 10; ++i) {
        const Vec2 c{5 + 10.5 * i, 5 + 10.5 * j};
        bodies.push_back(
            DiscBody("the disc at (" + std::to_string(i) + ", " + std::to_string(j) + ")", c, 5));
        contours.push_back({c.x - 5, c.y - 5, c.x + 5, c.y + 5, true});
        clicks.push_back({c.x, j == 0 ? c.y - 5 : c.y + 5});
      }
    out.push_back({"twenty discs of 10 at gap 0.5, lead 3", "3",
                   [](EntryRule& t) {
                     for (int j = 0; j < 2; ++j)
                       for (int i = 0; i < 10; ++i)
                         t.Arc(5 + 10.5 * i, 5 + 10.5 * j, 5, 0, 360, kCyanC);
                   },
                   bodies, contours, clicks});
  }
  {
    const std::vector<Vec2> comb = comb_corners();
    out.push_back(
        {"a comb with slots 2 wide 1.5 inside a cut-out, lead 5",
         "5",
         [comb](EntryRule& t) {
           t.Box(0, 0, 153, 180, kYellowC);
           t.Box(20, 20, 133, 160, kGreenC);
           for (std::size_t k = 0; k < comb.size(); ++k) {
             const Vec2 a = comb[k], b = comb[(k + 1) % comb.size()];
             t.Line(a.x, a.y, b.x, b.y, kYellowC);
           }
         },
         {OutlineBody("the frame", {{0, 0}, {153, 0}, {153, 180}, {0, 180}},
                      {{{20, 20}, {133, 20}, {133, 160}, {20, 160}}}),
          OutlineBody("the comb", comb)},
         {{0, 0, 153, 180, true}, {20, 20, 133, 160, false}, {21.5, 21.5, 131.5, 158.5, true}},
         {{80, 21.5}, {133, 20}, {76, 0}}});
  }
  return out;
}

TEST_F(EntryRule, EveryContourIsCutOnceOnItsScrapSideAndNoLeadNicksAPart) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  for (const Layout& l : layouts()) {
    for (std::uint8_t code = 0; code <= 9; ++code) {
      for (const bool by_hand : {false, true}) {
        const std::string what = std::string(l.name) + ", code " + std::to_string(code) +
                                 (by_hand ? ", clicked by hand" : ", automatic");
        SCOPED_TRACE(what);
        Fresh();
        l.draw(*this);
        f.NcKishu = code;
        f.Textx->SetText("0");
        f.Texty->SetText(l.lead);
        if (by_hand) {
          f.NcMode = NcMode::Manual;
          for (const Vec2& c : l.clicks) PickByHand(c);
          NcPathMojiHenkan(f);
        } else {
          NcJidouset(f);
        }
        const std::string file = std::string(by_hand ? "manual" : "auto") + std::to_string(code);
        ExpectCleanCuts(PlayProgram(s.home.path() / (file + ".NC"), NcProgramBuild(f)), l.bodies,
                        l.contours, code, what);
      }
    }
  }
}

}  // namespace
}  // namespace vn::test::entry_rule_test
