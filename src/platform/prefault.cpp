#include "platform/prefault.h"

#include <sys/mman.h>

#include <cstdint>

#include "platform/os_files.h"

namespace vn::sys {

void PrefaultForWriting(void* p, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (!p || bytes == 0) return;
  const std::uintptr_t mask = static_cast<std::uintptr_t>(PageSize()) - 1;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t from = start & ~mask;
  const std::uintptr_t to = (start + bytes + mask) & ~mask;
  // The pages are the caller's own (the block lies within them); a system without this advice
  // answers EINVAL and one out of memory ENOMEM: either way the writes fault the pages in later.
  ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)p;
  (void)bytes;
#endif
}

}  // namespace vn::sys
