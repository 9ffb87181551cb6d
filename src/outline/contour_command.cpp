// The outline contour command of the one-sheet development: the front view's outer outline
// traced and checked, the contour built from it, and every contour point given its depth from
// the plan view above it.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/color.h"
#include "base/scoped_set.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "outline/hatching.h"
#include "outline/outline_contour.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/intersections.h"
#include "state/form1.h"

namespace vn {

namespace {

bool plain_or_new(std::int32_t state) { return state == 1 || state == 3; }

bool leaving_pair(const GaikeiRecord& p, std::uint8_t type, double colour) {
  return type == p.TsugiSenshu && colour == p.TsugiIro;
}
bool arriving_pair(const GaikeiRecord& p, std::uint8_t type, double colour) {
  return type == p.MaeSenshu && colour == p.MaeIro;
}

void add_candidate(Form1& f, double y, std::uint8_t type, double colour) {
  const std::size_t c = static_cast<std::size_t>(++f.ZKouhoKazu);
  if (f.ZKouhoY.size() <= c) {
    f.ZKouhoY.resize(c + 1);
    f.ZKouhoSenshu.resize(c + 1);
    f.ZKouhoIro.resize(c + 1);
  }
  f.ZKouhoY[c] = y;
  f.ZKouhoSenshu[c] = type;
  f.ZKouhoIro[c] = colour;
}

void clear_candidates(Form1& f) {
  f.ZKouhoY.assign(11, 0);
  f.ZKouhoSenshu.assign(11, 0);
  f.ZKouhoIro.assign(11, 0);
  f.ZKouhoKazu = 0;
}

double round5(double v) { return std::floor(v * 100000 + 0.5) / 100000; }

void message(Form1& f, const std::string& text) {
  if (f.ui != nullptr) f.ui->MsgBox(text);
}

}  // namespace

void GaikeiSenTansaku(Form1& f) {
  LoopClear(f);
  f.LoopKazu = 0;
  f.LoopTojiFlag = LoopTojiFlag::Open;
  bool found = false;
  for (std::int32_t i = 1; i <= f.SenSaigo && !found; ++i) {
    if (f.SenIro[i] == kMagenta || !plain_or_new(f.SenJoutai[i])) continue;
    if (f.SenX1[i] >= 0 || f.SenY1[i] >= 0 || f.SenX2[i] >= 0 || f.SenY2[i] >= 0) continue;
    LoopSenKaishi(f, i);
    found = true;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo && !found; ++i) {
    if (f.EnIro[i] == kMagenta || !plain_or_new(f.EnJoutai[i])) continue;
    if (f.EnSX[i] >= 0 || f.EnSY[i] >= 0 || f.EnEX[i] >= 0 || f.EnEY[i] >= 0) continue;
    LoopEnKaishi(f, i);
    found = true;
  }
  if (!found) return;
  GaikeiLoopKset(f);
  if (f.LoopTojiFlag != LoopTojiFlag::Open) return;
  LoopGyakuSaikai(f);
  GaikeiLoopKset(f);
}

bool GaikeiSenCheck(Form1& f, const ContourSteps& steps) {
  GaikeiSenTansaku(f);
  if (f.LoopKazu == 0) {
    message(f, "外形線の図形が無い。線の数＝" + std::to_string(f.LoopKazu));
    return false;
  }
  if (f.LoopTojiFlag == LoopTojiFlag::Open) {
    message(f, "外形線がループで無い");
    return false;
  }
  f.Text1->SetText("外形線がループ。");
  LoopSumiSet(f);
  GaikeiLoopHoukouSet(f);
  if (f.LoopMaxKazu < f.LoopKazu) f.LoopMaxKazu = f.LoopKazu;
  steps.keep(f);
  f.ImtoKazu = f.LoopKazu;
  return true;
}

bool GaikeiSakusei(Form1& f, const ContourSteps& steps) {
  steps.clear(f);
  // A failed check leaves nothing to build from: the stores are empty and the count stale.
  // The traced entities still get their plain state back.
  const bool built = GaikeiSenCheck(f, steps) && GaikeiTenSet(f);
  LoopJoutaiClear(f);
  if (!built) return false;
  GaikeiZSet(f);
  steps.extents(f);
  return true;
}

void GaikeiZSet(Form1& f) {
  bool undetermined = false;
  for (std::int32_t i = 0; i <= f.ImtoKazu; ++i) {
    GaikeiRecord& p = f.ImtoTen[i];
    if (p.X == 0) break;
    GaikeiZKensaku(f, p.X, p);
    p.Z = f.GaikeiZKekka;
    if (p.Z == 0) undetermined = true;
  }
  if (undetermined) message(f, "外形線のZ座標が定まりません");
}

void GaikeiZKensaku(Form1& f, double x, const GaikeiRecord& point) {
  f.GaikeiZKekka = 0;
  clear_candidates(f);
  f.SenX1[0] = x;
  f.SenY1[0] = -1000000;
  f.SenX2[0] = x;
  f.SenY2[0] = 1000000;
  f.SenSeppenArr[0] = x;
  f.SenKakudoArr[0] = 90;
  f.SenMugen[0] = 1;
  auto matches = [&](std::uint8_t type, double colour) {
    return leaving_pair(point, type, colour) || arriving_pair(point, type, colour);
  };
  {
    // The crossing flags of the line crossings are on for the length of the depth search.
    const ScopedSet crossing_flags(f.Henshu3DKind, Henshu3DKind::Move);
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (!plain_or_new(f.SenJoutai[i]) || !(f.SenY1[i] > 0 && f.SenY2[i] > 0)) continue;
      if (!matches(f.SenSenshu[i], f.SenIro[i])) continue;
      SenSenKouten(f, 0, i);
      if (f.KoutenSenjouFlag && f.TenKensakuSu > 0)
        add_candidate(f, f.TenKensakuY[0], f.SenSenshu[i], f.SenIro[i]);
    }
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      if (!plain_or_new(f.EnJoutai[i]) || !(f.EnSY[i] > 0 && f.EnEY[i] > 0)) continue;
      if (!matches(f.EnSenshu[i], f.EnIro[i])) continue;
      f.KoutenEnBangou = i;
      SenEnKouten(f, 0, i);
      if (f.TenKensakuSu < 1) continue;
      f.KousaTenX.Fresh(0);
      f.KousaTenY.Fresh(0);
      // An arc the vertical meets twice gives no single depth.
      if (EnkoNaiHantei(f, 0) == 1) add_candidate(f, f.KousaTenY[0], f.EnSenshu[i], f.EnIro[i]);
    }
  }
  ZKouhoShougou(f, point);
  ZKouhoSeiri(f);
  if (f.ZKouhoKazu == 1) {
    f.GaikeiZKekka = f.ZKouhoY[1];
  } else if (f.ZKouhoKazu >= 2) {
    f.GaikeiZKekka = std::fabs(f.ZKouhoY[1] - f.ZKouhoY[2]) <= 0.0008 ? f.ZKouhoY[1] : 0;
  }
}

