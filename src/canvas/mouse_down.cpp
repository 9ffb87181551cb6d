#include "canvas/mouse_down.h"

#include <array>
#include <string>

#include "annotate/commands/dimension_value.h"
#include "annotate/commands/leader.h"
#include "annotate/commands/linear_dimension.h"
#include "annotate/commands/other_dimension.h"
#include "annotate/commands/symbol.h"
#include "annotate/commands/text.h"
#include "state/form1.h"
#include "select/marked_sets.h"
#include "base/runtime_error.h"
#include "catalog/canvas_clicks.h"
#include "develop/compose/composition.h"
#include "edit/commands/corner.h"
#include "edit/commands/offset.h"
#include "edit/commands/trim.h"
#include "geometry/commands/centre_lines.h"
#include "geometry/commands/hatching.h"
#include "geometry/commands/lines.h"
#include "geometry/commands/polygon.h"
#include "nc/commands/nc_path_commands.h"
#include "nest/nesting.h"
#include "solid/build/click_3d.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_up.h"
#include "develop/pipes/elbow_plan.h"
#include "edit/commands/selection.h"
#include "edit/commands/attributes.h"
#include "edit/commands/clipboard.h"
#include "edit/commands/display.h"
#include "edit/commands/transform.h"
#include "select/snap.h"
#include "select/candidate_circles.h"
#include "platform/error_trap.h"
#include "platform/ui.h"

