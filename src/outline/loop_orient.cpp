#include "outline/loop_orient.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/angle_orders.h"
#include "state/pen_set.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "model/construction.h"
#include "kernel/measure.h"
#include "kernel/tangency.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/picked_loop.h"

namespace vn {

namespace {

constexpr double kTol = 0.0008;

// Both lists hold slots 0..LoopKazu + 1: the rotation and the reversal use slot LoopKazu.
void grow_lists(Form1& f) {
  f.LoopGenzai.Redim(static_cast<long long>(f.LoopKazu) + 1);
  if (f.LoopHozonList.Upper() < f.LoopKazu + 1) f.LoopHozonList.Redim(f.LoopKazu + 1);
}

LoopRecord swapped(LoopRecord e) {
  std::swap(e.OwariX, e.HajimeX);
  std::swap(e.OwariY, e.HajimeY);
  return e;
}

void rotate_one(Form1& f) {
  if (f.NcTokeiFlag == NcTokeiFlag::Clockwise) f.LoopKaishiYousoTokei = 1;
  else f.LoopKaishiYouso = 1;
  LoopYousoOkuri(f);
}

// Whether the arc element runs clockwise: its record's ends lie nearer the arc's stored ends
// the other way round. After a trace with a typed tolerance an end may lie further than
// 0.0008 from the arc's own point.
bool arc_clockwise(const Form1& f, const LoopRecord& e) {
  const std::int32_t k = e.Bangou;
  return runs_against_arc({f.EnSX[k], f.EnSY[k]}, {f.EnEX[k], f.EnEY[k]}, {e.HajimeX, e.HajimeY},
                          {e.OwariX, e.OwariY}, kTol);
}

// b: from the joint of elements 0 and 1 back into element 0; fw: the way element 1 leaves it.
void joint_directions(const Form1& f, double& b, double& fw) {
  const LoopRecord& e0 = f.LoopGenzai[0];
  if (e0.Shurui == kLoopArc) {
    if (arc_clockwise(f, e0)) {
      b = f.EnKaishiKaku[e0.Bangou] + 90;
      if (b > 360) b -= 360;
    } else {
      b = f.EnShuuryouKaku[e0.Bangou] - 90;
      if (b < 0) b += 360;
    }
  } else {
    b = SenKakudoSeppen(e0.OwariX, e0.OwariY, e0.HajimeX, e0.HajimeY).SenKakudo;
  }
  const LoopRecord& e1 = f.LoopGenzai[1];
  if (e1.Shurui == kLoopArc) {
    if (arc_clockwise(f, e1)) {
      fw = f.EnShuuryouKaku[e1.Bangou] - 90;
      if (fw < 0) fw += 360;
    } else {
      fw = f.EnKaishiKaku[e1.Bangou] + 90;
      if (fw > 360) fw -= 360;
    }
  } else {
    fw = SenKakudoSeppen(e1.HajimeX, e1.HajimeY, e1.OwariX, e1.OwariY).SenKakudo;
  }
}

// Whether the arc's counter-clockwise sweep from s to e (degrees, normalised) covers phi.
bool covers(double s, double e, double phi) {
  return s == e || angle_on_sweep(phi, s, e, 0, true) || (s < e && phi == 0 && e >= 360);
}

double norm_angle(double a) {
  if (a < 0) a += 360;
  if (a > 360) a -= 360;
  return a;
}

// The range before any point is taken: every extent beyond the drawing's reach, the wrong way.
void open_range(Form1& f) {
  f.HaniXmax = -1000000;
  f.HaniYmax = -1000000;
  f.HaniXmin = 1000000;
  f.HaniYmin = 1000000;
}

}  // namespace

void LoopYousoOkuri(Form1& f) {
  const std::int32_t n =
      f.NcTokeiFlag == NcTokeiFlag::Clockwise ? f.LoopKaishiYousoTokei : f.LoopKaishiYouso;
  if (n <= 0 || f.LoopKazu < 1) return;
  if (f.LoopGenzai.Upper() < f.LoopKazu) f.LoopGenzai.Redim(f.LoopKazu);
  for (std::int32_t r = 0; r < n; ++r) {
    f.LoopGenzai[f.LoopKazu] = f.LoopGenzai[0];
    for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) f.LoopGenzai[i] = f.LoopGenzai[i + 1];
  }
}

