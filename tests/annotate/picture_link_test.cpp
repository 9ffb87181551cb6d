// The text command's right click: a picture or video name typed into the text box opens the
// picture display on that file of the media folder; a name that would reach outside the folder
// is refused with a message, and a name of another kind opens nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/command_window.h"
#include "output/picture_display.h"
#include "state/form1.h"

namespace vn::test::picture_link_test {
namespace {

namespace fs = std::filesystem;

struct PictureLink : ::testing::Test {
  void SetUp() override {
    w.press(f.OptTEXT);
    forms_before = w.ui.shown_forms.size();
  }
  void right_click_with(const std::string& typed) {
    f.TextMoji->SetText(typed);
    w.ui.messages.clear();
    w.click(10, 20, kRightButton);
  }
  CommandWindow w;
  Form1& f = *w.f;
  size_t forms_before = 0;
};

TEST_F(PictureLink, APictureNameOpensTheDisplayOnTheMediaFolderFile) {
  fs::create_directories(MediaFolder());
  Image im;
  im.width = im.height = 4;
  im.pixels.assign(16, 0x123456);
  ASSERT_TRUE(w.ui.SaveImageFile(im, (MediaFolder() / "x.JPG").string()));
  bool shown = false;
  w.ui.AnswerModal([&](Form& form) {
    shown = true;
    EXPECT_EQ(form.Name(), "Form5");
    EXPECT_EQ(form.Caption(), (MediaFolder() / "x.JPG").string());
  });
  right_click_with("x.JPG");
  EXPECT_TRUE(shown);
  EXPECT_EQ(f.GazouFileMei, (MediaFolder() / "x.JPG").string());
}

TEST_F(PictureLink, NamesReachingOutsideTheMediaFolderAreRefused) {
  for (const char* typed : {"../a.jpg", "..\\a.jpg", "/tmp/a.jpg", "sub/../../a.mp4"}) {
    right_click_with(typed);
    ASSERT_EQ(w.ui.messages.size(), 1u) << typed;
    EXPECT_NE(w.ui.messages[0].prompt.find(typed), std::string::npos);
    EXPECT_TRUE(f.GazouFileMei.empty()) << typed;
  }
  EXPECT_EQ(w.ui.shown_forms.size(), forms_before);
}

TEST_F(PictureLink, OtherNamesOpenNothing) {
  for (const char* typed : {"notes.txt", "photo.jpeg", ""}) {
    right_click_with(typed);
    EXPECT_TRUE(w.ui.messages.empty()) << typed;
  }
  EXPECT_EQ(w.ui.shown_forms.size(), forms_before);
}

}  // namespace
}  // namespace vn::test::picture_link_test
