#include "canvas/mouse_up.h"

#include <cmath>
#include <string>

#include "select/dimension_lists.h"
#include "state/form1.h"
#include "edit/commands/display.h"
#include "geometry/commands/lines.h"
#include "edit/transform.h"
#include "edit/figure_builders.h"
#include "canvas/pointer_rows.h"
#include "interaction/event_rows.h"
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
#include "interaction/band_pen.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "edit/commands/clipboard.h"
#include "select/window_select.h"
#include "base/color.h"

namespace vn {

namespace {

void set_text1(Form1& f, const std::string& t) {
  f.Text1->SetText(t);
}

// The band starts as a frame or fence of no size at the held corner, drawn with the inverting
// pen like every later one, so that the first move takes away exactly what is on the canvas
// (a surface may mark the pixel of a band of no size).
void show_initial_band(Form1& f, bool fence) {
  BandDrawMode(f, 2);
  if (fence) BandLine(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
  else BandBox(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
}

using E = CanvasPointer;

bool is_fence_trim(const Form1& f) { return SyuseiShurui::DrawsFence(f.SyuseiShurui); }

StepFlow drag_pan_end(Form1& f, E& e) {
  f.MouseDownFlag = false;
  if (e.Button == kLeftButton && f.GamenIdouFlag == GamenIdouFlag::Panning) ZukeiZenPrint(f);
  f.GamenIdouFlag = GamenIdouFlag::Idle;
  return StepFlow::kGoOn;
}

// A held corner starts the band wherever it lies, on the y axis too.
StepFlow band_start(Form1& f, E&) {
  if (f.WakuKaishiAri) {
    f.GomuMode = GomuMode::Shown;
    f.PenX2 = f.WakuKaishiX;
    f.PenY2 = f.WakuKaishiY;
    show_initial_band(f, is_fence_trim(f));
  }
  return StepFlow::kEnd;
}

// The band ends: drawn once more where the last move drew it, so that a release away from the
// last cursor point leaves no trace of the band. A fence, or the band of the segment command,
// picks the figures it crosses and ends the release; the fence is told before the band ends.
StepFlow band_end(Form1& f, E& e) {
  const bool fence = is_fence_trim(f);
  if (fence) {
    trim_fence_end(f);
  } else {
    set_text1(f, "");
    BandBox(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
    f.GomuMode = GomuMode::None;
    BandDrawMode(f, 13);
  }
  f.WakuKaishiAri = false;
  if (f.ZukeiShurui != ZukeiShurui::Segment && !fence) return StepFlow::kGoOn;
  Senhozon2Clear(f);
  Enhozon2Clear(f);
  KousaZukeiSentaku(f, e.X, e.Y);
  SenhozonClear(f);
  EnhozonClear(f);
  if (f.KousaSenKazu > 0 || f.KousaEnKazu > 0) f.SyuseiDankai = SyuseiDankai::FirstPicked;
  if (f.SyuseiDankai != SyuseiDankai::NothingPicked) TextxSet(f);
  return StepFlow::kEnd;
}

StepFlow window_select(Form1& f, E& e) {
  Sunpou2Clear(f);
  WakuNaiSentakSet(f, e.X, e.Y);
  return StepFlow::kEnd;
}

// A 3D edit takes the frame for itself; the 3D erase marks it and the frame goes on.
StepFlow solid_frame(Form1& f, E& e) {
  if (f.Henshu3DKind == Henshu3DKind::MoveRotate ||
      (f.Henshu3DKind >= Henshu3DKind::Move && f.Henshu3DKind <= Henshu3DKind::ScaleCopy)) {
    WakuNaiSentak3DSet(f, e.X, e.Y);
    return StepFlow::kEnd;
  }
  if (f.KesuMode == KesuMode::Erase) WakuNaiSentak3DSet(f, e.X, e.Y);
  return StepFlow::kGoOn;
}

StepFlow frame_image_copy(Form1& f, E& e) {
  f.WakuSentakFlag = WakuSentakFlag::MarkedPending;
  WakuBmpCopy(f, e.X, e.Y);
  return StepFlow::kGoOn;
}

StepFlow end_release(Form1&, E&) { return StepFlow::kEnd; }

template <void (*Step)(Form1&)>
StepFlow then_end(Form1& f, E&) {
  Step(f);
  return StepFlow::kEnd;
}
template <void (*Step)(Form1&, float, float)>
StepFlow at_point_then_end(Form1& f, E& e) {
  Step(f, e.X, e.Y);
  return StepFlow::kEnd;
}

// The release in the program's order; a row that takes the release ends it.
const EventRow<E> kReleaseChain[] = {
    {"drag pan end", nullptr, drag_pan_end},
    {"zoom frame start",
     [](const Form1& f, const E& e) {
       return f.ZuumMode == ZuumMode::Armed && e.Button == kMiddleButton;
     },
     then_end<zoom_frame_start>},
    {"zoom frame end",
     [](const Form1& f, const E& e) {
       return f.ZuumMode == ZuumMode::FrameDrawn && e.Button == kMiddleButton;
     },
     at_point_then_end<zoom_frame_end>},
    {"crossing figures picked",
     [](const Form1& f, const E&) { return f.KousaSenKazu > 0 || f.KousaEnKazu > 0; }, end_release},
    {"frame or fence start",
     [](const Form1& f, const E& e) {
       return f.HaniSentak > HaniSentak::None && e.Button == kMiddleButton &&
              f.GomuMode == GomuMode::None;
     },
     band_start},
    {"segment",
     [](const Form1& f, const E&) {
       return f.ZukeiShurui == ZukeiShurui::Segment && f.GomuMode == GomuMode::Started;
     },
     then_end<segment_release>},
    {"no band ends",
     [](const Form1& f, const E& e) {
       return f.GomuMode != GomuMode::Shown || e.Button != kMiddleButton;
     },
     end_release},
    {"band end and fence selection", nullptr, band_end},
    {"stretch", [](const Form1& f, const E&) { return f.SyuseiShurui == SyuseiShurui::Stretch; },
     at_point_then_end<stretch_frame_end>},
    {"window selection",
     [](const Form1& f, const E&) {
       return f.ZukeiShurui == ZukeiShurui::Grid || f.IdouMode != IdouMode::None ||
              f.NestMode == NestMode::OnSheet;
     },
     window_select},
    {"3D frame", [](const Form1& f, const E&) { return f.RittaiMode > RittaiMode::Off; },
     solid_frame},
    {"nesting", [](const Form1& f, const E&) { return f.NestMode != NestMode::None; }, end_release},
    {"frame image copy", nullptr, frame_image_copy},
    {"offsets", [](const Form1& f, const E&) { return f.OffsetShurui > OffsetShurui::None; },
     then_end<offset_frame_end>},
    {"dimension values",
     [](const Form1& f, const E&) {
       return f.SunpouHenkouMode == SunpouHenkouMode::ChangeValue ||
              f.SunpouHenkouMode == SunpouHenkouMode::TrueValue;
     },
     then_end<dimension_value_frame_end>},
};

}  // namespace

void Picmain_MouseUp(Form1& f, int button, int, float x, float y) {
  // Trapped and shown like an error of the press, so a fault in a frame routine never reaches
  // the event loop.
  RunPointerRows(f, kReleaseChain, button, x, y);
}

}  // namespace vn
