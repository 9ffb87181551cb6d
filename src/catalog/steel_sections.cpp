#include "catalog/steel_sections.h"

#include <cmath>

#include "base/assert.h"
#include "base/color.h"
#include "base/numeric.h"
#include "catalog/rail_profiles.h"
#include "catalog/standard_parts.h"
#include "kernel/shapes.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "platform/surface.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

SteelSectionRecord SteelSection;

namespace {

void arc(Form1& f, double cx, double cy, double r, double start, double end) {
  set_pen_arc(f, cx, cy, r, start, end);
  EnStock(f);
}

// A flange whose inner face slopes by `slope` degrees, its mean thickness t2 taken half-way
// along the free width w: thin at the toe, thick at the web; the fillets of radius r meet the
// sloped face after the tangent length r · tan((90 - slope) / 2).
struct SlopedFlange {
  double toe, root;  // thickness at the toe and at the web
  double g1, g2;     // tangent lengths of the root and the toe fillet
  double c, s;       // cosine and sine of the slope
};

SlopedFlange sloped_flange(double t2, double w, double slope, double r1, double r2) {
  const double d = w / 2 * std::tan(Radians(slope));
  const double half = std::tan(Radians((90 - slope) / 2));
  return {t2 - d, t2 + d, r1 * half, r2 * half, std::cos(Radians(slope)), std::sin(Radians(slope))};
}

}  // namespace

void ZaiHaichi(Form1& f, double& x, double& y) {
  switch (f.KouzaiShurui) {
    case KouzaiShurui::EqualAngle:
    case KouzaiShurui::UnequalAngle: YamagataHaichi(f, x, y); break;
    case KouzaiShurui::Channel: MizogataHaichi(f, x, y); break;
    case KouzaiShurui::Pipe: KoukanHaichi(f, x, y); break;
    case KouzaiShurui::HBeam: HgataHaichi(f, x, y); break;
    case KouzaiShurui::IBeam: IgataHaichi(f, x, y); break;
    case KouzaiShurui::Rail: RailZukeiStock(f, x, y); break;
    case KouzaiShurui::Elbow: ElboHaichi(f, x, y); break;
    case KouzaiShurui::HexBolt: BoltHaichi(f, x, y); break;
    case KouzaiShurui::PipeFlange: FrangHaichi(f, x, y); break;
    default: VN_ASSERT(false, "a catalogue part kind other than the ten");
  }
}

void YamagataHaichi(Form1& f, double& x, double& y) {
  const SteelSectionRecord& s = SteelSection;
  const double A = s.ZaiA, B = s.ZaiB, t = s.ZaiT1, r1 = s.ZaiR, r2 = s.ZaiR2;
  stock_line(f, x, y, x + B, y);
  stock_line(f, x + B, y + t - r2, x + B, y);
  arc(f, x + B - r2, y + t - r2, r2, 0, 90);
  stock_line(f, x + t + r1, y + t, x + B - r2, y + t);
  arc(f, x + t + r1, y + t + r1, r1, 180, 270);
  stock_line(f, x + t, y + t + r1, x + t, y + A - r2);
  arc(f, x + t - r2, y + A - r2, r2, 0, 90);
  stock_line(f, x, y + A, x + t - r2, y + A);
  stock_line(f, x, y, x, y + A);
}

void MizogataHaichi(Form1& f, double& x, double& y) {
  const SteelSectionRecord& s = SteelSection;
  const double H = s.ZaiA, B = s.ZaiB, t1 = s.ZaiT1, r1 = s.ZaiR, r2 = s.ZaiR2;
  const SlopedFlange k = sloped_flange(s.ZaiT2, B - t1, 5, r1, r2);
  const double Tt = k.toe, Tr = k.root, g1 = k.g1, g2 = k.g2;
  stock_line(f, x, y, x + B, y);
  stock_line(f, x + B, y, x + B, y + Tt - g2);
  arc(f, x + B - r2, y + Tt - g2, r2, 0, 85);
  arc(f, x + B - r2, y + H - Tt + g2, r2, 275, 360);
  stock_line(f, x + B - g2 * k.c, y + Tt + g2 * k.s, x + t1 + g1 * k.c, y + Tr - g1 * k.s);
  arc(f, x + t1 + r1, y + Tr + g1, r1, 180, 265);
  arc(f, x + t1 + r1, y + H - Tr - g1, r1, 95, 180);
  stock_line(f, x + t1, y + Tr + g1, x + t1, y + H - Tr - g1);
  stock_line(f, x + B - g2 * k.c, y + H - Tt - g2 * k.s, x + t1 + g1 * k.c, y + H - Tr + g1 * k.s);
  stock_line(f, x + B, y + H, x + B, y + H - Tt + g2);
  stock_line(f, x, y + H, x + B, y + H);
  stock_line(f, x, y, x, y + H);
}

