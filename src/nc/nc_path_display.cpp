#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/color.h"
#include "base/numeric.h"
#include "model/primitives.h"
#include "nc/nc_codes.h"
#include "nc/nc_path.h"
#include "nc/nc_start.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "state/dialect.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr std::int32_t kHoleColour = 0xFF5599;
// Two angles of one full turn worked out along different roads.
constexpr double kSameAngle = 1e-9;

void arc(Form1& f, double cx, double cy, double r, std::int32_t colour, double from, double to) {
  EnkoPrint(f, cx, cy, r, colour, from, to, 0);
}

}  // namespace

void NcAnaPrint(Form1& f, long long i) {
  const long long j = static_cast<long long>(f.NcAnaBangou[i] / 10);
  const double d = f.NcAnaKei[j], lead = f.NcAnaJouken[j];
  const double typed = BoxNumber(f.Textx);
  const double g = typed > 0 && f.NcPathByte[i] == 2 ? typed : 0;
  f.NcMJNagasa = static_cast<float>(g);
  const double x = f.NcXSuuchi[i], y = f.NcYSuuchi[i];
  SenHdcPrint(f, x, y, x + lead, y, kRed, 0);
  double end = 360;
  if (g > 0 && MachineRowOf(f.NcKishu).typed_joint && d > 0) end = 360 - g * 360 / (kPi * d);
  arc(f, x + lead - d / 2, y, d / 2, kHoleColour, 0, end);
}

namespace {

using Growth = NcPathState::GrowingDisplay;

// The canvas's state that the drawn elements depend on, as the growth record keeps it.
bool same_canvas(const Growth& g, const Surface& s) {
  const float scale[4] = {s.ScaleLeft(), s.ScaleTop(), s.ScaleWidth(), s.ScaleHeight()};
  return g.surface == &s && g.mode == s.DrawMode() && g.width == s.DrawWidth() &&
         std::memcmp(scale, g.scale, sizeof scale) == 0;
}

// Where a display of the growing path starts: 1 (the whole path) unless what is on the canvas
// is what a display of the whole path would draw again, pixel for pixel. Drawing the same
// elements once more over themselves changes nothing (the canvas paints opaque, without
// smoothing), so only the new elements need drawing; the cuts before the path's first colour
// change take the pen the display starts with, and when it differs they are drawn anew.
long long first_to_draw(const Form1& f, long long count) {
  const Growth& g = f.NcPathGrowth;
  if (g.held == 0 || f.picmain == nullptr || g.drawn < 1 || g.drawn > count) return 1;
  if (!same_canvas(g, *f.picmain)) return 1;
  if (g.head_uses_pen && g.head_pen != f.PenIro) return 1;
  return g.drawn + 1;
}

}  // namespace

void NcPathPrint(Form1& f) {
  f.NcCutNagasa = 0;
  f.NcKegakiNagasa = 0;
  f.NcOkuriNagasa = 0;
  const long long count = static_cast<long long>(f.NcPathKazu);
  Growth& g = f.NcPathGrowth;
  const long long from = first_to_draw(f, count);
  if (from == 1) {
    g.head_pen = f.PenIro;
    g.head_uses_pen = false;
    g.pen_set = false;
    g.rapid_drawn = false;
    g.marker_drawn = false;
  } else if (g.pen_set) {
    f.PenIro = g.pen;
  } else {
    g.head_pen = f.PenIro;
  }
  bool rapid = false, marker = false;
  for (long long i = from; i <= count; ++i) {
    const double px = f.NcXSuuchi[i - 1], py = f.NcYSuuchi[i - 1];
    const double x = f.NcXSuuchi[i], y = f.NcYSuuchi[i];
    if (NcHolds(f.NcIdou[i], NcIdou::Rapid)) {
      if (f.picmain != nullptr) {
        f.picmain->SetDrawStyle(kDrawStyleDot);
        f.picmain->Line(px, py, x, y, kWhite);
        f.picmain->SetDrawStyle(kDrawStyleSolid);
        rapid = true;
      }
      if (f.NcAnaBangou[i] != 0) {
        NcAnaPrint(f, i);
        marker = true;
      }
      continue;
    }
    const double r = f.NcHankei[i];
    const double before = f.NcShurui[i - 1];
    if (NcHolds(before, NcShurui::Marking) ||
        (r != 0 && NcHolds(f.NcShurui[i], NcShurui::Marking))) {
      f.PenIro = kBlue;
      g.pen_set = true;
    } else if (NcOpensACut(before)) {
      f.PenIro = kRed;
      g.pen_set = true;
    } else if (!g.pen_set) {
      g.head_uses_pen = true;
    }
    const std::int32_t colour = f.PenIro;
    if (r == 0) {
      SenHdcPrint(f, px, py, x, y, colour, 0);
      continue;
    }
    NcFullTurnStartToZero(f.NcKaishiKaku[i]);
    const double a = f.NcKaishiKaku[i], s = f.NcKakudo[i];
    const double cx = px - r * std::cos(a), cy = py - r * std::sin(a);
    if (s >= 0) {
      double start = Degrees(a), end = Degrees(a + s);
      if (end > 360) end -= 360;
      if (std::fabs(end - start) < kSameAngle) {
        start = 0;
        end = 360;
      }
      arc(f, cx, cy, r, colour, start, end);
    } else {
      double from_deg = Degrees(a + s);
      const double to = Degrees(a);
      if (from_deg < 0) from_deg += 360;
      if (std::fabs(from_deg - to) < kSameAngle) {
        arc(f, cx, cy, r, colour, 0, from_deg);
        arc(f, cx, cy, r, colour, from_deg, 360);
      } else {
        arc(f, cx, cy, r, colour, from_deg, to);
      }
    }
  }
  // What a display of the whole path leaves behind: the style of its last rapid move and the
  // joint of its last hole marker, though neither was among the new elements.
  if (!rapid && g.rapid_drawn && f.picmain != nullptr) f.picmain->SetDrawStyle(kDrawStyleSolid);
  if (marker) g.joint = f.NcMJNagasa;
  else if (g.marker_drawn) f.NcMJNagasa = g.joint;
  g.rapid_drawn = g.rapid_drawn || rapid;
  g.marker_drawn = g.marker_drawn || marker;
  g.pen = f.PenIro;
  g.drawn = count;
  g.surface = f.picmain;
  if (f.picmain != nullptr) {
    const Surface& c = *f.picmain;
    g.mode = c.DrawMode();
    g.width = c.DrawWidth();
    const float scale[4] = {c.ScaleLeft(), c.ScaleTop(), c.ScaleWidth(), c.ScaleHeight()};
    std::memcpy(g.scale, scale, sizeof scale);
  }
}

NcPathGrowing::NcPathGrowing(Form1& f) : f_(f) {
  if (f_.NcPathGrowth.held++ == 0) f_.NcPathGrowth.drawn = 0;
}
NcPathGrowing::~NcPathGrowing() {
  if (--f_.NcPathGrowth.held == 0) f_.NcPathGrowth.drawn = 0;
}

}  // namespace vn
