#include "app/command_reset_steps.h"

#include "interaction/command_reset.h"
#include "interaction/event_rows.h"

#include <string>

#include "state/cleared_codes.h"
#include "state/form1.h"
#include "select/pick_list_ops.h"
#include "select/marked_sets.h"
#include "select/dimension_lists.h"
#include "geometry/segment_band.h"
#include "select/group_stores.h"
#include "select/groups.h"
#include "edit/transform.h"
#include "outline/loop_trace.h"
#include "select/colour_commands.h"
#include "model/redraw_mark_sets.h"
#include "select/picked_loop.h"
#include "select/range_selection.h"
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
#include "select/dimension_records.h"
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
#include "interaction/band_pen.h"

namespace vn {

namespace {

using E = StateEvent;

void set_back(Control* c, std::int32_t colour) { c->SetBackColor(colour); }

// Marker slot n holds a point.
bool marker_in_use(const Form1& f, int n) { return f.BatuTenFlag[n] != BatuTenFlag::Free; }

// A module procedure as a row's step; the reset never ends early.
template <void (*Proc)(Form1&)>
StepFlow call(Form1& f, E&) {
  Proc(f);
  return StepFlow::kGoOn;
}

// The modifier flags, the prompt box and the text box at their default places.
StepFlow modifiers_and_boxes(Form1& f, E&) {
  f.MojiCtrlFlag = false;
  f.NcGyakuFlag = false;
  Text1Haba(f, 0.22);
  TextMojiHaba(f, 0.337);
  return StepFlow::kGoOn;
}

StepFlow placed_rectangle_unprint(Form1& f, E&) {
  PaternZukeiPrint(f, static_cast<std::uint8_t>(f.PaternKouhoNo), 0);
  return StepFlow::kGoOn;
}

StepFlow colour_record_and_parts_list(Form1& f, E&) {
  IroHenkanKirokuClear(f);
  f.ZairyouHyouMode = false;
  return StepFlow::kGoOn;
}

StepFlow piping_off(Form1& f, E&) {
  f.mnuHaikan->SetCaption("配管OFF");
  HaikanPaletteClose(f);
  f.HaikanMode = false;
  return StepFlow::kGoOn;
}

StepFlow function_keys_and_timer(Form1& f, E&) {
  f.F5Flag = false;
  f.F12Flag = false;
  f.Timer2->SetEnabled(false);
  return StepFlow::kGoOn;
}

StepFlow check_join_polygon_parts(Form1& f, E&) {
  f.DouituCheckMode = DouituCheckMode::None;
  f.GouseiMode = GouseiMode::None;
  // A base chosen before another command is forgotten with the composition, so the first click
  // after the composition comes back chooses a base again.
  f.GouseiSen[0] = 0;
  f.GouseiSen[1] = 0;
  f.DouituKrickSen = {0, 0};
  f.GroopCtrlFlag = false;
  f.TakakukeiMode = TakakukeiMode::None;
  f.BuhinMode = BuhinMode::None;
  return StepFlow::kGoOn;
}

StepFlow rubber_band_clip_hatch_weld(Form1& f, E&) {
  GomuSenKesu(f);
  f.WakuKaishiAri = false;  // no frame corner is held past the end of a command
  f.GomuMode = GomuMode::None;
  BandDrawMode(f, kDrawModeCopyPen);
  f.ClipMode = ClipMode::None;
  f.HachinguMode = HachinguMode::None;
  f.mnuWell->SetEnabled(false);
  f.WelKigouMode = false;
  return StepFlow::kGoOn;
}

StepFlow text_font_and_drawing_frame(Form1& f, E&) {
  FontSpec font = f.Text1->Font();
  font.height = static_cast<int>(f.MojiSize * 96 / 72.0 + 0.5);
  font.weight = 400;
  f.Text1->SetFont(font);
  f.ZumenWakuMode = false;
  return StepFlow::kGoOn;
}

StepFlow nesting_off(Form1& f, E&) {
  f.NestMode = NestMode::None;
  set_back(f.CmdNest, kButtonFace);
  NestPartTableClear(f);
  return StepFlow::kGoOn;
}

StepFlow busy_cursor_off(Form1& f, E&) {
  SetBusyCursor(f.ui, false);
  return StepFlow::kGoOn;
}

StepFlow solid_points_stock(Form1& f, E&) {
  Ten3DBlockStock(f);
  f.MitorizuMode = MitorizuMode::None;
  return StepFlow::kGoOn;
}

StepFlow solid_picks_clear(Form1& f, E&) {
  f.PatQKouhoKazu = 0;
  f.PatQKouhoNo = 0;
  f.Kataban3D = Kataban3D::None;
  f.KyokumenShurui = kKyokumenShuruiNone;
  f.KyokumenTenkaiHouhou = KyokumenTenkaiHouhou::None;
  f.Ryouiki3DKrick1 = 0;
  f.Ryouiki3DKrick2 = 0;
  f.Ryouiki3DKrick3 = 0;
  f.Kijun3DTen.fill(0);
  for (double& v : f.Idou3DTen) v = 0;
  f.HeimenIdouDankai = f.ShoumenIdouDankai = f.SokumenIdouDankai = IdouDankai::None;
  return StepFlow::kGoOn;
}

// A solid move-rotate with both markers is settled; with the first only, its preview goes.
StepFlow solid_move_rotate_settle(Form1& f, E&) {
  if (marker_in_use(f, 1)) {
    Idou3DKaitenKettei(f);
    f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  } else if (marker_in_use(f, 0)) {
    Idou3DKaitenPreviewKesu(f);
    Senstock3D200(f);
    Block3D2Kakutei(f);
  }
  return StepFlow::kGoOn;
}

StepFlow solid_blocks_settle(Form1& f, E&) {
  Block3DZenKettei(f);
  Block0TemplateSet(f);
  set_back(f.CmdBlock, kBlockButtonColour);
  set_back(f.CmdBlockTen, kBlockButtonColour);
  f.Sakusei3DMode = Sakusei3DMode::None;
  f.Henshu3DKind = Henshu3DKind::None;
  Senhozon3DClear(f);
  f.Kouho3DTenKazu = 0;
  return StepFlow::kGoOn;
}

// The canvas gets the focus, so pressing the same button again arms it again.
StepFlow canvas_focus(Form1& f, E&) {
  f.form.SetFocus(*f.Picmain);
  f.KouzaiShurui = KouzaiShurui::None;
  f.MojiHenshuuNo = 0;
  return StepFlow::kGoOn;
}

StepFlow new_texts_plain(Form1& f, E&) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai == kJoutaiNew) {
      f.JMojiTable[i].Joutai = kJoutaiPlain;
      JMojiPrint(f, i, f.JMojiTable[i].Iro);
    }
  }
  return StepFlow::kGoOn;
}

