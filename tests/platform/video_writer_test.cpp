// The video writer, read back by FFmpeg's own tools: the frame count, size, rate and codec of
// what it wrote, and that nothing is left behind (nor an older file spoiled) when a video is
// dropped, fails or cannot be started.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/video_writer.h"
#include "support/ffmpeg_peer.h"
#include "support/frame_pictures.h"
#include "support/temp_home.h"

namespace vn::test::video_writer_test {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Case {
  VideoCodec codec;
  int frames, width, height, fps;
  const char* codec_name;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.codec_name << ", " << c.frames << " frames of " << c.width << " x " << c.height << " at "
      << c.fps;
}

class VideoWriterFiles : public ::testing::TestWithParam<Case> {
 protected:
  TempHome home;
};

TEST_P(VideoWriterFiles, FfprobeReadsTheFramesSizeAndRateWritten) {
  const Case c = GetParam();
  const fs::path target = home.path() / "clip.avi";
  std::string error;
  auto video = OpenVideoWriter(target, {c.width, c.height, c.fps, c.codec}, error);
  ASSERT_TRUE(video) << error;
  for (int k = 0; k < c.frames; ++k)
    ASSERT_TRUE(video->WriteFrame(FramePicture(c.width, c.height, k)));
  // Until it is finished there is no video under the target's name.
  EXPECT_FALSE(fs::exists(target));
  ASSERT_TRUE(video->Finish()) << video->Error();
  video.reset();
  const ProbedVideo v = ProbeVideo(target);
  EXPECT_EQ(v.codec, c.codec_name);
  EXPECT_EQ(v.frames, c.frames);
  EXPECT_EQ(v.width, c.width);
  EXPECT_EQ(v.height, c.height);
  EXPECT_EQ(v.rate, std::to_string(c.fps) + "/1");
  EXPECT_EQ(FilesIn(home.path()), 1) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Codecs, VideoWriterFiles,
                         ::testing::Values(Case{VideoCodec::MotionJpeg, 121, 64, 48, 8, "mjpeg"},
                                           Case{VideoCodec::Uncompressed, 5, 33, 17, 30,
                                                "rawvideo"},
                                           Case{VideoCodec::MotionJpeg, 1, 640, 480, 1, "mjpeg"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.codec_name) + "_" +
                                  std::to_string(info.param.frames) + "frames";
                         });

TEST(VideoWriter, UnfinishedOrFailedVideosLeaveNoFileAndKeepAnOlderOne) {
  TempHome home;
  const fs::path target = home.path() / "old.avi";
  { std::ofstream(target, std::ios::binary) << "the older video"; }
  std::string error;
  {
    auto video = OpenVideoWriter(target, {16, 16, 8, VideoCodec::MotionJpeg}, error);
    ASSERT_TRUE(video) << error;
    ASSERT_TRUE(video->WriteFrame(FramePicture(16, 16, 0)));
  }  // dropped before Finish: a cancel
  EXPECT_EQ(read_all(target), "the older video");
  EXPECT_EQ(FilesIn(home.path()), 1);
  {
    auto video = OpenVideoWriter(target, {16, 16, 8, VideoCodec::Uncompressed}, error);
    ASSERT_TRUE(video) << error;
    ASSERT_TRUE(video->WriteFrame(FramePicture(16, 16, 0)));
    EXPECT_FALSE(video->WriteFrame(FramePicture(17, 16, 1)));  // a frame of another size
    EXPECT_FALSE(video->Error().empty());
    EXPECT_FALSE(video->Finish());
  }
  EXPECT_EQ(read_all(target), "the older video");
  EXPECT_EQ(FilesIn(home.path()), 1);
}

TEST(VideoWriter, AVideoThatCannotStartSaysWhy) {
  TempHome home;
  struct Bad {
    fs::path target;
    VideoFormat format;
  } cases[] = {
      {home.path() / "no such folder" / "a.avi", {16, 16, 8, VideoCodec::MotionJpeg}},
      {home.path() / "a.avi", {0, 16, 8, VideoCodec::MotionJpeg}},
      {home.path() / "a.avi", {16, 16, 0, VideoCodec::Uncompressed}},
  };
  for (const Bad& c : cases) {
    std::string error;
    EXPECT_EQ(OpenVideoWriter(c.target, c.format, error), nullptr) << c.target;
    EXPECT_FALSE(error.empty()) << c.target;
  }
  EXPECT_EQ(FilesIn(home.path()), 0);
}

}  // namespace
}  // namespace vn::test::video_writer_test
