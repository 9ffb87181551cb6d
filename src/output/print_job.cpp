// The print job: the window of the drawing that goes on the sheet, the printer's scale, the
// passes over the tables, the date stamp, the dimension numbers and the redraw afterwards.
#include "output/print_job.h"

#include <cmath>
#include <utility>

#include "base/color.h"
#include "base/numeric.h"
#include "base/stored_flag.h"
#include "interaction/command_reset.h"
#include "model/primitives.h"
#include "model/redraw.h"
#include "model/table_traits.h"
#include "output/print_dimensions.h"
#include "output/print_entities.h"
#include "output/printer_setup.h"
#include "output/printing.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "platform/surface.h"
#include "state/colours.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "state/printing.h"

namespace vn {

namespace {

constexpr std::int32_t kYellowOnPaper = 0x40C0;
// The colour of construction helpers drawn thin like the dimension lines.
constexpr std::int32_t kThinLineColour = kHikidashiIro;

std::function<std::tm()>& print_clock() {
  static std::function<std::tm()> clock;
  return clock;
}

std::tm local_now() {
  if (print_clock()) return print_clock()();
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&now, &t);
  return t;
}

// The print window and the printer's scale: the print-range frame stretched over the
// printable area.
void fit_to_sheet(Form1& f, Printer& p, double w0, double r) {
  const PrintWindow window = InsatuHani(f, r);
  p.Scale(0, 0, window.width, window.height);
  f.GamenHidari = window.left;
  f.GamenMigi = window.left + window.width;
  f.GamenUe = window.top;
  f.GamenShita = window.top - window.height;
  PrintVars().InsatuBairitu = Divide(w0, window.width);
}

// One drawing unit to one millimetre, the real-size frame's sheet corner on the corner of the
// printable area.
void real_size(Form1& f, Printer& p, double w0) {
  YoushiSizeMei(f);
  PrintState& v = PrintVars();
  p.Scale(0, 0, v.InsatuHaba, v.InsatuTakasa);
  f.GamenHidari = v.InsatuWakuX;
  f.GamenMigi = v.InsatuWakuX + v.InsatuHaba;
  f.GamenUe = v.InsatuWakuY;
  f.GamenShita = v.InsatuWakuY - v.InsatuTakasa;
  v.InsatuBairitu = Divide(w0, v.InsatuHaba);
}

// Every live entry of the table, at the print width of its line type and colour, handed to
// `draw` with its colour as printed.
template <class Traits, class Draw>
void print_table(Form1& f, Printer& p, std::uint8_t kuro,
                 int (*width)(const Form1&, std::uint8_t, std::int32_t), Draw draw) {
  for (std::int32_t i = 1; i <= Traits::loop_bound(f); ++i) {
    if (Traits::state(f, i) <= kJoutaiErased) continue;
    p.SetDrawWidth(width(f, Traits::line_type(f, i), Traits::colour(f, i)));
    draw(i, InsatuIro(Traits::colour(f, i), kuro));
  }
}

void print_circles(Form1& f, Printer& p, std::uint8_t kuro) {
  print_table<CircleTraits>(f, p, kuro, EnInsatuHaba, [&](std::int32_t i, std::int32_t colour) {
    set_pen_arc(f, f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i]);
    EnInsatu(f, f.EnSenshu[i], colour);
  });
}

void print_lines(Form1& f, Printer& p, std::uint8_t kuro) {
  PrintState& v = PrintVars();
  print_table<LineTraits>(f, p, kuro, SenInsatuHaba, [&](std::int32_t i, std::int32_t colour) {
    v.InsatuX1 = f.SenX1[i];
    v.InsatuY1 = f.SenY1[i];
    v.InsatuX2 = f.SenX2[i];
    v.InsatuY2 = f.SenY2[i];
    SenInsatu(f, f.SenSenshu[i], colour);
  });
}

void print_points(Form1& f, Printer& p) {
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    // Points are printed below the marked group members' codes: a point marked as a member of
    // a selected or pending group, or tied to a solid, is left off the sheet.
    if (f.TenJoutai[i] <= kJoutaiErased || f.TenJoutai[i] >= kGroopSelectedBase) continue;
    p.SetDrawStyle(kDrawStyleSolid);
    // The output rounds what it is given; the drawing keeps its own values.
    double x = f.TenX[i], y = f.TenY[i];
    TenInsatu(f, x, y);
  }
}

void print_texts(Form1& f, std::uint8_t kuro) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    const JMojiRecord& t = f.JMojiTable[i];
    if (t.Joutai <= kJoutaiErased) continue;
    load_current_text(f, t);
    f.MojiFont = t.Font;
    f.MojiIro = InsatuIro(t.Iro, kuro);
    // Only the origin counts: a text that starts inside prints whole.
    if (InsatuHaniNai(f, f.MojiX, f.MojiY)) MojiInsatu(f);
  }
}

