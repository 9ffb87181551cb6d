#include "canvas/mouse_down.h"

#include <array>
#include <string>

#include "state/form1.h"
#include "select/marked_sets.h"
#include "base/runtime_error.h"
#include "canvas/mouse_down_blocks.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_up.h"
#include "select/snap.h"
#include "geometry/candidate_circles.h"
#include "platform/error_trap.h"
#include "platform/ui.h"

namespace vn {

namespace {

constexpr std::int16_t kLeft = 1;
constexpr std::int16_t kRight = 2;
constexpr std::int16_t kMiddle = 4;

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

using P = MouseDownPress;
const std::array<MouseDownBlock, 32> kChain = {{
    {1, "image frame",
     [](const Form1& f, const P& p) { return (f.ClipMode == 1 || f.ClipMode == 5) && p.Button == kLeft; },
     image_frame_block},
    {2, "regular polygon", [](const Form1& f, const P&) { return f.TakakukeiMode != 0; }, polygon_block},
    {3, "catalogue section", [](const Form1& f, const P&) { return f.KouzaiShurui != 0; }, catalogue_block},
    {4, "clipboard and parts",
     [](const Form1& f, const P&) {
       return f.ClipMode == 4 || f.BuhinMode == 2 || f.BuhinMode == 1 || f.ClipMode == 3 || f.ClipMode == 2;
     },
     clipboard_parts_block},
    {5, "corners", [](const Form1& f, const P&) { return between(f.KadoShurui, 1, 8); }, corner_block},
    {6, "figures", [](const Form1& f, const P&) { return between(f.ZukeiShurui, 1, 21); }, figure_block},
    {7, "colour change", [](const Form1& f, const P&) { return f.IroHenkanMode == 1; }, colour_change_block},
    {8, "selection",
     [](const Form1& f, const P& p) { return f.SentakMode != 0 && p.Button == kLeft; }, selection_block},
    {9, "erase pick",
     [](const Form1& f, const P& p) { return f.SentakMode == 0 && f.KesuMode == 1 && p.Button == kLeft; },
     erase_pick_block},
    {10, "group pick",
     [](const Form1& f, const P& p) { return p.Button == kLeft && f.GroopMode == 1 && f.GroopCtrlFlag; },
     group_pick_block},
    {11, "grouping", [](const Form1& f, const P& p) { return p.Button == kRight && f.GroopMode == 1; },
     group_make_block},
    {12, "hatching", [](const Form1& f, const P&) { return f.HachinguMode == 1; }, hatching_block},
    {13, "offsets", [](const Form1& f, const P&) { return between(f.OffsetShurui, 1, 3); }, offset_block},
    {14, "cut and trim", [](const Form1& f, const P&) { return between(f.SyuseiShurui, 1, 5); }, cut_trim_block},
    {15, "distance dimensions", [](const Form1& f, const P&) { return between(f.SunpouShurui, 1, 3); },
     distance_dimension_block},
    {16, "arc, angle, diameter, radius and width dimensions",
     [](const Form1& f, const P&) { return between(f.SunpouShurui, 4, 8); }, other_dimension_block},
    {17, "leader text", [](const Form1& f, const P&) { return f.SunpouShurui == 9; }, leader_text_block},
    {18, "transformations", [](const Form1& f, const P&) { return between(f.IdouMode, 1, 10); }, transform_block},
    {19, "origin move", [](const Form1& f, const P& p) { return f.IdouMode == 11 && p.Button == kLeft; },
     origin_move_block},
    {20, "attributes", [](const Form1& f, const P&) { return f.ZokuseiMode == 1 || f.ZokuseiMode == 2; },
     attribute_block},
    {21, "centre lines",
     [](const Form1& f, const P&) { return f.CyusenMode && f.ZukeiShurui != 5 && f.ZukeiShurui != 13; },
     centre_line_block},
    {22, "manual NC path", [](const Form1& f, const P&) { return f.NcMode == 2; }, nc_manual_block},
    {23, "semi-automatic NC path", [](const Form1& f, const P&) { return f.NcMode == 3; }, nc_semi_block},
    {24, "automatic NC program", [](const Form1& f, const P&) { return f.NcMode == 1; }, nc_auto_block},
    {25, "piping", [](const Form1& f, const P&) { return f.HaikanMode; }, piping_block},
    {26, "texts", [](const Form1& f, const P&) { return f.MojiMode != 0; }, text_block},
    {27, "finish symbol", [](const Form1& f, const P&) { return f.KigouMode == 1; }, symbol_block},
    {28, "3D commands", [](const Form1& f, const P&) { return f.RittaiMode == 1; }, solid_block},
    {29, "nesting", [](const Form1& f, const P&) { return f.NestMode != 0; }, nesting_block},
    {30, "dimension values",
     [](const Form1& f, const P&) { return f.SunpouHenkouMode == 10 || f.SunpouHenkouMode == 11; },
     dimension_value_block},
    {31, "figure composition", [](const Form1& f, const P&) { return f.GouseiMode == 1; }, composition_block},
    {32, "same-figure check",
     [](const Form1& f, const P& p) { return f.DouituCheckMode != 0 && p.Button == kLeft; }, same_figure_block},
}};

// Starts a window-selection frame or a trim fence at the press point.
void keep_frame_start(Form1& f, const MouseDownPress& p) {
  f.WakuKaishiX = p.X;
  f.WakuKaishiY = p.Y;
  f.WakuKaishiAri = true;
  f.KousaSenKazu = 0;
  f.KousaEnKazu = 0;
}

// The steps every press makes before the chain; false when the press ends there.
bool press_frame(Form1& f, MouseDownPress& p) {
  f.MouseDownFlag = true;
  LblStatusSet(f, "");
  f.MouseDownX = p.X;
  f.MouseDownY = p.Y;
  if (f.GamenIdouFlag == -1) return false;  // a press during a drag pan
  if (f.ZuumMode == 1) {
    f.WakuKaishiX = p.X;
    f.WakuKaishiY = p.Y;
    f.WakuKaishiAri = true;
  }
  if (f.ZuumMode != 0) return false;
  // A middle click is ignored while a band other than the segment band is shown.
  if (p.Button == kMiddle && f.GomuMode == 10 && f.ZukeiShurui != 6) return false;

  SetsuEnKouhoKettei(f);
  const bool transforming = f.IdouMode > 0 && f.IdouMode < 9;
  const bool leader_marker_placed = f.SunpouShurui == 9 && f.BatuTenFlag[0] != 0;
  if (!transforming && !leader_marker_placed && f.MoveONFlag == 0) Joutai3Kakutei(f);

  if (p.Button == kMiddle && f.HaniSentak > 0 && f.SyuseiDankai == 0) {
    keep_frame_start(f, p);
    return false;
  }
  if (p.Button == kMiddle && f.SyuseiShurui > 2 && f.SyuseiDankai == 0) {
    keep_frame_start(f, p);
    return false;
  }
  return true;
}

}  // namespace

std::span<const MouseDownBlock> MouseDownChain() { return kChain; }

void RunMouseDownChain(Form1& f, MouseDownPress& p, std::span<const MouseDownBlock> chain) {
  for (const MouseDownBlock& b : chain) {
    if (!b.test(f, p)) continue;
    f.MouseDownBlocks.push_back(b.number);
    if (b.run(f, p) == BlockFlow::kEndPress) return;
  }
}

void Picmain_MouseDown(Form1& f, int button, int shift, float& x, float& y) {
  CanvasPress(f, button, shift, x, y, MouseDownChain());
}

void CanvasPress(Form1& f, int button, int shift, float& x, float& y,
                 std::span<const MouseDownBlock> chain) {
  MouseDownPress p;
  p.Button = static_cast<std::int16_t>(button);
  p.Shift = static_cast<std::int16_t>(shift);
  p.X = x;
  p.Y = y;
  f.MouseDownBlocks.clear();
  RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] {
    if (press_frame(f, p)) RunMouseDownChain(f, p, chain);
  });
  x = p.X;
  y = p.Y;
}

bool TakePressPoint(Form1& f, const MouseDownPress& p, double& x, double& y) {
  if (p.Button == kMiddle) {
    x = p.X;
    y = p.Y;
    return true;
  }
  if (p.Button != kLeft) return false;
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu == 0) return false;
  x = f.TenKensakuX[0];
  y = f.TenKensakuY[0];
  return true;
}

void WireCanvas(Form1& f) {
  if (!f.Picmain) return;
  f.Picmain->MouseDown = [&f](int button, int shift, float x, float y) {
    Picmain_MouseDown(f, button, shift, x, y);
  };
  f.Picmain->MouseMove = [&f](int button, int shift, float x, float y) {
    Picmain_MouseMove(f, button, shift, x, y);
  };
  f.Picmain->MouseUp = [&f](int button, int shift, float x, float y) {
    Picmain_MouseUp(f, button, shift, x, y);
  };
}

}  // namespace vn
