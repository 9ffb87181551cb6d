// The NC programs of a whole sheet played by an independent back-plot (gcode-toolpath run by
// node, after the dialect is turned into plain G-code by tests/nc/peer/normalise.js): every
// move ends where the cutting path says, arcs keep their circles, holes are cut on their
// circles, and the cutter compensation is on the side the contour's direction asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "nc/nc_codes.h"
#include "nc/nc_program.h"
#include "model/redraw.h"
#include "nc/nc_peer_cuts.h"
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
      if (!NcHolds(f.NcIdou[i], NcIdou::Rapid) && f.NcHankei[i] != 0)
        ++(f.NcKakudo[i] > 0 ? ccw_arcs : cw_arcs);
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
      if (NcHolds(f.NcIdou[i], NcIdou::Rapid)) {
        const bool punch_circle = shibuya && NcHolds(f.NcShurui[i], NcShurui::Punch);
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
        const bool joint = f.NcPathByte[i] == 2 && !shibuya;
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
      if (NcHolds(f.NcIdou[i], NcIdou::Rapid) ||
          (!NcHolds(kind, NcShurui::OuterLeadIn) && !NcHolds(kind, NcShurui::InnerLeadIn)))
        continue;
      double area = 0;
      long long j = i;
      for (; j + 1 <= n && !NcHolds(f.NcIdou[j + 1], NcIdou::Rapid); ++j)
        area += X(j) * Y(j + 1) - X(j + 1) * Y(j);
      area += X(j) * Y(i) - X(i) * Y(j);
      if (NcHolds(kind, NcShurui::OuterLeadIn)) want.push_back(area > 0 ? "G42" : "G41");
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

// The number of the first "name=" in `lines` before "MM)", -1 when none.
double TrailerValue(const std::vector<std::string>& lines, const std::string& name) {
  for (const std::string& l : lines) {
    const std::size_t at = l.find("(" + name + "=");
    if (at == 0) return std::stod(l.substr(name.size() + 2));
  }
  return -1;
}

double MoveLength(const Move& m) {
  if (!m.arc()) return Dist(m.x1, m.y1, m.x2, m.y2);
  const std::vector<Vec2> p = ArcPoints(m, 100000);
  double l = 0;
  for (std::size_t k = 1; k < p.size(); ++k) l += Dist(p[k - 1].x, p[k - 1].y, p[k].x, p[k].y);
  return l;
}

TEST_F(NcPeer, TheTrailerGivesTheLengthsOfTheProgramWhateverWasRedrawn) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  // A 100 x 50 plate with a hole of diameter 20, lead-in 5: the outline, the hole's
  // circumference and the two lead-ins. The head leaves the hole at its rightmost point, 5 to
  // the right of where it pierced, and travels on from there.
  const double cut = 300 + 20 * kPiT + 5 + 5;
  EXPECT_NEAR(cut, 372.8318, 1e-4);
  for (const std::uint8_t code : {1, 5, 9}) {
    SCOPED_TRACE("code " + std::to_string(code));
    f.NcKishu = code;
    Fresh();
    Box(0, 0, 100, 50, kYellowC);
    PlainArc(50, 25, 10, 0, 360, kGreenC);
    f.Textx->SetText("0");
    f.Texty->SetText("5");
    NcJidouset(f);
    ZukeiZenPrint(f);  // a zoom or any repaint redraws the path
    const std::vector<std::string> lines = NcProgramBuild(f);
    const std::vector<Move> moves =
        PlayProgram(s.home.path() / ("trailer" + std::to_string(code) + ".NC"), lines);
    double played_cut = 0, played_send = 0;
    for (const Move& m : moves) (m.motion == "G0" ? played_send : played_cut) += MoveLength(m);
    EXPECT_NEAR(played_cut, cut, 0.002) << "the program cuts the plate";
    EXPECT_NEAR(TrailerValue(lines, "CUTTING LENGTH"), cut, 1e-3);
    EXPECT_NEAR(TrailerValue(lines, "SEND"), played_send, 1e-3);
    EXPECT_NEAR(TrailerValue(lines, "KEGAKI"), 0, 1e-9);
    EXPECT_NEAR(TrailerValue(lines, "TOTAL"), cut + played_send, 2e-3);
  }
  // The fixture sheet: marking, a punch, holes of three sizes, one with a micro-joint, cut
  // counter-clockwise or, with Ctrl, clockwise.
  for (const std::uint8_t code : {0, 1, 5, 9}) {
    for (const bool clockwise_holes : {false, true}) {
      SCOPED_TRACE("sheet, code " + std::to_string(code) + (clockwise_holes ? " Ctrl" : ""));
      f.NcKishu = code;
      Sheet();
      NcJidouset(f);
      ZukeiZenPrint(f);
      f.NcGyakuFlag = clockwise_holes;
      const std::vector<std::string> lines = NcProgramBuild(f);
      const std::vector<Move> moves =
          PlayProgram(s.home.path() / ("trailer_sheet" + std::to_string(code) + ".NC"), lines);
      double played_cut = 0, played_send = 0;
      for (const Move& m : moves) (m.motion == "G0" ? played_send : played_cut) += MoveLength(m);
      const double send = TrailerValue(lines, "SEND"), total = TrailerValue(lines, "TOTAL");
      EXPECT_NEAR(send, played_send, 2e-3);
      EXPECT_NEAR(total - send, played_cut, 2e-3) << "cut and marking";
      EXPECT_GT(TrailerValue(lines, "KEGAKI"), 0);
    }
  }
}

