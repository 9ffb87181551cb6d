// Enter in the x box: the x of a typed point, a length, a count, a factor or a size, handed to
// the armed command by one fixed chain of independent tests.
#include <cmath>
#include <string>

#include "annotate/symbol_finish.h"
#include "annotate/symbol_weld.h"
#include "annotate/commands/dimension.h"
#include "annotate/commands/leader.h"
#include "annotate/commands/symbol.h"
#include "annotate/commands/text.h"
#include "state/command_queries.h"
#include "state/form1.h"
#include "geometry/commands/figure_rows.h"
#include "geometry/commands/figures.h"
#include "geometry/commands/hatching.h"
#include "select/dimension_lists.h"
#include "select/dimension_number.h"
#include "select/dimension_records.h"
#include "edit/commands/transform.h"
#include "select/group_stores.h"
#include "edit/transform.h"
#include "edit/figure_builders.h"
#include "edit/commands/attributes.h"
#include "outline/loop_trace.h"
#include "select/colour_commands.h"
#include "model/redraw_mark_sets.h"
#include "select/pick_list_ops.h"
#include "select/picked_loop.h"
#include "select/selection_buttons.h"
#include "select/point_markers.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_step.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "edit/trims.h"
#include "edit/commands/corner.h"
#include "edit/commands/offset.h"
#include "edit/commands/trim.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_keys_common.h"
#include "input/value_keys_solid.h"
#include "input/value_box_steps.h"
#include "nc/commands/nc_path_commands.h"
#include "interaction/event_rows.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/marked_sets.h"
#include "state/constants.h"

