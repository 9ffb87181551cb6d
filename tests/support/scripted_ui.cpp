#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/controls.h"
#include "support/recording_surface.h"

namespace vn::test {

namespace {
const char* kind_name(int k) {
  static const char* names[] = {"message box", "input box",     "open dialog", "save dialog",
                                "font dialog", "colour dialog", "modal form",  "pop-up menu"};
  return names[k];
}
}  // namespace

ScriptedUi::ScriptedUi() : gl_(std::make_unique<RecordingGlService>()) {}

ScriptedUi::~ScriptedUi() { VerifyAllUsed(); }

void ScriptedUi::AnswerMsgBox(int answer, const std::string& contains) {
  Answer a{Answer::Msg};
  a.number = answer;
  a.text = contains;
  answers_.push_back(a);
}
void ScriptedUi::AnswerInput(const std::string& text) {
  Answer a{Answer::Input};
  a.text = text;
  answers_.push_back(a);
}
void ScriptedUi::AnswerOpen(const std::string& path, int filter_index) {
  Answer a{Answer::Open};
  a.text = path;
  a.number = filter_index;
  answers_.push_back(a);
}
void ScriptedUi::AnswerSave(const std::string& path, int filter_index) {
  Answer a{Answer::Save};
  a.text = path;
  a.number = filter_index;
  answers_.push_back(a);
}
void ScriptedUi::AnswerFont(bool ok, const FontSpec& font) {
  Answer a{Answer::Font};
  a.number = ok;
  a.font = font;
  answers_.push_back(a);
}
void ScriptedUi::AnswerColor(bool ok, std::int32_t color) {
  Answer a{Answer::Color};
  a.number = ok;
  a.text = std::to_string(color);
  answers_.push_back(a);
}
void ScriptedUi::AnswerModal(std::function<void(Form&)> script) {
  Answer a{Answer::Modal};
  a.script = std::move(script);
  answers_.push_back(a);
}

void ScriptedUi::AnswerModalFirst(std::function<void(Form&)> script) {
  Answer a{Answer::Modal};
  a.script = std::move(script);
  answers_.push_front(a);
}

void ScriptedUi::VerifyAllUsed() {
  for (auto& a : answers_)
    ADD_FAILURE() << "the expected " << kind_name(a.kind) << " was not shown"
                  << (a.text.empty() ? "" : " (" + a.text + ")");
  answers_.clear();
}

bool ScriptedUi::take(Answer::Kind kind, const std::string& what, Answer& out) {
  if (answers_.empty() || answers_.front().kind != kind) {
    if (cancel_unexpected) return false;
    ADD_FAILURE() << "unexpected " << kind_name(kind) << ": " << what
                  << (answers_.empty()
                          ? ""
                          : std::string(" (expected a ") + kind_name(answers_.front().kind) + ")");
    return false;
  }
  out = answers_.front();
  answers_.pop_front();
  return true;
}

int ScriptedUi::MsgBox(const std::string& prompt, int style, const std::string& title) {
  ShownMessage m{prompt, style, title, kIdOk};
  int buttons = style & 7;
  bool queued = !answers_.empty() && answers_.front().kind == Answer::Msg;
  if (buttons == kMbOkOnly && !require_ok_answers && !queued) {
    messages.push_back(m);
    return kIdOk;
  }
  Answer a{Answer::Msg};
  if (!take(Answer::Msg, prompt, a)) {
    m.answer = buttons == kMbOkOnly ? kIdOk : (buttons == kMbYesNo ? kIdNo : kIdCancel);
    messages.push_back(m);
    return m.answer;
  }
  if (!a.text.empty() && prompt.find(a.text) == std::string::npos)
    ADD_FAILURE() << "message box \"" << prompt << "\" does not contain \"" << a.text << "\"";
  m.answer = a.number;
  messages.push_back(m);
  return a.number;
}

std::string ScriptedUi::InputBox(const std::string& prompt, const std::string&,
                                 const std::string&) {
  inputs_prompts.push_back(prompt);
  Answer a{Answer::Input};
  return take(Answer::Input, prompt, a) ? a.text : "";
}

std::string ScriptedUi::OpenFile(const FileDialogRequest& request) {
  return OpenFileChoice(request).path;
}

std::string ScriptedUi::SaveFile(const FileDialogRequest& request) {
  return SaveFileChoice(request).path;
}

FileDialogChoice ScriptedUi::OpenFileChoice(const FileDialogRequest& request) {
  open_requests.push_back(request);
  Answer a{Answer::Open};
  if (!take(Answer::Open, request.title, a)) return {};
  if (!a.text.empty() && request.preview) request.preview(a.text);
  return {a.text, a.text.empty() ? 0 : a.number > 0 ? a.number : request.filter_index};
}

FileDialogChoice ScriptedUi::SaveFileChoice(const FileDialogRequest& request) {
  save_requests.push_back(request);
  Answer a{Answer::Save};
  if (!take(Answer::Save, request.title, a)) return {};
  return {a.text, a.text.empty() ? 0 : a.number > 0 ? a.number : request.filter_index};
}

bool ScriptedUi::ChooseFont(FontSpec& font) {
  Answer a{Answer::Font};
  if (!take(Answer::Font, font.name, a) || !a.number) return false;
  font = a.font;
  return true;
}

bool ScriptedUi::ChooseColor(std::int32_t& color) {
  Answer a{Answer::Color};
  if (!take(Answer::Color, "", a) || !a.number) return false;
  color = std::stoi(a.text);
  return true;
}

bool ScriptedUi::SetClipboardImage(const Image& image) {
  clipboard = image;
  clipboard_has_image = !image.empty();
  return clipboard_has_image;
}

void ScriptedUi::ClearClipboard() {
  clipboard = {};
  clipboard_has_image = false;
}

// A plain 24-bit bitmap file, enough for the tests' round trips.
bool ScriptedUi::SaveImageFile(const Image& image, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out || image.empty()) return false;
  int row = (image.width * 3 + 3) & ~3;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 255));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(char(v & 255));
    out.put(char(v >> 8));
  };
  out.put('B');
  out.put('M');
  u32(54 + row * image.height);
  u32(0);
  u32(54);
  u32(40);
  u32(image.width);
  u32(image.height);
  u16(1);
  u16(24);
  u32(0);
  u32(row * image.height);
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      std::int32_t c = image.at(x, y);
      out.put(char((c >> 16) & 255));
      out.put(char((c >> 8) & 255));
      out.put(char(c & 255));
    }
    for (int p = image.width * 3; p < row; ++p) out.put(0);
  }
  return bool(out);
}