void LoopMinMax(Form1& f, double angle) {
  const double th = RadiansDividedFirst(angle);
  const double c = std::cos(th), s = std::sin(th);
  auto tx = [&](double x, double y) { return x * c + y * s; };
  auto ty = [&](double x, double y) { return -x * s + y * c; };
  open_range(f);
  f.LoopXmaxEnFlag = LoopEnFlag::AtElementEnd;
  f.LoopXminEnFlag = LoopEnFlag::AtElementEnd;
  for (std::int32_t k = 0; k <= f.LoopKazu - 1; ++k) {
    const LoopRecord& e = f.LoopGenzai[k];
    if (e.Shurui == kLoopEmpty) continue;
    const double X = tx(e.OwariX, e.OwariY), Y = ty(e.OwariX, e.OwariY);
    if (X > f.HaniXmax) {
      f.HaniXmax = X;
      f.LoopKaishiYouso = k;
    }
    if (Y > f.HaniYmax) f.HaniYmax = Y;
    if (X < f.HaniXmin) {
      f.HaniXmin = X;
      f.LoopKaishiYousoTokei = static_cast<std::int16_t>(k);
    }
    if (Y < f.HaniYmin) f.HaniYmin = Y;
  }
  for (std::int32_t k = 0; k <= f.LoopKazu - 1; ++k) {
    const LoopRecord& e = f.LoopGenzai[k];
    if (e.Shurui != kLoopArc) continue;
    const std::int32_t j = e.Bangou;
    const double sa = norm_angle(f.EnKaishiKaku[j] - angle);
    const double ea = norm_angle(f.EnShuuryouKaku[j] - angle);
    const double cX = tx(f.EnCX[j], f.EnCY[j]), cY = ty(f.EnCX[j], f.EnCY[j]);
    const double r = f.EnR[j];
    const double sX = tx(f.EnSX[j], f.EnSY[j]), sY = ty(f.EnSX[j], f.EnSY[j]);
    const double eX = tx(f.EnEX[j], f.EnEY[j]), eY = ty(f.EnEX[j], f.EnEY[j]);
    const double xmax = covers(sa, ea, 0) ? cX + r : std::max(sX, eX);
    const double xmin = covers(sa, ea, 180) ? cX - r : std::min(sX, eX);
    const double ymax = covers(sa, ea, 90) ? cY + r : std::max(sY, eY);
    const double ymin = covers(sa, ea, 270) ? cY - r : std::min(sY, eY);
    // The arc starts the loop only where its bulge reaches beyond the corners. An end of it
    // beyond them is a corner moved by the gap of a trace with a typed tolerance: the element
    // that ends there already starts the loop, and its joint tells the orientation.
    const bool bulge_right = covers(sa, ea, 0), bulge_left = covers(sa, ea, 180);
    if (xmax > f.HaniXmax + kTol) {
      f.HaniXmax = xmax;
      if (bulge_right) {
        f.LoopKaishiYouso = k;
        f.LoopXmaxEnFlag = LoopEnFlag::InsideArc;
      }
    }
    if (xmin < f.HaniXmin - kTol) {
      f.HaniXmin = xmin;
      if (bulge_left) {
        f.LoopKaishiYousoTokei = static_cast<std::int16_t>(k);
        f.LoopXminEnFlag = LoopEnFlag::InsideArc;
      }
    }
    if (ymax > f.HaniYmax) f.HaniYmax = ymax;
    if (ymin < f.HaniYmin) f.HaniYmin = ymin;
  }
}

void RenzokuMinMax(Form1& f) {
  open_range(f);
  auto take = [&](double x, double y, std::int32_t k) {
    if (x > f.HaniXmax) {
      f.HaniXmax = x;
      f.LoopKaishiYouso = k;
    }
    if (y > f.HaniYmax) f.HaniYmax = y;
    if (x < f.HaniXmin) f.HaniXmin = x;
    if (y < f.HaniYmin) f.HaniYmin = y;
  };
  for (std::int32_t k = 0; k <= f.LoopKazu - 1; ++k) {
    const LoopRecord& e = f.LoopGenzai[k];
    if (e.Shurui == kLoopEmpty) continue;
    take(e.OwariX, e.OwariY, k);
    take(e.HajimeX, e.HajimeY, k);
  }
}

