#include "select/selection_buttons.h"

#include "interaction/command_reset.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "model/redraw_mark_sets.h"
#include "model/view.h"
#include "platform/surface.h"
#include "select/marked_sets.h"
#include "select/solid_sets.h"
#include "select/window_select.h"
#include "state/state_codes.h"

namespace vn {

namespace {

void paint(CommandButton* b, std::int32_t colour) {
  if (b != nullptr) b->SetBackColor(colour);
}

// The commands under which 囲内 and 囲外 switch the frame.
bool frame_command_armed(const Form1& f) {
  return (f.RittaiMode >= 1 && f.RittaiMode <= 8) || f.IdouMode != IdouMode::None ||
         f.IroHenkanMode == IroHenkanMode::Armed || f.GroopMode == GroopMode::Group ||
         f.KesuMode == KesuMode::Erase;
}

// The visible rectangle of the canvas, to the precision the canvas keeps its scale in.
void window_from_canvas(Form1& f) {
  const Surface* s = f.picmain;
  if (s == nullptr) return;
  f.GamenUe = Single7(s->ScaleTop());
  f.GamenHidari = Single7(s->ScaleLeft());
  f.GamenShita = Round15(f.GamenUe + Single7(s->ScaleHeight()));
  f.GamenMigi = Round15(f.GamenHidari + Single7(s->ScaleWidth()));
}

// 除く and 追加: the active one turns off when pressed again; otherwise it becomes the click
// mode and the other one goes off.
void toggle_pick_mode(Form1& f, std::uint8_t mode, CommandButton* self, CommandButton* other) {
  if (f.SentakMode == mode) {
    f.SentakMode = SentakMode::None;
    paint(self, kButtonFace);
    return;
  }
  paint(self, kSentakButtonActive);
  f.SentakMode = mode;
  paint(other, kButtonFace);
}

}  // namespace

void GamenSentak(Form1& f) {
  f.HaniSentak = 1;
  window_from_canvas(f);
  if (f.IdouMode != IdouMode::None) {
    WakuNaiSentak(f, kJoutaiSelected);
  } else if (f.KesuShurui != kEraseNone || f.GroopMode == GroopMode::Ungroup ||
             f.KesuMode > KesuMode::None) {
    WakuNaiSentak(f, kJoutaiNew);
    f.WakuSentakFlag = 2;
  } else if (f.IroHenkanMode == IroHenkanMode::Armed) {
    WakuNaiSentak(f, kJoutaiNew);
  } else if (f.RittaiMode >= 1 && f.RittaiMode <= 8) {
    WakuNaiSentak3D(f, kJoutaiSelected);
  }
}

void SentakButtonReset(Form1& f) {
  if (f.HaniSentak != 0) JoutaiZenKakutei(f);
  for (CommandButton* b : {f.cmdNozoku, f.cmdHani, f.cmdTuika, f.cmdHaniigai, f.cmdKesu, f.cmdCls,
                           f.Cmdgroop, f.Cmdgroopkaijo})
    paint(b, kButtonFace);
  f.GroopMode = GroopMode::None;
  f.HaniSentak = 0;
  f.SentakMode = 0;
  f.Up.SetsuEnKouhoKettei(f);
}

void CmdGamenSentak_GotFocus(Form1& f) {
  Joutai3Kakutei(f);
  Joutai2Kakutei(f);
  ZuumReset(f);
  GamenSentak(f);
  paint(f.cmdHani, kSentakButtonActive);
  paint(f.cmdHaniigai, kButtonFace);
}

void cmdHani_Click(Form1& f) {
  ZuumReset(f);
  if (!frame_command_armed(f)) return;
  f.HaniSentak = 1;
  paint(f.cmdHani, kSentakButtonActive);
  paint(f.cmdHaniigai, kButtonFace);
}

void cmdHaniigai_Click(Form1& f) {
  if (!frame_command_armed(f)) return;
  f.HaniSentak = 2;
  paint(f.cmdHaniigai, kSentakButtonActive);
  paint(f.cmdHani, kButtonFace);
}

void cmdNozoku_Click(Form1& f) { toggle_pick_mode(f, SentakMode::Remove, f.cmdNozoku, f.cmdTuika); }
void cmdTuika_Click(Form1& f) { toggle_pick_mode(f, SentakMode::Add, f.cmdTuika, f.cmdNozoku); }

void cmdFukum_Click(Form1& f) {
  if (f.FukumMode == FukumMode::Touching) {
    f.FukumMode = FukumMode::Off;
    paint(f.cmdFukum, kButtonFace);
    return;
  }
  f.FukumMode = FukumMode::Touching;
  paint(f.cmdFukum, kSentakButtonActive);
}

}  // namespace vn
