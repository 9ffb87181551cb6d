#include "edit/commands/offset.h"

#include <string>

#include "state/form1.h"
#include "base/color.h"
#include "base/numeric.h"
#include "edit/chain_offsets.h"
#include "edit/corner_pieces.h"
#include "edit/offsets.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"
#include "model/redraw_mark_sets.h"
#include "nc/nc_start.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picked_loop.h"
#include "select/picks.h"
#include "select/value_rows.h"

namespace vn {

// ---- Arming

namespace {

constexpr const char* kOffsetPrompt =
    "図形を選択して、オフセット方向をマウス中央ボタンでクリックして、オフセットを打て。";

struct OffsetArming {
  std::int16_t kind;
  Arming arming;
};

constexpr ArmedBox kOffsetBox{&Form1::Texty, &Form1::Lblofsetx};

// What each offset kind shows when its button is armed.
constexpr OffsetArming kOffsetArmings[] = {
    {OffsetShurui::Absolute,
     {{kOffsetBox},
      0.3,
      "図形を選択して、オフセット方向をマウス中央ボタンでクリックして、オフセットを打て。\r\n"
      "連続した図形のオフセットは、[Ctrl]キーを押してから図形を選択する。"}},
    {OffsetShurui::Relative,
     {{{&Form1::Textx, &Form1::Lblofsetx, nullptr, "1"}, {&Form1::Texty, &Form1::Lblkaisu}},
      0.3,
      kOffsetPrompt}},
    {OffsetShurui::BothSides, {{kOffsetBox}, 0.3, kOffsetPrompt}},
};

void arm_offset(Form1& f, std::int16_t kind) {
  ShowArming(f, ArmKind(f, f.OffsetShurui, kOffsetArmings, kind).arming);
}

}  // namespace

void Optabu_GotFocus(Form1& f) { arm_offset(f, OffsetShurui::Absolute); }
void Optsoutai_GotFocus(Form1& f) { arm_offset(f, OffsetShurui::Relative); }
void Optryougawa_GotFocus(Form1& f) { arm_offset(f, OffsetShurui::BothSides); }

// ---- Canvas press

namespace {

void pick_entity(Form1& f, const MouseDownPress& p) {
  SenhozonClear(f);
  EnhozonClear(f);
  Joutai3Kakutei(f);
  SenSentak(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
}

void chain_pick(Form1& f, const MouseDownPress& p) {
  start_ctrl_pick(f, p.X, p.Y);
  LoopKrickRenzoku(f);
  if (f.LoopTojiFlag == LoopTojiFlag::Open && f.LoopKazu != 0)
    f.LoopTojiFlag = LoopTojiFlag::OpenTaken;
  LoopJoutaiClear(f);
  if (f.LoopKazu == 0) return;
  if (f.LoopTojiFlag == LoopTojiFlag::Closed) {
    // Counter-clockwise, from the picked element: the side test reads element 0.
    LoopSentakuHozon(f);
    NcKaishiSet(f);
    LoopKaishiSet(f);
  } else {
    f.LoopGenzai.Redim(static_cast<long long>(f.LoopKazu) + 1);
    if (f.LoopHozonList.Upper() < f.LoopKazu + 1) f.LoopHozonList.Redim(f.LoopKazu + 1);
    LoopSentakHozon(f);
    LoopSentakIroPrint(f);
  }
  if (f.OffsetShurui == OffsetShurui::BothSides) {
    f.OffsetGawa = OffsetGawa::Right;
    value_keys::prompt(f, "オフセットを打ち込んでリターンキーを押す");
    TextySet(f);
  } else {
    value_keys::prompt(f, f.LoopTojiFlag == LoopTojiFlag::Closed
                              ? "ループ図形だ！オフセット方向をマウス中央でクリックせよ"
                              : "ループ図形でない！オフセット方向をマウス中央でクリックせよ");
  }
}

enum class OffsetTrigger { RightClick, Enter };

// The picked chain offset on its chosen side, or on both sides: the second at the negated
// amount. The chain is saved again before each pass, and drawn in its own colours at the end.
void offset_chain_sides(Form1& f, int sides) {
  for (int side = 1; side <= sides; ++side) {
    LoopSentakHozon(f);
    if (side == 2) f.OffsetRyou = -f.OffsetRyou;
    chain_offset_pass(f);
  }
  LoopMotoIroPrint(f);
}

// One offset run of the armed kind, from the distance in the y box: the previous result is
// settled, then the picked entity, chain or closed outline is offset and the focus goes to the
// box of the next value. True when the run got as far as offsetting (else the distance or the
// side was missing: a right click says so in the prompt box, an Enter with 0 ends silently).
bool run_offset(Form1& f, OffsetTrigger trigger) {
  const int kind = f.OffsetShurui;
  if (kind == OffsetShurui::BothSides) {
    En3Kakutei(f);
    Sen3Kakutei(f);
  } else {
    Sen3Kakutei(f);
    En3Kakutei(f);
  }
  f.OffsetRyou = BoxNumber(f.Texty);
  if (f.OffsetRyou == 0) {
    if (trigger == OffsetTrigger::RightClick) value_keys::prompt(f, "オフセット打ち込んでください");
    return false;
  }
  // A chain offset to no side would store nothing useful: the side is asked for first.
  if (f.LoopTojiFlag > LoopTojiFlag::Open && f.OffsetGawa == OffsetGawa::None) {
    value_keys::prompt(f, "オフセット方向を中マウスで画面をクリックせよ");
    return false;
  }
  const bool single = f.LoopTojiFlag == LoopTojiFlag::Open;
  if (kind == OffsetShurui::Absolute) {
    if (single) OffsetZettai(f);
    else offset_chain_sides(f, 1);
    TextySet(f);
    return true;
  }
  if (kind == OffsetShurui::Relative) {
    if (single) {
      OffsetSoutai(f);
    } else if (BoxNumber(f.Textx) > 0 &&
               (f.LoopTojiFlag == LoopTojiFlag::Closed || BoxNumber(f.Texty) > 0)) {
      const double n = RoundHalfEven(BoxNumber(f.Textx));
      for (int k = 1; k <= n; ++k) {
        LoopSentakHozon(f);
        if (!chain_offset_pass(f)) return true;
        f.OffsetRyou += BoxNumber(f.Texty);
      }
      LoopMotoIroPrint(f);
    }
    TextxSet(f);
    return true;
  }
  if (single) OffsetRyougawa(f);
  else offset_chain_sides(f, 2);
  TextySet(f);
  return true;
}

}  // namespace

StepFlow offset_block(Form1& f, MouseDownPress& p) {
  const int kind = f.OffsetShurui;
  if (p.Button == kLeftButton && f.CtrlFlag == CtrlFlag::Held) {
    chain_pick(f, p);
    return StepFlow::kGoOn;
  }
  if (p.Button == kLeftButton) {
    if (kind == OffsetShurui::Absolute) {
      f.LoopTojiFlag = LoopTojiFlag::Open;
      pick_entity(f, p);
      return StepFlow::kGoOn;
    }
    pick_entity(f, p);
    if (kind == OffsetShurui::Relative) return StepFlow::kEnd;
    if (f.SenKouhoKazu > 0 || f.EnKouhoKazu > 0) {
      TextySet(f);
      return StepFlow::kEnd;
    }
    return StepFlow::kGoOn;
  }
  if (p.Button == kMiddleButton &&
      (kind == OffsetShurui::Absolute || kind == OffsetShurui::Relative)) {
    if (kind == OffsetShurui::Relative) f.EnOffsetGawa = EnOffsetGawa::Undecided;
    if (f.SenKouhoKazu > 0 || f.EnKouhoKazu > 0) {
      f.OffsetHoukouX = p.X;
      f.OffsetHoukouY = p.Y;
      if (kind == OffsetShurui::Absolute) TextySet(f);
      else TextxSet(f);
    }
    if (f.LoopTojiFlag == LoopTojiFlag::Closed) {
      f.OffsetHoukouX = p.X;
      f.OffsetHoukouY = p.Y;
      LoopOffsetGawa(f);
      value_keys::prompt(f, "オフセットを打ち込んでリターンキーを押す");
      return StepFlow::kEnd;
    }
    if (f.LoopTojiFlag == LoopTojiFlag::OpenTaken) {
      f.OffsetHoukouX = p.X;
      f.OffsetHoukouY = p.Y;
      RenzokuOffsetGawa(f);
    }
    return StepFlow::kGoOn;
  }
  if (p.Button != kRightButton) return StepFlow::kGoOn;
  const bool ran = run_offset(f, OffsetTrigger::RightClick);
  return ran && kind == OffsetShurui::BothSides ? StepFlow::kGoOn : StepFlow::kEnd;
}

// ---- Release

void offset_frame_end(Form1& f) {
  f.cmdHani->SetBackColor(kButtonFace);
  f.HaniSentak = HaniSentak::None;
  if (f.OffsetShurui == OffsetShurui::Absolute || f.OffsetShurui == OffsetShurui::BothSides)
    TextySet(f);
  else if (f.OffsetShurui == OffsetShurui::Relative) TextxSet(f);
}

// ---- Value rows

bool offset_x_row(Form1& f) {
  TextySet(f);
  return true;
}

bool offset_y_row(Form1& f) {
  const bool ran = run_offset(f, OffsetTrigger::Enter);
  return !ran || f.OffsetShurui == OffsetShurui::Relative;
}

// ---- Command reset

void offset_frame_reset(Form1& f) {
  f.En3Flag = MarkDisplay::Shown;
  f.Sen3Flag = MarkDisplay::Shown;
  f.WakuSentakFlag = WakuSentakFlag::None;
}

void offset_reset(Form1& f) { f.OffsetShurui = OffsetShurui::None; }

}  // namespace vn
