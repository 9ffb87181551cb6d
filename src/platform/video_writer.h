// The video writer: frames of one size go, one by one, into an AVI file with Motion JPEG or
// uncompressed (24-bit BGR) pictures at a whole number of frames per second. Every frame is a
// key frame. The file is written under a temporary name in the target's folder and only renamed
// over the target by Finish, so that a failure, or a writer dropped before Finish, leaves no
// video (and an older file of that name as it was).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/surface.h"

namespace vn {

enum class VideoCodec { MotionJpeg, Uncompressed };

struct VideoFormat {
  int width = 0;
  int height = 0;
  int frames_per_second = 1;
  VideoCodec codec = VideoCodec::MotionJpeg;
};

class VideoWriter {
 public:
  virtual ~VideoWriter() = default;
  // Appends one frame (of the format's size, colours 0x00BBGGRR); false on failure (see Error).
  virtual bool WriteFrame(const Image& frame) = 0;
  // Completes the file and puts it in place of the target; false on failure, and then no video
  // is left behind.
  virtual bool Finish() = 0;
  // Why the last call failed.
  virtual const std::string& Error() const = 0;
};

// Starts a video at `target`; null with `error` set when it cannot be started.
std::unique_ptr<VideoWriter> OpenVideoWriter(const std::filesystem::path& target,
                                             const VideoFormat& format, std::string& error);

// The writer behind OpenVideoWriter is FFmpeg's, in a library of its own (vn_video) that only the
// program and the tests of video output link, so that no other binary loads FFmpeg: linking that
// library installs it before main. Without it OpenVideoWriter starts nothing and says why.
using VideoWriterOpener = std::unique_ptr<VideoWriter> (*)(const std::filesystem::path& target,
                                                          const VideoFormat& format,
                                                          std::string& error);
bool InstallVideoWriter(VideoWriterOpener open);

}  // namespace vn
