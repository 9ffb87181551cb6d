// Enter confirms the step the armed command waits for; Esc takes back what the armed command has
// just done or is about to do, mostly by toggling the display of its pending result (one Esc
// blanks it, so the command's end drops it; a second Esc shows it again).

#include "annotate/dimension_lists.h"
#include "annotate/dimension_number.h"
#include "annotate/dimension_records.h"
#include "annotate/text_entry.h"
#include "app/command_buttons.h"
#include "interaction/command_reset.h"
#include "state/form1.h"
#include "geometry/commands/circles.h"
#include "geometry/commands/lines.h"
#include "app/keyboard.h"
#include "app/keyboard_steps.h"
#include "app/reset_pending.h"
#include "interaction/settings.h"
#include "base/numeric.h"
#include "annotate/dimension_value_menu.h"
#include "edit/trims.h"
#include "catalog/piping_keys_pending.h"
#include "edit/transform.h"
#include "geometry/circle_keys_pending.h"
#include "geometry/curves.h"
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "select/colour_commands.h"
#include "model/redraw.h"
#include "model/redraw_mark_sets.h"
#include "state/state_codes.h"
#include "nest/nest_keys_pending.h"
#include "outline/outline_keys_pending.h"
#include "select/picked_loop.h"
#include "select/groups.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_display_pending.h"
#include "solid/solid_keys_pending.h"

