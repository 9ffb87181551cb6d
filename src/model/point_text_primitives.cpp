#include "state/form1.h"
#include "base/color.h"
#include "base/numeric.h"
#include "model/primitives.h"
#include "platform/surface.h"

namespace vn {

namespace {
constexpr std::int32_t kGentenIro = kGreen;
}

void TenPrint(Form1& f, double& x, double& y, std::int32_t colour) {
  f.TenPrintFlag = PrintFlag::NotDrawn;
  x = Round15(x);
  y = Round15(y);
  Surface* s = f.picmain;
  if (s == nullptr) return;
  refresh_visible_rectangle(f);
  f.GamenHaba = Single7(s->ScaleWidth());
  if (f.GamenHidari < x && x < f.GamenMigi && f.GamenShita < y && y < f.GamenUe) {
    s->SetDrawWidth(4);
    s->PSet(static_cast<float>(x), static_cast<float>(y), colour);
    s->SetDrawWidth(1);
    f.TenPrintFlag = PrintFlag::Drew;
  }
}

void JMojiPrint(Form1& f, std::int32_t i, std::int32_t colour) {
  const JMojiRecord& m = f.JMojiTable[i];
  load_current_text(f, m);
  f.MojiFont = m.Font;
  f.MojiIro = colour;
  if (f.MojiTakasa <= 0) return;
  if (f.GamenHaba / f.MojiTakasa < 400) JMojiPrintSub(f, f.picmain);
}

void JMojiPrintSub(Form1& f, Surface* target) {
  f.MojiPrintFlag = PrintFlag::NotDrawn;
  if (target == nullptr) return;
  const double W = Single7(target->ScaleWidth());
  f.GamenHaba = W;
  const double sl = Single7(target->ScaleLeft());
  const double st = Single7(target->ScaleTop());
  const double left = sl - W;
  const double right = sl + W;
  const double top = st + W;
  const double bottom = st + Single7(target->ScaleHeight());
  if (f.MojiY < bottom || f.MojiX < left || f.MojiX > right || f.MojiY > top) return;
  if (f.MojiHabaHi <= 0) f.MojiHabaHi = 1.0;
  if (print_current_text(f, *target, Divide(f.PixelHaba, W), f.MojiHabaHi))
    f.MojiPrintFlag = PrintFlag::Drew;
}

void load_current_text(Form1& f, const JMojiRecord& m) {
  f.MojiX = m.X;
  f.MojiY = m.Y;
  f.MojiHabaHi = m.HabaHi;
  f.MojiTakasa = m.Takasa;
  f.MojiText = m.Text;
  // Within one turn first: a file may give a text any angle, and the whole degrees must fit.
  f.MojiKakudo = ToInt32(AngleWithinTurn(m.Kakudo));
}

bool print_current_text(Form1& f, Surface& target, double k, double width_ratio) {
  const double corner_x = f.GamenCX - f.GamenHaba / 2;
  const double corner_y = f.GamenCY + f.GamenTakasa / 2;
  const std::int32_t hp = ToInt32(k * f.MojiTakasa);
  const std::int32_t wp = ToInt32(hp * width_ratio);
  const std::int32_t px = ToInt32(k * (f.MojiX - corner_x));
  const std::int32_t py = ToInt32(k * (corner_y - f.MojiY));
  if (hp == 0 || wp == 0) return false;

  // A font made for this one text: the width argument is twice the average character width,
  // the escapement in tenths of a degree, weight 100, upright and plain.
  FontSpec font;
  font.name = f.MojiFont;
  font.height = hp;
  font.width = ToInt32(wp / 2.0);
  font.escapement = FontEscapement(f.MojiKakudo);
  font.weight = 100;
  target.SetForeColor(f.MojiIro);
  target.TextOut(px, py, f.MojiText, font, f.MojiIro);
  return true;
}

void GentenPrint(Form1& f) {
  Surface* s = f.picmain;
  if (s == nullptr) return;
  const double h = Single7(s->ScaleWidth()) / 100;
  refresh_visible_rectangle(f);
  if (f.GamenShita < 0 && 0 < f.GamenUe && f.GamenHidari < 0 && 0 < f.GamenMigi) {
    const int style = s->DrawStyle();
    s->SetDrawStyle(0);
    SenHdcPrint(f, -h, -h, h, h, kGentenIro, 0);
    SenHdcPrint(f, -h, h, h, -h, kGentenIro, 0);
    s->SetDrawStyle(style);
  }
}

}  // namespace vn
