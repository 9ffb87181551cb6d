// Kind 20 of the development dialog: a pair of involute spur gears (tool pressure angle 20
// degrees) with profile shift. While the user types, the dialog keeps the centre distance, the
// two profile shifts, the working pressure angle and the centre distance modification
// coefficient consistent with one another; its check refuses gears with pointed or impossible
// teeth before the main window draws the pair.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/numeric.h"
#include "base/stored_flag.h"
#include "develop/dialog/form2.h"
#include "develop/dialog/kind_rows.h"
#include "develop/dialog/kind_set_up.h"
#include "kernel/shapes.h"
#include "model/geometry.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr char kShiftTooSmall[] = "転位係数が小さすぎる";
// The centre-distance search halves its bracket at most this many times.
constexpr int kSearchSteps = 200;
// The thinnest tip thickness accepted, in modules.
constexpr double kThinnestTip = 0.2;

double tool_angle() { return Radians(20); }
double involute(double a) { return std::tan(a) - a; }
double round5(double v) { return std::floor(100000 * v + 0.5) / 100000; }
double box_value(const TextBox* box) { return LeadingNumber(box->Text()); }

void set_number(TextBox* box, double v) { box->SetText(FormatGeneral(v)); }

void sketch(Form2& d) {
  Form2Window& w = *d.w;
  Surface& s = w.pct1->surface();
  sketch_picture_start(s);

  // Each gear as three circles (root dashed, pitch dash-dot, tip solid), each an arc step of
  // sweep 0 from the circle's rightmost point; then the centre lines.
  struct Step {
    double x, y;
    bool move;
    double r;
    int style;
  };
  const Step steps[] = {
      {395, -275, false, 0, 0}, {395, -275, false, 175, kDrawStyleDash},
      {420, -275, true, 0, 0},  {420, -275, false, 200, kDrawStyleDashDot},
      {440, -275, true, 0, 0},  {440, -275, false, 220, 0},
      {895, -275, true, 0, 0},  {895, -275, false, 225, kDrawStyleDash},
      {920, -275, true, 0, 0},  {920, -275, false, 250, kDrawStyleDashDot},
      {940, -275, true, 0, 0},  {940, -275, false, 270, 0},
      {950, -275, true, 0, 0},  {-10, -275, false, 0, kDrawStyleDashDot},
      {220, -50, true, 0, 0},   {220, -490, false, 0, kDrawStyleDashDot},
      {670, 0, true, 0, 0},     {670, -540, false, 0, kDrawStyleDashDot},
  };
  SketchState& z = d.sketch;
  int i = 0;
  for (const Step& p : steps) {
    z.SetumeiX[i] = p.x, z.SetumeiY[i] = p.y;
    z.SetumeiIdou[i] = p.move ? SetumeiIdou::Move : SetumeiIdou::Draw;
    z.SetumeiHankei[i] = p.r;
    z.SetumeiKaishiKaku[i] = 0, z.SetumeiEnkoKaku[i] = 0;
    z.SetumeiSenSyurui[i] = p.style;
    ++i;
  }
  z.SetumeiTenKazu = 17;
  z.SetumeiHaba = 1700;
  PrintKindPath(d, s);

  const SketchLabel labels[] = {
      Between("a", 670, -540, 220, -540, 270),
      Between("m", 420, -270, 440, -270, 90),
  };
  PrintKindLabels(s, z, labels, 150);

  PrintLines(
      s, kInstructionOrange, -200, 200,
      {"この歯車は基準圧力角=20度のインボリュート平歯車歯です。",
       "中心距離と速度比を先に決めると歯数が求まる。", "中心距離を変えると転位係数が変わる｡",
       "転位係数を変えると中心距離が変わる｡",
       "歯数が１６以下だと切下げが発生する。切り下げを回避したいなら転位係数を打ち込むこと。",
       "歯底はラック形工具による創成"});
  s.Refresh();
}

