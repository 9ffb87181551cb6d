// The dialog's renderers. The preview works in the user scale the contour renderer sets (figure
// units, y up); the element records keep the full values and degrees.
#include "pattern/pattern_render.h"

#include <cmath>
#include <string>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "platform/surface.h"
#include "state/pattern.h"

namespace vn {

namespace {

// An arc counter-clockwise from `from` to `to` (radians) in the colour; `to` below `from` runs
// through 0.
void preview_arc(Surface& s, double cx, double cy, double r, double from, double to,
                 std::int32_t colour) {
  const float f = static_cast<float>(from), t = static_cast<float>(to);
  double sweep = static_cast<double>(t) - f;
  if (sweep < 0) sweep += kTwoPi;
  const double sw = s.ScaleWidth();
  const double pr = std::abs(r * s.ClientWidth() / (sw == 0 ? 1 : sw));
  const int ix = static_cast<int>(std::lround(s.ToPixelX(static_cast<float>(cx))));
  const int iy = static_cast<int>(std::lround(s.ToPixelY(static_cast<float>(cy))));
  const int ir = static_cast<int>(std::lround(pr));
  const std::int32_t fore = s.ForeColor();
  s.SetForeColor(colour);
  s.MoveTo(static_cast<int>(std::lround(ix + ir * std::cos(f))),
           static_cast<int>(std::lround(iy - ir * std::sin(f))));
  s.AngleArc(ix, iy, ir, static_cast<float>(DegreesByRadianOf(f, kPi)),
                 static_cast<float>(DegreesByRadianOf(sweep, kPi)));
  s.SetForeColor(fore);
}

void preview_line(Surface& s, double x1, double y1, double x2, double y2, std::int32_t colour) {
  s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
         static_cast<float>(y2), colour);
}

PatternElement& append(PatternState& out) {
  ++out.PatYousoKazu;
  out.PatYouso.resize(static_cast<std::size_t>(out.PatYousoKazu) + 1);
  PatternElement& e = out.PatYouso[static_cast<std::size_t>(out.PatYousoKazu)];
  e = PatternElement{};
  return e;
}

void append_line(PatternState& out, double x1, double y1, double x2, double y2, double iro) {
  PatternElement& e = append(out);
  e.Shurui = PatternElementKind::Line, e.X1 = x1, e.Y1 = y1, e.X2 = x2, e.Y2 = y2, e.Iro = iro;
}

void append_arc(PatternState& out, double cx, double cy, double r, double from, double to,
                double iro) {
  PatternElement& e = append(out);
  e.Shurui = PatternElementKind::Arc, e.X1 = cx, e.Y1 = cy, e.Hankei = r, e.KaishiKaku = from, e.ShuuryouKaku = to;
  e.Iro = iro;
}

// One traced piece of a hole or rectangle: a line or an arc, drawn green and stored.
struct SubStep {
  bool arc;
  double x1, y1, x2, y2;  // line ends, or the arc's centre in x1, y1
  double r, from, to;     // arc: radius, preview angles (radians), record angles (x2, y2 unused)
  double rec_from, rec_to;
};

void run_steps(PatternState& out, Surface& s, const std::vector<SubStep>& steps) {
  for (const SubStep& st : steps) {
    if (st.arc) {
      preview_arc(s, st.x1, st.y1, st.r, st.from, st.to, kPatGreen);
      append_arc(out, st.x1, st.y1, st.r, st.rec_from, st.rec_to, kPatGreen);
    } else {
      preview_line(s, st.x1, st.y1, st.x2, st.y2, kPatGreen);
      append_line(out, st.x1, st.y1, st.x2, st.y2, kPatGreen);
    }
  }
}

SubStep line(double x1, double y1, double x2, double y2) {
  return {false, x1, y1, x2, y2, 0, 0, 0, 0, 0};
}
SubStep arc(double cx, double cy, double r, double from, double to, double rf, double rt) {
  return {true, cx, cy, 0, 0, r, from, to, rf, rt};
}

}  // namespace

