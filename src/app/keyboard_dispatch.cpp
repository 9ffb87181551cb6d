// The key handlers of the main window as ordered tables (key down, character, release), the
// simple keys of the key-down table (Shift, Ctrl, F5, F10 to F12, Insert, the pan keys and the
// focus keys), and the wiring.

#include <algorithm>
#include <array>
#include <cmath>

#include "base/stored_flag.h"
#include "interaction/command_reset.h"
#include "annotate/commands/dimension.h"
#include "annotate/commands/text.h"
#include "state/dialect.h"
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
#include "interaction/event_rows.h"
#include "interaction/value_focus.h"
#include "model/redraw.h"
#include "model/view.h"
#include "model/zoom.h"
#include "nc/nc_path.h"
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
  if (f.BatuTenFlag[f.BatuTenBangou] == BatuTenFlag::InUse && f.MojiMode == MojiMode::None) {
    BatuTenKesu(f);
    f.BatuTenFlag[f.BatuTenBangou] = BatuTenFlag::Free;
    if (f.ZukeiShurui == ZukeiShurui::Spline)
      f.TsukatenKazu = static_cast<std::int16_t>(f.TsukatenKazu - 1);
    return true;
  }
  f.ShiftFlag = ShiftFlag::Held;
  return false;
}

void ctrl_key(Form1& f) {
  if (f.SunpouShurui == SunpouShurui::Horizontal || f.SunpouShurui == SunpouShurui::Vertical ||
      f.SunpouShurui == SunpouShurui::Parallel || f.SunpouShurui == SunpouShurui::Width)
    dimension_ctrl_key(f);
  if (f.Henshu3DKind == Henshu3DKind::Modify) f.Henshu3DCtrlFlag = true;
  if (f.CyusenMode) f.CtrlFlag = CtrlFlag::Held;
  if (f.GouseiMode == GouseiMode::Compose) f.GouseiItaatuPlus = true;
  if (f.IdouMode == IdouMode::RotateMove || f.IdouMode == IdouMode::Copy ||
      f.IdouMode == IdouMode::MoveOrigin)
    f.IdouCtrlFlag = true;
  if (f.GroopMode == GroopMode::Group) f.GroopCtrlFlag = true;
  if (f.MojiMode == MojiMode::Outline) outline_ctrl_key(f);
  if (MachineRowOf(f.NcKishu).ctrl_clockwise_holes) f.NcGyakuFlag = true;
}

void set_text_box(Form1& f, const std::string& text) { f.TextMoji->SetText(text); }

void f12_key(Form1& f) {
  if (f.ZukeiShurui == ZukeiShurui::Rectangle) f.F12Flag = true;
  if (f.IdouMode == IdouMode::MoveRotate && f.MoveONFlag != MoveONFlag::Off) {
    KeyRecordingStepBack(f);
    return;
  }
  TextMojiKrok(f);
  set_text_box(f, "");
  TextMojiSet(f);
}

