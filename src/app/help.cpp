#include "app/help.h"

#include "state/form1.h"
#include "app/main_form.h"
#include "platform/ui.h"

namespace vn {

void mnuhelp_Click(Form1& f) {
  if (f.ui) f.ui->ShowHelp(HelpFilePath(), "");
}

}  // namespace vn
