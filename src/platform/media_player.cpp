/*
 * Forwards both the installing of a player factory and the making of a player to
 * PictureService<MediaPlayer>.
 */
#include "platform/media_player.h"

#include <utility>

#include "platform/picture_service.h"

namespace vn {

MediaPlayerFactory SetMediaPlayerService(MediaPlayerFactory f) {
  return PictureService<MediaPlayer>::Set(std::move(f));
}

std::unique_ptr<MediaPlayer> CreateMediaPlayer(PictureBox& area) {
  return PictureService<MediaPlayer>::Create(area);
}

}  // namespace vn
