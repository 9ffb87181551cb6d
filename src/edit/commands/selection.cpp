// The selection, erase, group and colour-change commands: their canvas steps, their Esc and
// Enter steps and their part of the command reset.
#include "edit/commands/selection.h"

#include <string>

#include "select/dimension_lists.h"
#include "select/dimension_number.h"
#include "state/form1.h"
#include "select/dimension_records.h"
#include "select/group_stores.h"
#include "edit/transform.h"
#include "edit/figure_builders.h"
#include "interaction/settings.h"
#include "interaction/value_focus.h"
#include "nc/nc_path.h"
#include "nc/part_conversion.h"
#include "outline/loop_trace.h"
#include "select/point_markers.h"
#include "select/solid_sets.h"
#include "select/snap.h"
#include "base/numeric.h"
#include "select/colour_commands.h"
#include "model/extents.h"
#include "model/primitives.h"
#include "model/redraw_mark_sets.h"
#include "state/state_codes.h"
#include "select/erase_commands.h"
#include "select/groups.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picked_loop.h"
#include "select/picks.h"
#include "select/selection_buttons.h"
#include "select/window_select.h"
#include "base/color.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/solid_picks.h"
#include "solid/solid_display.h"
#include "solid/solid_step.h"
#include "solid/block_store.h"
#include "solid/transform/solid_transforms.h"
#include "state/colours.h"
#include "select/value_rows.h"

namespace vn {

namespace {

void paint(CommandButton* b, std::int32_t colour) {
  b->SetBackColor(colour);
}

void arm(CommandButton* b) {
  b->SetBackColor(kArmedButtonColour);
}

void focus_neutral(Form1& f) {
  f.Optclear->SetFocus();
}

// The commands under which 囲内 and 囲外 switch the frame.
bool frame_command_armed(const Form1& f) {
  return RittaiMode::SelectsWindowIn3D(f.RittaiMode) || f.IdouMode != IdouMode::None ||
         f.IroHenkanMode == IroHenkanMode::Armed || f.GroopMode == GroopMode::Group ||
         f.KesuMode == KesuMode::Erase;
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

// Recolours the pending set (state 3) in the current colour and line type; pending group
// members keep theirs and go back to their group. Returns how many entities changed.
std::int32_t recolour_pending(Form1& f) {
  const std::uint8_t style = canvas_line_type(f);
  std::int32_t changed = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kJoutaiNew || f.SenIro[i] == kHikidashiIro) continue;
    f.SentakNo = i;
    f.ZukeiNo = i;
    SenIroHenkan(f, style);
    ++changed;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] != kJoutaiNew) continue;
    f.ZukeiNo = i;
    EnIroHenkan(f, style);
    ++changed;
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenJoutai[i] != kJoutaiNew) continue;
    f.TenJoutai[i] = kJoutaiPlain;
    TenIroHenkan(f, i);
    ++changed;
  }
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != kJoutaiNew) continue;
    JMojiIroHenkan(f, i);
    f.JMojiTable[i].Joutai = kJoutaiPlain;
    ++changed;
  }
  return changed;
}

// Marks every member of group g (lines, circles and arcs, points, texts) as selected (2000 + g)
// while a transform is armed, else as pending (3000 + g).
void mark_group(Form1& f, std::int32_t g) {
  mark_group_members(f, g, f.IdouMode != IdouMode::None ? kGroopSelectedBase : kGroopNewBase);
  if (f.IdouMode != IdouMode::None) f.Groop2000Mode = Groop2000Mode::Shown;
  else f.Groop3000Mode = Groop3000Mode::Shown;
}

// A marked group member taken out again: every entry of one table in state s goes back to its
// group, which is redrawn.
template <class Column>
void unmark_group(Form1& f, Column& states, std::int32_t last, std::int32_t s) {
  const std::int32_t base = s > kGroopNewBase ? kGroopNewBase : kGroopSelectedBase;
  for (std::int32_t i = 1; i <= last; ++i)
    if (states[i] == s)
      states[i] = static_cast<std::remove_reference_t<decltype(states[i])>>(s - base);
  GroopPrint(f, s - base);
}