void ZKouhoShougou(Form1& f, const GaikeiRecord& point) {
  const std::int32_t count = f.ZKouhoKazu;
  if (count < 2) return;
  for (std::int32_t k = 1; k <= count; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    const bool k_leaves = leaving_pair(point, f.ZKouhoSenshu[kk], f.ZKouhoIro[kk]);
    const bool k_arrives = arriving_pair(point, f.ZKouhoSenshu[kk], f.ZKouhoIro[kk]);
    for (std::int32_t m = k + 1; m <= count; ++m) {
      const auto mm = static_cast<std::size_t>(m);
      if (round5(f.ZKouhoY[kk]) != round5(f.ZKouhoY[mm])) continue;
      const bool m_leaves = leaving_pair(point, f.ZKouhoSenshu[mm], f.ZKouhoIro[mm]);
      const bool m_arrives = arriving_pair(point, f.ZKouhoSenshu[mm], f.ZKouhoIro[mm]);
      if ((k_leaves && m_arrives) || (!k_leaves && k_arrives && m_leaves)) {
        f.ZKouhoY[1] = f.ZKouhoY[kk];
        f.ZKouhoSenshu[1] = f.ZKouhoSenshu[kk];
        f.ZKouhoIro[1] = f.ZKouhoIro[kk];
        f.ZKouhoKazu = 1;
        return;
      }
    }
  }
}

void ZKouhoSeiri(Form1& f) {
  if (f.ZKouhoKazu < 2) return;
  for (std::int32_t i = 1; i < f.ZKouhoKazu; ++i) {
    std::int32_t j = i + 1;
    while (j <= f.ZKouhoKazu) {
      if (std::fabs(f.ZKouhoY[static_cast<std::size_t>(i)] -
                    f.ZKouhoY[static_cast<std::size_t>(j)]) >= 0.0008) {
        ++j;
        continue;
      }
      for (std::int32_t m = j; m < f.ZKouhoKazu; ++m) {
        const auto to = static_cast<std::size_t>(m), from = static_cast<std::size_t>(m + 1);
        f.ZKouhoY[to] = f.ZKouhoY[from];
        f.ZKouhoSenshu[to] = f.ZKouhoSenshu[from];
        f.ZKouhoIro[to] = f.ZKouhoIro[from];
      }
      const auto last = static_cast<std::size_t>(f.ZKouhoKazu);
      f.ZKouhoY[last] = 0;
      f.ZKouhoSenshu[last] = 0;
      f.ZKouhoKazu -= 1;
    }
  }
}

}  // namespace vn