// After a live calculation: a working pressure angle of 0 means the centre distance is too
// short for the tooth counts.
bool shift_too_small(Form2& d) {
  Form2Window& w = *d.w;
  if (box_value(w.TXTBUN) != 0) return false;
  w.Lblstatus->SetCaption(kShiftTooSmall);
  return true;
}

// The other gear's shift in inverse proportion to the tooth counts: the box `to` gets
// -s / (1 - (D + H) / own), that is s x own / other.
void match_other_shift(Form2& d, TextBox* from, TextBox* to, bool own_is_d) {
  Form2Window& w = *d.w;
  const double dd = box_value(w.txtd), h = box_value(w.txth), s = box_value(from);
  if (!(dd > 0 && h > 0)) return;
  const double own = own_is_d ? dd : h;
  set_number(to, -s / (1 - (dd + h) / own));
  GearKyoriKeisan(d);
}

// The tip, base and root radii of one gear as the pair is drawn: the tip from the centre
// distance modification coefficient and the other gear's shift, the root where the rack
// tool's tip line cuts.
struct GearCircles {
  double tip, base, root;
};
GearCircles gear_circles(double z, double m, double y, double x_own, double x_other) {
  const double r = z * m / 2;
  auto r3 = [](double v) { return std::floor(1000 * v + 0.5) / 1000; };
  return {r3(r + m + y * m - x_other * m), r3(r * std::cos(tool_angle())),
          r + m * x_own - 1.25 * m};
}

// The gear pair's boxes. The speed ratio and the profile shifts are the kind's to show, the
// pressure angle is always 20 degrees, and the hidden thickness box carries y to the check.
const BoxRows<GearMemory>& gear_rows() {
  using M = GearMemory;
  const ShownByTheKind own;
  static const BoxRows<M> k = {
      {kBoxSD, "m モジュール", &M::GearModule, {.low = 0.1}, &Form1::TenkaiSD},
      {kBoxD, "Z1 小歯車歯数", &M::GearZ1, {.low = 5}, &Form1::TenkaiD},
      {kBoxH, "Z2 大歯車歯数", &M::GearZ2, {.low = 5}, &Form1::TenkaiH},
      {kBoxU1, "a 中心距離", &M::GearKyori, {.low = 1}, &Form1::TenkaiU1},
      {kBoxD, nullptr, {}, {.high = 1000}, {}},
      {kBoxH, nullptr, {}, {.high = 1000}, {}},
      {kBoxU2, "i 速度比", {&M::GearSokudoHi, own}, {}, &Form1::TenkaiU2},
      {kBoxS1, "小歯車転位係数", {&M::GearTeni1, own}, {}, &Form1::TenkaiS1},
      {kBoxS2, "大歯車転位係数", {&M::GearTeni2, own}, {}, &Form1::TenkaiS2},
      {kBoxBun, "圧力角", {}, {}, &Form1::TenkaiBunkatu},
      {kBoxT, nullptr, {}, {}, &Form1::TenkaiItaatu},
  };
  return k;
}

}  // namespace

void mnuGear_Click(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  w.form.SetCaption("歯車");
  d.HyoujiSyurui = TenkaiSyurui::Gear;
  sketch(d);

  ShowKindButtons(d);
  SetumeiZuClear(d.sketch);

  const GearMemory& g = d.gear;
  if (g.GearZ2.IsEmpty() || g.GearZ2.Number() == 0) w.txtu2->SetText("1");
  else set_number(w.txtu2, std::abs(g.GearZ1.Number() / g.GearZ2.Number()));
  w.txts1->SetText("0");
  w.txts2->SetText("0");
  w.TXTBUN->SetText("20");
  w.TxtT->SetText("0");
  SetUpKindBoxes(d, g, gear_rows());
  (void)f;
}

