// The status bar control: a row of text panels along the bottom of a window. Panels are numbered
// from 1, as the program names them.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"

namespace vn {

class StatusBar : public Control {
 public:
  explicit StatusBar(std::string name, int index = -1);
  // The status bar of a control (null for any other control).
  static StatusBar* Of(Control& c);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  void SetPanelCount(int n);
  // A panel's text; a panel outside 1..PanelCount raises run-time error 9.
  const std::string& PanelText(int panel) const;
  void SetPanelText(int panel, const std::string& text);
  bool CanFocus() const override { return false; }

 private:
  std::vector<std::string> panels_;
};

}  // namespace vn
