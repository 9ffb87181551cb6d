#include "base/assert.h"

#include <cstdio>
#include <cstdlib>

namespace vn {

void AssertFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "internal check failed: %s (%s:%d)\n", condition, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace vn
