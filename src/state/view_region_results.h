// What the mapping of clicks in the view regions to 3D points leaves for its caller, read at once
// and overwritten by the next call. A coordinate of 0 means no value: solids lie in the positive
// octant.
#pragma once

#include <cstdint>
#include <vector>

namespace vn {

// Two clicks in two regions made one 3D point (Ten3DKrickFlag).
namespace Ten3DKrickFlag {
enum : std::int16_t { None = 0, TwoRegions = -1 };
static_assert(None == 0 && TwoRegions == -1);
}  // namespace Ten3DKrickFlag

struct ViewRegionResults {
  // The 3D point found for one canvas point, and the candidates for its dropped coordinate:
  // the lists of the two coordinates the region shows hold that value at index 0, the list of
  // the dropped one its candidates in the order found (and a spare 0 behind them).
  double Ryouiki3DX = 0, Ryouiki3DY = 0, Ryouiki3DZ = 0;
  std::int32_t Ryouiki3DKouhoJiku = 0;  // the dropped coordinate: 2 y, 3 z, 4 x
  std::int32_t Ryouiki3DKouhoKazu = 0;
  std::vector<double> Ryouiki3DKouhoX = {0}, Ryouiki3DKouhoY = {0}, Ryouiki3DKouhoZ = {0};
  // Both ends of a stored 2D line as 3D points.
  double HeimenRitaiX1 = 0, HeimenRitaiY1 = 0, HeimenRitaiZ1 = 0;
  double HeimenRitaiX2 = 0, HeimenRitaiY2 = 0, HeimenRitaiZ2 = 0;
  // -1 when two clicks in two regions made one 3D point, 0 when not.
  std::int16_t Ten3DKrickFlag = 0;
  // Points of solids' vertices appended to Pick3DTen for the last click.
  std::uint8_t Pick3DTenKazu = 0;
};

}  // namespace vn
