#include "geometry/spline.h"

#include <cmath>

#include "base/stored_flag.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "files/dxf/dxf.h"
#include "geometry/circles.h"
#include "model/line_intersections.h"
#include "state/pen_set.h"
#include "model/stores.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/point_markers.h"

namespace vn {

namespace {

// n points in arrays of n + 1 entries.
std::size_t points_of(const std::vector<double>& v) { return v.empty() ? 0 : v.size() - 1; }

bool closed_curve(const std::vector<double>& x, const std::vector<double>& y, std::size_t n) {
  return n >= 1 && std::fabs(x[n - 1] - x[0]) < 1e-6 && std::fabs(y[n - 1] - y[0]) < 1e-6;
}

void parameters(std::vector<double>& t, const std::vector<double>& x,
                const std::vector<double>& y) {
  const std::size_t n = points_of(x);
  if (n == 0) return;
  t[0] = 0;
  for (std::size_t i = 1; i < n; ++i)
    t[i] = t[i - 1] + std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]);
  for (std::size_t i = 1; i < n; ++i) t[i] = Divide(t[i], t[n - 1]);
}

// Bisection for the interval [t[i], t[i+1]] holding tau, and the cubic on it.
double evaluate(double tau, const std::vector<double>& t, const std::vector<double>& f,
                const std::vector<double>& z) {
  const std::size_t n = points_of(t);
  if (n < 2) RaiseError(kErrIndexOutOfRange);
  std::size_t lo = 0, hi = n - 1;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (t[mid] >= tau) hi = mid;
    else lo = mid + 1;
  }
  const std::size_t i = lo > 0 ? lo - 1 : 0;
  const double h = t[i + 1] - t[i];
  const double e = tau - t[i];
  return e * (Divide(f[i + 1] - f[i], h) - h * (2 * z[i] + z[i + 1]) +
              e * (Divide(e * (z[i + 1] - z[i]), h) + 3 * z[i])) +
         f[i];
}

double guarded(Form1& f,
               double (*fn)(double&, const std::vector<double>&, const std::vector<double>&,
                            const std::vector<double>&),
               double& tau, const std::vector<double>& t, const std::vector<double>& v,
               const std::vector<double>& z) {
  double value = 0;
  RunUnderErrorTrap(f.ui, ErrorBox::Description(), [&] { value = fn(tau, t, v, z); });
  return value;
}

double natural_at(double& tau, const std::vector<double>& t, const std::vector<double>& f,
                  const std::vector<double>& z) {
  return SplineShizenChi(tau, t, f, z);
}

void store_line(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  if (f.DxfStockMode == DxfStockMode::Reading) DxfSenStock(f);
  else SenStock(f);
}

}  // namespace

void SplineTenSet(Form1& f) {
  const std::size_t n = f.TsukatenKazu > 0 ? static_cast<std::size_t>(f.TsukatenKazu) : 0;
  for (std::vector<double>* v : {&f.SplineX, &f.SplineY, &f.SplineT, &f.SplineZX, &f.SplineZY})
    v->assign(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    f.SplineX[i] = f.BatuTenX[static_cast<long long>(i)];
    f.SplineY[i] = f.BatuTenY[static_cast<long long>(i)];
  }
}

void SplineShizenTable(const std::vector<double>& t, const std::vector<double>& f,
                       std::vector<double>& z) {
  const std::size_t n = points_of(t);
  if (n < 3) RaiseError(kErrIndexOutOfRange);
  std::vector<double> h(n + 1, 0.0), d(n + 1, 0.0);
  z[0] = 0;
  z[n - 1] = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    h[i] = t[i + 1] - t[i];
    d[i + 1] = Divide(f[i + 1] - f[i], h[i]);
  }
  z[1] = d[2] - d[1] - h[0] * z[0];
  d[1] = 2 * (t[2] - t[0]);
  for (std::size_t i = 1; i + 2 < n; ++i) {
    const double q = Divide(h[i], d[i]);
    z[i + 1] = d[i + 2] - d[i + 1] - z[i] * q;
    d[i + 1] = 2 * (t[i + 2] - t[i]) - h[i] * q;
  }
  z[n - 2] = z[n - 2] - h[n - 2] * z[n - 1];
  for (std::size_t i = n - 2; i >= 1; --i) z[i] = Divide(z[i] - h[i] * z[i + 1], d[i]);
}

