#include "outline/measure.h"

#include <cmath>
#include <string>

#include "base/angle_orders.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "select/snap.h"
#include "model/construction.h"
#include "kernel/measure.h"
#include "kernel/tangency.h"
#include "model/geometry.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "outline/hatching.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "base/color.h"

namespace vn {

namespace {

constexpr std::int16_t kStrips = 500;

double r3(double v) { return std::floor(v * 1000 + 0.5) / 1000; }
double r4(double v) { return std::floor(v * 10000 + 0.5) / 10000; }

struct Figure {
  double area = 0, x = 0, y = 0, moment = 0, top = 0, bottom = 0;
};

void copy_loop(Form1& f, const std::vector<LoopRecord>& loop) {
  f.LoopKazu = static_cast<std::int32_t>(loop.size());
  f.LoopGenzai.Redim(f.LoopKazu);
  for (std::int32_t i = 0; i < f.LoopKazu; ++i) f.LoopGenzai[i] = loop[static_cast<size_t>(i)];
}

// Stored loop `slot` of `store` as the current closed loop.
void load_stored(Form1& f, const LoopStoreTable& store, long long slot) {
  const Slots<LoopRecord>& row = store.Rows[static_cast<std::size_t>(slot)];
  std::vector<LoopRecord> loop;
  for (std::int32_t i = 0; i < store.Jouhou[slot].YousoKazu; ++i) loop.push_back(row[i]);
  copy_loop(f, loop);
  f.LoopTojiFlag = LoopTojiFlag::Closed;
}

// A net area this small a part of the outline's is what rounding leaves of none.
constexpr double kNoNetArea = 1e-9;

// A figure that encloses no area has no centroid: no point, no weight and thickness texts
// stand anywhere for one, and the prompt says so.
void no_centroid(Form1& f) {
  f.Menseki = 0;
  f.Text1->SetText("図形の面積＝0 ｃ㎡  面積の無い図形なので重心は無い");
}

void keep_copy(Form1& f) {
  if (f.LoopHozonList.Upper() < f.LoopKazu) f.LoopHozonList.Redim(f.LoopKazu);
  for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) f.LoopHozonList[i] = f.LoopGenzai[i];
}

}  // namespace

double Heron(double x0, double y0, double x1, double y1, double x2, double y2) {
  const double a = std::hypot(x1 - x0, y1 - y0);
  const double b = std::hypot(x2 - x0, y2 - y0);
  const double c = std::hypot(x1 - x2, y1 - y2);
  const double s = (a + b + c) / 2;
  const double p = s * (s - a) * (s - b) * (s - c);
  return p > 0 ? std::sqrt(p) : 0;
}

void HoKo(Form1& f, double px, double py, double x1, double y1, double x2, double y2,
          std::uint8_t& side) {
  SenKakudoSeppen(f, x1, y1, x2, y2);
  const double th = RadiansDividedFirst(f.SenKakudo);
  const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
  const double v = offset_from_line({xm, ym}, th, {px, py});
  side = v > 0 ? 2 : (v < 0 ? 1 : 0);
}

