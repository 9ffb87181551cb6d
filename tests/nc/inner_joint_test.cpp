// The micro-joint of an inner contour: a cut-out drawn dotted keeps a bridge of the typed joint
// uncut on every machine that takes a joint, clicked by hand as by the automatic path. The
// lengths are those of the moves the independent back-plot plays along the cut-out's sides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nc/nc_codes.h"
#include "nc/nc_path.h"
#include "nc/nc_peer_cuts.h"
#include "nc/nc_program.h"
#include "nc/part_conversion.h"
#include "state/form1.h"

namespace vn::test::inner_joint_test {
namespace {

// The cut-out (30, 20)-(70, 40): 120 round.
constexpr double kX0 = 30, kY0 = 20, kX1 = 70, kY1 = 40;
constexpr double kPerimeter = 2 * (kX1 - kX0) + 2 * (kY1 - kY0);

bool on_side(double x, double y) {
  constexpr double tol = 0.002;
  const bool on_x = (std::fabs(x - kX0) < tol || std::fabs(x - kX1) < tol) && y > kY0 - tol &&
                    y < kY1 + tol;
  const bool on_y = (std::fabs(y - kY0) < tol || std::fabs(y - kY1) < tol) && x > kX0 - tol &&
                    x < kX1 + tol;
  return on_x || on_y;
}

// How much of the cut-out's sides the played program cuts: the straight cutting moves that run
// along them (leads cross the sides, they do not run along them).
double cut_along_the_cut_out(const std::vector<Move>& moves) {
  double l = 0;
  for (const Move& m : moves) {
    if (m.motion == "G0" || m.arc()) continue;
    const double mx = (m.x1 + m.x2) / 2, my = (m.y1 + m.y2) / 2;
    if (on_side(m.x1, m.y1) && on_side(m.x2, m.y2) && on_side(mx, my))
      l += Dist(m.x1, m.y1, m.x2, m.y2);
  }
  return l;
}

class InnerJoint : public NcPeer {};

TEST_F(InnerJoint, ADottedCutOutKeepsItsBridgeByHandAsOnTheAutomaticPath) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  for (std::uint8_t code = 0; code <= 9; ++code) {
    // The Mitsubishi machines, of either direction, take the joint typed in the x box.
    const bool joint_machine = code == 0 || code == 1 || code == 5 || code == 9;
    double automatic = -1;
    for (const bool by_hand : {false, true}) {
      const std::string what = "code " + std::to_string(code) + (by_hand ? ", by hand" : "");
      SCOPED_TRACE(what);
      Fresh();
      Box(0, 0, 100, 60, kYellowC);
      Box(kX0, kY0, kX1, kY1, kGreenC, 2);
      f.NcKishu = code;
      f.Textx->SetText("2");
      f.Texty->SetText("3");
      if (by_hand) {
        f.NcMode = NcMode::Manual;
        Click(50, kY0);
        Click(50, 0);
        NcPathMojiHenkan(f);
      } else {
        f.NcMode = NcMode::Automatic;
        NcJidouset(f);
      }
      const std::string file = std::string(by_hand ? "hand" : "auto") + std::to_string(code);
      const double cut =
          cut_along_the_cut_out(PlayProgram(s.home.path() / (file + ".NC"), NcProgramBuild(f)));
      if (joint_machine) {
        EXPECT_NEAR(cut, kPerimeter - 2, 0.002);
      } else {
        EXPECT_GE(cut, kPerimeter - 0.002);
      }
      if (!by_hand) automatic = cut;
      else EXPECT_NEAR(cut, automatic, 0.002) << "the hand's cut differs from the automatic one";
    }
  }
}

// A negative joint would run the closing piece past its entry: the hand's click refuses it as
// the automatic path does, names the box, and cuts nothing.
TEST_F(InnerJoint, ANegativeJointIsRefusedByHandAsOnTheAutomaticPath) {
  for (const bool by_hand : {false, true}) {
    SCOPED_TRACE(by_hand ? "by hand" : "automatic");
    Fresh();
    Box(0, 0, 100, 60, kYellowC);
    Box(kX0, kY0, kX1, kY1, kGreenC, 2);
    f.NcKishu = NcKishu::Mitsubishi;
    f.Textx->SetText("-1");
    f.Texty->SetText("3");
    s.ui.messages.clear();
    if (by_hand) {
      f.NcMode = NcMode::Manual;
      Click(50, kY0);
    } else {
      f.NcMode = NcMode::Automatic;
      NcJidouset(f);
    }
    EXPECT_EQ(f.NcPathKosuu, 0);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_NE(s.ui.messages[0].prompt.find("Mジョイントに負の値は使えません"), std::string::npos)
        << s.ui.messages[0].prompt;
  }
}

}  // namespace
}  // namespace vn::test::inner_joint_test
