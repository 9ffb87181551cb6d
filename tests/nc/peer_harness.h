// The independent back-plot of the NC programs (gcode-toolpath run by node, after the dialect
// is turned into plain G-code by tests/nc/peer/normalise.js), and a sheet whose automatic path
// has every kind of element: the moves the peer plays are checked against the path.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "nc/nc_conditions.h"
#include "nc/nc_program_harness.h"
#include "nc/path_build_harness.h"
#include "support/source_dir.h"

namespace vn::test {

// One move of the back-plot: a line or an arc about (cx, cy).
struct Move {
  std::string motion;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, cx = 0, cy = 0;
  bool arc() const { return motion == "G2" || motion == "G3"; }
};

inline const std::filesystem::path& PeerFolder() {
  static const std::filesystem::path peer =
      std::filesystem::path(VN_SOURCE_DIR) / "tests" / "nc" / "peer";
  return peer;
}

// Why the back-plot cannot run here, or "".
inline std::string PeerMissing() {
  if (std::system("command -v node >/dev/null 2>&1") != 0)
    return "node is not installed: bash scripts/deps.sh installs nodejs";
  if (!std::filesystem::exists(PeerFolder() / "node_modules" / "gcode-toolpath" / "package.json"))
    return "the back-plot's packages are missing: bash scripts/deps.sh runs npm ci in " +
           PeerFolder().string();
  return "";
}

// The program's lines as the save writes them: CP932, each ended by CR LF.
inline void WriteProgram(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& l : lines) out << Utf8ToCp932(l) << "\r\n";
}

// The moves of `program` (a file) as the peer plays them; fails the test on a peer error.
inline std::vector<Move> PeerMoves(const std::filesystem::path& program) {
  std::vector<Move> moves;
  const std::string command =
      "node '" + (PeerFolder() / "backplot.js").string() + "' '" + program.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot start " << command;
    return moves;
  }
  std::string out;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
  const int status = pclose(pipe);
  if (status != 0) {
    ADD_FAILURE() << "the back-plot failed:\n" << out;
    return moves;
  }
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    for (char& c : line)
      if (c == '[' || c == ']' || c == '"' || c == ',') c = ' ';
    std::istringstream words(line);
    Move m;
    words >> m.motion >> m.x1 >> m.y1 >> m.x2 >> m.y2;
    if (m.arc()) words >> m.cx >> m.cy;
    moves.push_back(m);
  }
  return moves;
}

inline double Dist(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

class NcPeer : public PathBuildHarness {
 protected:
  void SetUp() override {
    PathBuildHarness::SetUp();
    f.NcMode = NcMode::Automatic;
    f.NcSetsudanSokudo[0] = 1500;
    f.NcSetsudanSokudo[1] = 6000;
    f.NcKegakiSokudo = 4000;
    NcJouken(f).NcPiasJikan = 10;
    ProgramConditions(f);
  }

  // A plate with one rounded corner and a round notch, holes of diameters 10 (two), 4 and a 16 with
  // a micro-joint, a slot with two half circles, a marking circle and a punch point.
  void Sheet() {
    Fresh();
    Line(0, 0, 200, 0, kYellowC);
    Line(200, 0, 200, 80, kYellowC);
    Arc(180, 80, 20, 0, 90, kYellowC);
    Line(180, 100, 0, 100, kYellowC);
    Line(0, 100, 0, 60, kYellowC);
    Arc(0, 50, 10, 270, 90, kYellowC);  // a notch, cut the other way round
    Line(0, 40, 0, 0, kYellowC);
    PlainArc(30, 30, 5, 0, 360, kGreenC);
    PlainArc(30, 70, 5, 0, 360, kGreenC);
    PlainArc(60, 50, 2, 0, 360, kGreenC);
    Arc(100, 30, 8, 0, 360, kGreenC, 2);
    Line(120, 60, 150, 60, kGreenC);
    Arc(150, 70, 10, 270, 90, kGreenC);
    Line(150, 80, 120, 80, kGreenC);
    Arc(120, 70, 10, 90, 270, kGreenC);
    PlainArc(170, 30, 4, 0, 360, kMagentaC);
    Dot(60, 20);
    f.Textx->SetText("1");
    f.Texty->SetText("3");
  }

  long long N() const { return static_cast<long long>(f.NcPathKazu); }
  double X(long long i) const { return f.NcXSuuchi[i]; }
  double Y(long long i) const { return f.NcYSuuchi[i]; }
};

}  // namespace vn::test
