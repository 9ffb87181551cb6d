// An open or save dialog as one object: the caller sets its properties, shows one of the three
// dialogs with a file name and a file title, and reads back the chosen path, its title, the file
// type that was chosen and the flags. The object remembers its last choice: a second dialog of
// the same object starts at the file chosen before and offers only the type chosen before.
//
// The dialogs themselves are the Ui's; this class only builds the request and reads the answer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/ui.h"

namespace vn {

// The flags of the dialog record, as they are built and returned.
inline constexpr std::int32_t kOfnReadOnly = 0x1;
inline constexpr std::int32_t kOfnOverwritePrompt = 0x2;
inline constexpr std::int32_t kOfnHideReadOnly = 0x4;
inline constexpr std::int32_t kOfnEnableHook = 0x20;
inline constexpr std::int32_t kOfnEnableTemplate = 0x40;
inline constexpr std::int32_t kOfnAllowMultiSelect = 0x200;
inline constexpr std::int32_t kOfnFileMustExist = 0x1000;

// Special folders by their shell numbers.
inline constexpr int kFolderDesktop = 0;
inline constexpr int kFolderDocuments = 5;
inline constexpr int kFolderDesktopDirectory = 16;
inline constexpr int kFolderProfile = 40;

// A filter text's pairs: descriptions and patterns alternate between the separator characters.
std::vector<FileFilter> SplitFilter(const std::string& text, std::string_view separators);
// The dialog object's filter text: separated by ':', '|' or NUL characters.
std::vector<FileFilter> SplitFilterPairs(const std::string& filter);

class cFileDlg {
 public:
  explicit cFileDlg(Ui& ui);
  ~cFileDlg();
  cFileDlg(const cFileDlg&) = delete;
  cFileDlg& operator=(const cFileDlg&) = delete;

  bool FileMustExist = true;
  bool MultiSelect = false;
  bool HideReadOnly = true;
  // "BMP Files|*.bmp:DIB Files|*.dib"; after a confirmed dialog the chosen pair alone, its
  // description and pattern separated by a NUL character.
  std::string Filter;
  int FilterIndex = 0;  // 1-based; after a dialog the chosen one (cancelled: -1, save: 0)
  // Where the dialog starts: a folder, or after a confirmed dialog the full path of the chosen
  // file (its folder is where the next dialog starts).
  std::string InitDirectory;
  std::string DlgTitle;    // empty: the program's own caption
  std::string DefaultExt;  // without its dot: "avi"
  std::int32_t Flags = 0;  // further flags; after a dialog, those it was shown with
  bool OverwritePrompt = true;

  // Set by an open dialog when the user asked for the file read-only (the dialogs here offer no
  // such choice, so it stays as it was).
  bool ReadOnly() const { return read_only_; }
  // Sets InitDirectory to a special folder, or to "" when there is no such folder here.
  void InitDirectorySpecial(int folder);

  // The dialogs: true when the user confirmed, with the chosen full path in `file_name` and its
  // name without the folder in `file_title`; false when cancelled (both then empty). The names
  // given are what the dialog shows at first.
  bool ShowOpenDlg(std::string& file_name, std::string& file_title);
  // The open dialog with a picture of the file the selection is on beside the list.
  bool ShowOpenDlgPreview(std::string& file_name, std::string& file_title);
  bool ShowSaveDlg(std::string& file_name, std::string& file_title);

  // True when the file's length can be read: it exists and is a file.
  static bool ExistFile(const std::string& path);
  // The file's name as a dialog shows it (without its folder); "" for a path that names none.
  static std::string GetTitleOfFile(const std::string& path);

  // The picture box of the preview dialog.
  PictureBox& PreviewBox() { return *preview_box_; }

 private:
  enum class Kind { Open, OpenPreview, Save };
  bool show(Kind kind, std::string& file_name, std::string& file_title);
  Ui& ui_;
  bool read_only_ = false;
  std::unique_ptr<Form> preview_form_;
  PictureBox* preview_box_ = nullptr;
};

}  // namespace vn
