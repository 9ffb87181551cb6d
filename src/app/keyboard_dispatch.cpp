// The key-down dispatcher of the main window, its simple keys (Shift, Ctrl, F5, F10 to F12,
// Insert, the pan keys and the focus keys), the character and release handlers, and the wiring.

#include <algorithm>
#include <cmath>

#include "interaction/command_reset.h"
#include "annotate/commands/dimension.h"
#include "annotate/commands/text.h"
#include "state/form1.h"
#include "app/keyboard.h"
#include "app/keyboard_steps.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "develop/development.h"
#include "edit/commands/transform.h"
#include "files/file_open.h"
#include "select/candidate_circles.h"
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "model/redraw.h"
#include "model/view.h"
#include "interaction/value_focus.h"
#include "model/zoom.h"
#include "nest/nesting.h"
#include "outline/outline_contour.h"
#include "output/moving_figure.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/marked_sets.h"
#include "select/point_markers.h"
#include "solid/solid_display.h"
#include "viewer3d/viewer_window.h"

namespace vn {

namespace {

// The vertex slot of the work block that keeps the 3D window's view angles.
constexpr int kViewAngleSlot = 2001;

// The next candidate of a list of `count`, after `current`.
int next_candidate(double current, double count) {
  const auto c = static_cast<long long>(RoundHalfEven(current)) + 1;
  const auto n = static_cast<long long>(RoundHalfEven(count));
  if (n == 0) RaiseError(kErrDivisionByZero);
  return static_cast<int>(c % n);
}

// The commands whose lines snap to 15-degree steps while Ctrl is held.
bool angle_step_commands(const Form1& f) {
  return f.ZukeiShurui == ZukeiShurui::Segment || f.SunpouShurui == SunpouShurui::Horizontal ||
         f.SunpouShurui == SunpouShurui::Vertical || f.Henshu3DKind == Henshu3DKind::RotateMove ||
         f.Henshu3DKind == Henshu3DKind::RotateCopy || f.IdouMode != IdouMode::None ||
         f.ZokuseiMode == ZokuseiMode::Attributes || f.KesuMode == KesuMode::Erase ||
         f.IroHenkanMode == IroHenkanMode::Armed || f.OffsetShurui != OffsetShurui::None ||
         f.KadoShurui == KadoShurui::Round;
}

// Shift: the next candidate of a construction that offered several, or the last marker taken
// back; otherwise Shift is only held. Returns true when the handling ends.
bool shift_key(Form1& f) {
  if (f.IdouMode == IdouMode::RotateMove) f.IdouShiftFlag = true;
  if (f.PaternKouhoKazu > 1) {
    PaternZukeiPrint(f, ToByte(f.PaternKouhoNo), 2);
    f.PaternKouhoNo = next_candidate(f.PaternKouhoNo, f.PaternKouhoKazu);
    PaternZukeiPrint(f, ToByte(f.PaternKouhoNo), 1);
  }
  if (f.SetsuEnKouhoKazu > 1) {
    SetsuEnKouhoKesu(f, f.SetsuEnKouhoNo);
    f.SetsuEnKouhoNo = next_candidate(f.SetsuEnKouhoNo, f.SetsuEnKouhoKazu);
    SetsuEnKouhoPrint(f, f.SetsuEnKouhoNo);
  }
  if (f.RittaiMode == RittaiMode::On && f.Kouho3DTenKazu > 1) {
    Ten3DMarkKesu(f);
    f.Kouho3DTenNo = next_candidate(f.Kouho3DTenNo, f.Kouho3DTenKazu);
    Ten3DMarkPrint(f);
    return true;
  }
  if (f.PatQKouhoKazu > 1) {
    PatQKakuKesu(f, f.PatQKouhoNo);
    f.PatQKouhoNo = next_candidate(f.PatQKouhoNo, f.PatQKouhoKazu);
    PatQKaku(f, f.PatQKouhoNo);
  }
  if (f.BatuTenFlag[f.BatuTenBangou] == 1.0 && f.MojiMode == MojiMode::None) {
    BatuTenKesu(f);
    f.BatuTenFlag[f.BatuTenBangou] = 0;
    if (f.ZukeiShurui == ZukeiShurui::Spline)
      f.TsukatenKazu = static_cast<std::int16_t>(f.TsukatenKazu - 1);
    return true;
  }
  f.ShiftFlag = 1;
  return false;
}

void ctrl_key(Form1& f) {
  if (f.SunpouShurui == SunpouShurui::Horizontal || f.SunpouShurui == SunpouShurui::Vertical ||
      f.SunpouShurui == SunpouShurui::Parallel || f.SunpouShurui == SunpouShurui::Width)
    dimension_ctrl_key(f);
  if (f.Henshu3DKind == Henshu3DKind::Modify) f.Henshu3DCtrlFlag = true;
  if (f.CyusenMode) f.CtrlFlag = -1;
  if (f.GouseiMode == GouseiMode::Compose) f.GouseiCtrlFlag = true;
  if (f.IdouMode == IdouMode::RotateMove || f.IdouMode == IdouMode::Copy ||
      f.IdouMode == IdouMode::MoveOrigin)
    f.IdouCtrlFlag = true;
  if (f.GroopMode == GroopMode::Group) f.GroopCtrlFlag = true;
  if (f.MojiMode == MojiMode::Outline) outline_ctrl_key(f);
  if (f.NcKishu == 0 || f.NcKishu == 9) f.NcGyakuFlag = true;
}

void set_moji(Form1& f, const std::string& text) {
  if (f.TextMoji != nullptr) f.TextMoji->SetText(text);
}

void f12_key(Form1& f) {
  if (f.ZukeiShurui == ZukeiShurui::Rectangle) f.F12Flag = true;
  if (f.IdouMode == IdouMode::MoveRotate && f.MoveONFlag != 0) {
    KeyRecordingStepBack(f);
    return;
  }
  TextMojiKrok(f);
  set_moji(f, "");
  TextMojiSet(f);
}

void f5_key(Form1& f) {
  if (f.ZukeiShurui == ZukeiShurui::Rectangle || f.ZukeiShurui == ZukeiShurui::AngleLine ||
      f.IdouMode == IdouMode::MoveRotateCopy)
    f.F5Flag = true;
  if (f.NcMode != NcMode::None) {
    if (f.NcKishu == 2) set_moji(f, "M06");
    else if (f.NcKishu == 0 || f.NcKishu == 1) set_moji(f, "m99");
  }
}

// F1 to F4: the view moves by a third of its width or height.
void pan_key(Form1& f, int key) {
  f.GamenTakasa = static_cast<double>(f.GamenHi) * f.GamenHaba;
  switch (key) {
    case kKeyF1: f.GamenCX = f.GamenCX - f.GamenHaba / 3; break;
    case kKeyF2: f.GamenCX = f.GamenCX + f.GamenHaba / 3; break;
    case kKeyF3: f.GamenCY = f.GamenCY + f.GamenTakasa / 3; break;
    default: f.GamenCY = f.GamenCY - f.GamenTakasa / 3; break;
  }
  ApplyView(f);
  SaigaCls(f);
  GomuSaiga(f, f.PenX2, f.PenY2);
}

TextBox* value_box(Form1& f, int n) {
  switch (n) {
    case 1: return f.Textx;
    case 2: return f.Texty;
    case 3: return f.Textr;
    case 4: return f.textk;
    case 5: return f.Textbun;
    case 6: return f.Textx2;
    case 7: return f.Texty2;
    case 8: return f.Textx3;
    case 9: return f.Texty3;
    case 10: return f.TextMoji;
    default: return nullptr;
  }
}

// Up and Down: the previous or next value box, round from the last to the first. Boxes the
// armed command does not show are passed over: a hidden box cannot take the focus, and stopping
// on one would leave the typing going nowhere. With no box shown the focus stays.
void focus_key(Form1& f, int key) {
  const int step = key == kKeyUp ? -1 : 1;
  int n = static_cast<int>(f.TextFocusNo);
  if (n < 1 || n > 10) n = step < 0 ? 11 : 0;
  for (int tries = 0; tries < 10; ++tries) {
    n += step;
    if (n == 0) n = 10;
    if (n == 11) n = 1;
    const TextBox* box = value_box(f, n);
    if (box != nullptr && box->Visible() && box->Enabled()) {
      f.TextFocusNo = static_cast<float>(n);
      TextFocusSet(f);
      return;
    }
  }
}

void f10_key(Form1& f) {
  if (f.IchimaiTenkaiMode != IchimaiTenkaiMode::None) {
    Joutai3Kakutei(f);
    zukeibackcolorreset(f);
    GaikeiSakusei(f);
    GaikeiHantenChuusin(f);
    f.Rittai3DHaba = std::max(std::abs(f.HaniXmax - f.HaniXmin), std::abs(f.HaniYmax - f.HaniYmin));
    f.TenkaiSyurui = 21;
    f.TenkaiH = f.Rittai3DHaba;
    Form4ShowModal(f);
    if (f.View3DKotae == -1) {
      HEnsuiMageKakudo(f, f.KyokushinRyou);
      ImtoMinMaxZ(f);
      GaikeiHantenGenten(f);
      GaikeiPrint(f);
      ZentaiHyouji(f);
    }
    return;
  }
  if (f.GouseiMode != GouseiMode::None && f.Block3DTable[0].Hankei > 0) {
    Block3DPoint& angles = f.Block3DTable[0].Chouten[kViewAngleSlot];
    angles.X = 0;
    angles.Y = 0;
    angles.Z = 0;
    f.TenkaiSyurui = 30;
    f.View3DIroMode = -1;
    Block3DHani(f);
    Form4ShowModal(f);
    if (f.Text1 != nullptr) f.Text1->SetText("見取り図を描く位置を中マウスでクリックせよ．");
  }
}

void key_down(Form1& f, int key) {
  if (f.IdouMode == IdouMode::MoveOrigin && key == kKeyControl) {
    f.IdouCtrlFlag = true;
    return;
  }
  if (key == kKeyDelete || key == kKeyBack) return;
  f.CtrlFlag = 0;

  switch (key) {
    case kKeyShift:
      if (shift_key(f)) return;
      break;
    case kKeyF12: f12_key(f); break;
    case kKeyF11:
      set_moji(f, f.TextMojiHozon);
      TextMojiSet(f);
      break;
    case kKeyF5: f5_key(f); break;
    case kKeyInsert:
      if (f.MoveONFlag != 0) f.MoveONInsertFlag = true;
      break;
    case kKeyReturn:
      if (KeyEnter(f)) return;
      break;
    case kKeyEscape:
      if (KeyEsc(f)) return;
      break;
    case kKeyControl: ctrl_key(f); break;
    default: break;
  }

  if (box_value(f.Textx) == 1 && f.NestMode == NestMode::OnSheet && f.NestGroopBangou > 9)
    KeyNestArrows(f, key);
  if (f.IdouMode == IdouMode::MoveRotate || f.IdouMode == IdouMode::MoveRotateCopy)
    KeyMoveRotate(f, key);
  if (f.Henshu3DKind == Henshu3DKind::MoveRotate && Key3DMove(f, key)) return;
  if (f.IdouMode == IdouMode::MoveOrigin) {
    KeyOriginMove(f, key);
    return;
  }
  if (key == kKeyControl && f.CtrlFlag == 0 && angle_step_commands(f)) f.CtrlFlag = -1;
  if (f.MojiMode == MojiMode::None && key >= kKeyF1 && key <= kKeyF4) pan_key(f, key);
  if (f.MojiMode == MojiMode::Text) {
    KeyTextCommand(f, key);
    return;
  }
  if (f.IdouMode == IdouMode::None && (key == kKeyUp || key == kKeyDown)) focus_key(f, key);
  if (key == kKeyF10) f10_key(f);
  if (key == kKeyF11 && f.MoveONFlag == 1 && f.HyouKidouFlag == -1) FrameCaptureStart(f);
}

}  // namespace

double box_value(const TextBox* box) { return box != nullptr ? LeadingNumber(box->Text()) : 0; }

void Form_KeyDown(Form1& f, int& key_code, int) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" form.keydown "), [&] { key_down(f, key_code); });
}

