// Stand-in for the NC program preview; it draws nothing yet (see PENDING.md).
#include "files/file_preview.h"

namespace vn {

void NcFilePreview(const Form1&, PictureBox&, const std::string&) {}

}  // namespace vn
