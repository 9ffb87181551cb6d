// The cutting path: the outer contours, holes, marking and punching the part pickers collect,
// the path built from them, its words, its display and its clearing.
#pragma once

#include <cstdint>
#include <string>

#include "base/numeric.h"
#include "state/nc_path.h"

namespace vn {

struct Form1;

// An arc's start angle that the path's arithmetic left a hair (under 1e-6) short of a full turn
// is a start at 0.
inline void NcFullTurnStartToZero(double& start) {
  if (kTwoPiBelow < start && start < kTwoPi) start = 0;
}

// The traced loop (LoopGenzai) stored in the loop store as an outer contour, entered with the
// lead-in `lead` (the command's, as TypedLeadIn read it when the command began).
void LoopStock(Form1& f, double lead);
// The same for an outline that is kept but not cut (the one-sheet development's contour): its
// entry is pierced where it is entered, without a lead.
void LoopStock(Form1& f);
// Empties the loop stores and the collector lists; the path and its counts stay.
void LoopStockClear(Form1& f);
// The circle StockNo appended to the list of circular outer contours (EnAnaList).
void EnAnaStock(Form1& f);
// The collectors of a picked part's inside (entities in state 1): magenta full circles and
// loops (marking), points (punching), green full circles and loops (holes, inner contours).
void NcMurasakiEnSet(Form1& f);
void NcMurasakiLoopSet(Form1& f);
void NcTenSet(Form1& f);
void NcMidoriEnSet(Form1& f);
void NcMidoriLoopSet(Form1& f);
// The chain just traced (LoopGenzai) as one entry of the inner or marking store: a closed green
// loop entered at the middle of its first element and pierced on its left, an open green chain
// and every marking entry entered and pierced at their first point.
void MidoriLoopStock(Form1& f);
// The same, counting an open chain in `open` (a closed loop counts in LoopKosuu).
void MidoriLoopStock(Form1& f, std::int32_t& open);
void MurasakiLoopStock(Form1& f);
// The cyan full circles (inside NcMado in the framed conversion) into EnAnaList, ordered by
// the distance of their centre from the y axis, except while nesting.
void EnAnaSet(Form1& f);
// The hole groups MidoriEnHyou back to their empty groups, their counts to 0.
void EmptyHoleGroups(Form1& f);
// The green circle i into the first group of its exact radius, or a new group.
void MidoriEnStock(Form1& f, std::int32_t i);
// The green groups in ascending order of diameter.
void MidoriEnNarabe(Form1& f);
// Exchanges the green groups a and b with their member counts.
void MidoriEnIrekae(Form1& f, long long a, long long b);
// The members of every green group in visiting order.
void MidoriEnJunban(Form1& f);
// Entries 0..count-1 in visiting order: the one nearest the origin first, then each the nearest
// remaining one to the entry before it; on equal distances the entry met first stays.
void NcJunban(Slots<EnAnaRecord>& list, long long count);

// A store entry's element count, centre and box: those of the chain just traced (the range the
// trace left).
void LoopHeadFromTrace(const Form1& f, LoopJouhouRecord& head);
// The first free slot of a loop store, regrown to `max` elements a row; a full store ends the
// conversion with a message naming its capacity, so an outline is never left out of the path.
long long LoopStoreSlot(LoopStoreTable& store, long long capacity, long long max);
// Empties a store as LoopStoreTable::Empty does. Through the automatic path (while the states
// of the drawing are tracked) a store emptied for one part and not written since is left as it
// is, and the slot search and the rows' growth of LoopStoreSlot go on from what they found
// last: a part then costs what it stores, not what the stores hold.
void LoopStoreEmpty(Form1& f, LoopStoreTable& store, long long capacity);
// Exchanges the headers and element rows i and j of a store.
void LoopStoreIrekae(Form1& f, LoopStoreTable& store, long long i, long long j);
// Slot k of the store gets the header and the row slot from[k] held (from: a permutation of
// 0..from.size() - 1), as the exchanges that arrange them so leave the store, all at once;
// `exchanged` tells whether any exchange was made (they may come back to where they began).
void LoopStorePermute(Form1& f, LoopStoreTable& store, const std::vector<long long>& from,
                      bool exchanged);
// Exchanges the element rows i and j of the outer, inner and marking stores.
void LoopIrekae(Form1& f, long long i, long long j);
void MidoriLoopIrekae(Form1& f, long long i, long long j);
void MurasakiLoopIrekae(Form1& f, long long i, long long j);
// Reverses the chain in slot i (last element `last`) of the inner or marking store; its entry
// and pierce point move to the former end.
void MidoriLoopHanten(Form1& f, std::int16_t i, std::int16_t last);
void MurasakiLoopHanten(Form1& f, std::int16_t i, std::int16_t last);
// The cutting order of a store: the outer outlines in rows from the top of the sheet, each row
// in the machine's sense; the open green chains first, linked by their nearest ends, then the
// closed green loops by their nearest pierce points; the marking entries linked by their
// nearest ends.
void LoopJunban(Form1& f);
void MidoriLoopJunban(Form1& f);
void MurasakiLoopJunban(Form1& f);
// The automatic cutting path of the whole drawing (of NcMado in the framed conversion): the cyan
// full circles in ascending |x|, then the yellow outlines in cutting order, each with the holes,
// marking and punch points inside it; then the words and the time estimate. Errors show their
// box and leave what was built.
void NcJidouset(Form1& f);
// The frame window NcMado of the framed conversion: the range last measured (HaniXmax .. HaniYmin).
void NcMadoFromHani(Form1& f);
// Traces every plain yellow outline (inside NcMado in the framed conversion) and stores the
// closed ones, counted in LoopKosuu and LoopKazu, in cutting order. While nesting it traces with
// the nesting tracer, takes two lines for no outline and keeps the order found.
void LoopAllSet(Form1& f);
// Copies the ordered outer loops into LoopStoreHozon.
void LoopStoreHozonSet(Form1& f);

// Builds the cutting path from the loop store and the collected lists, with the command's
// lead-in (NcAproachNagasa, as TypedLeadIn read it when the command began).
void NcPathSakusei(Form1& f);
// Clears the loops, paths, hole tables and NC lines.
void NcPathClear(Form1& f);
// Grows every path array to 0..NcPathKosuu, keeping what they hold.
void NcPathReDim(Form1& f);
// The X, Y, I and J words of elements 1..NcPathKazu.
void NcPathMojiHenkan(Form1& f);
// The word of a length in millimetres: thousandths rounded half up, three decimals, except a
// value between -1 and 0, which has no trailing zeros ("-0.5").
std::string NcWord(double w);

// Draws the cutting path over the canvas: rapid moves white and dotted, cuts in the colour of
// the contour they belong to, the marker of each hole the path goes to.
void NcPathPrint(Form1& f);
// While held, the path only grows (a conversion appending part after part, nothing else drawn
// over it in between) and each display draws just the elements added since the one before,
// leaving the canvas, the pen and the totals as a display of the whole path would.
class NcPathGrowing {
 public:
  explicit NcPathGrowing(Form1& f);
  ~NcPathGrowing();
  NcPathGrowing(const NcPathGrowing&) = delete;
  NcPathGrowing& operator=(const NcPathGrowing&) = delete;

 private:
  Form1& f_;
};
// The marker of the hole that the rapid move i leads to.
void NcAnaPrint(Form1& f, long long i);
// The lengths and times of the path, into the prompt box.
void NcJikanHyouji(Form1& f);

}  // namespace vn
