// State of point linking: the chain being traced, the vertices it was reduced to, and the
// marking-loop store (shared with NC path building) that keeps the chains of a run until they
// are stored as lines or curves.
#pragma once

#include <cstdint>
#include <vector>

#include "state/redraw_neighbours.h"

namespace vn {

// The header of one slot of a loop store.
struct LoopJouhouRecord {
  double AproachX = 0, AproachY = 0;  // the lead-in point
  double KaishiX = 0, KaishiY = 0;    // where the cut enters the loop
  std::int16_t TojiFlag = 0;          // -1 closed, 0 open
  std::int32_t YousoKazu = 0;         // elements in the row; 0: the slot is free
  double ChuusinX = 0, ChuusinY = 0;
  double Xmax = 0, Ymax = 0, Xmin = 0, Ymin = 0;
};

struct PointLinkState {
  // The marking-loop store: rows of LoopRecords by slot (0..5000) with their headers, and the
  // number of chains a linking run traced (dropped ones included).
  std::vector<std::vector<LoopRecord>> MurasakiLoopStore;
  std::vector<LoopJouhouRecord> MurasakiLoopJouhouList;
  std::int16_t EnAnaKazu = 0;

  std::uint8_t TenRenketuShori = 0;  // point processing: 0 corners, 1 midpoints, 2 both
  float RenketuHankei = 0;           // the search radius of the last link
  bool RenketuHakken = false;        // the last search step linked a point
  std::int32_t RenketuTenKazu = 0;   // vertices after vertex 0 of the chain just reduced
  std::int32_t RenketuTenMax = 0;    // the most of the run so far
};

}  // namespace vn
