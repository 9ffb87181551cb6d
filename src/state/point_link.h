// State of point linking: the chain being traced and the vertices it was reduced to. The chains
// of a run wait in the cutting path's marking-loop store until they are stored as lines or
// curves.
#pragma once

#include <cstdint>
#include <vector>

#include "state/loop_element.h"

namespace vn {

struct PointLinkState {
  // The number of chains a linking run traced (dropped ones included); the chains themselves
  // are kept in the marking-loop store of the cutting path (MurasakiLoopStore).
  std::int16_t EnAnaKazu = 0;

  std::uint8_t TenRenketuShori = 0;  // point processing: 0 corners, 1 midpoints, 2 both
  float RenketuHankei = 0;           // the search radius of the last link
  bool RenketuHakken = false;        // the last search step linked a point
  std::int32_t RenketuTenKazu = 0;   // vertices after vertex 0 of the chain just reduced
  std::int32_t RenketuTenMax = 0;    // the most of the run so far
};

}  // namespace vn
