// Value-box services the redraws and the command reset call; the candidate rectangle preview
// is not built yet (see PENDING.md). The focus routines live in input/value_focus.h.
#pragma once

#include <cstdint>

#include "input/value_focus.h"

namespace vn {

struct Form1;

// Candidate placement n of the typed rectangle: 0 store, 1 preview, 2 blank; does nothing yet.
void PaternZukeiPrint(Form1& f, std::uint8_t n, std::uint8_t mode);

}  // namespace vn