void print_date_stamp(Form1& f, Printer& p, std::uint8_t kuro) {
  f.MojiFont = "ＭＳ 明朝";
  f.MojiX = f.GamenHidari;
  f.MojiY = f.GamenUe;
  f.MojiTakasa = p.ScaleWidth() / 80.0;
  f.MojiText = f.form.Caption() + PrintVars().HidukeMoji + "印刷";
  f.MojiKakudo = 0;
  // The stamp keeps the colour the texts left, but in the colours paper shows: a drawing
  // whose last text was white must not get an invisible stamp.
  f.MojiIro = InsatuIro(f.MojiIro, kuro);
  MojiInsatu(f);
}

}  // namespace

PrintWindow InsatuHani(const Form1& f, double sheet_ratio) {
  PrintWindow w;
  if (f.picmain == nullptr) return w;
  const Surface& canvas = *f.picmain;
  const double view_w = std::fabs(canvas.ScaleWidth()), view_h = std::fabs(canvas.ScaleHeight());
  const double cx = canvas.ScaleLeft() + canvas.ScaleWidth() / 2.0;
  const double cy = canvas.ScaleTop() + canvas.ScaleHeight() / 2.0;
  // A sheet narrower, for its height, than the view takes the view's width and reaches beyond
  // its top and bottom; a wider one takes its height and reaches beyond its sides.
  if (view_w >= sheet_ratio * view_h) {
    w.width = view_w;
    w.height = Divide(view_w, sheet_ratio);
  } else {
    w.height = view_h;
    w.width = sheet_ratio * view_h;
  }
  w.left = cx - w.width / 2.0;
  w.top = cy + w.height / 2.0;
  return w;
}

std::int32_t InsatuIro(std::int32_t iro, std::uint8_t kuro) {
  if (kuro == 1) return 0;
  if (iro == 0 || iro == kWhite) return 0;
  if (iro == kYellow) return kYellowOnPaper;
  return iro;
}

int EnInsatuHaba(const Form1& f, std::uint8_t line_type, std::int32_t iro) {
  if (line_type != 0) return 3;
  return iro == f.SunpouIro ? 2 : 4;
}

int SenInsatuHaba(const Form1& f, std::uint8_t line_type, std::int32_t iro) {
  if (line_type != 0) return 3;
  return iro == kThinLineColour || iro == f.SunpouIro ? 2 : 4;
}

std::string HidukeMojiText(const std::tm& t) {
  return std::to_string(t.tm_year + 1900) + "/" + std::to_string(t.tm_mon + 1) + "/" +
         std::to_string(t.tm_mday) + "/" + std::to_string(t.tm_hour) + ":" +
         std::to_string(t.tm_min);
}

void SetPrintClock(std::function<std::tm()> clock) { print_clock() = std::move(clock); }

void ZukeiInsatu(Form1& f, std::uint8_t kuro) {
  PrintVars().HidukeMoji = HidukeMojiText(local_now());
  zukeibackcolorreset(f);
  PrinterJouhouHyouji(f);
  Printer* printer = PrinterService();
  if (printer == nullptr || f.picmain == nullptr) return;
  Printer& p = *printer;

  p.ScalePixels();
  const double w0 = p.ScaleWidth();
  const double r = Divide(w0, p.ScaleHeight());
  f.GamenHaba = f.picmain->ScaleWidth();
  f.GamenTakasa = f.picmain->ScaleHeight();
  if (f.PrintWakuMode == PrintWakuMode::PrintRange) fit_to_sheet(f, p, w0, r);
  else real_size(f, p, w0);

  print_circles(f, p, kuro);
  print_lines(f, p, kuro);
  print_points(f, p);
  print_texts(f, kuro);
  if (f.HidukeInsatu == StoredFlag::On) print_date_stamp(f, p, kuro);
  SunpouInsatu(f);

  if (f.PrintWakuMode == PrintWakuMode::PrintRange) f.PrintWakuMode = PrintWakuMode::None;
  p.EndDoc();
  if (f.lblStatus != nullptr) f.lblStatus->SetCaption("印刷中");
  // A print into a file says which: each print goes to a new one.
  if (const std::string file = p.DocumentFile(); !file.empty() && f.Text1 != nullptr)
    f.Text1->SetText(file + "に印刷しました。");
  f.GamenTakasa = f.GamenHi * f.GamenHaba;
  ZukeiZenPrint(f);
  if (f.PrintWakuMode == PrintWakuMode::SheetFrame) {
    PrinterSetteiModosu(f);
    YoushiWakuPrint(f);
  }
}

}  // namespace vn
