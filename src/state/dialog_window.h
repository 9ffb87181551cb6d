// A window the main window opens: its owner, whose state the window's controls read and write,
// and the window's own form, named as the window is.
#pragma once

#include <string>
#include <utility>

#include "platform/controls.h"

namespace vn {

struct Form1;

struct DialogWindow {
  DialogWindow(Form1& owner, std::string name) : f(owner), form(std::move(name)) {}
  Form1& f;
  Form form;
};

}  // namespace vn
