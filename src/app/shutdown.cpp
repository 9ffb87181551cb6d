#include "app/shutdown.h"

#include <filesystem>

#include "app/form1.h"
#include "app/pending_hooks.h"
#include "app/settings.h"
#include "app/startup_rules.h"
#include "platform/system.h"
#include "platform/ui.h"

namespace vn {

bool ZukeiHozonShitsumon(const Form1& f) {
  if (f.ZukeiTotal == 0) return false;
  return f.ZukeiTotal != f.HozonZukeiTotal || f.FileMei.empty() || ZukeiHenkouAri(f);
}

void Form_QueryUnload(Form1& f, int& cancel, int /*unload_mode*/) {
  zukeibackcolorreset(f);
  if (f.ZukeiTotal == 0) return;
  bool skip_question = f.RittaiMode == 1 && f.ZukeiTotal == 2;
  if (!skip_question && ZukeiHozonShitsumon(f) && f.ui) {
    int answer = f.ui->MsgBox("変更図形が存在します保存しますか？", kMbYesNoCancel + kMbExclamation,
                              "ＶＯＲＮＥＬ");
    if (answer == kIdCancel) {
      cancel = -1;
      return;
    }
    if (answer == kIdYes) {
      // A cancelled or failed save keeps the window open, so the drawing is not lost.
      std::uint64_t saves = f.HozonKaisuu;
      FileHozon(f, 0);
      if (f.HozonKaisuu == saves) {
        cancel = -1;
        return;
      }
    }
  }
  f.BackupYoukyuu = -1;
  IowFileHozon(f);
}

void Form_Unload(Form1& f) {
  // The wheel goes first, so no wheel step reaches the program while it closes.
  f.Closing = true;
  f.form.MouseWheel = nullptr;
  std::filesystem::path folder = sys::ProgramFolder();
  long long pid = CurrentProcessId();
  for (int n = 1; n <= f.UnDoKazu; ++n) sys::DeleteFile(folder / UndoSnapshotName(pid, n));
  // A start-up that stopped half-way did not read every setting: keep the file as it is.
  if (f.Form1LoadStage == LoadStage::kComplete) {
    std::string file = AppPathGet() + std::string(kSettingsFileName);
    SetINIValue(std::to_string(f.NcKishu), "SENTAK", "Vurev", file);
    SetINIValue(std::to_string(f.BackupNo), "BACKUPNO", "BACKUP", file);
  }
  CloseOtherWindows(f);
}

}  // namespace vn
