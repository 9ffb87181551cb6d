#include "files/file_open.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "interaction/change_count.h"
#include "interaction/command_reset.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "select/groups.h"
#include "base/ascii.h"
#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "files/atomic_write.h"
#include "files/dxf/dxf.h"
#include "files/dwg_exchange.h"
#include "files/file_preview.h"
#include "files/iow_file.h"
#include "files/nc_text.h"
#include "files/text_kind.h"
#include "files/undo.h"
#include "files/value_during.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "select/dimension_records.h"

namespace vn {

namespace {

// Message box with the buttons Cancel, Try again and Continue.
constexpr int kMbCancelTryContinue = 6;

void set_text1(Form1& f, const std::string& text) {
  f.Text1->SetText(text);
}

void set_status(Form1& f, const std::string& text, std::int32_t color = -1) {
  if (color >= 0) f.lblStatus->SetForeColor(color);
  f.lblStatus->SetCaption(text);
}

void set_caption(Form1& f, const std::string& caption) {
  if (f.MainForm) f.MainForm->SetCaption(caption);
}

// Splits "desc/pattern/desc/pattern/..." into the dialog's filters.
std::vector<FileFilter> slash_filters(const std::string& s) { return ParseFilter(s); }

bool is_nc_name(const std::string& ext) {
  return ext.substr(ext.size() >= 2 ? ext.size() - 2 : 0) == "nc" || ext == "dat" || ext == "nwd";
}

}  // namespace

std::string MissingFileTrouble(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) return "";
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec))
    return "フォルダが見つかりません: " + folder.string() + "\r\n(開こうとしたファイル: " + path +
           ")";
  if (fs::is_directory(path, ec)) return "ファイルではなくフォルダです: " + path;
  return "ファイルが見つかりません: " + path;
}

namespace {

// Why a DXF file is no text the DXF reader reads (a binary DXF, a text in UTF-16): "" when it
// may be one.
std::string dxf_text_trouble(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  const std::string why = TextFileTrouble(head);
  return why.empty() ? why : path + "を読み込めません。" + why;
}

}  // namespace

void prompt_to_top_left(Form1& f) {
  if (!f.MainForm) return;
  f.Text1->Move(0, 0, static_cast<int>(f.MainForm->Width() * 0.3),
                static_cast<int>(f.MainForm->Height() * 0.048));
}

std::string LastThreeLower(const std::string& path) {
  return LowerAscii(path.size() <= 3 ? path : path.substr(path.size() - 3));
}

std::int16_t countDelimiters(const std::string& text, char delimiter) {
  std::int16_t n = 0;
  for (char c : text)
    if (c == delimiter) ++n;
  return n;
}

void FileHirakuDialog(Form1& f) {
  if (RunUnderErrorTrap(f.ui, ErrorBox::Silent(), [&] {
        // Errors of the first step are ignored, as the command ignores them.
        RunUnderErrorTrap(f.ui, ErrorBox::Silent(), [&] {
          prompt_to_top_left(f);
          SunpouKariKettei(f, TrialDimensionKind(f), f.SunpouKariHyouji);
          f.Optclear->SetFocus();
        });
        FileDialogRequest req;
        req.title = "ファイルを開く";
        if (OpeningPartToPlace(f)) {
          req.filters = slash_filters("部品ファイル(*.bhn)/*.bhn");
          req.title = "部品を開く";
          req.folder = sys::ProgramFolderText();
        } else if (f.RittaiMode != RittaiMode::Off) {
          req.filters = slash_filters(
              "iowファイル(*.iow)/*.iow/dxfファイル(*.dxf)/*.dxf/dwgファイル(*.dwg)/*.dwg/"
              "ncファイル(*.nc)/*.nc/全てのファイル(*.*)/*.*");
        } else {
          req.filters = slash_filters(
              "全てのファイル(*.*)/*.*/dxfファイル(*.dxf)/*.dxf/dwgファイル(*.dwg)/*.dwg/"
              "iowファイル(*.iow)/*.iow/ncファイル(*.nc)/*.nc");
        }
        AttachOpenPreview(f, req);
        std::string path;
        RunWithValue(f.PreviewChu, -1, 0,
                     [&] { path = f.ui ? f.ui->OpenFile(req) : std::string(); });
        if (!path.empty()) {
          f.OpenFileMei = path;
          f.UnDoMode = kUnDoNormal;
          FileYomikomi(f);
        } else {
          set_text1(f, "未選択");
        }
      })) {
    ZukeiZenPrint(f);
    f.PreviewChu = 0;
  }
}

