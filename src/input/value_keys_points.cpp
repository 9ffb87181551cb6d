// Enter in the second and third point boxes: the second and third point of a figure, the size
// of a rectangle or slot, the pitch-circle diameter of a flange, the counts and pitch of a grid
// array, the axes of an ellipse; the y2 box is a colour picker in the text commands.
#include <array>
#include <cmath>
#include <string>

#include "annotate/commands/text.h"
#include "state/form1.h"
#include "geometry/commands/figure_rows.h"
#include "geometry/commands/circles.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "geometry/segment_band.h"
#include "geometry/circles.h"
#include "geometry/construction_lines.h"
#include "edit/commands/transform.h"
#include "edit/figure_builders.h"
#include "interaction/event_rows.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_box_steps.h"
#include "input/value_keys_common.h"
#include "input/value_keys_solid.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/point_markers.h"

namespace vn {

using namespace value_keys;

namespace {

bool colour_picking(const Form1& f) {
  return f.SunpouShurui == SunpouShurui::LeaderText || f.MojiMode == MojiMode::Text;
}

using E = BoxEnter;

bool nesting(const Form1& f, const E&) { return f.NestMode != NestMode::None; }

// The nesting layout, 1 to 4 (anything else is 1); it ends the Enter.
StepFlow nesting_layout(Form1& f, E& e) {
  if (e.value <= 1 || e.value >= 5) show(f.Texty2, std::string("1"));
  f.NestHaichi = ToByte(number(f.Texty2));
  TextxSet(f);
  return StepFlow::kEnd;
}

const std::array<EventRow<E>, 3> kY2Rows = {{
    {"nesting layout", nesting, nesting_layout},
    {"figures", nullptr,
     [](Form1& f, E& e) {
       figure_y2_row(f, e.value);
       return StepFlow::kGoOn;
     }},
    {"3D sphere",
     [](const Form1& f, const E&) {
       return f.RittaiMode != RittaiMode::Off && f.Kataban3D == Kataban3D::Sphere;
     },
     solid_sphere_y2_step},
}};

StepFlow nesting_count(Form1& f, E& e) {
  if (std::fabs(e.value) < 1) show(f.Textx2, std::string("1"));
  Texty2Set(f);
  return StepFlow::kGoOn;
}

const std::array<EventRow<E>, 5> kX2Rows = {{
    {"nesting count", nesting, nesting_count},
    {"figures", nullptr, ends_if_value<figure_x2_row>},
    {"parallel and rotate copies", nullptr, ends_if_value<transform_x2_row>},
    {"texts", when<writing_texts>, ends_if<text_y2_row>},
    {"3D typed points", [](const Form1& f, const E&) { return f.RittaiMode != RittaiMode::Off; },
     solid_x2_step},
}};

const std::array<EventRow<E>, 1> kX3Rows = {{
    {"circles and segments",
     [](const Form1& f, const E&) {
       return f.ZukeiShurui == ZukeiShurui::Circle || f.ZukeiShurui == ZukeiShurui::Segment;
     },
     then<Texty3Set>},
}};

const std::array<EventRow<E>, 2> kY3Rows = {{
    {"circles", when<drawing_circles>, then<circle_y3_row>},
    {"3D typed line",
     [](const Form1& f, const E&) {
       return f.ZukeiShurui != ZukeiShurui::Circle && f.RittaiMode != RittaiMode::Off &&
              f.Kataban3D == Kataban3D::Line;
     },
     solid_line_y3_step},
}};

void texty2_key(Form1& f, int& key) {
  const bool enter = enter_pressed(f.Texty2, key);
  if (!enter && key == 0) return;
  if (enter) key = kKeyReturn;  // the colour picker tests Enter itself
  if (colour_picking(f) && key != kKeyReturn) {
    text_colour_key(f, key);
    return;
  }
  if (colour_picking(f)) {
    text_colour_enter(f, key);
    return;
  }
  if (key == ',') key = 0;
  if (key != kKeyReturn) return;
  key = 0;
  if (!evaluate(f, f.Texty2)) RaiseError(kErrTypeMismatch);
  E e{value(f)};
  RunEventRows<E>(kY2Rows, f, e);
}

}  // namespace

void Textx2_KeyPress(Form1& f, int& key) { RunBoxEnter(f, f.Textx2, key, kX2Rows); }

void Texty2_KeyPress(Form1& f, int& key) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { texty2_key(f, key); });
}

void Textx3_KeyPress(Form1& f, int& key) { RunBoxEnter(f, f.Textx3, key, kX3Rows); }

void Texty3_KeyPress(Form1& f, int& key) { RunBoxEnter(f, f.Texty3, key, kY3Rows); }

}  // namespace vn
