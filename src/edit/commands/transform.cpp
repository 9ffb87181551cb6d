// The transform commands (move, rotate, mirror, scale, with and without copies, and the free
// move-rotate) and the origin move. Each command starts with a selection phase that the right
// click ends; then base points, targets and centres are clicked and marked with temporary
// markers, and the transform routines store the result.
#include "edit/commands/transform.h"

#include <string>

#include "base/assert.h"
#include "select/dimension_lists.h"
#include "select/dimension_number.h"
#include "interaction/command_reset.h"
#include "state/form1.h"
#include "select/dimension_records.h"
#include "select/group_stores.h"
#include "edit/figure_builders.h"
#include "select/colour_commands.h"
#include "select/picked_loop.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_step.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "bom/table_editor.h"
#include "files/file_open.h"
#include "interaction/arming_steps.h"
#include "interaction/arrow_turn.h"
#include "interaction/value_boxes.h"
#include "model/extents.h"
#include "select/value_rows.h"
#include "select/intersections.h"
#include "select/snap.h"
#include "edit/transform.h"
#include "interaction/value_focus.h"
#include "model/redraw.h"
#include "model/redraw_mark_sets.h"
#include "model/view.h"
#include "outline/loop_tools.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "select/range_selection.h"
#include "select/selection_buttons.h"
#include "state/constants.h"

