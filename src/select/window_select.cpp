#include "select/window_select.h"

#include "base/angle_orders.h"
#include "select/groups.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "state/form1.h"
#include "state/command_queries.h"
#include "model/redraw_mark_sets.h"
#include "state/state_codes.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "base/numeric.h"
#include "platform/controls.h"
#include "select/window_frame_tests.h"
#include "state/colours.h"
#include "select/dimension_lists.h"

namespace vn {

namespace {

bool is_group(std::int32_t s) { return IsGroopCode(s); }
bool is_dimension(std::int32_t s) { return s > kSunpouCodeBase && s <= kSunpouCodeLast; }

struct Window {
  double left, right, top, bottom;
  bool inside(double x, double y) const { return left < x && x < right && bottom < y && y < top; }
  bool outside(double x, double y) const { return x < left || x > right || y > top || y < bottom; }
  WakuRect rect() const { return {left, right, top, bottom}; }
};

Window window_of(const Form1& f) { return {f.GamenHidari, f.GamenMigi, f.GamenUe, f.GamenShita}; }

void point_at(const Form1& f, std::int32_t i, double deg, double& x, double& y) {
  x = f.EnCX[i] + f.EnR[i] * std::cos(RadiansByDegreeOf(deg, kPi));
  y = f.EnCY[i] + f.EnR[i] * std::sin(RadiansByDegreeOf(deg, kPi));
}

// The five samples from start to end strictly inside.
bool samples_inside(const Form1& f, const Window& w, std::int32_t i) {
  const double s = f.EnKaishiKaku[i];
  double e = f.EnShuuryouKaku[i];
  if (s > e) e += 360;
  for (int k = 0; k <= 4; ++k) {
    double x, y;
    point_at(f, i, s + k * (e - s) / 4, x, y);
    if (!w.inside(x, y)) return false;
  }
  return true;
}

// Start, end and middle point all strictly inside.
bool ends_and_middle_inside(const Form1& f, const Window& w, std::int32_t i) {
  const double s = f.EnKaishiKaku[i];
  const double e = f.EnShuuryouKaku[i];
  double mx, my;
  point_at(f, i, (s + e) / 2 + (s > e ? 180 : 0), mx, my);
  return w.inside(f.EnSX[i], f.EnSY[i]) && w.inside(f.EnEX[i], f.EnEY[i]) && w.inside(mx, my);
}

bool circle_meets(const Form1& f, const Window& w, std::int32_t i) {
  return EnWakuKoutenHantei(w.rect(), f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i],
                            f.EnShuuryouKaku[i]);
}
bool line_meets(const Form1& f, const Window& w, std::int32_t i) {
  return SenWakuKoutenHantei(w.rect(), f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i],
                             f.SenMugen[i] != 0);
}
bool line_inside(const Form1& f, const Window& w, std::int32_t i) {
  return w.inside(f.SenX1[i], f.SenY1[i]) && w.inside(f.SenX2[i], f.SenY2[i]);
}

// The texts whose insertion point the frame takes: a plain one goes to state a, a group member
// is counted for its group.
template <class Takes>
void take_texts(Form1& f, std::int32_t a, Takes takes) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    JMojiRecord& m = f.JMojiTable[i];
    if (!takes(m.X, m.Y)) continue;
    if (m.Joutai == kJoutaiPlain) m.Joutai = static_cast<std::int16_t>(a);
    else if (is_group(m.Joutai)) ++f.GroopWakuKazu[m.Joutai];
  }
}

void inside_variant(Form1& f, const Window& w, std::int32_t a) {
  const bool fukum = f.FukumMode == FukumMode::Touching;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    const std::int32_t s = f.TenJoutai[i];
    if (!w.inside(f.TenX[i], f.TenY[i])) continue;
    if (s == kJoutaiPlain) f.TenJoutai[i] = static_cast<std::int16_t>(a);
    else if (is_group(s)) ++f.GroopWakuKazu[s];
    else if (is_dimension(s)) Sunpou2Stock(f, s, 0, 0, 0);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    const std::int32_t s = f.EnJoutai[i];
    if (s == kJoutaiPlain) {
      if (fukum ? circle_meets(f, w, i) : samples_inside(f, w, i)) f.EnJoutai[i] = a;
    } else if (is_group(s) && samples_inside(f, w, i)) {
      ++f.GroopWakuKazu[s];
    }
  }
  take_texts(f, a, [&](double x, double y) { return w.inside(x, y); });
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    const std::int32_t s = f.SenJoutai[i];
    if (s == kJoutaiPlain && f.SenIro[i] != kJikuIro) {
      if (fukum ? line_meets(f, w, i) : line_inside(f, w, i)) f.SenJoutai[i] = a;
    } else if (is_group(s) && line_inside(f, w, i)) {
      ++f.GroopWakuKazu[s];
    }
  }
}