void FileYomikomi(Form1& f) {
  // The window's events run while a long DXF read shows its progress; another open then waits.
  if (f.DxfYomikomiChu) return;
  try {
    RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
      const std::string ext = LastThreeLower(f.OpenFileMei);
      // A file that cannot be read as what its name says is refused before anything of the
      // drawing or its history changes.
      std::string nc_text;
      {
        std::string trouble;
        if (ext == "dxf" || is_nc_name(ext) || ext == "iow" || ext == "iiw" || ext == "dwg")
          trouble = MissingFileTrouble(f.OpenFileMei);
        if (trouble.empty() && ext == "dxf") trouble = dxf_text_trouble(f.OpenFileMei);
        if (trouble.empty() && is_nc_name(ext)) {
          nc_text = ReadWholeFile(f.OpenFileMei);
          if (const std::string why = NcProgramTrouble(nc_text); !why.empty())
            trouble = f.OpenFileMei + "はNCプログラムとして読めません。" + why;
        }
        if (!trouble.empty()) {
          if (f.ui) f.ui->MsgBox(trouble);
          return;
        }
      }
      // Read into an empty drawing, the file becomes the drawing (its name, the first undo
      // snapshot). Read into a drawing that holds something, it is added to it: the drawing
      // keeps its own name (or none), so that an overwrite never puts the mixed drawing over the
      // file opened, and its undo history, in which the add is one more step.
      const bool into_empty = f.UnDoMode == kUnDoNormal && UnDoDrawingEmpty(f);
      const bool adding = f.UnDoMode == kUnDoNormal && !into_empty;
      bool announce_add = false;
      const auto report_added = [&] { announce_add = true; };
      // The add is one step of the history, kept once everything read is in place: the read's
      // own compactions keep no snapshot.
      bool add_step = false;
      // With `fit_follows`, the view is fitted to the whole drawing right after, which redraws.
      const auto compact = [&](bool fit_follows = false) {
        const auto run = [&] { fit_follows ? ZukeiTotalBeforeFit(f) : ZUKEITOTAL(f); };
        if (!adding) return run();
        add_step = true;
        RunWithValue(f.UnDoMode, kUnDoLoading, kUnDoNormal, run);
      };

      if (into_empty && (f.UnDoKazu > 0 || !f.UnDoOpenedFile.empty())) {
        UnDoFilesDelete(f);
        f.Optback->SetEnabled(false);
        f.Optgo->SetEnabled(false);
        f.UnDoNo = 0;
        f.UnDoKazu = 0;
      }
      const double t0 = f.ZukeiTotal;
      bool adopted = false;
      f.DxfSunpouKazu = 0;
      f.DxfSunpouTable.assign(1, DxfSunpouRecord{});

      if (ext == "dxf") {
        // A DXF snapshot (the file opened first) is read back as the drawing it was, silently.
        const bool snapshot = f.UnDoMode != kUnDoNormal;
        set_status(f, "読込中", kBlue);
        DxfYomikomi(f);
        // One message for the whole open: what the read, the block placement and the
        // dimensions' rebuild could not take.
        std::string report = f.DxfYomikomiHoukoku;
        const auto add_to_report = [&report](const std::string& line) {
          if (!line.empty()) report += (report.empty() ? "" : "\n") + line;
        };
        set_text1(f, std::to_string(std::filesystem::file_size(f.OpenFileMei)) +
                         "バイトのdxfファイル読み込みました");
        set_status(f, "");
        if (f.InsertKazu > 0) add_to_report(DxfInsertHaichiHoukoku(f));
        add_to_report(DxfSunpouFukugenHoukoku(DxfYomikomiAto(f)));
        const bool whole = report.empty() && !f.DxfYomikomiChuushi;
        if (!report.empty() && f.ui && !snapshot) f.ui->MsgBox(report);
        // As for drawing files: a damaged file, or one read only in part, does not become the
        // drawing's file (an overwrite would put the part over the whole).
        if (whole && into_empty) {
          f.FileMei = f.OpenFileMei;
          adopted = true;
        }
        if (adding) report_added();
        set_caption(f, MainCaption(f.FileMei));
        if (into_empty && whole) UnDoKeepOpenedFile(f, f.OpenFileMei, true);
        compact(/*fit_follows=*/!snapshot);
        if (snapshot) {
          // The snapshot stands for the drawing as the next command found it, after its reset
          // (the inserts placed plain, the tables compacted again): read back, it is settled
          // the same way, so that its tables come back in the same order and states.
          zukeibackcolorreset(f);
          SaigaCls(f);
        } else {
          cmdall_Click(f);
        }
      } else if (is_nc_name(ext)) {
        const std::string text = std::move(nc_text);
        f.HaniXmin = 0;
        f.HaniYmin = 0;
        f.Up.NcFileRead(f, text);
        if (adding) {
          report_added();
        } else {
          f.FileMei.clear();  // an NC program is no drawing file
          set_text1(f, std::to_string(text.size()) + "バイトのncファイル読み込みました");
          set_caption(f, MainCaption(f.OpenFileMei));
        }
        set_status(f, "");
        compact();
        ZentaiHyouji(f);
      } else if (ext == "iow" || ext == "iiw") {
        Groopkk2000(f);
        f.GroopHenkanNext = f.Groopkk;
        f.GroopHenkanTable.fill(0);
        f.HaritukeX = 0;
        f.HaritukeY = 0;
        // Read straight into pages of its own: no zero-filled copy of a large drawing first. An
        // undo snapshot checked just before is read once: the bytes checked are the ones read.
        std::shared_ptr<const FileView> file;
        if (f.UnDoMode == kUnDoLoading && f.UnDoCheckedFile && !f.UnDoCheckedName.empty() &&
            f.UnDoCheckedName == f.OpenFileMei)
          file = f.UnDoCheckedFile;
        else
          file = std::make_shared<const FileView>(f.OpenFileMei);
        f.UnDoCheckedName.clear();
        const std::string_view bytes = file->data();
        f.HaniXmin = 0;
        f.HaniYmin = 0;
        const bool whole = openflieiow(f, bytes, f.OpenFileMei);
        if (whole) {
          set_text1(f, std::to_string(bytes.size()) + "バイトのIOWファイル読み込みました");
        } else {
          // What was not read was named in a box; the drawing holds what could be read.
          set_text1(f, f.OpenFileMei +
                           "は全部は読み込めませんでした。読めた図形だけを読み込みました。"
                           "このファイルへの上書き保存はしません。");
        }
        set_status(f, "");
        if (into_empty && whole) UnDoKeepOpenedFile(f, f.OpenFileMei, false);
        compact();
        sunpouallhyoji(f);
        if (into_empty && whole) {
          // The drawing the file stands for includes the dimensions' graphic made just now:
          // counted so, as the next compaction counts it, and kept as the file's snapshot.
          RunWithValue(f.UnDoMode, kUnDoLoading, kUnDoNormal, [&] { ZUKEITOTAL(f); });
          f.UnDoHenkouKaunta = f.HenkouKaunta;
        } else if (f.UnDoMode == kUnDoLoading) {
          // A snapshot read back likewise, or the next command, changing nothing, would count
          // the graphic as a change and take a snapshot over the steps 進む brings back. Settled
          // by the whole command reset, as 戻る and 進む settle the drawing before they step: it
          // also takes away the lines left in the background colour, which a compaction keeps.
          zukeibackcolorreset(f);
        }
        if (f.UnDoMode != kUnDoNormal) {
          SaigaCls(f);
        } else {
          // A damaged file does not become the drawing's file: overwriting it with what could be
          // read would destroy the rest of it.
          if (whole && into_empty) {
            f.FileMei = f.OpenFileMei;
            adopted = true;
          }
          if (whole && adding) report_added();
          cmdall_Click(f);
        }
        set_caption(f, MainCaption(f.FileMei));
      } else if (ext == "dwg") {
        const bool whole = DwgYomikomi(f);
        if (adding) {
          report_added();
        } else if (whole) {
          set_caption(f, MainCaption(f.OpenFileMei));
          f.FileMei = f.OpenFileMei;
        }
      } else if (ext == "bhn") {
        set_text1(
            f, "部品名" + FileMeiRyaku(f.OpenFileMei) + "\r\n" + "中マウスで画面をクリックせよ｡");
      }

      // What was added is settled as the next command would settle it (plain entities, the
      // dimensions' graphic in place) and kept as one step of the history.
      if (add_step) {
        RunWithValue(f.UnDoMode, kUnDoLoading, kUnDoNormal, [&] { zukeibackcolorreset(f); });
        UnDoHozon(f);
      }
      if (announce_add) set_text1(f, FileMeiRyaku(f.OpenFileMei) + "を追加しました。");
      const double t0_dash = f.RittaiMode != RittaiMode::Off ? t0 - 2 : t0;
      f.HozonZukeiTotal = static_cast<std::int32_t>(static_cast<double>(f.SenKazu) + f.EnKazu +
                                                    f.TenKazu - t0_dash);
      // Closing at once then asks nothing (the count above leaves out the texts and the
      // dimensions' graphic, and the read itself counts as changes).
      if (adopted) {
        f.HozonZukeiTotal = static_cast<std::int32_t>(f.ZukeiTotal);
        ZukeiHozonZumi(f);
      }
      ZukeiKazuHyouji(f);
    });
  } catch (const std::filesystem::filesystem_error&) {
    if (f.ui) f.ui->MsgBox(ErrorBoxTextNoTag(kErrFileNotFound, ErrorDescription(kErrFileNotFound)));
  }
}

