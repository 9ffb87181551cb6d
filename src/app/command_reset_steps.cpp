#include "app/command_reset_steps.h"

#include "interaction/command_reset.h"

#include <string>

#include "state/form1.h"
#include "select/pick_list_ops.h"
#include "select/marked_sets.h"
#include "annotate/dimension_lists.h"
#include "geometry/segment_band.h"
#include "edit/group_stores.h"
#include "edit/transform.h"
#include "outline/loop_trace.h"
#include "select/colour_commands.h"
#include "model/redraw_mark_sets.h"
#include "select/picked_loop.h"
#include "select/selection_buttons.h"
#include "select/point_markers.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_step.h"
#include "catalog/piping_palette.h"
#include "nest/nesting.h"
#include "edit/corners.h"
#include "interaction/value_boxes.h"
#include "edit/commands/transform.h"
#include "edit/figure_builders.h"
#include "edit/commands/corner.h"
#include "edit/commands/offset.h"
#include "edit/commands/trim.h"
#include "annotate/dimension_records.h"
#include "annotate/commands/dimension.h"
#include "annotate/commands/dimension_value.h"
#include "annotate/commands/linear_dimension.h"
#include "base/runtime_error.h"
#include "files/undo.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "model/tables.h"
#include "model/view.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/constants.h"

