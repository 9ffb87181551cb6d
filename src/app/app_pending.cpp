#include "app/app_pending.h"

namespace vn {

void zukeibackcolorreset(Form1&) {}
void Text1Kakudai(Form1&) {}

std::string FileMeiRyaku(const std::string& path) {
  if (path.empty()) return {};
  const std::size_t last = path.find_last_of("/\\");
  if (last == std::string::npos || last == 0) return path;
  const std::size_t before = path.find_last_of("/\\", last - 1);
  return before == std::string::npos ? path : path.substr(before + 1);
}

}  // namespace vn
