// The division-count box and the two dimension settings (size factor and decimals).
#include <array>
#include <cmath>

#include "state/form1.h"
#include "geometry/commands/figures.h"
#include "base/numeric.h"
#include "geometry/circles.h"
#include "geometry/ellipse.h"
#include "geometry/point_division.h"
#include "interaction/event_rows.h"
#include "interaction/formula.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_keys_common.h"
#include "platform/controls.h"

namespace vn {

using namespace value_keys;

namespace {

// The dimension boxes take plain numbers: the leading number, rounded to five decimals.
double plain_number(Form1& f, TextBox* box) {
  f.SuusikiKekka = number(box);
  SuusikiKeisan(f.SuusikiKekka);
  return value(f);
}

using E = BoxEnter;

// Each row ends the Enter, so the first that matches is the only one.
const std::array<EventRow<E>, 2> kDivisionRows = {{
    {"ellipse", [](const Form1& f, const E&) { return f.ZukeiShurui == ZukeiShurui::Ellipse; },
     [](Form1& f, E&) {
       ellipse_division_row(f);
       return StepFlow::kEnd;
     }},
    {"point division",
     [](const Form1& f, const E&) { return f.ZukeiShurui == ZukeiShurui::PointDivide; },
     [](Form1& f, E&) {
       point_division_row(f);
       return StepFlow::kEnd;
     }},
}};

}  // namespace

void Textbun_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Textbun, key)) return;
  f.SuusikiKekka = f.Textbun->Text();
  SuusikiKeisan(f.SuusikiKekka);
  // A formula that does not evaluate counts as the number it begins with.
  const double n = LeadingNumber(FormulaValueText(f.SuusikiKekka));
  f.SuusikiKekka = n;
  if (n == 0) return;
  show(f.Textbun, n);
  E e{n};
  RunEventRows<E>(kDivisionRows, f, e);
}

void TxtBairitu_KeyPress(Form1& f, int& key) {
  if (key != kKeyReturn) return;
  const double v = plain_number(f, f.TxtBairitu);
  show(f.TxtBairitu, v <= 0 ? std::string("5") : FormatGeneral(v));
  TextSet(f, f.Txtketa);
}

void Txtketa_KeyPress(Form1& f, int& key) {
  if (key != kKeyReturn) return;
  const double v = plain_number(f, f.Txtketa);
  show(f.Txtketa, 0 < v && v < 6 ? FormatGeneral(v) : std::string("1"));
  TextSet(f, f.TxtBairitu);
}

}  // namespace vn
