// The frames-to-video window: the list of a folder's bitmaps (frame order, one format, files that
// are not bitmaps, the .dib choice, "リスト消去"), the rate box, and the videos it writes as FFmpeg
// reads them back; a cancel, a frame deleted after listing or a target that cannot be written
// leaves no video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "output/bmp_to_video.h"
#include "output/frame_files.h"
#include "output/moving_figure.h"
#include "state/form1.h"
#include "support/ffmpeg_peer.h"
#include "support/frame_pictures.h"
#include "support/scenario.h"

namespace vn::test::bmp_to_video_test {
namespace {

namespace fs = std::filesystem;

// The codec dialog's answer: press one of its option buttons and OK, or Cancel.
std::function<void(Form&)> choose(const char* option) {
  return [option](Form& form) {
    if (option == nullptr) {
      static_cast<CommandButton*>(form.Find("cmdCancel"))->Press();
      return;
    }
    static_cast<OptionButton*>(form.Find(option))->Press();
    static_cast<CommandButton*>(form.Find("cmdOK"))->Press();
  };
}

class FramesToVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = FramesRoot() / "clip";
    fs::create_directories(folder);
    Form_Load(w);
  }
  // Frames first ... first + n - 1 of w × h pixels, named as the replay names them.
  void make_frames(const fs::path& dir, int first, int n, int width = 64, int height = 48) {
    fs::create_directories(dir);
    for (int k = first; k < first + n; ++k)
      ASSERT_TRUE(s.ui.SaveImageFile(FramePicture(width, height, k),
                                     (dir / FrameFileName(k)).string()));
  }
  void list(const fs::path& chosen) {
    s.ui.AnswerOpen(chosen.string());
    cmdFileOpen_Click(w);
  }
  std::vector<std::string> listed_names() const {
    std::vector<std::string> names;
    for (const std::string& p : w.lstDIBList->Items())
      names.push_back(fs::path(p).filename().string());
    return names;
  }
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& m : s.ui.messages) out.push_back(m.prompt);
    return out;
  }
  // "Write AVI..." to `target` with the codec option chosen (null: the dialog cancelled).
  void write(const fs::path& target, const char* option) {
    s.ui.AnswerSave(target.string());
    s.ui.AnswerModal(choose(option));
    cmdWriteAVI_Click(w);
  }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  fMain w{f};
  fs::path folder;
};

TEST_F(FramesToVideo, TheWindowOpensOnItsHelpLinesWithWritingDisabled) {
  EXPECT_EQ(w.form.Caption(), "AVIFile Tutorial BMP to AVI");
  ASSERT_EQ(w.lstDIBList->ListCount(), 8);
  EXPECT_EQ(w.lstDIBList->List(0), "連番のbmpファイルの最初の一つを選べ");
  EXPECT_EQ(w.txtFPS->Text(), "8");
  EXPECT_FALSE(w.cmdClearList->Enabled());
  EXPECT_FALSE(w.cmdWriteAVI->Enabled());
}

TEST_F(FramesToVideo, AReplaysFramesAreListedInFrameOrder) {
  make_frames(folder, 0, 121);
  list(folder / "0057.bmp");
  ASSERT_EQ(w.lstDIBList->ListCount(), 121);
  EXPECT_EQ(listed_names().front(), "0000.bmp");
  EXPECT_EQ(listed_names().back(), "0120.bmp");
  EXPECT_EQ(w.lstDIBList->List(3), (folder / "0003.bmp").string());
  EXPECT_TRUE(w.cmdClearList->Enabled());
  EXPECT_TRUE(w.cmdWriteAVI->Enabled());
  EXPECT_EQ(w.first_width, 64);
  EXPECT_EQ(w.first_height, 48);
  EXPECT_EQ(w.first_bit_count, 24);
  EXPECT_TRUE(s.ui.messages.empty());
  // The next choice starts in the folder of this one.
  list(folder / "0000.bmp");
  EXPECT_EQ(s.ui.open_requests.back().folder, folder.string());
}