namespace vn {

namespace {

constexpr const char* kBasePointMiddle = "基準点をマウス中央ボタンで打て";
constexpr const char* kBasePointClick = "基準点をクリックせよ。又テキストに相対座標を打て。";

void prompt(Form1& f, const std::string& text) {
  if (f.Text1 != nullptr) f.Text1->SetText(text);
}

void focus_optclear(Form1& f) {
  if (f.Optclear != nullptr) f.form.SetFocus(*f.Optclear);
}

bool has_marker(const Form1& f, int slot) { return f.BatuTenFlag[slot] != 0; }
bool marker_exactly(const Form1& f, int slot) { return f.BatuTenFlag[slot] == 1.0; }

void draw_move_preview(Form1& f) {
  SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

void remove_move_previews(Form1& f) {
  draw_move_preview(f);
  IdouKaitenMojiWhite(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

void draw_3d_preview(Form1& f) {
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

// The window selection ends and the command asks for its base point.
void end_window_selection(Form1& f) {
  f.HaniSentak = 0;
  f.SentakMode = SentakMode::None;
  SentakButtonReset(f);
  prompt(f, kBasePointMiddle);
}

// The move-rotate result is kept: the settling keeps every new set.
void accept_move_rotate(Form1& f) {
  draw_move_preview(f);
  f.Ten3Flag = 1;
  f.En3Flag = 1;
  f.Sen3Flag = 1;
  f.Moji3Flag = 1;
  f.Groop3000Mode = Groop3000Mode::Shown;
  BatuTenClear(f);
  focus_optclear(f);
}

// Returns true when the handling ends.
bool enter_transform(Form1& f) {
  if (f.HaniSentak != 0) {
    end_window_selection(f);
  } else if (f.En3Flag != 0 || f.Sen3Flag != 0) {
    switch (f.IdouMode) {
      case IdouMode::MirrorMove: Optmirroridou_GotFocus(f); break;
      case IdouMode::ScaleMove: Optdaisyouidou_GotFocus(f); break;
      case IdouMode::MirrorCopy: Optmirrorcopy_GotFocus(f); break;
      case IdouMode::ScaleCopy: Optdaisyoucopy_GotFocus(f); break;
      case IdouMode::MoveRotate:
      case IdouMode::MoveRotateCopy: focus_optclear(f); break;
      default: break;
    }
  }
  switch (f.IdouMode) {
    case IdouMode::Move:
    case IdouMode::RotateMove:
    case IdouMode::RotateCopy:
      prompt(f, kBasePointClick);
      TextxSet(f);
      return true;
    case IdouMode::Copy:
      prompt(f, has_marker(f, 0) ? "移動点をクリックせよ。又テキストに絶対座標を打て。"
                                 : kBasePointClick);
      TextxSet(f);
      return true;
    case IdouMode::MirrorMove:
    case IdouMode::MirrorCopy: prompt(f, "対称線をクリック"); break;
    case IdouMode::MoveRotate:
      if (!has_marker(f, 0) || !has_marker(f, 1)) return true;
      accept_move_rotate(f);
      break;
    case IdouMode::MoveRotateCopy:
      if (f.KrickJoutai == 0) return true;
      accept_move_rotate(f);
      Joutai2Kakutei(f);
      focus_optclear(f);
      return true;
    default: break;
  }
  return false;
}

// Returns true when the handling ends.
bool enter_3d(Form1& f) {
  if (f.Henshu3DKind >= Henshu3DKind::Move && f.Henshu3DKind <= Henshu3DKind::ScaleCopy &&
      f.HaniSentak != 0)
    end_window_selection(f);
  if (f.Henshu3DKind == Henshu3DKind::MoveRotate) {
    if (!has_marker(f, 0) || !has_marker(f, 1)) return true;
    draw_3d_preview(f);
    f.Shinki3DHyoujiJoutai = 1;
    BatuTenClear(f);
    focus_optclear(f);
  }
  return false;
}

// ---- Esc

bool any_selected_set_is(const Form1& f, int v) {
  return f.Sen2Flag == v || f.En2Flag == v || f.Ten2Flag == v || f.Groop2000Mode == v ||
         f.Moji2Flag == v;
}

void toggle_selected_sets(Form1& f) {
  if (f.Ten2Flag != 0) Ten2Kirikae(f);
  if (f.En2Flag != 0) En2Kirikae(f);
  if (f.Sen2Flag != 0) Sen2Kirikae(f);
  if (f.Groop2000Mode != Groop2000Mode::None) Groop2000Kirikae(f);
  if (f.Moji2Flag != 0) Moji2Kirikae(f);
}

void toggle_new_sets(Form1& f) {
  if (f.Ten3Flag != 0) Ten3Kirikae(f);
  if (f.En3Flag != 0) En3Kirikae(f);
  if (f.Sen3Flag != 0) Sen3Kirikae(f);
  if (f.Groop3000Mode != Groop3000Mode::None) Groop3000Kirikae(f);
  if (f.Moji3Flag != 0) Moji3Kirikae(f);
}

void move_rotate_cancel(Form1& f) {
  if (any_selected_set_is(f, 1) && !has_marker(f, 0)) {
    remove_move_previews(f);
    Joutai2Kakutei(f);
    return;
  }
  if (!any_selected_set_is(f, 2) && f.MoveONFlag == 0) return;
  if (marker_exactly(f, 0) || marker_exactly(f, 1)) {
    remove_move_previews(f);
    // The stored copies are blanked, then the settling erases them.
    f.Ten3Flag = 1;
    f.En3Flag = 1;
    f.Sen3Flag = 1;
    f.Groop3000Mode = Groop3000Mode::Shown;
    f.Moji3Flag = 1;
    Ten3Kirikae(f);
    En3Kirikae(f);
    Sen3Kirikae(f);
    Groop3000Kirikae(f);
    Moji3Kirikae(f);
    Joutai3Kakutei(f);
    if (f.MoveONFlag != 0) f.Groop2000Mode = Groop2000Mode::Blanked;
    // The moved entities are shown in their old place again.
    Groop2000Kirikae(f);
    Sen2Kirikae(f);
    En2Kirikae(f);
    Ten2Kirikae(f);
    Moji2Kirikae(f);
    BatuTenClear(f);
    Joutai2Kakutei(f);
  } else if (!has_marker(f, 0)) {
    draw_move_preview(f);
    toggle_selected_sets(f);
    Joutai3Kakutei(f);
  }
}

void esc_3d_move(Form1& f) {
  const bool first = marker_exactly(f, 0);
  const bool second = marker_exactly(f, 1);
  if (f.Sentak3DHyoujiJoutai == 1 && !has_marker(f, 0)) {
    draw_3d_preview(f);
    Block3D2Kakutei(f);
  } else if (f.Sentak3DHyoujiJoutai == 2 && second) {
    draw_3d_preview(f);
    Idou3DKaitenPreviewKesu(f);
    Senstock3D200(f);
    BatuTenClear(f);
    Block3D2Kakutei(f);
  } else if (f.Sentak3DHyoujiJoutai == 2 && !has_marker(f, 1) && first) {
    draw_3d_preview(f);
    Senstock3D200(f);
    BatuTenClear(f);
    Block3D2Kakutei(f);
  } else if (f.Sentak3DHyoujiJoutai == 2 && !has_marker(f, 0)) {
    draw_3d_preview(f);
    if (f.Sentak3DHyoujiJoutai != 0) Senstock3D200(f);
  }
}

void esc_3d(Form1& f) {
  KariTen3DClear(f);
  Block3DRecord& work = f.Block3DTable[0];
  if (work.Joutai != 0) {
    const std::uint8_t line_type = f.EnkoSenshu;
    f.EnkoSenshu = 0;
    Block3DIroPrint(f, 0, f.HaikeiIro);
    f.EnkoSenshu = line_type;
    work.Joutai = 0;
    Zukei5000Kesu(f, 0);
    f.Sen3Flag = 1;
    Sen3Kakutei(f);
    f.En3Flag = 1;
    En3Kakutei(f);
    if (f.Kataban3D == 4) {
      // The typed 3D line steps back by its increments.
      auto step_back = [](TextBox* box, const TextBox* by) {
        if (box != nullptr) box->SetText(FormatGeneral(box_value(box) - box_value(by)));
      };
      step_back(f.Texty, f.Texty2);
      step_back(f.Textr, f.Textx3);
      step_back(f.Textx2, f.Texty3);
    }
  } else if (f.Kesu3DFlag == 1) {
    Block3DShinkiPrint(f);
    f.Kesu3DFlag = 0;
  } else if ((f.Henshu3DKind >= Henshu3DKind::Move && f.Henshu3DKind <= Henshu3DKind::Unfold) ||
             f.Henshu3DKind == Henshu3DKind::Cut || f.Henshu3DKind == Henshu3DKind::SketchAxes ||
             (box_value(f.Textx) == 7 && f.Sakusei3DMode == Sakusei3DMode::FromPoints) ||
             f.ClipMode == ClipMode::Paste || f.BuhinMode == BuhinMode::Place || f.Kataban3D == 8 ||
             f.Kataban3D == 10) {
    if (f.Shinki3DHyoujiJoutai != 0) {
      Senstock3D00(f);
      Senhozon3DClear(f);
      focus_optclear(f);
      f.Henshu3DKind = Henshu3DKind::None;
    }
    if (f.Sentak3DHyoujiJoutai != 0) {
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
  if (f.SenKesuMode == 1) {
    f.SenKesuMode = 0;
    En3Kesu(f);
    Sen3Kesu(f);
    Ten3Kesu(f);
    SenhozonClear(f);
    if (f.GouseiKazu > 0) {
      Block3DRecord& solid = f.Block3DTable[f.GouseiKazu];
      solid.ChoutenKazu = 0;
      solid.Joutai = 0;
      f.Block3DTable[f.GouseiKazu + 40].AnaTenKazu = 0;
      f.GouseiKazu = static_cast<std::int16_t>(f.GouseiKazu - 1);
    }
  }
  return false;
}

// Returns true when the handling ends.
bool esc_nesting(Form1& f) {
  const double kind = box_value(f.Textx);
  if (kind == 1 && f.NestGroopBangou > 9) {
    const std::uint8_t g = ToByte(f.NestGroopBangou);
    GroopBackPrint(f, g);
    NestPartTenKazuClear(f, f.NestGroopBangou - 10);
    NestMasuClear(f, g);
    GroopKesu(f, g);
    f.NestGroopBangou = static_cast<std::int16_t>(f.NestGroopBangou - 1);
    return true;
  }
  if (kind == 2) NestJidouModosu(f);
  zukeibackcolorreset(f);
  return false;
}

// Edit commands whose picked entities are marked to be erased: the marks go, nothing is erased.
void esc_edit_erasure(Form1& f) {
  if ((f.KadoShurui != KadoShurui::None || f.ZukeiShurui == ZukeiShurui::LineJoin) &&
      (f.SenKesuMode == 1 || f.EnKesuMode == 1)) {
    f.SenKesuMode = 0;
    f.EnKesuMode = 0;
    En3Kesu(f);
    Sen3Kesu(f);
    EnhozonClear(f);
    SenhozonClear(f);
  } else if (f.KadoShurui == KadoShurui::Round && f.LoopTojiFlag == 1) {
    LoopSentakKirikae(f);
    En3Kesu(f);
    Sen3Kesu(f);
    EnhozonClear(f);
    SenhozonClear(f);
  }
  if (f.SyuseiShurui != SyuseiShurui::None &&
      (f.SenKesuMode == 1 || f.EnKesuMode == 1 || f.TenKesuMode == 1)) {
    f.SenKesuMode = 0;
    f.EnKesuMode = 0;
    f.TenKesuMode = 0;
    En3Kesu(f);
    Sen3Kesu(f);
    Ten3Kesu(f);
    EnhozonClear(f);
    SenhozonClear(f);
    TenhozonClear(f);
    Senhozon2Clear(f);
    Enhozon2Clear(f);
    Sunpou3Kesu(f);
    Sunpou3Clear(f);
    f.Sunpou2Hyouji = 0;
    f.Sunpou3Hyouji = 0;
    if (f.SyuseiShurui == SyuseiShurui::BreakAtCrossing) BatuTenClear(f);
  }
}

}  // namespace

bool KeyEnter(Form1& f) {
  if (f.IdouMode != IdouMode::None) {
    if (enter_transform(f)) return true;
  } else if (enter_3d(f)) {
    return true;
  }
  if (f.ZukeiShurui == ZukeiShurui::Spline) TsukatenKyokusen(f);
  const bool typed = (f.Textr != nullptr && !f.Textr->Text().empty()) ||
                     (f.textk != nullptr && !f.textk->Text().empty());
  if (typed) return true;
  if (f.ZukeiShurui == ZukeiShurui::Circle) circle_enter(f);
  if (f.GroopMode == GroopMode::Group) {
    GroopKa(f, kJoutaiNew);
    GroopPrint(f, f.Groopkk);
  }
  return false;
}

bool KeyEsc(Form1& f) {
  // Esc while a DXF file is read stops the read, which keeps what it has stored; nothing else
  // of the Esc key runs in the middle of it.
  if (f.DxfYomikomiChu) {
    f.DxfYomikomiChuushi = true;
    return true;
  }
  if (f.IroHenkanMode == 1) {
    IroHenkanModosu(f);
    IroHenkanKirokuClear(f);
  }
  if (f.PrintWakuMode != PrintWakuMode::None) {
    f.PrintWakuMode = PrintWakuMode::None;
    SaigaCls(f);
    return true;
  }
  if (f.ZukeiShurui == ZukeiShurui::AngleLine && f.F5Flag) angle_line_esc(f);
  if (f.SunpouHenkouMode == SunpouHenkouMode::ChangeValue) {
    const double v = box_value(f.Textx);
    if (v != 1) {
      f.SunpouChiBairitu = 1.0f;
      f.Sunpou2Hyouji = 1;
      Sunpou2Kirikae(f);
      f.SunpouChiBairitu = static_cast<float>(Divide(1.0, v));
      Sunpou2Kirikae(f);
      Sunpou2Clear(f);
      f.SunpouChiBairitu = 1.0f;
      if (f.Textx != nullptr) f.Textx->SetText("1");
      f.SunpouHenkouMode = SunpouHenkouMode::None;
      return true;
    }
  }
  if (f.GouseiMode == GouseiMode::Compose && esc_composition(f)) return true;
  if (f.MoveONFlag != 0) f.MoveONEscFlag = true;
  if (f.NestMode == NestMode::OnSheet && esc_nesting(f)) return true;
  if (f.PaternKouhoKazu > 1) PaternZukeiPrint(f, ToByte(f.PaternKouhoNo), 0);
  if (f.SetsuEnKouhoKazu > 1) {
    SetsuEnKouhoKesu(f, f.SetsuEnKouhoNo);
    f.SetsuEnKouhoKazu = 0;
  }
  if (f.KesuMode == KesuMode::EraseAllDone) {
    // Erase-all is taken back: the drawing keeps its name.
    f.OpenFileMei = f.FileMeiHozon;
    f.FileMei = f.FileMeiHozon;
    f.form.SetCaption(FileMeiRyaku(f.FileMei));
    f.KesuMode = KesuMode::None;
  }
  if (f.RittaiMode != RittaiMode::Off) esc_3d(f);
  if (f.Sunpou3Hyouji != 0) Sunpou3Kirikae(f);
  if (f.Sunpou2Hyouji != 0) Sunpou2Kirikae(f);
  if (f.SunpouKariHyouji != 0) SunpouKirikae(f, f.SunpouShurui, f.SunpouBangou);
  toggle_new_sets(f);
  if (f.ZukeiShurui == ZukeiShurui::Flange) Joutai3Kakutei(f);
  if (f.HaikanMode) {
    f.Sen3Flag = 0;
    f.En3Flag = 0;
    f.Moji3Flag = 0;
    En3Kesu(f);
    Sen3Kesu(f);
    if (f.HaikanSentaku != 0) HaikanHensukesu(f, ToByte(f.GaikeiSenBangou), ToByte(f.LoopKazu));
  }
  switch (f.IdouMode) {
    case IdouMode::Copy:
      BatuTenClear(f);
      focus_optclear(f);
      break;
    case IdouMode::RotateCopy: focus_optclear(f); break;
    case IdouMode::MoveRotate:
    case IdouMode::MoveRotateCopy: move_rotate_cancel(f); break;
    default: toggle_selected_sets(f); break;
  }
  if (f.Henshu3DKind == Henshu3DKind::MoveRotate) esc_3d_move(f);
  esc_edit_erasure(f);
  if (f.Sakusei3DMode == Sakusei3DMode::FromFigures && f.RittaiMode == RittaiMode::On) {
    f.Sen3Flag = 0;
    f.En3Flag = 0;
  }
  return false;
}

void NestJidouModosu(Form1& f) {
  NestJidouHaichiModosu(f);
  f.KesuMode = KesuMode::Erase;
  Joutai3White(f);
  f.NestJidouTeishi = -1;
  SaigaCls(f);
}

}  // namespace vn
