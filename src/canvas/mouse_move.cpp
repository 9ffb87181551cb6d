#include "canvas/mouse_move.h"

#include <cmath>
#include <string>

#include "base/angle_orders.h"
#include "canvas/pointer_rows.h"
#include "interaction/command_reset.h"
#include "interaction/event_rows.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "state/form1.h"
#include "edit/commands/display.h"
#include "edit/commands/transform.h"
#include "edit/transform.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "platform/error_trap.h"
#include "solid/solid_display.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "annotate/commands/dimension_value.h"
#include "edit/trims.h"
#include "edit/commands/trim.h"
#include "geometry/segment_band.h"
#include "select/snap.h"
#include "model/construction.h"
#include "interaction/band_pen.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/constants.h"

namespace vn {

namespace {

// Int(v * 1e6) / 1e6: six decimals, cut toward minus infinity.
std::string coordinate_text(double v) {
  return FormatGeneral(std::floor(v * 1000000.0) / 1000000.0);
}

void segment_band(Form1& f, float x, float y) {
  BandDrawMode(f, kDrawModeNotMergePen);
  BandLine(f, f.BatuTenSaigoX, f.BatuTenSaigoY, f.PenX2, f.PenY2);
  f.PenX2 = x;
  f.PenY2 = y;
  f.SenbunKakudoRad = std::atan2(f.PenY2 - f.BatuTenSaigoY, f.PenX2 - f.BatuTenSaigoX);
  f.KaitenKaku = Degrees(f.SenbunKakudoRad);
  if (f.CtrlFlag == CtrlFlag::Held) {
    f.KaitenKaku = std::floor(f.KaitenKaku);
    f.SenbunKakudoRad = RadiansDividedFirst(f.KaitenKaku);
    f.SenX1[0] = f.BatuTenSaigoX;
    f.SenY1[0] = f.BatuTenSaigoY;
    f.SenKakudoArr[0] = f.KaitenKaku;
    f.SenX2[0] = f.SenX1[0] + 100 * std::cos(f.SenbunKakudoRad);
    f.SenY2[0] = f.SenY1[0] + 100 * std::sin(f.SenbunKakudoRad);
    SuisenAshi(f, 0, x, y);
    f.SenX2[0] = f.SuisenAshiX;
    f.SenY2[0] = f.SuisenAshiY;
  }
  LblStatusSet(f, FormatGeneral(std::floor(f.KaitenKaku * 1000) / 1000));
  BandLine(f, f.BatuTenSaigoX, f.BatuTenSaigoY, x, y);
  BandDrawMode(f, kDrawModeCopyPen);
  f.BatuTenX[kBandEndSlot] = f.BatuTenSaigoX;
  f.BatuTenY[kBandEndSlot] = f.BatuTenSaigoY;
}

using E = CanvasPointer;

bool is_fence_trim(const Form1& f) { return SyuseiShurui::DrawsFence(f.SyuseiShurui); }
bool band_of_segment(const Form1& f) {
  return f.GomuMode == GomuMode::Shown && f.ZukeiShurui == ZukeiShurui::Segment;
}
bool frame_shown(const Form1& f) {
  return f.GomuMode == GomuMode::Shown || f.ZuumMode == ZuumMode::FrameDrawn;
}
// A move preview follows the cursor once its base point is placed and no button is held.
bool preview_placed(const Form1& f) {
  return f.BatuTenFlag[0] == BatuTenFlag::InUse && f.ZuumMode == ZuumMode::None && !f.MouseDownFlag;
}

void cursor_read_out(Form1& f, const E& e) {
  f.txtx->SetText(coordinate_text(e.X));
  f.txty->SetText(coordinate_text(e.Y));
}

// Only one row serves a move; the cursor read-out follows it.
template <void (*Step)(Form1&, const E&)>
StepFlow then_read_out(Form1& f, E& e) {
  Step(f, e);
  cursor_read_out(f, e);
  return StepFlow::kEnd;
}

void left_drag(Form1& f, const E& e) {
  if (f.SyuseiShurui == SyuseiShurui::Stretch ||
      (f.SenKesuMode == SenKesuMode::Keep && f.EnKesuMode == EnKesuMode::Keep))
    drag_pan(f, e.X, e.Y);
}

void segment_or_tangent_band(Form1& f, const E& e) {
  if (f.KrickJoutai == KrickJoutai::PointHeld && f.Enhozon[0] == 0) {
    segment_band(f, e.X, e.Y);
  } else if (f.Enhozon[0] != 0) {
    SessenGomuSen(f, f.KaitenChuusinX, f.KaitenChuusinY);
    f.KaitenChuusinX = e.X;
    f.KaitenChuusinY = e.Y;
    SessenGomuSen(f, f.KaitenChuusinX, f.KaitenChuusinY);
  }
}

void fence_band(Form1& f, const E& e) { trim_fence_move(f, e.X, e.Y); }

// No read-out while a frame is shown.
StepFlow frame_box(Form1& f, E& e) {
  BandDrawMode(f, kDrawModeNotMergePen);
  BandBox(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
  f.PenX2 = e.X;
  f.PenY2 = e.Y;
  BandBox(f, f.WakuKaishiX, f.WakuKaishiY, e.X, e.Y);
  return StepFlow::kEnd;
}

void move_rotate_preview(Form1& f, const E& e) { move_rotate_mouse_move(f, e.X, e.Y); }

void solid_move_rotate_preview(Form1& f, const E& e) {
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  f.KaitenChuusinX = e.X;
  f.KaitenChuusinY = e.Y;
  f.IdouDX = e.X - f.IdouKijunX;
  f.IdouDY = e.Y - f.IdouKijunY;
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

// No row served the move: the read-out alone.
StepFlow read_out_only(Form1& f, E& e) {
  cursor_read_out(f, e);
  return StepFlow::kGoOn;
}

// The move in the program's order: the first row whose guard holds serves it and ends it.
const EventRow<E> kMoveChain[] = {
    {"drag pan", [](const Form1& f, const E& e) { return f.MouseDownFlag && e.Button == 1; },
     then_read_out<left_drag>},
    {"segment and tangent bands", [](const Form1& f, const E&) { return band_of_segment(f); },
     then_read_out<segment_or_tangent_band>},
    {"trim fence",
     [](const Form1& f, const E&) { return f.GomuMode == GomuMode::Shown && is_fence_trim(f); },
     then_read_out<fence_band>},
    {"frame box", [](const Form1& f, const E&) { return frame_shown(f); }, frame_box},
    {"move and rotate",
     [](const Form1& f, const E&) {
       return preview_placed(f) &&
              (f.IdouMode == IdouMode::MoveRotate || f.IdouMode == IdouMode::MoveRotateCopy);
     },
     then_read_out<move_rotate_preview>},
    {"3D move and rotate",
     [](const Form1& f, const E&) {
       return preview_placed(f) && f.Henshu3DKind == Henshu3DKind::MoveRotate;
     },
     then_read_out<solid_move_rotate_preview>},
    {"cursor read-out", nullptr, read_out_only},
};

}  // namespace

void Picmain_MouseMove(Form1& f, int button, int, float x, float y) {
  RunPointerRows(f, kMoveChain, button, x, y);
}

}  // namespace vn
