#include "app/help.h"

#include "state/form1.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "platform/system.h"
#include "platform/ui.h"

namespace vn {

void mnuhelp_Click(Form1& f) {
  if (!f.ui) return;
  const std::string file = HelpFilePath();
  // Said in words: a viewer handed a missing file shows no more than its path, or nothing.
  if (!sys::FileExists(file)) {
    f.ui->MsgBox(std::string(kHelpMissing) + file, kMbExclamation, kProgramTitle);
    return;
  }
  f.ui->ShowHelp(file, "");
}

}  // namespace vn
