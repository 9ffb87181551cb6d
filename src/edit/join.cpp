#include "edit/join.h"

#include <cmath>
#include <string>

#include "state/form1.h"
#include "state/pen_set.h"
#include "outline/loop_trace.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "select/intersections.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/value_rows.h"

namespace vn {

namespace {

struct Ends {
  Vec2 a, b;
};

Ends element_ends(const Form1& f, const LoopElement& el) {
  if (el.Shurui == kLoopLine) return {line_end1(f, el.Bangou), line_end2(f, el.Bangou)};
  return {{f.EnSX[el.Bangou], f.EnSY[el.Bangou]}, {f.EnEX[el.Bangou], f.EnEY[el.Bangou]}};
}

void list_entity(Form1& f, const LoopElement& el) {
  if (el.Shurui == kLoopLine) {
    f.SenKouho[0] = el.Bangou;
    f.SenKouhoKazu = 1;
    f.EnKouhoKazu = 0;
    SenhozonStock(f, 0, 0);
  } else {
    f.EnKouho[0] = el.Bangou;
    f.EnKouhoKazu = 1;
    f.SenKouhoKazu = 0;
    EnhozonStock(f, 0, 0);
  }
}

void join_chain(Form1& f) {
  const float g = static_cast<float>(BoxNumber(f.Textx));
  value_keys::prompt(f, "線連結できない");
  const std::int32_t n = f.LoopKazu;
  if (n > 2000 || n < 2) return;
  std::vector<LoopElement> el(static_cast<std::size_t>(n) + 1);
  for (std::int32_t i = 0; i < n; ++i) el[i] = f.LoopGenzai[i];
  el[n] = el[0];
  std::vector<ChainPoints> pts = chain_points(f);
  pts.push_back(pts[0]);
  std::vector<bool> joined(static_cast<std::size_t>(n) + 1, false);
  const std::int32_t last = f.LoopTojiFlag == LoopTojiFlag::Closed ? n : n - 1;
  for (std::int32_t j = 1; j <= last; ++j) {
    const LoopElement p = el[j - 1], q = el[j];
    f.TenKensakuSu = 0;
    bool found = false;
    Vec2 at;
    auto from_found = [&]() {
      if (f.TenKensakuSu == 1) {
        at = found_point(f, 0);
        return true;
      }
      if (f.TenKensakuSu == 2) {
        const Vec2 e = pts[j - 1].end;
        const Vec2 s0 = found_point(f, 0);
        at = (std::fabs(s0.x - e.x) < g && std::fabs(s0.y - e.y) < g) ? s0 : found_point(f, 1);
        return true;
      }
      return false;
    };
    if (p.Shurui == kLoopLine && q.Shurui == kLoopLine) {
      SenSenKouten(f, p.Bangou, q.Bangou);
      found = f.TenKensakuSu == 1;
      if (found) at = found_point(f, 0);
    } else if (p.Shurui == kLoopLine) {
      SenEnKouten(f, p.Bangou, q.Bangou);
      found = from_found();
    } else if (q.Shurui == kLoopLine) {
      SenEnKouten(f, q.Bangou, p.Bangou);
      found = from_found();
    } else if (f.EnR[p.Bangou] == f.EnR[q.Bangou] && f.EnCX[p.Bangou] == f.EnCX[q.Bangou] &&
               f.EnCY[p.Bangou] == f.EnCY[q.Bangou]) {
      found = true;
      at = pts[j].start;
    } else {
      EnEnKoutenSet(f, p.Bangou, q.Bangou);
      found = from_found();
    }
    if (!found) {
      f.PenCX = pts[j].start.x;
      f.PenCY = pts[j].start.y;
      TenStock(f);
      continue;
    }
    list_entity(f, p);
    list_entity(f, q);
    joined[j - 1] = joined[j] = true;
    pts[j - 1].end = at;
    pts[j].start = at;
  }
  if (f.LoopTojiFlag == LoopTojiFlag::Closed) {
    pts[0].start = pts[n].start;
    joined[0] = joined[0] || joined[n];
  }
  SenhozonWhite(f);
  EnhozonWhite(f);
  f.SenKesuMode = SenKesuMode::Erase;
  f.EnKesuMode = EnKesuMode::Erase;
  for (std::int32_t j = 0; j < n; ++j) {
    // An element that met neither neighbour stays as it is rather than being stored twice.
    if (!joined[j]) continue;
    const LoopElement e = el[j];
    if (e.Shurui == kLoopLine) {
      f.PenIro = f.SenIro[e.Bangou];
      f.PenSenshu = f.SenSenshu[e.Bangou];
      set_pen_line(f, pts[j].start.x, pts[j].start.y, pts[j].end.x, pts[j].end.y);
      f.MugenSenFlag = MugenSenFlag::Ordinary;
      SenStock(f);
    } else {
      const Vec2 c = circle_centre(f, e.Bangou);
      f.PenCX = c.x;
      f.PenCY = c.y;
      f.PenR = f.EnR[e.Bangou];
      f.PenIro = f.EnIro[e.Bangou];
      f.PenSenshu = f.EnSenshu[e.Bangou];
      const double a1 = Degrees(Atn2(pts[j].start.y - c.y, pts[j].start.x - c.x));
      const double a2 = Degrees(Atn2(pts[j].end.y - c.y, pts[j].end.x - c.x));
      const float g2 = 2 * g;
      const bool forward = std::fabs(pts[j].start.x - f.EnSX[e.Bangou]) < g2 &&
                           std::fabs(pts[j].start.y - f.EnSY[e.Bangou]) < g2;
      f.PenKaishiKaku = forward ? a1 : a2;
      f.PenShuuryouKaku = forward ? a2 : a1;
      f.PenZentaiKaku = 0;
      EnStock(f);
    }
  }
  LoopClear(f);
  f.LoopKazu = 0;
  value_keys::prompt(f, "線・円連結ＯＫ");
}

}  // namespace

std::vector<ChainPoints> chain_points(const Form1& f) {
  std::vector<ChainPoints> out;
  const std::int32_t n = f.LoopKazu;
  if (n <= 0) return out;
  Vec2 prev_end;
  for (std::int32_t i = 0; i < n; ++i) {
    const Ends e = element_ends(f, f.LoopGenzai[i]);
    if (i == 0) {
      // The first element leaves at the end nearer the second element.
      bool a_first = false;
      if (n > 1) {
        const Ends nx = element_ends(f, f.LoopGenzai[1]);
        const double da = std::fmin(distance(e.a, nx.a), distance(e.a, nx.b));
        const double db = std::fmin(distance(e.b, nx.a), distance(e.b, nx.b));
        a_first = da < db;
      }
      out.push_back(a_first ? ChainPoints{e.b, e.a} : ChainPoints{e.a, e.b});
    } else {
      out.push_back(distance(e.a, prev_end) <= distance(e.b, prev_end) ? ChainPoints{e.a, e.b}
                                                                       : ChainPoints{e.b, e.a});
    }
    prev_end = out.back().end;
  }
  return out;
}

void SenEnRenketsu(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("線連結 "), [&] { join_chain(f); });
}

}  // namespace vn
