#include "geometry/curves.h"

#include <cmath>
#include <vector>

#include "base/stored_flag.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "geometry/dxf_spline.h"
#include "geometry/spline.h"
#include "geometry/circles.h"
#include "model/line_intersections.h"
#include "kernel/vec.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/point_markers.h"
#include "state/pen_set.h"

namespace vn {

namespace {

constexpr int kMaxPassingPoints = 100;
constexpr const char* kTooManyPoints = "つうかてんは１００以下の事";
constexpr const char* kTooFewPoints = "通過点は４個以上の事";

Vec2 mid(const Vec2& a, const Vec2& b) { return Vec2{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

int count_of(const Form1& f) { return f.TsukatenKazu > 0 ? f.TsukatenKazu : 0; }

std::vector<Vec2> passing_points(const Form1& f) {
  std::vector<Vec2> p(static_cast<std::size_t>(count_of(f)));
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i] = Vec2{f.BatuTenX[static_cast<long long>(i)], f.BatuTenY[static_cast<long long>(i)]};
  return p;
}

bool closed_set(const std::vector<Vec2>& p) {
  return !p.empty() && std::fabs(p.back().x - p[0].x) < 1e-6 &&
         std::fabs(p.back().y - p[0].y) < 1e-6;
}

void message(Form1& f, const char* text) {
  if (f.ui != nullptr) f.ui->MsgBox(text);
}

void piece(Form1& f, const Vec2& a, const Vec2& b, const Vec2& c) { quadratic_piece(f, a, b, c); }

// The uniform cubic B-spline basis at distance u from a knot.
double basis(double u) {
  if (u < 1) return (3 * u * u * u - 6 * u * u + 4) / 6;
  if (u < 2) return (2 - u) * (2 - u) * (2 - u) / 6;
  return 0;
}

}  // namespace

void TsukatenKyokusen(Form1& f) {
  if (f.TsukatenKazu < 2) return;
  const double k = BoxNumber(f.Textx);
  if (k == 2) TsukatenBezier(f);
  else if (k == 3) TsukatenBSplineEnko(f);
  else if (k == 4) TsukatenYSpline(f);
  else if (k == 5) TsukatenLagrange(f);
  else if (k == 1) TsukatenSpline(f);
}

void TsukatenSpline(Form1& f) {
  if (f.TsukatenKazu < 3) return;
  SplineTenSet(f);
  // A point repeated at once gives a zero chord, on which no spline can be laid: the repeat is
  // dropped and the curve goes through the distinct points.
  std::size_t n = 0;
  const std::size_t total = f.SplineX.size() - 1;
  for (std::size_t i = 0; i < total; ++i) {
    if (n > 0 && f.SplineX[i] == f.SplineX[n - 1] && f.SplineY[i] == f.SplineY[n - 1]) continue;
    f.SplineX[n] = f.SplineX[i];
    f.SplineY[n] = f.SplineY[i];
    ++n;
  }
  if (n < 3) {
    BatuTenClear(f);
    return;
  }
  for (std::vector<double>* v : {&f.SplineX, &f.SplineY, &f.SplineT, &f.SplineZX, &f.SplineZY})
    v->resize(n + 1, 0.0);
  f.SplineX[n] = 0;
  f.SplineY[n] = 0;
  SplineHokan(f, 20);
}

void TsukatenBSplineEnko(Form1& f) {
  f.HokanTenKazu = 0;
  const int n = count_of(f);
  if (n > kMaxPassingPoints) {
    BatuTenClear(f);
    return;
  }
  const std::vector<Vec2> p = passing_points(f);
  BatuTenClear(f);
  if (n == 0) return;
  const bool closed = closed_set(p);
  // A closed set needs three points before its repeated end.
  if (closed && n < 3) return;
  // Control points P(-2) .. P(n+1), held from index 0.
  std::vector<Vec2> c(static_cast<std::size_t>(n + 4));
  for (int j = -2; j <= n + 1; ++j) {
    Vec2 q;
    if (closed) {
      if (j == -2) q = p[static_cast<std::size_t>(n - 3)];
      else if (j == -1) q = p[static_cast<std::size_t>(n - 2)];
      else if (j == n) q = p[1];
      else if (j == n + 1) q = p[2 % static_cast<std::size_t>(n)];
      else q = p[static_cast<std::size_t>(j)];
    } else {
      q = j <= 0 ? p[0]
                 : (j >= n ? p[static_cast<std::size_t>(n - 1)] : p[static_cast<std::size_t>(j)]);
    }
    c[static_cast<std::size_t>(j + 2)] = q;
  }
  for (double s = -1; s <= n; s += 0.1) {
    double x = 0, y = 0;
    for (int j = -2; j <= n + 1; ++j) {
      const double b = basis(std::fabs(s - j));
      x += c[static_cast<std::size_t>(j + 2)].x * b;
      y += c[static_cast<std::size_t>(j + 2)].y * b;
    }
    add_sample(f, x, y);
  }
  store_sample_chain(f);
}

void TsukatenYSpline(Form1& f) {
  f.HokanTenKazu = 0;
  const int n = count_of(f);
  if (n > kMaxPassingPoints) {
    BatuTenClear(f);
    message(f, kTooManyPoints);
    return;
  }
  if (n < 4) {
    BatuTenClear(f);
    message(f, kTooFewPoints);
    return;
  }
  const std::vector<Vec2> p = passing_points(f);
  BatuTenClear(f);
  const std::size_t m = static_cast<std::size_t>(n);
  std::vector<double> h(m, 0.0), D(m, 0.0), r(m, 0.0), mu(m, 0.0), ze(m, 0.0);
  std::vector<double> b(m, 0.0), c(m, 0.0), d(m, 0.0);
  for (std::size_t i = 0; i + 1 < m; ++i) h[i] = p[i + 1].x - p[i].x;
  for (std::size_t i = 1; i + 1 < m; ++i) D[i] = 2 * (h[i - 1] + h[i]);
  for (std::size_t i = 1; i + 1 < m; ++i)
    if (h[i] != 0 && h[i - 1] != 0)
      r[i] = 3 * ((p[i + 1].y - p[i].y) / h[i] - (p[i].y - p[i - 1].y) / h[i - 1]);
  if (D[1] != 0) {
    mu[1] = h[1] / D[1];
    ze[1] = r[1] / D[1];
  }
  for (std::size_t i = 2; i + 3 <= m; ++i) {
    const double L = D[i] - mu[i - 1] * h[i - 1];
    if (L != 0) mu[i] = h[i] / L;
  }
  for (std::size_t i = 2; i + 2 <= m; ++i) {
    const double L = D[i] - mu[i - 1] * h[i - 1];
    if (L != 0) ze[i] = (r[i] - ze[i - 1] * h[i - 1]) / L;
  }
  c[0] = 0;
  c[m - 1] = 0;
  c[m - 2] = ze[m - 2];
  for (std::size_t i = m - 3; i >= 1; --i) c[i] = ze[i] - mu[i] * c[i + 1];
  for (std::size_t i = 0; i + 1 < m; ++i) {
    if (h[i] == 0) continue;
    b[i] = (p[i + 1].y - p[i].y) / h[i] - h[i] * (2 * c[i] + c[i + 1]) / 3;
    d[i] = (c[i + 1] - c[i]) / (3 * h[i]);
  }
  for (std::size_t i = 0; i + 1 < m; ++i)
    for (double t = 0; t <= 0.95; t += 0.03) {
      const double u = t * h[i];
      add_sample(f, p[i].x + u, p[i].y + b[i] * u + c[i] * u * u + d[i] * u * u * u);
    }
  add_sample(f, p[m - 1].x, p[m - 1].y);
  store_sample_chain(f);
}

void TsukatenLagrange(Form1& f) {
  f.HokanTenKazu = 0;
  const std::vector<Vec2> p = passing_points(f);
  // Two points of one x have no polynomial y(x) through them: refused before the markers go,
  // so that a point can be taken back and the curve drawn.
  if (p.size() <= static_cast<std::size_t>(kMaxPassingPoints)) {
    for (std::size_t k = 0; k < p.size(); ++k)
      for (std::size_t j = k + 1; j < p.size(); ++j)
        if (p[k].x == p[j].x) {
          message(f, kLagrangeEqualX);
          return;
        }
  }
  BatuTenClear(f);
  if (p.size() > static_cast<std::size_t>(kMaxPassingPoints)) {
    message(f, kTooManyPoints);
    return;
  }
  if (p.empty()) return;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (double t = 0; t <= 0.95; t += 0.01) {
      const double x = p[i].x + t * (p[i + 1].x - p[i].x);
      double y = 0;
      for (std::size_t k = 0; k < n; ++k) {
        double num = 1, den = 1;
        for (std::size_t j = 0; j < n; ++j) {
          if (j == k) continue;
          num *= x - p[j].x;
          den *= p[k].x - p[j].x;
        }
        y += p[k].y * Divide(num, den);
      }
      add_sample(f, x, y);
    }
  add_sample(f, p[n - 1].x, p[n - 1].y);
  BatuTenClear(f);
  store_sample_chain(f);
}

void TsukatenBezier(Form1& f) {
  const int n = count_of(f);
  if (n < 3 || n > kMaxPassingPoints) {
    BatuTenClear(f);
    return;
  }
  const std::vector<Vec2> p = passing_points(f);
  BatuTenClear(f);
  const std::size_t m = p.size();
  if (closed_set(p)) {
    if (m < 4) return;
    const Vec2 m0 = mid(p[0], p[1]);
    Vec2 a = m0;
    for (std::size_t e = 0; e + 3 <= m; ++e) {
      const Vec2 next = mid(p[e + 1], p[e + 2]);
      piece(f, a, p[e + 1], next);
      a = next;
    }
    piece(f, a, p[m - 1], m0);
    return;
  }
  if (m == 3) {
    piece(f, p[0], p[1], p[2]);
    return;
  }
  Vec2 a = p[0];
  for (std::size_t e = 0; e + 4 <= m; ++e) {
    const Vec2 next = mid(p[e + 1], p[e + 2]);
    piece(f, a, p[e + 1], next);
    a = next;
  }
  piece(f, a, p[m - 2], p[m - 1]);
}

void quadratic_piece(Form1& f, const Vec2& a, const Vec2& b, const Vec2& c) {
  f.NijiX0 = a.x;
  f.NijiY0 = a.y;
  f.NijiX1 = b.x;
  f.NijiY1 = b.y;
  f.NijiX2 = c.x;
  f.NijiY2 = c.y;
  NijiKyokusenStock(f);
}

void NijiKyokusenStock(Form1& f) {
  double sx[21] = {0}, sy[21] = {0};
  f.PenX1 = f.NijiX0;
  f.PenY1 = f.NijiY0;
  float t = 0;
  sx[0] = f.NijiX0;
  sy[0] = f.NijiY0;
  int k = 0;
  do {
    t = static_cast<float>(static_cast<double>(t) + 0.1);
    ++k;
    const double u = t;
    const double x = (1 - u) * (1 - u) * f.NijiX0 + 2 * (1 - u) * u * f.NijiX1 + u * u * f.NijiX2;
    const double y = (1 - u) * (1 - u) * f.NijiY0 + 2 * (1 - u) * u * f.NijiY1 + u * u * f.NijiY2;
    f.MugenSenFlag = MugenSenFlag::Ordinary;
    f.PenX1 = f.PenX2 = x;
    f.PenY1 = f.PenY2 = y;
    sx[k] = x;
    sy[k] = y;
  } while (!(t > 1) && k < 20);
  f.BatuTenX[0] = sx[0];
  f.BatuTenY[0] = sy[0];
  for (int j = 1; j + 1 <= k; j += 2) {
    f.BatuTenX[1] = sx[j];
    f.BatuTenY[1] = sy[j];
    SantenEnko(f, sx[j + 1], sy[j + 1]);
    if (f.SantenEnkoNG == StoredFlag::On) {
      set_pen_line(f, f.BatuTenX[0], f.BatuTenY[0], sx[j + 1], sy[j + 1]);
      f.MugenSenFlag = MugenSenFlag::Ordinary;
      SenStock(f);
    }
    f.BatuTenX[0] = sx[j + 1];
    f.BatuTenY[0] = sy[j + 1];
  }
}

void DxfSplineTsukaten(Form1& f, const std::vector<double>& x, const std::vector<double>& y,
                       bool from_control_points) {
  const std::size_t n = std::min(x.size(), y.size());
  // The passing points live in the marker slots: a spline of more points than they hold is
  // left out rather than cut short.
  if (n > static_cast<std::size_t>(f.BatuTenX.Upper())) return;
  BatuTenClear(f);
  for (std::size_t i = 0; i < n; ++i) {
    f.BatuTenX[static_cast<long long>(i)] = x[i];
    f.BatuTenY[static_cast<long long>(i)] = y[i];
  }
  f.TsukatenKazu = static_cast<std::int16_t>(n);
  if (from_control_points) TsukatenBSplineEnko(f);
  else TsukatenSpline(f);
}

}  // namespace vn