void LoopMensekiJuusin(Form1& f) {
  const double gx = (f.HaniXmin + f.HaniXmax) / 2, gy = (f.HaniYmin + f.HaniYmax) / 2;
  double area = 0, mx = 0, my = 0;
  // The triangle from the middle of the extents to the edge s -> e, signed by the side.
  auto fan = [&](double sx, double sy, double ex, double ey) {
    double t = Heron(gx, gy, sx, sy, ex, ey);
    std::uint8_t side = 0;
    HoKo(f, gx, gy, sx, sy, ex, ey, side);
    if (side == 1) t = -t;
    area += t;
    mx += t * (gx + sx + ex) / 3;
    my += t * (gy + sy + ey) / 3;
  };
  for (std::int32_t e = 0; e <= f.LoopKazu - 1; ++e) {
    const LoopRecord& el = f.LoopGenzai[e];
    const double sx = el.HajimeX, sy = el.HajimeY, ex = el.OwariX, ey = el.OwariY;
    fan(sx, sy, ex, ey);
    if (el.Shurui != kLoopArc) continue;
    const std::int32_t k = el.Bangou;
    const double cx = f.EnCX[k], cy = f.EnCY[k], r = f.EnR[k];
    const double a1 = f.EnKaishiKaku[k];
    double a2 = f.EnShuuryouKaku[k];
    if (a1 > a2) a2 += 360;
    const double w = a2 - a1;
    const double alpha = Radians(w / 2);
    const double p = kPi * r * r * w / 360;
    double q = Heron(cx, cy, f.EnSX[k], f.EnSY[k], f.EnEX[k], f.EnEY[k]);
    if (w > 180) q = -q;
    double b = p - q;
    // Clockwise when the element's ends lie nearer the arc's ends the other way round: after a
    // trace with a typed tolerance its start may lie further than 0.0008 from the arc's end.
    if (runs_against_arc({f.EnSX[k], f.EnSY[k]}, {f.EnEX[k], f.EnEY[k]}, {sx, sy}, {ex, ey},
                         0.0008))
      b = -b;
    const double dp = alpha != 0 ? 2 * r * std::sin(alpha) / (3 * alpha) : 0;
    const double dq = 2 * r * std::cos(alpha) / 3;
    const double d = b != 0 ? (p * dp - q * dq) / std::fabs(b) : 0;
    const double beta = kPi * (a1 + a2) / 360;
    area += b;
    mx += b * (cx + d * std::cos(beta));
    my += b * (cy + d * std::sin(beta));
  }
  // A loop closed within a typed tolerance keeps a gap where it closed (wherever its
  // orientation has turned it to): the gap is an edge too, else the area would depend on the
  // point the triangles are taken from.
  for (std::int32_t e = 0; e <= f.LoopKazu - 1; ++e) {
    const LoopRecord& el = f.LoopGenzai[e];
    const LoopRecord& next = f.LoopGenzai[(e + 1) % f.LoopKazu];
    if (el.OwariX != next.HajimeX || el.OwariY != next.HajimeY)
      fan(el.OwariX, el.OwariY, next.HajimeX, next.HajimeY);
  }
  f.Menseki = area;
  if (area == 0) {
    // A loop without area has no centroid; the middle of its extents stands in for it.
    f.JuusinX = gx;
    f.JuusinY = gy;
    return;
  }
  f.JuusinX = std::floor(0.5 + 100000 * mx / area) / 100000;
  f.JuusinY = std::floor(0.5 + 100000 * my / area) / 100000;
}

std::vector<ChainPiece> LoopChainPieces(const Form1& f) {
  std::vector<ChainPiece> chain;
  for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) {
    const LoopRecord& e = f.LoopGenzai[i];
    const LoopRecord& next = f.LoopGenzai[(i + 1) % f.LoopKazu];
    const Vec2 from{e.HajimeX, e.HajimeY}, to{e.OwariX, e.OwariY};
    if (e.Shurui == kLoopLine) {
      chain.push_back(piece(Segment{from, to}));
    } else if (e.Shurui == kLoopArc) {
      const std::int32_t k = e.Bangou;
      const Vec2 s{f.EnSX[k], f.EnSY[k]}, en{f.EnEX[k], f.EnEY[k]};
      const bool reversed = runs_against_arc(s, en, from, to, 0.0008);
      const Vec2 a = reversed ? en : s, b = reversed ? s : en;
      if (from != a) chain.push_back(piece(Segment{from, a}));
      chain.push_back(piece(
          Arc{{f.EnCX[k], f.EnCY[k]}, f.EnR[k], f.EnKaishiKaku[k], f.EnShuuryouKaku[k]}, reversed));
      if (b != to) chain.push_back(piece(Segment{b, to}));
    }
    const Vec2 joint{next.HajimeX, next.HajimeY};
    if (to != joint) chain.push_back(piece(Segment{to, joint}));
  }
  return chain;
}

bool LoopEnclosesNothing(const Form1& f) {
  constexpr double kGap = 0.0008;
  const std::vector<ChainPiece> chain = LoopChainPieces(f);
  double around = 0;
  for (const ChainPiece& p : chain)
    around += p.is_arc ? p.arc.r * Radians(sweep(p.arc)) : length(p.seg.b - p.seg.a);
  return !(2 * std::fabs(signed_area(chain)) > kGap * around);
}

