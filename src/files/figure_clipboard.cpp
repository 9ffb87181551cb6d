#include "files/figure_clipboard.h"

#include "app/form1.h"
#include "base/runtime_error.h"
#include "files/parts_library.h"
#include "model/display_pending.h"
#include "platform/system.h"

namespace vn {

void ZukeiKiritoriCopy(Form1& f) {
  try {
    BuhinFileHozon(f, (sys::ProgramFolder() / kClipboardFileName).string());
    if (f.Text1) {
      if (f.ClipMode == ClipMode::Copy) f.Text1->SetText("コピーしました");
      else if (f.ClipMode == ClipMode::Cut) f.Text1->SetText("切り取りました");
    }
    ZukeiZenPrint(f);
  } catch (const RuntimeError&) {
    // the copy ends silently
  }
}

void BuhinHarituke(Form1& f) {
  const auto clip = sys::ProgramFolder() / kClipboardFileName;
  if (!sys::FileExists(clip)) {
    if (f.lblStatus) f.lblStatus->SetCaption("ファイル無し");
    return;
  }
  f.OpenFileMei = clip.string();
  BuhinYobidashi(f);
}

}  // namespace vn
