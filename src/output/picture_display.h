// The picture and video display that the text command's right click opens.
#pragma once

#include <string>

namespace vn {

struct Form1;

// Shows the picture or video in the file modally.
void Form5ShowModal(Form1& f, const std::string& file);

}  // namespace vn
