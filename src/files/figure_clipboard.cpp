#include "files/figure_clipboard.h"

#include "state/form1.h"
#include "state/command_queries.h"
#include "base/runtime_error.h"
#include "files/parts_library.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "platform/error_trap.h"
#include "platform/system.h"

namespace vn {

void ZukeiKiritoriCopy(Form1& f) {
  // The copy ends silently on errors.
  RunUnderErrorTrap(nullptr, ErrorBox::Silent(), [&] {
    BuhinFileHozon(f, (sys::ProgramFolder() / kClipboardFileName).string());
    if (CopyingToClipboard(f)) f.Text1->SetText("コピーしました");
    else if (CuttingToClipboard(f)) f.Text1->SetText("切り取りました");
    ZukeiZenPrint(f);
  });
}

void BuhinHarituke(Form1& f) {
  const auto clip = sys::ProgramFolder() / kClipboardFileName;
  if (!sys::FileExists(clip)) {
    f.lblStatus->SetCaption("ファイル無し");
    return;
  }
  f.OpenFileMei = clip.string();
  BuhinYobidashi(f);
}

}  // namespace vn
