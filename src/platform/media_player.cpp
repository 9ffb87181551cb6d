#include "platform/media_player.h"

#include <utility>

namespace vn {

namespace {
MediaPlayerFactory& factory() {
  static MediaPlayerFactory f;
  return f;
}
}  // namespace

MediaPlayerFactory SetMediaPlayerService(MediaPlayerFactory f) {
  MediaPlayerFactory old = std::move(factory());
  factory() = std::move(f);
  return old;
}

std::unique_ptr<MediaPlayer> CreateMediaPlayer(PictureBox& area) {
  if (!factory()) return nullptr;
  return factory()(area);
}

}  // namespace vn
