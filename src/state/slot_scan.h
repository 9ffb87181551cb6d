// Looking through a column for the few entries a pass over a large table has work for. A pass
// that tests every entry through the column's checked index costs a call and a branch per entry;
// these look a block at a time with a test free of branches, which the compiler turns into a few
// vector steps, and hand the caller only the entries that pass. The caller's own per-entry step
// is unchanged, so a pass does exactly what it did, entry by entry, with the others passed over.
#pragma once

#include <algorithm>

#include "state/slots.h"

namespace vn {

// The first index from `first` to `last` whose entry passes `pred`; when none does, `first` or
// one past the last entry looked at, whichever is higher. Only entries the column holds are
// looked at: with `last` past the column's end the answer is at most one past that end, so that a
// caller who reads the entry there through the checked index raises as a pass entry by entry
// would have. `pred` is called on entries (const T&) and must be free of side effects.
template <class T, class Pred>
long long NextSlotWhere(const Slots<T>& column, long long first, long long last, Pred pred) {
  const long long end = std::min(last, column.Upper());
  const T* p = column.vec().data();
  long long i = first < 0 ? 0 : first;
  // A pass over a set that holds most of the table (a whole drawing marked) asks for every next
  // entry in turn: the entry asked for is looked at first, or each call would judge a whole
  // block for the one entry it returns.
  if (i <= end && pred(p[i])) return i;
  constexpr long long kBlock = 64;
  while (i + kBlock - 1 <= end) {
    // A count, not an or of flags: the compiler vectorises a sum and not an or of bools.
    unsigned hits = 0;
    const T* block = p + i;
    for (int k = 0; k < kBlock; ++k) hits += pred(block[k]) ? 1u : 0u;
    if (hits != 0) break;
    i += kBlock;
  }
  for (; i <= end; ++i)
    if (pred(p[i])) return i;
  return std::max(i, first);
}

// Runs `for (i = first; i <= last(); ++i) if (pred(column[i])) step(i);` with the entries that
// fail `pred` passed over a block at a time. The loop variable is the caller's (`i`, which may be
// a variable others read, left one past the end as the plain loop leaves it); the bound is read
// again and the column looked at afresh after every step, so a step may change either, or `i`.
template <class T, class Index, class Pred, class Last, class Step>
void EachSlotWhere(const Slots<T>& column, Index& i, long long first, Last last, Pred pred,
                   Step step) {
  for (i = static_cast<Index>(NextSlotWhere(column, first, last(), pred)); i <= last();
       i = static_cast<Index>(NextSlotWhere(column, static_cast<long long>(i) + 1, last(), pred))) {
    // An entry past the column's end raises here, as the plain loop's read would.
    if (pred(column[i])) step(i);
  }
}

}  // namespace vn