namespace vn {

namespace {

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

using P = MouseDownPress;

// The figure commands; the lobster-back elbow among them is a development figure.
StepFlow figures_block(Form1& f, P& p) {
  if (f.ZukeiShurui != ZukeiShurui::LobsterBack) return figure_block(f, p);
  EbikanZuPress(f, p);
  return StepFlow::kGoOn;
}

const std::array<MouseDownRow, 32> kChain = {{
    {"image frame",
     [](const Form1& f, const P& p) {
       return (f.ClipMode == ClipMode::ImageCopy || f.ClipMode == ClipMode::MonochromeImageCopy) &&
              p.Button == kLeftButton;
     },
     image_frame_block},
    {"regular polygon",
     [](const Form1& f, const P&) { return f.TakakukeiMode != TakakukeiMode::None; },
     polygon_block},
    {"catalogue section",
     [](const Form1& f, const P&) { return f.KouzaiShurui != KouzaiShurui::None; },
     catalogue_click},
    {"clipboard and parts",
     [](const Form1& f, const P&) {
       return f.ClipMode == ClipMode::Paste || f.BuhinMode == BuhinMode::Place ||
              f.BuhinMode == BuhinMode::Register || f.ClipMode == ClipMode::Copy ||
              f.ClipMode == ClipMode::Cut;
     },
     clipboard_parts_block},
    {"corners",
     [](const Form1& f, const P&) {
       return between(f.KadoShurui, KadoShurui::Corner, KadoShurui::UGroove);
     },
     corner_block},
    {"figures",
     [](const Form1& f, const P&) {
       return between(f.ZukeiShurui, ZukeiShurui::Horizontal, ZukeiShurui::LineJoin);
     },
     figures_block},
    {"colour change",
     [](const Form1& f, const P&) { return f.IroHenkanMode == IroHenkanMode::Armed; },
     colour_change_block},
    {"selection",
     [](const Form1& f, const P& p) {
       return f.SentakMode != SentakMode::None && p.Button == kLeftButton;
     },
     selection_block},
    {"erase pick",
     [](const Form1& f, const P& p) {
       return f.SentakMode == SentakMode::None && f.KesuMode == KesuMode::Erase &&
              p.Button == kLeftButton;
     },
     erase_pick_block},
    {"group pick",
     [](const Form1& f, const P& p) {
       return p.Button == kLeftButton && f.GroopMode == GroopMode::Group && f.GroopCtrlFlag;
     },
     group_pick_block},
    {"grouping",
     [](const Form1& f, const P& p) {
       return p.Button == kRightButton && f.GroopMode == GroopMode::Group;
     },
     group_make_block},
    {"hatching", [](const Form1& f, const P&) { return f.HachinguMode == HachinguMode::On; },
     hatching_block},
    {"offsets",
     [](const Form1& f, const P&) {
       return between(f.OffsetShurui, OffsetShurui::Absolute, OffsetShurui::BothSides);
     },
     offset_block},
    {"cut and trim",
     [](const Form1& f, const P&) {
       return between(f.SyuseiShurui, SyuseiShurui::BreakAtCrossing, SyuseiShurui::Stretch);
     },
     cut_trim_block},
    {"distance dimensions",
     [](const Form1& f, const P&) {
       return between(f.SunpouShurui, SunpouShurui::Horizontal, SunpouShurui::Parallel);
     },
     distance_dimension_block},
    {"arc, angle, diameter, radius and width dimensions",
     [](const Form1& f, const P&) {
       return between(f.SunpouShurui, SunpouShurui::ArcLength, SunpouShurui::Width);
     },
     other_dimension_block},
    {"leader text",
     [](const Form1& f, const P&) { return f.SunpouShurui == SunpouShurui::LeaderText; },
     leader_text_block},
    {"transformations",
     [](const Form1& f, const P&) {
       return between(f.IdouMode, IdouMode::Move, IdouMode::MoveRotateCopy);
     },
     transform_block},
    {"origin move",
     [](const Form1& f, const P& p) {
       return f.IdouMode == IdouMode::MoveOrigin && p.Button == kLeftButton;
     },
     origin_move_block},
    {"attributes",
     [](const Form1& f, const P&) {
       return f.ZokuseiMode == ZokuseiMode::Attributes ||
              f.ZokuseiMode == ZokuseiMode::AreaCentroid;
     },
     attribute_block},
    {"centre lines",
     [](const Form1& f, const P&) {
       return f.CyusenMode && f.ZukeiShurui != ZukeiShurui::Circle &&
              f.ZukeiShurui != ZukeiShurui::Rectangle;
     },
     centre_line_block},
    {"manual NC path", [](const Form1& f, const P&) { return f.NcMode == NcMode::Manual; },
     nc_manual_block},
    {"semi-automatic NC path",
     [](const Form1& f, const P&) { return f.NcMode == NcMode::SemiAutomatic; }, nc_semi_block},
    {"automatic NC program",
     [](const Form1& f, const P&) { return f.NcMode == NcMode::Automatic; }, nc_auto_click},
    {"piping", [](const Form1& f, const P&) { return f.HaikanMode; }, piping_click},
    {"texts", [](const Form1& f, const P&) { return f.MojiMode != MojiMode::None; },
     text_block},
    {"finish symbol", [](const Form1& f, const P&) { return f.KigouMode == KigouMode::On; },
     symbol_block},
    {"3D commands", [](const Form1& f, const P&) { return f.RittaiMode == RittaiMode::On; },
     solid_click},
    {"nesting", [](const Form1& f, const P&) { return f.NestMode != NestMode::None; },
     nesting_click},
    {"dimension values",
     [](const Form1& f, const P&) {
       return f.SunpouHenkouMode == SunpouHenkouMode::ChangeValue ||
              f.SunpouHenkouMode == SunpouHenkouMode::TrueValue;
     },
     dimension_value_block},
    {"figure composition",
     [](const Form1& f, const P&) { return f.GouseiMode == GouseiMode::Compose; },
     composition_click},
    {"same-figure check",
     [](const Form1& f, const P& p) {
       return f.DouituCheckMode != DouituCheckMode::None && p.Button == kLeftButton;
     },
     same_figure_block},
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
  if (f.GamenIdouFlag == GamenIdouFlag::Panning) return false;  // a press during a drag pan
  if (f.ZuumMode == ZuumMode::Armed) zoom_frame_corner(f, p.X, p.Y);
  if (f.ZuumMode != ZuumMode::None) return false;
  // A middle click is ignored while a band other than the segment band is shown.
  if (p.Button == kMiddleButton && f.GomuMode == GomuMode::Shown &&
      f.ZukeiShurui != ZukeiShurui::Segment)
    return false;

  SetsuEnKouhoKettei(f);
  const bool transforming = f.IdouMode > IdouMode::None && f.IdouMode < IdouMode::MoveRotate;
  const bool leader_marker_placed =
      f.SunpouShurui == SunpouShurui::LeaderText && f.BatuTenFlag[0] != BatuTenFlag::Free;
  if (!transforming && !leader_marker_placed && f.MoveONFlag == MoveONFlag::Off) Joutai3Kakutei(f);

  if (p.Button == kMiddleButton && f.HaniSentak > HaniSentak::None &&
      f.SyuseiDankai == SyuseiDankai::NothingPicked) {
    keep_frame_start(f, p);
    return false;
  }
  if (p.Button == kMiddleButton && f.SyuseiShurui > SyuseiShurui::Cut &&
      f.SyuseiDankai == SyuseiDankai::NothingPicked) {
    keep_frame_start(f, p);
    return false;
  }
  return true;
}

}  // namespace

std::span<const MouseDownRow> MouseDownChain() { return kChain; }

void RunMouseDownChain(Form1& f, MouseDownPress& p, std::span<const MouseDownRow> chain) {
  std::uint8_t number = 0;
  for (const MouseDownRow& row : chain) {
    ++number;
    if (row.guard != nullptr && !row.guard(f, p)) continue;
    f.MouseDownBlocks.push_back(number);
    if (row.step(f, p) == StepFlow::kEnd) return;
  }
}

void Picmain_MouseDown(Form1& f, int button, int shift, float& x, float& y) {
  CanvasPress(f, button, shift, x, y, MouseDownChain());
}

void CanvasPress(Form1& f, int button, int shift, float& x, float& y,
                 std::span<const MouseDownRow> chain) {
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

void WireCanvas(Form1& f) {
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
