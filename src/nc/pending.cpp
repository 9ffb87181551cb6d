// The NC procedures that are not built yet: reading an NC program says that it cannot be done
// yet (PENDING.md).
#include "base/runtime_error.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"

namespace vn {

// Until the NC readers exist an NC program cannot be opened: say so instead of announcing a
// read that drew nothing.
void NcFileRead(Form1&, const std::string&) {
  RaiseError(kErrInvalidArgument, "この形式はまだ扱えません。");
}

}  // namespace vn