double DanmenNijiMoment(Form1& f, std::int16_t /*n*/) {
  LoopMinMax(f, 0);
  // The integral over the loop in closed form. Strips across the loop fall short of it by
  // their quadrature (a few parts in 100,000 where an arc turns across them); the outline is
  // the one the area is taken of: each element from its record's start to its end, an arc
  // along itself with straight joins to where the trace met it.
  const std::vector<ChainPiece> chain = LoopChainPieces(f);
  return std::fabs(second_moment(chain, f.JuusinY)) / 10000;
}

void GaikeiMensekiSet(Form1& f, const MeasureSteps& steps) {
  steps.outline_part(f);
  // The conversion traces the part's green and magenta chains over the current loop: the
  // outline measured is the one the pick stored.
  if (f.LoopStore.Capacity() < 0 || f.LoopStore.Jouhou[0].YousoKazu < 1) {
    f.LoopTojiFlag = LoopTojiFlag::Open;
    return;
  }
  load_stored(f, f.LoopStore, 0);
  LoopHoukouSet(f);
  keep_copy(f);
  LoopMensekiJuusin(f);
}

void MensekiJuusin(Form1& f, double x, double y, const MeasureSteps& steps) {
  f.AnaMenseki.clear();
  f.AnaJuusinX.clear();
  f.AnaJuusinY.clear();
  f.AnaMoment.clear();
  steps.clear(f);
  EnSentak(f, x, y);
  SenSentak(f, x, y);
  f.LoopTojiFlag = LoopTojiFlag::Open;
  Figure outer;
  bool encloses_nothing = false;
  auto measure_loop = [&] {
    GaikeiMensekiSet(f, steps);
    if (f.LoopTojiFlag != LoopTojiFlag::Closed) return;
    encloses_nothing = LoopEnclosesNothing(f);
    outer.area = f.Menseki;
    outer.x = f.JuusinX;
    outer.y = f.JuusinY;
    outer.top = f.HaniYmax;
    outer.bottom = f.HaniYmin;
    outer.moment = DanmenNijiMoment(f, kStrips);
  };
  const std::int32_t k = f.EnKouho[0];
  if (k != 0) {
    if (f.EnIro[k] == kCyan && is_full_circle_entry(f, k)) {
      steps.circle_part(f);
      f.LoopTojiFlag = LoopTojiFlag::Closed;
      const double r = f.EnR[k];
      outer = {kPi * r * r,   f.EnCX[k],    f.EnCY[k], kPi * r * r * r * r / 4 / 10000,
               f.EnCY[k] + r, f.EnCY[k] - r};
    } else if (f.EnIro[k] == kYellow) {
      measure_loop();
    }
  } else {
    if (f.SenKouho[0] == 0) return;
    if (f.SenIro[f.SenKouho[0]] == kYellow) measure_loop();
  }
  if (f.LoopTojiFlag != LoopTojiFlag::Closed) {
    f.Text1->SetText("ループ図形でない");
    return;
  }
  if (encloses_nothing) {
    no_centroid(f);
    return;
  }
  // The holes are what the conversion's collectors took inside the figure: the green circles
  // by size and the closed green loops.
  for (const Slots<EnAnaRecord>& group : f.MidoriEnHyou) {
    if (group.empty() || group[0].Bangou == 0) break;
    for (const EnAnaRecord& h : group) {
      if (h.Bangou == 0) break;
      const double r = h.Hankei;
      f.AnaMenseki.push_back(kPi * r * r);
      f.AnaJuusinX.push_back(h.X);
      f.AnaJuusinY.push_back(h.Y);
      f.AnaMoment.push_back(kPi * r * r * r * r / 4 / 10000);
    }
  }
  const LoopStoreTable& inner = f.MidoriLoopStore;
  for (long long s = 0; s <= inner.Capacity(); ++s) {
    if (inner.Jouhou[s].YousoKazu < 1) break;
    if (inner.Jouhou[s].TojiFlag != TojiFlag::Closed) continue;
    load_stored(f, inner, s);
    LoopHoukouSet(f);
    keep_copy(f);
    LoopMensekiJuusin(f);
    f.AnaMenseki.push_back(f.Menseki);
    f.AnaJuusinX.push_back(f.JuusinX);
    f.AnaJuusinY.push_back(f.JuusinY);
    f.AnaMoment.push_back(DanmenNijiMoment(f, kStrips));
  }
  if (f.AnaMenseki.empty()) {
    f.Menseki = outer.area;
    f.JuusinX = outer.x;
    f.JuusinY = outer.y;
    f.NijiMoment = outer.moment;
  } else {
    double a = outer.area, ax = outer.area * outer.x, ay = outer.area * outer.y;
    for (size_t h = 0; h < f.AnaMenseki.size(); ++h) {
      a -= f.AnaMenseki[h];
      ax -= f.AnaMenseki[h] * f.AnaJuusinX[h];
      ay -= f.AnaMenseki[h] * f.AnaJuusinY[h];
    }
    // Holes as large as the outline leave no area, and no centroid to report.
    if (!(std::fabs(a) > kNoNetArea * std::fabs(outer.area))) {
      no_centroid(f);
      return;
    }
    const double cx = ax / a;
    const double cy = ay / a;
    double moment = outer.moment + outer.area * (outer.y - cy) * (outer.y - cy) / 10000;
    for (size_t h = 0; h < f.AnaMenseki.size(); ++h) {
      const double dy = f.AnaJuusinY[h] - cy;
      moment -= f.AnaMoment[h] + f.AnaMenseki[h] * dy * dy / 10000;
    }
    f.Menseki = a;
    f.JuusinX = cx;
    f.JuusinY = cy;
    f.NijiMoment = moment;
  }
  f.UeKyori = std::fabs(outer.top - f.JuusinY) / 10;
  f.ShitaKyori = std::fabs(outer.bottom - f.JuusinY) / 10;
  MensekiHyouji(f);
}

