// The canvas clicks of the transform commands (move, rotate, mirror, scale, with and without
// copies, and the free move-rotate) and of the origin move. Each command starts with a
// selection phase that the right click ends; then base points, targets and centres are clicked
// and marked with temporary markers, and the transform routines store the result. The
// same-figure check takes its left clicks here too.
#include <string>

#include "annotate/dimension_lists.h"
#include "annotate/dimension_number.h"
#include "interaction/command_reset.h"
#include "state/form1.h"
#include "annotate/dimension_records.h"
#include "geometry/segment_band.h"
#include "edit/group_stores.h"
#include "edit/figure_builders.h"
#include "select/colour_commands.h"
#include "select/picked_loop.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_step.h"
#include "base/numeric.h"
#include "select/intersections.h"
#include "canvas/mouse_down_blocks.h"
#include "select/snap.h"
#include "edit/transform.h"
#include "interaction/value_focus.h"
#include "model/redraw.h"
#include "model/redraw_mark_sets.h"
#include "model/view.h"
#include "outline/loop_tools.h"
#include "outline/loop_trace.h"
#include "output/moving_figure.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "select/selection_buttons.h"
#include "state/constants.h"

namespace vn {

namespace {

constexpr const char* kBasePrompt = "基準点をクリックせよ。又テキストに相対座標を打て。";
constexpr const char* kKakuteiPrompt = "Escキーで取り消し。決定は右マウス";
constexpr const char* kRotatePrompt =
    "回転角度を打て。[Ctrl]を押して線を左マウスでクリックするとその線が水平になる。";

void set_prompt(Form1& f, const std::string& text) {
  if (f.Text1 != nullptr) f.Text1->SetText(text);
}

double val(const TextBox* box) { return box != nullptr ? LeadingNumber(box->Text()) : 0; }

void show(TextBox* box, double v) {
  if (box != nullptr) box->SetText(FormatGeneral(v));
}

// The two tests are not opposites: a flag that is neither 0 nor 1 satisfies neither, and the mode
// handlers then leave the press without effect.
bool base_marked(const Form1& f) { return f.BatuTenFlag[0] == 1; }
bool no_base(const Form1& f) { return f.BatuTenFlag[0] == 0; }

// The snapped point of a click, when the snap finds exactly one.
bool snap(Form1& f, const MouseDownPress& p, double& x, double& y) {
  // x and y keep the caller's values unless exactly one point is found. The handlers load them
  // with the raw click first, so one pair serves both the snapped left click and the unsnapped
  // middle click.
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu != 1) return false;
  x = f.TenKensakuX[0];
  y = f.TenKensakuY[0];
  return true;
}

void end_selection_phase(Form1& f) {
  f.HaniSentak = 0;
  f.SentakMode = SentakMode::None;
  SentakButtonReset(f);
}

bool result_pending(const Form1& f) {
  // One non-empty set of the third group is enough: figures, circles, lines, texts or points that
  // a transform has stored.
  return f.Groop3000Mode != Groop3000Mode::None || f.En3Flag != 0 || f.Sen3Flag != 0 ||
         f.Moji3Flag != 0 || f.Ten3Flag != 0;
}

// Arms the running transform again through its button's focus handler.
void rearm(Form1& f) {
  // The numbers must stay in step with IdouMode; a mode outside 1 to 10 arms nothing.
  switch (f.IdouMode) {
    case 1: f.Up.Optheikouidou_GotFocus(f); break;
    case 2: f.Up.Optkaitenidou_GotFocus(f); break;
    case 3: f.Up.Optmirroridou_GotFocus(f); break;
    case 4: f.Up.Optdaisyouidou_GotFocus(f); break;
    case 5: f.Up.Optheikoucopy_GotFocus(f); break;
    case 6: f.Up.Optkaitencopy_GotFocus(f); break;
    case 7: f.Up.Optmirrorcopy_GotFocus(f); break;
    case 8: f.Up.Optdaisyoucopy_GotFocus(f); break;
    case 9: f.Up.Optidoukaiten_GotFocus(f); break;
    case 10: f.Up.Optcopykaiten_GotFocus(f); break;
    default: break;
  }
}

// The same call draws the preview and takes it off again. Since it reads centre, shift and angle
// from the form, the call that removes it has to come before any of those fields change, or the
// old picture would stay on the canvas.
void move_preview(Form1& f) {
  SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}
// Texts have separate calls for off and on, but they read the same fields, so the order rule of
// move_preview holds here too.
void text_preview_off(Form1& f) {
  IdouKaitenMojiWhite(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}
void text_preview_on(Form1& f) {
  IdouKaitenMojiPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

// The copies an earlier placement stored are blanked and erased.
void discard_placement(Form1& f) {
  // Each flag is forced to the shown state before its switch, so the switch goes to hidden
  // whatever the flag held before.
  f.Ten3Flag = 1;
  Ten3Kirikae(f);
  f.En3Flag = 1;
  En3Kirikae(f);
  f.Sen3Flag = 1;
  Sen3Kirikae(f);
  f.Groop3000Mode = Groop3000Mode::Shown;
  Groop3000Kirikae(f);
  f.Moji3Flag = 1;
  Moji3Kirikae(f);
  Joutai3Kakutei(f);
}

// One value goes to the five sets together: 0 while a placement can still be replaced, 1 once the
// right click has settled it.
void new_sets(Form1& f, std::int16_t v) {
  f.Ten3Flag = v;
  f.En3Flag = v;
  f.Sen3Flag = v;
  f.Groop3000Mode = v;
  f.Moji3Flag = static_cast<std::int16_t>(v);
}

// Base and rotation centre start at the same point. Later placements move the centre to the click
// and measure the shift from IdouKijunX and IdouKijunY, which stay put.
void set_base(Form1& f, double x, double y) {
  BatuTenStock(f, x, y);
  f.IdouKijunX = x;
  f.IdouKijunY = y;
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  f.IdouDX = 0;
  f.IdouDY = 0;
  f.KaitenKaku = 0;
}

// ---- the right click of every mode; returns true when the press ends, sets stage3 when the
// mode's clicks below apply.
BlockFlow right_click(Form1& f, bool& stage3) {
  stage3 = false;
  // During the selection phase the right click ends that phase. Only outside it can a pending
  // result re-arm the command, so closing a selection never restarts the transform by accident.
  if (f.HaniSentak != 0) {
    end_selection_phase(f);
  } else if (result_pending(f)) {
    rearm(f);
    return BlockFlow::kEndPress;
  }
  switch (f.IdouMode) {
    case IdouMode::Copy:
      // The copies are made here, not at the click on the target: parallel_copy leaves the shift
      // in IdouDX and IdouDY, and this needs the target marked in slot 1 and a count above 0.
      if (f.SentakMode == SentakMode::None && f.HaniSentak == 0 && ToInt32(val(f.Textx2)) > 0 &&
          f.BatuTenFlag[1] != 0) {
        const std::int32_t count = ToInt32(val(f.Textx2));
        HeikouCopy(f, f.IdouDX, f.IdouDY, count);
        Joutai2SentakIro(f);
        // This marker slot remembers the shift the dimensions were copied along with, (0, 0)
        // meaning none so far. Dimensions follow a single copy made with Ctrl; once a shift is on
        // record, the other branch clears the third dimension set instead.
        if (f.BatuTenX[kSunpouIdouSlot] == 0 && f.BatuTenY[kSunpouIdouSlot] == 0) {
          if (count == 1 && f.IdouCtrlFlag) {
            SunpouHeikouIdou(f, f.IdouDX, f.IdouDY);
            f.BatuTenX[kSunpouIdouSlot] = f.IdouDX;
            f.BatuTenY[kSunpouIdouSlot] = f.IdouDY;
          }
        } else {
          Sunpou3Clear(f);
        }
        TextxSet(f);
        return BlockFlow::kEndPress;
      }
      // A copy that still lacks its count or its target is handled like a move: the prompt asks
      // for the base point.
      [[fallthrough]];
    case IdouMode::Move:
    case IdouMode::RotateMove:
    case IdouMode::RotateCopy:
      set_prompt(f, kBasePrompt);
      end_selection_phase(f);
      TextxSet(f);
      return BlockFlow::kEndPress;
    case IdouMode::MirrorMove:
    case IdouMode::MirrorCopy:
      set_prompt(f, "対称線をクリックせよ");
      end_selection_phase(f);
      // The press goes on to mirror, which ignores the right button, so the line itself is picked
      // by the next left click.
      stage3 = true;
      return BlockFlow::kContinue;
    case IdouMode::ScaleMove:
    case IdouMode::ScaleCopy:
      set_prompt(f, "倍率を打て。そして中マウスか左マウスで画面上の拡大中心位置を押せ。");
      end_selection_phase(f);
      TextxSet(f);
      return BlockFlow::kEndPress;
    case IdouMode::MoveRotate:
    case IdouMode::MoveRotateCopy:
      set_prompt(f, no_base(f) ? "基準点を打て" : "OK");
      // Here the right click has a second meaning: move_rotate and move_rotate_copy use it to
      // settle a placement, so it must reach them.
      stage3 = true;
      return BlockFlow::kContinue;
    default: return BlockFlow::kContinue;
  }
}

BlockFlow parallel_move(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  if (p.Button == kLeftButton) {
    if (!snap(f, p, x, y)) return BlockFlow::kContinue;
    if (base_marked(f)) {
      Joutai3ZenKettei(f);
      // The boxes add an offset to the clicked distance. Base (10, 20), target (50, 20) and boxes
      // 5 and 0 give a shift of (45, 0).
      const double dx = x - f.BatuTenX[0] + val(f.Textx);
      const double dy = y - f.BatuTenY[0] + val(f.Texty);
      HeikouIdou(f, dx, dy);
      SunpouHeikouIdou(f, dx, dy);
    } else if (no_base(f)) {
      BatuTenStock(f, x, y);
      set_prompt(f, "移動点をクリックせよ又はテキストに打て");
      TextxSet(f);
    }
  } else if (p.Button == kMiddleButton) {
    // The middle button takes the raw click, leaves the boxes out of the shift, and arms the
    // command again after the move.
    if (base_marked(f)) {
      Joutai3ZenKettei(f);
      const double dx = x - f.BatuTenX[0], dy = y - f.BatuTenY[0];
      HeikouIdou(f, dx, dy);
      SunpouHeikouIdou(f, dx, dy);
      f.Up.Optheikouidou_GotFocus(f);
    } else if (no_base(f)) {
      BatuTenStock(f, x, y);
      set_prompt(f, "移動点をクリック");
      TextxSet(f);
    }
  }
  return BlockFlow::kContinue;
}

void rotate_centre(Form1& f, double x, double y) {
  // Clearing first puts the new centre in slot 0, so a further click replaces the centre instead
  // of adding one.
  BatuTenClear(f);
  BatuTenStock(f, x, y);
  set_prompt(f, kRotatePrompt);
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  show(f.Textx, x);
  show(f.Texty, y);
  TextkSet(f);
}

BlockFlow rotate_move(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  if (p.Button == kLeftButton) {
    if (!snap(f, p, x, y)) return BlockFlow::kContinue;
    if (!f.IdouCtrlFlag && !f.IdouShiftFlag) {
      rotate_centre(f, x, y);
      return BlockFlow::kContinue;
    }
    // Ctrl turns the snapped line horizontal, Shift vertical, about the snapped point.
    const double a = f.KensakuSenKakudo;
    // Ctrl is tested first and wins if both keys are held. A line at 30 degrees turns by -30 to
    // lie flat, one at 200 by -20 to reach 180. With Shift, 30 turns by 60 to 90, and 200 turns by
    // 70 to 270.
    if (f.IdouCtrlFlag) f.KaitenKaku = a < 180 ? -a : 180 - a;
    else f.KaitenKaku = a > 180 ? 270 - a : 90 - a;
    f.KaitenChuusinX = x;
    f.KaitenChuusinY = y;
    KaitenIdou(f, f.KaitenChuusinX, f.KaitenChuusinY, f.KaitenKaku);
    SenhozonReset2(f);
  } else if (p.Button == kMiddleButton) {
    // The middle button sets a centre even with Ctrl or Shift held, because a raw click has no
    // snapped line whose angle could be used.
    rotate_centre(f, x, y);
  }
  return BlockFlow::kContinue;
}

BlockFlow mirror(Form1& f, MouseDownPress& p) {
  if (p.Button != kLeftButton) return BlockFlow::kContinue;
  SenSentak(f, p.X, p.Y);
  // A click that finds no line is ignored; when several are found, the first candidate becomes the
  // axis.
  if (f.SenKouhoKazu == 0) return BlockFlow::kContinue;
  if (f.IdouMode == IdouMode::MirrorMove) MirrorIdou(f, f.SenKouho[0]);
  else MirrorCopy(f, f.SenKouho[0]);
  set_prompt(f, kKakuteiPrompt);
  return BlockFlow::kContinue;
}

BlockFlow scale(Form1& f, MouseDownPress& p) {
  double x = 0, y = 0;
  if (p.Button == kLeftButton) {
    if (!snap(f, p, x, y)) return BlockFlow::kEndPress;
  } else if (p.Button == kMiddleButton) {
    // The middle button takes the centre from the txtx and txty boxes and not from the click. An
    // empty or absent box counts as 0.
    x = val(f.txtx);
    y = val(f.txty);
  } else {
    return BlockFlow::kContinue;
  }
  // A factor of 0 or less scales nothing: the focus returns to its box. The test stands before
  // Joutai3ZenKettei, so a refused press leaves the earlier result as it was.
  if (val(f.Textx) <= 0) {
    TextxSet(f);
    return BlockFlow::kEndPress;
  }
  Joutai3ZenKettei(f);
  if (f.IdouMode == IdouMode::ScaleMove) DaisyouIdou(f, val(f.Textx), val(f.Texty), x, y);
  else DaisyouCopy(f, val(f.Textx), x, y);
  set_prompt(f, kKakuteiPrompt);
  TextxSet(f);
  return BlockFlow::kContinue;
}

BlockFlow parallel_copy(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  const bool left = p.Button == kLeftButton;
  if (left) {
    if (!snap(f, p, x, y)) return BlockFlow::kContinue;
  } else if (p.Button != kMiddleButton) {
    return BlockFlow::kContinue;
  }
  if (base_marked(f)) {
    // Freeing slot 1 lets the new target replace the previous one while the base stays in slot 0.
    f.BatuTenFlag[1] = 0;
    BatuTenStock(f, x, y);
    // Only a snapped left click adds the boxes. Base (0, 0), target x 30 and 5 in the box give 35
    // with the left button, 30 with the middle one. Nothing is copied yet; the right click does
    // that with the count.
    f.IdouDX = f.BatuTenX[1] - f.BatuTenX[0] + (left ? val(f.Textx) : 0);
    f.IdouDY = f.BatuTenY[1] - f.BatuTenY[0] + (left ? val(f.Texty) : 0);
    Textx2Set(f);
    set_prompt(f, "コピー数を打ってEnterキーをクリックせよ");
  } else if (no_base(f)) {
    BatuTenStock(f, x, y);
    set_prompt(
        f, left ? "移動点をクリックせよ。又はテキストに絶対座標を打て" : "移動点をクリックせよ");
    TextxSet(f);
  }
  return BlockFlow::kContinue;
}

BlockFlow rotate_copy(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  if (p.Button == kLeftButton) {
    if (!snap(f, p, x, y)) return BlockFlow::kContinue;
  } else if (p.Button != kMiddleButton) {
    return BlockFlow::kContinue;
  }
  // Once a centre is marked, further clicks are ignored here, unlike rotate_move, where they move
  // the centre.
  if (!no_base(f)) return BlockFlow::kContinue;
  BatuTenStock(f, x, y);
  show(f.Textx, x);
  show(f.Texty, y);
  set_prompt(f, "回転角度を打て");
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  TextkSet(f);
  return BlockFlow::kContinue;
}

bool selection_shown(const Form1& f) {
  return f.Sen2Flag == 1 || f.En2Flag == 1 || f.Ten2Flag == 1 || f.Moji2Flag == 1 ||
         f.Groop2000Mode == Groop2000Mode::Shown;
}

// A placement of the move-rotate: the copy of the previous placement gives way to the new one.
// The preview is taken off before the tables change and put back at the placement, so that
// the next mouse move removes it where it is.
void place_move_rotate(Form1& f, double x, double y) {
  f.IdouKaitenOkiFlag = -1;
  set_prompt(f, "位置決定はEnterキー　");
  move_preview(f);
  text_preview_off(f);
  discard_placement(f);
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  // The shift is measured from the base, not from the previous placement: base (10, 10) and click
  // (60, 40) give (50, 30). Repeated placements therefore do not add up.
  f.IdouDX = x - f.IdouKijunX;
  f.IdouDY = y - f.IdouKijunY;
  // This saved pair is what the settling right click applies to the dimensions, whatever IdouDX
  // and IdouDY hold by then.
  f.IdouDXHozon = f.IdouDX;
  f.IdouDYHozon = f.IdouDY;
  IdouKaitenStock(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  // With the line, circle, point and text flags at 0, these sets do not count as pending in
  // right_click, so the next right click can settle the placement instead of re-arming the
  // command.
  new_sets(f, 0);
  move_preview(f);
  text_preview_on(f);
}

BlockFlow move_rotate(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  if (p.Button == kRightButton) {
    // Settling needs both a base point and a placement; without either, the right click ends with
    // nothing changed.
    if (!base_marked(f) || f.IdouKaitenOkiFlag != -1) return BlockFlow::kEndPress;
    f.IdouKaitenOkiFlag = 0;
    move_preview(f);
    text_preview_off(f);
    // The dimensions can only be shifted here, so they follow when the figure was not turned and
    // stay behind at any other angle.
    if (f.IdouKaitenKaku == 0) SunpouHeikouIdou(f, f.IdouDXHozon, f.IdouDYHozon);
    new_sets(f, 1);
    BatuTenClear(f);
    f.Up.Optidoukaiten_GotFocus(f);
    return BlockFlow::kEndPress;
  }
  if (p.Button == kLeftButton && !snap(f, p, x, y)) return BlockFlow::kEndPress;
  if (p.Button != kLeftButton && p.Button != kMiddleButton) return BlockFlow::kEndPress;
  if (no_base(f)) {
    // A base point is refused while no set of the second group is shown, since there would be
    // nothing to move.
    if (!selection_shown(f)) return BlockFlow::kEndPress;
    set_prompt(f, p.Button == kMiddleButton ? "移動点をマウス中央ボタンで打て"
                                            : "移動点をマウスボタンで打て");
    set_base(f, x, y);
    // Setting each flag to 1 just before its switch gives the switch a known starting state. With
    // MoveONFlag on, the sets are not switched, and the moving figure is registered only if the
    // Textr box reads 0.
    if (f.MoveONFlag == 0) {
      Groop2000Kirikae(f);
      f.Sen2Flag = 1;
      Sen2Kirikae(f);
      f.Sunpou2Hyouji = 1;
      Sunpou2Kirikae(f);
      f.En2Flag = 1;
      En2Kirikae(f);
      f.Ten2Flag = 1;
      Ten2Kirikae(f);
      f.Moji2Flag = 1;
      Moji2Kirikae(f);
    } else if (val(f.Textr) == 0) {
      UgokuZukeiToroku(f);
    }
    // The preview starts with no shift and no turn, matching the zero shift set_base has just
    // stored.
    SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, 0, 0, 0);
    IdouKaitenMojiPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, 0, 0, 0);
    return BlockFlow::kEndPress;
  }
  if (base_marked(f)) {
    place_move_rotate(f, x, y);
    if (p.Button == kLeftButton) f.Sunpou2Hyouji = 0;
  }
  return BlockFlow::kEndPress;
}

BlockFlow move_rotate_copy(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  if (p.Button == kRightButton) {
    if (base_marked(f)) {
      // The preview has to go first, while the centre, shift and angle it was drawn with are still
      // in the form; the resets below come after it.
      move_preview(f);
      SunpouHeikouIdou(f, f.IdouDX, f.IdouDY);
      SaigaCls(f);
      BatuTenClear(f);
      Joutai2Kakutei(f);
      zukeibackcolorreset(f);
      f.Up.Optcopykaiten_GotFocus(f);
    }
    return BlockFlow::kEndPress;
  }
  if (p.Button == kLeftButton) {
    if (!snap(f, p, x, y)) return BlockFlow::kContinue;
  } else if (p.Button != kMiddleButton) {
    return BlockFlow::kContinue;
  }
  if (no_base(f)) {
    Sunpou2Clear(f);
    set_prompt(f, p.Button == kMiddleButton ? "移動点をマウスボタンでクリックせよ。"
                                            : "移動点をマウスボタンで打て");
    set_base(f, x, y);
    // The angle of the line at the base is kept as the reference for an F5 turn. A middle click
    // has no snapped line and leaves the reference unchanged.
    if (p.Button == kLeftButton) f.KijunSenKakudo = static_cast<float>(f.KensakuSenKakudo);
    SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, 0, 0, 0);
    return BlockFlow::kContinue;
  }
  if (!base_marked(f)) return BlockFlow::kContinue;
  if (p.Button == kLeftButton) BatuTenStock(f, x, y);
  set_prompt(f, "決定はEnterキー　");
  // The preview goes off at the angle it was drawn with, before F5 may turn the copy.
  move_preview(f);
  text_preview_off(f);
  // With F5 the copy turns by the difference between the two snapped lines: 30 degrees at the base
  // and 75 at the target give 45. Without F5 the angle stays as it was.
  if (p.Button == kLeftButton && f.F5Flag) f.IdouKaitenKaku = f.KensakuSenKakudo - f.KijunSenKakudo;
  // Unlike place_move_rotate, this does not send the previous placement through discard_placement
  // before storing the new one.
  Joutai3Kakutei(f);
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  f.IdouDX = x - f.IdouKijunX;
  f.IdouDY = y - f.IdouKijunY;
  IdouKaitenStock(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  move_preview(f);
  text_preview_on(f);
  return BlockFlow::kContinue;
}

// The chain of lines and arcs from the clicked entity becomes the selection.
BlockFlow chain_pick(Form1& f, MouseDownPress& p) {
  // The flag is reset so that the next left click is an ordinary one.
  f.CtrlFlag = 0;
  SenhozonClear(f);
  EnhozonClear(f);
  SenSentak(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
  LoopKrickRenzoku(f);
  LoopJoutaiClear(f);
  if (f.LoopKazu == 0) return BlockFlow::kEndPress;
  // The loop must still exist when it is turned into the selection, so LoopClear comes last. The
  // pick lists only served to start the trace and are emptied in between.
  LoopSentaku(f);
  SenhozonClear(f);
  EnhozonClear(f);
  Joutai2SentakIro(f);
  LoopClear(f);
  return BlockFlow::kContinue;
}

}  // namespace

BlockFlow transform_block(Form1& f, MouseDownPress& p) {
  if (p.Button == kLeftButton && f.CtrlFlag == -1) {
    // A click that finds no chain stops here. After a successful pick the press goes on to the
    // test of the selection phase below.
    if (chain_pick(f, p) == BlockFlow::kEndPress) return BlockFlow::kEndPress;
  } else if (p.Button == kRightButton) {
    bool stage3 = false;
    if (right_click(f, stage3) == BlockFlow::kEndPress) return BlockFlow::kEndPress;
    if (!stage3) return BlockFlow::kContinue;
  }
  // While the selection phase lasts, clicks must not reach the handlers, which would take them as
  // base points or targets.
  if (f.HaniSentak > 0) return BlockFlow::kEndPress;
  switch (f.IdouMode) {
    case IdouMode::Move: return parallel_move(f, p);
    case IdouMode::RotateMove: return rotate_move(f, p);
    case IdouMode::MirrorMove:
    case IdouMode::MirrorCopy: return mirror(f, p);
    case IdouMode::ScaleMove:
    case IdouMode::ScaleCopy: return scale(f, p);
    case IdouMode::Copy: return parallel_copy(f, p);
    case IdouMode::RotateCopy: return rotate_copy(f, p);
    case IdouMode::MoveRotate: return move_rotate(f, p);
    case IdouMode::MoveRotateCopy: return move_rotate_copy(f, p);
    default: return BlockFlow::kContinue;
  }
}

BlockFlow origin_move_block(Form1& f, MouseDownPress& p) {
  // With Ctrl the new origin is the crossing of two lines picked by two presses; without it, the
  // snapped point of a single click.
  if (f.IdouCtrlFlag) {
    SenSentak(f, p.X, p.Y);
    const std::int32_t line = f.Senhozon[0];
    if (line <= 0) return BlockFlow::kEndPress;
    // The first line is held in GentenSenBangou between the presses. It is zeroed once the
    // crossing has been looked up, so the next Ctrl click begins a new pair.
    if (f.GentenSenBangou <= 0) {
      f.GentenSenBangou = line;
      return BlockFlow::kEndPress;
    }
    SenSenKouten(f, line, f.GentenSenBangou);
    f.GentenSenBangou = 0;
    ZenSentak(f);
    f.Senhozon[0] = 0;
  } else {
    ZenSentak(f);
    KrickTenKensaku(f, p.X, p.Y);
  }
  // Both ways end in the same search result, and the origin moves only if that result is exactly
  // one point.
  if (f.TenKensakuSu != 1) return BlockFlow::kContinue;
  // The drawing is shifted by the negative of the point: picking (120, 80) moves everything by
  // (-120, -80), which brings the point to (0, 0).
  const double dx = -f.TenKensakuX[0];
  const double dy = -f.TenKensakuY[0];
  f.IdouDX = dx;
  f.IdouDY = dy;
  if (f.picmain != nullptr) f.picmain->Cls();
  HeikouIdou(f, dx, dy);
  SunpouHeikouIdou(f, dx, dy);
  f.Sunpou2Hyouji = 0;
  IdouModeClear(f);
  // The view moves with the drawing, so that nothing jumps on the screen.
  f.GamenTakasa = f.GamenHi * f.GamenHaba;
  // The view centre gets the same shift. With the centre at (100, 100) and the point at (120, 80),
  // the centre becomes (-20, 20), and the point is still 20 to the right and 20 below it.
  f.GamenCX += dx;
  f.GamenCY += dy;
  if (f.picmain != nullptr)
    f.picmain->Scale(f.GamenCX - f.GamenHaba / 2, f.GamenCY + f.GamenTakasa / 2,
                     f.GamenCX + f.GamenHaba / 2, f.GamenCY - f.GamenTakasa / 2);
  SaigaZen(f);
  // Zeroing these flags keeps the shifted drawing from counting as a pending transform result at a
  // later right click.
  f.Sen3Flag = 0;
  f.En3Flag = 0;
  f.Ten3Flag = 0;
  f.Groop3000Mode = Groop3000Mode::None;
  SentakButtonReset(f);
  f.HaniSentak = 0;
  f.Sunpou2Hyouji = 0;
  if (f.Optclear != nullptr) f.form.SetFocus(*f.Optclear);
  set_prompt(f, "クリックした点を原点にした。");
  return BlockFlow::kContinue;
}

}  // namespace vn
