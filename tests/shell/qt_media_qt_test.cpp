// The Qt media player on the offscreen platform: it is laid over its picture box, starts only
// when told, plays at the volume set, and opens a video of the program's own writer (its length
// and its picture come from the file).
#include <gtest/gtest.h>

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoWidget>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "shell/qt_media.h"
#include "shell/qt_ui.h"
#include "platform/video_writer.h"
#include "support/temp_home.h"

namespace vn::test::qt_media_qt_test {
namespace {

namespace fs = std::filesystem;
using qt::QtMediaPlayer;

// Lets Qt run until `done` holds or `ms` pass; whether it held.
bool wait_for(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return done();
}

fs::path ten_frames(const fs::path& folder) {
  const fs::path file = folder / "ten.avi";
  std::string error;
  auto video = OpenVideoWriter(file, {64, 48, 8, VideoCodec::MotionJpeg}, error);
  EXPECT_TRUE(video) << error;
  if (!video) return file;
  for (int k = 0; k < 10; ++k) {
    Image im;
    im.width = 64;
    im.height = 48;
    im.pixels.assign(64 * 48, 0x102030 * k);
    EXPECT_TRUE(video->WriteFrame(im));
  }
  EXPECT_TRUE(video->Finish()) << video->Error();
  return file;
}

TEST(QtMediaPlayer, PlaysTheProgramsOwnVideoWhenTold) {
  TempHome home;
  const fs::path clip = ten_frames(home.path());
  qt::QtUi ui("Vornel");
  Form form("Form5");
  PictureBox& area = form.Add<PictureBox>("WindowsMediaPlayer1");
  area.Move(0, 0, 320, 240);
  auto made = qt::MakeQtMediaFactory(ui)(area);
  ASSERT_NE(made, nullptr);
  auto* p = static_cast<QtMediaPlayer*>(made.get());
  ASSERT_NE(p->widget(), nullptr);

  p->SetUiMode("full");
  EXPECT_FALSE(p->widget()->isHidden());
  p->SetAutoStart(false);
  p->SetVolume(100);
  EXPECT_FLOAT_EQ(p->audio()->volume(), 1.0f);
  p->SetUrl(clip.string());
  EXPECT_EQ(p->player()->playbackState(), QMediaPlayer::StoppedState);
  ASSERT_TRUE(wait_for(
      [&] {
        const auto s = p->player()->mediaStatus();
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia;
      },
      10000))
      << "media status " << p->player()->mediaStatus();
  EXPECT_EQ(p->player()->error(), QMediaPlayer::NoError)
      << p->player()->errorString().toStdString();
  EXPECT_TRUE(p->player()->hasVideo());
  EXPECT_NEAR(p->player()->duration(), 1250, 200);  // 10 frames at 8 a second

  p->Play();
  EXPECT_EQ(p->player()->playbackState(), QMediaPlayer::PlayingState);
  p->Stop();
  EXPECT_EQ(p->player()->playbackState(), QMediaPlayer::StoppedState);
  p->SetUiMode("invisible");
  EXPECT_TRUE(p->widget()->isHidden());
}

}  // namespace
}  // namespace vn::test::qt_media_qt_test
