// FFmpeg's command-line tools (Debian `ffmpeg`) as the peer that reads the videos the program
// writes: ffprobe counts the frames and reports their size and rate, ffmpeg's framemd5 gives the
// checksum of every decoded frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system.h"

namespace vn::test {

struct ProbedVideo {
  std::string codec;
  int width = 0, height = 0;
  std::string rate;  // "8/1"
  int frames = 0;    // frames decoded
};

inline std::string read_text_file(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline ProbedVideo ProbeVideo(const std::filesystem::path& video) {
  const std::filesystem::path out = video.string() + ".probe.txt";
  const sys::ProcessResult r = sys::RunProcess(
      {"ffprobe", "-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
       "stream=codec_name,width,height,r_frame_rate,nb_read_frames", "-of", "default=nw=1", "-o",
       out.string(), video.string()},
      60000);
  EXPECT_TRUE(r.started && r.exit_code == 0) << "ffprobe failed on " << video << " " << r.error;
  ProbedVideo v;
  std::istringstream lines(read_text_file(out));
  std::string line;
  while (std::getline(lines, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "codec_name") v.codec = value;
    if (key == "width") v.width = std::stoi(value);
    if (key == "height") v.height = std::stoi(value);
    if (key == "r_frame_rate") v.rate = value;
    if (key == "nb_read_frames") v.frames = std::stoi(value);
  }
  std::filesystem::remove(out);
  return v;
}

// The checksum of every frame of `input` (a video, or an image sequence such as
// ".../%04d.bmp") decoded to 24-bit BGR, in order.
inline std::vector<std::string> FrameMd5s(const std::string& input) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() /
      ("vn_framemd5_" + std::to_string(std::hash<std::string>{}(input)) + ".txt");
  const sys::ProcessResult r =
      sys::RunProcess({"ffmpeg", "-v", "error", "-y", "-i", input, "-pix_fmt", "bgr24", "-f",
                       "framemd5", out.string()},
                      60000);
  EXPECT_TRUE(r.started && r.exit_code == 0) << "ffmpeg framemd5 failed on " << input;
  std::vector<std::string> sums;
  std::istringstream lines(read_text_file(out));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto comma = line.rfind(',');
    if (comma == std::string::npos) continue;
    std::string sum = line.substr(comma + 1);
    sum.erase(0, sum.find_first_not_of(' '));
    sums.push_back(sum);
  }
  std::filesystem::remove(out);
  return sums;
}

}  // namespace vn::test
