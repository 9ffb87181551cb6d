#include "platform/ui.h"

#include "platform/controls.h"
#include "platform/file_dialog.h"

namespace vn {

std::vector<FileFilter> ParseFilter(const std::string& text) { return SplitFilter(text, "/"); }

std::string FilterExtension(const std::string& pattern) {
  const std::size_t dot = pattern.rfind('.');
  if (dot == std::string::npos || pattern.find(';') != std::string::npos) return {};
  const std::string ext = pattern.substr(dot + 1);
  if (ext.empty() || ext.find_first_of("*?") != std::string::npos) return {};
  return ext;
}

void ShowModalThenUnload(Ui& ui, Form& form) {
  Events::RunModal([&] { ui.ShowModal(form); });
  ui.Unload(form);
}

void HideForm(Ui* ui, Form& form) {
  if (ui != nullptr) ui->Hide(form);
  else form.SetVisible(false);
}

}  // namespace vn