bool ScriptedUi::LoadImageFile(const std::string& path, Image& image) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  unsigned char h[54];
  if (!in.read(reinterpret_cast<char*>(h), 54) || h[0] != 'B' || h[1] != 'M') return false;
  auto u32 = [&](int o) {
    return std::uint32_t(h[o] | h[o + 1] << 8 | h[o + 2] << 16 | h[o + 3] << 24);
  };
  int w = int(u32(18)), hgt = int(u32(22));
  if (w <= 0 || hgt <= 0 || h[28] != 24) return false;
  int row = (w * 3 + 3) & ~3;
  image.width = w;
  image.height = hgt;
  image.pixels.assign(size_t(w) * hgt, 0);
  std::vector<unsigned char> buf(row);
  for (int y = hgt - 1; y >= 0; --y) {
    if (!in.read(reinterpret_cast<char*>(buf.data()), row)) return false;
    for (int x = 0; x < w; ++x)
      image.pixels[size_t(y) * w + x] = buf[x * 3 + 2] | buf[x * 3 + 1] << 8 | buf[x * 3] << 16;
  }
  return true;
}

void ScriptedUi::ShowHelp(const std::string& file, const std::string& keyword) {
  help_shown.push_back(file + "|" + keyword);
}

void ScriptedUi::Show(Form& form) {
  shown_forms.push_back(form.Name());
  form.SetVisible(true);
}

void ScriptedUi::ShowModal(Form& form) {
  shown_forms.push_back(form.Name());
  form.SetVisible(true);
  Answer a{Answer::Modal};
  if (take(Answer::Modal, form.Name(), a) && a.script) Events::Run([&] { a.script(form); });
  form.SetVisible(false);
}

void ScriptedUi::AnswerPopup(const std::string& caption) {
  Answer a{Answer::Popup};
  a.text = caption;
  answers_.push_back(a);
}

void ScriptedUi::PopupMenu(Form& form, Menu& menu) {
  popups_shown.push_back(menu.Name());
  if (answers_.empty() || answers_.front().kind != Answer::Popup) return;  // dismissed
  const Answer a = answers_.front();
  answers_.pop_front();
  for (const auto& c : form.Controls()) {
    if (c->Kind() != ControlKind::Menu) continue;
    auto* item = static_cast<Menu*>(c.get());
    if (item->ParentMenu() != &menu || item->Caption() != a.text) continue;
    if (item->Enabled() && item->Click) Events::Post(item->Click);
    return;
  }
  ADD_FAILURE() << "the pop-up " << menu.Name() << " has no item " << a.text;
}

void ScriptedUi::Hide(Form& form) { form.SetVisible(false); }
void ScriptedUi::Unload(Form& form) { form.SetVisible(false); }

HeadlessPlatform::HeadlessPlatform() {
  SetSurfaceMaker([] { return std::make_unique<RecordingSurface>(); });
}
HeadlessPlatform::~HeadlessPlatform() { SetSurfaceMaker(nullptr); }

}  // namespace vn::test