// The picked entry c taken out of the selection: a picked or pending entry is plain again, a
// marked group member takes its whole group out. False when c is neither.
template <class Column>
bool unmark_entry(Form1& f, Column& states, std::int32_t last, std::int32_t c) {
  const std::int32_t s = states[c];
  if (s == kJoutaiSelected || s == kJoutaiNew) states[c] = kJoutaiPlain;
  else if (IsGroopNewCode(s) || IsGroopSelectedCode(s)) unmark_group(f, states, last, s);
  else return false;
  return true;
}

std::int16_t new_mark(const Form1& f) {
  return f.IdouMode != IdouMode::None ? kJoutaiSelected : kJoutaiNew;
}

// The solid a projection state (5000 + n) stands for; null for other states.
Block3DRecord* solid_of(Form1& f, std::int32_t s) {
  const std::int32_t n = s - kBlockCodeBase;
  if (n < 1 || n > 251) return nullptr;
  return &f.Block3DTable[n];
}

void clear_picked(Form1& f) {
  SenhozonClear(f);
  EnhozonClear(f);
}

// What the erase blanks goes from the drawing only when the command ends, but the drawing the
// user sees has changed now: the change count says so at once, so that 戻る can take it back
// and closing asks to save.
void erase_marked(Form1& f) { ++f.HenkouKaunta; }

// The traced chain (LoopGenzai) becomes pending and is blanked for erasing, in the tables it
// took entities from; what earlier clicks blanked stays blanked.
void blank_traced_chain(Form1& f) {
  bool lines = false, arcs = false;
  for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) {
    lines = lines || f.LoopGenzai[i].Shurui == kLoopLine;
    arcs = arcs || f.LoopGenzai[i].Shurui == kLoopArc;
  }
  LoopJoutai3Set(f);
  if (arcs) En3Kirikae(f);
  if (lines) Sen3Kirikae(f);
  SenhozonReset(f);
  EnhozonReset(f);
}

// Picks at (x, y), traces (by trace) the chain or outline through the picked entities and,
// when it took anything, blanks it for erasing; false when nothing was traced. The status line
// says so while it runs.
bool erase_traced(Form1& f, double x, double y, void (*trace)(Form1&)) {
  clear_picked(f);
  SenSentak(f, x, y);
  EnSentak(f, x, y);
  LblStatusSet(f, "消去中   ");
  trace(f);
  LoopJoutaiClear(f);
  clear_picked(f);
  const bool traced = f.LoopKazu > 0;
  if (traced) {
    blank_traced_chain(f);
    erase_marked(f);
  }
  LblStatusSet(f, "");
  f.LoopKazu = 0;
  return traced;
}

// A Ctrl-click of the colour change: the chain through the clicked line or arc takes the
// current colour and line type. Group members, marked entities, solids and the leader and
// axis lines are refused.
StepFlow recolour_chain(Form1& f, double x, double y) {
  f.CtrlFlag = CtrlFlag::Up;
  clear_picked(f);
  SenSentak(f, x, y);
  if (f.SenKouhoKazu > 0) {
    const std::int32_t i = f.SenKouho[0];
    if (f.SenJoutai[i] >= kGroopFirst || f.SenIro[i] == kJikuIro || f.SenIro[i] == kHikidashiIro) {
      SenhozonClear(f);
      return StepFlow::kEnd;
    }
  }
  EnSentak(f, x, y);
  if (f.EnKouhoKazu > 0 && f.EnJoutai[f.EnKouho[0]] > 9) {
    EnhozonClear(f);
    return StepFlow::kEnd;
  }
  LblStatusSet(f, "色変換中");
  LoopKrickRenzoku(f);
  LoopJoutaiClear(f);
  // Success is reported only when the trace found a chain to recolour.
  if (f.LoopKazu > 0) {
    LoopIroHenkan(f);
    value_keys::prompt(f, "色変換しました。");
  }
  LblStatusSet(f, "");
  clear_picked(f);
  return StepFlow::kGoOn;
}

}  // namespace

// ---- The buttons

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
  f.HaniSentak = HaniSentak::Inside;
  paint(f.cmdHani, kSentakButtonActive);
  paint(f.cmdHaniigai, kButtonFace);
}

