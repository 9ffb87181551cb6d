/*
 * Swaps the media player factory for one whose players only write each call as a line of text into
 * the log that the service owns, until the destructor puts the former factory back.
 */
#include "support/recording_media.h"

#include <memory>
#include <utility>

namespace vn::test {

namespace {

class RecordingPlayer : public MediaPlayer {
 public:
  explicit RecordingPlayer(std::vector<std::string>& log) : log_(log) {}
  void SetUiMode(const std::string& mode) override { log_.push_back("mode " + mode); }
  void SetAutoStart(bool on) override { log_.push_back(on ? "autostart on" : "autostart off"); }
  void SetVolume(int v) override { log_.push_back("volume " + std::to_string(v)); }
  void SetUrl(const std::string& path) override { log_.push_back("url " + path); }
  void Play() override { log_.push_back("play"); }
  void Stop() override { log_.push_back("stop"); }

 private:
  // Refers to the service's own vector, so a player must not be called once the service is gone.
  std::vector<std::string>& log_;
};

}  // namespace

RecordingMediaService::RecordingMediaService() {
  previous_ = SetMediaPlayerService([this](PictureBox&) -> std::unique_ptr<MediaPlayer> {
    ++made;
    return std::make_unique<RecordingPlayer>(calls);
  });
}

RecordingMediaService::~RecordingMediaService() { SetMediaPlayerService(std::move(previous_)); }

}  // namespace vn::test
