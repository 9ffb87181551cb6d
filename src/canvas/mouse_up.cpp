#include "canvas/mouse_up.h"

#include <cmath>
#include <string>

#include "annotate/dimension_lists.h"
#include "state/form1.h"
#include "edit/commands/display.h"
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
#include "annotate/commands/dimension_value.h"
#include "edit/trims.h"
#include "edit/commands/offset.h"
#include "edit/commands/trim.h"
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

void release(Form1& f, int button, float x, float y) {
  f.MouseDownFlag = false;
  if (button == kLeftButton && f.GamenIdouFlag == -1) ZukeiZenPrint(f);
  f.GamenIdouFlag = 0;

  if (f.ZuumMode == ZuumMode::Armed && button == kMiddleButton) {
    zoom_frame_start(f);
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
    trim_fence_end(f);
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
    if (f.SyuseiDankai != SyuseiDankai::NothingPicked) TextxSet(f);
    return;
  }
  if (f.SyuseiShurui == SyuseiShurui::Stretch) {
    stretch_frame_end(f, x, y);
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
    offset_frame_end(f);
    return;
  }
  if (f.SunpouHenkouMode == SunpouHenkouMode::ChangeValue ||
      f.SunpouHenkouMode == SunpouHenkouMode::TrueValue) {
    dimension_value_frame_end(f);
  }
}

}  // namespace

void Picmain_MouseUp(Form1& f, int button, int, float x, float y) {
  // Trapped and shown like an error of the press, so a fault in a frame routine never reaches
  // the event loop.
  RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] { release(f, button, x, y); });
}

}  // namespace vn