void outside_variant(Form1& f, const Window& w, std::int32_t a) {
  const bool fukum = f.FukumMode == FukumMode::Touching;
  if (OutsideWindowTakesTexts(f)) {
    take_texts(f, a, [&](double x, double y) { return w.outside(x, y); });
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    const std::int32_t s = f.TenJoutai[i];
    const bool out = w.outside(f.TenX[i], f.TenY[i]);
    if (s == kJoutaiPlain && out) f.TenJoutai[i] = static_cast<std::int16_t>(a);
    else if (is_group(s) && out) ++f.GroopWakuKazu[s];
    else if (is_dimension(s)) {
      Sunpou2Stock(f, s, 0, 0, 0);
      if (w.inside(f.TenX[i], f.TenY[i])) Sunpou2Nozoku(f, s);
    }
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    const std::int32_t s = f.SenJoutai[i];
    if (s == kJoutaiPlain && f.SenIro[i] != kJikuIro) {
      const bool keep_plain = fukum ? line_inside(f, w, i) : line_meets(f, w, i);
      if (!keep_plain) f.SenJoutai[i] = a;
    } else if (is_group(s) && !line_inside(f, w, i)) {
      ++f.GroopWakuKazu[s];
    }
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    const std::int32_t s = f.EnJoutai[i];
    if (s == kJoutaiPlain) {
      const bool keep_plain = fukum ? ends_and_middle_inside(f, w, i) : circle_meets(f, w, i);
      if (!keep_plain) f.EnJoutai[i] = a;
    } else if (is_group(s) && !ends_and_middle_inside(f, w, i)) {
      ++f.GroopWakuKazu[s];
    }
  }
}

bool group_taken(const Form1& f, int g) {
  return f.GroopWakuKazu[g] > 0 &&
         (f.FukumMode == FukumMode::Touching || f.GroopWakuKazu[g] == f.GroopKazu[g]);
}

// The next free group number: 10 without groups, else 1 + the highest among the plain (10..199)
// and selected (2001..2999) group members.
std::int32_t next_free_group(const Form1& f) {
  std::int32_t h = 0;
  auto see = [&h](std::int32_t s) {
    if (is_group(s)) h = std::max(h, s);
    else if (IsGroopSelectedCode(s)) h = std::max(h, s - kGroopSelectedBase);
  };
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) see(f.TenJoutai[i]);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) see(f.SenJoutai[i]);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) see(f.EnJoutai[i]);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) see(f.JMojiTable[i].Joutai);
  return h == 0 ? 10 : h + 1;
}

// The index of the last distinct selected group code of the circles, lines and points (one
// less than their number, 0 also when there is none).
std::int32_t selected_group_list_count(const Form1& f) {
  std::set<std::int32_t> codes;
  auto see = [&codes](std::int32_t s) {
    if (IsGroopSelectedCode(s)) codes.insert(s);
  };
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) see(f.EnJoutai[i]);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) see(f.SenJoutai[i]);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) see(f.TenJoutai[i]);
  return codes.empty() ? 0 : static_cast<std::int32_t>(codes.size()) - 1;
}

}  // namespace

void mark_group_members(Form1& f, std::int32_t g, std::int32_t base) {
  ReplaceState(f, g, base + g);
}

void order_frame(const Form1& f, double x, double y, double& l, double& r, double& t, double& b) {
  l = std::min(f.WakuKaishiX, x);
  r = std::max(f.WakuKaishiX, x);
  t = std::max(f.WakuKaishiY, y);
  b = std::min(f.WakuKaishiY, y);
}

void WakuGroopKazuClear(Form1& f) {
  std::fill(std::begin(f.GroopKazu), std::end(f.GroopKazu), 0);
  std::fill(std::begin(f.GroopWakuKazu), std::end(f.GroopWakuKazu), 0);
}