void GearEnter(Form1& f, Form2& d, int n) {
  Form2Window& w = *d.w;
  GearMemory& g = d.gear;
  switch (n) {
    case kBoxSD:
      // Modules below 1 and between whole numbers (0.5, 1.25, 2.5) are ordinary: the module is
      // taken as typed, never cut to a whole number.
      g.GearModule = box_value(w.Txtsd);
      if (g.GearModule.Number() != 0) w.form.SetFocus(*w.txtd);
      break;
    case kBoxD:
      g.GearZ1 = std::floor(box_value(w.txtd));
      w.form.SetFocus(*w.txth);
      break;
    case kBoxH:
      g.GearZ2 = std::floor(box_value(w.txth));
      if (g.GearZ1.Number() != 0 && g.GearZ2.Number() != 0) {
        g.GearSokudoHi = g.GearZ1.Number() / g.GearZ2.Number();
        set_number(w.txtu2, g.GearSokudoHi);
        set_number(w.txtu1, g.GearModule.Number() * (g.GearZ1.Number() + g.GearZ2.Number()) / 2);
      }
      w.form.SetFocus(*w.txtu1);
      break;
    case kBoxU1:
      w.Lblstatus->SetCaption("");
      g.GearKyori = box_value(w.txtu1);
      GearTeniKeisan(d);
      w.form.SetFocus(shift_too_small(d) ? *w.txtu1 : *w.txtu2);
      break;
    case kBoxU2: {
      w.Lblstatus->SetCaption("");
      const double m = g.GearModule, a = g.GearKyori, i = box_value(w.txtu2);
      // The tooth counts follow the ratio only for an unshifted pair, and only from values
      // that give positive counts.
      if (box_value(w.txts1) == 0 && box_value(w.txts2) == 0 && m > 0 && a > 0 && i > 0) {
        g.GearSokudoHi = i;
        g.GearZ1 = std::floor((2 * a / m) * i / (1 + i));
        g.GearZ2 = std::floor((2 * a / m) / (1 + i));
        set_number(w.txtd, g.GearZ1);
        set_number(w.txth, g.GearZ2);
      }
      w.form.SetFocus(*w.txts1);
      break;
    }
    case kBoxS1:
      w.Lblstatus->SetCaption("");
      match_other_shift(d, w.txts1, w.txts2, true);
      w.form.SetFocus(shift_too_small(d) ? *w.txtu1 : *w.txts2);
      break;
    case kBoxS2:
      w.Lblstatus->SetCaption("");
      match_other_shift(d, w.txts2, w.txts1, false);
      w.form.SetFocus(shift_too_small(d) ? *w.txtu1 : *w.Txtsd);
      break;
    default: break;  // the pressure-angle box is shown but not in the cycle
  }
  (void)f;
}

void GearTeniKeisan(Form2& d) {
  Form2Window& w = *d.w;
  const double m = box_value(w.Txtsd), z1 = box_value(w.txtd), a = box_value(w.txtu1);
  const double z2 = RoundHalfEven(box_value(w.txth));
  if (!(m > 0 && z1 > 0 && z2 > 0 && a > 0)) return;
  const double a0 = tool_angle();
  const double y = a / m - (z1 + z2) / 2;
  const double arg = std::cos(a0) / (1 + 2 * y / (z1 + z2));
  if (!std::isfinite(y) || !(arg >= -1)) return;
  // An argument of 1 or more (a centre distance too short for any working pressure angle)
  // gives 0, which the callers report.
  const double aw = ArcCos(arg);
  const double s = (z1 + z2) * (involute(aw) - involute(a0)) / (2 * std::tan(a0));
  const double x1 = s * z2 / (z1 + z2), x2 = s - x1;
  set_number(w.TxtT, y);
  set_number(w.TXTBUN, Degrees(aw));
  set_number(w.txts1, round5(x1));
  set_number(w.txts2, round5(x2));
}

