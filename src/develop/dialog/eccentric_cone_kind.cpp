// Kind 25 of the development dialog: the eccentric cone frustum, developed as one half. Its check
// leaves the half cone as points on the plate's mid-surface in the shared contour array, from
// which the generator unfolds the pattern and the 3D window draws the cone.
#include <cmath>
#include <cstdint>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "kernel/measure.h"
#include "state/form1.h"

namespace vn {

namespace {

double number(const TextBox* box) { return LeadingNumber(box->Text()); }

// The small diameter must stay below the large one.
bool small_not_below_large(const EnsuicutMemory&, const Form2Window& w) {
  return number(w.Txtsd) >= number(w.txtd);
}

// The boxes show what the last passed check handed over. The marking count is also the cone with
// the cut bottom's division count; half-diameters below 1 are refused.
const BoxRows<EnsuicutMemory>& hensui_rows() {
  using M = EnsuicutMemory;
  const ShowsHandedOver shown;
  static const BoxRows<M> k = {
      {kBoxSD, "SD 円錐小径", shown, {.low = 2}, &Form1::TenkaiSD},
      {kBoxD,
       "D  円錐大径",
       shown,
       {.low = 2, .refuses_with = small_not_below_large},
       &Form1::TenkaiD},
      {kBoxH, "H 円錐高さ", shown, {.low = 1}, &Form1::TenkaiH},
      DivisionRow<M>("罫書き数", {&M::Bun, shown}, {.counts = DivisionRange{0, 250}}),
      {kBoxU2, "u2 円錐変心量", shown, {}, &Form1::TenkaiU2},
      {kBoxT, "円錐の板厚 ", shown, {}, &Form1::TenkaiItaatu},
  };
  return k;
}

double atn2(double y, double x) { return angle_of(Vec2{x, y}); }

// A point of a rim of radius rho about (c, y0, 0) at the angle theta, moved by t at right angles
// to the generator through it, in the plane of that generator and the rim's radius. The apex
// stands h above the rim's plane and delta from its centre along +x.
GaikeiRecord rim_point(double theta, double rho, double c, double y0, double h, double delta,
                       double t) {
  const double beta = atn2(h, delta * std::sin(theta));
  const double v = rho - delta * std::cos(theta);
  const double s = std::sqrt(std::pow(delta * std::sin(theta), 2) + h * h);
  const double gamma = atn2(s, v);
  const double p = t * std::cos(gamma), q = t * std::sin(gamma);
  const double w = p * std::cos(beta);
  const double l = std::sqrt(w * w + q * q);
  const double psi = theta - atn2(w, q);
  GaikeiRecord r;
  r.X = c + rho * std::cos(theta) + l * std::cos(psi);
  r.Y = y0 + p * std::sin(beta);
  r.Z = rho * std::sin(theta) + l * std::sin(psi);
  return r;
}

// What a passed check leaves for the generator and the 3D window: the half cone as points on the
// plate's mid-surface in the shared contour array, and the division count of its rims.
void half_cone_points(Form1& f, const Form2Window& w) {
  const double big = number(w.txtd) / 2, small = number(w.Txtsd) / 2, h = number(w.txth);
  const double t = number(w.TxtT) / 2, e = number(w.txtu2);

  // Finer divisions for larger cones, so that the chords stay close to the rims.
  const int n = big < 500 ? 48 : big < 1000 ? 96 : big < 2000 ? 144 : 192;
  f.TenkaiU1 = TenkaiValue::Byte(static_cast<std::uint8_t>(n));
  f.GaikeiSenBangou = 2 * n - 2;

  const double apex_h = big * h / (big - small);
  const double apex_x = e * apex_h / h;
  const double step = kPi / n;
  const double phi0 = atn2(apex_h, big - apex_x), phi_pi = atn2(apex_h, big + apex_x);

  f.ImtoKazu = 2 * n + 2;
  f.ImtoTen.Fresh(2 * n + 2);
  auto put = [&](int i, double x, double y, double zz, int seg) {
    GaikeiRecord& r = f.ImtoTen[i];
    r.X = x, r.Y = y, r.Z = zz;
    r.SenBangou = seg;
  };
  put(0, big + t * std::sin(phi0), t * std::cos(phi0), 0, 0);
  put(1, small + e + t * std::sin(phi0), h + t * std::cos(phi0), 0, 0);
  int k = 0;
  for (int i = 1; i <= n; ++i) {
    const GaikeiRecord p = rim_point(i * step, small, e, h, apex_h - h, apex_x - e, t);
    ++k;
    put(i + 1, p.X, p.Y, p.Z, k);
  }
  f.ImtoTen[n + 1].SenBangou = 0;
  --k;
  put(n + 2, -big - t * std::sin(phi_pi), t * std::cos(phi_pi), 0, 0);
  for (int j = 1; j <= n - 1; ++j) {
    const GaikeiRecord p = rim_point((n - j) * step, big, 0, 0, apex_h, apex_x, t);
    ++k;
    put(n + 2 + j, p.X, p.Y, p.Z, k);
  }
  const GaikeiRecord& first = f.ImtoTen[0];
  put(2 * n + 2, first.X, first.Y, first.Z, 0);
}

}  // namespace

void mnuJougo_Click(Form1& f, Form2& d) {
  Surface& s = BeginKindSetUp(d, TenkaiSyurui::EccentricCone);

  // The two centre lines, of the large circle and of the shifted small one, then the frustum.
  SketchState& z = d.sketch;
  SketchPath path(z, 500, -240);
  path.line(500, -660, kDrawStyleDashDot);
  path.centre_lines({{550, -240, 550, -400}});
  path.move(477, -300);
  path.line(200, -600);
  path.line(800, -600);
  path.line(623, -300);
  path.line(477, -300);
  const SketchLabel labels[] = {
      Between("D", 800, -600, 200, -600, 270),
      Between("sd", 623, -300, 477, -300, 90),
      Between("H", 700, -600, 700, -300, 0),
      Between("u2", 550, -350, 500, -350, 90),
  };
  PrintKindSketch(d, s, 1800, labels);

  PrintInstructionLines(s, 100,
                        {"展開は半割である｡ ", "板厚が＋なら内径基準。板厚がーなら外径基準。"});
  s.Refresh();

  EndKindSetUp(&f, d, d.ensuicut, hensui_rows());
}

void HEnsuiCheck(Form1& f, Form2& d) {
  CheckKind(f, d, TenkaiSyurui::EccentricCone, d.ensuicut, hensui_rows(), half_cone_points);
}

double HEnsui3DHaba(const Form1& f) { return f.TenkaiD > f.TenkaiH ? f.TenkaiD : f.TenkaiH; }

}  // namespace vn