void MensekiHyouji(Form1& f) {
  double rho = BoxNumber(f.Texty);
  if (rho <= 0) {
    rho = 7.85;
    f.Texty->SetText("7.85");
  }
  double t = static_cast<float>(BoxNumber(f.Textx));
  if (!(t > 0)) {
    t = 1;
    f.Textx->SetText("1");
  }
  f.PenCX = f.JuusinX;
  f.PenCY = f.JuusinY;
  TenStock(f);
  f.Menseki = std::fabs(std::floor(f.Menseki * 10 + 0.5) / 1000);
  f.MojiX = f.JuusinX;
  f.MojiY = f.JuusinY;
  f.MojiTakasa = 0.015 * f.GamenHaba;
  f.MojiKakudo = 0;
  f.MojiHabaHi = 1.0;
  f.MojiIro = kWhite;
  f.MojiText = "W" + FormatGeneral(std::floor(0.5 + t * rho * f.Menseki) / 10000);
  JMojiStock(f, 0, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);
  f.MojiX = f.JuusinX;
  f.MojiY = f.JuusinY - 1.5 * f.MojiTakasa;
  f.MojiText = "T" + FormatSingle(t);
  JMojiStock(f, 0, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);
  if (!(f.Menseki > 0)) return;
  const double q = f.NijiMoment / f.Menseki;
  const double gyration = q >= 0 ? std::sqrt(q) : 0;
  if (!(f.ShitaKyori > 0) || !(f.UeKyori > 0)) return;
  const std::string line =
      "図形の面積＝" + FormatGeneral(f.Menseki) + " ｃ㎡ (" + FormatGeneral(f.Menseki / 10000) +
      " ㎡)(" + FormatGeneral(std::floor(f.Menseki / 33057.8 * 1000) / 1000) + " 坪)" +
      "  重心ｘ座標＝" + FormatGeneral(r3(f.JuusinX)) + "   重心ｙ座標" +
      FormatGeneral(r3(f.JuusinY)) + "  断面２次モーメント＝" + FormatGeneral(r3(f.NijiMoment)) +
      "cm4" + "   断面係数（上）＝" + FormatGeneral(r3(f.NijiMoment / f.UeKyori)) +
      "cm3  断面係数（下）＝" + FormatGeneral(r3(f.NijiMoment / f.ShitaKyori)) + "cm3" +
      "   断面２次半径＝" + FormatGeneral(r3(gyration)) + "cm";
  f.Text1->SetText(line);
}