void GearKyoriKeisan(Form2& d) {
  Form2Window& w = *d.w;
  const double m = box_value(w.Txtsd), z1 = box_value(w.txtd), x1 = box_value(w.txts1);
  const double z2 = RoundHalfEven(box_value(w.txth));
  if (!(m > 0 && z1 > 0 && z2 > 0)) return;
  const double a0 = m * (z1 + z2) / 2;
  const double target = x1 + x1 * z1 / z2;
  if (target == 0 || !std::isfinite(target)) return;
  double a = a0 + target * m;
  if (!std::isfinite(a)) return;
  auto shift_at = [&](double at) {
    set_number(w.txtu1, at);
    GearTeniKeisan(d);
    return box_value(w.txts1) + box_value(w.txts2);
  };
  double lo = a0, hi = a;
  if (target < 0) {
    hi = a0;
    for (;;) {
      if (shift_at(a) < target) {
        lo = a;
        break;
      }
      a -= m;
      if (a < m) return;  // no bracket above a = m: the boxes keep the last step
    }
  }
  for (int step = 0; step < kSearchSteps; ++step) {
    const double s = shift_at(a);
    if (box_value(w.TXTBUN) == 0) {
      w.form.SetFocus(*w.txts1);
      return;
    }
    if (std::abs(target - s) < 0.00001) {
      set_number(w.txtu1, a);
      return;
    }
    if (s < target) lo = a;
    else hi = a;
    a = (lo + hi) / 2;
  }
}

double GearHasakiHaba(std::int16_t z, float m, double x) {
  const double a0 = tool_angle();
  const double d = z * static_cast<double>(m);
  const double db = d * std::cos(a0);
  const double da = d + 2 * m + 2 * m * x;
  // No tooth at all when the tip circle has shrunk to nothing.
  if (z <= 0 || !(da > 0)) return 0;
  const double aa = ArcCos(db / da);
  return da * (kPi / (2 * z) + 2 * x * std::tan(a0) / z + involute(a0) - involute(aa));
}

void GearCheck(Form1& f, Form2& d) {
  Form2Window& w = *d.w;
  GearMemory& g = d.gear;
  f.TenkaiOK = 0;
  f.TenkaiSyurui = TenkaiSyurui::Gear;
  w.Lblstatus->SetCaption("");
  if (!CheckKindBoxes(f, d, g, gear_rows())) return;
  const double m = g.GearModule, z1 = g.GearZ1, z2 = g.GearZ2;
  if (f.TenkaiBunkatu.Number() == 0) {
    w.form.SetFocus(*w.txtu1);
    w.Lblstatus->SetCaption(kShiftTooSmall);
    return;
  }
  // A gear whose tip circle does not pass its base circle has no involute flank, and one whose
  // root reaches its tip has no tooth: both are refused like a pointed tip.
  const double y = std::floor(10000 * f.TenkaiItaatu + 0.5) / 10000;  // as the pair is drawn
  const double x1 = g.GearTeni1, x2 = static_cast<float>(g.GearTeni2.Number());
  auto unusable = [&](double z, double x_own, double x_other) {
    const GearCircles c = gear_circles(z, m, y, x_own, x_other);
    return !(c.tip > c.base) || !(c.root < c.tip);
  };
  const float ms = static_cast<float>(m);
  // A tooth is too pointed when its tip is thinner than a fifth of the module: the tooth's shape,
  // and so the test, is the same at every module.
  const double thinnest = kThinnestTip * m;
  if (GearHasakiHaba(ToInt16(z1), ms, x1) < thinnest || unusable(z1, x1, x2)) {
    if (f.ui) f.ui->MsgBox("小歯車の歯先幅が尖りすぎ中心距離を少なくせよ", kMbOkOnly);
    w.form.SetFocus(*w.txts1);
    return;
  }
  const double z2r = ToInt16(z2);
  if (GearHasakiHaba(ToInt16(z2), ms, g.GearTeni2) < thinnest || unusable(z2r, x2, x1)) {
    if (f.ui) f.ui->MsgBox("大歯車の歯先幅が尖りすぎ。中心距離を短くせよ", kMbOkOnly);
    w.form.SetFocus(*w.txts1);
    return;
  }
  f.TenkaiOK = StoredFlag::On;
}

}  // namespace vn