void WakuNaiSentakSet(Form1& f, float x, float y) {
  order_frame(f, x, y, f.GamenHidari, f.GamenMigi, f.GamenUe, f.GamenShita);
  WakuNaiSentak(f, kJoutaiSelected);
}

void WakuNaiSentak(Form1& f, std::int32_t a) {
  WakuGroopKazuClear(f);
  const Window w = window_of(f);
  if (f.HaniSentak == HaniSentak::Inside) {
    inside_variant(f, w, a);
    if (StretchingSelection(f)) return;  // the stretch frame follows; no groups, nothing shown
    if (a == 3) GroopSentakMark3000(f);
    else if (a == 2) GroopSentakMark2000(f);
  } else if (f.HaniSentak == HaniSentak::Outside) {
    outside_variant(f, w, a);
    if (a == 3) GroopSentakMark3000(f);
    else if (a == 2) GroopSentakMark2000(f);
  }
  if (a == 3) Joutai3Sentak(f, kJoutaiPlain);
  else if (a == 2) Joutai2SentakIro(f);
}

void GroopKazuSet(Form1& f) {
  auto see = [&f](std::int32_t s) {
    if (is_group(s)) ++f.GroopKazu[s];
  };
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) see(f.TenJoutai[i]);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) see(f.SenJoutai[i]);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) see(f.EnJoutai[i]);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) see(f.JMojiTable[i].Joutai);
}

void GroopSentakMark3000(Form1& f) {
  GroopKazuSet(f);
  for (int g = 10; g <= 199; ++g)
    if (group_taken(f, g)) GroopSentak3000(f, static_cast<std::uint8_t>(g));
}

void GroopSentakMark2000(Form1& f) {
  GroopKazuSet(f);
  for (int g = 10; g <= 199; ++g)
    if (group_taken(f, g)) GroopSentak2000(f, static_cast<std::uint8_t>(g));
  f.Groopkk = next_free_group(f);
  if (selected_group_list_count(f) + f.Groopkk > 198) {
    f.Text1->SetText(kGroopLimitMessage);
    Joutai2Modosu(f);
  }
}

void GroopSentak2000(Form1& f, std::uint8_t g) { mark_group_members(f, g, kGroopSelectedBase); }
void GroopSentak3000(Form1& f, std::uint8_t g) { mark_group_members(f, g, kGroopNewBase); }

void WakuSentak(Form1& f, float x, float y) {
  Sunpou2Clear(f);
  Sunpou3Clear(f);
  double l, r, t, b;
  order_frame(f, x, y, l, r, t, b);
  WakuSentakSub(f, l, r, t, b);
}

void WakuSentakSub(Form1& f, double left, double right, double top, double bottom) {
  const Window w{left, right, top, bottom};
  f.KousaSenKazu = 0;
  f.KousaEnKazu = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kJoutaiPlain) continue;
    const bool in1 = w.inside(f.SenX1[i], f.SenY1[i]);
    const bool in2 = w.inside(f.SenX2[i], f.SenY2[i]);
    if (in1 && in2) {
      f.SenKouhoKazu = 1;
      f.EnKouhoKazu = 0;
      f.SenKouho[0] = i;
      SenhozonStock(f, f.SenX1[i], f.SenY1[i]);
    } else if (in1 || in2) {
      ++f.KousaSenKazu;
      f.SenKouho[0] = i;
      if (in1) Senhozon2Stock(f, f.SenX1[i], f.SenY1[i]);
      else Senhozon2Stock(f, f.SenX2[i], f.SenY2[i]);
      SenIroPrint(f, i, kSentakIro);
    }
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    const std::int32_t s = f.SenJoutai[i];
    if (!is_dimension(s)) continue;
    const SunpouRecord& d = f.SunpouHyou(s / kSunpouCodeBase, s % kSunpouCodeBase);
    const bool p3 = w.inside(d.P3.X, d.P3.Y);
    const bool p4 = w.inside(d.P4.X, d.P4.Y);
    if (p3 && p4) Sunpou2Stock(f, s, d.P1.X, d.P1.Y, 0);
    else if (p3) Sunpou2Stock(f, s, d.P3.X, d.P3.Y, 1);
    else if (p4) Sunpou2Stock(f, s, d.P4.X, d.P4.Y, 2);
    else if (w.inside(d.P5.X, d.P5.Y) && w.inside(d.P1.X, d.P1.Y))
      Sunpou2Stock(f, s, d.P1.X, d.P1.Y, 0);
  }
}

}  // namespace vn
