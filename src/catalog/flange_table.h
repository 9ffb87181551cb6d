// The steel pipe flanges by pressure class and nominal size, after the Japanese flange
// standard: one table for the catalogue's flange window and for the flanges of the piping
// palette, so that a flange is the same whichever way it is drawn.
#pragma once

#include <array>
#include <optional>

namespace vn {

inline constexpr int kFlangeClasses = 7;
inline constexpr int kFlangeSizes = 35;

// One nominal size: its pipe's outside diameter as the table writes it, and per class (in the
// order of the catalogue window's buttons: 10K, 5K, 16K, 20K, 30K, 40K, 63K) the flange's outside
// diameter, thickness, P.C.D, holes and hole diameter as one text; empty where the class has no
// flange of that size. The 5K flange of 225 has no outside diameter in the table and is no
// choice.
struct FlangeSize {
  const char* size;
  const char* pipe;
  std::array<const char*, kFlangeClasses> dims;
};

// Size row a, 0 (10) to 34 (1500).
const FlangeSize& FlangeSizeRow(int a);

// The column of a class given by its pressure in K (5, 10, 16, 20, 30, 40 or 63); -1 for none.
int FlangeClassColumn(int pressure);

struct FlangeDimensions {
  float outside = 0, thickness = 0;
};
// The outside diameter and the thickness of the flange of class column k and nominal size
// `nominal` (in A); none when the table has no flange of that class and size.
std::optional<FlangeDimensions> FlangeOf(int k, double nominal);

}  // namespace vn