// The number the prompt gives after `label` ("送り長さ " 229.4856 "mm"), -1 when none.
double PromptValue(const std::string& prompt, const std::string& label) {
  const std::size_t at = prompt.find(label);
  if (at == std::string::npos) return -1;
  return LeadingNumber(prompt.substr(at + label.size()));
}

// One figure for each length: the feed length the prompt gives after the path is built, the
// trailer's "SEND", and the G00 moves of the program written, as the back-plot plays them, are
// one number; so are the cut lengths. A plate with one hole (the head leaves the hole where its
// cut ends, not where it pierced), one with a hole cut short of a micro-joint, two holes in a
// row, and the fixture sheet of every kind of element.
TEST_F(NcPeer, ThePromptTheTrailerAndTheProgramsMovesGiveOneFeedAndOneCutLength) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  struct Plate {
    const char* what;
    std::function<void()> draw;
  };
  const std::vector<Plate> plates = {
      {"a plate with one hole",
       [&] {
         Fresh();
         Box(0, 0, 120, 80, kYellowC);
         PlainArc(40, 30, 8, 0, 360, kGreenC);
         f.Textx->SetText("0");
         f.Texty->SetText("3");
       }},
      {"a hole cut short of its micro-joint",
       [&] {
         Fresh();
         Box(0, 0, 120, 80, kYellowC);
         Arc(70, 40, 10, 0, 360, kGreenC, 2);
         f.Textx->SetText("2");
         f.Texty->SetText("4");
       }},
      {"two holes in a row",
       [&] {
         Fresh();
         Box(0, 0, 150, 60, kYellowC);
         PlainArc(30, 30, 5, 0, 360, kGreenC);
         PlainArc(90, 20, 5, 0, 360, kGreenC);
         f.Textx->SetText("0");
         f.Texty->SetText("2");
       }},
      {"the fixture sheet", [&] { Sheet(); }},
  };
  for (const std::uint8_t code : {0, 1, 5, 9}) {
    for (const Plate& plate : plates) {
      SCOPED_TRACE(std::string(plate.what) + ", code " + std::to_string(code));
      f.NcKishu = code;
      plate.draw();
      NcJidouset(f);
      const std::string prompt = f.Text1->Text();
      const double prompt_send = PromptValue(prompt, "送り長さ ");
      const double prompt_cut = PromptValue(prompt, "カット長さ  ");
      const std::vector<std::string> lines = NcProgramBuild(f);
      const std::vector<Move> moves =
          PlayProgram(s.home.path() / ("one_figure" + std::to_string(code) + ".NC"), lines);
      double played_send = 0, played_other = 0;
      for (const Move& m : moves) (m.motion == "G0" ? played_send : played_other) += MoveLength(m);
      const double mark = TrailerValue(lines, "KEGAKI");
      // The words carry thousandths, the figures single precision.
      EXPECT_NEAR(prompt_send, played_send, 2e-3) << prompt;
      EXPECT_NEAR(TrailerValue(lines, "SEND"), played_send, 2e-3);
      EXPECT_NEAR(prompt_cut + mark, played_other, 2e-3) << prompt;
      EXPECT_NEAR(TrailerValue(lines, "CUTTING LENGTH"), prompt_cut, 1e-3);
      EXPECT_NEAR(PromptValue(prompt, "けがき長さ　"), mark, 1e-3);
    }
  }
}

// The sheet size of the header line of each dialect.
bool HeaderSize(const std::vector<std::string>& lines, double& x, double& y) {
  const std::regex size(R"((?:maxX|X)([0-9.]+) ?(?:maxY|Y)([0-9.]+))");
  for (std::size_t k = 0; k < 3 && k < lines.size(); ++k) {
    std::smatch m;
    if (std::regex_search(lines[k], m, size)) {
      x = std::stod(m[1].str());
      y = std::stod(m[2].str());
      return true;
    }
  }
  return false;
}

TEST_F(NcPeer, TheSheetSizeHoldsEveryArcOfTheProgram) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  for (const std::uint8_t code : {1, 5, 2, 6}) {
    SCOPED_TRACE("code " + std::to_string(code));
    f.NcKishu = code;
    // A plate whose ends are half circles that bulge out between their end points, x -8 to
    // 105, and a hole near its edge.
    Fresh();
    Line(12, 0, 85, 0, kYellowC);
    Arc(85, 20, 20, 270, 90, kYellowC);
    Line(85, 40, 12, 40, kYellowC);
    Arc(12, 20, 20, 90, 270, kYellowC);
    PlainArc(-2, 20, 4, 0, 360, kGreenC);
    f.Textx->SetText("0");
    f.Texty->SetText("3");
    NcJidouset(f);
    const std::vector<std::string> lines = NcProgramBuild(f);
    const std::vector<Move> moves =
        PlayProgram(s.home.path() / ("size" + std::to_string(code) + ".NC"), lines);
    // The box of everything the head goes to: where the rapid moves end, every point the cuts
    // pass (the head starts at the origin, which counts only when the program goes there).
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    auto widen = [&](double x, double y) {
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    };
    for (const Move& m : moves) {
      widen(m.x2, m.y2);
      if (m.arc())
        for (const Vec2& p : ArcPoints(m, 100000)) widen(p.x, p.y);
    }
    EXPECT_LE(x0, -8 + 0.002) << "the bulge of the left end";
    EXPECT_GE(x1, 105 - 0.002) << "the bulge of the right end";
    double sx = 0, sy = 0;
    ASSERT_TRUE(HeaderSize(lines, sx, sy)) << lines[1];
    EXPECT_NEAR(sx, x1 - x0, 0.002) << lines[1];
    EXPECT_NEAR(sy, y1 - y0, 0.002) << lines[1];
  }
}

}  // namespace
}  // namespace vn::test::nc_peer_test
