#include "catalog/piping_mode.h"

#include <algorithm>

#include "base/color.h"
#include "base/numeric.h"
#include "catalog/pipe_route.h"
#include "catalog/piping_outlines.h"
#include "catalog/piping_palette.h"
#include "geometry/circles.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "model/table_traits.h"
#include "outline/loop_trace.h"
#include "select/colour_commands.h"
#include "select/line_type_colour.h"
#include "select/segment_store.h"
#include "select/snap.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "state/state_codes.h"

namespace vn {

namespace {

constexpr std::int16_t kRouteLineType = 3;      // one-dot chain

std::int16_t label_height(const Form1& f) {
  return static_cast<std::int16_t>(RoundHalfEven(0.3 * f.HaikanBoKei));
}

const PipePoint& point(const Form1& f, int i) {
  CheckIndex(i, static_cast<long long>(f.HaikanTen.size()) - 1);
  return f.HaikanTen[static_cast<std::size_t>(i)];
}

void segment(Form1& f, int a, int b) {
  set_pen_line(f, point(f, a).x, point(f, a).y, point(f, b).x, point(f, b).y);
  SenbunKettei(f);
}

void polyline(Form1& f, int a, int b) {
  for (int i = a; i <= b; ++i) segment(f, i, i + 1);
}

// The arc from the first point through the second to the third.
void arc(Form1& f, int a, int b, int c) {
  f.BatuTenX[0] = point(f, a).x;
  f.BatuTenY[0] = point(f, a).y;
  f.BatuTenX[1] = point(f, b).x;
  f.BatuTenY[1] = point(f, b).y;
  SantenEnko(f, point(f, c).x, point(f, c).y);
}

void label_at(Form1& f, int i) { HaikanMojiPrint(f, point(f, i).x, point(f, i).y, label_height(f)); }

// The outline of a fitting of code c, from the points HaikanPoint left.
void draw_outline(Form1& f, std::uint8_t c) {
  auto in = [c](std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), c) != codes.end();
  };
  if (c == 2) {
    arc(f, 1, 2, 3);
    arc(f, 4, 5, 6);
    segment(f, 3, 4);
    segment(f, 1, 6);
    label_at(f, 1);
  } else if (in({3, 9, 10, 35, 36, 38, 39})) {
    HaikanSenPrint(f, 0, 3);
  } else if (in({4, 6, 13, 31, 32, 34, 40, 41, 42, 43, 46})) {
    HaikanSenPrint(f, 0, 7);
  } else if (c == 5) {
    HaikanSenPrint(f, 0, 14);
  } else if (in({7, 8, 11, 12, 33})) {
    HaikanSenPrint(f, 0, 11);
  } else if (in({14, 15, 16})) {
    HaikanSenPrint(f, 0, 6);
  } else if (c >= 17 && c <= 23) {
    polyline(f, 5, 8);
    HaikanSenPrint(f, 0, 3);
  } else if (c >= 24 && c <= 30) {
    HaikanSenPrint(f, 0, 19);
  } else if (c == 37) {
    arc(f, 2, 1, 5);
    segment(f, 2, 3);
    segment(f, 4, 3);
    segment(f, 4, 5);
    label_at(f, 4);
  } else if (in({44, 45})) {
    HaikanSenPrint(f, 0, 5);
  }
}

void first_click(Form1& f) {
  LoopKrickset(f);
  LoopJoutaiClear(f);
  if (f.LoopKazu == 0) return;
  // The route is shown as a red one-dot chain; the user's colour and line type come back.
  const std::int32_t colour = f.GenzaiIro;
  const std::int16_t line_type = canvas_line_type(f);
  cmdJissen_GotFocus(f, kRouteLineType);
  f.GenzaiIro = kRed;
  LoopIroHenkan(f);
  cmdJissen_GotFocus(f, line_type);
  f.GenzaiIro = colour;
  f.PenIro = f.GenzaiIro;
  f.Text1->SetText(
      "配管表ダイアログからエルボ等選択→取付位置の配管中心線を右又は左マウスクリック。 "
      "最後に中心線を中マウスクリックする");
  HaikanPaletteShow(f);
  HaikanRootSet(f);
}

