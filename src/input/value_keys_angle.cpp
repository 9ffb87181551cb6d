// Enter in the radius box and in the angle box: circles and arcs of a typed radius, and the
// direction of the angle line, the ellipse axis, the first flange hole and the grid tilt.
#include <array>
#include <cmath>
#include <string>

#include "annotate/symbol_finish.h"
#include "state/form1.h"
#include "geometry/commands/figure_rows.h"
#include "geometry/commands/circles.h"
#include "geometry/commands/figures.h"
#include "base/numeric.h"
#include "edit/corners.h"
#include "edit/commands/corner.h"
#include "edit/commands/transform.h"
#include "geometry/circles.h"
#include "model/construction.h"
#include "interaction/event_rows.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_box_steps.h"
#include "input/value_keys_common.h"
#include "input/value_keys_solid.h"
#include "model/geometry.h"
#include "nc/commands/nc_path_commands.h"
#include "platform/controls.h"
#include "select/picked_loop.h"
#include "state/constants.h"

namespace vn {

using namespace value_keys;

namespace {

// Any angle into 0 <= a < 360.
double reduce_angle(double a) {
  a = less_whole_turns(a, 360);
  if (a < 0) a += 360;
  return a;
}

using E = BoxEnter;

StepFlow nc_program_name(Form1& f, E&) {
  nc_program_name_r_row(f);
  return StepFlow::kEnd;
}

// A radius that is no number ends the Enter; a number is the pen radius of what follows.
StepFlow typed_radius(Form1& f, E& e) {
  if (!evaluate(f, f.Textr)) return StepFlow::kEnd;
  e.value = value(f);
  f.PenR = e.value;
  return StepFlow::kGoOn;
}

const std::array<EventRow<E>, 10> kRadiusRows = {{
    {"NC program name", [](const Form1& f, const E&) { return f.NcMode != NcMode::None; },
     nc_program_name},
    {"typed radius", nullptr, typed_radius},
    // The bend angle of the figure composition; the focus goes back to the thickness box.
    {"composing", when<composing>, keeps<&Form1::GouseiMageKaku, TextxSet>},
    {"grooves", [](const Form1& f, const E&) { return KadoShurui::IsGroove(f.KadoShurui); },
     then<groove_r_row>},
    {"circles", when<drawing_circles>, ends_if<circle_r_row>},
    {"arcs", [](const Form1& f, const E&) { return f.ZukeiShurui == ZukeiShurui::Arc; },
     ends_if<arc_r_row>},
    {"round and lap corners",
     [](const Form1& f, const E&) {
       return f.KadoShurui == KadoShurui::Round || f.KadoShurui == KadoShurui::LapCorner;
     },
     then<round_r_row>},
    {"3D typed move",
     [](const Form1& f, const E&) {
       return f.RittaiMode != RittaiMode::Off &&
              (f.Henshu3DKind == Henshu3DKind::Move || f.Henshu3DKind == Henshu3DKind::Copy);
     },
     solid_move_r_step},
    {"3D build from figures",
     [](const Form1& f, const E&) { return f.RittaiMode != RittaiMode::Off && building_from_figures(f); },
     solid_figures_r_step},
    {"3D build from points",
     [](const Form1& f, const E&) { return f.RittaiMode != RittaiMode::Off && building_from_points(f); },
     solid_points_r_step},
}};

// The angle in one turn is the box's value and the angle line's direction. A bend allowance is
// a length, not a direction: it keeps its sign (and its size) for the development.
StepFlow angle_in_one_turn(Form1& f, E& e) {
  const double turn = reduce_angle(e.value);
  if (!sheet_development_boxes(f)) e.value = turn;
  f.SuusikiKekka = e.value;
  show(f.textk, e.value);
  f.SenKakudo = turn;
  return StepFlow::kGoOn;
}

StepFlow nesting_angle(Form1& f, E& e) {
  if (std::fabs(e.value) > 180) show(f.textk, std::string("180"));
  Textx2Set(f);
  return StepFlow::kGoOn;
}

const std::array<EventRow<E>, 8> kAngleRows = {{
    {"typed angle", nullptr, angle_in_one_turn},
    {"nesting", when<nesting>, nesting_angle},
    {"finish symbol", when<placing_symbol>,
     [](Form1& f, E& e) {
       SiageKigouChi(f, e.value);  // places the symbol and moves the focus itself
       return StepFlow::kGoOn;
     }},
    {"figures", nullptr,
     [](Form1& f, E& e) {
       figure_angle_row(f, e.value);
       return StepFlow::kGoOn;
     }},
    // The grid array arms a transform mode only for its selection: its tilt is not a turn.
    {"transformations", when<transforming>, with_value<transform_angle_row>},
    {"point join", when<joining_points>, then<point_join_angle_row>},
    // The box holds the one-sheet development's bend allowance.
    {"one-sheet development", when<sheet_development_boxes>,
     keeps<&Form1::KyokushinRyou, TextxSet>},
    {"3D edits",
     [](const Form1& f, const E&) { return f.RittaiMode == RittaiMode::On && editing_solids(f); },
     solid_edit_angle_step},
}};

}  // namespace

void Textr_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Textr, key)) return;
  E e;
  RunEventRows<E>(kRadiusRows, f, e);
}

void Textk_KeyPress(Form1& f, int& key) { RunBoxEnter(f, f.textk, key, kAngleRows); }

}  // namespace vn
