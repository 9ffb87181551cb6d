// The moving figure's replay on a test clock: the frame period, the captured frames and their
// size, Esc and Insert during the replay, a short table, and F11's start with its questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bom/table_editor.h"
#include "model/stores.h"
#include "output/bmp_to_video.h"
#include "output/frame_files.h"
#include "output/moving_figure.h"
#include "state/form1.h"
#include "support/ffmpeg_peer.h"
#include "support/scenario.h"

namespace vn::test::moving_figure_replay_test {
namespace {

namespace fs = std::filesystem;

class MovingFigureReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    SetReplayClock([this] { return now; });
    // The clock moves only while the replay lets events through; each frame that moves a group
    // shows its row offset in Textr, read here at the first look after it was drawn.
    s.ui.on_do_events = [this] {
      if (f.Textr->Text() != last_counter) {
        last_counter = f.Textr->Text();
        frames.emplace_back(now, last_counter);
      }
      if (on_tick) on_tick();
      ++now;
    };
  }
  void TearDown() override { SetReplayClock({}); }

  // A recording switched on with a line in group 10 moved in three steps at 8 frames a second.
  void record_three_steps(const std::string& folder) {
    s.press(f.mnuMoveOnOFF);
    SenStockPub(f, 0, 0, 10, 0, 3, 0);
    f.SenJoutai[f.SenSaigo] = kGroopFirst;
    f.Texty->SetText("10");
    const double steps[][2] = {{0, 0}, {5, 0}, {10, 5}};
    for (const auto& st : steps) {
      f.IdouDX = st[0];
      f.IdouDY = st[1];
      f.KaitenChuusinX = f.KaitenChuusinY = f.IdouKaitenKaku = 0;
      UgokuZukeiToroku(f);
    }
    ASSERT_EQ(f.Textr->Text(), "6");
    f.TextMoji->SetText(folder);
    f.TextMojiHozon = folder;  // F11 puts the kept name back first
  }
  std::vector<std::string> frame_files(const std::string& folder) {
    std::vector<std::string> names;
    const fs::path dir = FramesRoot() / folder;
    if (!fs::exists(dir)) return names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  Image load(const std::string& folder, const std::string& name) {
    Image im;
    EXPECT_TRUE(s.ui.LoadImageFile((FramesRoot() / folder / name).string(), im)) << name;
    return im;
  }

  Scenario s;
  Form1& f = *s.f;
  std::int64_t now = 0;
  std::string last_counter = "6";
  std::vector<std::pair<std::int64_t, std::string>> frames;
  std::function<void()> on_tick;
};

TEST_F(MovingFigureReplay, FramesComeEveryPeriodAndEscEndsAfterTheNextFrame) {
  record_three_steps("anim");
  fs::create_directories(FramesRoot() / "anim");
  on_tick = [&] {
    if (now == 300) s.key(kKeyEscape);
  };
  UgokuZukeiSaisei(f, 640, 480);
  const std::vector<std::pair<std::int64_t, std::string>> expected = {{125, "10"}, {250, "20"}};
  EXPECT_EQ(frames, expected);
  // Frame 0 before the first period, frames 1 and 2, and frame 3 drawn at once after Esc.
  EXPECT_EQ(f.Textr->Text(), "30");
  const std::vector<std::string> names = {"0000.bmp", "0001.bmp", "0002.bmp", "0003.bmp"};
  EXPECT_EQ(frame_files("anim"), names);
  for (const auto& n : names) {
    const Image im = load("anim", n);
    EXPECT_EQ(im.width, 640) << n;
    EXPECT_EQ(im.height, 480) << n;
  }
  EXPECT_EQ(f.Textx2->Text(), f.Textr->Text());
  EXPECT_FALSE(f.MoveONEscFlag);
  // The moving line is back in its group.
  EXPECT_EQ(f.SenJoutai[f.SenSaigo], kGroopFirst);
}

TEST_F(MovingFigureReplay, TheReplayEndsAtTheLastRecordedFrame) {
  record_three_steps("end");
  fs::create_directories(FramesRoot() / "end");
  ASSERT_GE(f.HyouGyouSu, 100);  // the table's rows reach far beyond the recording
  UgokuZukeiSaisei(f, 640, 480);
  // Steps at times 0, 2 and 4: frames 1 to 4 hold the moving line, frame 0 the start. (The
  // last frame is not seen by the event hook: nothing waits after it.)
  const std::vector<std::pair<std::int64_t, std::string>> expected = {
      {125, "10"}, {250, "20"}, {375, "30"}};
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(frame_files("end"), (std::vector<std::string>{"0000.bmp", "0001.bmp", "0002.bmp",
                                                          "0003.bmp", "0004.bmp"}));
  EXPECT_EQ(f.Textx2->Text(), "40");
  EXPECT_EQ(f.SenJoutai[f.SenSaigo], kGroopFirst);
}

TEST_F(MovingFigureReplay, TheVideoOfATenStepRecordingHoldsItsFramesOnly) {
  s.press(f.mnuMoveOnOFF);
  SenStockPub(f, 0, 0, 10, 0, 3, 0);
  f.SenJoutai[f.SenSaigo] = kGroopFirst;
  f.Texty->SetText("10");
  for (int step = 0; step < 10; ++step) {
    f.IdouDX = 4.0 * step;
    f.IdouDY = 0;
    f.KaitenChuusinX = f.KaitenChuusinY = f.IdouKaitenKaku = 0;
    UgokuZukeiToroku(f);
  }
  ASSERT_EQ(f.Textr->Text(), "20");  // 8 frames a second: 2 frames a step
  f.TextMoji->SetText("ten");
  fs::create_directories(FramesRoot() / "ten");
  // The whole canvas, where the line moves.
  const int width = static_cast<int>(f.PixelHaba);
  const int height = static_cast<int>(std::nearbyint(f.GamenHi * f.PixelHaba));
  UgokuZukeiSaisei(f, static_cast<float>(width), static_cast<float>(height));
  // The last step was recorded at time 18: frames 0 to 18, every one after the start moving.
  const std::vector<std::string> files = frame_files("ten");
  ASSERT_EQ(files.size(), 19u);
  EXPECT_EQ(files.back(), "0018.bmp");
  EXPECT_EQ(f.Textr->Text(), "180");
  // Each frame differs from the one before: the line has moved.
  for (std::size_t k = 1; k < files.size(); ++k)
    EXPECT_NE(load("ten", files[k]).pixels, load("ten", files[k - 1]).pixels) << files[k];

  fMain window{f};
  Form_Load(window);
  s.ui.AnswerOpen((FramesRoot() / "ten" / "0000.bmp").string());
  cmdFileOpen_Click(window);
  ASSERT_EQ(window.lstDIBList->ListCount(), 19);
  const fs::path video = s.home.path() / "ten.avi";
  s.ui.AnswerSave(video.string());
  s.ui.AnswerModal([](Form& form) {
    static_cast<OptionButton*>(form.Find("optMotionJpeg"))->Press();
    static_cast<CommandButton*>(form.Find("cmdOK"))->Press();
  });
  cmdWriteAVI_Click(window);
  const ProbedVideo v = ProbeVideo(video);
  EXPECT_EQ(v.frames, 19);
  EXPECT_EQ(v.width, width);
  EXPECT_EQ(v.height, height);
  EXPECT_EQ(v.rate, "8/1");
}

TEST_F(MovingFigureReplay, InsertStoresTheNextFrameAsANewGroupWithoutCapturingIt) {
  record_three_steps("keep");
  fs::create_directories(FramesRoot() / "keep");
  const std::int32_t lines_before = f.SenSaigo;
  on_tick = [&] {
    if (now == 200) s.key(kKeyInsert);
  };
  UgokuZukeiSaisei(f, 640, 480);
  // Frame 1 was captured; frame 2 was stored, not captured.
  EXPECT_EQ(frame_files("keep"), (std::vector<std::string>{"0000.bmp", "0001.bmp"}));
  ASSERT_EQ(f.SenSaigo, lines_before + 1);
  const std::int32_t kept = f.SenSaigo;
  EXPECT_EQ(f.SenJoutai[kept], 11);  // the next free group
  EXPECT_EQ(f.SenJoutai[lines_before], kGroopFirst);
  // Frame 2 holds the second step, (5, 0); frame 1 was half way to it.
  EXPECT_NEAR(f.SenX1[kept], 5, 1e-9);
  EXPECT_NEAR(f.SenY1[kept], 0, 1e-9);
  EXPECT_NEAR(f.SenX2[kept], 15, 1e-9);
  EXPECT_FALSE(f.MoveONInsertFlag);
}

TEST_F(MovingFigureReplay, ATableOfFewerThanTwentyRowsCapturesFrameZeroOnly) {
  record_three_steps("short");
  fs::create_directories(FramesRoot() / "short");
  f.HyouGyouSu = 19;
  UgokuZukeiSaisei(f, 640, 480);
  EXPECT_EQ(frame_files("short"), std::vector<std::string>{"0000.bmp"});
  EXPECT_TRUE(frames.empty());
}

TEST_F(MovingFigureReplay, F11AsksTheSizeDrawsItsFrameAndOffersTheVideo) {
  record_three_steps("take");
  f.HyouGyouSu = 30;  // two frames are enough here
  s.ui.AnswerInput("2");
  s.ui.AnswerMsgBox(kIdYes, "画像の大きさ是でよいか。");
  s.ui.AnswerMsgBox(kIdNo, "連番bmpファイルからAVIを作成するか？");
  f.Textr->SetText("0");
  s.key(kKeyF11);
  EXPECT_EQ(frame_files("take"), (std::vector<std::string>{"0000.bmp", "0001.bmp", "0002.bmp"}));
  const Image im = load("take", "0002.bmp");
  EXPECT_EQ(im.width, 800);
  EXPECT_EQ(im.height, 600);
  EXPECT_EQ(f.Textx->Text(), "8");
  EXPECT_EQ(s.prompt(), "[Esc]で終り　　[Insert]で画像残して終り");
  s.ui.VerifyAllUsed();
}

TEST_F(MovingFigureReplay, F11EndsWithoutPlayingOnACancelOrANo) {
  record_three_steps("none");
  f.Textr->SetText("0");
  s.ui.AnswerInput("");
  s.key(kKeyF11);
  s.ui.AnswerInput("1");
  s.ui.AnswerMsgBox(kIdNo, "画像の大きさ是でよいか。");
  s.key(kKeyF11);
  EXPECT_TRUE(frame_files("none").empty());
  EXPECT_TRUE(frames.empty());
  s.ui.VerifyAllUsed();
}

TEST_F(MovingFigureReplay, FrameFoldersOutsideTheFramesFolderAreRefused) {
  for (const std::string& typed :
       std::vector<std::string>{"../x", (FramesRoot().parent_path() / "abs").string()}) {
    SCOPED_TRACE(typed);
    record_three_steps(typed);
    f.Textr->SetText("0");
    const size_t shown = s.shown_messages().size();
    s.key(kKeyF11);
    EXPECT_EQ(s.shown_messages().size(), shown + 1);
    EXPECT_FALSE(fs::exists(FramesRoot().parent_path() / "x"));
    EXPECT_FALSE(fs::exists(FramesRoot().parent_path() / "abs"));
    EXPECT_TRUE(frames.empty());
    s.press(f.mnuMoveOnOFF);  // the next case records afresh
  }
}

}  // namespace
}  // namespace vn::test::moving_figure_replay_test