StepFlow status_captions(Form1& f, E&) {
  f.lblStatus->SetCaption("");
  f.Lblfont->SetCaption("");
  f.KigouMode = KigouMode::None;
  return StepFlow::kGoOn;
}

StepFlow command_buttons(Form1& f, E&) {
  f.ZukeiShurui = ZukeiShurui::None;
  set_back(f.cmdHani, kButtonFace);
  set_back(f.cmdKesu, kButtonFace);
  set_back(f.cmdirohenkan, kButtonFace);
  return StepFlow::kGoOn;
}

StepFlow dimension_move_clear(Form1& f, E&) {
  f.BatuTenX[kSunpouIdouSlot] = 0;
  f.BatuTenY[kSunpouIdouSlot] = 0;
  Sunpou2Clear(f);
  return StepFlow::kGoOn;
}

StepFlow selection_corner_colour(Form1& f, E&) {
  SentakButtonReset(f);
  KadoShuruiClear(f);
  f.ZukeiShurui = ZukeiShurui::None;
  f.IroHenkanMode = IroHenkanMode::None;
  return StepFlow::kGoOn;
}

StepFlow text_box_picks_move(Form1& f, E&) {
  f.MojiMode = MojiMode::None;
  NyuryokuBoxKakusu(f);
  f.Text1->SetText("");
  clear_pick_lists_keeping_erase_modes(f);
  IdouModeClear(f);
  f.IdouMode = IdouMode::None;
  return StepFlow::kGoOn;
}

StepFlow print_nc_outline_loops(Form1& f, E&) {
  BandDrawMode(f, kDrawModeCopyPen);
  f.InsatuMode = false;
  f.NcMode = NcMode::None;
  f.ZokuseiMode = ZokuseiMode::None;
  f.CyusenMode = false;
  LoopJoutaiClear(f);
  f.NcMode = NcMode::None;
  JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
  LoopSentakKakutei(f);
  LoopClear(f);
  f.LoopTojiFlag = LoopTojiFlag::Open;
  f.TenRenketuMode = false;
  if (f.picmain) f.picmain->SetDrawStyle(f.GenzaiSenshu);
  f.GenzaiIro = static_cast<std::int32_t>(f.GenzaiIroR8);
  f.TextMojiFocus = false;
  return StepFlow::kGoOn;
}

StepFlow stores_and_markers(Form1& f, E&) {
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
  return StepFlow::kGoOn;
}

