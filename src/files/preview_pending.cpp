// Stand-ins for the DXF and NC program previews; they draw nothing yet (see PENDING.md).
#include "files/file_preview.h"

namespace vn {

void PicDxfYomikomi(const Form1&, PictureBox&, const std::string&) {}
void NcFilePreview(const Form1&, PictureBox&, const std::string&) {}

}  // namespace vn