void cmdHaniigai_Click(Form1& f) {
  if (!frame_command_armed(f)) return;
  f.HaniSentak = HaniSentak::Outside;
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

void cmdKesu_GotFocus(Form1& f) {
  RunCommandReset(f);
  focus_neutral(f);
  f.KesuMode = KesuMode::Erase;
  f.HaniSentak = HaniSentak::Inside;
  f.cmdHani->SetBackColor(kArmedButtonColour);
  f.cmdKesu->SetBackColor(kArmedButtonColour);
  f.Text1->SetText(
      "マウス左クリックで図形を消すか。\r\n中マウスの白枠で範囲を選んで、Enterキーを押せ。\r\n"
      "又、Ctrlキーを押して図形を左クリックせよ");
}

void cmdCls_GotFocus(Form1& f) {
  RunCommandReset(f);
  if (f.ui == nullptr) return;
  if (f.ui->MsgBox("本当に図形を全て消去しますか？", kMbYesNo + kMbExclamation, "ＶＯＲＮＥＬ") !=
      kIdYes)
    return;
  f.Up.IowBackupHozon(f);
  ZenKesu(f);
  erase_marked(f);
}

void Cmdgroop_Click(Form1& f) {
  RunCommandReset(f);
  focus_neutral(f);
  f.GroopMode = GroopMode::Group;
  f.HaniSentak = HaniSentak::Inside;
  f.SentakMode = SentakMode::Add;
  arm(f.Cmdgroop);
  arm(f.cmdHani);
  arm(f.cmdTuika);
  Text1Kakudai(f);
  value_keys::prompt(
      f,
      "マウス中央ボタンで範囲を選んで右マウスを押せ。\r\n"
      "[Ctrl]キーを押しながら黄色ループ図形をクリックすると黄色枠内がグループ化する。");
}

void Cmdgroopkaijo_Click(Form1& f) {
  RunCommandReset(f);
  focus_neutral(f);
  f.HaniSentak = HaniSentak::Inside;
  arm(f.cmdHani);
  f.SentakMode = SentakMode::Add;
  f.GroopMode = GroopMode::Ungroup;
  arm(f.Cmdgroopkaijo);
  Groopkk2000(f);
  value_keys::prompt(f, " グループ図形数=" + std::to_string(f.Groopkk - kGroopFirst) +
                            " グループ図形か[画面]を左クリックせよ");
}

void cmdirohenkan_GotFocus(Form1& f) {
  f.Optclear->SetFocus();
  RunCommandReset(f);
  f.HaniSentak = HaniSentak::Inside;
  f.cmdHani->SetBackColor(kArmedButtonColour);
  f.IroHenkanMode = IroHenkanMode::Armed;
  f.cmdirohenkan->SetBackColor(kArmedButtonColour);
  f.Text1->SetText(
      "図形を選択して、マウス右クリック。又は、Ctrlキーをクリックして図形を選択する。");
}

// ---- Press steps

StepFlow selection_block(Form1& f, MouseDownPress& p) {
  const double x = p.X, y = p.Y;
  if (f.SentakMode == SentakMode::Remove) {
    SenSentak(f, x, y);
    if (f.SenKouhoKazu > 0) {
      const std::int32_t c = f.SenKouho[0];
      if (!unmark_entry(f, f.SenJoutai, f.SenSaigo, c)) {
        if (Block3DRecord* b = solid_of(f, f.SenJoutai[c]);
            b != nullptr && (b->Joutai == Block3DJoutai::Selected || b->Joutai == Block3DJoutai::New))
          b->Joutai = Block3DJoutai::Shown;
      }
    }
    SenhozonClear(f);
    Senhozon3DClear(f);
    EnSentak(f, x, y);
    if (f.EnKouhoKazu > 0) unmark_entry(f, f.EnJoutai, f.EnSaigo, f.EnKouho[0]);
    EnhozonClear(f);
    TenKensaku(f, x, y);
    const std::int32_t pt = ToInt32(f.TenKensakuBangou[0]);
    if (pt > 0) {
      const std::int32_t s = f.TenJoutai[pt];
      if (s == kJoutaiSelected || s == kJoutaiNew) {
        f.TenJoutai[pt] = kJoutaiPlain;
        double px = f.TenX[pt], py = f.TenY[pt];
        TenPrint(f, px, py, ToInt32(f.TenIro[pt]));
        f.TenKensakuBangou[0] = 0;
      } else if (IsGroopNewCode(s) || IsGroopSelectedCode(s)) {
        unmark_group(f, f.TenJoutai, f.TenSaigo, s);
      } else if (Block3DRecord* b = solid_of(f, s);
                 b != nullptr && (b->Joutai == Block3DJoutai::Selected || b->Joutai == Block3DJoutai::New)) {
        b->Joutai = Block3DJoutai::Shown;
        f.PenIro = b->Iro;
        Block3DIroPrint(f, s - kBlockCodeBase, f.PenIro);
      }
    }
    MojiSentak(f, x, y);
    if (f.SentakNo > 0) {
      auto& m = f.JMojiTable[f.SentakNo];
      if (m.Joutai == kJoutaiSelected || m.Joutai == kJoutaiNew) {
        m.Joutai = kJoutaiPlain;
        JMojiPrint(f, f.SentakNo, m.Iro);
      }
    }
    return StepFlow::kGoOn;
  }
  if (f.SentakMode != SentakMode::Add && f.SentakMode != SentakMode::PartFrame)
    return StepFlow::kGoOn;
  SenhozonClear(f);
  Senhozon3DClear(f);
  SenSentak(f, x, y);
  if (f.SenKouhoKazu > 0) {
    const std::int32_t c = f.SenKouho[0];
    if (f.SenJoutai[c] == kJoutaiPlain) f.SenJoutai[c] = new_mark(f);
    else if (const int n = f.Senhozon3D[0]; n != 0)
      f.Block3DTable[n].Joutai = Block3DJoutai::Selected;
    if (IsGroopCode(f.SenJoutai[c])) {
      if ((f.Henshu3DKind >= Henshu3DKind::Move && f.Henshu3DKind <= Henshu3DKind::ScaleCopy) ||
          f.Henshu3DKind == Henshu3DKind::MoveRotate) {
        SenhozonClear(f);
      } else {
        f.Groopkk = f.SenJoutai[c];
        mark_group(f, f.Groopkk);
      }
    }
  }
  EnhozonClear(f);
  EnSentak(f, x, y);
  if (f.EnKouhoKazu > 0) {
    const std::int32_t c = f.EnKouho[0];
    if (f.EnJoutai[c] == kJoutaiPlain) f.EnJoutai[c] = new_mark(f);
    else if (IsGroopCode(f.EnJoutai[c])) f.Groopkk = f.EnJoutai[c], mark_group(f, f.Groopkk);
  }
  TenKensaku(f, x, y);
  const std::int32_t pt = ToInt32(f.TenKensakuBangou[0]);
  if (pt > 0) {
    const std::int32_t s = f.TenJoutai[pt];
    if (s == kJoutaiPlain) {
      f.TenJoutai[pt] = new_mark(f);
      double px = f.TenX[pt], py = f.TenY[pt];
      TenPrint(f, px, py, 0xFFFFFF);
      f.TenKensakuBangou[0] = 0;
    } else if (IsGroopCode(s)) {
      f.Groopkk = s;
      mark_group(f, s);
    } else if (Block3DRecord* b = solid_of(f, s); b != nullptr) {
      b->Joutai = Block3DJoutai::Selected;  // a point of a solid marks the solid
    }
  }
  MojiSentak(f, x, y);
  if (f.SentakNo > 0) {
    auto& m = f.JMojiTable[f.SentakNo];
    if (m.Joutai == kJoutaiPlain) m.Joutai = new_mark(f);
    else if (IsGroopCode(m.Joutai)) f.Groopkk = m.Joutai, mark_group(f, f.Groopkk);
  }
  SenhozonReset(f);
  EnhozonReset(f);
  Joutai3Sentak(f, kJoutaiPlain);
  Joutai2SentakIro(f);
  Block3D2SentakIro(f);
  return StepFlow::kGoOn;
}

StepFlow colour_change_block(Form1& f, MouseDownPress& p) {
  IroHenkanKirokuClear(f);
  const double x = p.X, y = p.Y;
  if (p.Button == kLeftButton && f.CtrlFlag == CtrlFlag::Held) return recolour_chain(f, x, y);
  if (p.Button == kLeftButton) {
    TenKensaku(f, x, y);
    // A vertex of a solid recolours the solid.
    if (f.Senhozon3D[0] != 0) {
      KrickBlockIroSet(f);
      return StepFlow::kEnd;
    }
    if (f.TenKensakuSu == 1) {
      const std::int32_t pt = ToInt32(f.TenKensakuBangou[0]);
      if (pt > 0 && pt <= f.TenSaigo) TenIroHenkan(f, pt);
    }
    SenSentak(f, x, y);
    EnSentak(f, x, y);
    if (f.SenKouhoKazu > 0) {
      const std::int32_t i = f.SenKouho[0];
      const std::int32_t s = f.SenJoutai[i];
      f.SentakNo = i;
      f.ZukeiNo = i;
      if (IsGroopCode(s)) {
        f.Groopkk = s;
        JoutaiIroHenkan(f, s);
      } else if (s > kBlockCodeBase) {
        Block3DIroHenkou(f, s);  // the solid with its whole projection
      } else if (f.SenIro[i] == kHikidashiIro) {
        // Leader lines keep their colour.
      } else {
        SenIroHenkan(f, canvas_line_type(f));
      }
      SenhozonClear(f);
      return StepFlow::kEnd;
    }
    if (f.EnKouhoKazu > 0) {
      const std::int32_t i = f.EnKouho[0];
      const std::int32_t s = f.EnJoutai[i];
      f.ZukeiNo = i;
      if (IsGroopCode(s)) {
        f.Groopkk = s;
        JoutaiIroHenkan(f, s);
      } else {
        EnIroHenkan(f, canvas_line_type(f));
      }
      EnhozonClear(f);
      return StepFlow::kEnd;
    }
    MojiSentak(f, x, y);
    if (f.SentakNo > 0) JMojiIroHenkan(f, f.SentakNo);
    return StepFlow::kGoOn;
  }
  if (p.Button == kRightButton) {
    recolour_pending(f);
    SentakButtonReset(f);
    f.HaniSentak = HaniSentak::Inside;
    EnhozonClear(f);
    SenhozonClear(f);
    return StepFlow::kEnd;
  }
  return StepFlow::kGoOn;
}

StepFlow erase_pick_block(Form1& f, MouseDownPress& p) {
  const double x = p.X, y = p.Y;
  if (f.CtrlFlag == CtrlFlag::Held) {
    // The whole chain of lines and arcs under the cursor.
    f.CtrlFlag = CtrlFlag::Up;
    return erase_traced(f, x, y, LoopKrickRenzoku) ? StepFlow::kGoOn : StepFlow::kEnd;
  }
  Block3DKesuKettei(f);
  SenhozonClear(f);
  EnhozonClear(f);
  TenhozonClear(f);
  SenSentak(f, x, y);
  EnSentak(f, x, y);
  TenKensaku(f, x, y);
  Ten3DKensaku(f, x, y);
  if (f.Ten3DKensakuFlag == kTen3DFound && f.RittaiMode == RittaiMode::On) {
    Block3DKesu(f, f.Ten3DKensakuBlock);  // a solid's point erases the solid
    erase_marked(f);
    return StepFlow::kEnd;
  }
  if (f.SenKouhoKazu > 0) {
    const std::int32_t i = f.SenKouho[0];
    f.SentakNo = i;
    const std::int32_t s = f.SenJoutai[i];
    if (s == kJoutaiPlain && f.SenIro[i] == kHikidashiIro) {
      // A leader line: the whole figure of the leader colour goes.
      if (!erase_traced(f, x, y, LoopKrickset)) return StepFlow::kEnd;
    } else if (s == kJoutaiPlain && f.SenIro[i] == kJikuIro) {
      SenhozonClear(f);  // the axis lines are never erased
    } else if (s == kJoutaiPlain) {
      f.SenJoutai[i] = kJoutaiNew;
      f.SenWhiteFlag[i] = WhiteFlag::Blanked;
      f.Sen3Flag = MarkDisplay::Shown;
      Sen3Kirikae(f);
      SenhozonReset(f);
      erase_marked(f);
      return StepFlow::kEnd;
    } else if (Block3DRecord* b = solid_of(f, s); b != nullptr && f.RittaiMode == RittaiMode::On) {
      const std::int32_t n = s - kBlockCodeBase;
      value_keys::prompt(f, "立体図形番号" + std::to_string(n) + "を消去した。");
      f.Kesu3DFlag = Kesu3DFlag::MarksErasing;
      f.EnkoSenshu = 0;
      Block3DIroPrint(f, n, f.HaikeiIroL);
      b->Joutai = Block3DJoutai::New;
      erase_marked(f);
    }
  }
  if (f.EnKouhoKazu > 0 && f.EnJoutai[f.EnKouho[0]] == 1) {
    f.EnJoutai[f.EnKouho[0]] = kJoutaiNew;
    f.En3Flag = MarkDisplay::Shown;
    En3Kirikae(f);
    EnhozonReset(f);
    erase_marked(f);
    return StepFlow::kEnd;
  }
  const std::int32_t pt = ToInt32(f.TenKensakuBangou[0]);
  if (pt > 0 && pt <= f.TenSaigo && f.TenJoutai[pt] == kJoutaiPlain) {
    f.TenJoutai[pt] = kJoutaiNew;
    f.Ten3Flag = MarkDisplay::Shown;
    Ten3Kirikae(f);
    f.TenKensakuBangou[0] = 0;
    erase_marked(f);
    return StepFlow::kEnd;
  }
  MojiSentak(f, x, y);
  if (f.SentakNo > 0 && f.JMojiTable[f.SentakNo].Joutai == kJoutaiPlain) {
    f.JMojiTable[f.SentakNo].Joutai = kJoutaiNew;
    JMojiPrint(f, f.SentakNo, f.HaikeiIroL);
    f.Moji3Flag = MarkDisplay::Blanked;
    erase_marked(f);
    return StepFlow::kEnd;
  }
  // A member of a group: the whole group is blanked for erasing.
  MojiSentak(f, x, y);
  SentakGroopNo(f);
  if (IsGroopCode(f.Groopkk)) {
    const std::uint8_t idou = f.IdouMode;
    f.IdouMode = IdouMode::None;
    mark_group(f, f.Groopkk);
    f.IdouMode = idou;
    f.Groop3000Mode = Groop3000Mode::Shown;
    Groop3000Kirikae(f);
    SenhozonReset(f);
    EnhozonReset(f);
    erase_marked(f);
  }
  // The dimension under the click.
  Sunpou2Kesu(f);
  SunpouKrickSentak(f, x, y);
  if (Sunpou2ListTop(f) != 0) {
    f.Sunpou2Hyouji = 1;
    Sunpou2Kirikae(f);
    SunpouBangouSet(f);
    const std::uint8_t digits = SunpouKetaGet(f);
    if (f.SunpouShurui >= SunpouShurui::Horizontal && f.SunpouShurui <= kSunpouKindUpper &&
        f.SunpouBangou >= 0 && f.SunpouBangou <= kSunpouNumberUpper)
      f.SunpouHyou(f.SunpouShurui, f.SunpouBangou).P7.X = digits;
    erase_marked(f);
    return StepFlow::kEnd;
  }
  return StepFlow::kGoOn;
}

// Ctrl-click with grouping armed: a closed outline, or a full circle, is grouped with
// everything inside it.
StepFlow group_pick_block(Form1& f, MouseDownPress& p) {
  SenSentak(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
  bool found = false;
  if (f.SenKouhoKazu == 1) {
    NcPathClear(f);
    GaikeiLoopSet(f);
    if (f.LoopTojiFlag == LoopTojiFlag::Closed) {
      JoutaiOkikae(f, kJoutaiLoop, kJoutaiPlain);
      found = true;
    }
  } else if (f.EnKouhoKazu == 1) {
    f.EnJoutai[f.EnKouho[0]] = kJoutaiPlain;
    NcPathClear(f);
    EnAnaLoopSet(f);
    found = true;
  }
  if (found && GroopKa(f, kJoutaiPlain) > 0) GroopPrint(f, f.Groopkk);
  JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
  return StepFlow::kEnd;
}

StepFlow group_make_block(Form1& f, MouseDownPress&) {
  // GroopKa reports success itself, and only when it grouped something.
  if (GroopKa(f, kJoutaiNew) > 0) GroopPrint(f, f.Groopkk);
  return StepFlow::kEnd;
}

void colour_change_esc(Form1& f) {
  IroHenkanModosu(f);
  IroHenkanKirokuClear(f);
}

void erase_all_esc(Form1& f) {
  // Erase-all is taken back: the drawing keeps its name.
  f.OpenFileMei = f.FileMeiHozon;
  f.FileMei = f.FileMeiHozon;
  f.form.SetCaption(MainCaption(f.FileMei));
  f.KesuMode = KesuMode::None;
}

void group_enter(Form1& f) {
  GroopKa(f, kJoutaiNew);
  GroopPrint(f, f.Groopkk);
}

}  // namespace vn
