#include "files/file_save.h"

#include <filesystem>
#include <string>
#include <vector>

#include "base/stored_flag.h"
#include "interaction/command_reset.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "interaction/change_count.h"
#include "state/form1.h"
#include "base/ascii.h"
#include "base/cp932.h"
#include "base/runtime_error.h"
#include "base/scoped_set.h"
#include "files/atomic_write.h"
#include "files/dxf/dxf.h"
#include "files/dwg_exchange.h"
#include "files/file_open.h"
#include "files/iow_file.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/system.h"
#include "platform/ui.h"

namespace vn {

namespace {

constexpr const char* kCannotSave = "保存できませんでした｡";

void set_text1(Form1& f, const std::string& text) {
  f.Text1->SetText(text);
}
void set_caption(Form1& f, const std::string& caption) {
  if (f.MainForm) f.MainForm->SetCaption(caption);
}
void clear_status(Form1& f) {
  f.lblStatus->SetCaption("");
}

// Splits the "desc|pattern|desc|pattern" filter form (a trailing "|" allowed).
std::vector<FileFilter> bar_filters(const std::string& s) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at <= s.size()) {
    std::size_t bar = s.find('|', at);
    if (bar == std::string::npos) bar = s.size();
    parts.push_back(s.substr(at, bar - at));
    at = bar + 1;
  }
  std::vector<FileFilter> out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    if (!parts[i].empty()) out.push_back({parts[i], parts[i + 1]});
  return out;
}

std::string save_dialog(Form1& f, const char* filter) {
  FileDialogRequest req;
  req.title = "ファイルを保存";
  req.filters = bar_filters(filter);
  SaveDialogAtDrawing(req, f.FileMei);
  return f.ui ? f.ui->SaveFile(req) : std::string();
}

// Why a save failed, in words: the file-system errors the writers raise, each with the file or
// folder it concerns.
std::string save_failure_reason(const std::string& name, const RuntimeError& e) {
  const std::filesystem::path path(name);
  std::string folder = path.parent_path().string();
  if (folder.empty()) folder = ".";
  switch (e.number) {
    case kErrPathNotFound: return "保存先のフォルダ「" + folder + "」がありません。";
    case 61: return "保存先（" + folder + "）のディスクの空き容量が足りません。";
    case 57: return "保存先（" + folder + "）への書き込み中に装置のエラーが起きました。";
    case 70: return "このファイルかフォルダ「" + folder + "」には書き込めません。";
    case 75: return "ファイル名が無効です。";
    default: return e.description;
  }
}

// The box of a save that failed: which file, why, and that nothing was put in its place.
std::string save_failed_box(const std::string& name, const RuntimeError& e) {
  std::error_code ec;
  const bool there = !name.empty() && std::filesystem::exists(name, ec);
  return (name.empty() ? std::string("図面") : name) + "を保存できませんでした。" +
         save_failure_reason(name, e) +
         (there ? "元のファイルはそのままです。" : "");
}

// The box of a save's trap: the plain run-time box before a name is chosen, the save's own
// after. `name` is read when the box is shown.
ErrorBoxFormatter save_box(const std::string& name) {
  return [&name](const RuntimeError& e) {
    return name.empty() ? ErrorBoxTextNoTag(e) : save_failed_box(name, e);
  };
}

bool is_nc_name(const std::string& name) {
  const std::string ext = LastThreeLower(name);
  return ext.substr(ext.size() >= 2 ? ext.size() - 2 : 0) == "nc" || ext == "dat" || ext == "nwd";
}

// Runs a writer that writes FileMei with FileMei set to `name`; on failure FileMei is what it
// was before.
template <class Writer>
void write_as(Form1& f, const std::string& name, Writer writer) {
  const std::string old = f.FileMei;
  f.FileMei = name;
  try {
    writer();
  } catch (...) {
    f.FileMei = old;
    throw;
  }
}

