#include "support/source_dir.h"

namespace vn::test {

const char* SourceDir() { return VN_SOURCE_DIR_PATH; }

}  // namespace vn::test