void ZentaiHyouji(Form1& f) {
  ZuumReset(f);
  f.ZuumMode = ZuumMode::Fitting;
  ZentaiHani(f);
  if (f.HaniAri == 0) {
    ZuumReset(f);
    return;
  }
  if (f.HaniXmax == 0 && f.HaniXmin == 0) return;
  f.GamenCX = (f.HaniXmin + f.HaniXmax) / 2;
  f.GamenCY = (f.HaniYmin + f.HaniYmax) / 2;
  if (f.GamenCX > 1000000 || f.GamenCX < -1000000 || f.GamenCY > 1000000 || f.GamenCY < -1000000) {
    if (f.ui)
      f.ui->MsgBox("危険な図形です。表示後原点移動してください。", kMbCancelTryContinue,
                   "描画範囲外の図形");
  }
  f.GamenHaba = std::abs(f.HaniXmax - f.HaniXmin);
  f.GamenTakasa = std::abs(f.HaniYmax - f.HaniYmin);
  if (f.GamenHaba == 0 && f.GamenTakasa == 0) return;
  if (f.GamenHi * f.GamenHaba < f.GamenTakasa && f.GamenHi > 0)
    f.GamenHaba = f.GamenTakasa / f.GamenHi;
  f.GamenHaba = 1.2 * f.GamenHaba;
  f.GamenTakasa = f.GamenHi * f.GamenHaba;
  ApplyView(f);
  SaigaCls(f);
}

}  // namespace vn
