#include "develop/dialog/sketch.h"

#include <algorithm>
#include <cmath>

#include "base/angle_orders.h"
#include "base/color.h"
#include "base/numeric.h"
#include "platform/surface.h"

namespace vn {

namespace {

constexpr std::int32_t kLightGreen = Rgb(85, 255, 85);

int step_colour(double code) {
  if (code == 2) return kRed;
  if (code == 1) return kLightGreen;
  return kYellow;
}

// Brings an angle into 0 .. 2 pi.
double in_turn(double a) {
  if (!std::isfinite(a)) return 0;
  a = std::fmod(a, kTwoPi);
  if (a < 0) a += kTwoPi;
  return a;
}

// An arc anticlockwise from `from` to `to` (radians, 0 .. 2 pi); equal angles draw the circle.
void arc(Surface& s, double cx, double cy, double r, double from, double to) {
  double px = s.ToPixelX(cx), py = s.ToPixelY(cy);
  double pr = std::abs(r * s.ClientWidth() / (s.ScaleWidth() == 0 ? 1 : s.ScaleWidth()));
  double sweep = to - from;
  if (sweep == 0) sweep = kTwoPi;
  const int ix = static_cast<int>(std::lround(px)), iy = static_cast<int>(std::lround(py));
  const int ir = static_cast<int>(std::lround(pr));
  s.MoveTo(static_cast<int>(std::lround(ix + ir * std::cos(from))),
           static_cast<int>(std::lround(iy - ir * std::sin(from))));
  s.AngleArc(ix, iy, ir, static_cast<float>(DegreesByDegreeOf(from, kPi)),
              static_cast<float>(DegreesByDegreeOf(sweep, kPi)));
}

}  // namespace

void SketchPrintAt(Surface& s, double x, double y, const std::string& text) {
  s.SetCurrentX(x);
  s.SetCurrentY(y);
  s.Print(text);
}

void sketch_picture_start(Surface& s, bool bold) {
  s.SetAutoRedraw(true);
  FontSpec font;
  font.name = "MS ゴジック";
  font.height = 16;  // 12 points
  font.weight = bold ? 700 : 400;
  s.SetFont(font);
  s.SetForeColor(kBlack);
}

void SetumeiScale(Surface& s, double haba, double k, double ratio) {
  const double w = std::floor(std::abs(haba));
  const double hs = std::floor(ratio * w);
  if (k == 0) k = 1;
  const double left = -std::floor(w / 50 + w / k);
  const double top = std::ceil(hs / 50 + hs / k);
  if (w <= 0 || hs <= 0) return;  // no coordinate system to give an empty picture
  s.Scale(left, top, left + w, top - hs);
}

void SetumeiZuPrint(Surface& s, const SketchState& z, double ratio) {
  s.Cls();
  SetumeiScale(s, z.SetumeiHaba, z.SetumeiYohaku, ratio);
  const int text_colour = s.ForeColor();
  const int last = std::min(z.SetumeiTenKazu, kSketchPoints - 1);
  for (int i = 1; i <= last; ++i) {
    s.SetDrawStyle(static_cast<int>(RoundHalfEven(z.SetumeiSenSyurui[i])));
    const double x0 = z.SetumeiX[i - 1], y0 = z.SetumeiY[i - 1];
    if (z.SetumeiIdou[i] == SetumeiIdou::Move) {
      s.Line(x0, y0, z.SetumeiX[i], z.SetumeiY[i], kBlack);
    } else if (z.SetumeiHankei[i] == 0) {
      s.Line(x0, y0, z.SetumeiX[i], z.SetumeiY[i], step_colour(z.SetumeiIro[i]));
    } else {
      const double r = z.SetumeiHankei[i];
      const double a0 = z.SetumeiKaishiKaku[i];
      const double cx = x0 - r * std::cos(a0), cy = y0 - r * std::sin(a0);
      const double st = in_turn(a0);
      double sw = z.SetumeiEnkoKaku[i];
      if (!std::isfinite(sw)) sw = 0;
      if (sw > kTwoPi) sw = kTwoPi;
      if (sw < -kTwoPi) sw = -kTwoPi;
      s.SetForeColor(kYellow);
      if (sw < 0 && st + sw < 0) {
        arc(s, cx, cy, r, st + sw + kTwoPi, kTwoPi);
        arc(s, cx, cy, r, 0, st);
      } else if (sw < 0) {
        arc(s, cx, cy, r, st + sw, st);
      } else if (st + sw > kTwoPi) {
        arc(s, cx, cy, r, st, kTwoPi);
        arc(s, cx, cy, r, 0, st + sw - kTwoPi);
      } else {
        arc(s, cx, cy, r, st, st + sw);
      }
      s.SetForeColor(text_colour);
    }
    s.SetDrawStyle(kDrawStyleSolid);
  }
}

void SetumeiMojiPrint(Surface& s, const SketchState& z) {
  const double e = z.SetumeiHojoNagasa;
  for (int i = 0; i < kSketchPoints && !z.SetumeiMojiRetu[i].empty(); ++i) {
    const double t = RadiansByDegreeOf(z.SetumeiMojiKakudo[i], kPi);
    const double l = z.SetumeiHikidasi[i];
    const double x1 = z.SetumeiMojiX1[i], y1 = z.SetumeiMojiY1[i];
    const double x2 = z.SetumeiMojiX2[i], y2 = z.SetumeiMojiY2[i];
    const double ux = std::cos(t), uy = std::sin(t);
    if (l == 0 && x2 != kSketchNoSecondPoint) {
      s.Line(x1, y1, x1 + e * ux, y1 + e * uy, kCyan);
      s.Line(x2, y2, x2 + e * ux, y2 + e * uy, kCyan);
      s.Line(x1 + (e - 5) * ux, y1 + (e - 5) * uy, x2 + (e - 5) * ux, y2 + (e - 5) * uy, kCyan);
      s.SetForeColor(kMagenta);  // for this label and every one after it
      SketchPrintAt(s, (x1 + x2) / 2 + e * ux, (y1 + y2) / 2 + e * uy, z.SetumeiMojiRetu[i]);
    } else if (l == 0) {
      SketchPrintAt(s, x1, y1, z.SetumeiMojiRetu[i]);
    } else {
      const double p = t + RadiansByDegreeOf(z.SetumeiHikidasiKaku[i], kPi);
      s.Line(x1, y1, x1 + l * ux, y1 + l * uy, kCyan);
      s.Line(x1, y1, x1 + l * std::cos(p), y1 + l * std::sin(p), kCyan);
      SketchPrintAt(s, x1 + l / 1.5 * std::cos(p), y1 + l / 1.5 * std::sin(p),
                    z.SetumeiMojiRetu[i]);
    }
  }
}

void SetumeiZuClear(SketchState& z) {
  for (int i = 0; i < kSketchPoints; ++i) {
    z.SetumeiMojiX1[i] = z.SetumeiMojiY1[i] = z.SetumeiMojiX2[i] = z.SetumeiMojiY2[i] = 0;
    z.SetumeiMojiKakudo[i] = z.SetumeiHikidasi[i] = 0;
    z.SetumeiMojiRetu[i].clear();
    z.SetumeiSenSyurui[i] = kDrawStyleSolid;
  }
}

void SetumeiMenuClear(Surface& s, SketchState& z) {
  s.Cls();
  for (int i = 0; i < kSketchPoints; ++i) {
    z.SetumeiX[i] = z.SetumeiY[i] = z.SetumeiIdou[i] = z.SetumeiHankei[i] = 0;
    z.SetumeiKaishiKaku[i] = z.SetumeiEnkoKaku[i] = z.SetumeiIro[i] = 0;
  }
  for (int i = 0; i <= 20; ++i) {
    z.SetumeiMojiX1[i] = z.SetumeiMojiY1[i] = z.SetumeiMojiX2[i] = z.SetumeiMojiY2[i] = 0;
    z.SetumeiMojiKakudo[i] = z.SetumeiHikidasi[i] = 0;
    z.SetumeiMojiRetu[i].clear();
  }
}

void SetumeiDaen(Surface& s, double cx, double cy, double r, double aspect, int colour) {
  constexpr int kSteps = 96;
  double px = cx + r, py = cy;
  for (int k = 1; k <= kSteps; ++k) {
    const double a = kTwoPi * k / kSteps;
    const double x = cx + r * std::cos(a), y = cy + r * aspect * std::sin(a);
    s.Line(px, py, x, y, colour);
    px = x;
    py = y;
  }
}

}  // namespace vn
