// A recording media player for headless tests: every call of every player made while the
// service lives is written to one log, as "mode full", "volume 100", "url <path>", "play", ...
#pragma once

#include <string>
#include <vector>

#include "platform/media_player.h"

namespace vn::test {

class RecordingMediaService {
 public:
  RecordingMediaService();
  ~RecordingMediaService();
  RecordingMediaService(const RecordingMediaService&) = delete;
  RecordingMediaService& operator=(const RecordingMediaService&) = delete;
  std::vector<std::string> calls;
  int made = 0;

 private:
  MediaPlayerFactory previous_;
};

}  // namespace vn::test
