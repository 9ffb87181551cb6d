// Enter in the radius box and in the angle box: circles and arcs of a typed radius, and the
// direction of the angle line, the ellipse axis, the first flange hole and the grid tilt.
#include <cmath>
#include <string>

#include "annotate/symbol_finish.h"
#include "state/form1.h"
#include "geometry/commands/figure_rows.h"
#include "geometry/commands/circles.h"
#include "base/numeric.h"
#include "edit/corners.h"
#include "edit/commands/corner.h"
#include "geometry/circles.h"
#include "model/construction.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_keys_common.h"
#include "model/geometry.h"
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

}  // namespace

void Textr_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Textr, key)) return;
  if (f.NcMode != NcMode::None) {
    // The NC program name and its save come with the NC programs.
    TextxSet(f);
    return;
  }
  if (!evaluate(f, f.Textr)) return;
  f.PenR = value(f);
  if (f.GouseiMode == GouseiMode::Compose) TextxSet(f);
  if (f.KadoShurui >= KadoShurui::SquareGroove && f.KadoShurui <= KadoShurui::UGroove) {
    groove_r_row(f);
  }
  if (f.ZukeiShurui == ZukeiShurui::Circle && circle_r_row(f)) return;
  if (f.ZukeiShurui == ZukeiShurui::Arc && arc_r_row(f)) return;
  if (f.KadoShurui == KadoShurui::Round || f.KadoShurui == KadoShurui::LapCorner) {
    round_r_row(f);
  }
}

void Textk_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.textk, key)) return;
  if (!evaluate(f, f.textk)) return;
  double v = reduce_angle(value(f));
  f.SuusikiKekka = v;
  show(f.textk, v);
  f.SenKakudo = v;
  if (f.NestMode != NestMode::None) {
    if (std::fabs(v) > 180) show(f.textk, std::string("180"));
    Textx2Set(f);
  }
  if (f.KigouMode == KigouMode::On)
    SiageKigouChi(f, v);  // places the symbol and moves the focus itself
  figure_angle_row(f, v);
}

}  // namespace vn
