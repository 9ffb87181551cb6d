#include "nc/nc_pending.h"

namespace vn {

std::int32_t NcPathKazuOf(Form1&) { return 0; }
std::string NcNamaeOf(Form1&) { return {}; }
std::vector<std::string> NcProgramBuild(Form1&) { return {}; }
void NcFileRead(Form1&, const std::string&) {}

}  // namespace vn
