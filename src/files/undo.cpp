#include "files/undo.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "interaction/command_reset.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "state/form1.h"
#include "select/erase_commands.h"
#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "files/atomic_write.h"
#include "files/file_open.h"
#include "files/iow_file.h"
#include "files/value_during.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "model/tables.h"
#include "state/state_codes.h"

namespace vn {

namespace {

void set_enabled(OptionButton* b, bool on) {
  if (b) b->SetEnabled(on);
}

// Writes snapshot UnDoNo; whatever happens, the snapshot mode is off afterwards.
void write_snapshot(Form1& f) {
  RunWithValue(f.UnDoMode, kUnDoWriting, kUnDoNormal, [&] { IowFileHozon(f); });
}

// Snapshot 1 when it is a DXF file: the snapshot's name with the DXF ending.
std::string dxf_snapshot_name() {
  std::string name = UnDoFileName(1);
  return name.substr(0, name.size() - 3) + "dxf";
}

void forget_opened_file(Form1& f) {
  if (f.UnDoOpenedLinked && !f.UnDoOpenedFile.empty()) {
    std::error_code ec;
    std::filesystem::remove(f.UnDoOpenedFile, ec);
  }
  f.UnDoOpenedFile.clear();
  f.UnDoOpenedLinked = false;
  f.UnDoOpenedDxf = false;
  f.UnDoOpenedNow = false;
}

// The first change after an open: the opened file becomes snapshot 1. False when it cannot (the
// file changed on disk since it was read, or the copy failed): the history then starts with the
// change.
bool take_in_opened_file(Form1& f) {
  namespace fs = std::filesystem;
  const std::string slot = f.UnDoOpenedDxf ? dxf_snapshot_name() : UnDoFileName(1);
  if (!f.UnDoOpenedLinked) {
    std::error_code ec;
    const bool same = fs::file_size(f.UnDoOpenedFile, ec) == f.UnDoOpenedSize && !ec &&
                      fs::last_write_time(f.UnDoOpenedFile, ec) == f.UnDoOpenedTime && !ec;
    // Whole or not at all: a copy cut short (a full disk) would be a snapshot of half a drawing.
    bool copied = same;
    if (copied) {
      try {
        AtomicFile out(slot, false);
        copied = fs::copy_file(f.UnDoOpenedFile, out.temp_path(),
                               fs::copy_options::overwrite_existing, ec) &&
                 !ec;
        if (copied) out.Commit();  // else the temporary copy goes with `out`
      } catch (const RuntimeError&) {
        copied = false;
      }
    }
    if (!copied) {
      f.UnDoOpenedFile.clear();
      return false;
    }
    f.UnDoOpenedFile = slot;
    f.UnDoOpenedLinked = true;
  }
  if (!f.UnDoOpenedDxf) {
    // A drawing file is a snapshot as it stands.
    f.UnDoOpenedFile.clear();
    f.UnDoOpenedLinked = false;
  }
  return true;
}

// Whether snapshot n may replace the drawing. A snapshot in the drawing-file format that the
// reader would not read whole is refused with the reader's box before anything of the drawing
// goes, so that a damaged snapshot never leaves a part of itself in place of the drawing (nor a
// value the drawing cannot hold). A missing one raises the open's error, also before.
bool snapshot_sound(Form1& f, int n) {
  if (n == 1 && f.UnDoOpenedDxf && !f.UnDoOpenedFile.empty()) return true;  // a DXF file
  std::string trouble = MissingFileTrouble(UnDoFileName(n));
  if (trouble.empty()) trouble = IowFileTrouble(FileView(UnDoFileName(n)).data());
  if (trouble.empty()) return true;
  if (f.ui) f.ui->MsgBox(trouble);
  return false;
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

namespace {

// Takes the snapshot of the drawing as it stands; raises what the writes raise, with the
// history as it was before.
void take_snapshot(Form1& f) {
  f.UnDoOpenedNow = false;
  if (f.UnDoKazu == 0 && !f.UnDoOpenedFile.empty() && take_in_opened_file(f)) {
    f.UnDoKazu = 1;
    f.UnDoNo = 1;
  }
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
    if (f.UnDoOpenedDxf) forget_opened_file(f);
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
}

}  // namespace

void UnDoHozon(Form1& f) {
  if (f.UnDoMode == kUnDoLoading) return;
  try {
    take_snapshot(f);
  } catch (const RuntimeError& e) {
    // The drawing itself is whole; only this step cannot be taken back. Said once, in words,
    // until a snapshot can be written again (a full or read-only folder stays so a while).
    if (!f.UnDoHozonShippai && f.ui)
      f.ui->MsgBox("元に戻すための控えをフォルダ" + sys::ProgramFolderText() +
                   "に書けません: " + e.description +
                   "\r\n書けるようになるまでの変更は「戻る」で戻せません。");
    f.UnDoHozonShippai = true;
    return;
  }
  f.UnDoHozonShippai = false;
  f.UnDoHenkouKaunta = f.HenkouKaunta;
}

void UnDoHozonIfChanged(Form1& f, double old_zukei_total) {
  const bool changed = f.ZukeiTotal != old_zukei_total || f.MojiKazu != f.MaeMojiKazu ||
                       f.HenkouKaunta != f.UnDoHenkouKaunta;
  if (f.UnDoOpenedNow) {
    // The open's own compaction: the opened file stands for this snapshot.
    f.UnDoOpenedNow = false;
    f.UnDoHenkouKaunta = f.HenkouKaunta;
  } else if (changed) {
    UnDoHozon(f);
  }
  f.MaeMojiKazu = f.MojiKazu;
}

void UnDoYomikomi(Form1& f) {
  RunWithValue(f.UnDoMode, kUnDoLoading, kUnDoNormal, [&] {
    ZenKesu(f);
    zukeibackcolorreset(f);
    const bool dxf = f.UnDoNo == 1 && f.UnDoOpenedDxf && !f.UnDoOpenedFile.empty();
    f.OpenFileMei = dxf ? f.UnDoOpenedFile : UnDoFileName(f.UnDoNo);
    FileYomikomi(f);
  });
  // The loaded drawing is the snapshot itself: no new snapshot for it.
  f.UnDoHenkouKaunta = f.HenkouKaunta;
}

void Optback_Click(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    if (f.UnDoNo == f.UnDoKazu) zukeibackcolorreset(f);
    if (f.UnDoNo < 2) return;
    if (!snapshot_sound(f, f.UnDoNo - 1)) return;
    f.UnDoNo = static_cast<std::uint8_t>(f.UnDoNo - 1);
    set_enabled(f.Optgo, true);
    UnDoYomikomi(f);
    if (f.UnDoNo == 1) set_enabled(f.Optback, false);
  });
}

void Optgo_Click(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    if (f.UnDoNo < f.UnDoKazu) {
      if (!snapshot_sound(f, f.UnDoNo + 1)) return;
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
  forget_opened_file(f);
}

bool UnDoDrawingEmpty(const Form1& f) {
  // Counted as the compaction counts: only entries of a state above 0 are entities. A new
  // drawing's tables keep a slot of state 0 (the bounds start at 1), which holds nothing.
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] > kJoutaiErased) return false;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] > kJoutaiErased) return false;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] > kJoutaiErased) return false;
  for (std::int32_t i = 1; i <= f.JMojiKazu; ++i)
    if (f.JMojiTable[i].Joutai > kJoutaiErased) return false;
  for (int kind = SunpouShurui::Horizontal; kind <= SunpouShurui::Width; ++kind)
    for (int n = 1; n <= kSunpouNumberUpper; ++n)
      if (f.SunpouHyou(kind, n).Joutai == 1) return false;
  for (int b = 1; b <= kLastUserBlock; ++b)
    if (f.Block3DTable[b].Joutai == Block3DJoutai::Shown) return false;
  return true;
}

void UnDoKeepOpenedFile(Form1& f, const std::string& path, bool dxf) {
  namespace fs = std::filesystem;
  forget_opened_file(f);
  std::error_code ec;
  f.UnDoOpenedSize = fs::file_size(path, ec);
  if (ec) return;
  f.UnDoOpenedTime = fs::last_write_time(path, ec);
  if (ec) return;
  f.UnDoOpenedDxf = dxf;
  f.UnDoOpenedNow = true;
  // A link costs nothing and keeps the file as read even when it is saved over later (a save
  // writes a new file and renames it into place). Across disks there is no link: the file is
  // then copied at the first change, if it is still the one read.
  const std::string slot = dxf ? dxf_snapshot_name() : UnDoFileName(1);
  fs::remove(slot, ec);
  fs::create_hard_link(path, slot, ec);
  if (!ec) {
    f.UnDoOpenedFile = slot;
    f.UnDoOpenedLinked = true;
  } else {
    f.UnDoOpenedFile = path;
  }
}

}  // namespace vn
