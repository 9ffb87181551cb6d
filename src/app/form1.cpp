#include "app/form1.h"

namespace vn {

Form1::Form1() {
  // The file commands keep their own handles of the main window's controls.
  FileCommandControls& files = *this;
  files.MainForm = &form;
  files.Text1 = MainFormControls::Text1;
  files.lblStatus = MainFormControls::lblStatus;
  files.Optback = MainFormControls::Optback;
  files.Optgo = MainFormControls::Optgo;
  files.Optclear = MainFormControls::Optclear;
  files.Commandjibairitu = MainFormControls::Commandjibairitu;
}

Form1::~Form1() = default;

}  // namespace vn