namespace vn {

using namespace value_keys;

namespace {

constexpr const char* kTag = "TEXTX= ";

using E = XBoxEnter;

// The bend table row of the typed plate thickness gives the neutral-plane distance.
StepFlow composition_x_step(Form1& f, E& e) {
  const float t = static_cast<float>(e.box);
  for (int i = 0; i <= 12; ++i) {
    if (f.GoItaatu[i] != t) continue;
    f.GouseiKyori = f.GoKyori[i];
    show(f.Texty, FormatSingle(f.GouseiKyori));
    break;
  }
  TextySet(f);
  return StepFlow::kGoOn;
}

// The frame count of the recorded move (a multiple of 4 up to 24; any other count ends the
// Enter), else the area centroid's next box.
StepFlow move_frames_or_centroid_x_step(Form1& f, E& e) {
  if (f.MoveONFlag == MoveONFlag::Off) {
    TextySet(f);
    return StepFlow::kGoOn;
  }
  if (e.value < 0) return StepFlow::kEnd;
  const double n = RoundHalfEven(e.value);
  if (n > 24) return StepFlow::kEnd;
  show(f.Textx, IntDiv(n, 4) * 4.0);
  TextxSet(f);
  prompt(f, "「移動回転」を用いてデータを作れ｡");
  return StepFlow::kGoOn;
}

// Nesting: 1 and 2 choose how the sheet and the figures are given, anything else asks again.
StepFlow nesting_x_step(Form1& f, E& e) {
  if (e.value == 1) {
    TextySet(f);
    prompt(f,
           "白枠をクリックして、水色の円か黄色の図形をクリックせよ\r\n"
           "[Esc]-取り消し [↑↓]-図形角度変更 [→←]-図形の移動");
  } else if (e.value == 2) {
    TextySet(f);
    prompt(f,
           "白枠はy座標が＋領域に描き、ネスティングする図形はy座標がーの領域に描く,"
           "そして左マウスで白枠をクリックせよ。  ");
  } else {
    TextxSet(f);
  }
  return StepFlow::kGoOn;
}

// A picked line takes the length before a picked arc does.
StepFlow line_or_arc_length_x_step(Form1& f, E& e) {
  if (f.Senhozon2[0] != 0) {
    line_length_x_row(f);
  } else {
    arc_length_x_row(f, e.value);
  }
  return StepFlow::kGoOn;
}

StepFlow corner_x_step(Form1& f, E& e) {
  if (f.KadoShurui == KadoShurui::Chamfer || f.KadoShurui == KadoShurui::Notch) {
    chamfer_x_row(f, e.value);
  } else {
    groove_x_row(f);
  }
  return StepFlow::kGoOn;
}

// Every guard is tested on the state the rows before it left.
const EventRow<E> kXChain[] = {
    {"NC path offset", [](const Form1& f, const E&) { return f.NcMode != NcMode::None; },
     then<nc_offset_x_row>},
    {"same-figure check",
     [](const Form1& f, const E&) { return f.DouituCheckMode != DouituCheckMode::None; },
     then<TextxSet>},
    {"figure composition", when<composing>, composition_x_step},
    {"placed rectangle and regular polygon",
     [](const Form1& f, const E&) {
       return f.ZukeiShurui == ZukeiShurui::PlacedRectangle ||
              f.TakakukeiMode != TakakukeiMode::None;
     },
     then<TextySet>},
    {"recorded move, else area centroid",
     [](const Form1& f, const E&) {
       return f.MoveONFlag != MoveONFlag::Off || f.ZokuseiMode == ZokuseiMode::AreaCentroid;
     },
     move_frames_or_centroid_x_step},
    {"hatching", when<hatching>,
     [](Form1& f, E& e) {
       hatching_x_row(f, e.box);
       return StepFlow::kGoOn;
     }},
    {"nesting", when<nesting>, nesting_x_step},
    {"line or arc length",
     [](const Form1& f, const E&) {
       return f.SyuseiShurui == SyuseiShurui::LineLength &&
              (f.Senhozon2[0] != 0 || f.Enhozon2[0] != 0);
     },
     line_or_arc_length_x_step},
    {"figures", nullptr, ends_if_value<figure_x_row>},
    {"chamfer, notch and grooves", when<corner_values>, corner_x_step},
    {"relative offset",
     [](const Form1& f, const E&) { return f.OffsetShurui == OffsetShurui::Relative; },
     ends_if<offset_x_row>},
    {"dimensions", when<dimensioning>, then<dimension_x_row>},
    {"leader text", when<DrawingLeader>, ends_if<leader_x_row>},
    {"texts", when<writing_texts>, then<text_x_row>},
    {"outline texts", when<writing_outlines>, with_value<outline_x_row>},
    {"stretch", when<StretchingSelection>, then<stretch_x_row>},
    // The grid array arms a transform mode only for its selection: its counts are not a move.
    {"transformations", when<transforming>,
     [](Form1& f, E& e) {
       transform_x_row(f, e.value, e.box);
       return StepFlow::kGoOn;
     }},
    {"point join", when<joining_points>, with_value<point_join_x_row>},
    {"finish symbol", when<placing_symbol>, with_value<symbol_x_row>},
    {"3D build from figures", when<building_from_figures>, solid_figures_x_step},
    {"3D build from points", when<building_from_points>, solid_points_x_step},
    {"3D surface sections",
     [](const Form1& f, const E&) {
       return !building_from_figures(f) && !building_from_points(f) &&
              f.Kataban3D == Kataban3D::CurvedSurface;
     },
     solid_surface_x_step},
    {"3D edits", when<editing_solids>, solid_edit_x_step},
    // The division count: a multiple of 4 from the typed value, 48 for a value above 1000 and
    // 4 below 1 (1 and 2 give 0, which lets the contour pick the count).
    {"one-sheet development", when<sheet_development_boxes>,
     sheet_count_step<&Form1::IMTBunkatuSuu, sheet_division_count, &Form1::Textx, TextySet>},
};

}  // namespace

void Textx_KeyPress(Form1& f, int& key) {
  const bool enter = enter_pressed(f.Textx, key);
  if (f.ZukeiShurui == ZukeiShurui::Spline) curve_kind_key(f, key);
  if (!enter) return;
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(kTag), [&] {
    if (!evaluate(f, f.Textx)) RaiseError(kErrTypeMismatch);
    // The box is read once, before any row writes it again.
    E e{value(f), number(f.Textx)};
    RunEventRows<E>(kXChain, f, e);
  });
}

}  // namespace vn
