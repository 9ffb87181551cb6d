#include "files/undo.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/app_pending.h"
#include "app/form1.h"
#include "base/runtime_error.h"
#include "files/file_open.h"
#include "files/iow_file.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "model/display_pending.h"
#include "model/tables.h"
#include "select/erase_commands.h"

namespace vn {

namespace {

void set_enabled(OptionButton* b, bool on) {
  if (b) b->SetEnabled(on);
}

// Writes snapshot UnDoNo; whatever happens, the snapshot mode is off afterwards.
void write_snapshot(Form1& f) {
  f.UnDoMode = kUnDoWriting;
  try {
    IowFileHozon(f);
  } catch (...) {
    f.UnDoMode = kUnDoNormal;
    throw;
  }
  f.UnDoMode = kUnDoNormal;
}

}  // namespace

void ZUKEITOTAL(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("ZUKEITOTAL  "), [&] {
    const double t0 = f.ZukeiTotal;
    const bool moved = CompactTables(f);
    f.ZukeiTotal = static_cast<double>(f.TenSaigo) + f.SenSaigo + f.EnSaigo;
    if (moved) ZukeiZenPrint(f);
    UnDoHozonIfChanged(f, t0);
  });
}

void UnDoHozon(Form1& f) {
  if (f.UnDoMode == kUnDoLoading) return;
  const std::uint8_t old_kazu = f.UnDoKazu;
  const std::uint8_t old_no = f.UnDoNo;
  if (f.UnDoKazu < kUnDoMax) {
    f.UnDoKazu = static_cast<std::uint8_t>(f.UnDoKazu + 1);
    f.UnDoNo = f.UnDoKazu;
    try {
      write_snapshot(f);
    } catch (...) {
      f.UnDoKazu = old_kazu;
      f.UnDoNo = old_no;
      throw;
    }
    set_enabled(f.Optback, true);
  } else {
    // Drop the oldest: files 2..11 move down to 1..10, the new drawing becomes 11.
    for (int i = 1; i < kUnDoMax; ++i) {
      std::error_code ec;
      std::filesystem::rename(UnDoFileName(i + 1), UnDoFileName(i), ec);
      if (ec) {
        // Snapshots i+1.. are where they were; the history now ends at i.
        f.UnDoKazu = static_cast<std::uint8_t>(i);
        if (f.UnDoNo > f.UnDoKazu) f.UnDoNo = f.UnDoKazu;
        RaiseError(75, "パス名が無効です。");
      }
    }
    f.UnDoNo = kUnDoMax;
    try {
      write_snapshot(f);
    } catch (...) {
      f.UnDoKazu = kUnDoMax - 1;
      f.UnDoNo = kUnDoMax - 1;
      throw;
    }
  }
  f.UnDoHenkouKaunta = f.HenkouKaunta;
}

void UnDoHozonIfChanged(Form1& f, double old_zukei_total) {
  const bool changed = f.ZukeiTotal != old_zukei_total || f.MojiKazu != f.MaeMojiKazu ||
                       f.HenkouKaunta != f.UnDoHenkouKaunta;
  if (changed) UnDoHozon(f);
  f.MaeMojiKazu = f.MojiKazu;
}

void UnDoYomikomi(Form1& f) {
  f.UnDoMode = kUnDoLoading;
  try {
    ZenKesu(f);
    zukeibackcolorreset(f);
    f.OpenFileMei = UnDoFileName(f.UnDoNo);
    FileYomikomi(f);
  } catch (...) {
    f.UnDoMode = kUnDoNormal;
    throw;
  }
  f.UnDoMode = kUnDoNormal;
  // The loaded drawing is the snapshot itself: no new snapshot for it.
  f.UnDoHenkouKaunta = f.HenkouKaunta;
}

void Optback_Click(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    if (f.UnDoNo == f.UnDoKazu) zukeibackcolorreset(f);
    if (f.UnDoNo < 2) return;
    f.UnDoNo = static_cast<std::uint8_t>(f.UnDoNo - 1);
    set_enabled(f.Optgo, true);
    UnDoYomikomi(f);
    if (f.UnDoNo == 1) set_enabled(f.Optback, false);
  });
}

void Optgo_Click(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    if (f.UnDoNo < f.UnDoKazu) {
      f.UnDoNo = static_cast<std::uint8_t>(f.UnDoNo + 1);
      set_enabled(f.Optback, true);
      UnDoYomikomi(f);
      if (f.UnDoNo < f.UnDoKazu) return;
    }
    set_enabled(f.Optgo, false);
  });
}

void UnDoFilesDelete(Form1& f) {
  for (int n = 1; n <= f.UnDoKazu; ++n) {
    std::error_code ec;
    std::filesystem::remove(UnDoFileName(n), ec);  // a file already gone is passed over
  }
}

}  // namespace vn