void HgataHaichi(Form1& f, double& x, double& y) {
  const SteelSectionRecord& s = SteelSection;
  const double H = s.ZaiA, B = s.ZaiB, t1 = s.ZaiT1, r = s.ZaiR, t2 = s.ZaiT2;
  const double m = x + B / 2, w = t1 / 2;
  // While an H section is armed the line store takes the pen's colour and line type: the
  // centre line is cyan and dash-dotted, the outline goes back to the current ones.
  f.PenIro = kCyan;
  f.PenSenshu = kDrawStyleDashDot;
  stock_line(f, m, y, m, y + H);
  f.PenSenshu = canvas_line_type(f);
  f.PenIro = f.GenzaiIro;
  stock_line(f, x, y, x + B, y);
  stock_line(f, x + B, y + t2, x + B, y);
  stock_line(f, x + B, y + t2, m + w + r, y + t2);
  arc(f, m + w + r, y + t2 + r, r, 180, 270);
  arc(f, m + w + r, y + H - t2 - r, r, 90, 180);
  arc(f, m - w - r, y + H - t2 - r, r, 0, 90);
  arc(f, m - w - r, y + t2 + r, r, 270, 360);
  stock_line(f, m + w, y + t2 + r, m + w, y + H - t2 - r);
  stock_line(f, m + w + r, y + H - t2, x + B, y + H - t2);
  stock_line(f, x + B, y + H, x + B, y + H - t2);
  stock_line(f, x + B, y + H, x, y + H);
  stock_line(f, x, y + H - t2, x, y + H);
  stock_line(f, x, y + H - t2, m - w - r, y + H - t2);
  stock_line(f, m - w, y + H - t2 - r, m - w, y + t2 + r);
  stock_line(f, x, y, x, y + t2);
  stock_line(f, m - w - r, y + t2, x, y + t2);
}

void IgataHaichi(Form1& f, double& x, double& y) {
  const SteelSectionRecord& s = SteelSection;
  const double H = s.ZaiA, B = s.ZaiB, t1 = s.ZaiT1, r1 = s.ZaiR, r2 = s.ZaiR2;
  // Each half-flange's free width is (B - t1) / 2.
  const SlopedFlange k = sloped_flange(s.ZaiT2, (B - t1) / 2, 8, r1, r2);
  const double Tt = k.toe, Tr = k.root, g1 = k.g1, g2 = k.g2, c = k.c;
  const double m = x + B / 2, w = t1 / 2;
  stock_line(f, x, y, x + B, y);
  stock_line(f, x, y + H, x + B, y + H);
  stock_line(f, x, y, x, y + Tt - g2);
  stock_line(f, x + B, y, x + B, y + Tt - g2);
  stock_line(f, x + B, y + H, x + B, y + H - Tt + g2);
  stock_line(f, x, y + H, x, y + H - Tt + g2);
  stock_line(f, x + g2 * c, y + Tt - g2 + r2 * c, m - w - g1 * c, y + Tr + g1 - r1 * c);
  stock_line(f, x + B - g2 * c, y + Tt - g2 + r2 * c, m + w + g1 * c, y + Tr + g1 - r1 * c);
  stock_line(f, x + B - g2 * c, y + H - Tt + g2 - r2 * c, m + w + g1 * c, y + H - Tr - g1 + r1 * c);
  stock_line(f, x + g2 * c, y + H - Tt + g2 - r2 * c, m - w - g1 * c, y + H - Tr - g1 + r1 * c);
  stock_line(f, m - w, y + Tr + g1, m - w, y + H - Tr - g1);
  stock_line(f, m + w, y + Tr + g1, m + w, y + H - Tr - g1);
  arc(f, x + r2, y + Tt - g2, r2, 98, 180);
  arc(f, x + B - r2, y + Tt - g2, r2, 0, 82);
  arc(f, x + B - r2, y + H - Tt + g2, r2, 278, 360);
  arc(f, x + r2, y + H - Tt + g2, r2, 180, 262);
  arc(f, m - w - r1, y + Tr + g1, r1, 278, 360);
  arc(f, m + w + r1, y + Tr + g1, r1, 180, 262);
  arc(f, m + w + r1, y + H - Tr - g1, r1, 98, 180);
  arc(f, m - w - r1, y + H - Tr - g1, r1, 0, 82);
}

}  // namespace vn
