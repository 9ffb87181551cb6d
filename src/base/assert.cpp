#include "base/assert.h"

#include <cstdio>
#include <cstdlib>

namespace vn {

void AssertFailed(const char* condition, const char* why, const char* file, int line,
                  const char* function) {
  std::fprintf(stderr, "internal check failed: %s (%s:%d) in %s: %s\n", condition, file, line,
               function, why);
  std::fflush(stderr);
  std::abort();
}

}  // namespace vn
