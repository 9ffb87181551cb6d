// The picture and video display the text command's right click opens; not built yet (see
// PENDING.md).
#pragma once

#include <string>

namespace vn {

struct Form1;

// Shows the picture or video in the file modally; does nothing yet.
void Form5ShowModal(Form1& f, const std::string& file);

}  // namespace vn
