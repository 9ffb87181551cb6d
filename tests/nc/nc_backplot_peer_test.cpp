// The back-plot checked against an independent one: programs of every dialect, written here from
// moves of their own, are drawn by us and played by gcode-toolpath (after the dialect normaliser
// of the writers' check); and the programs our writers make of the fixture sheet come back with
// every cutting element of the path on a stored line or arc, in the colour of its kind.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "nc/nc_codes.h"
#include "nc/nc_program.h"
#include "nc/nc_read.h"
#include "nc/peer_harness.h"

namespace vn::test::nc_backplot_peer_test {
namespace {

namespace fs = std::filesystem;

constexpr double kTol = 0.0005;
constexpr double kArcTol = 0.002;  // centres of arcs whose words carry thousandths
constexpr std::int32_t kYellow = 0x00FFFF, kGreen = 0x00FF00, kWhite = 0xFFFFFF,
                       kMagenta = 0xFF00FF, kCyan = 0xFFFF00;

bool near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }
bool near(double x1, double y1, double x2, double y2, double tol) {
  return Dist(x1, y1, x2, y2) <= tol;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class BackPlotPeer : public NcPeer {
 protected:
  std::int32_t sen0 = 0, en0 = 0, ten0 = 0;

  void ReadBack(std::uint8_t code, const fs::path& file) {
    sen0 = f.SenKazu;
    en0 = f.EnKazu;
    ten0 = f.TenKazu;
    f.NcKishu = code;
    NcFileRead(f, slurp(file));
  }

  // The stored line between the two points, 0 when none.
  std::int32_t LineBetween(double x1, double y1, double x2, double y2, double tol) const {
    for (std::int32_t i = sen0 + 1; i <= f.SenKazu; ++i) {
      const double a = f.SenX1[i], b = f.SenY1[i], c = f.SenX2[i], d = f.SenY2[i];
      if ((near(a, b, x1, y1, tol) && near(c, d, x2, y2, tol)) ||
          (near(a, b, x2, y2, tol) && near(c, d, x1, y1, tol)))
        return i;
    }
    return 0;
  }
  // The stored arc about (cx, cy) of radius r from (sx, sy) counter-clockwise to (ex, ey); a
  // full circle when `full`. 0 when none.
  std::int32_t ArcOf(double cx, double cy, double r, double sx, double sy, double ex, double ey,
                     bool full, double tol) const {
    for (std::int32_t i = en0 + 1; i <= f.EnKazu; ++i) {
      if (!near(f.EnCX[i], f.EnCY[i], cx, cy, tol) || !near(f.EnR[i], r, tol)) continue;
      if (full) {
        if (f.EnKaishiKaku[i] == 0 && f.EnShuuryouKaku[i] == 360) return i;
        continue;
      }
      if (near(f.EnSX[i], f.EnSY[i], sx, sy, tol) && near(f.EnEX[i], f.EnEY[i], ex, ey, tol))
        return i;
    }
    return 0;
  }
};

// The programs of the four dialects: rapids, lines, arcs both ways, a full circle and holes
// cut by incremental sub-programs (or in place where the dialect has none).
struct Dialect {
  std::uint8_t code;
  std::vector<std::string> lines;
};

const std::vector<Dialect>& dialects() {
  static const std::vector<Dialect> d{
      {1,
       {"(#_)%(#_)", "(PEER  maxX100.000 maxY100.000)", "#501=106", "#502=109", "M66", "G90",
        "G92X0.Y0.", "G00G40X10.Y10.", "M98P9010", "G01G42X20.Y10.", "G01X40.Y10.",
        "G03X50.Y20.I0J10.", "G02X60.Y30.I10.J0", "G01X60.Y40.", "G03X60.Y40.I-5.J0",
        "G03X60.Y40.I0J5.", "M121", "M199", "G00X30.Y50.G40", "M98H10", "M121", "M199",
        "G00X70.Y50.G40", "M98H10", "M121", "M199", "G00G40", "M30", "N10", "G91", "M98P9010",
        "M104", "G09G01G41X2.", "G03I-3.", "M121", "M199", "G90", "M99", "(CUTTING LENGTH=1MM)",
        "(#_)%(#_)"}},
      {2,
       {"%", "O1000", "(SHEETSIZE:X100.000Y100.000)", "M94Z1I5", "G90G92X0.Y0.", "G64", "M05",
        "G00X10.Y10.G40", "T4F1500D13", "M03", "G01G42X20.Y10.", "G01X40.Y10.",
        "G03X50.Y20.I0J10.", "G02X60.Y30.I10.J0", "G03X60.Y30.I0J-5.", "M05", "G00X30.Y50.G40",
        "T2F400D10", "M03", "G01G41X33.", "G03I-3.", "M05",
        // A hole of 1 mm is a hole, not the punch circle "G02I-0.5J0".
        "G00X80.Y50.G40", "T1F200D10", "M03", "G01G41X80.5", "G03I-0.500", "M05",
        "G00X80.Y70.G40", "M03", "G03I-0.5", "M05", "G00G40", "M30", "%"}},
      {4,
       {"%", "O1000", "(Sheet Size:X100.000Y100.000)", "M50A12.", "M102", "G90", "G92X0.Y0.",
        "M17", "N0001(CUT)", "G00X10.Y10.G40", "M11", "G01G42X20.Y10.", "G01X40.Y10.",
        "G03X50.Y20.J10.", "G02X60.Y30.I10.", "G03X60.Y30.J-5.", "M13", "N0002(PUNC)",
        "G00X80.Y80.", "M11B3", "M13", "M103", "M18", "M30", "%"}},
      {3,
       {"%", "O0001(Main)", "M50A12.", "M102", "G90", "G92X0.Y0.", "M17", "N0001(CUT)",
        "G00X10.Y10.G40", "M11", "G42", "G01X20.Y10.", "X40.", "G03X50.Y20.J10.",
        "G02X60.Y30.I10.", "M13", "N0002(CUT)", "G00X30.Y50.G40", "M98P2", "M13", "N0003(CUT)",
        "G00X70.Y50.G40", "M98P2", "M13", "M103", "M18", "M30", " ", "O0002(Sub)", "G91",
        "G00X0.Y0.", "M11T1", "G41", "G01X1.Y0.", "G03X1.Y1.J1.", "G03X-3.Y0.I-1.5",
        "G03X3.Y0.I1.5", "G03X-1.Y-1.I-1.", "G01X-1.Y0.", "G40G00", "M13", "G90", "M99", "%"}},
  };
  return d;
}

TEST_F(BackPlotPeer, EveryDialectIsDrawnAsTheIndependentBackPlotPlaysIt) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  for (const Dialect& d : dialects()) {
    SCOPED_TRACE("code " + std::to_string(d.code));
    Fresh();
    const fs::path file = s.home.path() / ("own" + std::to_string(d.code) + ".NC");
    WriteProgram(file, d.lines);
    ReadBack(d.code, file);
    const std::vector<Move> moves = PeerMoves(file);
    ASSERT_FALSE(moves.empty());
    std::vector<bool> used_lines(static_cast<std::size_t>(f.SenKazu + 1)),
        used_arcs(static_cast<std::size_t>(f.EnKazu + 1));
    int lines = 0, arcs = 0;
    for (const Move& m : moves) {
      std::ostringstream at;
      at << m.motion << " (" << m.x1 << ", " << m.y1 << ") to (" << m.x2 << ", " << m.y2 << ")";
      if (!m.arc()) {
        if (near(m.x1, m.y1, m.x2, m.y2, 1e-9)) continue;  // a move to where the head stands
        ++lines;
        const std::int32_t i = LineBetween(m.x1, m.y1, m.x2, m.y2, kTol);
        EXPECT_NE(i, 0) << at.str() << " is not stored";
        if (i != 0) used_lines[static_cast<std::size_t>(i)] = true;
        continue;
      }
      ++arcs;
      const double r = Dist(m.x1, m.y1, m.cx, m.cy);
      const bool full = near(m.x1, m.y1, m.x2, m.y2, 1e-9);
      const bool ccw = m.motion == "G3";
      const std::int32_t i = ccw ? ArcOf(m.cx, m.cy, r, m.x1, m.y1, m.x2, m.y2, full, kTol)
                                 : ArcOf(m.cx, m.cy, r, m.x2, m.y2, m.x1, m.y1, full, kTol);
      EXPECT_NE(i, 0) << at.str() << " about (" << m.cx << ", " << m.cy << ") is not stored";
      if (i != 0) used_arcs[static_cast<std::size_t>(i)] = true;
    }
    EXPECT_EQ(f.SenKazu - sen0, lines) << "lines the peer does not play";
    EXPECT_EQ(f.EnKazu - en0, arcs) << "arcs the peer does not play";
    EXPECT_GE(arcs, 3);
  }
}

// A program longer than the reader takes (30,000 lines against its 20,001) is drawn as far as
// it was read, as the independent back-plot plays those first lines, and the open says so.
TEST_F(BackPlotPeer, AProgramLongerThanTheReaderTakesIsDrawnAsFarAsItWasRead) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  std::vector<std::string> lines{"(#_)%(#_)", "(LONG)", "G92X0.Y0.", "G00G40X10.Y10.", "M98P9010"};
  for (int k = 0; lines.size() < 30000; ++k)
    lines.push_back("G01X" + std::to_string(10 + k % 50) + ".Y" + std::to_string(10 + k % 7) + ".");
  lines.push_back("M30");
  lines.push_back("(#_)%(#_)");
  Fresh();
  s.ui.messages.clear();
  const fs::path file = s.home.path() / "long.NC";
  WriteProgram(file, lines);
  ReadBack(1, file);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt,
            "NCプログラムが読み込める20001行より長いので、初めの20001行までを描きました。");
  lines.resize(20001);
  const fs::path read_part = s.home.path() / "part.NC";
  WriteProgram(read_part, lines);
  int moves = 0, stored = 0;
  for (const Move& m : PeerMoves(read_part)) {
    if (m.arc() || near(m.x1, m.y1, m.x2, m.y2, 1e-9)) continue;
    ++moves;
    stored += LineBetween(m.x1, m.y1, m.x2, m.y2, kTol) != 0;
  }
  EXPECT_GT(moves, 19000);
  EXPECT_EQ(stored, moves);
}