namespace vn {

namespace {

void set_back(Control* c, std::int32_t colour) {
  if (c) c->SetBackColor(colour);
}

// Marker slot n holds a point.
bool marker_in_use(const Form1& f, int n) { return f.BatuTenFlag[n] != 0; }

void reset_steps(Form1& f) {
  // 2-4: modifier flags, the prompt box and the text box at their default places.
  f.MojiCtrlFlag = false;
  f.NcGyakuFlag = false;
  Text1Haba(f, 0.22);
  TextMojiHaba(f, 0.337);
  // 5-13
  if (f.ZukeiShurui == ZukeiShurui::PlacedRectangle)
    PaternZukeiPrint(f, static_cast<std::uint8_t>(f.PaternKouhoNo), 0);
  IroHenkanKirokuClear(f);
  f.ZairyouHyouMode = false;
  if (f.HaikanMode) {
    if (f.mnuHaikan) f.mnuHaikan->SetCaption("配管OFF");
    HaikanPaletteClose(f);
    f.HaikanMode = false;
  }
  f.F5Flag = false;
  f.F12Flag = false;
  if (f.Timer2) f.Timer2->SetEnabled(false);
  if (f.IdouMode != IdouMode::MoveRotate) move_recording_off(f);
  f.DouituCheckMode = DouituCheckMode::None;
  f.GouseiMode = GouseiMode::None;
  f.DouituKrickSen = {0, 0};
  f.GroopCtrlFlag = false;
  f.TakakukeiMode = TakakukeiMode::None;
  f.BuhinMode = BuhinMode::None;
  // 14-21
  GomuSenKesu(f);
  f.WakuKaishiAri = false;  // no frame corner is held past the end of a command
  f.GomuMode = GomuMode::None;
  if (f.picmain) f.picmain->SetDrawMode(kDrawModeCopyPen);
  f.ClipMode = ClipMode::None;
  f.HachinguMode = 0;
  if (f.mnuWell) f.mnuWell->SetEnabled(false);
  f.WelKigouMode = false;
  dimension_value_reset(f);
  if (f.Text1) {
    FontSpec font = f.Text1->Font();
    font.height = static_cast<int>(f.MojiSize * 96 / 72.0 + 0.5);
    font.weight = 400;
    f.Text1->SetFont(font);
  }
  f.ZumenWakuMode = false;
  if (f.NestMode != NestMode::None) {
    f.NestMode = NestMode::None;
    set_back(f.CmdNest, kButtonFace);
    NestPartTableClear(f);
  }
  if (f.ui) f.ui->SetBusyCursor(false);
  // 22-32: the 3D entry.
  if (f.RittaiMode != RittaiMode::Off) KariTen3DClear(f);
  Ten3DBlockStock(f);
  f.MitorizuMode = 0;
  if (f.PatQKouhoKazu > 1) PatQKouhoKettei(f);
  f.PatQKouhoKazu = 0;
  f.PatQKouhoNo = 0;
  f.Kataban3D = 0;
  f.KyokumenShurui = 0;
  f.Ryouiki3DKrick1 = 0;
  f.Ryouiki3DKrick2 = 0;
  f.Ryouiki3DKrick3 = 0;
  f.Kijun3DTen.fill(0);
  if (f.Henshu3DKind == Henshu3DKind::MoveRotate) {
    if (marker_in_use(f, 1)) {
      Idou3DKaitenKettei(f);
      f.Shinki3DHyoujiJoutai = 1;
    } else if (marker_in_use(f, 0)) {
      Idou3DKaitenPreviewKesu(f);
      Senstock3D200(f);
      Block3D2Kakutei(f);
    }
  }
  Block3DZenKettei(f);
  Block0TemplateSet(f);
  set_back(f.CmdBlock, kBlockButtonColour);
  set_back(f.CmdBlockTen, kBlockButtonColour);
  f.Sakusei3DMode = Sakusei3DMode::None;
  f.Henshu3DKind = Henshu3DKind::None;
  Senhozon3DClear(f);
  f.Kouho3DTenKazu = 0;
  // 33-37: the canvas gets the focus, so pressing the same button again arms it again.
  if (f.Picmain) f.form.SetFocus(*f.Picmain);
  f.KouzaiShurui = KouzaiShurui::None;
  f.MojiHenshuuNo = 0;
  if (f.Moji3Flag == 0) {
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
      if (f.JMojiTable[i].Joutai == kJoutaiNew) {
        f.JMojiTable[i].Joutai = kJoutaiPlain;
        JMojiPrint(f, i, f.JMojiTable[i].Iro);
      }
    }
  }
  if (f.lblStatus) f.lblStatus->SetCaption("");
  if (f.Lblfont) f.Lblfont->SetCaption("");
  f.KigouMode = 0;
  // 38-41: a pending move-rotate, then the selected and the new set.
  settle_move_rotate(f);
  Joutai2Kakutei(f);
  Joutai3Kakutei(f);
  if (f.HaniSentak == 1) {
    f.Sen3Flag = 0;
    f.En3Flag = 0;
    f.Ten3Flag = 0;
    f.Groop3000Mode = Groop3000Mode::None;
    SentakButtonReset(f);
  }
  GentenPrint(f);
  // 42-48
  f.ZukeiShurui = ZukeiShurui::None;
  set_back(f.cmdHani, kButtonFace);
  set_back(f.cmdKesu, kButtonFace);
  set_back(f.cmdirohenkan, kButtonFace);
  if (f.WakuSentakFlag != 0 && f.OffsetShurui != OffsetShurui::None) offset_frame_reset(f);
  ZuumReset(f);
  trim_reset(f);
  f.BatuTenX[kSunpouIdouSlot] = 0;
  f.BatuTenY[kSunpouIdouSlot] = 0;
  Sunpou2Clear(f);
  continuous_dimension_reset(f);
  // 49-53: dimensions.
  dimension_reset(f);
  // 54-58
  SentakButtonReset(f);
  KadoShuruiClear(f);
  f.ZukeiShurui = ZukeiShurui::None;
  f.IroHenkanMode = 0;
  offset_reset(f);
  f.MojiMode = MojiMode::None;
  NyuryokuBoxKakusu(f);
  if (f.Text1) f.Text1->SetText("");
  clear_pick_lists_keeping_erase_modes(f);
  IdouModeClear(f);
  f.IdouMode = IdouMode::None;
  // 59-64
  if (f.picmain) f.picmain->SetDrawMode(kDrawModeCopyPen);
  f.InsatuMode = false;
  f.NcMode = NcMode::None;
  f.ZokuseiMode = ZokuseiMode::None;
  f.CyusenMode = false;
  LoopJoutaiClear(f);
  f.NcMode = NcMode::None;
  JoutaiOkikae(f, 6, 1);
  LoopSentakKakutei(f);
  LoopClear(f);
  f.LoopTojiFlag = 0;
  f.TenRenketuMode = false;
  if (f.picmain) f.picmain->SetDrawStyle(f.GenzaiSenshu);
  f.GenzaiIro = static_cast<std::int32_t>(f.GenzaiIroR8);
  f.TextMojiFocus = false;
  // 65-69
  SenhozonReset(f);
  EnhozonReset(f);
  Senhozon2Reset(f);
  Enhozon2Reset(f);
  BatuTenClear(f);
  f.TextFocusNo = 0;
  HaikeiSenEnKesu(f);
  SakuzuScratchClear(f);
  f.TenhozonKazu = 0;
  f.EnhozonKazu = 0;
  f.Enhozon2Kazu = 0;
  f.SenhozonKazu = 0;
  f.Senhozon2Kazu = 0;
  // 70-75: erase-all, compaction and the counts.
  if (f.KesuMode == KesuMode::EraseAllDone) {
    HairetsuShokika(f);
    Block3DZenClear(f);
    if (f.RittaiMode == RittaiMode::On) Jiku3DStock(f);
  }
  f.KesuMode = KesuMode::None;
  GroopBangouTsume(f);
  ZUKEITOTAL(f);
  Block3DTsume(f);
  if (f.lblKazu) {
    f.lblKazu->SetCaption("2D" + std::to_string(static_cast<long long>(f.ZukeiTotal)) + ":3D" +
                          std::to_string(static_cast<int>(f.Block3DKazu)));
  }
}

}  // namespace

void CommandResetSteps(Form1& f) { reset_steps(f); }

}  // namespace vn
