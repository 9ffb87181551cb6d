#include "select/picks.h"

#include <cmath>
#include <string>

#include "base/angle_orders.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "model/stores.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "select/solid_picks.h"
#include "state/colours.h"

namespace vn {

namespace {

constexpr int kKouhoLast = 200;

// Distance from (x, y) to the infinite line through (x1, y1) at `deg` degrees; left in PenR,
// the point in PenCX, PenCY.
double line_distance(Form1& f, double x1, double y1, double deg, double x, double y) {
  const double a = RadiansDividedFirst(deg);
  f.PenCX = x;
  f.PenCY = y;
  f.PenR = std::fabs(-(x - x1) * std::sin(a) + (y - y1) * std::cos(a));
  return f.PenR;
}

bool segment_test(Form1& f, std::int32_t i, double x, double y) {
  const double h = f.SentakHaba;
  if (!(line_distance(f, f.SenX1[i], f.SenY1[i], f.SenKakudoArr[i], x, y) < h)) return false;
  const double d1 = std::hypot(x - f.SenX1[i], y - f.SenY1[i]);
  const double d2 = std::hypot(x - f.SenX2[i], y - f.SenY2[i]);
  const double L = std::hypot(f.SenX2[i] - f.SenX1[i], f.SenY2[i] - f.SenY1[i]);
  return d1 + d2 < L + 2 * h;
}

bool add_candidate(Slots<std::int32_t>& list, std::int32_t& count, std::int32_t i) {
  if (count > kKouhoLast) return false;  // the first 201 are kept
  list[count] = i;
  ++count;
  return true;
}

bool line_first_pass(std::int32_t s) {
  return (s >= kJoutaiPlain && s < kGroopLast) || (s >= kGroopSelectedBase && s < kBlockCodeBase);
}
bool circle_accepted(std::int32_t s) {
  return (s >= kJoutaiPlain && s < kGroopLast) || s >= kGroopSelectedBase;
}

bool hidden_colour(Form1& f, std::int32_t colour) {
  std::int16_t flag = 0;
  f.Up.Iro3DHihyoujiHantei(f, colour, flag);
  return flag != 0;
}

// An angle in whole millionths of a degree, brought into one turn from 0.
double reduce_millionths(double a) {
  double m = std::fmod(RoundHalfEven(a * 1000000), 360000000.0);
  if (m < 0) m += 360000000.0;
  return m / 1000000;
}

}  // namespace

void SenSentak(Form1& f, double x, double y) {
  f.SenKouhoKazu = 0;
  f.SenKouho[0] = 0;
  f.SentakHaba = static_cast<float>(visible_width(f) / 200);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (!line_first_pass(f.SenJoutai[i]) || !segment_test(f, i, x, y)) continue;
    if (f.SenIro[i] == kJikuIro && AxisLinesBlockLinePick(f)) return;
    add_candidate(f.SenKouho, f.SenKouhoKazu, i);
  }
  const bool second = LinePickTakesSolidEdges(f);
  if (second) {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] <= kBlockCodeBase || hidden_colour(f, f.SenIro[i])) continue;
      if (segment_test(f, i, x, y)) add_candidate(f.SenKouho, f.SenKouhoKazu, i);
    }
  }
  if (f.SenKouho[0] == 0) return;
  if (!SelectsWholeSolids(f) && !TakesFiguresForClipboard(f)) {
    const bool prefer_solid = (f.SenKouhoKazu > 0 && EditsSolidEdges(f)) ||
                              f.Kataban3D == Kataban3D::Screw ||
                              f.Kataban3D == Kataban3D::Revolution ||
                              f.Kataban3D == Kataban3D::SphereCutByPipe || UnfoldsSphere(f);
    if (prefer_solid) {
      if (!KeepsFirstLineCandidate(f)) {
        for (std::int32_t k = 0; k < f.SenKouhoKazu; ++k) {
          if (f.SenJoutai[f.SenKouho[k]] > kBlockCodeBase) {
            f.SenKouho[0] = f.SenKouho[k];
            break;
          }
        }
      }
      f.SenKouhoKazu = 1;
      Senhozon3DStock(f, x, y);
      SenhozonStock(f, x, y);
    } else if (BuildsSolidFromPoints(f)) {
      Senhozon3DStock(f, x, y);
      SenhozonStock(f, x, y);
    } else {
      SenhozonStock(f, x, y);
    }
  } else {
    if (f.HaniSentak > HaniSentak::None) Senhozon3DStock(f, x, y);
    SenhozonStock(f, x, y);
  }
}

