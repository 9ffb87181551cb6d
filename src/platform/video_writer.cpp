#include "platform/video_writer.h"

namespace vn {

namespace {

// Constant-initialised, so an installation made while the program's statics are built holds.
constinit VideoWriterOpener installed_writer = nullptr;

}  // namespace

bool InstallVideoWriter(VideoWriterOpener open) {
  installed_writer = open;
  return true;
}

std::unique_ptr<VideoWriter> OpenVideoWriter(const std::filesystem::path& target,
                                             const VideoFormat& format, std::string& error) {
  if (installed_writer == nullptr) {
    error = "this program was built without a video writer";
    return nullptr;
  }
  return installed_writer(target, format, error);
}

}  // namespace vn
