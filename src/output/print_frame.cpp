// The two frames that show on the canvas what a print puts on the sheet, and the printer status
// in the prompt box.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "model/primitives.h"
#include "model/redraw.h"
#include "output/print_job.h"
#include "output/printer_setup.h"
#include "output/printing.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "platform/surface.h"
#include "state/form1.h"
#include "state/printing.h"

namespace vn {

namespace {

constexpr std::int32_t kPrintRangeColour = 0xAAAA00;
constexpr std::int32_t kSheetFrameColour = 5636010;

}  // namespace

void PrinterJouhouHyouji(Form1& f) {
  PrinterSetteiModosu(f);
  if (f.Text1 == nullptr) return;
  f.Text1->Move(0, 0, ToInt32(0.3 * f.form.ScaleWidth()), ToInt32(0.048 * f.form.ScaleHeight()));
  FontSpec font = f.Text1->Font();
  font.height = static_cast<int>(std::lround(f.MojiSize * 96.0 / 72.0));
  font.weight = 400;
  f.Text1->SetFont(font);
  Printer* printer = PrinterService();
  if (printer == nullptr) return;
  const int orientation = printer->Orientation().value_or(0);
  std::string muki;
  if (orientation == kOrientationPortrait) muki = "--縦印刷";
  else if (orientation == kOrientationLandscape) muki = "--横印刷";
  else return;
  const std::string name = printer->DeviceName().value_or("");
  // The paper's name measures the sheet: the sizes below are those of this measurement.
  const std::string paper = YoushiSizeMei(f);
  const PrintState& v = PrintVars();
  f.Text1->SetText("プリンター" + name + " / " + paper + muki + "  (枠解除は[Esc])" + "\r\n" +
                   "用紙 " + std::to_string(v.YoushiHaba) + "X" + std::to_string(v.YoushiTakasa) +
                   "　　描画範囲 " + std::to_string(v.InsatuHaba) + "X" +
                   std::to_string(v.InsatuTakasa));
}

void InsatuWaku(Form1& f) {
  Printer* printer = PrinterService();
  Surface* s = f.picmain;
  if (printer == nullptr || f.Picmain == nullptr || s == nullptr) return;
  printer->ScalePixels();
  const PrintWindow window =
      InsatuHani(f, Divide(printer->ScaleWidth(), printer->ScaleHeight()));
  // The window in canvas pixels; an edge beyond the canvas is drawn on its border, so that the
  // frame shows that all the view prints.
  const double per_x = Divide(s->ClientWidth(), s->ScaleWidth());
  const double per_y = Divide(s->ClientHeight(), s->ScaleHeight());
  const double right_px = std::max(0, s->ClientWidth() - 1);
  const double bottom_px = std::max(0, s->ClientHeight() - 1);
  const auto clamp = [](double v, double hi) { return std::clamp(v, 0.0, hi); };
  const double x1 = clamp((window.left - s->ScaleLeft()) * per_x, right_px);
  const double x2 = clamp((window.left + window.width - s->ScaleLeft()) * per_x, right_px);
  const double y1 = clamp((window.top - s->ScaleTop()) * per_y, bottom_px);
  const double y2 = clamp((window.top - window.height - s->ScaleTop()) * per_y, bottom_px);
  const int style = s->DrawStyle();
  s->SetForeColor(kPrintRangeColour);
  s->SetDrawStyle(kDrawStyleSolid);
  s->SetDrawWidth(1);
  PixelSenPrint(f, x1, y1, x2, y1);
  PixelSenPrint(f, x1, y1, x1, y2);
  PixelSenPrint(f, x2, y1, x2, y2);
  PixelSenPrint(f, x1, y2, x2, y2);
  s->SetForeColor(f.GenzaiIro);
  s->SetDrawStyle(style);
  s->SetDrawWidth(1);
}

void InsatuWakuPrint(Form1& f, float w, float h) {
  Surface* s = f.picmain;
  if (s == nullptr) return;
  const int style = s->DrawStyle();
  s->SetForeColor(kPrintRangeColour);
  s->SetDrawStyle(kDrawStyleSolid);
  s->SetDrawWidth(1);
  PixelSenPrint(f, 0, 0, w, 0);
  PixelSenPrint(f, 0, 0, 0, h);
  PixelSenPrint(f, w, 0, w, h);
  PixelSenPrint(f, 0, h, w, h);
  s->SetForeColor(f.GenzaiIro);
  s->SetDrawStyle(style);
  s->SetDrawWidth(1);
}

void YoushiWakuPrint(Form1& f) {
  YoushiSizeMei(f);
  PrintState& v = PrintVars();
  Surface* s = f.picmain;
  // The printable area, then the whole sheet, both about the view centre.
  v.InsatuWakuX = f.GamenCX - v.InsatuHaba / 2.0;
  v.InsatuWakuY = f.GamenCY + v.InsatuTakasa / 2.0;
  if (s != nullptr) {
    s->SetDrawWidth(3);
    s->Box(v.InsatuWakuX, v.InsatuWakuY, v.InsatuWakuX + v.InsatuHaba,
           v.InsatuWakuY - v.InsatuTakasa, kSheetFrameColour);
    s->SetDrawWidth(1);
  }
  v.InsatuWakuX = f.GamenCX - v.YoushiHaba / 2.0;
  v.InsatuWakuY = f.GamenCY + v.YoushiTakasa / 2.0;
  if (s != nullptr)
    s->Box(v.InsatuWakuX, v.InsatuWakuY, v.InsatuWakuX + v.YoushiHaba,
           v.InsatuWakuY - v.YoushiTakasa, kSheetFrameColour);
}

void mnuPrinterWaku_Click(Form1& f) {
  f.PrintWakuMode = PrintWakuMode::PrintRange;
  PrinterJouhouHyouji(f);
  InsatuWaku(f);
  if (f.Text1 != nullptr) f.Text1->SetText("枠解除は[Esc]キーで！");
  SaigaCls(f);
}

void mnuPrinterWakuJ_Click(Form1& f) {
  f.PrintWakuMode = PrintWakuMode::SheetFrame;
  YoushiWakuPrint(f);
  SaigaCls(f);
  PrinterJouhouHyouji(f);
}

}  // namespace vn
