// The file procedures whose parts are not built yet: each does nothing (PENDING.md).
#include "files/dxf/dxf.h"
#include "files/file_preview.h"

namespace vn {

void DxfYomikomiAto(Form1&) {}
void NcFilePreview(const Form1&, PictureBox&, const std::string&) {}

}  // namespace vn