TEST_F(FramesToVideo, FrameTenThousandFollowsFrame9999) {
  make_frames(folder, 9998, 3);
  list(folder / "9998.bmp");
  EXPECT_EQ(listed_names(), (std::vector<std::string>{"9998.bmp", "9999.bmp", "10000.bmp"}));
}

TEST_F(FramesToVideo, SortingByFrameNumberPutsOtherNamesAfterTheFrames) {
  std::vector<std::string> names{"b.bmp", "10.bmp", "0002.bmp", "A.bmp", "1.bmp", "010x.bmp"};
  SortByFrameNumber(names);
  EXPECT_EQ(names, (std::vector<std::string>{"1.bmp", "0002.bmp", "10.bmp", "010x.bmp", "A.bmp",
                                             "b.bmp"}));
}

TEST_F(FramesToVideo, ABitmapOfAnotherSizeEndsTheList) {
  make_frames(folder, 0, 5);
  make_frames(folder, 2, 1, 32, 48);  // frame 2 is narrower
  list(folder / "0000.bmp");
  EXPECT_EQ(listed_names(), (std::vector<std::string>{"0000.bmp", "0001.bmp"}));
  EXPECT_EQ(prompts(), std::vector<std::string>{"Chosen bitmap file is a different format!"});
}

TEST_F(FramesToVideo, AFileNotBeginningBmIsSkippedWithItsMessage) {
  make_frames(folder, 0, 3);
  { std::ofstream(folder / "0001.bmp", std::ios::binary) << std::string(200, 'X'); }
  list(folder / "0000.bmp");
  EXPECT_EQ(listed_names(), (std::vector<std::string>{"0000.bmp", "0002.bmp"}));
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt,
            "File is not a supported bitmap format:\r\n" + (folder / "0001.bmp").string());
}

TEST_F(FramesToVideo, ChoosingADibListsTheFoldersBmpFilesOnly) {
  make_frames(folder, 0, 2);
  ASSERT_TRUE(s.ui.SaveImageFile(FramePicture(64, 48, 5), (folder / "extra.dib").string()));
  list(folder / "extra.dib");
  EXPECT_EQ(listed_names(), (std::vector<std::string>{"0000.bmp", "0001.bmp"}));
  EXPECT_EQ(s.ui.open_requests.back().filters.size(), 2u);
}

TEST_F(FramesToVideo, OnlyClearingTheListForgetsTheFirstFormat) {
  const fs::path small = FramesRoot() / "small";
  make_frames(folder, 0, 2);
  make_frames(small, 0, 2, 16, 16);
  list(folder / "0000.bmp");
  // Choosing again keeps the format: a folder of another size lists nothing.
  list(small / "0000.bmp");
  EXPECT_EQ(w.lstDIBList->ListCount(), 0);
  EXPECT_EQ(prompts(), std::vector<std::string>{"Chosen bitmap file is a different format!"});
  cmdClearList_Click(w);
  EXPECT_FALSE(w.first_accepted);
  EXPECT_FALSE(w.cmdWriteAVI->Enabled());
  EXPECT_FALSE(w.cmdClearList->Enabled());
  list(small / "0000.bmp");
  EXPECT_EQ(w.lstDIBList->ListCount(), 2);
  EXPECT_EQ(w.first_width, 16);
}

TEST(FramesPerSecondBox, TheRateIsRoundedAndHeldToOneToThirty) {
  const struct {
    const char* text;
    int fps;
  } cases[] = {{"8", 8}, {"0", 1}, {"", 1}, {"45", 30}, {"30", 30}, {"1", 1}, {"-3", 1},
               {"7.5", 8}, {"8.5", 8}, {"12abc", 12}, {"x", 1}, {"1e300", 30}};
  for (const auto& c : cases) EXPECT_EQ(FramesPerSecond(c.text), c.fps) << '"' << c.text << '"';
}

