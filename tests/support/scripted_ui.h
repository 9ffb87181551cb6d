// A scripted Ui for headless tests: the test queues the answers of the dialogs it expects, in
// order; every message box is recorded. A dialog without a queued answer of its kind fails the
// test (and gets Cancel, or an empty answer); answers left over fail it when the Ui is destroyed.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "support/recording_gl.h"
#include "support/recording_media.h"

namespace vn::test {

struct ShownMessage {
  std::string prompt;
  int style = 0;
  std::string title;
  int answer = 0;
};

class ScriptedUi : public Ui {
 public:
  ScriptedUi();
  ~ScriptedUi() override;

  // ---- the script
  // The next message box is answered with `answer`; when `contains` is given the prompt must
  // contain it.
  void AnswerMsgBox(int answer, const std::string& contains = "");
  // Message boxes with only an OK button need no answer unless this is set.
  bool require_ok_answers = false;
  // A dialog without an answer is cancelled without failing anything (the fuzz targets, which
  // open whatever comes and answer nothing).
  bool cancel_unexpected = false;
  void AnswerInput(const std::string& text);  // "" is a cancel
  // "" is a cancel; filter_index is the file type the user ends on (0: the one offered).
  void AnswerOpen(const std::string& path, int filter_index = 0);
  void AnswerSave(const std::string& path, int filter_index = 0);
  void AnswerFont(bool ok, const FontSpec& font = {});
  void AnswerColor(bool ok, std::int32_t color = 0);
  // What a modal form does while it is shown (set values, press buttons); the form is hidden
  // afterwards unless the script closed it.
  void AnswerModal(std::function<void(Form&)> script);
  // The same for a modal form that opens before anything already queued is asked for.
  void AnswerModalFirst(std::function<void(Form&)> script);
  // The next pop-up menu is answered by choosing its item of this caption (its Click runs once
  // the handler that popped it up returns). A pop-up without an answer is dismissed.
  void AnswerPopup(const std::string& caption);
  // Fails the test for every answer not used; clears them.
  void VerifyAllUsed();

  // ---- what happened
  std::vector<ShownMessage> messages;
  std::vector<std::string> inputs_prompts;
  std::vector<FileDialogRequest> open_requests, save_requests;
  std::vector<std::string> help_shown;
  std::vector<std::string> documents_opened;  // the files handed to the desktop, in order
  bool open_document_result = true;
  std::vector<std::string> shown_forms;
  std::vector<std::string> popups_shown;  // the names of the pop-up menus, in order
  Image clipboard;
  bool clipboard_has_image = false;
  int do_events_count = 0;
  // Runs at every DoEvents: what the user does while a long step lets events through.
  std::function<void()> on_do_events;
  bool busy = false;
  int program_ended = 0;  // how often the program was told to end
  ScreenMetrics screen;
  // The media players made while this Ui lives record their calls here.
  RecordingMediaService media;

  // ---- Ui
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
  bool ClipboardHasImage() override { return clipboard_has_image; }
  bool GetClipboardImage(Image& image) override {
    if (!clipboard_has_image) return false;
    image = clipboard;
    return true;
  }
  void ClearClipboard() override;
  bool SaveImageFile(const Image& image, const std::string& path) override;
  bool LoadImageFile(const std::string& path, Image& image) override;
  void ShowHelp(const std::string& file, const std::string& keyword) override;
  bool OpenDocument(const std::string& path) override {
    documents_opened.push_back(path);
    return open_document_result;
  }
  void DoEvents() override {
    ++do_events_count;
    if (on_do_events) on_do_events();
  }
  void SetBusyCursor(bool b) override { busy = b; }
  void Show(Form& form) override;
  void ShowModal(Form& form) override;
  void Hide(Form& form) override;
  void Unload(Form& form) override;
  ScreenMetrics Screen() override { return screen; }
  void PopupMenu(Form& form, Menu& menu) override;
  void EndProgram() override { ++program_ended; }

 private:
  struct Answer {
    enum Kind { Msg, Input, Open, Save, Font, Color, Modal, Popup } kind;
    int number = 0;
    std::string text;
    FontSpec font;
    std::function<void(Form&)> script;
  };
  bool take(Answer::Kind kind, const std::string& what, Answer& out);
  std::deque<Answer> answers_;
  // The 3D window gets recording OpenGL contexts while this Ui lives.
  std::unique_ptr<RecordingGlService> gl_;
};

// Installs recording surfaces as the surfaces of new picture boxes while it lives.
class HeadlessPlatform {
 public:
  HeadlessPlatform();
  ~HeadlessPlatform();
};

}  // namespace vn::test