void f5_key(Form1& f) {
  if (f.ZukeiShurui == ZukeiShurui::Rectangle || f.ZukeiShurui == ZukeiShurui::AngleLine ||
      f.IdouMode == IdouMode::MoveRotateCopy)
    f.F5Flag = true;
  if (f.NcMode != NcMode::None) {
    const std::string_view word = MachineRowOf(f.NcKishu).f5_text;
    if (!word.empty()) set_text_box(f, std::string(word));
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

// Up and Down: the previous or next value box, round from the last to the first. Boxes the
// armed command does not show are passed over: a hidden box cannot take the focus, and stopping
// on one would leave the typing going nowhere. With no box shown the focus stays.
void focus_key(Form1& f, int key) {
  const int step = key == kKeyUp ? -1 : 1;
  int n = static_cast<int>(f.TextFocusNo);
  if (n < 1 || n > kValueBoxCount) n = step < 0 ? kValueBoxCount + 1 : 0;
  for (int tries = 0; tries < kValueBoxCount; ++tries) {
    n += step;
    if (n == 0) n = kValueBoxCount;
    if (n == kValueBoxCount + 1) n = 1;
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
    // Without a contour there is nothing to show or develop: the message has said why.
    if (!GaikeiSakusei(f, {&NcPathClear, &LoopStock, &ImtoMinMaxZ})) return;
    GaikeiHantenChuusin(f);
    f.Rittai3DHaba = std::max(std::abs(f.HaniXmax - f.HaniXmin), std::abs(f.HaniYmax - f.HaniYmin));
    f.TenkaiSyurui = TenkaiSyurui::OneSheet;
    f.TenkaiH = f.Rittai3DHaba;
    Form4ShowModal(f);
    if (f.View3DKotae == StoredFlag::On) {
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
    f.TenkaiSyurui = TenkaiSyurui::Composition;
    f.View3DIroMode = View3DIroMode::BlockColours;
    Block3DHani(f);
    Form4ShowModal(f);
    f.Text1->SetText("見取り図を描く位置を中マウスでクリックせよ．");
  }
}

bool is_key(const KeyDown& e, int key) { return e.key == key; }

// A guard on the key alone. The key of the event never changes, so rows guarded on different
// keys exclude each other and their order among themselves does not matter.
template <int kKey>
bool key_is(const Form1&, const KeyDown& e) {
  return is_key(e, kKey);
}

// A step that never ends the key handling.
template <void (*kStep)(Form1&), class Event = KeyDown>
StepFlow go_on(Form1& f, Event&) {
  kStep(f);
  return StepFlow::kGoOn;
}

// A step that only ends the key handling.
template <class Event>
StepFlow end_here(Form1&, Event&) {
  return StepFlow::kEnd;
}

template <void (*kStep)(Form1&, int)>
StepFlow go_on_key(Form1& f, KeyDown& e) {
  kStep(f, e.key);
  return StepFlow::kGoOn;
}

// A step on the key that always ends the key handling.
template <void (*kStep)(Form1&, int)>
StepFlow end_after_key(Form1& f, KeyDown& e) {
  kStep(f, e.key);
  return StepFlow::kEnd;
}

void f11_key(Form1& f) {
  set_text_box(f, f.TextMojiHozon);
  TextMojiSet(f);
}

void insert_key(Form1& f) {
  if (f.MoveONFlag != MoveONFlag::Off) f.MoveONInsertFlag = true;
}

using K = KeyDown;
const std::array<EventRow<KeyDown>, 21> kKeyDownRows = {{
    {"origin move: Ctrl held",
     [](const Form1& f, const K& e) {
       return f.IdouMode == IdouMode::MoveOrigin && is_key(e, kKeyControl);
     },
     [](Form1& f, K&) {
       f.IdouCtrlFlag = true;
       return StepFlow::kEnd;
     }},
    {"Delete and Backspace belong to the focused box",
     [](const Form1&, const K& e) { return is_key(e, kKeyDelete) || is_key(e, kKeyBack); },
     [](Form1&, K&) { return StepFlow::kEnd; }},
    {"every other key lets go of the angle steps", nullptr,
     [](Form1& f, K&) {
       f.CtrlFlag = CtrlFlag::Up;
       return StepFlow::kGoOn;
     }},
    {"Shift: next candidate or marker taken back", key_is<kKeyShift>,
     [](Form1& f, K&) { return EndsIf(shift_key(f)); }},
    {"F12", key_is<kKeyF12>, go_on<f12_key>},
    {"F11: the kept text again", key_is<kKeyF11>, go_on<f11_key>},
    {"F5", key_is<kKeyF5>, go_on<f5_key>},
    {"Insert", key_is<kKeyInsert>, go_on<insert_key>},
    {"Enter", key_is<kKeyReturn>, [](Form1& f, K&) { return EndsIf(KeyEnter(f)); }},
    {"Esc", key_is<kKeyEscape>, [](Form1& f, K&) { return EndsIf(KeyEsc(f)); }},
    {"Ctrl: held for the next click", key_is<kKeyControl>, go_on<ctrl_key>},
    {"nesting: place the figure again",
     [](const Form1& f, const K&) {
       return BoxNumber(f.Textx) == 1 && f.NestMode == NestMode::OnSheet &&
              f.NestGroopBangou > 9;
     },
     go_on_key<KeyNestArrows>},
    {"move and rotate",
     [](const Form1& f, const K&) {
       return f.IdouMode == IdouMode::MoveRotate || f.IdouMode == IdouMode::MoveRotateCopy;
     },
     go_on_key<KeyMoveRotate>},
    {"3D move and rotate",
     [](const Form1& f, const K&) { return f.Henshu3DKind == Henshu3DKind::MoveRotate; },
     [](Form1& f, K& e) { return EndsIf(Key3DMove(f, e.key)); }},
    {"origin move", [](const Form1& f, const K&) { return f.IdouMode == IdouMode::MoveOrigin; },
     end_after_key<KeyOriginMove>},
    {"Ctrl: 15-degree steps",
     [](const Form1& f, const K& e) {
       return is_key(e, kKeyControl) && f.CtrlFlag == CtrlFlag::Up && angle_step_commands(f);
     },
     [](Form1& f, K&) {
       f.CtrlFlag = CtrlFlag::Held;
       return StepFlow::kGoOn;
     }},
    {"F1 to F4: pan",
     [](const Form1& f, const K& e) {
       return f.MojiMode == MojiMode::None && e.key >= kKeyF1 && e.key <= kKeyF4;
     },
     go_on_key<pan_key>},
    {"text command", [](const Form1& f, const K&) { return f.MojiMode == MojiMode::Text; },
     end_after_key<KeyTextCommand>},
    {"Up and Down: value box focus",
     [](const Form1& f, const K& e) {
       return f.IdouMode == IdouMode::None && (is_key(e, kKeyUp) || is_key(e, kKeyDown));
     },
     go_on_key<focus_key>},
    {"F10: 3D view", key_is<kKeyF10>, go_on<f10_key>},
    {"F11: frame capture",
     [](const Form1& f, const K& e) {
       return is_key(e, kKeyF11) && f.MoveONFlag == MoveONFlag::Recording && f.HyouHyoujiChuu == StoredFlag::On;
     },
     go_on<FrameCaptureStart>},
}};

// A key let go on the main window, and a character typed on it; no row changes either.
struct KeyUp {
  const int key;
};
struct KeyPress {
  const int ascii;
};

// The flags a held key set for the next click; a dimension letter lasts only while it is held.
void release_held_keys(Form1& f) {
  f.SunpouKigouCode = 0;
  f.ShiftFlag = ShiftFlag::Up;
  f.IdouCtrlFlag = false;
  f.IdouShiftFlag = false;
  f.GouseiItaatuPlus = false;
  f.GroopCtrlFlag = false;
  f.Henshu3DCtrlFlag = false;
}

const std::array<EventRow<KeyUp>, 4> kKeyUpRows = {{
    {"Delete belongs to the focused box",
     [](const Form1&, const KeyUp& e) { return e.key == kKeyDelete; }, end_here<KeyUp>},
    // A held key's auto-repeat reports releases while the key is still down; the held-key flags
    // must survive those, or the click that reads them would never see the key.
    {"auto-repeat: the key is still held",
     [](const Form1& f, const KeyUp&) { return f.form.KeyAutoRepeat(); }, end_here<KeyUp>},
    {"the held keys are let go", nullptr, go_on<release_held_keys, KeyUp>},
    {"Ctrl: the 15-degree steps are let go",
     [](const Form1& f, const KeyUp&) { return f.CyusenMode || angle_step_commands(f); },
     [](Form1& f, KeyUp&) {
       f.CtrlFlag = CtrlFlag::Up;
       return StepFlow::kGoOn;
     }},
}};

const std::array<EventRow<KeyPress>, 2> kKeyPressRows = {{
    {"every character clears the dimension symbol", nullptr,
     [](Form1& f, KeyPress&) {
       f.SunpouKigouCode = 0;
       return StepFlow::kGoOn;
     }},
    {"dimension: a letter held for the next placing",
     [](const Form1& f, const KeyPress& e) {
       return f.SunpouShurui > SunpouShurui::None && e.ascii >= 65 && e.ascii <= 122;
     },
     [](Form1& f, KeyPress& e) {
       dimension_symbol_key(f, e.ascii);
       return StepFlow::kGoOn;
     }},
}};

}  // namespace


void Form_KeyDown(Form1& f, int& key_code, int) {
  KeyDown e{key_code};
  // The 3D rotation's next click picks an axis line while Ctrl was the last key pressed.
  f.CtrlOshi = key_code == kKeyControl ? -1 : 0;
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" form.keydown "),
                    [&] { RunEventRows<KeyDown>(kKeyDownRows, f, e); });
}

void Form_KeyPress(Form1& f, int& key_ascii) {
  KeyPress e{key_ascii};
  RunEventRows<KeyPress>(kKeyPressRows, f, e);
}

void Form_KeyUp(Form1& f, int& key_code, int) {
  KeyUp e{key_code};
  RunEventRows<KeyUp>(kKeyUpRows, f, e);
}

void WireKeyboard(Form1& f) {
  f.form.KeyPreview = true;
  f.form.KeyDown = [&f](int& key, int shift) { Form_KeyDown(f, key, shift); };
  f.form.KeyPress = [&f](int& key) { Form_KeyPress(f, key); };
  f.form.KeyUp = [&f](int& key, int shift) { Form_KeyUp(f, key, shift); };
}

}  // namespace vn
