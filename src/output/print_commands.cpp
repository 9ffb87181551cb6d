// The print buttons with their confirmation per copy, the date option, the font and printer
// menu items and the copies dialog.
#include "output/print_commands.h"

#include <cmath>
#include <optional>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/stored_flag.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "model/redraw.h"
#include "output/print_job.h"
#include "output/printer_setup.h"
#include "output/printing.h"
#include "platform/error_trap.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kEnterKey = 13;

void focus_optclear(Form1& f) {
  if (f.Optclear != nullptr) FocusOn(f, f.Optclear);
}

// The print-range frame shows what a print takes while it is asked for; it goes with the run
// (printed, declined or failed). The real-size sheet frame stays until Esc.
void end_print_range(Form1& f) {
  if (f.PrintWakuMode == PrintWakuMode::SheetFrame) return;
  f.PrintWakuMode = PrintWakuMode::None;
  SaigaCls(f);
}

// A print run: one confirmed job per copy. No ends the run and keeps the count; a failing copy
// shows its error, its document is abandoned and the run ends there, so that nothing is
// printed half and reported as done.
void print_run(Form1& f, std::uint8_t kuro) {
  if (f.InsatuMaisu <= 0) f.InsatuMaisu = 1;
  for (std::int32_t copy = 1; copy <= f.InsatuMaisu; ++copy) {
    f.InsatuBangou = copy;
    bool confirmed = false;
    const std::optional<RuntimeError> failed = RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
      confirmed = InsatuKakunin(f);
      if (confirmed) ZukeiInsatu(f, kuro);
    });
    if (failed) {
      if (Printer* p = PrinterService()) p->AbortDoc();
      // The job may have stopped with the view set to the print window: the canvas gets its
      // own view back.
      f.GamenTakasa = f.GamenHi * f.GamenHaba;
      if (f.PrintWakuMode == PrintWakuMode::SheetFrame) ZukeiZenPrint(f);
      end_print_range(f);
      focus_optclear(f);
      return;
    }
    if (!confirmed) {
      end_print_range(f);
      return;
    }
  }
  f.InsatuMaisu = 1;
  end_print_range(f);
  focus_optclear(f);
}

}  // namespace

bool InsatuKakunin(Form1& f) {
  zukeibackcolorreset(f);
  PrinterJouhouHyouji(f);
  if (f.PrintWakuMode == PrintWakuMode::None) {
    f.PrintWakuMode = PrintWakuMode::PrintRange;
    InsatuWaku(f);
  }
  const std::string title =
      "最大枚数　" + std::to_string(f.InsatuBangou) + " /" + std::to_string(f.InsatuMaisu);
  const int answer = f.ui != nullptr
                         ? f.ui->MsgBox("印刷範囲は良いですか？", kMbYesNo + kMbQuestion, title)
                         : kIdNo;
  if (answer == kIdYes) return true;
  focus_optclear(f);
  return false;
}

void OptPrint_GotFocus(Form1& f) { print_run(f, 0); }
void Optprintblack_GotFocus(Form1& f) { print_run(f, 1); }

void mnuHidukeOn_Click(Form1& f) { f.HidukeInsatu = StoredFlag::On; }
void mnuHidukeoff_Click(Form1& f) { f.HidukeInsatu = 0; }

void mnuFont_Click(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("mnuFont  "), [&] {
    focus_optclear(f);
    zukeibackcolorreset(f);
    SaigaZen(f);
    if (f.ui == nullptr) return;
    FontSpec font;
    font.name = f.MainFontName;
    font.height = static_cast<int>(std::lround(f.MainFontSize * 96.0 / 72.0));
    // A cancelled dialog leaves the font as it was.
    if (!f.ui->ChooseFont(font)) return;
    f.MainFontSize = font.height * 72.0 / 96.0;
    if (font.name.empty()) return;
    if (f.Text1 != nullptr) f.Text1->SetText(font.name);
    f.MainFontName = font.name;
  });
}

void mnuPrinter_Click(Form1& f) {
  focus_optclear(f);
  PrinterSetteiModosu(f);
  if (!PrinterSetteiDlg(f)) return;
  PrinterSetteiHozon(f);
  SaigaCls(f);
  PrinterJouhouHyouji(f);
}

FormPMaisu::FormPMaisu(Form1& owner) : DialogWindow(owner, "FormP枚数") {
  form.SetCaption("印刷枚数");
  form.BorderStyle = 3;
  form.ShowInTaskbar = false;
  Label1 = &form.Add<Label>("Label1");
  TextP = &form.Add<TextBox>("TextP");
}

void Form_Load(FormPMaisu& d) {
  const ScreenMetrics screen = d.f.ui != nullptr ? d.f.ui->Screen() : ScreenMetrics{};
  const int tx = screen.twips_per_pixel_x > 0 ? screen.twips_per_pixel_x : 15;
  const int ty = screen.twips_per_pixel_y > 0 ? screen.twips_per_pixel_y : 15;
  auto at = [&](Control& c, int l, int t, int w, int h) { c.Move(l / tx, t / ty, w / tx, h / ty); };
  // The client area 2070 x 555 twips under a fixed dialog's caption and borders.
  d.form.Move(0, 0, 2070 / tx + 6, 555 / ty + 6 + screen.caption_height);
  d.form.StartUpPosition = 2;
  FontSpec font;
  font.name = "ＭＳ Ｐゴシック";
  font.height = static_cast<int>(std::lround(14.25 * 96 / 72));
  at(*d.Label1, 45, 120, 1140, 285);
  d.Label1->SetCaption("印刷枚数");
  d.Label1->SetFont(font);
  d.Label1->SetVisible(true);
  at(*d.TextP, 1260, 60, 705, 435);
  d.TextP->SetFont(font);
  d.TextP->SetVisible(true);
  d.f.InsatuMaisu = 1;
  d.TextP->SetText("1");
  d.TextP->GotFocus = [&d] { TextP_GotFocus(d); };
  d.TextP->KeyPress = [&d](int& key) { TextP_KeyPress(d, key); };
  d.form.Unload = [&d] { Form_Unload(d); };
}

void Form_Unload(FormPMaisu& d) { d.f.InsatuMaisu = CopiesOfText(d.TextP->Text(), 1); }

void TextP_GotFocus(FormPMaisu& d) { d.TextP->SelectAll(); }

void TextP_KeyPress(FormPMaisu& d, int& key_ascii) {
  if (key_ascii != kEnterKey) return;
  d.TextP->SelectAll();
  key_ascii = 0;
}

std::int16_t CopiesOfText(const std::string& text, std::int16_t keep) {
  const std::optional<double> v = WholeNumber(text);
  if (!v) return keep;
  const double n = RoundHalfEven(*v);
  if (!(n >= -32768 && n <= 32767)) return keep;
  return static_cast<std::int16_t>(n);
}

void mnuMaisu_Click(Form1& f) {
  FormPMaisu d(f);
  Form_Load(d);
  if (f.ui == nullptr) return;
  // The dialog's own events (its focus events among them) run while it is shown, none after
  // it is gone.
  Events::RunModal([&] {
    d.form.SetFocus(*d.TextP);
    f.ui->ShowModal(d.form);
  });
  f.ui->Unload(d.form);
  // A window hidden rather than closed has not unloaded: the count is read all the same.
  Form_Unload(d);
}

}  // namespace vn
