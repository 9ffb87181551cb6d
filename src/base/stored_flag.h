// The true/false flags the program's state keeps as numbers, as its files, settings and the
// routines that answer yes or no hold them: -1 for true, 0 for false. A test compares with these
// names, not with the bare numbers.
#pragma once

#include <cstdint>

namespace vn {

namespace StoredFlag {
enum : std::int16_t { Off = 0, On = -1 };
static_assert(Off == 0 && On == -1);
}  // namespace StoredFlag

}  // namespace vn
