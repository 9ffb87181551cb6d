#include "app/shutdown.h"

#include "interaction/command_reset.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "interaction/change_count.h"
#include "state/form1.h"
#include "app/main_form.h"
#include "bom/table_editor.h"
#include "catalog/piping_palette.h"
#include "files/file_save.h"
#include "files/iow_file.h"
#include "files/undo.h"
#include "platform/system.h"
#include "platform/ui.h"

namespace vn {

bool ZukeiHozonShitsumon(const Form1& f) {
  if (f.ZukeiTotal == 0) return false;
  return f.ZukeiTotal != f.HozonZukeiTotal || f.FileMei.empty() || ZukeiHenkouAri(f);
}

namespace {

// The save dialog of the close question. A save marks the drawing saved by setting
// HozonZukeiTotal; a cancelled or failed one leaves it alone, which is how it is told apart.
bool save_before_closing(Form1& f) {
  const std::int32_t before = f.HozonZukeiTotal;
  f.HozonZukeiTotal = -1;  // no count of entities is negative
  FileHozon(f, FileHozonKind::Drawing);
  if (f.HozonZukeiTotal == -1) {
    f.HozonZukeiTotal = before;
    return false;
  }
  ZukeiHozonZumi(f);
  return true;
}

}  // namespace

void Form_QueryUnload(Form1& f, int& cancel, int /*unload_mode*/) {
  zukeibackcolorreset(f);
  if (f.ZukeiTotal == 0) return;
  bool skip_question = f.RittaiMode == RittaiMode::On && f.ZukeiTotal == 2;
  if (!skip_question && ZukeiHozonShitsumon(f) && f.ui) {
    int answer = f.ui->MsgBox("変更図形が存在します保存しますか？", kMbYesNoCancel + kMbExclamation,
                              "ＶＯＲＮＥＬ");
    if (answer == kIdCancel) {
      cancel = -1;
      return;
    }
    // A cancelled or failed save keeps the window open, so the drawing is not lost.
    if (answer == kIdYes && !save_before_closing(f)) {
      cancel = -1;
      return;
    }
  }
  IowBackupHozon(f);
}

void CloseOtherWindows(Form1& f) {
  // The program's modeless windows; the modal ones are closed before the main window can be.
  // The table editor closes as its own 終了 closes it, handing over what its mode hands over.
  if (f.HyouWindow && f.HyouHyoujiChuu == -1) mnuExit_Click(*f.HyouWindow);
  f.HyouWindow.reset();
  HaikanPaletteClose(f);
}

void Form_Unload(Form1& f) {
  // The wheel goes first, so no wheel step reaches the program while it closes.
  f.Closing = true;
  f.form.MouseWheel = nullptr;
  f.form.MouseDown = nullptr;
  UnDoWriterWait(f);  // a snapshot still being written lands before the files go
  for (int n = 1; n <= f.UnDoKazu; ++n) sys::DeleteFile(UnDoFileName(n));
  if (f.UnDoOpenedLinked) sys::DeleteFile(f.UnDoOpenedFile);
  // A start-up that stopped half-way did not read every setting: keep the file as it is.
  if (f.Form1LoadStage == LoadStage::kComplete) {
    std::string file = AppPathGet() + std::string(kSettingsFileName);
    SetINIValue(std::to_string(f.NcKishu), "SENTAK", "Vurev", file);
    SetINIValue(std::to_string(f.BackupNo), "BACKUPNO", "BACKUP", file);
  }
  CloseOtherWindows(f);
  // The main window is the program: with it gone, the program ends, whether the close box or
  // the menu's 終了 closed it.
  if (f.ui) f.ui->EndProgram();
}

}  // namespace vn
