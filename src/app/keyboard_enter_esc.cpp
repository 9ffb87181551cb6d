// Enter confirms the step the armed command waits for; Esc takes back what the armed command has
// just done or is about to do, mostly by toggling the display of its pending result (one Esc
// blanks it, so the command's end drops it; a second Esc shows it again).

#include "base/stored_flag.h"
#include "select/dimension_lists.h"
#include "select/dimension_number.h"
#include "select/dimension_records.h"
#include "annotate/text_entry.h"
#include "app/command_buttons.h"
#include "interaction/command_reset.h"
#include "state/form1.h"
#include "geometry/commands/circles.h"
#include "geometry/commands/lines.h"
#include "app/keyboard.h"
#include "app/keyboard_steps.h"
#include "select/selection_buttons.h"
#include "solid/solid_step.h"
#include "catalog/piping_mode.h"
#include "nest/nesting.h"
#include "nest/manual_placement.h"
#include "edit/commands/transform.h"
#include "interaction/settings.h"
#include "base/numeric.h"
#include "annotate/commands/dimension_value.h"
#include "edit/trims.h"
#include "edit/commands/corner.h"
#include "edit/commands/trim.h"
#include "edit/transform.h"
#include "geometry/circles.h"
#include "select/candidate_circles.h"
#include "geometry/curves.h"
#include "edit/figure_builders.h"
#include "edit/commands/files.h"
#include "edit/commands/selection.h"
#include "interaction/event_rows.h"
#include "interaction/value_focus.h"
#include "select/colour_commands.h"
#include "model/redraw.h"
#include "model/redraw_mark_sets.h"
#include "state/state_codes.h"
#include "outline/outline_contour.h"
#include "select/picked_loop.h"
#include "select/groups.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_display.h"

#include <array>

