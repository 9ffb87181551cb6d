// The nesting peer of the nesting benchmark: libnest2d's no-fit-polygon placer filling one
// sheet. Its own translation unit, built as C++17 (libnest2d's headers do not build as C++20);
// this interface holds only standard types, so that both sides read it alike.
#pragma once

#include <array>
#include <vector>

namespace vn::bench {

// A part's outline, millimetres, counter-clockwise, not closed.
using PeerOutline = std::vector<std::array<double, 2>>;

// Where the peer put a part: its outline turned by `turn` radians about the origin, then moved
// by (dx, dy) millimetres.
struct PeerPose {
  double turn = 0, dx = 0, dy = 0;
};

struct PeerPlacement {
  std::vector<int> placed;       // indices of the parts on the sheet, in the order placed
  std::vector<PeerPose> poses;   // where each of them went, in the same order
  double seconds = 0;            // the placing alone (the items made before the clock starts)
};

// Places the parts, larger first, on one sheet of w x h millimetres, each turned by one of
// `turns` (degrees), at least `gap` apart; a part that does not fit is left off.
PeerPlacement NestWithLibnest2d(const std::vector<PeerOutline>& parts, double w, double h,
                                double gap, const std::vector<double>& turns);

}  // namespace vn::bench
