#include "edit/commands/display.h"

#include <cmath>

#include "edit/commands/trim.h"
#include "edit/transform.h"
#include "interaction/command_reset.h"
#include "interaction/band_pen.h"
#include "interaction/value_focus.h"
#include "model/redraw.h"
#include "model/view.h"
#include "model/zoom.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

void cmdzuum_GotFocus(Form1& f) {
  if (f.GomuMode == GomuMode::Shown || f.ZukeiShurui == ZukeiShurui::Segment) return;
  ZuumReset(f);
  f.ZuumMode = ZuumMode::Armed;
  f.cmdzuum->SetBackColor(kZuumButtonArmed);
  f.Picmain->SetFocus();
  // A pending dimension value change ends.
  f.SunpouChiBairitu = 1.0f;
  f.SunpouHenkouMode = SunpouHenkouMode::None;
  TextFocusSet(f);
}

void cmdzuum_Click(Form1& f) { cmdzuum_GotFocus(f); }

void zoom_frame_corner(Form1& f, float x, float y) {
  f.WakuKaishiX = x;
  f.WakuKaishiY = y;
  f.WakuKaishiAri = true;
}

void zoom_frame_start(Form1& f) {
  f.ZuumMode = ZuumMode::FrameDrawn;
  f.PenX2 = f.WakuKaishiX;
  f.PenY2 = f.WakuKaishiY;
  if (f.picmain) {
    f.ZuumDrawStyle = static_cast<std::int16_t>(f.picmain->DrawStyle());
    f.picmain->SetDrawStyle(0);
  }
  // Drawn with the inverting pen like every later frame, so that the first move takes away
  // exactly what is on the canvas.
  BandDrawMode(f, kDrawModeNotMergePen);
  BandBox(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
}

void zoom_frame_end(Form1& f, float x, float y) {
  // The fit is worked out aside and taken only when the frame has an extent, so that a frame
  // without one leaves the view's centre and width as they were, not only the picture.
  const double cx = (f.WakuKaishiX + x) / 2;
  const double cy = (f.WakuKaishiY + y) / 2;
  double haba = f.GamenHi * std::fabs(x - f.WakuKaishiX);
  const double takasa = std::fabs(y - f.WakuKaishiY);
  if (haba < takasa) haba = takasa;
  haba = haba / f.GamenHi;
  if (haba > 0.0001) {
    f.GamenCX = cx;
    f.GamenCY = cy;
    f.GamenHaba = haba;
    BandDrawMode(f, kDrawModeCopyPen);
    f.GamenTakasa = f.GamenHi * f.GamenHaba;
    ApplyView(f);
    SaigaCls(f);
    if (f.BatuTenFlag[0] == BatuTenFlag::InUse &&
        (f.IdouMode == IdouMode::MoveRotate || f.IdouMode == IdouMode::MoveRotateCopy))
      SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
    TextFocusSet(f);
  } else {
    BandBox(f, f.WakuKaishiX, f.WakuKaishiY, x, y);
    BandDrawMode(f, kDrawModeCopyPen);
  }
  ZuumReset(f);
  if (f.picmain) f.picmain->SetDrawStyle(f.ZuumDrawStyle);
  f.WakuKaishiAri = false;
}

void drag_pan(Form1& f, float x, float y) {
  f.GamenTakasa = f.GamenHi * f.GamenHaba;
  f.GamenCX = f.GamenCX - (x - f.MouseDownX);
  f.GamenCY = f.GamenCY - (y - f.MouseDownY);
  ApplyView(f);
  SaigaZen(f);
  f.GamenIdouFlag = GamenIdouFlag::Panning;
  GomuSaiga(f, f.PenX2, f.PenY2);
  if (f.SyuseiShurui == SyuseiShurui::Stretch) stretch_pan(f);
}

}  // namespace vn
