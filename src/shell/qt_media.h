// The media player on Qt Multimedia: a QMediaPlayer whose pictures go to a QVideoWidget laid
// over the picture box's widget, with its sound through a QAudioOutput. "full" shows the video
// widget, "invisible" hides it.
#pragma once

#include <QPointer>
#include <QVideoWidget>

#include <memory>

#include "platform/media_player.h"

class QAudioOutput;
class QMediaPlayer;

namespace vn::qt {

class QtUi;

class QtMediaPlayer : public MediaPlayer {
 public:
  explicit QtMediaPlayer(QVideoWidget* widget);
  ~QtMediaPlayer() override;
  void SetUiMode(const std::string& mode) override;
  void SetAutoStart(bool on) override;
  void SetVolume(int volume) override;
  void SetUrl(const std::string& path) override;
  void Play() override;
  void Stop() override;
  QMediaPlayer* player() const { return player_.get(); }
  QAudioOutput* audio() const { return audio_.get(); }
  QVideoWidget* widget() const { return widget_; }

 private:
  QPointer<QVideoWidget> widget_;
  std::unique_ptr<QAudioOutput> audio_;
  std::unique_ptr<QMediaPlayer> player_;
  bool auto_start_ = false;
};

// The players of picture boxes of the forms QtUi hosts (the host is built when missing); null for
// a picture box on no form.
MediaPlayerFactory MakeQtMediaFactory(QtUi& ui);

}  // namespace vn::qt