void LoopMukiHanten(Form1& f) {
  const bool vertex =
      (f.NcTokeiFlag == NcTokeiFlag::CounterClockwise &&
       f.LoopXmaxEnFlag == LoopEnFlag::AtElementEnd) ||
      (f.NcTokeiFlag == NcTokeiFlag::Clockwise && f.LoopXminEnFlag == LoopEnFlag::AtElementEnd);
  if (vertex) rotate_one(f);
  const std::int32_t n = f.LoopKazu;
  if (f.LoopHozonList.Upper() < n) f.LoopHozonList.Redim(n);
  for (std::int32_t i = 0; i <= n - 1; ++i) f.LoopHozonList[i] = f.LoopGenzai[i];
  f.LoopHozonList[n] = f.LoopGenzai[0];
  for (std::int32_t k = 0; k <= n - 1; ++k) f.LoopGenzai[k] = swapped(f.LoopHozonList[n - k]);
}

void LoopHanten(Form1& f) {
  const std::int32_t n = f.LoopKazu;
  if (n < 1) return;
  if (f.LoopHozonList.Upper() < n - 1) f.LoopHozonList.Redim(n - 1);
  for (std::int32_t i = 0; i <= n - 1; ++i) f.LoopHozonList[i] = f.LoopGenzai[i];
  for (std::int32_t k = 0; k <= n - 1; ++k) f.LoopGenzai[k] = swapped(f.LoopHozonList[n - 1 - k]);
}

void RenzokuHanten(Form1& f) { LoopHanten(f); }

void LoopMukiHantei(Form1& f) {
  const LoopRecord& e0 = f.LoopGenzai[0];
  if (e0.Shurui == kLoopArc && f.LoopXmaxEnFlag == LoopEnFlag::InsideArc) {
    if (arc_clockwise(f, e0)) LoopMukiHanten(f);
    return;
  }
  double b = 0, fw = 0;
  joint_directions(f, b, fw);
  if (fw > b) LoopMukiHanten(f);
}

void LoopMukiHanteiTokei(Form1& f) {
  const LoopRecord& e0 = f.LoopGenzai[0];
  if (e0.Shurui == kLoopArc && f.LoopXminEnFlag == LoopEnFlag::InsideArc) {
    if (!arc_clockwise(f, e0)) LoopMukiHanten(f);
    return;
  }
  double b = 0, fw = 0;
  joint_directions(f, b, fw);
  bool reverse = false;
  if (fw >= 270) reverse = (0 <= b && b <= 90) || b > fw;
  else reverse = 0 <= fw && fw <= 90 && b <= 90 && fw < b;
  if (reverse) LoopMukiHanten(f);
}

void RenzokuHoukouSet(Form1& f) {
  if (f.LoopKazu < 1) return;
  const LoopRecord& s = f.LoopGenzai[0];
  const LoopRecord& e = f.LoopGenzai[f.LoopKazu - 1];
  if (s.HajimeX > e.OwariX || s.HajimeY < e.OwariY) RenzokuHanten(f);
}

void LoopKaishiEnKaihi(Form1& f) {
  const LoopRecord& e0 = f.LoopGenzai[0];
  if (e0.Shurui != kLoopArc) return;
  const double r0 = f.EnR[e0.Bangou];
  const LoopRecord& e1 = f.LoopGenzai[1];
  bool rotate = false;
  if (e1.Shurui != kLoopArc) {
    rotate = (f.LoopXmaxEnFlag == LoopEnFlag::InsideArc && r0 <= 5) ||
             (f.LoopXmaxEnFlag == LoopEnFlag::AtElementEnd && r0 < 10);
  } else {
    rotate = f.LoopXmaxEnFlag == LoopEnFlag::InsideArc && r0 <= 5 && f.EnR[e1.Bangou] > 10;
  }
  if (rotate) rotate_one(f);
}

namespace {
void edge_line_first(Form1& f, double edge) {
  const LoopRecord& e1 = f.LoopGenzai[1];
  if (e1.Shurui == kLoopLine && std::fabs(e1.HajimeX - edge) < 1 && std::fabs(e1.OwariX - edge) < 1)
    rotate_one(f);
}
}  // namespace

void LoopKaishiMigiSen(Form1& f) { edge_line_first(f, f.HaniXmax); }
void LoopKaishiHidariSen(Form1& f) { edge_line_first(f, f.HaniXmin); }

