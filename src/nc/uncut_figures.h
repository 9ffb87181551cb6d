// Closed figures that the cutting path leaves out although they lie inside a part: a hole drawn
// in the outline's yellow, or in any colour that is neither an outline's, a hole's nor a
// marking's, would silently be missing from the plate. The automatic path counts them and says
// so before the program is written.
#pragma once

#include <vector>

#include "kernel/outline_overlap.h"
#include "kernel/vec.h"

namespace vn {

struct Form1;

// A part's outer contour as corners (arcs as short chords) and their box.
struct PartOutline {
  std::vector<Vec2> corners;
  OutlineBox box;
};

// The yellow outlines stored in the loop store (slots 0..count - 1), and a cyan circle.
std::vector<PartOutline> StoredPartOutlines(const Form1& f, long long count);
PartOutline CircleOutline(double cx, double cy, double r);

// How many closed figures of plain lines, arcs and full circles lie inside one of the parts in
// a colour the path does not cut: full circles not cyan, green or magenta, closed chains not
// yellow, green or magenta.
int UncutClosedFigures(const Form1& f, const std::vector<PartOutline>& parts);

}  // namespace vn