// The writer for a drawing-type extension; false when the program does not write that type.
bool write_drawing(Form1& f, const std::string& name) {
  const std::string ext = LastThreeLower(name);
  if (ext == "dxf") {
    write_as(f, name, [&] { DxfFileHozon(f); });
  } else if (ext == "iow") {
    write_as(f, name, [&] { IowFileHozon(f); });
  } else if (ext == "dwg") {
    const std::string old = f.FileMei;
    write_as(f, name, [&] { DwgHozon(f); });
    if (LastThreeLower(f.FileMei) != "dwg") {
      f.FileMei = old;  // the conversion failed and left its working name
      RaiseError(75, kCannotSave);
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

void SaveDialogAtDrawing(FileDialogRequest& req, const std::string& drawing) {
  if (drawing.empty()) return;  // never saved: the dialog starts in the current folder
  const std::filesystem::path path(drawing);
  req.folder = path.parent_path().string();
  const std::string ext = LowerAscii(path.extension().string());
  std::string name = path.filename().string();
  int offered = 0;
  for (std::size_t i = 0; i < req.filters.size() && ext.size() > 1; ++i) {
    if (LowerAscii(req.filters[i].pattern) == "*" + ext) {
      offered = static_cast<int>(i) + 1;
      break;
    }
  }
  if (offered > 0) {
    req.filter_index = offered;
  } else if (!req.filters.empty()) {
    // A type the dialog does not write (a DXF drawing saved as a solid file, a drawing saved
    // as an NC program): the drawing's name with the first type's extension.
    const std::string ext_offered = FilterExtension(req.filters.front().pattern);
    if (!ext_offered.empty()) name = path.stem().string() + "." + ext_offered;
  }
  req.default_name = name;
}

void FileHozon(Form1& f, std::uint8_t kind) {
  std::string name;
  // Before a name is chosen, an error is the plain run-time box; after, the save's own.
  const ErrorBoxFormatter box = save_box(name);
  if (RunUnderErrorTrap(f.ui, box, [&] {
        prompt_to_top_left(f);
        const char* filter =
            f.RittaiMode != RittaiMode::Off ? "iowファイル(*.iow)|*.iow"
            : kind == FileHozonKind::Nc
                ? "NCファイル(*.NC)|*.NC|NWDファイル(*.NWD)|*.NWD|DATファイル（*.DAT)|*.DAT"
                : "DXFファイル（*.dxf)|*.dxf|iowファイル(*.iow)|*.iow|DWGファイル（*.dwg)|*.dwg|"
                  "NCファイル(*.NC)|*.NC|bmpファイル(*.bmp)|*.bmp";
        name = save_dialog(f, filter);
        if (name.empty()) return;  // cancelled: nothing written, nothing changed

        const std::string ext = LastThreeLower(name);
        if (write_drawing(f, name)) {
          set_caption(f, MainCaption(f.FileMei));
        } else if (is_nc_name(name)) {
          if (!(f.Up.NcPathKazuOf(f) > 0)) {
            set_text1(f, "NCファイルデータがありません");
            return;
          }
          bool written = false;
          const std::string drawing = f.FileMei;
          write_as(f, name, [&] { written = NcFileHozon(f); });
          if (!written) {
            f.FileMei = drawing;  // nothing was saved: the prompt says why
            return;
          }
          const std::string nc_name = f.Up.NcNamaeOf(f);
          if (!nc_name.empty())
            set_text1(f,
                      f.FileMei + "を保存しました。" + "NCファイルの名前は" + nc_name + "です。");
          else set_text1(f, f.FileMei + "を保存しました。");
          // An NC program is not the drawing: the drawing has no file name afterwards and is not
          // counted as saved; the caption says so.
          f.FileMei.clear();
          set_caption(f, MainCaption(f.FileMei));
          return;
        } else if (ext == "bmp") {
          // The clipboard's picture, not the drawing: the drawing keeps its name and stays
          // unsaved, so that closing still offers to save it.
          Image picture;
          if (f.ui == nullptr || !f.ui->GetClipboardImage(picture) || picture.empty()) {
            set_text1(f, kCannotSave);
            return;
          }
          if (!f.ui->SaveImageFile(picture, name)) RaiseError(75, kCannotSave);
          clear_status(f);
          set_text1(f, name + "を保存しました。");
          ZukeiZenPrint(f);
          return;
        } else {
          set_text1(f, kCannotSave);  // a type the program does not write
          return;
        }
        clear_status(f);
        set_text1(f, f.FileMei + "を保存しました。");
        ZukeiZenPrint(f);
        f.HozonZukeiTotal = static_cast<std::int32_t>(f.ZukeiTotal);
        ZukeiHozonZumi(f);
      })) {
    if (!name.empty()) set_text1(f, name + "を保存しませんでした");
  }
}

void UwagakiHozon(Form1& f) {
  std::string name = f.FileMei;
  // A failed write says which file and why, as the save under a name does.
  const ErrorBoxFormatter box = save_box(name);
  if (RunUnderErrorTrap(f.ui, box, [&] {
        zukeibackcolorreset(f);
        Text1Kakudai(f);
        const char* done = "を上書き保存しました。";
        if (f.FileMei.empty()) {
          name = save_dialog(f, "DXFファイル（*.dxf)|*.dxf|IOWファイル(*.iow)|*.iow|");
          if (name.empty()) return;  // cancelled: the drawing stays unsaved
          done = "を保存しました。";
        }
        if (!write_drawing(f, name)) {
          set_text1(f, kCannotSave);
          return;
        }
        set_text1(f, f.FileMei + done);
        f.HozonZukeiTotal = static_cast<std::int32_t>(f.ZukeiTotal);
        ZukeiHozonZumi(f);
      })) {
    set_text1(f, name + "を保存しませんでした");
  }
}

bool IowHozon3D(Form1& f) {
  std::string name;
  bool written = false;
  const ErrorBoxFormatter box = save_box(name);
  if (RunUnderErrorTrap(f.ui, box, [&] {
        zukeibackcolorreset(f);
        name = save_dialog(f, "iowファイル(*.iow)|*.iow");
        if (name.empty()) return;
        if (LastThreeLower(name) != "iow") {
          set_text1(f, kCannotSave);
          return;
        }
        write_as(f, name, [&] { IowFileHozon(f); });
        written = true;
        set_caption(f, MainCaption(f.FileMei));
        clear_status(f);
        set_text1(f, f.FileMei + "を保存しました。");
        ZukeiZenPrint(f);
      })) {
    if (!name.empty()) set_text1(f, name + "を保存しませんでした");
  }
  return written;
}

bool NcFileHozon(Form1& f) {
  const ScopeExit default_cursor([&f] {
    SetBusyCursor(f.ui, false);
  });
  std::vector<std::string> lines;
  try {
    lines = f.Up.NcProgramBuild(f);
  } catch (const NcProgramFailed&) {
    set_text1(f, f.FileMei + "を保存しませんでした");
    return false;
  }
  if (f.Up.NcPathKazuOf(f) < 1) {
    set_text1(f, "NCデータがありません");
    return false;
  }
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) break;  // the program ends at its first empty line
    text += Utf8ToCp932(line);
    text += "\r\n";
  }
  // A machine fed an empty file does nothing: a writer that wrote nothing saves nothing.
  if (text.empty()) RaiseError(kErrInvalidArgument, "NCプログラムがありません。");
  RefuseReadOnlyTarget(f.FileMei);
  AtomicWriteFile(f.FileMei, text);
  return true;
}

void IowBackupHozon(Form1& f) {
  f.BackupYoukyuu = StoredFlag::On;
  // The backup goes into the program folder under the time of writing.
  const ErrorBoxFormatter box = [](const RuntimeError& e) {
    return "終了時の控えの図面を保存できませんでした。" +
           save_failure_reason(sys::ProgramFolderText() + "backup.iow", e);
  };
  if (RunUnderErrorTrap(f.ui, box, [&] { IowFileHozon(f); })) {
    f.BackupYoukyuu = 0;
  }
}

}  // namespace vn