namespace vn {

namespace {

void focus_optclear(Form1& f) { f.form.SetFocus(*f.Optclear); }

bool has_marker(const Form1& f, int slot) { return f.BatuTenFlag[slot] != BatuTenFlag::Free; }
bool marker_exactly(const Form1& f, int slot) { return f.BatuTenFlag[slot] == BatuTenFlag::InUse; }

void draw_3d_preview(Form1& f) {
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

// Returns true when the handling ends.
bool enter_3d(Form1& f) {
  if (f.Henshu3DKind >= Henshu3DKind::Move && f.Henshu3DKind <= Henshu3DKind::ScaleCopy &&
      f.HaniSentak != HaniSentak::None)
    transform_selection_end(f);
  if (f.Henshu3DKind == Henshu3DKind::MoveRotate) {
    if (!has_marker(f, 0) || !has_marker(f, 1)) return true;
    // Enter decides: the previews go and the move is made at the fixed target. Left to the
    // command's end, the blanked solids would be settled as erased.
    Idou3DKaitenKettei(f);
    f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    BatuTenClear(f);
    focus_optclear(f);
  }
  return false;
}

// ---- Esc

void esc_3d_move(Form1& f) {
  const bool first = marker_exactly(f, 0);
  const bool second = marker_exactly(f, 1);
  if (f.Sentak3DHyoujiJoutai == HyoujiJoutai3D::Shown && !has_marker(f, 0)) {
    draw_3d_preview(f);
    Block3D2Kakutei(f);
  } else if (f.Sentak3DHyoujiJoutai == HyoujiJoutai3D::Blanked && second) {
    draw_3d_preview(f);
    Idou3DKaitenPreviewKesu(f);
    Senstock3D200(f);
    BatuTenClear(f);
    Block3D2Kakutei(f);
  } else if (f.Sentak3DHyoujiJoutai == HyoujiJoutai3D::Blanked && !has_marker(f, 1) && first) {
    draw_3d_preview(f);
    Senstock3D200(f);
    BatuTenClear(f);
    Block3D2Kakutei(f);
  } else if (f.Sentak3DHyoujiJoutai == HyoujiJoutai3D::Blanked && !has_marker(f, 0)) {
    draw_3d_preview(f);
    if (f.Sentak3DHyoujiJoutai != HyoujiJoutai3D::Rest) Senstock3D200(f);
  }
}

void esc_3d(Form1& f) {
  KariTen3DClear(f);
  Block3DRecord& work = f.Block3DTable[0];
  if (work.Joutai != Block3DJoutai::Free) {
    const std::uint8_t line_type = f.EnkoSenshu;
    f.EnkoSenshu = 0;
    Block3DIroPrint(f, 0, f.HaikeiIro);
    f.EnkoSenshu = line_type;
    work.Joutai = Block3DJoutai::Free;
    Zukei5000Kesu(f, 0);
    f.Sen3Flag = MarkDisplay::Shown;
    Sen3Kakutei(f);
    f.En3Flag = MarkDisplay::Shown;
    En3Kakutei(f);
    if (f.Kataban3D == Kataban3D::Line) {
      // The typed 3D line steps back by its increments.
      auto step_back = [](TextBox& box, const TextBox& by) {
        box.SetText(FormatGeneral(BoxNumber(&box) - BoxNumber(&by)));
      };
      step_back(*f.Texty, *f.Texty2);
      step_back(*f.Textr, *f.Textx3);
      step_back(*f.Textx2, *f.Texty3);
    }
  } else if (f.Kesu3DFlag == Kesu3DFlag::MarksErasing) {
    Block3DShinkiPrint(f);
    f.Kesu3DFlag = Kesu3DFlag::Off;
  } else if ((f.Henshu3DKind >= Henshu3DKind::Move && f.Henshu3DKind <= Henshu3DKind::Unfold) ||
             f.Henshu3DKind == Henshu3DKind::Cut || f.Henshu3DKind == Henshu3DKind::SketchAxes ||
             (BoxNumber(f.Textx) == static_cast<double>(Kataban3D::Elbow) &&
              f.Sakusei3DMode == Sakusei3DMode::FromPoints) ||
             f.ClipMode == ClipMode::Paste || f.BuhinMode == BuhinMode::Place ||
             f.Kataban3D == Kataban3D::ConnectingPipe || f.Kataban3D == Kataban3D::Screw) {
    if (f.Shinki3DHyoujiJoutai != HyoujiJoutai3D::Rest) {
      Senstock3D00(f);
      Senhozon3DClear(f);
      focus_optclear(f);
      f.Henshu3DKind = Henshu3DKind::None;
    }
    if (f.Sentak3DHyoujiJoutai != HyoujiJoutai3D::Rest) {
      Senstock3D200(f);
      Senhozon3DClear(f);
      IdouSentak3DCancel(f);
    }
  }
  if (f.PatQKouhoKazu > 1) {
    PatQKakuKesu(f, f.PatQKouhoNo);
    f.PatQKouhoKazu = 0;
  }
}

// Returns true when the handling ends.
bool esc_composition(Form1& f) {
  if (f.NestGroopBangou > 9) {
    GroopBackPrint(f, ToByte(f.NestGroopBangou));
    GroopKesu(f, f.NestGroopBangou);
    return true;
  }
  if (f.SenKesuMode == SenKesuMode::Erase) {
    f.SenKesuMode = SenKesuMode::Keep;
    En3Kesu(f);
    Sen3Kesu(f);
    Ten3Kesu(f);
    SenhozonClear(f);
    if (f.GouseiBlockKazu > 0) {
      Block3DRecord& solid = f.Block3DTable[f.GouseiBlockKazu];
      solid.ChoutenKazu = 0;
      solid.Joutai = Block3DJoutai::Free;
      f.Block3DTable[f.GouseiBlockKazu + 40].AnaTenKazu = 0;
      f.GouseiBlockKazu = static_cast<std::uint8_t>(f.GouseiBlockKazu - 1);
    }
  }
  return false;
}

// Returns true when the handling ends.
bool esc_nesting(Form1& f) {
  const double kind = BoxNumber(f.Textx);
  if (kind == NestHouhou::Manual && f.NestGroopBangou > 9) {
    const std::uint8_t g = ToByte(f.NestGroopBangou);
    GroopBackPrint(f, g);
    // The copy's own column and cells: fixed contours and earlier parts sit in front of it.
    NestTeKaijo(f, g);
    GroopKesu(f, g);
    f.NestGroopBangou = static_cast<std::int16_t>(f.NestGroopBangou - 1);
    return true;
  }
  if (kind == NestHouhou::Automatic) NestJidouModosu(f);
  zukeibackcolorreset(f);
  return false;
}

// Edit commands whose picked entities are marked to be erased: the marks go, nothing is erased.
void esc_edit_erasure(Form1& f) {
  if ((f.KadoShurui != KadoShurui::None || f.ZukeiShurui == ZukeiShurui::LineJoin) &&
      (f.SenKesuMode == SenKesuMode::Erase || f.EnKesuMode == EnKesuMode::Erase)) {
    corner_esc(f);
  } else if (f.KadoShurui == KadoShurui::Round && f.LoopTojiFlag == LoopTojiFlag::Closed) {
    round_loop_esc(f);
  }
  if (f.SyuseiShurui != SyuseiShurui::None &&
      (f.SenKesuMode == SenKesuMode::Erase || f.EnKesuMode == EnKesuMode::Erase || f.TenKesuMode == TenKesuMode::Erase)) {
    trim_esc(f);
  }
}

// Esc in piping mode takes back the last placed fitting (its outline, label and registration)
// or the walls last drawn; what was placed before stays.
void esc_piping(Form1& f) { HaikanEsc(f); }

// The copying and turning moves take back their copies; every other state toggles the display of
// the sets picked so far.
void esc_transform_or_selection(Form1& f) {
  switch (f.IdouMode) {
    case IdouMode::Copy:
    case IdouMode::RotateCopy:
    case IdouMode::MoveRotate:
    case IdouMode::MoveRotateCopy: transform_esc(f); break;
    default: toggle_selected_sets(f); break;
  }
}

// ---- the tables

using E = StateEvent;
using Row = EventRow<E>;

// Adapters from a module step to a row's step: one that never ends the key, one that ends it
// when it says so.
template <void (*Step)(Form1&)>
StepFlow go_on(Form1& f, E&) {
  Step(f);
  return StepFlow::kGoOn;
}
template <bool (*Step)(Form1&)>
StepFlow ends_if(Form1& f, E&) {
  return EndsIf(Step(f));
}

// The transform's Enter, or else the 3D edit's: one row, since only one of them runs.
bool enter_transform_or_3d(Form1& f) {
  return f.IdouMode != IdouMode::None ? transform_enter(f) : enter_3d(f);
}

bool value_typed(const Form1& f, const E&) {
  return !f.Textr->Text().empty() || !f.textk->Text().empty();
}

// A value typed into the radius or the text box is for that box: the Enter ends here.
StepFlow end_key(Form1&, E&) { return StepFlow::kEnd; }

const std::array<Row, 5> kEnterRows = {{
    {"transform or 3D edit", nullptr, ends_if<enter_transform_or_3d>},
    {"spline", [](const Form1& f, const E&) { return f.ZukeiShurui == ZukeiShurui::Spline; },
     go_on<TsukatenKyokusen>},
    {"typed value", value_typed, end_key},
    {"circle", [](const Form1& f, const E&) { return f.ZukeiShurui == ZukeiShurui::Circle; },
     go_on<circle_enter>},
    {"grouping", [](const Form1& f, const E&) { return f.GroopMode == GroopMode::Group; },
     go_on<group_enter>},
}};

// Esc while a DXF file is read stops the read, which keeps what it has stored; nothing else of
// the Esc key runs in the middle of it.
StepFlow esc_dxf_read(Form1& f, E&) {
  dxf_read_esc(f);
  return StepFlow::kEnd;
}

StepFlow esc_print_frame(Form1& f, E&) {
  f.PrintWakuMode = PrintWakuMode::None;
  SaigaCls(f);
  return StepFlow::kEnd;
}

const std::array<Row, 22> kEscRows = {{
    {"DXF read", [](const Form1& f, const E&) { return f.DxfYomikomiChu; }, esc_dxf_read},
    {"colour change",
     [](const Form1& f, const E&) { return f.IroHenkanMode == IroHenkanMode::Armed; },
     go_on<colour_change_esc>},
    {"print frame", [](const Form1& f, const E&) { return f.PrintWakuMode != PrintWakuMode::None; },
     esc_print_frame},
    {"angle line",
     [](const Form1& f, const E&) { return f.ZukeiShurui == ZukeiShurui::AngleLine && f.F5Flag; },
     go_on<angle_line_esc>},
    {"dimension value",
     [](const Form1& f, const E&) { return f.SunpouHenkouMode == SunpouHenkouMode::ChangeValue; },
     ends_if<dimension_value_esc>},
    {"composition", [](const Form1& f, const E&) { return f.GouseiMode == GouseiMode::Compose; },
     ends_if<esc_composition>},
    {"keyboard move", [](const Form1& f, const E&) { return f.MoveONFlag != MoveONFlag::Off; },
     [](Form1& f, E&) {
       f.MoveONEscFlag = true;
       return StepFlow::kGoOn;
     }},
    {"nesting", [](const Form1& f, const E&) { return f.NestMode == NestMode::OnSheet; },
     ends_if<esc_nesting>},
    {"pattern candidates", [](const Form1& f, const E&) { return f.PaternKouhoKazu > 1; },
     [](Form1& f, E&) {
       PaternZukeiPrint(f, ToByte(f.PaternKouhoNo), 0);
       return StepFlow::kGoOn;
     }},
    {"tangent circle candidates", [](const Form1& f, const E&) { return f.SetsuEnKouhoKazu > 1; },
     [](Form1& f, E&) {
       SetsuEnKouhoKesu(f, f.SetsuEnKouhoNo);
       f.SetsuEnKouhoKazu = 0;
       return StepFlow::kGoOn;
     }},
    {"erase all", [](const Form1& f, const E&) { return f.KesuMode == KesuMode::EraseAllDone; },
     go_on<erase_all_esc>},
    {"3D", [](const Form1& f, const E&) { return f.RittaiMode != RittaiMode::Off; }, go_on<esc_3d>},
    {"3D dimensions", [](const Form1& f, const E&) { return f.Sunpou3Hyouji != 0; },
     go_on<Sunpou3Kirikae>},
    {"new dimensions", [](const Form1& f, const E&) { return f.Sunpou2Hyouji != 0; },
     go_on<Sunpou2Kirikae>},
    {"pending dimension", [](const Form1& f, const E&) { return f.SunpouKariHyouji != 0; },
     [](Form1& f, E&) {
       SunpouKirikae(f, f.SunpouShurui, f.SunpouBangou);
       return StepFlow::kGoOn;
     }},
    // Piping mode takes its drawing back step by step (the piping row) instead.
    {"new sets", [](const Form1& f, const E&) { return !f.HaikanMode; }, go_on<toggle_new_sets>},
    {"flange", [](const Form1& f, const E&) { return f.ZukeiShurui == ZukeiShurui::Flange; },
     go_on<Joutai3Kakutei>},
    {"piping", [](const Form1& f, const E&) { return f.HaikanMode; }, go_on<esc_piping>},
    {"transform or selection", nullptr, go_on<esc_transform_or_selection>},
    {"3D move rotate",
     [](const Form1& f, const E&) { return f.Henshu3DKind == Henshu3DKind::MoveRotate; },
     go_on<esc_3d_move>},
    {"edit erasure", nullptr, go_on<esc_edit_erasure>},
    {"3D from figures",
     [](const Form1& f, const E&) {
       return f.Sakusei3DMode == Sakusei3DMode::FromFigures && f.RittaiMode == RittaiMode::On;
     },
     [](Form1& f, E&) {
       f.Sen3Flag = MarkDisplay::Undecided;
       f.En3Flag = MarkDisplay::Undecided;
       return StepFlow::kGoOn;
     }},
}};

}  // namespace

bool KeyEnter(Form1& f) {
  E e;
  return RunEventRows<E>(kEnterRows, f, e);
}

bool KeyEsc(Form1& f) {
  E e;
  return RunEventRows<E>(kEscRows, f, e);
}

void NestJidouModosu(Form1& f) {
  NestJidouHaichiModosu(f);
  f.KesuMode = KesuMode::Erase;
  Joutai3White(f);
  f.NestJidouTeishi = StoredFlag::On;
  SaigaCls(f);
}

}  // namespace vn