void EnSentak(Form1& f, double x, double y) {
  if (SelectsWholeSolids(f)) return;
  f.EnKouhoKazu = 0;
  f.EnKouho[0] = 0;
  f.SentakHaba = static_cast<float>(visible_width(f) / 200);
  const double h = f.SentakHaba;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (!circle_accepted(f.EnJoutai[i])) continue;
    const double r = f.EnR[i];
    const double d = std::hypot(x - f.EnCX[i], y - f.EnCY[i]);
    if (!(r - h < d && d < r + h)) continue;
    set_pen_line(f, f.EnCX[i], f.EnCY[i], x, y);
    SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
    const double a = f.SenKakudo;
    const double s = reduce_millionths(f.EnKaishiKaku[i]);
    const double e = reduce_millionths(f.EnShuuryouKaku[i]);
    // A whole turn (start and end the same direction) has no ends: a click at its seam picks
    // it like any other point of it.
    const bool in = e == s || (s > e ? (a > s || a < e) : (s < a && a < e));
    if (in) add_candidate(f.EnKouho, f.EnKouhoKazu, i);
  }
  EnhozonStock(f, x, y);
}

void start_ctrl_pick(Form1& f, double x, double y) {
  f.CtrlFlag = CtrlFlag::Up;
  SenhozonClear(f);
  EnhozonClear(f);
  SenSentak(f, x, y);
  EnSentak(f, x, y);
}

namespace {

// The close pick of one table: the candidates emptied, then every accepted entry (walked on
// StockNo) that `hit`s added; only the first such when `first_only`.
template <class States, class Hit>
void close_pick(Form1& f, Slots<std::int32_t>& list, std::int32_t& count, const States& states,
                std::int32_t last, bool first_only, Hit hit) {
  count = 0;
  list[0] = 0;
  for (f.StockNo = 1; f.StockNo <= last; ++f.StockNo) {
    const std::int32_t i = f.StockNo;
    if (!circle_accepted(states[i]) || !hit(i)) continue;
    add_candidate(list, count, i);
    if (first_only) break;
  }
}

}  // namespace

void SenSentak2(Form1& f, double x, double y) {
  close_pick(f, f.SenKouho, f.SenKouhoKazu, f.SenJoutai, f.SenSaigo, true, [&](std::int32_t i) {
    return line_distance(f, f.SenX1[i], f.SenY1[i], f.SenKakudoArr[i], x, y) < 0.0008;
  });
  SenhozonStock(f, x, y);
}

void EnSentak2(Form1& f, double x, double y) {
  close_pick(f, f.EnKouho, f.EnKouhoKazu, f.EnJoutai, f.EnSaigo, false, [&](std::int32_t i) {
    const double d = std::hypot(x - f.EnCX[i], y - f.EnCY[i]);
    return f.EnR[i] - 0.0008 < d && d < f.EnR[i] + 0.0008;
  });
  EnhozonStock(f, x, y);
}

void MojiSentak(Form1& f, double x, double y) {
  f.SentakNo = 0;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    const JMojiRecord& m = f.JMojiTable[i];
    if (m.Joutai < kJoutaiPlain || m.Joutai > kGroopLast) continue;
    load_current_text(f, m);
    const double n = MojiByteSu(m.Text);
    const double w = static_cast<float>(n * m.Takasa * 0.5 * m.HabaHi);
    // The point in the text's own axes: turned about the origin by minus the text's angle.
    const double a = RadiansDividedFirst(-f.MojiKakudo);
    const double dx = x - f.MojiX, dy = y - f.MojiY;
    const double kx = f.MojiX + dx * std::cos(a) - dy * std::sin(a);
    const double ky = f.MojiY + dx * std::sin(a) + dy * std::cos(a);
    if (f.MojiX < kx && kx < f.MojiX + w && f.MojiY - m.Takasa < ky && ky < f.MojiY) {
      f.SentakNo = i;
      return;
    }
  }
}

