#include "select/intersections.h"

#include <cmath>

#include "state/form1.h"
#include "state/pen_set.h"
#include "state/command_queries.h"
#include "select/picks.h"
#include "select/pick_list_ops.h"
#include "select/marked_sets.h"
#include "select/point_markers.h"
#include "base/numeric.h"
#include "model/construction.h"
#include "kernel/intersect.h"
#include "kernel/measure.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "platform/surface.h"

namespace vn {

namespace {

void set_point(Form1& f, int slot, Vec2 p) {
  f.TenKensakuX[slot] = p.x;
  f.TenKensakuY[slot] = p.y;
}

Segment line_segment(const Form1& f, std::int32_t n) {
  return {{f.SenX1[n], f.SenY1[n]}, {f.SenX2[n], f.SenY2[n]}};
}

// The canvas line type the stores take, and setting it.
std::uint8_t current_line_type(const Form1& f) { return canvas_line_type(f); }
void set_line_type(Form1& f, std::uint8_t t) {
  if (f.picmain) f.picmain->SetDrawStyle(t);
  f.GenzaiSenshu = t;
}

// Where (px, py) falls along segment g, 0 at its first end and its length at the second.
double along_segment(const Form1& f, std::int32_t g, double px, double py) {
  const Segment s = line_segment(f, g);
  return along_line(s.a, angle_of(s.b - s.a), {px, py});
}
double segment_length(const Form1& f, std::int32_t g) {
  return std::hypot(f.SenX2[g] - f.SenX1[g], f.SenY2[g] - f.SenY1[g]);
}

// A cut needs the point strictly between the ends of the segment it splits: a point on the
// extension would give pieces longer than the line, a point at an end would split nothing.
constexpr double kCutEndGap = 1e-6;
bool splits_segment(const Form1& f, std::int32_t g, double px, double py) {
  const double t = along_segment(f, g, px, py);
  return t > kCutEndGap && t < segment_length(f, g) - kCutEndGap;
}

// Lists line g as the one to erase when the picked lines are cleared, blanks it and splits it.
void cut_listed_line(Form1& f, std::int32_t g, double px, double py) {
  f.SenKesuMode = SenKesuMode::Erase;
  f.SenKouhoKazu = 1;
  f.SenKouho[0] = g;
  SenhozonStock(f, px, py);
  f.SentakNo = g;
  SenWhite(f);
  SenTenSetsudan(f, px, py, g);
}

}  // namespace

void SenSenKouten(Form1& f, std::int32_t i, std::int32_t j) {
  f.TenKensakuSu = 0;
  f.KoutenSenjouFlag = false;
  f.KoutenNaibuFlag = StoredFlag::Off;

  const LineCrossing x = intersect_lines(line_segment(f, i), line_segment(f, j));
  if (!x.meets) return;
  set_point(f, 0, x.point);
  f.TenKensakuSu = 1;

  if (!CrossingFlagsWanted(f)) return;
  const double t = x.t, len = x.length;
  if (x.apart()) {
    f.KoutenNaibuFlag = StoredFlag::Off;
    f.KoutenSenjouFlag = false;
  } else {
    f.KoutenSenjouFlag = t >= -1e-6 && t <= len + 1e-6;
    f.KoutenNaibuFlag = (t > 0.0008 && t <= len - 0.0008) ? -1 : 0;
  }
  if (x.collinear()) f.TenKensakuSu = 0;
  if (LooseCrossingOnSegment(f)) f.KoutenSenjouFlag = t >= -0.01 && t <= len + 0.01;
}

void SenEnKouten(Form1& f, std::int32_t i, std::int32_t j) {
  f.TenKensakuSu = 0;
  const double r = f.EnR[j];
  const double alpha = f.SenKakudoArr[i];
  // The foot also leaves its values in the result variables the callers read afterwards.
  SuisenAshi(f, i, f.EnCX[j], f.EnCY[j]);
  const Hits h = line_circle_from_foot({f.SuisenAshiX, f.SuisenAshiY}, f.PenR, Radians(alpha), r);
  for (int k = 0; k < h.count; ++k) set_point(f, k, h.p[k]);
  f.TenKensakuSu = h.count;
}

void load_pen_circles(Form1& f, std::int32_t i, std::int32_t j) {
  f.PenX1 = f.EnCX[i];
  f.PenY1 = f.EnCY[i];
  f.PenR1 = f.EnR[i];
  f.PenX2 = f.EnCX[j];
  f.PenY2 = f.EnCY[j];
  f.PenR2 = f.EnR[j];
}

void EnEnKoutenSet(Form1& f, std::int32_t i, std::int32_t j) {
  if (i == j) {
    f.TenKensakuSu = 0;
    return;
  }
  load_pen_circles(f, i, j);
  if (f.PenX1 == f.PenX2 && f.PenY1 == f.PenY2) {
    f.TenKensakuSu = 0;
    return;
  }
  EnEnKoutenKeisan(f);
}

void EnEnKoutenKeisan(Form1& f) {
  SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  const Hits h = intersect_circles({{f.PenX1, f.PenY1}, f.PenR1}, {{f.PenX2, f.PenY2}, f.PenR2},
                                   Radians(f.SenKakudo));
  for (int k = 0; k < h.count; ++k) set_point(f, k, h.p[k]);
  f.TenKensakuSu = h.count;
}

void KoutenSentaku(Form1& f, double x, double y) {
  f.TenKensakuSu = 0;
  SenSentak(f, x, y);
  EnSentak(f, x, y);
  if (f.SenKouhoKazu > 1 && f.EnKouhoKazu == 0) {
    for (std::int32_t k = 1; k < f.SenKouhoKazu; ++k) {
      SenSenKouten(f, f.SenKouho[0], f.SenKouho[k]);
      if (f.TenKensakuSu == 1) break;
    }
  } else if (f.SenKouhoKazu > 0 && f.EnKouhoKazu > 0) {
    for (std::int32_t a = 0; a < f.SenKouhoKazu; ++a) {
      for (std::int32_t b = 0; b < f.EnKouhoKazu; ++b) {
        SenEnKouten(f, f.SenKouho[a], f.EnKouho[b]);
        if (f.TenKensakuSu == 1) return;
      }
    }
  } else if (f.SenKouhoKazu == 0 && f.EnKouhoKazu > 1) {
    for (std::int32_t k = 1; k < f.EnKouhoKazu; ++k) {
      EnEnKoutenSet(f, f.EnKouho[0], f.EnKouho[k]);
      if (f.TenKensakuSu != 0) break;
    }
  }
}

void SenTenSetsudan(Form1& f, double px, double py, std::int32_t k) {
  SuisenAshi(f, k, px, py);
  const double fx = f.SuisenAshiX, fy = f.SuisenAshiY;
  BatuTenStock(f, fx, fy);

  const std::uint8_t kept_type = current_line_type(f);
  const std::int32_t kept_colour = f.GenzaiIro;
  f.GenzaiIro = f.SenIro[k];
  set_line_type(f, f.SenSenshu[k]);

  const double x2 = f.SenX2[k], y2 = f.SenY2[k];
  set_pen_line(f, f.SenX1[k], f.SenY1[k], fx, fy);
  SenStock(f);
  set_pen_line(f, x2, y2, fx, fy);
  SenStock(f);

  set_line_type(f, kept_type);
  f.GenzaiIro = kept_colour;
}

void SenSenSetsudan(Form1& f) {
  // The cutting line is read before the loop: each cut makes the line it cuts candidate 0.
  const std::int32_t cutter = f.SenKouho[0];
  SenhozonClear(f);
  EnhozonClear(f);
  for (std::int32_t n = 0; n < f.Senhozon2Kazu; ++n) {
    const std::int32_t g = f.Senhozon2[n];
    if (g == 0 || g == cutter) continue;
    SenSenKouten(f, cutter, g);
    if (f.TenKensakuSu == 0) continue;
    const double px = f.TenKensakuX[0], py = f.TenKensakuY[0];
    if (!splits_segment(f, g, px, py)) continue;
    cut_listed_line(f, g, px, py);
  }
  Senhozon2Reset(f);
}

void EnSenSetsudan(Form1& f) {
  // The circle and where it was picked are read before the clears empty the lists.
  const std::int32_t circle = f.EnKouho[0];
  const double rx = f.EnhozonX.empty() ? 0 : f.EnhozonX[0];
  const double ry = f.EnhozonY.empty() ? 0 : f.EnhozonY[0];
  SenhozonClear(f);
  EnhozonClear(f);
  for (std::int32_t n = 0; n < f.Senhozon2Kazu; ++n) {
    const std::int32_t g = f.Senhozon2[n];
    if (g == 0) continue;
    SenEnKouten(f, g, circle);
    // Of the crossings that lie inside the segment, the one nearer to where the circle was
    // picked (the second only when strictly nearer).
    int chosen = -1;
    double best = 0;
    for (int k = 0; k < f.TenKensakuSu && k < 2; ++k) {
      const double px = f.TenKensakuX[k], py = f.TenKensakuY[k];
      if (!splits_segment(f, g, px, py)) continue;
      const double d = std::hypot(px - rx, py - ry);
      if (chosen < 0 || d < best) {
        chosen = k;
        best = d;
      }
    }
    if (chosen >= 0) cut_listed_line(f, g, f.TenKensakuX[chosen], f.TenKensakuY[chosen]);
  }
  Senhozon2Reset(f);
  f.Text1->SetText("円で線を切った");
}

}  // namespace vn