// Programs whose end word is missing (a file cut short, a sub-program without its return):
// every move up to the end of the file is drawn as the independent back-plot plays it, and the
// open says which end word was missing.
TEST_F(BackPlotPeer, AProgramWithoutItsEndWordIsDrawnToTheEndOfTheFileAndSaysSo) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  const std::string no_end = "プログラムの終わり(M30)がありません。ファイルの最後まで描きました。";
  const std::string no_return =
      "サブプログラムの終わり(M99)がありません。ファイルの最後まで描きました。";
  const struct Case {
    const char* what;
    std::uint8_t code;
    std::vector<std::string> lines;
    std::string note;
    int lines_drawn, arcs_drawn;
  } cases[] = {
      {"Mitsubishi main program cut short", 1,
       {"(#_)%(#_)", "(CUT)", "G92X0.Y0.", "G00G40X10.Y10.", "M98P9010", "G01G42X20.Y10.",
        "G01X40.Y10.", "G03X50.Y20.I0J10.", "G01X50.Y40."},
       no_end, 4, 1},
      {"Mitsubishi sub-program without its return", 1,
       {"(#_)%(#_)", "(SUB)", "G92X0.Y0.", "G00G40X30.Y50.", "M98H10", "M121", "M199", "G00G40",
        "M30", "N10", "G91", "M98P9010", "G09G01G41X2.", "G03I-3."},
       no_return, 2, 1},
      {"Shibuya cut short", 2,
       {"%", "O1000", "G90G92X0.Y0.", "G64", "M05", "G00X10.Y10.G40", "T4F1500D13", "M03",
        "G01G42X20.Y10.", "G01X40.Y10.", "G02X50.Y0.I0J-10."},
       no_end, 3, 1},
      {"Komatsu cut short", 4,
       {"%", "O1000", "G90", "G92X0.Y0.", "M17", "N0001(CUT)", "G00X10.Y10.G40", "M11",
        "G01G42X20.Y10.", "G01X40.Y10.", "G03X50.Y20.J10."},
       no_end, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    s.ui.messages.clear();
    const fs::path file = s.home.path() / "short.NC";
    WriteProgram(file, c.lines);
    ReadBack(c.code, file);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].prompt, c.note);
    int lines = 0, arcs = 0;
    for (const Move& m : PeerMoves(file)) {
      if (!m.arc()) {
        if (near(m.x1, m.y1, m.x2, m.y2, 1e-9)) continue;
        ++lines;
        EXPECT_NE(LineBetween(m.x1, m.y1, m.x2, m.y2, kTol), 0)
            << m.motion << " to (" << m.x2 << ", " << m.y2 << ") is not stored";
        continue;
      }
      ++arcs;
      const double r = Dist(m.x1, m.y1, m.cx, m.cy);
      const bool full = near(m.x1, m.y1, m.x2, m.y2, 1e-9);
      const std::int32_t i = m.motion == "G3"
                                 ? ArcOf(m.cx, m.cy, r, m.x1, m.y1, m.x2, m.y2, full, kTol)
                                 : ArcOf(m.cx, m.cy, r, m.x2, m.y2, m.x1, m.y1, full, kTol);
      EXPECT_NE(i, 0) << m.motion << " about (" << m.cx << ", " << m.cy << ") is not stored";
    }
    // The peer plays what the construction of each case puts there, and nothing else is drawn.
    EXPECT_EQ(lines, c.lines_drawn);
    EXPECT_EQ(arcs, c.arcs_drawn);
    EXPECT_EQ(f.SenKazu - sen0, lines);
    EXPECT_EQ(f.EnKazu - en0, arcs);
  }
  // A program that ends as it should says nothing.
  Fresh();
  s.ui.messages.clear();
  const fs::path file = s.home.path() / "whole.NC";
  WriteProgram(file, dialects()[1].lines);
  ReadBack(2, file);
  EXPECT_TRUE(s.ui.messages.empty());
}

