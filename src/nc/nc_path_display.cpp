#include <cmath>
#include <cstdint>

#include "base/color.h"
#include "base/numeric.h"
#include "model/primitives.h"
#include "nc/nc_path.h"
#include "outline/nc_start.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kTwoPiBelow = 6.28318430717958;  // 2 pi less 1e-6
constexpr std::int32_t kHoleColour = 0xFF5599;
// Two angles of one full turn worked out along different roads.
constexpr double kSameAngle = 1e-9;

double degrees(double radians) { return radians * 180 / kPi; }

bool opens_a_cut(double kind) { return kind == 1 || kind == 3 || kind == 4 || kind == 5; }

void arc(Form1& f, double cx, double cy, double r, std::int32_t colour, double from, double to) {
  EnkoPrint(f, cx, cy, r, colour, from, to, 0);
}

}  // namespace

void NcAnaPrint(Form1& f, long long i) {
  const long long j = static_cast<long long>(f.NcAnaBangou[i] / 10);
  const double d = f.NcAnaKei[j], lead = f.NcAnaJouken[j];
  const double typed = BoxNumber(f.Textx);
  const double g = typed > 0 && f.NcPathByte[j] == 2 ? typed : 0;
  f.NcMJNagasa = static_cast<float>(g);
  const double x = f.NcXSuuchi[i], y = f.NcYSuuchi[i];
  SenHdcPrint(f, x, y, x + lead, y, kRed, 0);
  double end = 360;
  if (g > 0 && IsMitsubishiMachine(f.NcKishu) && d > 0) end = 360 - g * 360 / (kPi * d);
  arc(f, x + lead - d / 2, y, d / 2, kHoleColour, 0, end);
}

void NcPathPrint(Form1& f) {
  f.NcCutNagasa = 0;
  f.NcKegakiNagasa = 0;
  f.NcOkuriNagasa = 0;
  const long long count = static_cast<long long>(f.NcPathKazu);
  for (long long i = 1; i <= count; ++i) {
    const double px = f.NcXSuuchi[i - 1], py = f.NcYSuuchi[i - 1];
    const double x = f.NcXSuuchi[i], y = f.NcYSuuchi[i];
    if (f.NcIdou[i] == 1) {
      if (f.picmain != nullptr) {
        f.picmain->SetDrawStyle(kDrawStyleDot);
        f.picmain->Line(px, py, x, y, kWhite);
        f.picmain->SetDrawStyle(kDrawStyleSolid);
      }
      if (f.NcAnaBangou[i] != 0) NcAnaPrint(f, i);
      continue;
    }
    const double r = f.NcHankei[i];
    const double before = f.NcShurui[i - 1];
    if (before == 2 || (r != 0 && f.NcShurui[i] == 2)) f.PenIro = kBlue;
    else if (opens_a_cut(before)) f.PenIro = kRed;
    const std::int32_t colour = f.PenIro;
    if (r == 0) {
      SenHdcPrint(f, px, py, x, y, colour, 0);
      continue;
    }
    if (kTwoPiBelow < f.NcKaishiKaku[i] && f.NcKaishiKaku[i] < kTwoPi) f.NcKaishiKaku[i] = 0;
    const double a = f.NcKaishiKaku[i], s = f.NcKakudo[i];
    const double cx = px - r * std::cos(a), cy = py - r * std::sin(a);
    if (s >= 0) {
      double start = degrees(a), end = degrees(a + s);
      if (end > 360) end -= 360;
      if (std::fabs(end - start) < kSameAngle) {
        start = 0;
        end = 360;
      }
      arc(f, cx, cy, r, colour, start, end);
    } else {
      double from = degrees(a + s);
      const double to = degrees(a);
      if (from < 0) from += 360;
      if (std::fabs(from - to) < kSameAngle) {
        arc(f, cx, cy, r, colour, 0, from);
        arc(f, cx, cy, r, colour, from, 360);
      } else {
        arc(f, cx, cy, r, colour, from, to);
      }
    }
  }
}

}  // namespace vn