void subzukei(PatternState& out, PatternBuffers& b, Surface& s, Ui* ui) {
  RunUnderErrorTrap(ui, ErrorBox::Tagged("subzukei  "), [&] {
    const std::size_t i = PatIndex(b.PatYousoNo, kPatSubMax);
    b.PatSubNo = b.PatSubBangou[i] / 10;
    const std::size_t k = PatIndex(static_cast<long long>(RoundHalfEven(b.PatSubNo)), kPatSubMax);
    const std::size_t vi = PatIndex(b.PatYousoNo, kPatTenMax);
    const double x = b.PatX[vi], y = b.PatY[vi];
    const double kk = b.PatSubXNagasa[k], ss = b.PatSubYNagasa[k];
    const double kind = b.PatSubShurui[k];
    const double pi = kPi, hp = kHalfPi, tp = kTwoPi;
    if (kind == PatSubShurui::Hole) {
      if (kk > ss) {
        const double r = ss / 2, h = (kk - ss) / 2;
        preview_line(s, x, y, x, y + r, kPatGreen);
        run_steps(out, s,
                  {line(x, y + r, x - h, y + r), arc(x - h, y, r, hp, 3 * hp, 90, 270),
                   line(x - h, y - r, x + h, y - r), arc(x + h, y, r, 3 * hp, hp, 270, 90),
                   line(x + h, y + r, x, y + r)});
      } else if (kk < ss) {
        const double r = kk / 2, v = (ss - kk) / 2;
        preview_line(s, x, y, x + r, y, kPatGreen);
        run_steps(out, s,
                  {line(x + r, y, x + r, y + v), arc(x, y + v, r, 0, pi, 0, 180),
                   line(x - r, y + v, x - r, y - v), arc(x, y - v, r, pi, tp, 180, 360),
                   line(x + r, y - v, x + r, y)});
      } else {
        const double r = kk / 2;
        preview_line(s, x, y, x + r, y, kPatGreen);
        s.Circle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r), kPatGreen);
        append_arc(out, x, y, r, 0, 360, kPatGreen);
      }
    } else if (kind == PatSubShurui::Square) {
      const double a = kk / 2, bb = ss / 2;
      preview_line(s, x, y, x + a, y, kPatGreen);
      if (b.PatSubKadoR[k] != 0) {
        b.PatRHankei = b.PatSubKadoR[k];
        const double r = b.PatRHankei;
        run_steps(
            out, s,
            {line(x + a, y, x + a, y + bb - r), arc(x + a - r, y + bb - r, r, 0, hp, 0, 90),
             line(x + a - r, y + bb, x - a + r, y + bb),
             arc(x - a + r, y + bb - r, r, hp, pi, 90, 180),
             line(x - a, y + bb - r, x - a, y - bb + r),
             arc(x - a + r, y - bb + r, r, pi, 3 * hp, 180, 270),
             line(x - a + r, y - bb, x + a - r, y - bb),
             arc(x + a - r, y - bb + r, r, 3 * hp, 0, 270, 0), line(x + a, y - bb + r, x + a, y)});
      } else {
        run_steps(out, s,
                  {line(x + a, y, x + a, y + bb), line(x + a, y + bb, x - a, y + bb),
                   line(x - a, y + bb, x - a, y - bb), line(x - a, y - bb, x + a, y - bb),
                   line(x + a, y - bb, x + a, y)});
      }
    } else if (kind == PatSubShurui::Scribe) {
      s.SetDrawStyle(1);
      preview_line(s, x, y, x + kk, y + ss, 0);
      append_line(out, x, y, x + kk, y + ss, 0);
      s.SetDrawStyle(0);
    }
  });
}