void ZukeiZokusei(Form1& f, double x, double y) {
  // A wider prompt box, so that the long report line fits.
  f.Text1->Move(0, 0, static_cast<int>(RoundHalfEven(0.4 * f.MadoHaba)),
                static_cast<int>(RoundHalfEven(0.05 * f.MadoTakasa)));
  SenhozonClear(f);
  EnhozonClear(f);
  SenSentak(f, x, y);
  EnSentak(f, x, y);
  TenKensaku(f, x, y);
  std::string report;
  bool have = false;
  if (f.SenKouhoKazu > 0) {
    const std::int32_t i = f.SenKouho[0];
    report = std::to_string(f.SenJoutai[i]) + "=" + std::to_string(i) + "線の端座標 (" +
             FormatGeneral(r4(f.SenX1[i])) + " , " + FormatGeneral(r4(f.SenY1[i])) + " )- (" +
             FormatGeneral(r4(f.SenX2[i])) + " , " + FormatGeneral(r4(f.SenY2[i])) + ")" + "角度" +
             FormatGeneral(f.SenKakudoArr[i]) + "無限線＝" + std::to_string(f.SenMugen[i]);
    have = true;
  } else if (f.EnKouhoKazu > 0) {
    const std::int32_t k = f.EnKouho[0];
    const double s = f.EnKaishiKaku[k], e = f.EnShuuryouKaku[k];
    const double w = s > e ? e - s + 360 : e - s;
    report = std::to_string(f.EnJoutai[k]) + "=" + std::to_string(k) + "中心座標(" +
             FormatGeneral(r4(f.EnCX[k])) + " , " + FormatGeneral(r4(f.EnCY[k])) + ") 端点 (" +
             FormatGeneral(r4(f.EnSX[k])) + " , " + FormatGeneral(r4(f.EnSY[k])) + ")-(" +
             FormatGeneral(r4(f.EnEX[k])) + " , " + FormatGeneral(r4(f.EnEY[k])) +
             ") 中心角度=" + FormatGeneral(r4(w)) + " 半径=" + FormatGeneral(r4(f.EnR[k])) +
             " 始角度=" + FormatGeneral(r4(s)) + " 終角度=" + FormatGeneral(r4(e));
    have = true;
  } else if (f.TenKensakuSu == 1) {
    const auto n = static_cast<std::int32_t>(f.TenKensakuBangou[0]);
    const std::int32_t state = n >= 0 && n <= f.TenJoutai.Upper() ? f.TenJoutai[n] : 0;
    report = std::to_string(n) + "-" + std::to_string(state) + "点の座標(" +
             FormatGeneral(f.TenKensakuX[0]) + " , " + FormatGeneral(f.TenKensakuY[0]) + ")";
    have = true;
  }
  if (have) f.Text1->SetText(report);
  for (std::int32_t c = 1; c <= f.MojiKazu; ++c) {
    const JMojiRecord& m = f.JMojiTable[c];
    if (m.Joutai == kJoutaiErased) continue;
    f.MojiX = m.X;
    f.MojiY = m.Y;
    f.MojiTakasa = m.Takasa;
    f.MojiKakudo = static_cast<std::int32_t>(RoundHalfEven(m.Kakudo));
    f.MojiHabaHi = m.HabaHi;
    f.MojiText = m.Text;
    const double len = RoundHalfEven(MojiByteSu(m.Text) * m.Takasa * 0.5 * m.HabaHi);
    TenKaiten(f, m.X, m.Y, x, y, -f.MojiKakudo);
    const double xr = f.KaitenTenX, yr = f.KaitenTenY;
    if (m.X < xr && xr < m.X + len && m.Y - m.Takasa < yr && yr < m.Y) {
      f.Text1->SetText("OnOff=" + std::to_string(m.Joutai) + " 番号=" + std::to_string(c) +
                       " 原点 x=" + FormatGeneral(std::floor(m.X)) +
                       " y=" + FormatGeneral(std::floor(m.Y)) + m.Font + "「 " + m.Text + " 」 ");
    }
  }
}

}  // namespace vn
