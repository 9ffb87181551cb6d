// The spur gear pair: both gears side by side at their centre distance, meshing on the line of
// centres, with the meshing data in the prompt box and four data texts on each gear.
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "develop/development.h"
#include "develop/plates/gear_tooth.h"
#include "kernel/shapes.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "state/form1.h"

namespace vn {

namespace {

double r3(double v) { return std::floor(1000 * v + 0.5) / 1000; }

}  // namespace

void GearPrint(Form1& f) {
  const double aw = std::floor(100000 * f.TenkaiBunkatu.Number() + 0.5) / 100000;
  const double y = std::floor(10000 * f.TenkaiItaatu + 0.5) / 10000;
  const double m = f.TenkaiSD, z1 = f.TenkaiD, a = f.TenkaiU1, i = f.TenkaiU2;
  const double x1 = f.TenkaiS1;
  const float x2 = static_cast<float>(f.TenkaiS2.Number());
  const std::int16_t z2 = ToInt16(f.TenkaiH);
  const double alpha = Radians(20), awr = Radians(aw);

  const double r1 = z1 * m / 2;
  const double rb1 = r3(r1 * std::cos(alpha));
  const double rw1 = r3(rb1 / std::cos(awr));
  const double ra1 = r3(r1 + m + y * m - x2 * m);
  HagataPrint(f, 65535, 0, 0, ToInt16(z1), m, ra1, r1, rb1, x1, rw1, aw);

  const double r2 = z2 * m / 2;
  const double rb2 = r3(r2 * std::cos(alpha));
  const double rw2 = r3(rb2 / std::cos(awr));
  const double ra2 = r3(r2 + m + y * m - x1 * m);
  const double ga =
      r3(Sqrt(ra1 * ra1 - rb1 * rb1) + Sqrt(ra2 * ra2 - rb2 * rb2) - a * std::sin(awr));
  const double eps = r3(ga / (kPi * m * std::cos(alpha)));
  // Half a pitch turns a tooth space of gear 2 onto the line of centres, facing gear 1's tooth.
  HagataPrint(f, 255, 180 + 180.0 / z2, a, z2, m, ra2, r2, rb2, x2, rw2, aw);

  f.Text1->SetText("モジュール " + FormatGeneral(m) + "  中心距離 " + FormatGeneral(a) +
                   "  速度比 " + FormatGeneral(i) + "  かみあい圧力角 " + FormatGeneral(aw) +
                   "\r\n 中心距離修正係数 " + FormatGeneral(y) + "　噛み合い長さ " +
                   FormatGeneral(ga) + "  噛み合い率 " + FormatGeneral(eps) + "\r\nZ1の歯先円　" +
                   FormatGeneral(2 * ra1) + " z2の歯先円 " + FormatGeneral(2 * ra2) +
                   "  z1の基礎円 " + FormatGeneral(2 * rb1) + "  z2の基礎円 " +
                   FormatGeneral(2 * rb2));

  const double h = z1 * m / 20;
  f.MojiTakasa = h;
  f.MojiKakudo = 0;
  f.MojiHabaHi = 1.0;
  f.MojiIro = 16777215;
  auto texts = [&](double cx, const std::string& teeth, const std::string& shift, double rw) {
    const std::string lines[] = {"モジュール　" + FormatGeneral(m), "歯数 " + teeth,
                                 "転位係数 " + shift, "噛合ピッチ円 φ" + FormatGeneral(2 * rw)};
    for (int k = 0; k < 4; ++k) JMojiStock(f, 0, cx - 5 * h, 3 * h - 1.2 * h * k, h, lines[k]);
  };
  texts(0, FormatGeneral(z1), FormatGeneral(x1), rw1);
  texts(a, FormatGeneral(z2), FormatSingle(x2), rw2);
}

}  // namespace vn
