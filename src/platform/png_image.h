// Pictures as PNG bytes, encoded with libpng.
#pragma once

#include <string>

#include "platform/surface.h"

namespace vn {

// The image as an 8-bit RGB PNG (a pixel's red in its low byte, as the program keeps colours),
// marked 96 pixels per inch. An empty image raises error 5.
std::string EncodePng(const Image& image);

}  // namespace vn