void LoopHoukouSet(Form1& f) {
  grow_lists(f);
  if (f.LoopTojiFlag == LoopTojiFlag::Closed) {
    LoopMinMax(f, 0);
    LoopYousoOkuri(f);
    if (f.NcTokeiFlag == NcTokeiFlag::Clockwise) {
      LoopMukiHanteiTokei(f);
      LoopKaishiEnKaihi(f);
      LoopKaishiHidariSen(f);
    } else {
      LoopMukiHantei(f);
      LoopKaishiEnKaihi(f);
      LoopKaishiMigiSen(f);
    }
  } else {
    RenzokuMinMax(f);
    RenzokuHoukouSet(f);
  }
}

void GaikeiLoopHoukouSet(Form1& f) {
  grow_lists(f);
  LoopMinMax(f, 0);
  LoopYousoOkuri(f);
  LoopMukiHantei(f);
  const LoopRecord& e0 = f.LoopGenzai[0];
  const LoopRecord& e1 = f.LoopGenzai[1];
  if (std::fabs(e1.OwariY - e1.HajimeY) > std::fabs(e0.OwariY - e0.HajimeY)) rotate_one(f);
  LoopKaishiEnKaihi(f);
  LoopKaishiMigiSen(f);
}

void LoopSentakuHozon(Form1& f) {
  grow_lists(f);
  LoopMinMax(f, 0);
  LoopYousoOkuri(f);
  LoopMukiHantei(f);
  LoopKaishiEnKaihi(f);
  LoopSentakHozon(f);
  LoopSentakIroPrint(f);
}

void LoopShikakuKakomi(Form1& f) {
  double kept = 0;
  LoopMinMax(f, 0);
  double kept_area = (f.HaniXmax - f.HaniXmin) * (f.HaniYmax - f.HaniYmin);
  for (int a = 1; a <= 179; ++a) {
    LoopMinMax(f, a);
    const double area = (f.HaniXmax - f.HaniXmin) * (f.HaniYmax - f.HaniYmin);
    if (area < kept_area - 0.001) {
      kept = a;
      kept_area = area;
    }
  }
  if (f.LoopKazu == 1 && f.LoopGenzai[0].Shurui == kLoopArc) kept = 0;
  LoopMinMax(f, kept);
  const double xs[4] = {f.HaniXmin, f.HaniXmax, f.HaniXmax, f.HaniXmin};
  const double ys[4] = {f.HaniYmax, f.HaniYmax, f.HaniYmin, f.HaniYmin};
  double cx[4], cy[4];
  for (int i = 0; i < 4; ++i) {
    TenKaitenSoutai(f, 0, 0, xs[i], ys[i], kept);
    cx[i] = f.KaitenTenX;
    cy[i] = f.KaitenTenY;
  }
  const int sides[4][2] = {{0, 1}, {2, 1}, {2, 3}, {0, 3}};
  for (const auto& s : sides) {
    set_pen_line(f, cx[s[0]], cy[s[0]], cx[s[1]], cy[s[1]]);
    SenStock(f);
  }
  LoopMinMax(f, kept);
  const double area = (f.HaniXmax - f.HaniXmin) * (f.HaniYmax - f.HaniYmin);
  const double cm2 = std::floor(area * 1000 + 0.5) / 100000;
  f.Text1->SetText("回転角度" + FormatGeneral(kept) + "度\r\n面積" + FormatGeneral(cm2) + "c㎡");
}

void LoopKaishiSet(Form1& f) {
  f.LoopKaishiYouso = 0;
  const std::int32_t line = f.Senhozon.Upper() >= 0 ? f.Senhozon[0] : 0;
  const std::int32_t arc = f.Enhozon.Upper() >= 0 ? f.Enhozon[0] : 0;
  for (std::int32_t k = 0; k <= f.LoopKazu - 1; ++k) {
    const LoopRecord& e = f.LoopHozonList[k];
    if (line != 0) {
      if (e.Shurui == kLoopLine && e.Bangou == line) {
        f.LoopKaishiYouso = k;
        break;
      }
    } else if (arc != 0) {
      if (e.Shurui == kLoopArc && e.Bangou == arc) {
        f.LoopKaishiYouso = k;
        break;
      }
    }
  }
  const std::int32_t n = f.LoopKaishiYouso;
  if (n == 0) return;
  if (f.LoopHozonList.Upper() < f.LoopKazu) f.LoopHozonList.Redim(f.LoopKazu);
  for (std::int32_t r = 0; r < n; ++r) {
    f.LoopHozonList[f.LoopKazu] = f.LoopHozonList[0];
    for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) f.LoopHozonList[i] = f.LoopHozonList[i + 1];
  }
}

}  // namespace vn
