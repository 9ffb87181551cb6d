// The splash window: shows the program's name and version while the main window loads, then
// closes; a key or a click on it closes it at once.
#pragma once

#include <functional>

#include "platform/controls.h"

namespace vn {

struct Form1;
class Ui;

inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 8;

struct SplashForm {
  SplashForm();
  Form form{"frmSplash"};
  Frame* Frame1 = nullptr;  // covers the whole window
  Label* lblCompanyProduct = nullptr;
  Label* lblProductName = nullptr;
  Label* lblVersion = nullptr;
  bool closed = false;
  Ui* ui = nullptr;
};

// The splash's own load: captions, then closing on a key or a click.
void frmSplash_Load(SplashForm& s);

// The start of the program: the splash is shown and painted, the main window is created and
// loaded (Form_Load), then shown maximised, and the splash closes (unless a key or a click
// closed it already).
void RunStartSequence(Ui& ui, SplashForm& splash, Form1& f);

}  // namespace vn
