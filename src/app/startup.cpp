#include "app/startup.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/stored_flag.h"
#include "state/dialect.h"
#include "state/form1.h"
#include "model/colors.h"
#include "app/machine_menu.h"
#include "app/main_form.h"
#include "app/main_layout.h"
#include "develop/bend_table_dialog.h"
#include "develop/compose/bend_table_file.h"
#include "output/printing.h"
#include "interaction/settings.h"
#include "app/startup_rules.h"
#include "edit/commands/snap.h"
#include "files/file_open.h"
#include "nc/nc_conditions.h"
#include "model/primitives.h"
#include "model/tables.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/ui.h"

namespace vn {

namespace {

namespace fs = std::filesystem;

// The box of the start-up's error trap: the number, two blanks, the description, the title.
constexpr ErrorBox kStartupErrorBox = ErrorBox::NoTag().Titled(kProgramTitle);

void error_box(Form1& f, int number, const std::string& description) {
  ShowErrorBox(f.ui, kStartupErrorBox, RuntimeError(number, description));
}
void error_box(Form1& f, int number) { error_box(f, number, ErrorDescription(number)); }

// The files the program folder would not take at this start, and why (the first reason met).
struct UnwrittenFiles {
  std::vector<std::string> names;
  std::string why;
  void add(const std::string& name, const std::string& reason) {
    names.push_back(name);
    if (why.empty()) why = reason;
  }
};

// The bend table: a missing file is created from the built-in rows (a folder that takes no file
// is noted in `unwritten`, and the run goes on with those rows); a file that cannot be read or
// holds fewer than 28 lines gets the error box and the built-in rows (and is left as it is).
BendTableValues load_bend_table(Form1& f, UnwrittenFiles& unwritten) {
  BendTableValues values = BuiltInBendTable();
  fs::path path = f.GoFileMei;
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    try {
      WriteBendTableFile(path, values);
    } catch (const RuntimeError& e) {
      unwritten.add(std::string(kBendTableFileName), e.description);
    }
    return values;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error_box(f, kErrFileNotFound);
    return values;
  }
  std::ostringstream text;
  text << in.rdbuf();
  BendTableValues read = values;
  bool whole = false;
  if (RunUnderErrorTrap(f.ui, kStartupErrorBox,
                        [&] { whole = ParseBendTableFile(text.str(), read); }))
    return values;
  if (!whole) {
    error_box(f, kErrInputPastEnd);
    return values;
  }
  return read;
}

// One setting as a byte; a key that is missing or holds no number from 0 to 255 is named in a
// message with the file and the default taken instead. A settings file the program folder
// would not take (already said) gives the default in silence.
std::uint8_t read_setting(Form1& f, const std::string& key, const std::string& section,
                          std::uint8_t default_value) {
  std::string file = AppPathGet() + std::string(kSettingsFileName);
  std::error_code ec;
  if (!fs::exists(file, ec)) return default_value;
  std::string text = GetINIValue(key, section, file);
  if (auto v = SettingToByte(text)) return *v;
  std::string why;
  if (text == "ERROR")  // what GetINIValue gives for a key that is not there
    why = "[" + section + "]の" + key + "がありません。";
  else if (WholeNumber(text))
    why = "[" + section + "]の" + key + "=" + text + "は0から255の数ではありません。";
  else
    why = "[" + section + "]の" + key + "=" + text + "は数ではありません。";
  if (f.ui)
    f.ui->MsgBox("設定ファイル" + file + "の" + why + std::to_string(default_value) +
                     "を使います。",
                 kMbExclamation, kProgramTitle);
  return default_value;
}

// A new program folder gets a settings file with the default machine and backup counter 0; a
// folder that takes none is noted in `unwritten`.
void make_settings_file_when_missing(UnwrittenFiles& unwritten) {
  std::string file = AppPathGet() + std::string(kSettingsFileName);
  std::error_code ec;
  if (fs::exists(file, ec)) return;
  SetINIValue("1", "SENTAK", "Vurev", file);
  SetINIValue("0", "BACKUPNO", "BACKUP", file);
  if (!fs::exists(file, ec)) unwritten.add(std::string(kSettingsFileName), "書き込みできません。");
}

// One message for the files the program folder would not take: the run goes on with the
// built-in values, and nothing of them is kept.
void tell_unwritten(Form1& f, const UnwrittenFiles& unwritten) {
  if (unwritten.names.empty() || !f.ui) return;
  std::string names;
  for (const std::string& n : unwritten.names) names += (names.empty() ? "" : "と") + n;
  f.ui->MsgBox("プログラムのフォルダ" + AppPathGet() + "にファイルを作れません: " +
                   unwritten.why + "\r\n" + names + "は組み込みの値を使い、保存しません。",
               kMbExclamation, kProgramTitle);
}

int backup_count(const fs::path& folder) {
  return static_cast<int>(DatedBackupNames(sys::ListFiles(folder, "*.iow")).size());
}

void load_steps(Form1& f) {
  ScreenMetrics screen = f.ui ? f.ui->Screen() : ScreenMetrics{};
  // 1.
  f.Pai = Pai();
  f.GamenHi = static_cast<float>(static_cast<double>(screen.height) / screen.width);
  // 2. The window fills the screen.
  // The normal size is the screen's width and 0.95 of its height; the maximised state is set
  // when the window is shown, so the layout works from the normal size.
  f.form.Move(0, 0, screen.width, static_cast<int>(std::lround(0.95 * screen.height)));
  if (f.MeasureClient) f.MeasureClient();
  // 3. The canvas, from the inner size as it is once the window size is set.
  int inner_w = f.form.ScaleWidth(), inner_h = f.form.ScaleHeight();
  MainLayoutBase base = MakeMainLayoutBase(inner_w, inner_h);
  PixelRect canvas = PlaceCanvas(base, f.GamenHi);
  // A canvas cut at the window's bottom keeps square pixels: the view takes its proportions.
  if (canvas.height < canvas.width * f.GamenHi) f.GamenHi = CanvasProportion(canvas);
  f.Picmain->Move(
      0, static_cast<int>(std::lround(canvas.top)), static_cast<int>(std::lround(canvas.width)),
      static_cast<int>(std::lround(canvas.top + canvas.height) - std::lround(canvas.top)));
  f.picmain = &f.Picmain->surface();
  f.PixelHaba = static_cast<float>(f.Picmain->Width() - 3);
  // 5.
  f.MojiSize = MojiSizeFor(inner_h);
  // 6. The first view, y upward.
  f.ShokiHaba = 300;
  f.picmain->Scale(-150, 150.0 * f.GamenHi, 150, -150.0 * f.GamenHi);
  // 7. - 13.
  f.GenzaiIro = kYellow;
  f.GenzaiIroR8 = kYellow;
  f.SentakHaba = static_cast<float>(f.Picmain->Width() / 150.0);
  f.mnuMoveOnOFF->SetCaption("MoveOFF");
  f.JidouBairitu = JidouBairitu::On;
  f.Commandjibairitu->SetBackColor(0xFFFFC0);
  f.SunpouMojiIro = 0xFF99FF;
  f.SunpouBairitu = 5.0;
  f.TxtBairitu->SetText("5");
  IroTableSet(f);
  f.GamenCX = 0;
  f.GamenCY = 0;
  f.GamenHaba = f.ShokiHaba;
  // 14. Every other control.
  LayoutMainForm(f, inner_w, inner_h, f.GamenHi);
  // 15. The start view, 1.2 times wider, centred on the origin.
  f.GamenHaba = 1.2 * f.GamenHaba;
  f.GamenTakasa = f.GamenHi * f.GamenHaba;
  f.picmain->Scale(f.GamenCX - f.GamenHaba / 2, f.GamenCY + f.GamenTakasa / 2,
                   f.GamenCX + f.GamenHaba / 2, f.GamenCY - f.GamenTakasa / 2);
  // 16. - 19.
  GentenPrint(f);
  snap_start(f);
  f.picmain->SetDrawStyle(kDrawStyleSolid);
  f.cmdJissen[0]->SetBackColor(0xAAFFAA);
  {
    FontSpec font = f.Text1->Font();
    font.name = std::string(kButtonFont);
    font.height = static_cast<int>(std::lround(f.MojiSize * 96.0 / 72.0));
    font.weight = 700;
    f.Text1->SetFont(font);
  }
  // Drawings print across the sheet unless the user sets the printer otherwise.
  if (Printer* printer = PrinterService()) printer->SetOrientation(kOrientationLandscape);
  PrinterSetteiHozon(f);
  // 20. The mouse wheel.
  f.form.MouseWheel = [&f](int delta, int, int, int) {
    if (!f.Closing) WheelProc(f, delta);
  };
  // 21. - 30.
  HairetsuShokika(f);
  f.form.SetCaption(kMainCaption);
  f.HaikeiIro = 0;
  f.HaikeiIroL = 0;
  f.Picmain->SetBackColor(f.HaikeiIro);
  f.SunpouChiBairitu = 1.0f;
  f.mnuWell->SetEnabled(false);
  f.Picture2->SetVisible(false);
  f.picture2 = &f.Picture2->surface();
  f.picture2->SetAutoRedraw(false);
  f.picture2->ScalePixels();
  for (int i = 1; i <= 7; ++i) f.HihyoujiIro3D[i] = 0;
  for (int i = 0; i <= 6; ++i) f.mnu3D[i]->SetEnabled(false);
  f.NcSetsudanSokudo[0] = 1500;
  f.NcKegakiSokudo = 4000;
  f.NcSetsudanSokudo[1] = 6000;
  NcJouken(f).NcPiasJikan = 10;
  NcJouken(f).NcLossJikan = 0;
  f.NcItaatuSibuya = 6.0f;
  f.NcKousoku = "1500";
  f.NcTeisoku = "400";
  f.NcChuusoku = "1500";
  f.HozonZukeiTotal = 0;
  f.ZukeiTotal = 0;
  // 31. The bend table.
  f.GoFileMei = AppPathGet() + std::string(kBendTableFileName);
  UnwrittenFiles unwritten;
  BendTableValues bend = load_bend_table(f, unwritten);
  for (int k = 0; k < kBendTableRows; ++k) {
    f.GoItaatu[k] = bend.thickness[k];
    f.GoKyori[k] = bend.distance[k];
  }
  FormGouseiBoxesSet(f);
  f.GouseiItaatu = f.GoItaatu[13];
  f.GouseiKyori = f.GoKyori[13];
  // 32. - 33.
  f.SunpouIro = 5614165;
  f.HidukeInsatu = StoredFlag::On;
  make_settings_file_when_missing(unwritten);
  tell_unwritten(f, unwritten);
  f.BackupNo = read_setting(f, "BACKUPNO", "BACKUP", 0);
  // 34. The backup offer: only the program's own dated backups count and may be deleted.
  fs::path folder = sys::ProgramFolder();
  int n = backup_count(folder);
  if (n > 20 && f.ui) {
    int answer = f.ui->MsgBox("バックファイル数は" + std::to_string(n) + "です削除しますか？",
                              kMbYesNoCancel, "立体図形表示");
    if (answer == kIdYes) {
      for (const auto& name : DatedBackupNames(sys::ListFiles(folder, "*.iow"))) {
        sys::DeleteFile(folder / name);
      }
      n = backup_count(folder);
    }
  }
  // 35. - 36. The greeting and the cutting machine.
  std::string greeting = Greeting(n);
  std::uint8_t code = read_setting(f, "SENTAK", "Vurev", 1);
  f.NcKishu = code;
  if (!IsMachineCode(code)) {
    f.NcKishu = NcKishu::Mitsubishi;
    mnuMitubisi_Click(f);
  } else {
    const MachineMenuItem& item = MachineItemForCode(code);
    MachineItemClick(f, item.name);
    f.Text1->SetText(greeting + std::string(item.greeting_suffix));
  }
  // 37. - 39.
  f.NcACode = "12";
  f.JidouBairituKijun = 70.0f;
  f.NestHaichi = 1;
  f.NcDUchi = "10";
  f.NcDSoto = "13";
  f.NcPunchStop = "0";
  f.Optback->SetEnabled(false);
  f.Optgo->SetEnabled(false);
  f.UnDoNo = 0;
  f.UnDoKazu = 0;
  f.InsatuMaisu = 1;
  // The settings are now all read: the shutdown may write them back.
  f.Form1LoadStage = LoadStage::kComplete;
  // 40. A drawing or DXF file named on the command line; any other name is refused in words
  // and the program starts empty.
  std::string name = CommandLineFileName(f.KidouHikisu);
  if (IsStartupFileName(name)) {
    f.OpenFileMei = name;
    FileYomikomi(f);
  } else if (!name.empty() && f.ui) {
    f.ui->MsgBox(StartupFileRefused(name), kMbExclamation, kProgramTitle);
  }
}

}  // namespace

void Form_Load(Form1& f) {
  f.Form1LoadStage = LoadStage::kStopped;
  try {
    RunUnderErrorTrap(f.ui, kStartupErrorBox, [&] { load_steps(f); });
  } catch (const std::exception&) {
    error_box(f, kErrInvalidArgument);
  }
}

}  // namespace vn
