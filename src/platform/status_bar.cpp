#include "platform/status_bar.h"

#include <algorithm>
#include <utility>

#include "base/runtime_error.h"

namespace vn {

StatusBar::StatusBar(std::string name, int index)
    : Control(ControlKind::Other, std::move(name), index), panels_(1) {}

StatusBar* StatusBar::Of(Control& c) {
  return c.Kind() == ControlKind::Other ? dynamic_cast<StatusBar*>(&c) : nullptr;
}

void StatusBar::SetPanelCount(int n) {
  panels_.resize(static_cast<std::size_t>(std::max(n, 1)));
  changed(Property::Text);
}

const std::string& StatusBar::PanelText(int panel) const {
  if (panel < 1 || panel > PanelCount()) RaiseError(kErrIndexOutOfRange);
  return panels_[static_cast<std::size_t>(panel - 1)];
}

void StatusBar::SetPanelText(int panel, const std::string& text) {
  if (panel < 1 || panel > PanelCount()) RaiseError(kErrIndexOutOfRange);
  panels_[static_cast<std::size_t>(panel - 1)] = text;
  changed(Property::Text);
}

}  // namespace vn
