#include "platform/png_image.h"

#include "platform/installed.h"

namespace vn {

namespace {
constinit Installed<PngEncoder> installed_encoder;
}  // namespace

bool InstallPngEncoder(PngEncoder encode) { return installed_encoder.Install(encode); }

std::string EncodePng(const Image& image) { return installed_encoder.Required()(image); }

}  // namespace vn
