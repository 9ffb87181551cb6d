// The NC programs of a whole sheet played by an independent back-plot (gcode-toolpath run by
// node, after the dialect is turned into plain G-code by tests/nc/peer/normalise.js): every
// move ends where the cutting path says, arcs keep their circles, holes are cut on their
// circles, and the cutter compensation is on the side the contour's direction asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "nc/nc_program.h"
#include "nc/peer_harness.h"

namespace vn::test::nc_peer_test {
namespace {

namespace fs = std::filesystem;

constexpr double kPointTol = 0.0005;  // the words carry thousandths
constexpr double kCircleTol = 0.002;

struct Machine {
  std::uint8_t code;
  bool clockwise_holes;  // the Ctrl request of the Mitsubishi machines
};

TEST_F(NcPeer, ProgramsOfEveryMachinePlayAlongThePath) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  const Machine machines[] = {{0, false}, {1, false}, {5, false}, {9, false},
                              {2, false}, {6, false}, {0, true},  {9, true}};
  for (const Machine& m : machines) {
    const bool shibuya = m.code == 2 || m.code == 6;
    const std::string at = "code " + std::to_string(m.code) + (m.clockwise_holes ? " Ctrl" : "");
    SCOPED_TRACE(at);
    f.NcKishu = m.code;
    Sheet();
    NcJidouset(f);
    const long long n = N();
    ASSERT_GT(n, 20);
    // The fixture has what it is meant to have.
    std::map<double, int> kinds;
    int ccw_arcs = 0, cw_arcs = 0;
    for (long long i = 1; i <= n; ++i) {
      ++kinds[f.NcShurui[i]];
      if (f.NcIdou[i] != 1 && f.NcHankei[i] != 0) ++(f.NcKakudo[i] > 0 ? ccw_arcs : cw_arcs);
    }
    ASSERT_GT(kinds[1], 0);
    ASSERT_GT(kinds[2], 0);
    ASSERT_GT(kinds[3], 0);
    ASSERT_GT(kinds[4], 0);
    ASSERT_GT(ccw_arcs, 0);
    ASSERT_GT(cw_arcs, 0);
    ASSERT_EQ(f.NcAnaKeiKazu, 3);

    f.NcGyakuFlag = m.clockwise_holes;
    const std::vector<std::string> lines = NcProgramBuild(f);
    const fs::path file = s.home.path() / ("sheet" + std::to_string(m.code) + ".NC");
    WriteProgram(file, lines);
    const std::vector<Move> moves = PeerMoves(file);
    ASSERT_FALSE(moves.empty());

    // Walk the path and the peer's moves side by side.
    std::size_t k = 0;
    std::map<long long, bool> size_ccw;  // hole size -> cut counter-clockwise
    std::vector<bool> hole_ccw;          // each hole, in path order
    auto next = [&](const std::string& what) -> const Move* {
      if (k >= moves.size()) {
        ADD_FAILURE() << "the peer ends before " << what;
        return nullptr;
      }
      return &moves[k++];
    };
    auto ends_at = [&](const Move& mv, double x, double y, const std::string& what) {
      EXPECT_NEAR(mv.x2, x, kPointTol) << what;
      EXPECT_NEAR(mv.y2, y, kPointTol) << what;
    };
    for (long long i = 1; i <= n; ++i) {
      const std::string el = "element " + std::to_string(i);
      if (f.NcIdou[i] == 1) {
        const bool punch_circle = shibuya && f.NcShurui[i] == 3;
        const Move* r = next(el);
        if (r == nullptr) return;
        EXPECT_EQ(r->motion, "G0") << el;
        ends_at(*r, X(i) + (punch_circle ? 0.5 : 0), Y(i), el);
        if (punch_circle) {
          const Move* c = next(el + " punch circle");
          if (c == nullptr) return;
          EXPECT_EQ(c->motion, "G2") << el;
          EXPECT_NEAR(Dist(c->cx, c->cy, X(i), Y(i)), 0, kPointTol) << el;
          EXPECT_NEAR(Dist(c->x1, c->y1, c->x2, c->y2), 0, kPointTol) << el << " a full circle";
        }
        if (f.NcAnaBangou[i] == 0) continue;
        const auto size = static_cast<long long>(f.NcAnaBangou[i] / 10);
        const double rad = f.NcAnaKei[size] / 2, lead = f.NcAnaJouken[size];
        const double cx = X(i) + lead - rad, cy = Y(i);
        const Move* in = next(el + " hole lead-in");
        const Move* cut = next(el + " hole");
        if (in == nullptr || cut == nullptr) return;
        EXPECT_EQ(in->motion, "G1") << el;
        EXPECT_NEAR(Dist(in->x2, in->y2, cx, cy), rad, kCircleTol) << el << " lead-in ends on it";
        ASSERT_TRUE(cut->arc()) << el;
        EXPECT_NEAR(Dist(cut->cx, cut->cy, cx, cy), 0, kCircleTol) << el;
        EXPECT_NEAR(Dist(cut->x1, cut->y1, cx, cy), rad, kCircleTol) << el;
        EXPECT_NEAR(Dist(cut->x2, cut->y2, cx, cy), rad, kCircleTol) << el;
        const bool ccw = cut->motion == "G3";
        EXPECT_EQ(ccw, !(m.clockwise_holes && !shibuya)) << el;
        size_ccw[size] = ccw;
        hole_ccw.push_back(ccw);
        // A micro-joint leaves the bridge of its length next to the start, on the side the
        // cut comes back from.
        const bool joint = f.NcPathByte[size] == 2 && !shibuya;
        const double a = joint ? 1 / rad : 0;
        EXPECT_NEAR(cut->x2, cx + rad * std::cos(a), kCircleTol) << el;
        EXPECT_NEAR(cut->y2, cy + (ccw ? -1 : 1) * rad * std::sin(a), kCircleTol) << el;
        continue;
      }
      const Move* c = next(el);
      if (c == nullptr) return;
      ends_at(*c, X(i), Y(i), el);
      if (f.NcHankei[i] == 0) {
        EXPECT_EQ(c->motion, "G1") << el;
        continue;
      }
      EXPECT_EQ(c->motion, f.NcKakudo[i] > 0 ? "G3" : "G2") << el;
      const double r1 = Dist(c->x1, c->y1, c->cx, c->cy), r2 = Dist(c->x2, c->y2, c->cx, c->cy);
      EXPECT_NEAR(r1, r2, kCircleTol) << el << ": start and end on one circle";
      EXPECT_NEAR(r1, f.NcHankei[i], kCircleTol) << el;
    }
    EXPECT_EQ(k, moves.size()) << "the peer moves past the path";

    // The compensation side from the contour's direction: the signed area of the points the
    // contour passes, from its lead-in up to the next rapid move.
    const std::regex contour_lead(R"(^G01G4([12])X[-0-9.]+Y)");
    std::vector<std::string> sides;
    for (const std::string& l : lines) {
      std::smatch mt;
      if (std::regex_search(l, mt, contour_lead)) sides.push_back("G4" + mt[1].str());
    }
    std::vector<std::string> want;
    for (long long i = 1; i <= n; ++i) {
      const double kind = f.NcShurui[i];
      if (f.NcIdou[i] == 1 || (kind != 1 && kind != 4)) continue;
      double area = 0;
      long long j = i;
      for (; j + 1 <= n && f.NcIdou[j + 1] != 1; ++j) area += X(j) * Y(j + 1) - X(j + 1) * Y(j);
      area += X(j) * Y(i) - X(i) * Y(j);
      if (kind == 1) want.push_back(area > 0 ? "G42" : "G41");
      else want.push_back("G41");
    }
    EXPECT_EQ(sides, want) << "outer: counter-clockwise G42, clockwise G41; inner G41";

    // Holes: counter-clockwise G41, clockwise G42, as the peer saw them cut.
    std::vector<std::string> hole_sides, hole_want;
    const std::regex hole_lead(shibuya ? R"(^G01G4([12])X[-0-9.]+$)" : R"(^G09G01G4([12])X)");
    for (const std::string& l : lines) {
      std::smatch mt;
      if (std::regex_search(l, mt, hole_lead)) hole_sides.push_back("G4" + mt[1].str());
    }
    if (shibuya) {
      for (bool ccw : hole_ccw) hole_want.push_back(ccw ? "G41" : "G42");
    } else {
      for (const auto& [size, ccw] : size_ccw) hole_want.push_back(ccw ? "G41" : "G42");
    }
    EXPECT_EQ(hole_sides, hole_want);
  }
}

}  // namespace
}  // namespace vn::test::nc_peer_test