void draw_figure(PatternState& out, PatternBuffers& b, Surface& s, double haba, float kazu,
                 Ui* ui) {
  RunUnderErrorTrap(ui, ErrorBox::Tagged("zukei"), [&] {
    out.PatYousoKazu = 0;
    s.Cls();
    s.SetScaleWidth(1.5 * haba);
    const double sw = s.ScaleWidth();
    s.SetScaleHeight(-std::floor(static_cast<double>(b.PatGamenHi) * sw));
    const double sh = s.ScaleHeight();
    if (b.PatGentenXHi == 0 || b.PatGentenYHi == 0) RaiseError(kErrDivisionByZero);
    s.SetScaleLeft(-std::floor(sw / b.PatGentenXHi));
    s.SetScaleTop(-std::floor(sh / b.PatGentenYHi));

    std::int32_t colour = 0;
    bool skip = false;
    b.PatSubNo = 0;
    const double n = kazu;
    for (b.PatYousoNo = 1; b.PatYousoNo <= n; ++b.PatYousoNo) {
      const std::size_t i = PatIndex(b.PatYousoNo, kPatTenMax);
      if (b.PatIdou[i] == PatIdou::Jump) {
        colour = kPatYellow;
        if (b.PatSubBangou[PatIndex(b.PatYousoNo, kPatSubMax)] != 0) subzukei(out, b, s, ui);
        else skip = true;
        continue;
      }
      const double x0 = b.PatX[i - 1], y0 = b.PatY[i - 1];
      if (b.PatHankei[i] == 0) {
        preview_line(s, x0, y0, b.PatX[i], b.PatY[i], colour);
        if (skip) skip = false;
        else append_line(out, x0, y0, b.PatX[i], b.PatY[i], colour);
        continue;
      }
      const double r = b.PatHankei[i], st = b.PatKaishiKaku[i], w = b.PatKakudo[i];
      const double cx = x0 - r * std::cos(st), cy = y0 - r * std::sin(st);
      colour = kPatYellow;
      if (w < 0) {
        const double from = Degrees(st + w), to = Degrees(st);
        if (st > kTwoPi) {
          colour = kPatYellow;
          preview_arc(s, cx, cy, r, st + w, kTwoPi, colour);
          preview_arc(s, cx, cy, r, 0, st - kTwoPi, colour);
        } else {
          colour = (std::abs(st) == 0 && w + kTwoPi == 0) ? kPatGreen : kPatYellow;
          preview_arc(s, cx, cy, r, st + w, st, colour);
        }
        append_arc(out, cx, cy, r, from, to, colour);
      } else {
        colour = (w == kTwoPi && st - kHalfPi < 0.00001) ? kPatCyan : kPatYellow;
        const double from = Degrees(st), to = Degrees(st + w);
        if (st + w > kTwoPi) {
          preview_arc(s, cx, cy, r, st, kTwoPi, colour);
          preview_arc(s, cx, cy, r, 0, st + w - kTwoPi, colour);
        } else {
          preview_arc(s, cx, cy, r, st, st + w, colour);
        }
        append_arc(out, cx, cy, r, from, to, colour);
      }
    }
  });
}

void SetsumeiZuPrint(PatternBuffers& b, Surface& s, double l, Ui* ui) {
  RunUnderErrorTrap(ui, ErrorBox::NoTag(), [&] {
    for (b.PatYousoNo = 0;; ++b.PatYousoNo) {
      const std::size_t i = PatIndex(b.PatYousoNo, kPatSubMax);
      if (b.SetumeiMoji[i].empty()) break;
      const double a = Radians(b.SetumeiKaku[i]), c = std::cos(a), sn = std::sin(a);
      const double x1 = b.SetumeiX1[i], y1 = b.SetumeiY1[i];
      const double x2 = b.SetumeiX2[i], y2 = b.SetumeiY2[i];
      const double r = b.SetumeiHikidasi[i];
      double tx = x1, ty = y1;
      if (r != 0) {
        preview_line(s, x1, y1, x1 + r * c, y1 + r * sn, kPatCyan);
        tx = x1 + r / 2 * c, ty = y1 + r / 2 * sn;
      } else if (x2 != kPatNoSecondPoint) {
        preview_line(s, x1, y1, x1 + l * c, y1 + l * sn, kPatCyan);
        preview_line(s, x2, y2, x2 + l * c, y2 + l * sn, kPatCyan);
        preview_line(s, x1 + (l - 5) * c, y1 + (l - 5) * sn, x2 + (l - 5) * c, y2 + (l - 5) * sn,
                     kPatCyan);
        tx = (x1 + x2) / 2 + l * c, ty = (y1 + y2) / 2 + l * sn;
      }
      s.SetCurrentX(tx);
      s.SetCurrentY(ty);
      s.Print(b.SetumeiMoji[i]);
    }
  });
}

}  // namespace vn
