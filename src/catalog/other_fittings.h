// The shared steps of the palette's list of other fittings, for its one-size and two-size
// entries.
#pragma once

#include <cstddef>
#include <vector>

namespace vn {

struct FormHaikan;

// The message of the first check a two-size entry fails, or null when it passed and wrote its
// dimensions and code. Entries that are not two-size return null and change nothing.
const char* TwoSizeFittingChoose(FormHaikan& w, int entry);

// The column of a table kept by standard: IHI, その他, or the third for FCMB and none.
inline int StandardColumn(int standard) { return standard == 0 || standard == 1 ? standard : 2; }

}  // namespace vn
