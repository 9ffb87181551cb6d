// The traced outer outline kept in the outer-loop store, with where the cut enters it and where
// the beam pierces the sheet before it, at the command's lead-in length.
#include <cstdint>

#include "nc/contour_entry.h"
#include "nc/nc_path.h"
#include "state/form1.h"

namespace vn {

void LoopStock(Form1& f, double lead) {
  if (f.LoopTojiFlag == LoopTojiFlag::Open || f.LoopKazu < 2) return;
  LoopStoreTable& store = f.LoopStore;
  // Fitted into the scrap while the cutting path is built; an outline stored for nesting, for
  // a contour of its own or for a group is not cut from here and keeps its elements as traced.
  const ContourEntry entry = OuterLoopEntry(f, lead, f.NcScrap != nullptr);
  const long long s = LoopStoreSlot(store, kLoopStoreSlots, f.LoopMaxKazu);
  LoopJouhouRecord& head = store.Jouhou[s];
  LoopHeadFromTrace(f, head);
  head.TojiFlag = TojiFlag::Closed;
  f.LoopKosuu += 1;
  head.KaishiX = entry.entry.x;
  head.KaishiY = entry.entry.y;
  head.AproachX = entry.pierce.x;
  head.AproachY = entry.pierce.y;
  Slots<LoopRecord>& row = store.Rows[static_cast<std::size_t>(s)];
  if (row.Upper() < f.LoopKazu - 1) row.Redim(f.LoopKazu - 1);
  for (std::int32_t k = 0; k < f.LoopKazu; ++k) row[k] = f.LoopGenzai[k];
}

void LoopStock(Form1& f) { LoopStock(f, 0); }

}  // namespace vn
