// The dialog object on a scripted Ui: the request it builds from its properties (the filter
// pairs, the flags, the folder, the default extension), what it reads back on a confirm and on a
// cancel, the second dialog of the same object, and its file helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/file_dialog.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::test::file_dialog_test {
namespace {

namespace fs = std::filesystem;

// Built with the count constructor because a plain "\0" literal converts to an empty std::string,
// which would join the two halves of a filter pair without any separator.
const std::string kNul(1, '\0');

// Sets an environment variable while it lives; puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied into a std::string before setenv runs, since the pointer getenv
  // returned may no longer be valid once the variable changes.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // An empty optional means the variable did not exist, so it is removed again rather than left
    // behind with an empty value.
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, and the destructor still uses it, so the name must outlive the
  // object; the string literals passed here do.
  const char* name_;
  std::optional<std::string> old_;
};

// Both separators are covered: the typed form with '|' inside a pair and ':' between pairs, and
// the NUL form a dialog writes back. A description without a pattern, such as "Lonely", gives no
// pair at all.
TEST(FileDialogObject, TheFilterTextReachesTheDialogAsPairs) {
  const struct {
    std::string filter;
    std::vector<std::pair<std::string, std::string>> pairs;
  } cases[] = {
      {"BMP Files|*.bmp:DIB Files|*.dib", {{"BMP Files", "*.bmp"}, {"DIB Files", "*.dib"}}},
      {"AVI Files|*.avi", {{"AVI Files", "*.avi"}}},
      {"DIB Files" + kNul + "*.dib", {{"DIB Files", "*.dib"}}},  // what a dialog leaves
      {"", {}},
      {"Lonely", {}},
  };
  for (const auto& c : cases) {
    const std::vector<FileFilter> got = SplitFilterPairs(c.filter);
    // Stops the test on a wrong count, because the loop below indexes both lists with the same i.
    ASSERT_EQ(got.size(), c.pairs.size()) << c.filter;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].description, c.pairs[i].first);
      EXPECT_EQ(got[i].pattern, c.pairs[i].second);
    }
  }
}

TEST(FileDialogObject, AConfirmedOpenGivesThePathTitleTypeAndStartsTheNextThere) {
  TempHome home;
  ScriptedUi ui;
  const fs::path frames = home.path() / "frames";
  fs::create_directories(frames);
  const std::string chosen = (frames / "0007.dib").string();
  std::ofstream(chosen) << "x";

  cFileDlg d(ui);
  EXPECT_TRUE(d.FileMustExist);
  EXPECT_TRUE(d.HideReadOnly);
  EXPECT_TRUE(d.OverwritePrompt);
  EXPECT_FALSE(d.ReadOnly());
  d.Filter = "BMP Files|*.bmp:DIB Files|*.dib";
  d.InitDirectory = frames.string();
  d.DlgTitle = "Choose BMP file to add to video stream";
  // The hook and template bits are set here so that the Flags check after the dialog can show them
  // gone, while 0x80000 survives beside the bits made from FileMustExist and HideReadOnly.
  d.Flags = kOfnEnableHook | kOfnEnableTemplate | 0x80000;  // the hooks are never passed on
  ui.AnswerOpen(chosen, 2);  // the user switched to the second type
  std::string name = "first.bmp", title;
  ASSERT_TRUE(d.ShowOpenDlg(name, title));

  const FileDialogRequest& r = ui.open_requests.back();
  ASSERT_EQ(r.filters.size(), 2u);
  EXPECT_EQ(r.filters[1].description, "DIB Files");
  EXPECT_EQ(r.filters[1].pattern, "*.dib");
  EXPECT_EQ(r.filter_index, 1);  // 0 offers the first
  EXPECT_EQ(r.folder, frames.string());
  EXPECT_EQ(r.default_name, "first.bmp");
  EXPECT_EQ(r.title, "Choose BMP file to add to video stream");
  EXPECT_TRUE(r.must_exist);
  EXPECT_FALSE(r.multi_select);

  EXPECT_EQ(name, chosen);
  EXPECT_EQ(title, "0007.dib");
  EXPECT_EQ(d.FilterIndex, 2);
  // A confirm narrows Filter to the chosen pair: of the two types offered, index 2 leaves only the
  // DIB one, joined by a NUL.
  EXPECT_EQ(d.Filter, "DIB Files" + kNul + "*.dib");
  EXPECT_EQ(d.Flags, 0x80000 | kOfnFileMustExist | kOfnHideReadOnly);
  // InitDirectory now holds the whole path of the chosen file, not a folder; the next request
  // reduces it to the parent folder.
  EXPECT_EQ(d.InitDirectory, chosen);

  // The next dialog of the object starts in the chosen file's folder and offers the chosen
  // type alone.
  ui.AnswerOpen("");
  EXPECT_FALSE(d.ShowOpenDlg(name, title));
  EXPECT_EQ(ui.open_requests.back().folder, frames.string());
  ASSERT_EQ(ui.open_requests.back().filters.size(), 1u);
  EXPECT_EQ(ui.open_requests.back().filters[0].pattern, "*.dib");
  // The index is carried over from the first dialog as it was, so it is still 2 although only one
  // filter is left in the list.
  EXPECT_EQ(ui.open_requests.back().filter_index, 2);
  ui.VerifyAllUsed();
}

