// A loaded main window for the ellipse, curve and text-stroke tests, with helpers that mark
// passing points and read back the stored arcs and lines.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/command_window.h"
#include "state/form1.h"
#include "platform/controls.h"

namespace vn::test {

struct StoredArc {
  double cx, cy, r, a0, a1;
};
struct StoredLine {
  double x1, y1, x2, y2;
};

inline std::vector<StoredArc> arcs_of(const Form1& f) {
  std::vector<StoredArc> out;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] != kJoutaiErased)
      out.push_back({f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i]});
  return out;
}
inline std::vector<StoredLine> lines_of(const Form1& f) {
  std::vector<StoredLine> out;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] != kJoutaiErased)
      out.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
  return out;
}

// Whether the angle a (degrees) lies on the counter-clockwise sweep from a0 to a1.
inline bool in_sweep(double a, double a0, double a1, double tol = 1e-7) {
  auto norm = [](double v) {
    v = std::fmod(v, 360.0);
    return v < 0 ? v + 360 : v;
  };
  const double s = norm(a1 - a0), p = norm(a - a0);
  return p <= s + tol || p >= 360 - tol;
}

// Distance from (x, y) to the nearest stored arc or line.
inline double distance_to_drawing(const Form1& f, double x, double y) {
  double best = 1e300;
  for (const StoredArc& a : arcs_of(f)) {
    const double ang = std::atan2(y - a.cy, x - a.cx) * 180 / 3.14159265358979;
    if (in_sweep(ang, a.a0, a.a1, 1e-3))
      best = std::min(best, std::fabs(std::hypot(x - a.cx, y - a.cy) - a.r));
    for (double e : {a.a0, a.a1}) {
      const double ex = a.cx + a.r * std::cos(e * 3.14159265358979 / 180);
      const double ey = a.cy + a.r * std::sin(e * 3.14159265358979 / 180);
      best = std::min(best, std::hypot(x - ex, y - ey));
    }
  }
  for (const StoredLine& l : lines_of(f)) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - l.x1) * dx + (y - l.y1) * dy) / len2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    best = std::min(best, std::hypot(x - (l.x1 + t * dx), y - (l.y1 + t * dy)));
  }
  return best;
}

class CurveWindow : public testing::Test {
 protected:
  CommandWindow w;
  Form1& f = *w.f;

  void SetBox(TextBox* box, const std::string& text) { box->SetText(text); }
  // Marks passing points the way the curve command's clicks do.
  void Mark(const std::vector<std::pair<double, double>>& pts) {
    for (const auto& [x, y] : pts) {
      BatuTenStockPoint(x, y);
      ++f.TsukatenKazu;
    }
  }
  void BatuTenStockPoint(double x, double y);
  int Markers() const {
    int n = 0;
    for (int k = 0; k <= 1000; ++k) n += f.BatuTenFlag[k] == BatuTenFlag::InUse ? 1 : 0;
    return n;
  }
};

}  // namespace vn::test