StepFlow erase_all_clear(Form1& f, E&) {
  HairetsuShokika(f);
  Block3DZenClear(f);
  if (f.RittaiMode == RittaiMode::On) Jiku3DStock(f);
  return StepFlow::kGoOn;
}

StepFlow compaction_and_counts(Form1& f, E&) {
  f.KesuMode = KesuMode::None;
  GroopBangouTsume(f);
  ZUKEITOTAL(f);
  Block3DTsume(f);
  ZukeiKazuHyouji(f);
  return StepFlow::kGoOn;
}

// The reset's fixed order. A guard reads the state the rows above it left.
const EventRow<E> kResetRows[] = {
    {"modifiers, prompt and text box", nullptr, modifiers_and_boxes},
    {"placed rectangle",
     [](const Form1& f, const E&) { return f.ZukeiShurui == ZukeiShurui::PlacedRectangle; },
     placed_rectangle_unprint},
    {"colour record, parts list", nullptr, colour_record_and_parts_list},
    {"piping", [](const Form1& f, const E&) { return f.HaikanMode; }, piping_off},
    {"function keys, timer", nullptr, function_keys_and_timer},
    {"move recording", [](const Form1& f, const E&) { return f.IdouMode != IdouMode::MoveRotate; },
     call<move_recording_off>},
    {"check, join, polygon, parts", nullptr, check_join_polygon_parts},
    {"rubber band, clip, hatching, weld", nullptr, rubber_band_clip_hatch_weld},
    {"dimension value", nullptr, call<dimension_value_reset>},
    {"text font, drawing frame", nullptr, text_font_and_drawing_frame},
    {"nesting", [](const Form1& f, const E&) { return f.NestMode != NestMode::None; }, nesting_off},
    {"busy cursor", nullptr, busy_cursor_off},
    // Before the provisional 3D points go: they share the marker slots that tell whether the
    // drag has its target.
    {"solid move-rotate",
     [](const Form1& f, const E&) { return f.Henshu3DKind == Henshu3DKind::MoveRotate; },
     solid_move_rotate_settle},
    {"solid provisional points",
     [](const Form1& f, const E&) { return f.RittaiMode != RittaiMode::Off; },
     call<KariTen3DClear>},
    {"solid points", nullptr, solid_points_stock},
    {"pattern candidates", [](const Form1& f, const E&) { return f.PatQKouhoKazu > 1; },
     call<PatQKouhoKettei>},
    {"solid picks", nullptr, solid_picks_clear},
    {"solid blocks", nullptr, solid_blocks_settle},
    {"canvas focus, catalogue, text edit", nullptr, canvas_focus},
    {"new texts", [](const Form1& f, const E&) { return f.Moji3Flag == MarkDisplay::Undecided; },
     new_texts_plain},
    {"status captions, symbol", nullptr, status_captions},
    {"move-rotate", nullptr, call<settle_move_rotate>},
    {"selected set", nullptr, call<Joutai2Kakutei>},
    {"new set", nullptr, call<Joutai3Kakutei>},
    {"range selection", [](const Form1& f, const E&) { return f.HaniSentak == HaniSentak::Inside; },
     call<range_selection_end>},
    {"origin", nullptr, call<GentenPrint>},
    {"figure and command buttons", nullptr, command_buttons},
    {"offset frame",
     [](const Form1& f, const E&) {
       return f.WakuSentakFlag != WakuSentakFlag::None && f.OffsetShurui != OffsetShurui::None;
     },
     call<offset_frame_reset>},
    {"zoom", nullptr, call<ZuumReset>},
    {"trim", nullptr, call<trim_reset>},
    {"dimension move", nullptr, dimension_move_clear},
    {"continuous dimension", nullptr, call<continuous_dimension_reset>},
    {"dimensions", nullptr, call<dimension_reset>},
    {"selection, corners, colour change", nullptr, selection_corner_colour},
    {"offset", nullptr, call<offset_reset>},
    {"text, boxes, pick lists, move", nullptr, text_box_picks_move},
    {"print, NC, outline, loops", nullptr, print_nc_outline_loops},
    {"stores and markers", nullptr, stores_and_markers},
    {"erase all", [](const Form1& f, const E&) { return f.KesuMode == KesuMode::EraseAllDone; },
     erase_all_clear},
    {"compaction and counts", nullptr, compaction_and_counts},
};

void reset_steps(Form1& f) {
  E e;
  RunEventRows<E>(kResetRows, f, e);
}

}  // namespace

void CommandResetSteps(Form1& f) { reset_steps(f); }

}  // namespace vn