// The path of the fixture sheet as the test reads it back: every element and what it is.
struct PathElement {
  double idou, kind, x, y, r, start, sweep, hole;
};

TEST_F(BackPlotPeer, OurProgramsOfTheSheetComeBackOnThePathInTheColoursOfTheirKinds) {
  struct Machine {
    std::uint8_t code;
    std::uint8_t model40cf;
  };
  for (const Machine m : {Machine{0, 0}, Machine{1, 0}, Machine{2, 0}, Machine{3, 0},
                          Machine{4, 0}, Machine{5, 0}, Machine{9, 0}, Machine{0, 1}}) {
    const std::string at = "code " + std::to_string(m.code) + (m.model40cf ? " 40CF" : "");
    SCOPED_TRACE(at);
    const bool komatsu = m.code == 3 || m.code == 4;
    const bool shibuya = m.code == 2;
    const bool sub_holes = !komatsu ? !shibuya : m.code == 3;
    f.NcKishu = m.code;
    f.NcKishu40CF = m.model40cf;
    Sheet();
    NcJidouset(f);
    const long long n = N();
    ASSERT_GT(n, 20);
    std::vector<PathElement> path{{0, 0, 0, 0, 0, 0, 0, 0}};
    for (long long i = 1; i <= n; ++i)
      path.push_back({f.NcIdou[i], f.NcShurui[i], X(i), Y(i), f.NcHankei[i], f.NcKaishiKaku[i],
                      f.NcKakudo[i], f.NcAnaBangou[i]});
    std::vector<double> hole_d(static_cast<std::size_t>(f.NcAnaKeiKazu + 1));
    for (long long k = 1; k <= f.NcAnaKeiKazu; ++k) {
      hole_d[static_cast<std::size_t>(k)] = f.NcAnaKei[k];
    }
    std::vector<double> hole_lead(hole_d.size());
    for (long long k = 1; k <= f.NcAnaKeiKazu; ++k)
      hole_lead[static_cast<std::size_t>(k)] = f.NcAnaJouken[k];
    const std::vector<std::string> lines = NcProgramBuild(f);
    const fs::path file = s.home.path() / ("sheet" + std::to_string(m.code) + ".NC");
    WriteProgram(file, lines);
    ReadBack(m.code, file);
    EXPECT_EQ(f.NcGyou[static_cast<long long>(lines.size()) - 1], lines.back());
    EXPECT_EQ(f.NcPathKazu, 0) << "the lines read are counted apart from the path";

    bool marking = false, cyan = false;
    int punches = 0, markings = 0;
    for (long long i = 1; i <= n; ++i) {
      const PathElement& e = path[static_cast<std::size_t>(i)];
      const PathElement& b = path[static_cast<std::size_t>(i - 1)];
      const std::string el = "element " + std::to_string(i);
      if (e.idou == 1) {
        marking = cyan = false;
        const bool punch = NcHolds(e.kind, NcShurui::Punch);
        if (!(punch && shibuya) && !near(b.x, b.y, e.x, e.y, kTol)) {
          bool found = false;
          for (std::int32_t k = sen0 + 1; k <= f.SenKazu && !found; ++k)
            found = f.SenIro[k] == kWhite && f.SenSenshu[k] == 2 &&
                    (near(f.SenX1[k], f.SenY1[k], e.x, e.y, kTol) ||
                     near(f.SenX2[k], f.SenY2[k], e.x, e.y, kTol));
          EXPECT_TRUE(found) << el << ": no white dotted rapid to (" << e.x << ", " << e.y << ")";
        }
        if (punch) {
          ++punches;
          bool found = false;
          for (std::int32_t k = ten0 + 1; k <= f.TenKazu && !found; ++k)
            found = near(f.TenX[k], f.TenY[k], e.x, e.y, kTol);
          EXPECT_TRUE(found) << el << ": the punch at (" << e.x << ", " << e.y << ") is lost";
        }
        if (e.hole != 0) {
          const auto size = static_cast<std::size_t>(e.hole / 10);
          const double r = hole_d[size] / 2;
          const double cx = e.x + hole_lead[size] - r, cy = e.y;
          std::int32_t on = 0;
          for (std::int32_t k = en0 + 1; k <= f.EnKazu && on == 0; ++k)
            if (near(f.EnCX[k], f.EnCY[k], cx, cy, kArcTol) && near(f.EnR[k], r, kArcTol)) on = k;
          ASSERT_NE(on, 0) << el << ": the hole about (" << cx << ", " << cy << ") is lost";
          if (sub_holes) {
            EXPECT_EQ(f.EnIro[on], kGreen) << el;
          }
        }
        continue;
      }
      if (NcHolds(e.kind, NcShurui::Marking)) marking = true;
      const bool lead =
          NcHolds(e.kind, NcShurui::OuterLeadIn) || NcHolds(e.kind, NcShurui::InnerLeadIn);
      if (marking) ++markings;
      std::int32_t want = marking ? (cyan ? kCyan : kMagenta) : lead ? kGreen : kYellow;
      if (e.r == 0) {
        if (lead && komatsu) continue;  // entered by a lead-in arc of the machine's own
        const std::int32_t k = LineBetween(b.x, b.y, e.x, e.y, kTol);
        ASSERT_NE(k, 0) << el << ": (" << b.x << ", " << b.y << ") to (" << e.x << ", " << e.y
                        << ") is not stored";
        EXPECT_EQ(f.SenIro[k], want) << el;
        EXPECT_EQ(f.SenSenshu[k], 0) << el;
        continue;
      }
      const double cx = b.x - e.r * std::cos(e.start), cy = b.y - e.r * std::sin(e.start);
      const bool full = near(std::fabs(e.sweep), 2 * kPiT, 1e-6);
      const bool ccw = e.sweep > 0;
      // A counter-clockwise circle that does not start at angle 0 shows cyan from there on.
      if (marking && full && ccw && !near(b.x, b.y, cx + e.r, cy, 1e-9)) cyan = true;
      want = marking ? (cyan ? kCyan : kMagenta) : kYellow;
      const std::int32_t k = ccw ? ArcOf(cx, cy, e.r, b.x, b.y, e.x, e.y, full, kArcTol)
                                 : ArcOf(cx, cy, e.r, e.x, e.y, b.x, b.y, full, kArcTol);
      ASSERT_NE(k, 0) << el << ": the arc about (" << cx << ", " << cy << ") is not stored";
      EXPECT_EQ(f.EnIro[k], want) << el;
    }
    EXPECT_GT(punches, 0);
    EXPECT_GT(markings, 0);
  }
}

