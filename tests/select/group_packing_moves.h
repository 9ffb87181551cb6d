// The packing of the group numbers as a sequence of moves, each found by looking at the tables
// afresh: the highest group (selected members counted) into the lowest number no plain member
// carries, until there is no gap or the highest cannot move. What the one-pass packing must end
// as; shared by its test and the undo benchmark, which times both.
#pragma once

#include <cstdint>

#include "select/groups.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn::test {

inline void PackGroupsMoveByMove(Form1& f) {
  for (;;) {
    Groopkk2000(f);
    const std::int32_t h = f.Groopkk - 1;
    if (h < 12 || h > kGroopLast) return;
    std::int32_t gap = 0;
    for (std::int32_t i = kGroopFirst; i <= h && gap == 0; ++i)
      if (GroopAkiHantei(f, static_cast<std::uint8_t>(i)) != 0) gap = i;
    if (gap == 0 || GroopAkiHantei(f, static_cast<std::uint8_t>(h)) != 0) return;
    GroopBangouKae(f, static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(gap));
  }
}

}  // namespace vn::test
