#include "files/dwg_exchange.h"

#include <atomic>
#include <filesystem>
#include <system_error>
#include <vector>

#include "state/form1.h"
#include "interaction/settings.h"
#include "base/runtime_error.h"
#include "files/atomic_write.h"
#include "files/file_open.h"
#include "files/undo.h"
#include "files/value_during.h"
#include "files/dxf/dxf.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "platform/error_trap.h"
#include "platform/system.h"
#include "platform/ui.h"

namespace vn {

namespace fs = std::filesystem;

namespace {

int g_timeout_ms = 100000;

[[noreturn]] void fail(const std::string& why) { RaiseError(kErrInvalidArgument, why); }

// The converter command: the setting when it names one, else "dconvertcon" beside the program.
std::string converter_command() {
  const fs::path ini = sys::ProgramFolder() / std::string(kSettingsFileName);
  const std::string named = sys::IniGet(ini, "DWG", "DwgConverter", "");
  if (!named.empty()) return named;
  return (sys::ProgramFolder() / "dconvertcon").string();
}

// A new empty folder of its own for one converter run, removed with its contents at the end, so
// that no output of an earlier run can be taken for this run's.
class WorkFolder {
 public:
  WorkFolder() {
    static std::atomic<unsigned> counter{0};
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      fs::path p = base / ("vornel-dwg-" + std::to_string(sys::MilliClock()) + "-" +
                           std::to_string(counter++));
      std::error_code ec;
      if (fs::create_directory(p, ec)) {
        path_ = p;
        return;
      }
    }
    fail("変換用の作業フォルダを作れませんでした。");
  }
  ~WorkFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void show_status(Form1& f, const char* text) {
  f.lblStatus->SetCaption(text);
}

// Runs the converter on `input` (inside a work folder) and returns the path of its output, which
// exists when this returns.
fs::path run_converter(Form1& f, const fs::path& input, bool to_dxf) {
  fs::path output = input;
  output.replace_extension(to_dxf ? ".dxf" : ".dwg");
  std::error_code ec;
  fs::remove(output, ec);
  const std::vector<std::string> argv = {converter_command(), input.string(),
                                         to_dxf ? "-dxf" : "-dwg"};
  show_status(f, "起動中");
  const sys::ProcessResult r = sys::RunProcess(argv, g_timeout_ms, input.parent_path());
  show_status(f, "終了");
  if (!r.started) fail("変換プログラムを起動できませんでした。" + r.error);
  if (r.timed_out) fail("変換プログラムが時間内に終わらなかったので止めました。");
  if (r.exit_code != 0)
    fail("変換プログラムがエラーで終わりました（終了コード" + std::to_string(r.exit_code) + "）。");
  if (!fs::is_regular_file(output, ec)) fail("変換プログラムが変換結果を書きませんでした。");
  return output;
}

// Copies `from` over `to` so that `to` is either its old self or the whole new file.
void replace_with(const fs::path& from, const fs::path& to) {
  AtomicWriteFile(to, ReadWholeFile(from));
}

void prompt_top_left(Form1& f, const std::string& text) {
  prompt_to_top_left(f);
  f.Text1->SetText(text);
}

}  // namespace

int DwgTimeoutMs() { return g_timeout_ms; }
void SetDwgTimeoutMs(int ms) { g_timeout_ms = ms > 0 ? ms : 1; }

void DwgHenkan(Form1& f, const char* path) {
  const std::string name = path ? path : "";
  const std::string ext = LastThreeLower(name);
  if (ext != "dwg" && ext != "dxf") return;
  const fs::path source(name);
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) RaiseError(kErrFileNotFound);
  const bool to_dxf = ext == "dwg";
  WorkFolder work;
  // The copy keeps the file's own name, so the converter names its output after it.
  fs::path input = work.path() / source.filename();
  input.replace_extension(to_dxf ? ".dwg" : ".dxf");
  if (const auto e = RunUnderErrorTrap(nullptr, ErrorBox::Silent(), [&] {
        replace_with(source, input);
        const fs::path output = run_converter(f, input, to_dxf);
        fs::path target = source;
        target.replace_extension(to_dxf ? ".dxf" : ".dwg");
        replace_with(output, target);
      })) {
    // The conversion command of the file menu shows no box: the prompt says what went wrong.
    prompt_top_left(f, name + "を変換できませんでした。" + e->description);
    throw *e;
  }
  prompt_top_left(f, name + (to_dxf ? "をdxfに変換" : "をdwgに変換"));
}

void DwgHozon(Form1& f) {
  const std::string target = f.FileMei;
  WorkFolder work;
  const fs::path dxf = work.path() / "F.dxf";
  f.FileMei = dxf.string();
  DxfFileHozon(f);
  const fs::path dwg = run_converter(f, dxf, false);
  replace_with(dwg, target);
  f.FileMei = target;
}

bool DwgYomikomi(Form1& f) {
  if (f.OpenFileMei.empty()) return false;
  const std::string name = f.OpenFileMei;
  std::error_code ec;
  if (!fs::is_regular_file(name, ec)) RaiseError(kErrFileNotFound);
  WorkFolder work;
  const fs::path dwg = work.path() / "F.dwg";
  replace_with(name, dwg);
  const fs::path dxf = run_converter(f, dwg, true);
  RunWithValue(f.OpenFileMei, dxf.string(), name, [&] { DxfYomikomi(f); });
  bool whole = f.DxfYomikomiHoukoku.empty();
  if (!whole && f.ui) f.ui->MsgBox(f.DxfYomikomiHoukoku);
  ZUKEITOTAL(f);
  DxfYomikomiAto(f);
  if (f.InsertKazu > 0 && !DxfInsertHaichi(f)) whole = false;
  f.Text1->SetText(name + "のファイル読み込みました。");
  cmdall_Click(f);
  f.Text1->SetText(name + "を読み込みました｡       ");
  return whole;
}

}  // namespace vn
