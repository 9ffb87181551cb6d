// Large pages for large tables. A drawing of a million entities keeps megabytes per column;
// filled a small page at a time, a good part of a large file's read goes to the system's page
// faults. Memory the system backs with large pages takes one fault per large page.
#pragma once

#include <cstddef>

namespace vn::sys {

// The size of a large page.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Whether a block of memory of `bytes` is worth laying on large pages: one that holds at least a
// whole large page.
bool LargePageBlock(std::size_t bytes);

// Asks the system to back the whole large pages inside [p, p + bytes) with large pages when they
// are first touched; a block that is no LargePageBlock is left as it is. Only advice: nothing
// changes where the system has no large pages.
void AdviseLargePagesWithin(void* p, std::size_t bytes);

}  // namespace vn::sys