void place_fitting(Form1& f, float x, float y, std::uint8_t button) {
  const float b = button == 2 ? 2.0f : 1.0f;
  if (f.SenKouhoKazu == 1) {
    f.GaikeiSenBangou = KrickNO(f, kRouteLine, ToInt16(f.SenKouho[0]), f.LoopKazu, x, y, b);
  } else if (f.EnKouhoKazu == 1) {
    f.GaikeiSenBangou = KrickNO(f, kRouteArc, ToInt16(f.EnKouho[0]), f.LoopKazu, x, y, b);
  }
  if (f.HaikanSentaku == HaikanSentaku::None) return;
  PipingStep step = piping_step_begin(f);
  step.fitting = true;
  step.element = f.GaikeiSenBangou;
  step.end = f.HaikanSentaku;
  step.slot = f.HaikanSentaku == HaikanSentaku::AtStart ? f.KasaneNo1 : f.KasaneNo2;
  step.code = f.HaikanBuhinNo;
  step.mirrored = MirroredToNeighbour(f, step.element, static_cast<std::uint8_t>(step.end),
                                      step.slot, step.code);
  if (HaikanPoint(f, ToInt16(f.GaikeiSenBangou))) {
    draw_outline(f, f.HaikanBuhinNo);
  } else if (!OutlineBuilt(f.HaikanBuhinNo)) {
    // A fitting with no outline drawing of its own is marked by its name at the joint.
    const PipeRouteRecord& r = f.HaikanRoot[static_cast<std::size_t>(step.element)];
    const PipeEndRecord& e = step.end == 1 ? r.Hajime : r.Owari;
    f.HaikanMojiKaku = 0;
    HaikanMojiPrint(f, e.X, e.Y, label_height(f));
  }
  piping_step_end(f, step);
}

// Takes the entities of a drawing step off the canvas and out of the drawing: still new, or
// made plain by the presses since.
template <class T>
void erase_range(Form1& f, std::int32_t first, std::int32_t last) {
  last = std::min(last, T::array_bound(f));
  for (std::int32_t i = first; i <= last; ++i) {
    if (T::state(f, i) != kJoutaiNew && T::state(f, i) != kJoutaiPlain) continue;
    T::blank(f, i);
    T::set_state(f, i, kJoutaiErased);
  }
}

}  // namespace

void HaikanBuhinPrint(Form1& f, float x, float y, std::uint8_t button) {
  TantenKensaku(f, x, y);
  if (f.TenKensakuSu != 1) return;
  if (f.SenKouhoKazu != 1 && f.EnKouhoKazu != 1) return;
  const float px = static_cast<float>(f.TenKensakuX[0]);
  const float py = static_cast<float>(f.TenKensakuY[0]);
  if (f.LoopKazu == 0) first_click(f);
  else place_fitting(f, px, py, button);
}

void HaikanSenPrint(Form1& f, std::uint8_t a, std::uint8_t b) {
  polyline(f, a, b);
  const PipePoint& p0 = point(f, 0);
  const PipePoint& p1 = point(f, 1);
  HaikanMojiPrint(f, (p0.x + p1.x) / 2, (p0.y + p1.y) / 2, label_height(f));
}

void HaikanMojiPrint(Form1& f, float x, float y, std::int16_t height) {
  f.MojiX = x;
  f.MojiY = y;
  f.MojiText = f.HaikanMei;
  f.MojiTakasa = height;
  std::int32_t angle = (ToInt32(f.HaikanMojiKaku) % 360 + 360) % 360;
  if (angle >= 96 && angle <= 274) angle -= 180;
  f.MojiKakudo = angle;
  f.MojiHabaHi = 1.0;
  f.MojiFont = f.MainFontName;
  f.MojiIro = kWhite;  // shown black on a white canvas
  JMojiStock(f, f.MojiKakudo, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);
}

PipingStep piping_step_begin(const Form1& f) {
  PipingStep s;
  s.first_line = f.SenKazu + 1;
  s.first_circle = f.EnKazu + 1;
  s.first_text = f.JMojiKazu + 1;
  return s;
}

void piping_step_end(Form1& f, PipingStep step) {
  step.last_line = f.SenKazu;
  step.last_circle = f.EnKazu;
  step.last_text = f.JMojiKazu;
  f.PipingSteps.push_back(step);
}

void HaikanEsc(Form1& f) {
  if (f.PipingSteps.empty()) return;
  const PipingStep step = f.PipingSteps.back();
  f.PipingSteps.pop_back();
  erase_range<LineTraits>(f, step.first_line, step.last_line);
  erase_range<CircleTraits>(f, step.first_circle, step.last_circle);
  erase_range<TextTraits>(f, step.first_text, step.last_text);
  if (step.fitting && step.element >= 0 &&
      step.element < static_cast<std::int32_t>(f.HaikanRoot.size())) {
    HaikanSlotClear(f, step.element, static_cast<std::uint8_t>(step.end), step.slot,
                    step.mirrored);
  }
}

}  // namespace vn