void SplineShuukiTable(const std::vector<double>& t, const std::vector<double>& f,
                       std::vector<double>& z) {
  const std::size_t n = points_of(t);
  if (n < 3) RaiseError(kErrIndexOutOfRange);
  std::vector<double> h(n + 1, 0.0), d(n + 1, 0.0), w(n + 1, 0.0);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    h[i] = t[i + 1] - t[i];
    w[i] = Divide(f[i + 1] - f[i], h[i]);
  }
  w[n - 1] = w[0];
  for (std::size_t i = 1; i + 1 < n; ++i) d[i] = 2 * (t[i + 1] - t[i - 1]);
  d[n - 1] = 2 * (h[n - 2] + h[0]);
  for (std::size_t i = 1; i < n; ++i) z[i] = w[i] - w[i - 1];
  w[1] = h[0];
  w[n - 2] = h[n - 2];
  w[n - 1] = d[n - 1];
  for (std::size_t i = 2; i + 3 <= n; ++i) w[i] = 0;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const double q = Divide(h[i], d[i]);
    z[i + 1] = z[i + 1] - z[i] * q;
    d[i + 1] = d[i + 1] - h[i] * q;
    w[i + 1] = w[i + 1] - w[i] * q;
  }
  w[0] = w[n - 1];
  z[0] = z[n - 1];
  for (std::size_t k = n - 2; k-- > 0;) {  // i = n - 3 down to 0
    const double q = Divide(h[k], d[k + 1]);
    z[k] = z[k] - z[k + 1] * q;
    w[k] = w[k] - w[k + 1] * q;
  }
  const double q = Divide(z[0], w[0]);
  z[0] = q;
  z[n - 1] = q;
  for (std::size_t i = 1; i + 1 < n; ++i) z[i] = Divide(z[i] - w[i] * q, d[i]);
}

namespace {

using SplineTable = void (*)(const std::vector<double>&, const std::vector<double>&,
                             std::vector<double>&);

// The parameters of the points, then the table of each coordinate.
void both_tables(SplineTable table, std::vector<double>& t, const std::vector<double>& x,
                 const std::vector<double>& y, std::vector<double>& zx, std::vector<double>& zy) {
  parameters(t, x, y);
  table(t, x, zx);
  table(t, y, zy);
}

}  // namespace

void SplineShuukiKeisan(std::vector<double>& t, const std::vector<double>& x,
                        const std::vector<double>& y, std::vector<double>& zx,
                        std::vector<double>& zy) {
  both_tables(SplineShuukiTable, t, x, y, zx, zy);
}

void SplineShizenKeisan(std::vector<double>& t, const std::vector<double>& x,
                        const std::vector<double>& y, std::vector<double>& zx,
                        std::vector<double>& zy) {
  both_tables(SplineShizenTable, t, x, y, zx, zy);
}

double SplineShizenChi(double tau, const std::vector<double>& t, const std::vector<double>& f,
                       const std::vector<double>& z) {
  return evaluate(tau, t, f, z);
}

double SplineShuukiChi(double& tau, const std::vector<double>& t, const std::vector<double>& f,
                       const std::vector<double>& z) {
  const std::size_t n = points_of(t);
  if (n < 2) RaiseError(kErrIndexOutOfRange);
  const double p = t[n - 1] - t[0];
  if (!(p > 0)) RaiseError(kErrDivisionByZero);
  while (tau > t[n - 1]) tau -= p;
  while (tau < t[0]) tau += p;
  return evaluate(tau, t, f, z);
}

void add_sample(Form1& f, double x, double y) {
  ++f.HokanTenKazu;
  f.HokanTenX.Redim(f.HokanTenKazu + 5);
  f.HokanTenY.Redim(f.HokanTenKazu + 5);
  f.HokanTenX[f.HokanTenKazu] = x;
  f.HokanTenY[f.HokanTenKazu] = y;
}

