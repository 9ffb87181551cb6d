#include "platform/png_image.h"

#include "base/runtime_error.h"

namespace vn {

namespace {

// Constant-initialised, so an installation made while the program's statics are built holds.
constinit PngEncoder installed_encoder = nullptr;

}  // namespace

bool InstallPngEncoder(PngEncoder encode) {
  installed_encoder = encode;
  return true;
}

std::string EncodePng(const Image& image) {
  if (installed_encoder == nullptr) RaiseError(kErrCannotCreateObject);
  return installed_encoder(image);
}

}  // namespace vn
