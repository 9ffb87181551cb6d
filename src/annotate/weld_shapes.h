// The fixed tables of the welding-symbol dialog: the 38 weld shapes with their captions, sides
// and text anchors, the surface contours, the finish letters and the field-weld and all-round
// marks, all as shape strings in shape units with y downwards.
#pragma once

#include <string>

namespace vn {

struct WeldDialogState;

inline constexpr int kWeldShapeCount = 38;
inline constexpr int kWeldNoSide = 37;  // the upper and lower selections' "none"

// Which part of the joint a weld shape describes: a click on it replaces that part only, or,
// for a two-sided shape, the whole symbol.
enum class WeldShapeSide { Upper, Lower, Both };

WeldShapeSide weld_shape_side(int k);
// The caption of weld shape k.
const char* weld_shape_caption(int k);

// Writes every table into the dialog state (the dialog does so each time it loads).
void fill_weld_tables(WeldDialogState& s);

// One anchor of a text-position string: `present` false when its x field is empty.
struct WeldAnchor {
  bool present = false;
  double x = 0, y = 0;
};
// Anchor `slot` (0 root gap, 1 groove angle, 2 surface contour, 3 finish, 4 depth) of the upper
// (below = false) or lower half of a text-position string. The surface anchor needs both fields.
WeldAnchor weld_anchor(const std::string& positions, bool below, int slot);

}  // namespace vn