// FilterIndex starts at 1 in both cases, so the results -1 for open and 0 for save can each be
// told from an untouched value. Flags lose even the 0x80000 the caller had set.
TEST(FileDialogObject, ACancelEmptiesTheNamesAndTheTypeAsEachDialogDoes) {
  ScriptedUi ui;
  const struct {
    bool save;
    int filter_index;
  } cases[] = {{false, -1}, {true, 0}};
  for (const auto& c : cases) {
    cFileDlg d(ui);
    d.Filter = "AVI Files|*.avi";
    d.FilterIndex = 1;
    d.Flags = 0x80000;
    std::string name = "MyAVI.avi", title = "MyAVI.avi";
    if (c.save) ui.AnswerSave("");
    else ui.AnswerOpen("");
    EXPECT_FALSE(c.save ? d.ShowSaveDlg(name, title) : d.ShowOpenDlg(name, title));
    EXPECT_EQ(name, "") << c.save;
    EXPECT_EQ(title, "") << c.save;
    EXPECT_EQ(d.FilterIndex, c.filter_index) << c.save;
    EXPECT_EQ(d.Filter, "") << c.save;
    EXPECT_EQ(d.Flags, 0) << c.save;
  }
  ui.VerifyAllUsed();
}

// The default extension is added only to a name that has none: "test" becomes "test.avi", while
// "clip.mov" keeps its own extension although the filter names *.avi.
TEST(FileDialogObject, TheSaveDialogAddsTheDefaultExtensionAndAsksBeforeReplacing) {
  TempHome home;
  ScriptedUi ui;
  const struct {
    std::string typed, given;
  } cases[] = {{"test", "test.avi"}, {"clip.avi", "clip.avi"}, {"clip.mov", "clip.mov"}};
  for (const auto& c : cases) {
    cFileDlg d(ui);
    d.DefaultExt = "avi";
    d.Filter = "AVI Files|*.avi";
    d.FileMustExist = true;  // not an open dialog: not asked for
    d.MultiSelect = true;
    ui.AnswerSave((home.path() / c.typed).string());
    std::string name = "MyAVI.avi", title;
    ASSERT_TRUE(d.ShowSaveDlg(name, title));
    EXPECT_EQ(name, (home.path() / c.given).string());
    EXPECT_EQ(title, c.given);
    EXPECT_EQ(d.FilterIndex, 1);
    const FileDialogRequest& r = ui.save_requests.back();
    EXPECT_EQ(r.default_extension, "avi");
    EXPECT_EQ(r.default_name, "MyAVI.avi");
    EXPECT_TRUE(r.overwrite_prompt);
    EXPECT_FALSE(r.must_exist);
    EXPECT_FALSE(r.multi_select);
    // FileMustExist was true, yet its bit is missing here: a save turns OverwritePrompt and
    // HideReadOnly into flags and leaves the open-only settings out.
    EXPECT_EQ(d.Flags, kOfnOverwritePrompt | kOfnHideReadOnly);
  }
  // A fresh object, so that no state left by the cases above plays a part; with OverwritePrompt
  // off, only the HideReadOnly bit remains in Flags.
  cFileDlg quiet(ui);
  quiet.OverwritePrompt = false;
  ui.AnswerSave((home.path() / "x.avi").string());
  std::string name, title;
  ASSERT_TRUE(quiet.ShowSaveDlg(name, title));
  EXPECT_FALSE(ui.save_requests.back().overwrite_prompt);
  EXPECT_EQ(quiet.Flags, kOfnHideReadOnly);
  ui.VerifyAllUsed();
}

