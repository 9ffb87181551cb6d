// Inner contours narrower than the lead-in: the programs of every maker, played by the
// independent back-plot, pierce inside the hole and keep the whole lead-in and lead-out there,
// shortened to half the way across when the typed length does not fit, and say so.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nc/nc_codes.h"
#include "nc/nc_peer_cuts.h"

namespace vn::test::inner_lead_fit_test {
namespace {

constexpr double kWordTol = 0.0006;  // the words carry thousandths

struct Hole {
  const char* name;
  double x0, y0, x1, y1;  // the green rectangle
  double pierce_x, pierce_y;
  bool shortened;
};

// A 100 x 60 plate with one rectangular cut-out; lead-in 5.
class InnerLeadFit : public NcPeer {
 protected:
  void Plate(const Hole& h) {
    Fresh();
    Box(0, 0, 100, 60, kYellowC);
    Box(h.x0, h.y0, h.x1, h.y1, kGreenC);
    f.Textx->SetText("0");
    f.Texty->SetText("5");
  }
};

TEST_F(InnerLeadFit, EveryMakerPiercesInsideANarrowHoleAndStaysThere) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  // The rectangle is entered at the middle of its right side, (x1, 25), and pierced to the
  // left of it: 4 wide, the lead can be 2 at most (the middle of the span, as a round hole
  // pierces at its centre when its radius is below the lead); 20 wide, the whole 5.
  const Hole holes[] = {
      {"4 wide", 40, 10, 44, 40, 42, 25, true},
      {"20 wide", 40, 10, 60, 40, 55, 25, false},
  };
  for (const std::uint8_t code : {1, 5, 2, 6, 3, 4, 7, 8}) {
    for (const Hole& h : holes) {
      SCOPED_TRACE("code " + std::to_string(code) + ", " + h.name);
      f.NcKishu = code;
      Plate(h);
      NcJidouset(f);
      const bool noted = Prompt().find("短くしました") != std::string::npos;
      EXPECT_EQ(noted, h.shortened) << Prompt();
      const std::vector<std::string> lines = NcProgramBuild(f);
      const std::vector<Move> moves =
          PlayProgram(s.home.path() / ("hole" + std::to_string(code) + ".NC"), lines);
      // The cut of the hole: the one whose rapid move ends inside the rectangle.
      const std::vector<PeerCut> cuts = PeerCuts(moves);
      const PeerCut* hole = nullptr;
      for (const PeerCut& c : cuts)
        if (c.rapid.x2 > h.x0 && c.rapid.x2 < h.x1 && c.rapid.y2 > h.y0 && c.rapid.y2 < h.y1)
          hole = &c;
      ASSERT_NE(hole, nullptr) << "no rapid move ends inside the hole: pierced in the part";
      EXPECT_NEAR(hole->rapid.x2, h.pierce_x, kWordTol);
      EXPECT_NEAR(hole->rapid.y2, h.pierce_y, kWordTol);
      // Everything the beam cuts from the pierce point on lies in the hole or on its edge.
      for (const Vec2& p : hole->points) {
        EXPECT_GE(p.x, h.x0 - kWordTol) << p.x << ", " << p.y;
        EXPECT_LE(p.x, h.x1 + kWordTol) << p.x << ", " << p.y;
        EXPECT_GE(p.y, h.y0 - kWordTol) << p.x << ", " << p.y;
        EXPECT_LE(p.y, h.y1 + kWordTol) << p.x << ", " << p.y;
      }
      // The lead-in and lead-out arcs still end on their circles, and the edge is cut whole.
      double along_edge = 0;
      for (const Move& m : hole->moves) {
        if (m.arc()) {
          EXPECT_NEAR(Dist(m.x1, m.y1, m.cx, m.cy), Dist(m.x2, m.y2, m.cx, m.cy), 0.002);
          continue;
        }
        const bool on_x = std::fabs(m.x1 - m.x2) < 1e-9 &&
                          (std::fabs(m.x1 - h.x0) < 1e-9 || std::fabs(m.x1 - h.x1) < 1e-9);
        const bool on_y = std::fabs(m.y1 - m.y2) < 1e-9 &&
                          (std::fabs(m.y1 - h.y0) < 1e-9 || std::fabs(m.y1 - h.y1) < 1e-9);
        if (on_x || on_y) along_edge += Dist(m.x1, m.y1, m.x2, m.y2);
      }
      EXPECT_NEAR(along_edge, 2 * ((h.x1 - h.x0) + (h.y1 - h.y0)), 2 * kWordTol);
    }
  }
}

TEST_F(InnerLeadFit, ANarrowArcEndedSlotIsPiercedOnItsMiddleLine) {
  // A slot 3 wide: lines y = 10 and y = 13 from x 20 to 60, half circles at both ends. Its
  // first element is entered at its middle and pierced towards the other side, 1.5 away.
  Fresh();
  Box(0, 0, 100, 60, kYellowC);
  Line(20, 10, 60, 10, kGreenC);
  Arc(60, 11.5, 1.5, 270, 90, kGreenC);
  Line(60, 13, 20, 13, kGreenC);
  Arc(20, 11.5, 1.5, 90, 270, kGreenC);
  f.Textx->SetText("0");
  f.Texty->SetText("5");
  f.NcKishu = NcKishu::Mitsubishi;
  NcJidouset(f);
  long long lead = 0;
  for (long long i = 1; i <= N(); ++i)
    if (NcHolds(f.NcShurui[i], NcShurui::InnerLeadIn)) lead = i;
  ASSERT_NE(lead, 0);
  const double px = X(lead - 1), py = Y(lead - 1);
  EXPECT_NEAR(py, 11.5, 1e-9) << "on the middle line";
  EXPECT_GE(px, 20);
  EXPECT_LE(px, 60);
  EXPECT_NEAR(Dist(px, py, X(lead), Y(lead)), 1.5, 1e-9);
  EXPECT_NE(Prompt().find("内形1個"), std::string::npos) << Prompt();
}

}  // namespace
}  // namespace vn::test::inner_lead_fit_test
