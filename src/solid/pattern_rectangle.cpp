#include "solid/pattern_rectangle.h"

#include <cmath>

#include "state/form1.h"
#include "base/numeric.h"
#include "kernel/vec.h"
#include "model/geometry.h"
#include "platform/controls.h"

namespace vn {

namespace {

constexpr std::size_t kPoints = 100;  // point 99 holds the far corner of the box
constexpr double kConverged = 0.000001;
constexpr const char* kTooThick = "厚みが大き過ぎて四角形に入りません";

float single(double v) { return static_cast<float>(v); }

void put(Form1& f, std::size_t k, double x, double y) {
  f.Pick3DTen[3 * k] = x;
  f.Pick3DTen[3 * k + 1] = y;
  f.Pick3DTen[3 * k + 2] = 0;
}

// Pattern p's five points in the box's own frame, turned by g and moved to the origin.
void place(Form1& f, std::size_t p, const Vec2 (&local)[5], double g, float x0, float y0) {
  for (std::size_t k = 0; k < 5; ++k) {
    const double x = local[k].x, y = local[k].y;
    put(f, 5 * p + k, x * std::cos(g) - y * std::sin(g) + x0,
        single(x * std::sin(g) + y * std::cos(g) + y0));
  }
}

// The board's angle for patterns 0 and 1: the board from the origin across to the far side,
// its thickness below it, meeting the box's top at the height that fits. False when the
// thickness grows beyond the distance to the corner it must reach, where no board fits.
bool board_angle(double w, double h, double t, int p, double& th) {
  double v = h;
  th = 0;
  for (int n = 0; n < 100; ++n) {
    const double phi = Atn2(v, w);
    const double rho = std::sqrt(v * v + w * w);
    if (std::fabs(t) > rho) return false;
    th = single(ArcSin(t / rho) + phi);
    const double g = v + (2 - p) * t * std::cos(th) - h;
    if (g < kConverged) break;
    v -= g;
  }
  return true;
}

// No candidates: the count 0 and the point list erased.
void no_patterns(Form1& f) {
  f.PaternKouhoKazu = 0;
  f.Pick3DTen.assign(f.Pick3DTen.size(), 0.0);
}

}  // namespace

bool TenGunIdouKaiten(Form1& f) {
  if (f.Pick3DTen.size() < 3 * kPoints) f.Pick3DTen.resize(3 * kPoints, 0.0);
  const double X = single(BoxNumber(f.Textx));
  const double Y = BoxNumber(f.Texty);
  const double t = BoxNumber(f.textk);
  if (X == 0 || Y == 0 || t == 0) {
    no_patterns(f);
    return true;
  }
  const double ox = f.Pick3DTen[0], oy = f.Pick3DTen[1];
  const float x0 = single(ox), y0 = single(oy);

  // The turn that brings the box into the first quadrant, so that the origin stays the
  // clicked corner whichever way the box reaches.
  double g = 0;
  if (X >= 0 && Y > 0) g = 0;
  else if (X < 0 && Y > 0) g = kPi / 2;
  else if (X < 0 && Y < 0) g = kPi;
  else g = -kPi / 2;
  const double W = single(X * std::cos(g) + Y * std::sin(g));
  const double H = -X * std::sin(g) + Y * std::cos(g);

  // A board thicker than the box's diagonal fits no way across it.
  double angles[2] = {};
  for (int p = 0; p <= 1; ++p) {
    if (!board_angle(W, H, t, p, angles[p])) {
      no_patterns(f);
      f.PaternKouhoNo = 0;
      f.Text1->SetText(kTooThick);
      return false;
    }
  }
  put(f, 99, ox + X, oy + Y);

  for (int p = 0; p <= 1; ++p) {
    f.PaternKouhoNo = p;
    const double th = angles[p];
    const double s = t * std::sin(th), c = t * std::cos(th);
    const Vec2 local[5] = {
        {0, 0}, {s, -c}, {W, p == 0 ? H - 2 * c : H - c}, {W - s, p == 0 ? H - c : H}, {0, 0}};
    place(f, static_cast<std::size_t>(p), local, g, x0, y0);
  }

  f.PaternKouhoNo = 2;
  {
    double v = H, th = 0;
    for (int n = 0; n < 100; ++n) {
      th = single(Atn2(v, W));
      const double gap = v + t * std::cos(th) - H;
      if (gap < kConverged) break;
      v -= gap;
    }
    const double s = t * std::sin(th), c = t * std::cos(th), rise = W * std::tan(th);
    const Vec2 local[5] = {{0, 0}, {W, rise}, {W - s, rise + c}, {-s, c}, {0, 0}};
    place(f, 2, local, g, x0, y0);
  }

  // Pattern 3: pattern 0 shifted by one thickness across the board.
  const double dx = f.Pick3DTen[0] - f.Pick3DTen[3], dy = f.Pick3DTen[1] - f.Pick3DTen[4];
  for (std::size_t k = 0; k < 5; ++k)
    put(f, 15 + k, f.Pick3DTen[3 * k] + dx, f.Pick3DTen[3 * k + 1] + dy);

  const double a = single(Atn2(H, W));
  const double s = t * std::sin(a), c = t * std::cos(a);
  f.PaternKouhoNo = 4;
  {
    const Vec2 local[5] = {{0, 0}, {s, -c}, {W + s, H - c}, {W, H}, {0, 0}};
    place(f, 4, local, g, x0, y0);
  }
  f.PaternKouhoNo = 5;
  {
    const Vec2 local[5] = {{0, 0}, {W, H}, {W - s, H + c}, {-s, c}, {0, 0}};
    place(f, 5, local, g, x0, y0);
  }
  f.PaternKouhoKazu = 6;
  f.PaternKouhoNo = 0;
  return true;
}

}  // namespace vn
