#include "canvas/mouse_move.h"

#include <cmath>
#include <string>

#include "interaction/command_reset.h"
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
#include "model/view.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/constants.h"

namespace vn {

namespace {

constexpr int kInvert = 2;  // not-merge pen: with colour 0, drawing twice restores the pixels
constexpr int kCopyPen = 13;

void draw_mode(Form1& f, int m) {
  if (f.picmain) f.picmain->SetDrawMode(m);
}
void band_line(Form1& f, double x1, double y1, double x2, double y2) {
  if (f.picmain) f.picmain->Line(x1, y1, x2, y2, 0);
}
void band_box(Form1& f, double x1, double y1, double x2, double y2) {
  if (f.picmain) f.picmain->Box(x1, y1, x2, y2, 0);
}

// Int(v * 1e6) / 1e6: six decimals, cut toward minus infinity.
std::string coordinate_text(double v) {
  return FormatGeneral(std::floor(v * 1000000.0) / 1000000.0);
}

void segment_band(Form1& f, float x, float y) {
  draw_mode(f, kInvert);
  band_line(f, f.BatuTenSaigoX, f.BatuTenSaigoY, f.PenX2, f.PenY2);
  f.PenX2 = x;
  f.PenY2 = y;
  f.SenbunKakudoRad = std::atan2(f.PenY2 - f.BatuTenSaigoY, f.PenX2 - f.BatuTenSaigoX);
  f.KaitenKaku = f.SenbunKakudoRad * 180 / 3.14159265358979;
  if (f.CtrlFlag == -1) {
    f.KaitenKaku = std::floor(f.KaitenKaku);
    f.SenbunKakudoRad = f.KaitenKaku / 180 * kPi;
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
  band_line(f, f.BatuTenSaigoX, f.BatuTenSaigoY, x, y);
  draw_mode(f, kCopyPen);
  f.BatuTenX[kBandEndSlot] = f.BatuTenSaigoX;
  f.BatuTenY[kBandEndSlot] = f.BatuTenSaigoY;
}

void move_event(Form1& f, int button, float x, float y) {
  const bool left_held = f.MouseDownFlag && button == 1;
  if (left_held) {
    if (f.SyuseiShurui == SyuseiShurui::Stretch ||
        (f.SenKesuMode == SenKesuMode::Keep && f.EnKesuMode == EnKesuMode::Keep))
      drag_pan(f, x, y);
  } else if (f.GomuMode == GomuMode::Shown && f.ZukeiShurui == ZukeiShurui::Segment) {
    if (f.KrickJoutai == 1 && f.Enhozon[0] == 0) {
      segment_band(f, x, y);
    } else if (f.Enhozon[0] != 0) {
      SessenGomuSen(f, f.KaitenChuusinX, f.KaitenChuusinY);
      f.KaitenChuusinX = x;
      f.KaitenChuusinY = y;
      SessenGomuSen(f, f.KaitenChuusinX, f.KaitenChuusinY);
    }
  } else if (f.GomuMode == GomuMode::Shown && (f.SyuseiShurui == SyuseiShurui::BreakAtCrossing ||
                                               f.SyuseiShurui == SyuseiShurui::LineLength ||
                                               f.SyuseiShurui == SyuseiShurui::PartialDelete)) {
    trim_fence_move(f, x, y);
  } else if (f.GomuMode == GomuMode::Shown || f.ZuumMode == ZuumMode::FrameDrawn) {
    draw_mode(f, kInvert);
    band_box(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
    f.PenX2 = x;
    f.PenY2 = y;
    band_box(f, f.WakuKaishiX, f.WakuKaishiY, x, y);
    return;  // no read-out while a frame is shown
  } else if (f.BatuTenFlag[0] == 1 &&
             (f.IdouMode == IdouMode::MoveRotate || f.IdouMode == IdouMode::MoveRotateCopy) &&
             f.ZuumMode == ZuumMode::None && !f.MouseDownFlag) {
    move_rotate_mouse_move(f, x, y);
  } else if (f.BatuTenFlag[0] == 1 && f.Henshu3DKind == Henshu3DKind::MoveRotate &&
             f.ZuumMode == ZuumMode::None && !f.MouseDownFlag) {
    Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
    f.KaitenChuusinX = x;
    f.KaitenChuusinY = y;
    f.IdouDX = x - f.IdouKijunX;
    f.IdouDY = y - f.IdouKijunY;
    Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  }
  if (f.txtx) f.txtx->SetText(coordinate_text(x));
  if (f.txty) f.txty->SetText(coordinate_text(y));
}

}  // namespace

void Picmain_MouseMove(Form1& f, int button, int, float x, float y) {
  RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] { move_event(f, button, x, y); });
}

}  // namespace vn