void Form_KeyPress(Form1& f, int& key_ascii) {
  f.SunpouKigouCode = 0;
  if (f.SunpouShurui > SunpouShurui::None && key_ascii >= 65 && key_ascii <= 122)
    dimension_symbol_key(f, key_ascii);
}

void Form_KeyUp(Form1& f, int& key_code, int) {
  if (key_code == kKeyDelete) return;
  // A held key's auto-repeat reports releases while the key is still down; the held-key flags
  // must survive those, or the click that reads them would never see the key.
  if (f.form.KeyAutoRepeat()) return;
  f.SunpouKigouCode = 0;
  f.ShiftFlag = 0;
  f.IdouCtrlFlag = false;
  f.IdouShiftFlag = false;
  f.GouseiCtrlFlag = false;
  f.GroopCtrlFlag = false;
  f.Henshu3DCtrlFlag = false;
  if (f.CyusenMode || angle_step_commands(f)) f.CtrlFlag = 0;
}

void WireKeyboard(Form1& f) {
  f.form.KeyPreview = true;
  f.form.KeyDown = [&f](int& key, int shift) { Form_KeyDown(f, key, shift); };
  f.form.KeyPress = [&f](int& key) { Form_KeyPress(f, key); };
  f.form.KeyUp = [&f](int& key, int shift) { Form_KeyUp(f, key, shift); };
}

}  // namespace vn