TEST_F(FramesToVideo, TheVideoOf121FramesHasTheirCountSizeAndTheRateOfTheBox) {
  make_frames(folder, 0, 121);
  list(folder / "0000.bmp");
  const struct {
    const char* fps_text;
    const char* rate;
  } cases[] = {{"8", "8/1"}, {"0", "1/1"}, {"45", "30/1"}};
  for (const auto& c : cases) {
    w.txtFPS->SetText(c.fps_text);
    const fs::path target = s.home.path() / (std::string("rate") + c.fps_text + ".avi");
    write(target, "optMotionJpeg");
    const ProbedVideo v = ProbeVideo(target);
    EXPECT_EQ(v.frames, 121) << c.fps_text;
    EXPECT_EQ(v.width, 64);
    EXPECT_EQ(v.height, 48);
    EXPECT_EQ(v.codec, "mjpeg");
    EXPECT_EQ(v.rate, c.rate) << c.fps_text;
  }
  EXPECT_EQ(w.lblStatus->Caption(), "終了!");
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(FramesToVideo, TheUncompressedVideoHoldsTheSourceBitmapsExactly) {
  make_frames(folder, 0, 121, 40, 30);
  list(folder / "0000.bmp");
  const fs::path target = s.home.path() / "exact";  // the default extension is added
  write(target, "optUncompressed");
  const fs::path video = s.home.path() / "exact.avi";
  ASSERT_TRUE(fs::exists(video));
  EXPECT_EQ(ProbeVideo(video).codec, "rawvideo");
  const std::vector<std::string> from_video = FrameMd5s(video.string());
  const std::vector<std::string> from_bitmaps = FrameMd5s((folder / "%04d.bmp").string());
  ASSERT_EQ(from_bitmaps.size(), 121u);
  EXPECT_EQ(from_video, from_bitmaps);
}

TEST_F(FramesToVideo, ACancelledChoiceLeavesNoVideo) {
  make_frames(folder, 0, 3);
  list(folder / "0000.bmp");
  const fs::path target = s.home.path() / "cancelled.avi";
  write(target, nullptr);  // the compression dialog cancelled
  s.ui.AnswerSave("");     // the save dialog cancelled
  cmdWriteAVI_Click(w);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(FramesToVideo, AFrameDeletedAfterListingStopsTheWritingAndLeavesNoVideo) {
  make_frames(folder, 0, 10);
  list(folder / "0000.bmp");
  fs::remove(folder / "0006.bmp");
  const fs::path out = s.home.path() / "out";
  fs::create_directories(out);
  const fs::path target = out / "deleted.avi";
  write(target, "optUncompressed");
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(FilesIn(out), 0) << "a temporary file was left";
  EXPECT_EQ(prompts(),
            std::vector<std::string>{"File does not exist:\r\n" + (folder / "0006.bmp").string()});
  EXPECT_EQ(w.lblStatus->Caption(), "Frame number 6 could not be loaded");
}

TEST_F(FramesToVideo, AVideoThatCannotBeWrittenIsReported) {
  make_frames(folder, 0, 2);
  list(folder / "0000.bmp");
  const fs::path target = s.home.path() / "missing folder" / "x.avi";
  write(target, "optMotionJpeg");
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt.rfind("There was an error writing the file.", 0), 0u);
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(FramesToVideo, AnEmptyListCannotBeWritten) {
  s.ui.AnswerSave((s.home.path() / "e.avi").string());
  cmdWriteAVI_Click(w);
  EXPECT_EQ(prompts(), std::vector<std::string>{"Could not load first bitmap file in list!"});
  EXPECT_FALSE(fs::exists(s.home.path() / "e.avi"));
}

TEST(FramesToVideoMenu, TheMenuItemShowsTheWindowModal) {
  Scenario s;
  bool seen = false;
  s.ui.AnswerModal([&](Form& form) {
    seen = true;
    EXPECT_EQ(form.Name(), "fMain");
    EXPECT_EQ(static_cast<ListBox*>(form.Find("lstDIBList"))->ListCount(), 8);
  });
  mnuBmptoAvi_Click(*s.f);
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace vn::test::bmp_to_video_test
