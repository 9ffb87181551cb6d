// The file procedures whose parts are not built yet: each does nothing (PENDING.md).
#include "files/file_preview.h"

namespace vn {

void NcFilePreview(const Form1&, PictureBox&, const std::string&) {}

}  // namespace vn
