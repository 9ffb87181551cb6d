#include "select/snap.h"

#include <cmath>

#include "base/stored_flag.h"
#include "state/cleared_codes.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "state/command_queries.h"
#include "select/picks.h"
#include "select/pick_list_ops.h"
#include "select/marked_sets.h"
#include "base/numeric.h"
#include "select/intersections.h"
#include "interaction/value_focus.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "state/state_codes.h"

namespace vn {

namespace {

void set_point(Form1& f, int slot, double x, double y) {
  f.TenKensakuX[slot] = x;
  f.TenKensakuY[slot] = y;
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Comparisons the program makes on values rounded to 15 significant digits.
bool less_rounded(double a, double b) { return Round15(a) < Round15(b); }
double distance_rounded(double x1, double y1, double x2, double y2) {
  return Round15(distance(x1, y1, x2, y2));
}

bool inside_square(const Form1& f, double x, double y, double px, double py) {
  return std::fabs(x - px) < f.SentakHaba && std::fabs(y - py) < f.SentakHaba;
}

void remove_picked(Form1& f) {
  EnhozonNozoku(f);
  SenhozonNozoku(f);
}

// Appends a point of a solid to the results, as long as the result arrays have room.
void append_solid_point(Form1& f, std::int32_t i) {
  const std::int16_t n = f.TenKensakuSu;
  if (n > kTenKensakuUpper) return;
  LblStatusSet(f, "立体点");
  f.TenKensakuBangou[n] = i;
  set_point(f, n, f.TenX[i], f.TenY[i]);
  f.TenKensakuSu = static_cast<std::int16_t>(n + 1);
}

}  // namespace

void LblStatusSet(Form1& f, const std::string& text) {
  f.lblStatus->SetCaption(text);
}

void KrickTenKensaku(Form1& f, double x, double y) {
  LblStatusSet(f, "");
  f.SentakIroNashi = StoredFlag::On;
  f.EnKouhoKazu = 0;
  f.SenKouhoKazu = 0;
  switch (f.KrickShurui) {
    case KrickShurui::Intersection:
      f.SentakIroNashi = StoredFlag::On;
      KoutenKensaku(f, x, y);
      break;
    case KrickShurui::EndPoint:
      f.SentakIroNashi = 0;
      TantenKensaku(f, x, y);
      if (!EndPointSnapKeepsLinePicked(f)) remove_picked(f);
      break;
    case KrickShurui::MidPoint:
      CyutenKensaku(f, x, y);
      remove_picked(f);
      break;
    case KrickShurui::Tangent:
      f.SentakIroNashi = 0;
      SessenKensaku(f, x, y);
      break;
    case KrickShurui::Point: TenKensaku(f, x, y); break;
    case KrickShurui::Automatic:
      KoutenKensaku(f, x, y);
      f.SentakIroNashi = 0;
      if (f.TenKensakuSu != 0) {
        LblStatusSet(f, "交点");
        break;
      }
      TenKensaku(f, x, y);
      if (f.TenKensakuSu != 0) {
        LblStatusSet(f, "点");
        break;
      }
      TantenKensaku(f, x, y);
      if (f.TenKensakuSu != 0) {
        LblStatusSet(f, "端点");
        if (!EndPointSnapKeepsLinePicked(f)) remove_picked(f);
        break;
      }
      remove_picked(f);
      SessenKensaku(f, x, y);
      break;
    default: f.TenKensakuSu = 0; break;
  }
  f.SentakIroNashi = 0;
}

void KoutenKensaku(Form1& f, double x, double y) {
  KoutenSentaku(f, x, y);
  SenhozonNozoku(f);
  EnhozonNozoku(f);
  f.SenKouhoKazu = 0;
  f.EnKouhoKazu = 0;
  if (f.TenKensakuSu < 2) return;
  if (!inside_square(f, x, y, f.TenKensakuX[0], f.TenKensakuY[0])) {
    if (!inside_square(f, x, y, f.TenKensakuX[1], f.TenKensakuY[1])) {
      f.TenKensakuSu = 0;
      return;
    }
    set_point(f, 0, f.TenKensakuX[1], f.TenKensakuY[1]);
  }
  f.TenKensakuSu = 1;
  LblStatusSet(f, "交点");
}

void SessenKensaku(Form1& f, double x, double y) {
  f.TenKensakuSu = 0;
  EnSentak(f, x, y);
  const bool hit = f.EnKouhoKazu > 0;
  std::int32_t c = 0;
  double cx = 0, cy = 0, r = 0;
  if (hit) {
    c = f.EnKouho[0];
    f.SentakNo = c;
    cx = f.EnCX[c];
    cy = f.EnCY[c];
    r = f.EnR[c];
  }
  auto take_pen_circle = [&] {
    f.GenzaiEn = c;
    f.PenCX = cx;
    f.PenCY = cy;
    f.PenR = r;
  };

  switch (TangentSnapUse(f)) {
    case CircleSnapUse::TopOrBottom:  // horizontal line: the top or the bottom of the circle
      if (hit) {
        f.TenKensakuSu = 1;
        LblStatusSet(f, "円の接線");
        set_point(f, 0, cx, less_rounded(cy, y) ? cy + r : cy - r);
      }
      EnhozonClear(f);
      SenhozonClear(f);
      break;
    case CircleSnapUse::RightOrLeft:  // vertical line: the right or the left of the circle
      if (hit) {
        f.TenKensakuSu = 1;
        LblStatusSet(f, "円の接線");
        set_point(f, 0, less_rounded(cx, x) ? cx + r : cx - r, cy);
      }
      EnhozonClear(f);
      SenhozonClear(f);
      break;
    case CircleSnapUse::AngleLine:  // angle line: the circle waits for the angle
      if (hit) {
        take_pen_circle();
        EnSentakIroPrint(f);
        LblStatusSet(f, "円の接線");
        TextkSet(f);
      }
      break;
    case CircleSnapUse::LineThrough:
      if (hit) {
        LblStatusSet(f, "円の接線");
        TextxSet(f);
      }
      break;
    case CircleSnapUse::TangentLine:
      SenSentak(f, x, y);
      LblStatusSet(f, "接線");
      break;
    case CircleSnapUse::PerpendicularEnds:  // perpendicular: the two points where the base
                                            // direction touches the circle
      if (hit) {
        take_pen_circle();
        const double a = Radians(f.SuisenKakudo);
        set_pen_line(f, cx + r * std::cos(a), cy + r * std::sin(a), cx - r * std::cos(a),
                     cy - r * std::sin(a));
        if (distance(x, y, f.PenX1, f.PenY1) < distance(x, y, f.PenX2, f.PenY2))
          set_point(f, 0, f.PenX1, f.PenY1);
        else set_point(f, 0, f.PenX2, f.PenY2);
        f.TenKensakuSu = 1;
        LblStatusSet(f, "円の接線");
      }
      break;
    default: break;  // no command takes a point from the circle: it gives none
  }

  if (!hit) return;
  if (SnapsToSideQuadrants(f)) {
    f.TenKensakuSu = 1;
    set_point(f, 0, less_rounded(cx, x) ? cx + r : cx - r, cy);
  } else if (SnapsToTopBottomQuadrants(f)) {
    f.TenKensakuSu = 1;
    set_point(f, 0, cx, less_rounded(cy, y) ? cy + r : cy - r);
  }
}

namespace {

enum class Under { kNothing, kLine, kCircle };

// With no point found yet, picks the line and the circle under (x, y); the first line picked,
// else the first circle, becomes SentakNo.
Under pick_under(Form1& f, double x, double y) {
  f.TenKensakuSu = 0;
  SenSentak(f, x, y);
  EnSentak(f, x, y);
  if (f.SenKouhoKazu > 0) {
    f.SentakNo = f.SenKouho[0];
    return Under::kLine;
  }
  if (f.EnKouhoKazu > 0) {
    f.SentakNo = f.EnKouho[0];
    return Under::kCircle;
  }
  return Under::kNothing;
}

}  // namespace

void CyutenKensaku(Form1& f, double x, double y) {
  const Under under = pick_under(f, x, y);
  if (under == Under::kLine) {
    const std::int32_t i = f.SenKouho[0];
    if (f.SenMugen[i] == 1) return;
    f.TenKensakuSu = 1;
    set_point(f, 0, (f.SenX1[i] + f.SenX2[i]) / 2, (f.SenY1[i] + f.SenY2[i]) / 2);
    LblStatusSet(f, "線の中点");
    f.KensakuSenKakudo = f.SenKakudoArr[i];
  } else if (under == Under::kCircle) {
    const std::int32_t i = f.EnKouho[0];
    f.TenKensakuSu = 1;
    set_point(f, 0, f.EnCX[i], f.EnCY[i]);
    LblStatusSet(f, "円の中点");
  }
}

void TantenKensaku(Form1& f, double x, double y) {
  const Under under = pick_under(f, x, y);
  if (under == Under::kLine) {
    const std::int32_t i = f.SenKouho[0];
    set_pen_line(f, f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]);
    f.TenKensakuSu = 1;
    LblStatusSet(f, "線の端点");
    const double d1 = distance(x, y, f.PenX1, f.PenY1);
    const double d2 = distance(x, y, f.PenX2, f.PenY2);
    if (d1 < d2) {
      set_point(f, 0, f.PenX1, f.PenY1);
      f.KensakuSenKakudo = HoukouKaku(f.PenX1, f.PenY1, f.PenX2, f.PenY2);
    } else {
      set_point(f, 0, f.PenX2, f.PenY2);
      f.KensakuSenKakudo = HoukouKaku(f.PenX2, f.PenY2, f.PenX1, f.PenY1);
    }
    return;
  }
  if (under == Under::kNothing) return;