std::string WithSignPlace(long long v) {
  std::string text = v < 0 ? "" : " ";
  return text.append(std::to_string(v));
}

void SenJouhouHyouji(Form1& f, double x, double y) {
  f.SenKouho[0] = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] <= kBlockCodeBase || hidden_colour(f, f.SenIro[i])) continue;
    if (segment_test(f, i, x, y)) {
      f.SenKouho[0] = i;
      break;
    }
  }
  const std::int32_t line = f.SenKouho[0];
  if (line == 0) return;
  const int n = f.SenJoutai[line] - kBlockCodeBase;
  const Block3DRecord& b = f.Block3DTable[n];
  f.lblStatus->SetCaption(WithSignPlace(b.Kata) + ":" + WithSignPlace(n) + "-" +
                          WithSignPlace(b.ChoutenKazu));
  f.KrickSen[0] = line;
  f.Senhozon3D[0] = static_cast<std::uint8_t>(n);
  const double d1 = std::hypot(x - f.SenX1[line], y - f.SenY1[line]);
  const double d2 = std::hypot(x - f.SenX2[line], y - f.SenY2[line]);
  f.KrickX[0] = d1 < d2 ? f.SenX1[line] : f.SenX2[line];
  f.KrickY[0] = d1 < d2 ? f.SenY1[line] : f.SenY2[line];
  f.PenIro = 0xFF00FF;
  SenClipPrint(f, f.SenX1[line], f.SenY1[line], f.SenX2[line], f.SenY2[line], f.PenIro,
               f.SenSenshu[line], RadiansDividedFirst(f.SenKakudoArr[line]));
}

void SenTenHanteiSub(Form1& f, std::int32_t n, double px, double py) {
  const double keep[4] = {f.PenX1, f.PenY1, f.PenX2, f.PenY2};
  const double x1 = f.SenX1[n], y1 = f.SenY1[n], x2 = f.SenX2[n], y2 = f.SenY2[n];
  SenKakudoSeppen(f, x1, y1, x2, y2);
  const double t = RadiansDividedFirst(f.SenKakudo);
  const double c = std::cos(t), s = std::sin(t);
  const double u = (px - x1) * c + (py - y1) * s;
  const double v = (py - y1) * c - (px - x1) * s;
  const double L = (x2 - x1) * c + (y2 - y1) * s;
  if (std::fabs(v) < 0.01) {
    if (-0.0008 < u && u < L + 0.0008) {
      f.SenKouhoKazu = 1;
    } else {
      f.SenKouhoKazu = 2;
      f.TantenX = u < 0 ? x1 : x2;
      f.TantenY = u < 0 ? y1 : y2;
    }
  } else {
    f.SenKouhoKazu = 0;
  }
  set_pen_line(f, keep[0], keep[1], keep[2], keep[3]);
}

void SenTenHantei(Form1& f, std::int32_t n, double px, double py) { SenTenHanteiSub(f, n, px, py); }

std::int32_t KakudoSenKensaku(Form1& f, double direction, double x, double y) {
  auto half_turn = [](double a) { return std::fmod(RoundHalfEven(a * 10), 1800.0) / 10; };
  const double A = half_turn(direction);
  double best = 10000000;
  bool any = false;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    const std::int32_t s = f.SenJoutai[i];
    if (!(s == kJoutaiPlain || s == kJoutaiSelected || s == kJoutaiNew ||
          (s >= kGroopFirst && s < kGroopLast) || IsBlockCode(s)))
      continue;
    if (!(std::fabs(half_turn(f.SenKakudoArr[i]) - A) < 0.5)) continue;
    SenTenHanteiSub(f, i, x, y);
    if (f.SenKouhoKazu == 1) return i;
    if (f.SenKouhoKazu == 2) {
      for (int end = 0; end < 2; ++end) {
        const double ex = end == 0 ? f.SenX1[i] : f.SenX2[i];
        const double ey = end == 0 ? f.SenY1[i] : f.SenY2[i];
        const double d = std::hypot(ex - x, ey - y);
        if (d < best) {
          best = d;
          f.TantenX = ex;
          f.TantenY = ey;
        }
      }
      any = true;
    }
  }
  f.SenKouhoKazu = any ? 2 : 0;
  return 0;
}

}  // namespace vn
