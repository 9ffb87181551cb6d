// Pictures as PNG bytes.
#pragma once

#include <string>

#include "platform/surface.h"

namespace vn {

// The image as an 8-bit RGB PNG (a pixel's red in its low byte, as the program keeps colours),
// marked 96 pixels per inch. An empty image raises error 5.
std::string EncodePng(const Image& image);

// The encoder behind EncodePng is libpng's, in a library of its own (vn_png) that only the program
// and the tests of pictures in workbooks link; linking it installs it before main. Without it
// EncodePng raises error 429.
using PngEncoder = std::string (*)(const Image& image);
bool InstallPngEncoder(PngEncoder encode);

}  // namespace vn
