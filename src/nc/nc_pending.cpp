#include "nc/nc_pending.h"

#include "base/runtime_error.h"

namespace vn {

std::int32_t NcPathKazuOf(Form1&) { return 0; }
std::string NcNamaeOf(Form1&) { return {}; }
std::vector<std::string> NcProgramBuild(Form1&) { return {}; }
// Until the NC readers exist an NC program cannot be opened: say so instead of announcing a
// read that drew nothing.
void NcFileRead(Form1&, const std::string&) {
  RaiseError(kErrInvalidArgument, "この形式はまだ扱えません。");
}

}  // namespace vn
