// The picture and video display: the media folder made on first use with its default picture,
// pictures scaled to 0.9 of the screen, the endings that are pictures and videos, the video
// handed to the player, the default picture for a missing name, Esc, and the picture names that
// must stay inside the media folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "interaction/settings.h"
#include "output/picture_display.h"
#include "platform/system.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::picture_display_test {
namespace {

namespace fs = std::filesystem;

Image plain(int w, int h, std::int32_t color) {
  Image im;
  im.width = w;
  im.height = h;
  im.pixels.assign(static_cast<size_t>(w) * h, color);
  return im;
}

class PictureDisplay : public ::testing::Test {
 protected:
  // A picture of w × h pixels in the media folder (the scripted Ui reads bitmaps whatever
  // their ending).
  fs::path picture(const std::string& name, int w, int h) {
    fs::create_directories(MediaFolder());
    const fs::path p = MediaFolder() / name;
    EXPECT_TRUE(s.ui.SaveImageFile(plain(w, h, 0x3366CC), p.string()));
    return p;
  }
  void load(const fs::path& file) {
    w.file = file.string();
    Form_Load(w);
  }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  Form5 w{f};
};

TEST_F(PictureDisplay, TheMediaFolderIsMadeOnFirstUseWithTheDefaultPicture) {
  ASSERT_TRUE(s.ui.SaveImageFile(plain(20, 10, 0x00FF00), (s.home.path() / "FNO.JPG").string()));
  EXPECT_EQ(MediaFolder(), sys::ProgramFolder() / "CG");
  ASSERT_FALSE(fs::exists(MediaFolder()));
  load(MediaFolder() / "none.jpg");
  EXPECT_TRUE(fs::is_directory(MediaFolder()));
  Image made;
  ASSERT_TRUE(s.ui.LoadImageFile((MediaFolder() / "FNO.bmp").string(), made));
  EXPECT_EQ(made, plain(20, 10, 0x00FF00));
  // The missing name shows it, at its own size and the designed place; the caption stays.
  EXPECT_TRUE(w.Image1->Visible());
  EXPECT_EQ(w.Image1->Width(), 20);
  EXPECT_EQ(w.Image1->Height(), 10);
  EXPECT_EQ(w.Image1->Left(), 1245 / 15);
  EXPECT_EQ(w.form.Caption(), "画像");
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(PictureDisplay, WithoutADefaultPictureAMissingNameShowsNothing) {
  load(MediaFolder() / "none.jpg");
  EXPECT_TRUE(fs::is_directory(MediaFolder()));
  EXPECT_FALSE(fs::exists(MediaFolder() / "FNO.bmp"));
  EXPECT_FALSE(w.Image1->Visible());
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(PictureDisplay, TheMediaFolderSettingIsUsed) {
  const fs::path other = s.home.path() / "pictures";
  ASSERT_TRUE(sys::IniSet(sys::ProgramFolder() / std::string(kSettingsFileName), "Media",
                          "Folder", other.string()));
  EXPECT_EQ(MediaFolder(), other);
  EXPECT_EQ(MediaFileOf("a.jpg"), other / "a.jpg");
}

TEST_F(PictureDisplay, PicturesAreScaledDownToNineTenthsOfTheScreen) {
  // The scripted screen is 1920 × 1080 pixels.
  const struct {
    const char* name;
    int w, h;
    int shown_w, shown_h;
  } cases[] = {
      {"tall.jpg", 960, 1944, 480, 972},    // twice 0.9 of the screen high: half size
      {"small.bmp", 300, 200, 300, 200},    // smaller than the limits: its own size
      {"wide.JPG", 3456, 100, 1728, 50},    // twice 0.9 of the screen wide; the ending is
                                            // compared case-blind
  };
  for (const auto& c : cases) {
    const fs::path p = picture(c.name, c.w, c.h);
    Form5 v{f};
    v.file = p.string();
    Form_Load(v);
    EXPECT_TRUE(v.Image1->Visible()) << c.name;
    EXPECT_EQ(v.Image1->Width(), c.shown_w) << c.name;
    EXPECT_EQ(v.Image1->Height(), c.shown_h) << c.name;
    EXPECT_EQ(v.form.Caption(), p.string());
    EXPECT_FALSE(v.WindowsMediaPlayer1->Visible());
  }
  EXPECT_EQ(s.ui.media.calls,
            (std::vector<std::string>{"mode invisible", "mode invisible", "mode invisible"}));
}

TEST_F(PictureDisplay, AVideoGoesToThePlayerAtVolume100) {
  fs::create_directories(MediaFolder());
  const fs::path clip = MediaFolder() / "clip.mp4";
  { std::ofstream(clip) << "video"; }
  load(clip);
  EXPECT_EQ(s.ui.media.calls, (std::vector<std::string>{"mode full", "autostart off", "volume 100",
                                                        "url " + clip.string(), "play"}));
  EXPECT_TRUE(w.WindowsMediaPlayer1->Visible());
  EXPECT_EQ(w.WindowsMediaPlayer1->Width(), 21600 / 15);
  EXPECT_FALSE(w.Image1->Visible());
  // Esc stops it and closes the window.
  int key = kKeyEscape;
  w.form.SetVisible(true);
  Form_KeyDown(w, key, 0);
  EXPECT_EQ(s.ui.media.calls.back(), "stop");
  EXPECT_FALSE(w.form.Visible());
}

TEST_F(PictureDisplay, AnotherEndingShowsNothing) {
  const fs::path p = picture("photo.jpeg", 10, 10);
  load(p);
  EXPECT_FALSE(w.Image1->Visible());
  EXPECT_FALSE(w.WindowsMediaPlayer1->Visible());
  EXPECT_TRUE(s.ui.media.calls.empty());
}

TEST_F(PictureDisplay, APictureThatCannotBeReadRaisesForTheCallersErrorBox) {
  fs::create_directories(MediaFolder());
  const fs::path p = MediaFolder() / "broken.jpg";
  { std::ofstream(p) << "not a picture"; }
  w.file = p.string();
  EXPECT_THROW(Form_Load(w), RuntimeError);
}

TEST(PictureDisplayModal, EscClosesTheShownWindow) {
  Scenario s{Scenario::TablesOnly{}};
  fs::create_directories(MediaFolder());
  const fs::path clip = MediaFolder() / "c.avi";
  { std::ofstream(clip) << "video"; }
  bool shown = false;
  s.ui.AnswerModal([&](Form& form) {
    shown = true;
    EXPECT_EQ(form.Name(), "Form5");
    EXPECT_EQ(form.WindowState(), 2);
    form.DispatchKeyDown(kKeyEscape, 0);
    EXPECT_FALSE(form.Visible());
  });
  Form5ShowModal(*s.f, clip.string());
  EXPECT_TRUE(shown);
  ASSERT_GE(s.ui.media.calls.size(), 2u);
  EXPECT_EQ(s.ui.media.calls.back(), "stop");
}

TEST(PictureNames, APictureNameMustStayInsideTheMediaFolder) {
  TempHome home;
  const fs::path root = MediaFolder();
  const struct {
    const char* typed;
    const char* inside;  // null: refused
  } cases[] = {
      {"a.jpg", "a.jpg"},          {"sub\\b.bmp", "sub/b.bmp"}, {"sub/c.mp4", "sub/c.mp4"},
      {"../a.jpg", nullptr},       {"..\\a.jpg", nullptr},      {"sub/../../a.jpg", nullptr},
      {"/etc/a.jpg", nullptr},     {"C:\\CG\\a.jpg", nullptr},  {"", nullptr},
  };
  for (const auto& c : cases) {
    const auto file = MediaFileOf(c.typed);
    if (c.inside == nullptr)
      EXPECT_FALSE(file) << c.typed;
    else
      EXPECT_EQ(file, root / c.inside) << c.typed;
  }
}

}  // namespace
}  // namespace vn::test::picture_display_test
