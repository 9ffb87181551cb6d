// A hole's line type (dotted: a micro-joint) travels with its holes through the path, clicked by
// hand after a plate: the dotted hole is cut short by the joint and the plain one all round, as
// the independent back-plot plays the program, and no element of the plate takes a hole size's
// line type for its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nc/nc_codes.h"
#include "nc/nc_path.h"
#include "nc/nc_peer_cuts.h"
#include "nc/nc_program.h"
#include "state/form1.h"

namespace vn::test::hole_line_type_test {
namespace {

class HoleLineType : public NcPeer {};

TEST_F(HoleLineType, EachHoleSizeKeepsItsLineTypeAndThePlateItsOwn) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  constexpr double kJoint = 1.5;
  struct Hole {
    Vec2 c;
    double r;
    std::uint8_t type;
  };
  const Hole holes[] = {{{30, 30}, 5, 2}, {{70, 30}, 3, 0}, {{50, 45}, 4, 2}};
  for (const std::uint8_t code : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{5}}) {
    SCOPED_TRACE("code " + std::to_string(code));
    Fresh();
    Box(0, 0, 100, 60, kYellowC);
    for (const Hole& h : holes) Arc(h.c.x, h.c.y, h.r, 0, 360, kGreenC, h.type);
    f.NcKishu = code;
    f.NcMode = NcMode::Manual;
    f.Textx->SetText("1.5");
    f.Texty->SetText("3");
    // The plate first: its elements take the numbers the hole sizes get after it.
    Click(50, 0);
    for (const Hole& h : holes) Click(h.c.x, h.c.y + h.r);
    NcPathMojiHenkan(f);
    ASSERT_EQ(f.NcAnaKeiKazu, 3);
    for (long long i = 1; i <= static_cast<long long>(f.NcPathKazu); ++i) {
      if (f.NcAnaBangou[i] != 0) continue;
      EXPECT_EQ(f.NcPathByte[i], 0) << "element " << i << " of the plain plate";
    }
    const std::vector<Move> moves = PlayProgram(s.home.path() / ("holes" + std::to_string(code) + ".NC"),
                                                NcProgramBuild(f));
    for (const Hole& h : holes) {
      SCOPED_TRACE("the hole at (" + std::to_string(h.c.x) + ", " + std::to_string(h.c.y) + ")");
      int circles = 0;
      for (const Move& m : moves) {
        if (!m.arc() || Dist(m.cx, m.cy, h.c.x, h.c.y) > 0.002) continue;
        ++circles;
        // The bridge left uncut is the chord of the joint's arc on the hole's circle.
        const double bridge = h.type == 2 ? 2 * h.r * std::sin(kJoint / h.r / 2) : 0;
        EXPECT_NEAR(Dist(m.x1, m.y1, m.x2, m.y2), bridge, 0.002);
      }
      EXPECT_EQ(circles, 1);
    }
  }
}

}  // namespace
}  // namespace vn::test::hole_line_type_test