// A punch of the Shibuya writer, the 1 mm circle about the point, comes back as a punch point
// where the independent back-plot centres that circle, on the clockwise machine as on the
// counter-clockwise one, and not as a round part of 1 mm.
TEST_F(BackPlotPeer, AShibuyaPunchComesBackAsAPunchPointOnBothMachines) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  for (const std::uint8_t code : {std::uint8_t{2}, std::uint8_t{6}}) {
    SCOPED_TRACE("code " + std::to_string(code));
    f.NcKishu = code;
    Sheet();
    NcJidouset(f);
    const fs::path file = s.home.path() / ("punch" + std::to_string(code) + ".NC");
    WriteProgram(file, NcProgramBuild(f));
    std::vector<Move> punch_circles;
    for (const Move& m : PeerMoves(file))
      if (m.motion == "G2" && near(Dist(m.x1, m.y1, m.cx, m.cy), 0.5, kTol) &&
          near(m.x1, m.y1, m.x2, m.y2, 1e-9))
        punch_circles.push_back(m);
    ASSERT_EQ(punch_circles.size(), 1u);
    ReadBack(code, file);
    ASSERT_EQ(f.TenKazu - ten0, 1);
    EXPECT_NEAR(f.TenX[f.TenKazu], punch_circles[0].cx, kTol);
    EXPECT_NEAR(f.TenY[f.TenKazu], punch_circles[0].cy, kTol);
    for (std::int32_t k = en0 + 1; k <= f.EnKazu; ++k)
      EXPECT_FALSE(near(f.EnR[k], 0.5, kTol)) << "the punch is stored as a circle of 1 mm";
  }
}

