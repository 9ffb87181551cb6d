// A frame's option buttons in one column: the step the dialogs with named option frames share.
#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>

#include "platform/controls.h"

namespace vn {

// A frame's options, each its name and caption, in the order they stand from the top.
using OptionColumn = std::span<const std::pair<const char*, const char*>>;

// Adds the options to the form inside the frame, one under another from `top` (20 pixels apart,
// 8 from the frame's left edge, `width` wide and 18 high), and keeps each in `into` under its
// name. The option at `selected` is chosen (-1: none). With `tab`, each takes the next tab
// index from it; without, the options keep the tab order the form gives them.
inline void AddOptionColumn(Form& form, Frame& frame, OptionColumn options, int top, int width,
                            int selected, std::map<std::string, OptionButton*>& into,
                            int* tab = nullptr) {
  int i = 0;
  for (const auto& [name, caption] : options) {
    OptionButton& o = form.Add<OptionButton>(name);
    o.SetContainer(&frame);
    o.SetCaption(caption);
    o.Move(8, top + 20 * i, width, 18);
    if (tab != nullptr) o.SetTabIndex((*tab)++);
    if (i == selected) o.SetValue(true);
    into[name] = &o;
    ++i;
  }
}

}  // namespace vn
