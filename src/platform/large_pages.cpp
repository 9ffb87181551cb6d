/*
 * Narrows a block to the whole large pages inside it and passes only those on as advice.
 */
#include "platform/large_pages.h"

#include <cstdint>

#include "platform/os_files.h"

namespace vn::sys {

bool LargePageBlock(std::size_t bytes) { return bytes >= kLargePage; }

void AdviseLargePagesWithin(void* p, std::size_t bytes) {
  if (!p || !LargePageBlock(bytes)) return;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t from = (start + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t to = (start + bytes) & ~(kLargePage - 1);
  // A 2 MiB block starting at 1 MiB gives 2 MiB for both ends: no whole page, no call.
  if (to > from) AdviseLargePages(reinterpret_cast<void*>(from), to - from);
}

}  // namespace vn::sys
