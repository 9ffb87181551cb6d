/*
 * Holds the welding symbols as text: shape figures, anchor positions, surface contours, finish
 * letters and field marks. fill_weld_tables copies them into the dialog state, where the drawing
 * routines pick them by index, and weld_anchor then reads one point out of a shape's position
 * list. The side and caption lookups go straight to the constant table. Figures and anchors share
 * one system of units, with y downwards, so upper shapes reach into negative y. An empty string
 * stands for "draw nothing".
 */
#include "annotate/weld_shapes.h"

#include <array>
#include <vector>

#include "annotate/symbol_weld.h"
#include "annotate/text_fields.h"
#include "base/numeric.h"
#include "state/weld_symbol.h"

namespace vn {

namespace {

// In a shape, L is followed by the two end points of a line and C by centre, radius, start and end
// angle of an arc, in degrees counter-clockwise. `positions` is a list of 20 fields, five x,y
// pairs for the upper side and then five for the lower: root gap, groove angle, contour, finish
// letter, depth. A blank pair means that the shape has no such text there.
struct WeldShapeRow {
  const char* caption;
  WeldShapeSide side;
  const char* shape;
  const char* positions;
};

// The row number is the shape's identity across the dialog: 9 is the opening choice, 25 to 29 are
// treated as fillets, and the thumbnails follow this order. Row 0 must stay one-sided, because the
// dialog uses 0 for "no two-sided shape".
const std::array<WeldShapeRow, kWeldShapeCount> kWeldShapes = {{
    {"両フランジ型下", WeldShapeSide::Lower, "C,-13,10,10,0,90,C,13,10,10,90,180,0,13,13",
     ",,,,,,,,,,,,,,,,,,,"},
    {"両フランジ型上", WeldShapeSide::Upper, "C,-13,-10,10,270,360,C,13,-10,10,180,270,0,13,13",
     ",,,,,,,,,,,,,,,,,,,"},
    {"片フランジ型下", WeldShapeSide::Lower, "L,-3,0,-3,10,C,13,10,10,90,180,0,13,13",
     ",,,,,,,,,,,,,,,,,,,"},
    {"片フランジ型上", WeldShapeSide::Upper, "L,-3,0,-3,-10,C,13,-10,10,180,270,0,13,13",
     ",,,,,,,,,,,,,,,,,,,"},
    {"I　　　　型下", WeldShapeSide::Lower, "L,-3,0,-3,10,L,3,0,3,10,0,0,3,3",
     ",,,,,,,,,,-3,2,,,,,,,,"},
    {"I　　　　型上", WeldShapeSide::Upper, "L,-3,0,-3,-10,L,3,0,3,-10,0,3,3",
     "-3,-10,,,,,,,,,,,,,,,,,,"},
    {"I　　　型両側", WeldShapeSide::Both, "L,-3,10,-3,-10,L,3,10,3,-10,0,3,3",
     "-3,-10,,,,,,,,,-3,2,,,,,,,,"},
    {"V　　　　型下", WeldShapeSide::Lower, "L,-10,10,0,0,L,0,0,10,10,0,10,10",
     ",,,,,,,,,,-3,3,-8,12,0,22,-4,23,-13,2"},
    {"V　　　　型上", WeldShapeSide::Upper, "L,-10,-10,0,0,L,0,0,10,-10,0,10,10",
     "-3,-10,-8,-20,0,-21,-4,-30,-10,-10,,,,,,,,,,"},
    {"V　　　型両側", WeldShapeSide::Both, "L,-10,10,10,-10,L,-10,-10,10,10,0,10,10",
     "-3,-10,-8,-20,0,-21,-4,-30,-13,-10,-3,3,-8,12,0,22,-4,23,-13,2"},
    {"レ　　　　型下", WeldShapeSide::Lower, "L,0,0,0,10,L,0,0,10,10,0,10,10",
     ",,,,,,,,,,0,5,0,12,3,22,0,23,-5,2"},
    {"レ　　　　型上", WeldShapeSide::Upper, "L,0,0,0,-10,L,0,0,10,-10,0,10,10",
     "0,-12,0,-20,3,-21,0,-30,-5,-10,,,,,,,,,,"},
    {"レ　　　型両側", WeldShapeSide::Both, "L,0,10,0,-10,L,0,0,10,-10,L,0,0,10,10,0,10,10",
     "0,-12 ,0,-20,3,-21,0,-30,-5,-10,0,5,0,12,3,22,0,23,-5,2"},
    {"J　　　　型下", WeldShapeSide::Lower, "L,0,0,0,10,C,0,10,7,0,90,0,10,10",
     ",,,,,,,,,,0,3,0,12,3,22,0,23,-5,2"},
    {"J　　　　型上", WeldShapeSide::Upper, "L,0,0,0,-10,C,0,-10,7,270,360,0,10,10",
     "0,-10,0,-20,3,-21,0,-30,-5,-10,,,,,,,,,,"},
    {"J　　　型両側", WeldShapeSide::Both, "L,0,-10,0,10,C,0,10,7,0,90,C,0,-10,7,270,360,0,10,10",
     "0,-10,0,-20,3,-21,0,-30,-5,-10,0,3,0,12,3,22,0,23,-5,2"},
    {"U　　　　型下", WeldShapeSide::Lower, "L,0,0,0,3,C,0,10,7,0,180,0,10,10",
     ",,,,,,,,,,-3,3,-8,12,0,22,-4,23,-10,2"},
    {"U　　　　型上", WeldShapeSide::Upper, "L,0,0,0,-3,C,0,-10,7,180,360,0,10,10",
     "-3,-10,-8,-20,0,-21,-4,-30,-10,-10,,,,,,,,,,"},
    {"U　　　型両側", WeldShapeSide::Both, "L,0,3,0,-3,C,0,-10,7,180,360,C,0,10,7,0,180,0,10,10",
     "-3,-10,-8,-20,0,-21,-4,-30,-10,-10,-3,3,-8,12,0,22,-4,23,-10,2"},
    {"フレア　V 型下", WeldShapeSide::Lower, "C,-13,0,10,270,360,C,13,0,10,180,270,0,13,13",
     ",,,,,,,,,,-3,3,-8,12,0,22,-4,23,-20,2"},
    {"フレア　V 型上", WeldShapeSide::Upper, "C,-13,0,10,0,90,C,13,0,10,90,180,0,13,13",
     "-3,-10,-8,-20,0,-21,-4,-30,-20,-10,,,,,,,,,,"},
    {"フレアV 型両側", WeldShapeSide::Both,
     "C,-13,0,10,0,90,C,-13,0,10,270,360,C,13,0,10,90,270,0,13,13",
     "-3,-10,-8,-20,0,-21,-4,-30,-20,-10,-3,3,-8,12,0,22,-4,23,-20,2"},
    {"フレア レ  型下", WeldShapeSide::Lower, "L,-3,0,-3,10,C,13,0,10,180,270,0,13,13",
     ",,,,,,,,,,-3,3,-3,12,3,22,-3,23,-10,2"},
    {"フレア レ  型上", WeldShapeSide::Upper, "L,-3,0,-3,-10,C,13,0,10,90,180,0,13,13",
     "-3,-10,-3,-20,3,-21,-3,-30,-10,-10,,,,,,,,,,"},
    {"フレアレ 型両側", WeldShapeSide::Both, "L,-3,10,-3,-10,C,13,0,10,90,270,0,13,13",
     "-3,-10,-3,-20,3,-21,-3,-30,-10,-10,-3,3,-3,12,3,22,-3,23,-10,2"},
    {"隅　　　肉下", WeldShapeSide::Lower, "L,0,0,0,10,L,0,0,10,0,L,0,10,10,0,0,10,10",
     ",,,,,,,,,,,,,,7.1,7.1,8.7,8.3,-5,3"},
    {"隅　　　肉上", WeldShapeSide::Upper, "L,0,0,0,-10,L,0,0,10,0,L,0,-10,10,0,0,10,10",
     ",,,,7.1,-7.1,8.7,-16.2,-5,-10,,,,,,,,,,"},
    {"隅　　肉両側", WeldShapeSide::Both,
     "L,0,10,0,-10,L,0,0,10,0,L,0,-10,10,0,L,0,10,10,0,0,10,10",
     ",,,,7.1,-7.1,8.7,-16.2,-5,-10,,,,,7.1,7.1,8.7,8.3,-5,3"},
    {"隅　肉千鳥1", WeldShapeSide::Both,
     "L,0,0,0,-10,L,0,-10,10,0,L,0,0,10,0,L,5,0,5,10,L,5,10,15,0,L,5,0,15,0,0,10,15",
     ",,,,7.1,-7.1,8.7,-16.2,-5,-10,,,,,12.1,7.1,13.7,8.3,-5,2"},
    {"隅　肉千鳥2", WeldShapeSide::Both,
     "L,-10,10,-10,0,L,-10,0,10,0,L,10,0,10,-10,L,-10,10,10,-10,0,10,0",
     ",,,,,,,,,,,,,,-2.1,7.1,-2,5,-15,3"},
    {"プラグ、スロット下", WeldShapeSide::Lower, "L,0,0,0,5,L,0,5,10,5,L,10,5,10,0,0,10,10",
     ",,,,,,,,,,,,,,,,,,-5,3"},
    {"プラグ、スロット上", WeldShapeSide::Upper, "L,0,0,0,-5,L,0,-5,10,-5,L,10,-5,10,0,0,10,10",
     ",,,,,,,,-5,-10,,,,,,,,,,"},
    {"ビード　　下", WeldShapeSide::Lower, "L,-10,0,10,0,C,0,-5.8,11.6,210,330,0,11,11",
     ",,,,,,,,,,-3,0,,,,,,,,"},
    {"ビード　　上", WeldShapeSide::Upper, "L,-10,0,10,0,C,0,5.8,11.6,30,150,0,11,11",
     "-3,-8,,,,,,,,,,,,,,,,,,"},
    {"肉　　　　盛", WeldShapeSide::Both,
     "L,-20,0,20,0,C,-10,-5.8,11.6,210,330,C,10,-5.8,11.6,210,330,0,20,20",
     ",,,,,,,,,,,,,,,,,,-30,1"},
    {"スポ　ッ　ト下", WeldShapeSide::Both,
     "L,-9,9,9,-9,L,-9,-9,9,9,L,0,9,0,-9,L,-10,10,10,10,0,10,10", ",,,,,,,,,,,,,,,,,,,"},
    {"スポ　ッ　ト上", WeldShapeSide::Both,
     "L,-9,9,9,-9,L,-9,-9,9,9,L,0,9,0,-9,L,-10,-10,10,-10,0,10,10", ",,,,,,,,,,,,,,,,,,,"},
    {"シ　 ー　 ム", WeldShapeSide::Both,
     "L,-18,9,0,-9,L,-18,-9,0,9,L,-9,9,-9,-9,L,0,9,18,-9,L,0,-9,18,9,L,9,9,9,-9,0,18,18",
     ",,,,,,,,,,,,,,,,,,,"},
}};

// Surface contours by option index: straight surfaces above and below, then the fillet shapes'
// contours along their 45-degree face.
const std::array<const char*, 4> kMenU = {"", "L,-10,0,10,0,0", "C,0,30,30,70.5,109.5,0",
                                          "C,0,-30,30,250.5,289.5,0"};
// Entries 2 and 3 are those of kMenU exchanged, so that option 2 bulges away from the reference
// line on both sides. Each arc meets the anchor at its middle and spans the straight contour's
// width: 30 x cos 70.5 is about 10.
const std::array<const char*, 4> kMenD = {"", "L,-10,0,10,0,0", "C,0,-30,30,250.5,289.5,0",
                                          "C,0,30,30,70.5,109.5,0"};
// Fillet contours lean with the face, which runs from 0,-10 to 10,0 on the upper side. The arc
// centres lie 10.6 x 1.414, about 15, from the anchor, which equals the radius, so the arcs pass
// through the anchor.
const std::array<const char*, 4> kMenSumiU = {"", "L,-5,-5,5,5,0", "C,-10.6,10.6,15,17.7,72.2,0",
                                              "C,10.6,-10.6,15,197.7,252.2,0"};
const std::array<const char*, 4> kMenSumiD = {"", "L,-5,5,5,-5,0", "C,-10.6,-10.6,15,287.7,342.2,0",
                                              "C,10.6,10.6,15,107.7,162.2,0"};
// In the order of the dialog's finish options: none, chipping, grinding, cutting.
const std::array<const char*, 4> kSiage = {"", "C", "G", "M"};

// The field-weld flag: a pole 15 units up from the joint and a pennant of eleven lines to its tip.
const char* const kFlag =
    "L,0,0,0,-15,L,0,-15,10,-12.5,L,0,-10,10,-12.5,L,0,-14.5,10,-12.5,L,0,-14,10,-12.5,"
    "L,0,-13.5,10,-12.5,L,0,-13,10,-12.5,L,0,-12.5,10,-12.5,L,0,-12,10,-12.5,"
    "L,0,-11.5,10,-12.5,L,0,-11,10,-12.5,L,0,-10.5,10,-12.5,";
// Ends in a comma, like kFlag, so that another figure or the closing 0 can be joined on.
const char* const kAllRound = "C,0,0,3,5,359,";

}  // namespace

// An index outside the table counts as two-sided, and its caption below is empty.
WeldShapeSide weld_shape_side(int k) {
  return k >= 0 && k < kWeldShapeCount ? kWeldShapes[static_cast<std::size_t>(k)].side
                                       : WeldShapeSide::Both;
}

const char* weld_shape_caption(int k) {
  return k >= 0 && k < kWeldShapeCount ? kWeldShapes[static_cast<std::size_t>(k)].caption : "";
}

void fill_weld_tables(WeldDialogState& s) {
  for (std::size_t k = 0; k < kWeldShapes.size(); ++k) {
    s.WelKeijou[k] = kWeldShapes[k].shape;
    s.WelMojiIchi[k] = kWeldShapes[k].positions;
  }
  for (std::size_t m = 0; m < 4; ++m) {
    s.WelMenKeijouU[m] = kMenU[m];
    s.WelMenKeijouD[m] = kMenD[m];
    s.WelMenKeijouSumiU[m] = kMenSumiU[m];
    s.WelMenKeijouSumiD[m] = kMenSumiD[m];
    s.WelSiageU[m] = kSiage[m];
    s.WelSiageD[m] = kSiage[m];
  }
  s.WelGenba[0] = "";
  // Index 3 joins flag and circle into one figure. The parts carry no closing 0 of their own, so
  // exactly one ends each string.
  s.WelGenba[1] = std::string(kFlag) + "0";
  s.WelGenba[2] = std::string(kAllRound) + "0";
  s.WelGenba[3] = std::string(kFlag) + kAllRound + "0";
}

WeldAnchor weld_anchor(const std::string& positions, bool below, int slot) {
  const std::vector<std::string> fields = SplitFields(positions, ',');
  // Each slot takes two fields and the lower side starts at field 10: the lower depth, slot 4, is
  // at 10 + 8 = 18, which for the two-sided V reads -13,2.
  const std::size_t ix = (below ? 10u : 0u) + 2u * static_cast<std::size_t>(slot);
  // Fields past the end of a short list read as empty, so their anchor is absent.
  auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  auto blank = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
  WeldAnchor a;
  const std::string fx = field(ix), fy = field(ix + 1);
  // A filled x is enough for a text anchor, but a contour needs both numbers. Fields of spaces
  // count as blank.
  if (blank(fx) || (slot == 2 && blank(fy))) return a;
  a.present = true;
  a.x = LeadingNumber(fx);
  a.y = LeadingNumber(fy);
  return a;
}

}  // namespace vn
