// The Qt implementation of the program's dialogs and desktop services, and the hosts of its
// windows.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui.h"

class QCoreApplication;
class QWidget;

namespace vn::qt {

class FormHost;

// Loads Qt's own Japanese translation into the application, so that the buttons of the file and
// message dialogs speak Japanese like the program. False when the translation is not installed.
bool InstallJapaneseTranslation(QCoreApplication& app);

// Makes new picture boxes draw on Qt surfaces and maps the Japanese font names; call once after
// the QApplication exists and before the forms are made.
void InstallQtPlatform();

class QtUi : public Ui {
 public:
  explicit QtUi(std::string program_title = "VN308");
  ~QtUi() override;

  // The host window of a form (built on first use).
  FormHost& HostOf(Form& form);
  bool HasHost(const Form& form) const;

  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text) override;
  std::string OpenFile(const FileDialogRequest& request) override;
  std::string SaveFile(const FileDialogRequest& request) override;
  FileDialogChoice OpenFileChoice(const FileDialogRequest& request) override;
  FileDialogChoice SaveFileChoice(const FileDialogRequest& request) override;
  bool ChooseFont(FontSpec& font) override;
  bool ChooseColor(std::int32_t& color) override;
  bool SetClipboardImage(const Image& image) override;
  bool ClipboardHasImage() override;
  bool GetClipboardImage(Image& image) override;
  void ClearClipboard() override;
  bool SaveImageFile(const Image& image, const std::string& path) override;
  bool LoadImageFile(const std::string& path, Image& image) override;
  bool OpenDocument(const std::string& path) override;
  void ShowHelp(const std::string& file, const std::string& keyword) override;
  void DoEvents() override;
  void SetBusyCursor(bool busy) override;
  void Show(Form& form) override;
  void ShowModal(Form& form) override;
  void Hide(Form& form) override;
  void Unload(Form& form) override;
  ScreenMetrics Screen() override;
  void PopupMenu(Form& form, Menu& menu) override;
  void EndProgram() override;

 private:
  std::string title_;
  std::map<const Form*, std::unique_ptr<FormHost>> hosts_;
  bool busy_ = false;
};

// The widget that shows picture box `box`; null when the box is on no form or its form has not
// built it.
QWidget* BoxWidget(QtUi& ui, PictureBox& box);
// `child` laid over `area` edge to edge, in the area's own layout (one is made when it has none).
void FillArea(QWidget& area, QWidget& child);

// A new widget of type W laid over picture box `box` (a video or OpenGL view drawn in the box's
// place); null when the box has no widget.
template <class W>
W* NewWidgetOver(QtUi& ui, PictureBox& box) {
  QWidget* area = BoxWidget(ui, box);
  if (area == nullptr) return nullptr;
  auto* widget = new W(area);
  FillArea(*area, *widget);
  return widget;
}

}  // namespace vn::qt
