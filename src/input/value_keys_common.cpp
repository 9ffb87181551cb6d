#include "input/value_keys_common.h"

#include <algorithm>
#include <variant>

#include "state/form1.h"
#include "base/numeric.h"
#include "interaction/formula.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "platform/controls.h"
#include "select/point_markers.h"

namespace vn {

namespace {

using KeyFn = void (*)(Form1&, int&);

void wire(Form1& f, TextBox* box, KeyFn fn, bool numeric) {
  if (box == nullptr) return;
  box->KeyPress = [&f, fn](int& key) { fn(f, key); };
  box->InputMethodOff = numeric;
}

}  // namespace

void RunBoxEnter(Form1& f, TextBox* box, int& key, std::span<const EventRow<BoxEnter>> rows) {
  if (!value_keys::enter_pressed(box, key)) return;
  if (!value_keys::evaluate(f, box)) return;
  BoxEnter e{value_keys::value(f)};
  RunEventRows<BoxEnter>(rows, f, e);
}

bool corner_values(const Form1& f) {
  return f.KadoShurui == KadoShurui::Chamfer || f.KadoShurui == KadoShurui::Notch ||
         KadoShurui::IsGroove(f.KadoShurui);
}

bool composing(const Form1& f) { return f.GouseiMode == GouseiMode::Compose; }
bool nesting(const Form1& f) { return f.NestMode != NestMode::None; }
bool hatching(const Form1& f) { return f.HachinguMode == HachinguMode::On; }
bool dimensioning(const Form1& f) { return f.SunpouShurui > SunpouShurui::None; }
bool writing_texts(const Form1& f) { return f.MojiMode == MojiMode::Text; }
bool writing_outlines(const Form1& f) { return f.MojiMode == MojiMode::Outline; }
bool joining_points(const Form1& f) { return f.TenRenketuMode; }
bool placing_symbol(const Form1& f) { return f.KigouMode == KigouMode::On; }
bool drawing_circles(const Form1& f) { return f.ZukeiShurui == ZukeiShurui::Circle; }

bool transforming(const Form1& f) {
  return f.ZukeiShurui != ZukeiShurui::Grid && f.IdouMode != IdouMode::None;
}

bool no_command_kind(const Form1& f) {
  return f.ZukeiShurui == ZukeiShurui::None && f.OffsetShurui == OffsetShurui::None &&
         f.SyuseiShurui == SyuseiShurui::None && f.SunpouShurui == SunpouShurui::None &&
         f.IdouMode == IdouMode::None && f.MojiMode == MojiMode::None;
}

bool sheet_development_boxes(const Form1& f) {
  return no_command_kind(f) && f.IchimaiTenkaiMode == IchimaiTenkaiMode::On;
}

double sheet_division_count(double v) {
  if (v > 1000) return 48;
  if (v < 1) return 4;
  return IntDiv(RoundHalfEven(v + 1), 4) * 4.0;
}

std::int16_t sheet_marking_count(double v) {
  if (v < 1) return 2;
  // Typed counts beyond the 16-bit range are held at its largest even number.
  const double n = std::min(RoundHalfEven(v), 32766.0);
  return static_cast<std::int16_t>(IntDiv(n, 2) * 2);
}

void WireValueBoxes(Form1& f) {
  wire(f, f.Textx, Textx_KeyPress, true);
  wire(f, f.Texty, Texty_KeyPress, true);
  wire(f, f.Textr, Textr_KeyPress, true);
  wire(f, f.textk, Textk_KeyPress, true);
  wire(f, f.Textbun, Textbun_KeyPress, true);
  wire(f, f.Textx2, Textx2_KeyPress, true);
  wire(f, f.Texty2, Texty2_KeyPress, true);
  wire(f, f.Textx3, Textx3_KeyPress, true);
  wire(f, f.Texty3, Texty3_KeyPress, true);
  wire(f, f.TxtBairitu, TxtBairitu_KeyPress, true);
  wire(f, f.Txtketa, Txtketa_KeyPress, true);
  // Entering either dimension box selects its whole text.
  f.TxtBairitu->GotFocus = [&f] { TextSet(f, f.TxtBairitu); };
  f.Txtketa->GotFocus = [&f] { TextSet(f, f.Txtketa); };
}

}  // namespace vn