void SplineHokan(Form1& f, std::uint8_t a) {
  f.HokanTenKazu = 0;
  const std::size_t n = points_of(f.SplineX);
  const bool in3d = f.RittaiMode != RittaiMode::Off;
  const long m =
      in3d ? static_cast<long>(f.Kyokusen3DTensu) - 1 : static_cast<long>(a) * static_cast<long>(n);
  const bool closed = closed_curve(f.SplineX, f.SplineY, n);
  // A failing step is passed over and the sampling goes on with what it has.
  RunUnderErrorTrap(nullptr, ErrorBox::Silent(), [&] {
    if (closed) SplineShuukiKeisan(f.SplineT, f.SplineX, f.SplineY, f.SplineZX, f.SplineZY);
    else SplineShizenKeisan(f.SplineT, f.SplineX, f.SplineY, f.SplineZX, f.SplineZY);
  });
  if (m > 0) {
    const double step = 1.0 / static_cast<double>(m);
    for (long i = 0; i <= m; ++i) {
      double tx = static_cast<double>(i) * step, ty = tx;
      double x = 0, y = 0;
      if (closed) {
        x = guarded(f, SplineShuukiChi, tx, f.SplineT, f.SplineX, f.SplineZX);
        y = guarded(f, SplineShuukiChi, ty, f.SplineT, f.SplineY, f.SplineZY);
      } else {
        x = guarded(f, natural_at, tx, f.SplineT, f.SplineX, f.SplineZX);
        y = guarded(f, natural_at, ty, f.SplineT, f.SplineY, f.SplineZY);
      }
      add_sample(f, x, y);
    }
  }
  BatuTenClear(f);
  if (in3d) return;
  store_sample_chain(f);
}

void SplineHokan3D(Form1& f) {
  f.HokanTenKazu = 0;
  const std::size_t n = points_of(f.SplineX);
  const long m = static_cast<long>(f.Kyokusen3DTensu) - 1;
  const bool closed = closed_curve(f.SplineX, f.SplineY, n);
  if (closed) SplineShuukiKeisan(f.SplineT, f.SplineX, f.SplineY, f.SplineZX, f.SplineZY);
  else SplineShizenKeisan(f.SplineT, f.SplineX, f.SplineY, f.SplineZX, f.SplineZY);
  if (m <= 0) return;
  const double step = 1.0 / static_cast<double>(m);
  for (long i = 0; i <= m; ++i) {
    double tx = static_cast<double>(i) * step, ty = tx;
    if (closed) {
      const double x = SplineShuukiChi(tx, f.SplineT, f.SplineX, f.SplineZX);
      add_sample(f, x, SplineShuukiChi(ty, f.SplineT, f.SplineY, f.SplineZY));
    } else {
      const double x = SplineShizenChi(tx, f.SplineT, f.SplineX, f.SplineZX);
      add_sample(f, x, SplineShizenChi(ty, f.SplineT, f.SplineY, f.SplineZY));
    }
  }
}

void store_sample_chain(Form1& f) {
  const std::int32_t m = f.HokanTenKazu;
  BatuTenClear(f);
  if (m < 1) return;
  f.BatuTenX[0] = f.HokanTenX[1];
  f.BatuTenY[0] = f.HokanTenY[1];
  for (std::int32_t j = 2; j <= m - 1; j += 2) {
    f.BatuTenX[1] = f.HokanTenX[j];
    f.BatuTenY[1] = f.HokanTenY[j];
    const double x3 = f.HokanTenX[j + 1], y3 = f.HokanTenY[j + 1];
    SantenEnko(f, x3, y3);
    if (f.SantenEnkoNG == StoredFlag::On) store_line(f, f.BatuTenX[0], f.BatuTenY[0], x3, y3);
    f.BatuTenX[0] = x3;
    f.BatuTenY[0] = y3;
  }
  BatuTenClear(f);
  if (m >= 2 && m % 2 == 0)
    store_line(f, f.HokanTenX[m - 1], f.HokanTenY[m - 1], f.HokanTenX[m], f.HokanTenY[m]);
}

}  // namespace vn
