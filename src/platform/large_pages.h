// Large pages for large tables. A drawing of a million entities keeps megabytes per column;
// filled a small page at a time, a good part of a large file's read goes to the system's page
// faults. Memory the system backs with large pages takes one fault per large page.
#pragma once

#include <cstddef>

namespace vn::sys {

// The size of a large page, and the size from which a block is worth laying on them: a block
// under twice a large page would mostly hold memory it never uses in its large pages.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;
inline constexpr std::size_t kLargePageBlock = 2 * kLargePage;

// Asks the system to back the whole large pages inside [p, p + bytes) with large pages when they
// are first touched; a block under kLargePageBlock is left as it is. Only advice: nothing changes
// where the system has no large pages.
void AdviseLargePagesWithin(void* p, std::size_t bytes);

}  // namespace vn::sys
