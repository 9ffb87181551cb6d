// The true shape of a pipe's section by an inclined plate: the through hole that lets the pipe
// pass the plate, or the cover of the obliquely cut pipe end, centred on the drawing origin.
#include <cmath>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "develop/arc_chain.h"
#include "develop/development.h"
#include "interaction/value_boxes.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

double kept(double v, double scale) { return std::floor(v * scale + 0.5) / scale; }

}  // namespace

void EntouDanmenTenkaizu(Form1& f) {
  const double d = f.TenkaiD, h = f.TenkaiH, t = f.TenkaiItaatu;
  const double ts1 = std::tan(f.TenkaiS1), ts2 = std::tan(f.TenkaiS2);
  const int m = 2 * static_cast<int>(f.TenkaiBunkatu.Number());
  if (m < 4) return;
  // The angle between the pipe's axis and the plane, and the turn of the plane's steepest line.
  const double alpha = Atn2(ts1 * ts2, std::sqrt(ts1 * ts1 + ts2 * ts2));
  const double beta = -Atn2(ts1, ts2);
  const double sin_a = std::sin(alpha);
  const double centre_length = h / sin_a;
  const double step = kTwoPi / m;
  const bool hole = f.DanmenSyurui == DanmenSyurui::Hole;
  // The near half of a through hole lies lower by the plate's thickness along the pipe.
  const double e0 = hole ? t / std::tan(alpha) : 0;
  std::vector<Vec2> p(m + 1);
  for (int i = 0; i <= m; ++i) {
    const double e = hole && (4 * i <= m || 4 * i >= 3 * m) ? e0 : 0;
    const double u = d / 2 * std::sin(i * step);
    const double v = -(d / 2 * std::cos(i * step) / sin_a + e);
    p[i] = {u * std::cos(beta) - v * std::sin(beta), u * std::sin(beta) + v * std::cos(beta)};
  }
  f.PenIro = kMagenta;
  set_pen_line(f, p[0], p[m / 2]);
  SenStock(f);
  set_pen_line(f, p[m / 4], p[3 * m / 4]);
  SenStock(f);
  f.PenIro = kYellow;
  StoreArcChain(f, p);
  f.PenIro = kMagenta;
  const double y0 = d / 2 / sin_a + e0;
  set_pen_line(f, 0, y0, 0, -y0);
  SenStock(f);

  Text1Haba(f, 0.25);
  f.Text1->SetText("　パイプ中心長さ " + FormatGeneral(kept(centre_length, 100)) + "\r\n" +
                   ":  パイプ切る角度 " + FormatGeneral(kept(Degrees(alpha), 100)) + "\r\n" +
                   ":  パイプ捩れ角度（右から見て時計回りが-） " +
                   FormatGeneral(kept(Degrees(beta), 1000)));
}

}  // namespace vn
