// The moves the independent back-plot plays, grouped into cuts: every run of cutting moves
// between two rapid moves, with the points it passes (arcs sampled along their circles) and the
// box around them.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "nc/nc_program.h"
#include "nc/peer_harness.h"

namespace vn::test {

struct PeerCut {
  Move rapid;                // the rapid move that led to the cut
  std::vector<Move> moves;   // the cutting moves, in order
  std::vector<Vec2> points;  // where they pass, arcs every few degrees
  double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
};

// The points an arc move passes, from its start round its circle to its end (a full circle
// when it ends where it began).
inline std::vector<Vec2> ArcPoints(const Move& m, int per_turn = 360) {
  const double r = Dist(m.x1, m.y1, m.cx, m.cy);
  const double a1 = std::atan2(m.y1 - m.cy, m.x1 - m.cx);
  const double a2 = std::atan2(m.y2 - m.cy, m.x2 - m.cx);
  const double turn = 2 * kPiT;
  double sweep = m.motion == "G3" ? a2 - a1 : a1 - a2;
  while (sweep <= 1e-9) sweep += turn;
  while (sweep > turn + 1e-9) sweep -= turn;
  const int n = std::max(2, static_cast<int>(std::ceil(sweep / turn * per_turn)));
  std::vector<Vec2> out;
  for (int k = 0; k <= n; ++k) {
    const double a = a1 + (m.motion == "G3" ? 1 : -1) * sweep * k / n;
    out.push_back({m.cx + r * std::cos(a), m.cy + r * std::sin(a)});
  }
  return out;
}

// The cuts of the played program, in the order they are cut.
inline std::vector<PeerCut> PeerCuts(const std::vector<Move>& moves) {
  std::vector<PeerCut> cuts;
  bool open = false;
  for (const Move& m : moves) {
    if (m.motion == "G0") {
      if (open && !cuts.back().moves.empty()) open = false;
      if (!open) cuts.push_back({});
      cuts.back().rapid = m;
      open = true;
      continue;
    }
    if (!open) {
      cuts.push_back({});
      open = true;
    }
    PeerCut& c = cuts.back();
    c.moves.push_back(m);
    if (m.arc()) {
      for (const Vec2& p : ArcPoints(m)) c.points.push_back(p);
    } else {
      c.points.push_back({m.x1, m.y1});
      c.points.push_back({m.x2, m.y2});
    }
  }
  // A rapid move followed by another leaves a cut without moves: only cuts are kept.
  std::vector<PeerCut> out;
  for (PeerCut& c : cuts) {
    if (c.moves.empty()) continue;
    for (const Vec2& p : c.points) {
      c.xmin = std::min(c.xmin, p.x);
      c.xmax = std::max(c.xmax, p.x);
      c.ymin = std::min(c.ymin, p.y);
      c.ymax = std::max(c.ymax, p.y);
    }
    out.push_back(std::move(c));
  }
  return out;
}

// The program of the path as built, written where the save puts it and played by the peer.
inline std::vector<Move> PlayProgram(const std::filesystem::path& file,
                                     const std::vector<std::string>& lines) {
  WriteProgram(file, lines);
  return PeerMoves(file);
}

}  // namespace vn::test
