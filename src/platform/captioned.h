// Building a form's controls: the add-and-caption step most dialogs repeat for their labels,
// buttons, options, frames and menus.
#pragma once

#include <string>
#include <utility>

#include "platform/controls.h"

namespace vn {

// Adds a control that shows a caption (a label, button, option, check box, frame or menu) to
// the form with that caption set; the form keeps it.
template <class T>
T& AddCaptioned(Form& form, std::string name, int index, const std::string& caption) {
  T& c = form.Add<T>(std::move(name), index);
  c.SetCaption(caption);
  return c;
}
template <class T>
T& AddCaptioned(Form& form, std::string name, const std::string& caption) {
  return AddCaptioned<T>(form, std::move(name), -1, caption);
}

}  // namespace vn
