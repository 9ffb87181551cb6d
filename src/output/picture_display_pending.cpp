#include "output/picture_display_pending.h"

namespace vn {

void Form5ShowModal(Form1&, const std::string&) {}

}  // namespace vn
