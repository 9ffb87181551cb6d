#include "shell/qt_media.h"

#include <QAudioOutput>
#include <QByteArray>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

#include <algorithm>

#include "platform/controls.h"
#include "shell/qt_ui.h"

namespace vn::qt {

QtMediaPlayer::QtMediaPlayer(QVideoWidget* widget)
    : widget_(widget),
      audio_(std::make_unique<QAudioOutput>()),
      player_(std::make_unique<QMediaPlayer>()) {
  player_->setAudioOutput(audio_.get());
  if (widget_) player_->setVideoOutput(widget_.data());
}

QtMediaPlayer::~QtMediaPlayer() {
  player_->stop();
  player_->setVideoOutput(static_cast<QObject*>(nullptr));
  player_.reset();
  if (widget_) delete widget_.data();
}

void QtMediaPlayer::SetUiMode(const std::string& mode) {
  if (!widget_) return;
  widget_->setVisible(mode == "full");
}

void QtMediaPlayer::SetAutoStart(bool on) { auto_start_ = on; }

void QtMediaPlayer::SetVolume(int volume) {
  audio_->setVolume(static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f);
}

void QtMediaPlayer::SetUrl(const std::string& path) {
  player_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  if (auto_start_) player_->play();
}

void QtMediaPlayer::Play() { player_->play(); }
void QtMediaPlayer::Stop() { player_->stop(); }

MediaPlayerFactory MakeQtMediaFactory(QtUi& ui) {
  // Qt's FFmpeg back end plays what the program's own video writer makes with the libraries the
  // program has anyway; the GStreamer one would need plugins of its own. A chosen one stays.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  return [&ui](PictureBox& box) -> std::unique_ptr<MediaPlayer> {
    auto* widget = NewWidgetOver<QVideoWidget>(ui, box);
    if (widget == nullptr) return nullptr;
    widget->hide();
    return std::make_unique<QtMediaPlayer>(widget);
  };
}

}  // namespace vn::qt