TEST_F(BackPlotPeer, EveryRapidMoveStartsWhereTheHeadStands) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  // The fixture sheet has a hole with a micro-joint: its sub-program leaves the head short of
  // where it began, below or above the lead-in.
  for (const std::uint8_t code : {0, 1, 5, 9}) {
    for (const bool clockwise_holes : {false, true}) {
      SCOPED_TRACE("code " + std::to_string(code) + (clockwise_holes ? " Ctrl" : ""));
      f.NcKishu = code;
      Sheet();
      NcJidouset(f);
      f.NcGyakuFlag = clockwise_holes;
      const std::vector<std::string> lines = NcProgramBuild(f);
      const fs::path file = s.home.path() / ("rapids" + std::to_string(code) + ".NC");
      WriteProgram(file, lines);
      const std::vector<Move> moves = PeerMoves(file);
      ReadBack(code, file);
      int rapids = 0;
      for (const Move& m : moves) {
        if (m.motion != "G0" || near(m.x1, m.y1, m.x2, m.y2, 1e-9)) continue;
        ++rapids;
        const std::int32_t k = LineBetween(m.x1, m.y1, m.x2, m.y2, kTol);
        EXPECT_NE(k, 0) << "no rapid from (" << m.x1 << ", " << m.y1 << ") to (" << m.x2 << ", "
                        << m.y2 << ")";
        if (k != 0) {
          EXPECT_EQ(f.SenIro[k], kWhite);
        }
      }
      EXPECT_GT(rapids, 5);
    }
  }
}

}  // namespace
}  // namespace vn::test::nc_backplot_peer_test
