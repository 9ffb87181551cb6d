#include "platform/ui.h"

#include "platform/file_dialog.h"

namespace vn {

std::vector<FileFilter> ParseFilter(const std::string& text) { return SplitFilter(text, "/"); }

}  // namespace vn