TEST(FileDialogObject, ThePreviewDialogShowsThePictureOfTheSelectedFile) {
  TempHome home;
  ScriptedUi ui;
  Image picture;
  picture.width = 3;
  picture.height = 2;
  // One value per pixel, 3 x 2 = 6, all different, so a swapped row, column or colour channel
  // would show up in the comparison below.
  picture.pixels = {0xFF, 0xFF00, 0xFF0000, 0, 0xFFFFFF, 0x808080};
  const std::string path = (home.path() / "p.bmp").string();
  ASSERT_TRUE(ui.SaveImageFile(picture, path));
  cFileDlg d(ui);
  d.Filter = "Pictures|*.bmp";
  ui.AnswerOpen(path);
  std::string name, title;
  ASSERT_TRUE(d.ShowOpenDlgPreview(name, title));
  // Compared by address: the request points at the dialog object's own box, not at a copy, and the
  // picture can still be read from that box after the dialog has returned.
  EXPECT_EQ(ui.open_requests.back().preview_box, &d.PreviewBox());
  EXPECT_EQ(d.PreviewBox().surface().Picture().pixels, picture.pixels);
  EXPECT_EQ(title, "p.bmp");
  ui.VerifyAllUsed();
}

TEST(FileDialogObject, FileHelpersAndSpecialFolders) {
  TempHome home;
  const fs::path file = home.path() / "a b.iow";
  std::ofstream(file) << "1";
  EXPECT_TRUE(cFileDlg::ExistFile(file.string()));
  EXPECT_FALSE(cFileDlg::ExistFile((home.path() / "none.iow").string()));
  EXPECT_FALSE(cFileDlg::ExistFile(home.path().string()));  // a folder has no length
  EXPECT_EQ(cFileDlg::GetTitleOfFile(file.string()), "a b.iow");
  EXPECT_EQ(cFileDlg::GetTitleOfFile(""), "");
  // With a trailing slash nothing follows the last separator, so the title is empty rather than
  // the folder's name.
  EXPECT_EQ(cFileDlg::GetTitleOfFile(home.path().string() + "/"), "");

  // The folder has to exist before the dialog object is built: as the desktop case below shows, a
  // special folder that is missing gives an empty path.
  fs::create_directories(home.path() / "Documents");
  // Both variables must be in place before the cFileDlg below, whose constructor already fills
  // InitDirectory. They are put back in reverse order when the test ends.
  ScopedEnv h("HOME", home.path().string());
  ScopedEnv x("XDG_DOCUMENTS_DIR", "");
  ScriptedUi ui;
  cFileDlg d(ui);
  EXPECT_EQ(d.InitDirectory, (home.path() / "Documents").string());
  d.InitDirectorySpecial(kFolderProfile);
  EXPECT_EQ(d.InitDirectory, home.path().string());
  d.InitDirectorySpecial(kFolderDesktop);  // there is no desktop folder here
  EXPECT_EQ(d.InitDirectory, "");
  d.InitDirectorySpecial(12345);
  EXPECT_EQ(d.InitDirectory, "");
}

// The one extension a type names, which a save dialog adds to a name typed without one.
TEST(FileDialogObject, ATypesExtensionIsTheOneItsPatternNames) {
  // The text after the last dot counts, so "*.tar.gz" gives "gz", with its case kept as in "NC". A
  // wildcard in that part, or several patterns joined by ';', names no single extension and gives
  // an empty result.
  const std::pair<const char*, const char*> cases[] = {
      {"*.iow", "iow"}, {"*.NC", "NC"}, {"*.tar.gz", "gz"}, {"*.*", ""},   {"*", ""},
      {"*.a;*.b", ""},  {"*.t?t", ""},  {"*.", ""},         {"", ""}};
  for (const auto& [pattern, ext] : cases) EXPECT_EQ(FilterExtension(pattern), ext) << pattern;
}

}  // namespace
}  // namespace vn::test::file_dialog_test