  const std::int32_t i = f.EnKouho[0];
  if (is_full_circle_entry(f, i)) {
    f.TenKensakuSu = 0;
    return;
  }
  f.TenKensakuSu = 1;
  LblStatusSet(f, "円の端点");
  set_pen_line(f, f.EnSX[i], f.EnSY[i], f.EnEX[i], f.EnEY[i]);
  const double d1 = distance_rounded(x, y, f.PenX1, f.PenY1);
  const double d2 = distance_rounded(x, y, f.PenX2, f.PenY2);
  if (d1 < d2) set_point(f, 0, f.PenX1, f.PenY1);
  else set_point(f, 0, f.PenX2, f.PenY2);
  if (f.KrickShurui == KrickShurui::EndPoint) return;

  // A horizontal or vertical dimension may also take the arc's quadrant points.
  const double cx = f.EnCX[i], cy = f.EnCY[i], r = f.EnR[i];
  double q1x, q1y, q2x, q2y;
  if (SnapsToSideQuadrants(f)) {
    q1x = cx + r, q1y = cy, q2x = cx - r, q2y = cy;
  } else if (SnapsToTopBottomQuadrants(f)) {
    q1x = cx, q1y = cy + r, q2x = cx, q2y = cy - r;
  } else {
    return;
  }
  const double d4 = distance_rounded(x, y, q1x, q1y);
  const double d3 = distance_rounded(x, y, q2x, q2y);
  const bool first = d1 <= d2;
  const double dp = first ? d1 : d2;
  const double px = first ? f.PenX1 : f.PenX2;
  const double py = first ? f.PenY1 : f.PenY2;
  if (dp < d3 && dp < d4) set_point(f, 0, px, py);
  else if (d4 < d3 && d4 < dp) set_point(f, 0, q1x, q1y);
  else if (d3 < dp && d3 < d4) set_point(f, 0, q2x, q2y);
}

void TenKensaku(Form1& f, double x, double y) {
  f.TenKensakuSu = 0;
  f.Senhozon3D[0] = 0;
  f.TenKensakuBangou[0] = 0;
  f.TenKensakuBangou[1] = 0;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenIro[i] == f.SunpouIro) continue;
    const std::int32_t s = f.TenJoutai[i];
    if (s < kJoutaiPlain || s >= kBlockCodeBase) continue;
    if (!inside_square(f, x, y, f.TenX[i], f.TenY[i])) continue;
    f.TenKensakuBangou[0] = i;
    f.TenKensakuSu = 1;
    LblStatusSet(f, "２D点");
    set_point(f, 0, f.TenX[i], f.TenY[i]);
  }

  if (PointSnapTakesSolidPoints(f)) {
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
      const std::int32_t s = f.TenJoutai[i];
      if (s <= kBlockCodeBase) continue;
      if (!inside_square(f, x, y, f.TenX[i], f.TenY[i])) continue;
      const std::int32_t block = s - kBlockCodeBase;
      std::int16_t hidden = 0;
      if (block <= kBlock3DUpper) f.Up.Iro3DHihyoujiHantei(f, f.Block3DTable[block].Iro, hidden);
      if (hidden != 0) continue;
      // More solid points under the click than the results hold: the first ones are kept.
      if (f.TenKensakuSu > kTenKensakuUpper) break;
      append_solid_point(f, i);
    }
  }

  if (f.RittaiMode == RittaiMode::On && f.TenKensakuSu > 0 &&
      f.TenJoutai[static_cast<long long>(f.TenKensakuBangou[0])] > kBlockCodeBase) {
    for (std::int16_t k = 0; k < f.TenKensakuSu && k <= f.Senhozon3D.Upper(); ++k) {
      const long long i = static_cast<long long>(f.TenKensakuBangou[k]);
      f.Senhozon3D[k] = static_cast<std::uint8_t>(f.TenJoutai[i] - kBlockCodeBase);
    }
  }
}

void Ten3DKensaku(Form1& f, double x, double y) {
  f.Ten3DKensakuFlag = kTen3DNotFound;
  for (int b = 1; b <= kLastUserBlock; ++b) {
    const Block3DRecord& rec = f.Block3DTable[b];
    if (rec.Kata != BlockKata::Point) continue;
    const double px = rec.Chouten[1].X, py = rec.Chouten[1].Y, pz = rec.Chouten[1].Z;
    double vx, vy;
    if (x < 0 && y > 0) {  // front view
      vx = -px, vy = pz;
    } else if (x < 0 && y < 0) {  // plan view
      vx = -px, vy = -py;
    } else if (x > 0 && y < 0) {  // side view
      vx = pz, vy = -py;
    } else {
      continue;
    }
    if (!inside_square(f, x, y, vx, vy)) continue;
    f.Ten3DKensakuBlock = static_cast<std::uint8_t>(b);
    f.Ten3DKensakuFlag = kTen3DFound;
    f.Ten3DKensakuTen[0] = px;
    f.Ten3DKensakuTen[1] = py;
    f.Ten3DKensakuTen[2] = pz;
    LblStatusSet(f, "立体点");
    return;
  }
}

}  // namespace vn
