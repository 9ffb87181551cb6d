// The dialogs and desktop services the program asks of the windowing system.
//
// The Qt program gives the Qt implementation; headless tests give a scripted one whose answers
// the test queues and which records every message shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace vn {

class Form;
class Menu;
class PictureBox;

// Message-box styles: one button set + one icon + one default button, added together.
inline constexpr int kMbOkOnly = 0;
inline constexpr int kMbOkCancel = 1;
inline constexpr int kMbAbortRetryIgnore = 2;
inline constexpr int kMbYesNoCancel = 3;
inline constexpr int kMbYesNo = 4;
inline constexpr int kMbRetryCancel = 5;
inline constexpr int kMbCritical = 16;
inline constexpr int kMbQuestion = 32;
inline constexpr int kMbExclamation = 48;
inline constexpr int kMbInformation = 64;
inline constexpr int kMbDefaultButton2 = 256;
inline constexpr int kMbDefaultButton3 = 512;

// Message-box answers.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdAbort = 3;
inline constexpr int kIdRetry = 4;
inline constexpr int kIdIgnore = 5;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// One file type of a dialog: "部品ファイル(*.bhn)" and "*.bhn" (patterns separated by ';').
struct FileFilter {
  std::string description;
  std::string pattern;
};
// Splits the program's one-text filter form "desc/pattern/desc/pattern" into pairs.
std::vector<FileFilter> ParseFilter(const std::string& slash_separated);
// The one extension a type's pattern names, without its dot ("*.iow" gives "iow"); empty for a
// pattern of several types or with wildcards in its extension ("*.*", "*.a;*.b").
std::string FilterExtension(const std::string& pattern);

struct FileDialogRequest {
  std::string title;
  std::string folder;        // first folder; empty starts in the current folder
  std::string default_name;  // file name shown at first
  std::vector<FileFilter> filters;
  int filter_index = 1;  // 1-based
  // Open dialogs only: called with the full path whenever the selection changes to a file; the
  // preview box (when given) is shown beside the list, 320 × 240 pixels, while the dialog runs.
  std::function<void(const std::string& path)> preview;
  PictureBox* preview_box = nullptr;
  // Added (without its dot) to a typed name that has no extension; empty adds nothing.
  std::string default_extension;
  bool must_exist = true;        // open dialogs: only an existing file is taken
  bool multi_select = false;     // open dialogs: several files may be marked (the first is given)
  bool overwrite_prompt = true;  // save dialogs: a name already taken is asked about
};

// What the user chose in a file dialog.
struct FileDialogChoice {
  std::string path;      // the full path; empty when cancelled
  int filter_index = 0;  // 1-based: the file type the dialog showed when it was confirmed
};

struct ScreenMetrics {
  int width = 1920;  // pixels of the primary screen
  int height = 1080;
  int work_width = 1920;  // the screen less task bars
  int work_height = 1040;
  int caption_height = 23;     // pixels of a window's title bar
  int twips_per_pixel_x = 15;  // layout units of 1/1440 inch per pixel
  int twips_per_pixel_y = 15;
};

class Ui {
 public:
  virtual ~Ui() = default;

  // A message box: style = buttons + icon + default button; returns the answer (kIdOk...).
  // An empty title shows the program's name.
  virtual int MsgBox(const std::string& prompt, int style = kMbOkOnly,
                     const std::string& title = "") = 0;
  // An input box: the typed text, or "" when cancelled.
  virtual std::string InputBox(const std::string& prompt, const std::string& title = "",
                               const std::string& default_text = "") = 0;
  // File dialogs: the chosen full path, or "" when cancelled.
  virtual std::string OpenFile(const FileDialogRequest& request) = 0;
  virtual std::string SaveFile(const FileDialogRequest& request) = 0;
  // The same dialogs, also telling which file type the user chose. A Ui whose dialogs do not
  // tell gives the type the request offered.
  virtual FileDialogChoice OpenFileChoice(const FileDialogRequest& request) {
    return {OpenFile(request), request.filter_index};
  }
  virtual FileDialogChoice SaveFileChoice(const FileDialogRequest& request) {
    return {SaveFile(request), request.filter_index};
  }
  // Font and colour dialogs: true with the choice written back, false when cancelled.
  virtual bool ChooseFont(FontSpec& font) = 0;
  virtual bool ChooseColor(std::int32_t& color) = 0;

  // The clipboard's bitmap.
  virtual bool SetClipboardImage(const Image& image) = 0;
  virtual bool ClipboardHasImage() = 0;
  // Reads the clipboard's bitmap into `image`; false (image left alone) when it holds none.
  virtual bool GetClipboardImage(Image& image) = 0;
  virtual void ClearClipboard() = 0;

  // Bitmap files.
  virtual bool SaveImageFile(const Image& image, const std::string& path) = 0;
  virtual bool LoadImageFile(const std::string& path, Image& image) = 0;

  // Hands a finished file to the desktop, which opens it in the program the user keeps for its
  // kind (a workbook in the spreadsheet program). False when nothing could take it.
  virtual bool OpenDocument(const std::string& path) = 0;

  // The help viewer on a help file, at a keyword (empty: the index).
  virtual void ShowHelp(const std::string& file, const std::string& keyword) = 0;

  // Handles pending window events (repaints, clicks) and returns.
  virtual void DoEvents() = 0;
  // The hourglass cursor over the program's windows.
  virtual void SetBusyCursor(bool busy) = 0;

  // Windows: shows a form (builds its host window on first show); ShowModal returns when the form
  // was closed or hidden; Hide hides it; Unload closes it and drops its host window.
  virtual void Show(Form& form) = 0;
  virtual void ShowModal(Form& form) = 0;
  virtual void Hide(Form& form) = 0;
  virtual void Unload(Form& form) = 0;

  virtual ScreenMetrics Screen() = 0;

  // Pops up the items under `menu` (a menu of `form`, shown in the menu bar or not) at the
  // mouse cursor; the item the user chooses raises its Click. Returns at once: the choice, if
  // any, comes as an event of its own.
  virtual void PopupMenu(Form& form, Menu& menu) = 0;

  // Ends the program once the running handler returns: the main window has closed.
  virtual void EndProgram() = 0;
};

// The hourglass on or off; without a Ui (a test that gives none) nothing happens.
inline void SetBusyCursor(Ui* ui, bool busy) {
  if (ui != nullptr) ui->SetBusyCursor(busy);
}

// The hourglass for a scope: on from here, off however the scope ends (a refusal's early
// return, a run-time error on its way to the trap). Without a Ui it does nothing.
class [[nodiscard]] BusyCursor {
 public:
  explicit BusyCursor(Ui* ui) : ui_(ui) { SetBusyCursor(ui_, true); }
  ~BusyCursor() { SetBusyCursor(ui_, false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  Ui* ui_;
};

// Shows a form modally, its events in a queue of their own (Events::RunModal), and unloads it
// once it is closed.
void ShowModalThenUnload(Ui& ui, Form& form);

// Closes a form through the Ui; without one (a test, a window never shown) it is only made
// invisible.
void HideForm(Ui* ui, Form& form);

// Makes a window of `owner` and loads it; where there is a Ui, shows it modally and unloads it
// once it is closed. Gives the window, for what its events left in it.
template <class Window, class Owner>
std::unique_ptr<Window> LoadThenShowModal(Ui* ui, Owner& owner, void (*load)(Window&)) {
  auto w = std::make_unique<Window>(owner);
  load(*w);
  if (ui != nullptr) ShowModalThenUnload(*ui, w->form);
  return w;
}

}  // namespace vn
