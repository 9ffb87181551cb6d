// The media player that plays a video in a picture box of a window: hidden, or shown in full
// with its own controls, started on a file without starting by itself, at a volume, stopped.
// The picture box gives its place and size. Which formats play is the system's codecs' business.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vn {

class PictureBox;

class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  // "full": the player and its controls are shown; "invisible": hidden.
  virtual void SetUiMode(const std::string& mode) = 0;
  virtual void SetAutoStart(bool on) = 0;
  virtual void SetVolume(int volume) = 0;  // 0 to 100
  virtual void SetUrl(const std::string& path) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

// Makes the player of a picture box; null when the system has none (or no service is
// installed). Setting a service gives back the one it replaces.
using MediaPlayerFactory = std::function<std::unique_ptr<MediaPlayer>(PictureBox& area)>;
MediaPlayerFactory SetMediaPlayerService(MediaPlayerFactory factory);
std::unique_ptr<MediaPlayer> CreateMediaPlayer(PictureBox& area);

}  // namespace vn
