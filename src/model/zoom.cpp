#include "model/zoom.h"

#include <cmath>

#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"

namespace vn {

namespace {

void end_dimension_change(Form1& f) {
  f.SunpouChiBairitu = 1.0f;
  f.SunpouHenkouMode = SunpouHenkouMode::None;
}

void cursor_to_pen(Form1& f) {
  f.PenX1 = BoxNumber(f.txtx);
  f.PenY1 = BoxNumber(f.txty);
}

void set_height(Form1& f) { f.GamenTakasa = static_cast<double>(f.GamenHi) * f.GamenHaba; }

void inverting(Form1& f) {
  if (f.picmain != nullptr) f.picmain->SetDrawMode(kDrawModeNotMergePen);
}

}  // namespace

void vbWheelMinus(Form1& f) {
  ZuumReset(f);
  end_dimension_change(f);
  cursor_to_pen(f);
  f.GamenCX = 1.1 * f.GamenCX - 0.1 * f.PenX1;
  f.GamenCY = 1.1 * f.GamenCY - 0.1 * f.PenY1;
  f.GamenHaba = 1.1 * f.GamenHaba;
  set_height(f);
  ApplyView(f);
  SaigaZen(f);
  f.Timer2->SetEnabled(true);
  f.Timer2->SetInterval(1000);
  GomuSaiga(f, f.PenX2, f.PenY2);
}

void vbWheelPlus(Form1& f) {
  ZuumReset(f);
  end_dimension_change(f);
  cursor_to_pen(f);
  const double w = 0.9 * f.GamenHaba;
  if (w < 0.001) return;
  f.GamenCX = 0.9 * f.GamenCX + 0.1 * f.PenX1;
  f.GamenCY = 0.9 * f.GamenCY + 0.1 * f.PenY1;
  f.GamenHaba = w;
  set_height(f);
  ApplyView(f);
  SaigaZen(f);
  GomuSaiga(f, f.PenX2, f.PenY2);
}

void Timer2_Timer(Form1& f) {
  ZukeiZenPrint(f);
  f.Timer2->SetEnabled(false);
}

void cmdall_gotfocus(Form1& f) {
  end_dimension_change(f);
  ZuumReset(f);
  f.ZuumMode = ZuumMode::Fitting;
  f.cmdall->SetBackColor(kZuumButtonArmed);
  ZentaiHani(f);
  if (f.HaniAri == 0 || (f.HaniXmax == 0 && f.HaniXmin == 0)) {
    ZuumReset(f);
    return;
  }
  f.GamenCX = (f.HaniXmax + f.HaniXmin) / 2;
  f.GamenCY = (f.HaniYmax + f.HaniYmin) / 2;
  double W = std::abs(f.HaniXmax - f.HaniXmin);
  double H = std::abs(f.HaniYmax - f.HaniYmin);
  if (W == 0 && H == 0) {
    W = 300;
    H = 300;
  }
  // Without a canvas aspect (no start view yet) the width alone is fitted.
  const double hi = f.GamenHi;
  if (hi > 0 && hi * W < H) W = H / hi;
  f.GamenHaba = 1.1 * W;
  set_height(f);
  ApplyView(f);
  SaigaCls(f);
  GomuSaiga(f, f.PenX2, f.PenY2);
}

void cmdall_Click(Form1& f) { cmdall_gotfocus(f); }

void GomuSaiga(Form1& f, double x, double y) {
  Surface* s = f.picmain;
  if (DragsSelectionPreview(f) && f.BatuTenFlag[0] == BatuTenFlag::InUse) {
    // Drawn with the stored displacement: the next mouse move erases the preview by drawing it
    // once more with exactly these values.
    f.Up.SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY,
                         f.IdouKaitenKaku);
  } else if (f.GomuMode == GomuMode::Shown && RubberBandIsFence(f)) {
    inverting(f);
    if (s != nullptr) s->Line(f.WakuKaishiX, f.WakuKaishiY, x, y, 0);
  } else if (f.GomuMode == GomuMode::Shown && ChainingSegments(f)) {
    inverting(f);
    const double x0 = f.KrickJoutai == KrickJoutai::PointHeld ? f.BatuTenSaigoX : f.KaitenChuusinX;
    const double y0 = f.KrickJoutai == KrickJoutai::PointHeld ? f.BatuTenSaigoY : f.KaitenChuusinY;
    if (s != nullptr) s->Line(x0, y0, x, y, 0);
  } else if (ZoomFrameShown(f) || f.GomuMode == GomuMode::Shown) {
    inverting(f);
    f.PenX2 = x;
    f.PenY2 = y;
    if (s != nullptr) s->Box(f.WakuKaishiX, f.WakuKaishiY, x, y, 0);
  }
  if (DragsSolidPreview(f) && f.BatuTenFlag[0] == BatuTenFlag::InUse) {
    f.IdouDX = x - f.BatuTenX[0];
    f.IdouDY = y - f.BatuTenY[0];
    f.Up.Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY,
                          f.IdouKaitenKaku);
  }
  f.Up.TextFocusSet(f);
}

void Texty3_LostFocus(Form1& f) {
  if (BoxTakesBendAllowance(f)) f.KyokushinRyou = BoxNumber(f.Texty3);
}

}  // namespace vn
