// Enter in the second and third point boxes: the second and third point of a figure, the size
// of a rectangle or slot, the pitch-circle diameter of a flange, the counts and pitch of a grid
// array, the axes of an ellipse; the y2 box is a colour picker in the text commands.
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
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_keys_common.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/point_markers.h"

namespace vn {

using namespace value_keys;

namespace {

constexpr const char* kEscToUndo = "取り消しは[Esc]キーで。";

bool colour_picking(const Form1& f) {
  return f.SunpouShurui == SunpouShurui::LeaderText || f.MojiMode == MojiMode::Text;
}

void y2_chain(Form1& f) {
  const double v = value(f);
  if (f.NestMode != NestMode::None) {
    if (v <= 1 || v >= 5) show(f.Texty2, std::string("1"));
    f.NestHaichi = ToByte(number(f.Texty2));
    TextxSet(f);
    return;
  }
  figure_y2_row(f, v);
}

void texty2_key(Form1& f, int& key) {
  if (f.Texty2 != nullptr) {
    const bool enter = enter_pressed(f.Texty2, key);
    if (!enter && key == 0) return;
    if (enter) key = kKeyReturn;  // the colour picker tests Enter itself
  }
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
  y2_chain(f);
}

}  // namespace

void Textx2_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Textx2, key)) return;
  if (!evaluate(f, f.Textx2)) return;
  const double v = value(f);
  if (f.NestMode != NestMode::None) {
    if (std::fabs(v) < 1) show(f.Textx2, std::string("1"));
    Texty2Set(f);
  }
  if (figure_x2_row(f, v)) return;
  if (f.MojiMode == MojiMode::Text) {
    if (text_y2_row(f)) return;
  }
}

void Texty2_KeyPress(Form1& f, int& key) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { texty2_key(f, key); });
}

void Textx3_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Textx3, key)) return;
  if (!evaluate(f, f.Textx3)) return;
  if (f.ZukeiShurui == ZukeiShurui::Circle || f.ZukeiShurui == ZukeiShurui::Segment) Texty3Set(f);
}

void Texty3_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Texty3, key)) return;
  if (!evaluate(f, f.Texty3)) return;
  if (f.ZukeiShurui == ZukeiShurui::Circle) circle_y3_row(f);
}

}  // namespace vn