namespace vn {

namespace {

constexpr const char* kBasePrompt = "基準点をクリックせよ。又テキストに相対座標を打て。";
constexpr const char* kKakuteiPrompt = "Escキーで取り消し。決定は右マウス";
constexpr const char* kRotatePrompt =
    "回転角度を打て。[Ctrl]を押して線を左マウスでクリックするとその線が水平になる。";

using value_keys::number;
using value_keys::prompt;
using value_keys::show;

bool base_marked(const Form1& f) { return f.BatuTenFlag[0] == BatuTenFlag::InUse; }
bool no_base(const Form1& f) { return f.BatuTenFlag[0] == BatuTenFlag::Free; }

void end_selection_phase(Form1& f) {
  f.HaniSentak = HaniSentak::None;
  f.SentakMode = SentakMode::None;
  SentakButtonReset(f);
}

bool result_pending(const Form1& f) {
  return f.Groop3000Mode != Groop3000Mode::None || f.En3Flag != MarkDisplay::Undecided ||
         f.Sen3Flag != MarkDisplay::Undecided || f.Moji3Flag != MarkDisplay::Undecided ||
         f.Ten3Flag != MarkDisplay::Undecided;
}

// Arms the running transform again through its button's focus handler.
void rearm(Form1& f) {
  switch (f.IdouMode) {
    case IdouMode::Move: Optheikouidou_GotFocus(f); break;
    case IdouMode::RotateMove: Optkaitenidou_GotFocus(f); break;
    case IdouMode::MirrorMove: Optmirroridou_GotFocus(f); break;
    case IdouMode::ScaleMove: Optdaisyouidou_GotFocus(f); break;
    case IdouMode::Copy: Optheikoucopy_GotFocus(f); break;
    case IdouMode::RotateCopy: Optkaitencopy_GotFocus(f); break;
    case IdouMode::MirrorCopy: Optmirrorcopy_GotFocus(f); break;
    case IdouMode::ScaleCopy: Optdaisyoucopy_GotFocus(f); break;
    case IdouMode::MoveRotate: Optidoukaiten_GotFocus(f); break;
    case IdouMode::MoveRotateCopy: Optcopykaiten_GotFocus(f); break;
    default: VN_ASSERT(false, "a transform mode outside move to move-and-rotate copy");
  }
}

void move_preview(Form1& f) {
  SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}
void text_preview_off(Form1& f) {
  IdouKaitenMojiWhite(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}
void text_preview_on(Form1& f) {
  IdouKaitenMojiPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

// The selected groups, lines, circles, points and texts, in that order, are blanked or shown
// again as their flags say.
void toggle_moved_sets(Form1& f) {
  Groop2000Kirikae(f);
  Sen2Kirikae(f);
  En2Kirikae(f);
  Ten2Kirikae(f);
  Moji2Kirikae(f);
}

// The copies an earlier placement stored are blanked and erased.
void discard_placement(Form1& f) {
  blank_new_sets(f);
  Joutai3Kakutei(f);
}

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

}  // namespace

// ---- Arming

namespace {

void transform_arm(Form1& f, std::uint8_t mode, bool colours = true) {
  zukeibackcolorreset(f);
  f.IdouMode = mode;
  ArmPickThenAct(f, colours);
}

constexpr const char* kWakuSentak =
    "図形を枠で選択するか、クリックせよ。そして、Enterキー又はマウス右クリックせよ。";

}  // namespace

namespace {

struct TransformArming {
  std::uint8_t kind;
  Arming arming;
};

constexpr ArmedBox kMoveBoxes[] = {{&Form1::Textx, &Form1::lblx, "X移動量", "0"},
                                   {&Form1::Texty, &Form1::lbly, "Y移動量", "0"}};
constexpr ArmedBox kCentreBoxes[] = {{&Form1::Textx, &Form1::lblx, "中心ｘ"},
                                     {&Form1::Texty, &Form1::lbly, "中心y"}};
constexpr ArmedBox kCopiesBox{&Form1::Textx2, &Form1::Lblx2, "コピー数", "1"};

// What each move and copy shows when its button is armed.
constexpr TransformArming kTransformArmings[] = {
    {IdouMode::Move,
     {{kMoveBoxes[0], kMoveBoxes[1]},
      0.32,
      "図形を白枠選択か、クリックする。そして、決定(Enterキー又はマウス右クリック)"
      "せよ。y座標エンターキーの前に、[F5]"
      "を押して左マウスで移動点をクリックすると、移動点からｘ座標値、ｙ座標値に基準点が移動する"
      "。"}},
    {IdouMode::RotateMove,
     {{kCentreBoxes[0], kCentreBoxes[1], {&Form1::textk, &Form1::lblk, "回転角", "30"}},
      0.22,
      "図形を枠で選択するか、クリックせよ。そして、Enterキー又はマウス右クリックせよ。  "
      "[Ctrl]キーを押した状態で線を左クリックすると水平。[Shift]キーでは垂直になる。"}},
    {IdouMode::MirrorMove, {{}, 0.22, kWakuSentak}},
    {IdouMode::ScaleMove,
     {{{&Form1::Textx, &Form1::lblx, "x倍率"},
       {&Form1::Texty, &Form1::lbly, "y倍率"},
       {&Form1::textk, &Form1::lblk, "寸倍率"}},
      0.32,
      "図形を枠で選択するか、クリックせよ。そして、Enterキー又はマウス右クリックせよ。カーソ"
      "ルの位置が中心位置である｡ \r\n"
      "寸法の値を其のままにしたい場合は、寸法倍率を1とする事。"}},
    {IdouMode::Copy,
     {{kMoveBoxes[0], kMoveBoxes[1], kCopiesBox},
      0.22,
      "図形を枠か左クリックで選択してEnterキー又はマウス右クリックせよ。[Ctrl]"
      "を押してコピー数を表示して、右マウスクリックすると寸法も移動する。"}},
    {IdouMode::RotateCopy,
     {{kCentreBoxes[0], kCentreBoxes[1], {&Form1::textk, &Form1::lblk, "回転角"}, kCopiesBox},
      0.22,
      kWakuSentak}},
    {IdouMode::MirrorCopy, {{}, 0.22, kWakuSentak}},
    // The prompt of the frame pick with one blank more.
    {IdouMode::ScaleCopy,
     {{{&Form1::Textx, &Form1::lblx, "倍率"}},
      0.22,
      "図形を枠で選択するか、クリックせよ。そして、Enterキー又はマウス右クリックせよ。 "}},
};

void arm_transform(Form1& f, std::uint8_t kind) {
  transform_arm(f, kind);
  ShowArming(f, ArmingRowOf(kTransformArmings, kind).arming);
}

}  // namespace

void Optheikouidou_GotFocus(Form1& f) { arm_transform(f, IdouMode::Move); }
void Optkaitenidou_GotFocus(Form1& f) { arm_transform(f, IdouMode::RotateMove); }
void Optmirroridou_GotFocus(Form1& f) { arm_transform(f, IdouMode::MirrorMove); }
void Optdaisyouidou_GotFocus(Form1& f) { arm_transform(f, IdouMode::ScaleMove); }
void Optheikoucopy_GotFocus(Form1& f) { arm_transform(f, IdouMode::Copy); }
void Optkaitencopy_GotFocus(Form1& f) { arm_transform(f, IdouMode::RotateCopy); }
void Optmirrorcopy_GotFocus(Form1& f) { arm_transform(f, IdouMode::MirrorCopy); }
void Optdaisyoucopy_GotFocus(Form1& f) { arm_transform(f, IdouMode::ScaleCopy); }

void Optcopykaiten_GotFocus(Form1& f) {
  // Armed before the reset too, so that the reset settles a pending move-rotate by the copy
  // branch and ends the MoveON recording.
  f.IdouMode = IdouMode::MoveRotateCopy;
  transform_arm(f, IdouMode::MoveRotateCopy);
  f.IdouKaitenKaku = 0;
  ArmPrompt(f, 0.22,
            "図形を枠か左クリックで選択せよ。F5を押して基準点を端点で選んで移動点も端点を選ぶと線"
            "が重なる");
}

void Optgentenidou_GotFocus(Form1& f) {
  transform_arm(f, IdouMode::MoveOrigin, false);
  ArmPrompt(f, 0.36,
            "全図形の→右上が原点↓右下が原点、←左下が原点↑左上が原点となる\r\n"
            "又は基準点を左マウス\r\n"
            "又は[Ctrl]+２つの直線を選択するとその交点が原点");
}

void Optidoukaiten_GotFocus(Form1& f) {
  FocusOn(f, f.Picmain);
  zukeibackcolorreset(f);
  f.IdouMode = IdouMode::MoveRotate;
  f.HaniSentak = HaniSentak::Inside;
  f.SentakMode = SentakMode::Add;
  f.cmdTuika->SetBackColor(kArmedButtonColour);
  f.cmdHani->SetBackColor(kArmedButtonColour);
  f.IdouKaitenKaku = 0;
  prompt(f, "図形を枠かマウス左で選択せよ。");
  if (f.MoveONFlag != MoveONFlag::Off) f.Up.UgokuZukeiLblSet(f);
}

namespace {

// ---- the right click of every mode; returns true when the press ends, sets stage3 when the
// mode's clicks below apply.
StepFlow right_click(Form1& f, bool& stage3) {
  stage3 = false;
  if (f.HaniSentak != HaniSentak::None) {
    end_selection_phase(f);
  } else if (result_pending(f)) {
    rearm(f);
    return StepFlow::kEnd;
  }
  switch (f.IdouMode) {
    case IdouMode::Copy:
      if (f.SentakMode == SentakMode::None && f.HaniSentak == HaniSentak::None &&
          ToInt32(number(f.Textx2)) > 0 && f.BatuTenFlag[1] != BatuTenFlag::Free) {
        const std::int32_t count = ToInt32(number(f.Textx2));
        if (!HeikouCopy(f, f.IdouDX, f.IdouDY, count)) return StepFlow::kEnd;
        Joutai2SentakIro(f);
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
        return StepFlow::kEnd;
      }
      [[fallthrough]];
    case IdouMode::Move:
    case IdouMode::RotateMove:
    case IdouMode::RotateCopy:
      prompt(f, kBasePrompt);
      end_selection_phase(f);
      TextxSet(f);
      return StepFlow::kEnd;
    case IdouMode::MirrorMove:
    case IdouMode::MirrorCopy:
      prompt(f, "対称線をクリックせよ");
      end_selection_phase(f);
      stage3 = true;
      return StepFlow::kGoOn;
    case IdouMode::ScaleMove:
    case IdouMode::ScaleCopy:
      prompt(f, "倍率を打て。そして中マウスか左マウスで画面上の拡大中心位置を押せ。");
      end_selection_phase(f);
      TextxSet(f);
      return StepFlow::kEnd;
    case IdouMode::MoveRotate:
    case IdouMode::MoveRotateCopy:
      prompt(f, no_base(f) ? "基準点を打て" : "OK");
      stage3 = true;
      return StepFlow::kGoOn;
    default: return StepFlow::kGoOn;
  }
}

StepFlow parallel_move(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  if (p.Button == kLeftButton) {
    if (!TakeSingleSnap(f, p, x, y)) return StepFlow::kGoOn;
    if (base_marked(f)) {
      Joutai3ZenKettei(f);
      const double dx = x - f.BatuTenX[0] + number(f.Textx);
      const double dy = y - f.BatuTenY[0] + number(f.Texty);
      if (HeikouIdou(f, dx, dy)) SunpouHeikouIdou(f, dx, dy);
    } else if (no_base(f)) {
      BatuTenStock(f, x, y);
      prompt(f, "移動点をクリックせよ又はテキストに打て");
      TextxSet(f);
    }
  } else if (p.Button == kMiddleButton) {
    if (base_marked(f)) {
      Joutai3ZenKettei(f);
      const double dx = x - f.BatuTenX[0], dy = y - f.BatuTenY[0];
      if (!HeikouIdou(f, dx, dy)) return StepFlow::kGoOn;
      SunpouHeikouIdou(f, dx, dy);
      Optheikouidou_GotFocus(f);
    } else if (no_base(f)) {
      BatuTenStock(f, x, y);
      prompt(f, "移動点をクリック");
      TextxSet(f);
    }
  }
  return StepFlow::kGoOn;
}

void rotate_centre(Form1& f, double x, double y) {
  BatuTenClear(f);
  BatuTenStock(f, x, y);
  prompt(f, kRotatePrompt);
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  show(f.Textx, x);
  show(f.Texty, y);
  TextkSet(f);
}

StepFlow rotate_move(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  if (p.Button == kLeftButton) {
    if (!TakeSingleSnap(f, p, x, y)) return StepFlow::kGoOn;
    if (!f.IdouCtrlFlag && !f.IdouShiftFlag) {
      rotate_centre(f, x, y);
      return StepFlow::kGoOn;
    }
    // Ctrl turns the snapped line horizontal, Shift vertical, about the snapped point.
    const double a = f.KensakuSenKakudo;
    if (f.IdouCtrlFlag) f.KaitenKaku = a < 180 ? -a : 180 - a;
    else f.KaitenKaku = a > 180 ? 270 - a : 90 - a;
    f.KaitenChuusinX = x;
    f.KaitenChuusinY = y;
    KaitenIdou(f, f.KaitenChuusinX, f.KaitenChuusinY, f.KaitenKaku);
    SenhozonReset2(f);
  } else if (p.Button == kMiddleButton) {
    rotate_centre(f, x, y);
  }
  return StepFlow::kGoOn;
}

StepFlow mirror(Form1& f, MouseDownPress& p) {
  if (p.Button != kLeftButton) return StepFlow::kGoOn;
  SenSentak(f, p.X, p.Y);
  if (f.SenKouhoKazu == 0) return StepFlow::kGoOn;
  const bool done = f.IdouMode == IdouMode::MirrorMove ? MirrorIdou(f, f.SenKouho[0])
                                                       : MirrorCopy(f, f.SenKouho[0]);
  if (done) prompt(f, kKakuteiPrompt);
  return StepFlow::kGoOn;
}

StepFlow scale(Form1& f, MouseDownPress& p) {
  double x = 0, y = 0;
  if (p.Button == kLeftButton) {
    if (!TakeSingleSnap(f, p, x, y)) return StepFlow::kEnd;
  } else if (p.Button == kMiddleButton) {
    x = number(f.txtx);
    y = number(f.txty);
  } else {
    return StepFlow::kGoOn;
  }
  if (number(f.Textx) <= 0) {
    TextxSet(f);
    return StepFlow::kEnd;
  }
  // A refused scale move keeps the previous result: its sources are blanked already.
  const bool move = f.IdouMode == IdouMode::ScaleMove;
  if (move && ScaleMoveLosesArcs(f, number(f.Textx), number(f.Texty))) {
    TextxSet(f);
    return StepFlow::kEnd;
  }
  Joutai3ZenKettei(f);
  const bool done = f.IdouMode == IdouMode::ScaleMove
                        ? DaisyouIdou(f, number(f.Textx), number(f.Texty), x, y)
                        : DaisyouCopy(f, number(f.Textx), x, y);
  if (done) prompt(f, kKakuteiPrompt);
  TextxSet(f);
  return StepFlow::kGoOn;
}

StepFlow parallel_copy(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  const bool left = p.Button == kLeftButton;
  if (left) {
    if (!TakeSingleSnap(f, p, x, y)) return StepFlow::kGoOn;
  } else if (p.Button != kMiddleButton) {
    return StepFlow::kGoOn;
  }
  if (base_marked(f)) {
    f.BatuTenFlag[1] = BatuTenFlag::Free;
    BatuTenStock(f, x, y);
    f.IdouDX = f.BatuTenX[1] - f.BatuTenX[0] + (left ? number(f.Textx) : 0);
    f.IdouDY = f.BatuTenY[1] - f.BatuTenY[0] + (left ? number(f.Texty) : 0);
    Textx2Set(f);
    prompt(f, "コピー数を打ってEnterキーをクリックせよ");
  } else if (no_base(f)) {
    BatuTenStock(f, x, y);
    prompt(f, left ? "移動点をクリックせよ。又はテキストに絶対座標を打て" : "移動点をクリックせよ");
    TextxSet(f);
  }
  return StepFlow::kGoOn;
}

StepFlow rotate_copy(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  if (p.Button == kLeftButton) {
    if (!TakeSingleSnap(f, p, x, y)) return StepFlow::kGoOn;
  } else if (p.Button != kMiddleButton) {
    return StepFlow::kGoOn;
  }
  if (!no_base(f)) return StepFlow::kGoOn;
  BatuTenStock(f, x, y);
  show(f.Textx, x);
  show(f.Texty, y);
  prompt(f, "回転角度を打て");
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  TextkSet(f);
  return StepFlow::kGoOn;
}

bool selection_shown(const Form1& f) {
  return f.Sen2Flag == MarkDisplay::Shown || f.En2Flag == MarkDisplay::Shown ||
         f.Ten2Flag == MarkDisplay::Shown || f.Moji2Flag == MarkDisplay::Shown ||
         f.Groop2000Mode == Groop2000Mode::Shown;
}

// A placement of the move-rotate: the copy of the previous placement gives way to the new one.
// The preview is taken off before the tables change and put back at the placement, so that
// the next mouse move removes it where it is.
void place_move_rotate(Form1& f, double x, double y) {
  f.IdouKaitenOkiFlag = IdouKaitenOkiFlag::Placed;
  prompt(f, "位置決定はEnterキー　");
  move_preview(f);
  text_preview_off(f);
  discard_placement(f);
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  f.IdouDX = x - f.IdouKijunX;
  f.IdouDY = y - f.IdouKijunY;
  f.IdouDXHozon = f.IdouDX;
  f.IdouDYHozon = f.IdouDY;
  IdouKaitenStock(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  set_new_sets(f, 0);
  move_preview(f);
  text_preview_on(f);
}

StepFlow move_rotate(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  if (p.Button == kRightButton) {
    if (!base_marked(f) || f.IdouKaitenOkiFlag != IdouKaitenOkiFlag::Placed) return StepFlow::kEnd;
    f.IdouKaitenOkiFlag = IdouKaitenOkiFlag::None;
    move_preview(f);
    text_preview_off(f);
    if (f.IdouKaitenKaku == 0) SunpouHeikouIdou(f, f.IdouDXHozon, f.IdouDYHozon);
    set_new_sets(f, 1);
    BatuTenClear(f);
    Optidoukaiten_GotFocus(f);
    return StepFlow::kEnd;
  }
  if (p.Button == kLeftButton && !TakeSingleSnap(f, p, x, y)) return StepFlow::kEnd;
  if (p.Button != kLeftButton && p.Button != kMiddleButton) return StepFlow::kEnd;
  if (no_base(f)) {
    if (!selection_shown(f)) return StepFlow::kEnd;
    prompt(f, p.Button == kMiddleButton ? "移動点をマウス中央ボタンで打て"
                                        : "移動点をマウスボタンで打て");
    set_base(f, x, y);
    if (f.MoveONFlag == MoveONFlag::Off) {
      Groop2000Kirikae(f);
      using S = SelectedSet;
      BlankSelectedSets(f, {S::Lines, S::Dimensions, S::Circles, S::Points, S::Texts});
    } else if (number(f.Textr) == 0) {
      f.Up.UgokuZukeiToroku(f);
    }
    SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, 0, 0, 0);
    IdouKaitenMojiPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, 0, 0, 0);
    return StepFlow::kEnd;
  }
  if (base_marked(f)) {
    place_move_rotate(f, x, y);
    if (p.Button == kLeftButton) f.Sunpou2Hyouji = 0;
  }
  return StepFlow::kEnd;
}

StepFlow move_rotate_copy(Form1& f, MouseDownPress& p) {
  double x = p.X, y = p.Y;
  if (p.Button == kRightButton) {
    if (base_marked(f)) {
      move_preview(f);
      SunpouHeikouIdou(f, f.IdouDX, f.IdouDY);
      SaigaCls(f);
      BatuTenClear(f);
      Joutai2Kakutei(f);
      zukeibackcolorreset(f);
      Optcopykaiten_GotFocus(f);
    }
    return StepFlow::kEnd;
  }
  if (p.Button == kLeftButton) {
    if (!TakeSingleSnap(f, p, x, y)) return StepFlow::kGoOn;
  } else if (p.Button != kMiddleButton) {
    return StepFlow::kGoOn;
  }
  if (no_base(f)) {
    Sunpou2Clear(f);
    prompt(f, p.Button == kMiddleButton ? "移動点をマウスボタンでクリックせよ。"
                                        : "移動点をマウスボタンで打て");
    set_base(f, x, y);
    if (p.Button == kLeftButton) f.KijunSenKakudo = static_cast<float>(f.KensakuSenKakudo);
    SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, 0, 0, 0);
    return StepFlow::kGoOn;
  }
  if (!base_marked(f)) return StepFlow::kGoOn;
  if (p.Button == kLeftButton) BatuTenStock(f, x, y);
  prompt(f, "決定はEnterキー　");
  // The preview goes off at the angle it was drawn with, before F5 may turn the copy.
  move_preview(f);
  text_preview_off(f);
  if (p.Button == kLeftButton && f.F5Flag) f.IdouKaitenKaku = f.KensakuSenKakudo - f.KijunSenKakudo;
  Joutai3Kakutei(f);
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  f.IdouDX = x - f.IdouKijunX;
  f.IdouDY = y - f.IdouKijunY;
  IdouKaitenStock(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  move_preview(f);
  text_preview_on(f);
  return StepFlow::kGoOn;
}

// The chain of lines and arcs from the clicked entity becomes the selection.
StepFlow chain_pick(Form1& f, MouseDownPress& p) {
  start_ctrl_pick(f, p.X, p.Y);
  LoopKrickRenzoku(f);
  LoopJoutaiClear(f);
  if (f.LoopKazu == 0) return StepFlow::kEnd;
  LoopSentaku(f);
  SenhozonClear(f);
  EnhozonClear(f);
  Joutai2SentakIro(f);
  LoopClear(f);
  return StepFlow::kGoOn;
}

}  // namespace

StepFlow transform_block(Form1& f, MouseDownPress& p) {
  if (p.Button == kLeftButton && f.CtrlFlag == CtrlFlag::Held) {
    if (chain_pick(f, p) == StepFlow::kEnd) return StepFlow::kEnd;
  } else if (p.Button == kRightButton) {
    bool stage3 = false;
    if (right_click(f, stage3) == StepFlow::kEnd) return StepFlow::kEnd;
    if (!stage3) return StepFlow::kGoOn;
  }
  if (f.HaniSentak > HaniSentak::None) return StepFlow::kEnd;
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
    default: return StepFlow::kGoOn;
  }
}

StepFlow origin_move_block(Form1& f, MouseDownPress& p) {
  if (f.IdouCtrlFlag) {
    SenSentak(f, p.X, p.Y);
    const std::int32_t line = f.Senhozon[0];
    if (line <= 0) return StepFlow::kEnd;
    if (f.GentenSenBangou <= 0) {
      f.GentenSenBangou = line;
      return StepFlow::kEnd;
    }
    SenSenKouten(f, line, f.GentenSenBangou);
    f.GentenSenBangou = 0;
    ZenSentak(f);
    f.Senhozon[0] = 0;
  } else {
    ZenSentak(f);
    KrickTenKensaku(f, p.X, p.Y);
  }
  if (f.TenKensakuSu != 1) return StepFlow::kGoOn;
  const double dx = -f.TenKensakuX[0];
  const double dy = -f.TenKensakuY[0];
  f.IdouDX = dx;
  f.IdouDY = dy;
  if (f.picmain != nullptr) f.picmain->Cls();
  if (!HeikouIdou(f, dx, dy)) {
    SaigaZen(f);  // the cleared canvas shows the unmoved drawing again
    return StepFlow::kGoOn;
  }
  SunpouHeikouIdou(f, dx, dy);
  f.Sunpou2Hyouji = 0;
  IdouModeClear(f);
  // The view moves with the drawing, so that nothing jumps on the screen.
  f.GamenTakasa = f.GamenHi * f.GamenHaba;
  f.GamenCX += dx;
  f.GamenCY += dy;
  if (f.picmain != nullptr)
    f.picmain->Scale(f.GamenCX - f.GamenHaba / 2, f.GamenCY + f.GamenTakasa / 2,
                     f.GamenCX + f.GamenHaba / 2, f.GamenCY - f.GamenTakasa / 2);
  SaigaZen(f);
  range_selection_end(f);
  f.HaniSentak = HaniSentak::None;
  f.Sunpou2Hyouji = 0;
  f.form.SetFocus(*f.Optclear);
  prompt(f, "クリックした点を原点にした。");
  return StepFlow::kGoOn;
}

// ---- Mouse move

void move_rotate_mouse_move(Form1& f, float x, float y) {
  SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  IdouKaitenMojiWhite(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  f.IdouDX = x - f.IdouKijunX;
  f.IdouDY = y - f.IdouKijunY;
  SentakIdouPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  IdouKaitenMojiPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

// ---- Value boxes

void transform_x_row(Form1& f, double v, double box) {
  switch (f.IdouMode) {
    case IdouMode::Move:
    case IdouMode::Copy:
    case IdouMode::RotateMove:
    case IdouMode::RotateCopy: {
      // The x of the displacement, or of the centre of the turn.
      const bool turn = f.IdouMode == IdouMode::RotateMove || f.IdouMode == IdouMode::RotateCopy;
      prompt(f, turn ? "回転中心座標を打て" : "テキストに座標を打て");
      end_selection_phase(f);
      (turn ? f.KaitenChuusinX : f.IdouDX) = v;
      TextySet(f);
      break;
    }
    case IdouMode::ScaleMove:
      // The y factor and the dimension factor start equal to the x factor.
      show(f.Texty, box);
      show(f.textk, box);
      TextySet(f);
      prompt(f,
             "寸法も拡大縮小する場合はエンターキーか、拡大中心座標を左・中マウスクリックせよ｡\r\n"
             "寸法は其のままなら寸法倍率を1にせよ。");
      break;
    case IdouMode::ScaleCopy:
      // The factor typed, the centre where the cursor last was.
      DaisyouCopy(f, box, number(f.txtx), number(f.txty));
      break;
    default: break;  // mirrors, the move-and-rotate modes and the origin move take no x value
  }
}

void transform_y_row(Form1& f) {
  switch (f.IdouMode) {
    case IdouMode::Move: {
      // The typed point is the target of the marked base point, or without one the shift.
      Joutai3ZenKettei(f);
      const bool from_base = f.KrickJoutai == KrickJoutai::PointHeld;
      double dx = value_keys::typed_x(f), dy = value_keys::typed_y(f);
      if (from_base) {
        dx -= f.BatuTenX[0];
        dy -= f.BatuTenY[0];
      }
      if (HeikouIdou(f, dx, dy)) SunpouHeikouIdou(f, dx, dy);
      if (from_base) BatuTenClear(f);
      FocusOn(f, f.Textx);
      break;
    }
    case IdouMode::RotateMove:
    case IdouMode::RotateCopy:
      f.KaitenChuusinY = number(f.Texty);
      TextkSet(f);
      prompt(f, "回転角を打て");
      break;
    case IdouMode::ScaleMove: TextkSet(f); break;
    case IdouMode::Copy: {
      // The displacement of the copies: from marker 0 when a point is marked.
      const double x = value_keys::typed_x(f), y = value_keys::typed_y(f);
      if (f.KrickJoutai == KrickJoutai::PointHeld) {
        f.IdouDX = x - f.BatuTenX[0];
        f.IdouDY = y - f.BatuTenY[0];
      } else {
        f.IdouDX = x;
        f.IdouDY = y;
      }
      Textx2Set(f);
      break;
    }
    default: break;  // the other modes take no y value
  }
}

bool transform_x2_row(Form1& f, double count) {
  const std::int32_t n = ToInt32(count);
  if (f.IdouMode == IdouMode::Copy && count > 0) {
    if (HeikouCopy(f, f.IdouDX, f.IdouDY, n)) Joutai2SentakIro(f);
    TextxSet(f);
    return true;
  }
  if (f.IdouMode == IdouMode::RotateCopy && count > 0) {
    if (KaitenCopy(f, f.KaitenChuusinX, f.KaitenChuusinY, f.KaitenKaku, n)) {
      BatuTenClear(f);
      Joutai2SentakIro(f);
    }
    TextkSet(f);
    return true;
  }
  return false;
}

void transform_angle_row(Form1& f, double angle) {
  switch (f.IdouMode) {
    case IdouMode::RotateMove:
      // Each angle turns the sources again: the turn of the previous angle goes first.
      discard_placement(f);
      f.KaitenKaku = angle;
      if (angle != 0 && KaitenIdou(f, f.KaitenChuusinX, f.KaitenChuusinY, f.KaitenKaku)) {
        TextkSet(f);
        prompt(f, "エンターキーで終り");
      }
      break;
    case IdouMode::ScaleMove: {
      TextxSet(f);
      // Each Enter scales the sources again: the previous result goes first, unless refused.
      const double xf = number(f.Textx), yf = number(f.Texty);
      if (!(xf > 0) || !(yf > 0) || ScaleMoveLosesArcs(f, xf, yf)) break;
      Joutai3ZenKettei(f);
      DaisyouIdou(f, xf, yf, number(f.txtx), number(f.txty));
      break;
    }
    case IdouMode::RotateCopy:
      f.KaitenKaku = angle;
      FocusOn(f, f.Picmain);
      Textx2Set(f);
      prompt(f, "エンターキーで終り");
      break;
    default: break;  // the other modes take no angle
  }
}

// ---- Enter and Esc

namespace {

constexpr const char* kBasePointMiddle = "基準点をマウス中央ボタンで打て";
constexpr const char* kBasePointClick = "基準点をクリックせよ。又テキストに相対座標を打て。";

bool has_marker(const Form1& f, int slot) { return f.BatuTenFlag[slot] != BatuTenFlag::Free; }
bool marker_exactly(const Form1& f, int slot) { return f.BatuTenFlag[slot] == BatuTenFlag::InUse; }

void remove_move_previews(Form1& f) {
  move_preview(f);
  text_preview_off(f);
}

// The move-rotate result is kept: the settling keeps every new set.
void accept_move_rotate(Form1& f) {
  move_preview(f);
  set_new_sets(f, 1);
  BatuTenClear(f);
  FocusOn(f, f.Optclear);
}

bool any_selected_set_is(const Form1& f, int v) {
  return f.Sen2Flag == v || f.En2Flag == v || f.Ten2Flag == v || f.Groop2000Mode == v ||
         f.Moji2Flag == v;
}

void move_rotate_cancel(Form1& f) {
  if (any_selected_set_is(f, 1) && !has_marker(f, 0)) {
    remove_move_previews(f);
    Joutai2Kakutei(f);
    return;
  }
  if (!any_selected_set_is(f, 2) && f.MoveONFlag == MoveONFlag::Off) return;
  if (marker_exactly(f, 0) || marker_exactly(f, 1)) {
    remove_move_previews(f);
    // The stored copies are blanked, then the settling erases them.
    discard_placement(f);
    if (f.MoveONFlag != MoveONFlag::Off) f.Groop2000Mode = Groop2000Mode::Blanked;
    // The moved entities are shown in their old place again.
    toggle_moved_sets(f);
    BatuTenClear(f);
    Joutai2Kakutei(f);
  } else if (!has_marker(f, 0)) {
    move_preview(f);
    toggle_selected_sets(f);
    Joutai3Kakutei(f);
  }
}

}  // namespace

void transform_selection_end(Form1& f) {
  end_selection_phase(f);
  prompt(f, kBasePointMiddle);
}

bool transform_enter(Form1& f) {
  if (f.HaniSentak != HaniSentak::None) {
    transform_selection_end(f);
  } else if (f.En3Flag != MarkDisplay::Undecided || f.Sen3Flag != MarkDisplay::Undecided) {
    switch (f.IdouMode) {
      case IdouMode::MirrorMove: Optmirroridou_GotFocus(f); break;
      case IdouMode::ScaleMove: Optdaisyouidou_GotFocus(f); break;
      case IdouMode::MirrorCopy: Optmirrorcopy_GotFocus(f); break;
      case IdouMode::ScaleCopy: Optdaisyoucopy_GotFocus(f); break;
      case IdouMode::MoveRotate:
      case IdouMode::MoveRotateCopy: FocusOn(f, f.Optclear); break;
      default: break;  // the other modes are not armed again by Enter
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
      if (f.KrickJoutai == KrickJoutai::Waiting) return true;
      accept_move_rotate(f);
      Joutai2Kakutei(f);
      FocusOn(f, f.Optclear);
      return true;
    default: break;  // the origin move has no step that Enter ends
  }
  return false;
}

void transform_esc(Form1& f) {
  switch (f.IdouMode) {
    case IdouMode::Copy:
      BatuTenClear(f);
      FocusOn(f, f.Optclear);
      break;
    case IdouMode::RotateCopy: FocusOn(f, f.Optclear); break;
    case IdouMode::MoveRotate:
    case IdouMode::MoveRotateCopy: move_rotate_cancel(f); break;
    default: VN_ASSERT(false, "a transform mode that Esc does not hand to the transform");
  }
}

// ---- Keys

namespace {

void status(Form1& f, const std::string& text) {
  f.lblStatus->SetCaption(text);
}

double cell_value(Form1& f, int column, int row) {
  return LeadingNumber(HyouCellText(f, column, row));
}

}  // namespace

void IdouKaitenKeyKaiten(Form1& f, double step) {
  move_preview(f);
  text_preview_off(f);
  f.IdouKaitenKaku = f.IdouKaitenKaku + step;
  move_preview(f);
  text_preview_on(f);
}

void GentenIdouJikkou(Form1& f) {
  status(f, "移動中");
  if (f.picmain != nullptr) f.picmain->Cls();
  if (!HeikouIdou(f, f.IdouDX, f.IdouDY)) {
    SaigaZen(f);  // the cleared canvas shows the unmoved drawing again
    status(f, "");
    return;
  }
  SunpouHeikouIdou(f, f.IdouDX, f.IdouDY);
  f.Sunpou2Hyouji = 0;
  IdouModeClear(f);
  zukeibackcolorreset(f);
  f.Sunpou3Hyouji = 0;
  f.form.SetFocus(*f.Optclear);
  ZentaiHyouji(f);
  status(f, "");
}

void KeyMoveRotate(Form1& f, int key) {
  TurnByArrows(f, key, 5, 0.5, [&](double step) { IdouKaitenKeyKaiten(f, step); });
}

void KeyOriginMove(Form1& f, int key) {
  Joutai2Kakutei(f);
  SenEnHani(f);
  if (f.HaniAri == 0) return;
  ZenSentak(f);
  // The corner of the drawing's extent that each arrow key makes the origin.
  static constexpr struct {
    int key;
    bool right, top;
  } kCorners[] = {{kKeyLeft, false, false},
                  {kKeyUp, false, true},
                  {kKeyRight, true, true},
                  {kKeyDown, true, false}};
  for (const auto& c : kCorners) {
    if (c.key != key) continue;
    f.IdouDX = -(c.right ? f.HaniXmax : f.HaniXmin);
    f.IdouDY = -(c.top ? f.HaniYmax : f.HaniYmin);
    GentenIdouJikkou(f);
    return;
  }
}

void KeyRecordingStepBack(Form1& f) {
  const double frames = number(f.Textx);
  const double counter = number(f.Textr);
  const std::int32_t q = IntDiv(frames, 4);
  if (counter <= q) return;
  move_preview(f);
  f.Groop3000Mode = Groop3000Mode::Shown;
  Groop3000Kirikae(f);
  Joutai3Kakutei(f);
  f.Textr->SetText(FormatGeneral(counter - q));
  const double k = number(f.Textr);
  const double group = number(f.Texty);
  const std::int32_t q2 = IntDiv(number(f.Textx), 4);
  const std::int32_t row = ToInt32((k - q2) * 10 + group - 9);
  // The table has no rows before the first; a group code that points there is an error of the
  // recording, reported by the key handler like a row past the end.
  if (row < 0) RaiseError(kErrIndexOutOfRange);
  f.KaitenChuusinX = cell_value(f, 4, row);
  f.KaitenChuusinY = cell_value(f, 5, row);
  f.IdouDX = cell_value(f, 2, row);
  f.IdouDY = cell_value(f, 3, row);
  f.IdouKaitenKaku = cell_value(f, 6, row);
  f.MoveONFlag = MoveONFlag::SteppingBack;
  IdouKaitenStock(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  move_preview(f);
  f.MoveONFlag = MoveONFlag::Recording;
}

// ---- Command reset

void settle_move_rotate(Form1& f) {
  if (f.IdouMode == IdouMode::MoveRotate && has_marker(f, 1)) {
    move_preview(f);
    set_new_sets(f, 1);
    Joutai3Kakutei(f);
  } else if (f.IdouMode == IdouMode::MoveRotate && has_marker(f, 0)) {
    move_preview(f);
    toggle_moved_sets(f);
    Sunpou2Kirikae(f);
    Joutai2Kakutei(f);
  } else if (f.IdouMode == IdouMode::MoveRotateCopy && (has_marker(f, 0) || has_marker(f, 1))) {
    move_preview(f);
    set_new_sets(f, 1);
    Joutai3Kakutei(f);
    Joutai2Kakutei(f);
  }
}

void move_recording_off(Form1& f) {
  f.mnuMoveOnOFF->SetCaption("MoveOFF");
  f.MoveONFlag = MoveONFlag::Off;
}

void IdouModeClear(Form1& f) { f.IdouMode = IdouMode::None; }

void Optclear_GotFocus(Form1& f) { f.IdouMode = IdouMode::None; }

}  // namespace vn
