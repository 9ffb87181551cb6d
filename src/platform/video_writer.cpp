#include "platform/video_writer.h"

#include "platform/installed.h"

namespace vn {

namespace {
constinit Installed<VideoWriterOpener> installed_writer;
}  // namespace

bool InstallVideoWriter(VideoWriterOpener open) { return installed_writer.Install(open); }

std::unique_ptr<VideoWriter> OpenVideoWriter(const std::filesystem::path& target,
                                             const VideoFormat& format, std::string& error) {
  if (installed_writer.Get() == nullptr) {
    error = "this program was built without a video writer";
    return nullptr;
  }
  return installed_writer.Get()(target, format, error);
}

}  // namespace vn
