// Enter in the y box: with the x box it gives a typed point, which takes the place of a click
// in the figure commands (marked or handed over exactly where the canvas marks or hands over a
// clicked point); in other commands a count, a distance or an angle.
#include <cmath>
#include <string>

#include "annotate/symbol_finish.h"
#include "annotate/commands/dimension.h"
#include "annotate/commands/leader.h"
#include "annotate/commands/symbol.h"
#include "edit/commands/transform.h"
#include "annotate/commands/text.h"
#include "state/command_queries.h"
#include "state/form1.h"
#include "geometry/commands/figure_rows.h"
#include "geometry/commands/figures.h"
#include "geometry/commands/hatching.h"
#include "geometry/commands/polygon.h"
#include "base/numeric.h"
#include "geometry/segment_band.h"
#include "edit/commands/attributes.h"
#include "edit/transform.h"
#include "edit/trims.h"
#include "edit/commands/corner.h"
#include "edit/commands/offset.h"
#include "edit/commands/trim.h"
#include "geometry/circles.h"
#include "geometry/construction_lines.h"
#include "geometry/tangents.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_keys_common.h"
#include "input/value_box_steps.h"
#include "input/value_keys_solid.h"
#include "interaction/event_rows.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "nc/commands/nc_path_commands.h"
#include "outline/hatching.h"
#include "platform/controls.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "state/constants.h"

namespace vn {

using namespace value_keys;

namespace {

using E = BoxEnter;

// The typed distance of the composition, then on to its angle.
StepFlow composition_y_step(Form1& f, E&) {
  f.GouseiKyori = static_cast<float>(number(f.Texty));
  TextrSet(f);
  return StepFlow::kGoOn;
}

// Nesting: at least 2 copies.
StepFlow nesting_y_step(Form1& f, E& e) {
  if (e.value < 2) show(f.Texty, 2);
  TextkSet(f);
  return StepFlow::kGoOn;
}

StepFlow corner_y_step(Form1& f, E&) {
  if (f.KadoShurui == KadoShurui::Chamfer || f.KadoShurui == KadoShurui::Notch) {
    chamfer_y_row(f);
  } else {
    groove_y_row(f);
  }
  return StepFlow::kGoOn;
}

// Strokes take the width ratio before texts do: the conversion draws with it.
StepFlow text_y_step(Form1& f, E&) {
  if (f.MojiMode == MojiMode::Outline) {
    f.GaikeiHabaHi = number(f.Texty);
    outline_y_row(f);
  } else {
    text_y_row(f);
  }
  return StepFlow::kGoOn;
}

// The manual and semi-automatic paths are built click by click: Enter makes their words.
StepFlow nc_words_y_step(Form1& f, E&) {
  nc_words_y_row(f);
  return StepFlow::kEnd;
}

// Every guard is tested on the state the rows before it left.
const EventRow<E> kYChain[] = {
    {"automatic NC path", [](const Form1& f, const E&) { return f.NcMode == NcMode::Automatic; },
     then<nc_auto_y_row>},
    {"NC path words",
     [](const Form1& f, const E&) {
       return f.NcMode == NcMode::Manual || f.NcMode == NcMode::SemiAutomatic;
     },
     nc_words_y_step},
    {"placed rectangle and lobster back",
     [](const Form1& f, const E&) {
       return f.ZukeiShurui == ZukeiShurui::PlacedRectangle ||
              f.ZukeiShurui == ZukeiShurui::LobsterBack;
     },
     then<TextkSet>},
    {"regular polygon",
     [](const Form1& f, const E&) { return f.TakakukeiMode != TakakukeiMode::None; },
     then<polygon_y_row>},
    {"figure composition", when<composing>, composition_y_step},
    {"hatching", when<hatching>, then<hatching_y_row>},
    {"area centroid",
     [](const Form1& f, const E&) { return f.ZokuseiMode == ZokuseiMode::AreaCentroid; },
     then<TextxSet>},
    {"nesting", when<nesting>, nesting_y_step},
    {"3D build from figures", when<building_from_figures>, solid_figures_y_step},
    {"3D build from points", when<building_from_points>, solid_points_y_step},
    {"dimensions", when<dimensioning>, then<dimension_y_row>},
    {"figures", nullptr, ends_if_value<figure_y_row>},
    {"chamfer, notch and grooves", when<corner_values>, corner_y_step},
    {"offsets", [](const Form1& f, const E&) { return f.OffsetShurui != OffsetShurui::None; },
     ends_if<offset_y_row>},
    {"arc length",
     [](const Form1& f, const E&) {
       return f.SyuseiShurui == SyuseiShurui::LineLength && f.Enhozon2[0] != 0;
     },
     with_value<arc_length_y_row>},
    {"stretch", when<StretchingSelection>, then<stretch_y_row>},
    // The grid array arms a transform mode only for its selection: its pitch is no centre of a
    // turn, and the turn's prompt would hide the grid's.
    {"transformations", when<transforming>, then<transform_y_row>},
    {"3D edits", when<editing_solids>, solid_edit_y_step},
    {"point join", when<joining_points>, with_value<point_join_y_row>},
    {"finish symbol", when<placing_symbol>, ends_if_value<symbol_y_row>},
    {"strokes and texts",
     [](const Form1& f, const E&) {
       return f.MojiMode == MojiMode::Outline || f.MojiMode == MojiMode::Text;
     },
     text_y_step},
    {"leader text", when<DrawingLeader>, then<leader_y_row>},
    {"one-sheet development",
     [](const Form1& f, const E&) {
       return no_command_kind(f) && f.IchimaiTenkaiMode != IchimaiTenkaiMode::None;
     },
     // The marking count: an even number, 2 at the least.
     sheet_count_step<&Form1::IMTKegakiSuu, sheet_marking_count, &Form1::Texty, TextkSet>},
};

}  // namespace

void Texty_KeyPress(Form1& f, int& key) { RunBoxEnter(f, f.Texty, key, kYChain); }

}  // namespace vn
