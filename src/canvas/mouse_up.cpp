#include "canvas/mouse_up.h"

#include <cmath>
#include <string>

#include "annotate/dimension_lists.h"
#include "state/form1.h"
#include "geometry/commands/lines.h"
#include "edit/transform.h"
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "model/redraw.h"
#include "model/redraw_mark_sets.h"
#include "interaction/value_focus.h"
#include "model/zoom.h"
#include "platform/error_trap.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/solid_sets.h"
#include "base/runtime_error.h"
#include "annotate/dimension_value_menu.h"
#include "edit/trims.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "select/clipboard_copy.h"
#include "select/window_select.h"
#include "base/color.h"

namespace vn {

namespace {

void draw_mode(Form1& f, int m) {
  if (f.picmain) f.picmain->SetDrawMode(m);
}
void band_line(Form1& f, double x1, double y1, double x2, double y2) {
  if (f.picmain) f.picmain->Line(x1, y1, x2, y2, 0);
}
void band_box(Form1& f, double x1, double y1, double x2, double y2) {
  if (f.picmain) f.picmain->Box(x1, y1, x2, y2, 0);
}
void set_text1(Form1& f, const std::string& t) {
  if (f.Text1) f.Text1->SetText(t);
}

// The band starts as a frame or fence of no size at the held corner, drawn with the inverting
// pen like every later one, so that the first move takes away exactly what is on the canvas
// (a surface may mark the pixel of a band of no size).
void show_initial_band(Form1& f, bool fence) {
  draw_mode(f, 2);
  if (fence) band_line(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
  else band_box(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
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
    draw_mode(f, 13);
    f.GamenTakasa = f.GamenHi * f.GamenHaba;
    ApplyView(f);
    SaigaCls(f);
    if (f.BatuTenFlag[0] == 1 &&
        (f.IdouMode == IdouMode::MoveRotate || f.IdouMode == IdouMode::MoveRotateCopy))
      SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
    TextFocusSet(f);
  } else {
    band_box(f, f.WakuKaishiX, f.WakuKaishiY, x, y);
    draw_mode(f, 13);
  }
  ZuumReset(f);
  if (f.picmain) f.picmain->SetDrawStyle(f.ZuumDrawStyle);
  f.WakuKaishiAri = false;
}

void release(Form1& f, int button, float x, float y) {
  f.MouseDownFlag = false;
  if (button == kLeftButton && f.GamenIdouFlag == -1) ZukeiZenPrint(f);
  f.GamenIdouFlag = 0;

  if (f.ZuumMode == ZuumMode::Armed && button == kMiddleButton) {
    f.ZuumMode = ZuumMode::FrameDrawn;
    f.PenX2 = f.WakuKaishiX;
    f.PenY2 = f.WakuKaishiY;
    if (f.picmain) {
      f.ZuumDrawStyle = static_cast<std::int16_t>(f.picmain->DrawStyle());
      f.picmain->SetDrawStyle(0);
    }
    show_initial_band(f, false);
    return;
  }
  if (f.ZuumMode == ZuumMode::FrameDrawn && button == kMiddleButton) {
    zoom_frame_end(f, x, y);
    return;
  }
  if (f.KousaSenKazu > 0 || f.KousaEnKazu > 0) return;
  if (f.HaniSentak > 0 && button == kMiddleButton && f.GomuMode == GomuMode::None) {
    // A held corner starts the band wherever it lies, on the y axis too.
    if (f.WakuKaishiAri) {
      f.GomuMode = GomuMode::Shown;
      f.PenX2 = f.WakuKaishiX;
      f.PenY2 = f.WakuKaishiY;
      show_initial_band(f, f.SyuseiShurui == SyuseiShurui::BreakAtCrossing ||
                               f.SyuseiShurui == SyuseiShurui::LineLength ||
                               f.SyuseiShurui == SyuseiShurui::PartialDelete);
    }
    return;
  }
  if (f.ZukeiShurui == ZukeiShurui::Segment && f.GomuMode == GomuMode::Started) {
    segment_release(f);
    return;
  }
  if (f.GomuMode != GomuMode::Shown || button != kMiddleButton) return;

  // The band ends: drawn once more where the last move drew it, so that a release away from
  // the last cursor point leaves no trace of the band.
  const bool fence = f.SyuseiShurui == SyuseiShurui::BreakAtCrossing ||
                     f.SyuseiShurui == SyuseiShurui::LineLength ||
                     f.SyuseiShurui == SyuseiShurui::PartialDelete;
  if (fence) {
    if (f.SyuseiShurui == SyuseiShurui::BreakAtCrossing) {
      SenhozonClear(f);
      EnhozonClear(f);
    }
    band_line(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
    f.GomuMode = GomuMode::None;
    draw_mode(f, 13);
    set_text1(f, "選択した線と交差する線を選べ");
  } else {
    set_text1(f, "");
    band_box(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
    f.GomuMode = GomuMode::None;
    draw_mode(f, 13);
  }
  f.WakuKaishiAri = false;

  if (f.ZukeiShurui == ZukeiShurui::Segment || fence) {
    Senhozon2Clear(f);
    Enhozon2Clear(f);
    KousaZukeiSentaku(f, x, y);
    SenhozonClear(f);
    EnhozonClear(f);
    if (f.KousaSenKazu > 0 || f.KousaEnKazu > 0) f.SyuseiDankai = 1;
    if (f.SyuseiDankai != 0) TextxSet(f);
    return;
  }
  if (f.SyuseiShurui == SyuseiShurui::Stretch) {
    Joutai2Kakutei(f);
    Senhozon2Clear(f);
    f.SenKesuMode = 1;
    SenhozonClear(f);
    EnhozonClear(f);
    TenhozonClear(f);
    WakuNaiSentakSet(f, x, y);
    WakuSentak(f, x, y);
    TextxSet(f);
    return;
  }
  if (f.ZukeiShurui == ZukeiShurui::Grid || f.IdouMode != IdouMode::None ||
      f.NestMode == NestMode::OnSheet) {
    Sunpou2Clear(f);
    WakuNaiSentakSet(f, x, y);
    return;
  }
  if (f.RittaiMode > RittaiMode::Off) {
    if (f.Henshu3DKind == Henshu3DKind::MoveRotate ||
        (f.Henshu3DKind >= Henshu3DKind::Move && f.Henshu3DKind <= Henshu3DKind::ScaleCopy)) {
      WakuNaiSentak3DSet(f, x, y);
      return;
    }
    if (f.KesuMode == KesuMode::Erase) WakuNaiSentak3DSet(f, x, y);
  }
  if (f.NestMode != NestMode::None) return;
  f.WakuSentakFlag = 2;
  WakuBmpCopy(f, x, y);
  if (f.OffsetShurui > OffsetShurui::None) {
    if (f.cmdHani) f.cmdHani->SetBackColor(kButtonFace);
    f.HaniSentak = 0;
    if (f.OffsetShurui == OffsetShurui::Absolute || f.OffsetShurui == OffsetShurui::BothSides)
      TextySet(f);
    else if (f.OffsetShurui == OffsetShurui::Relative) TextxSet(f);
    return;
  }
  if (f.SunpouHenkouMode == SunpouHenkouMode::ChangeValue ||
      f.SunpouHenkouMode == SunpouHenkouMode::TrueValue) {
    JoutaiZenKakutei(f);
    SunpouBairituSet(f);
  }
}

}  // namespace

void Picmain_MouseUp(Form1& f, int button, int, float x, float y) {
  // Trapped and shown like an error of the press, so a fault in a frame routine never reaches
  // the event loop.
  RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] { release(f, button, x, y); });
}

}  // namespace vn
