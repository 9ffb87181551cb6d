// True part outlines for the nesting tests: lines and exact arcs, drawn into the drawing as the
// user would draw them, moved as a placed column says, and made into polygons for
// Boost.Geometry that hold the whole true outline (arcs densified on the safe side).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/color.h"
#include "model/stores.h"
#include "nest_contour_kit.h"
#include "nest_geometry_kit.h"
#include "state/form1.h"
#include "state/nesting.h"
#include "state/state_codes.h"

namespace vn::test {

inline constexpr double kOutlinePi = 3.14159265358979323846;

// One piece of an outline walked counter-clockwise round the part: a line from a to b, or an
// arc about c of radius r from the angle `from` (degrees) through `sweep` degrees (positive
// counter-clockwise about c, so a bulge; negative clockwise, a bay).
struct Piece {
  bool arc = false;
  Pt a{0, 0}, b{0, 0};
  Pt c{0, 0};
  double r = 0, from = 0, sweep = 0;
};

inline Pt arc_point(const Piece& p, double degrees) {
  const double t = degrees * kOutlinePi / 180;
  return {p.c.x + p.r * std::cos(t), p.c.y + p.r * std::sin(t)};
}

// A part: its outline, or a disc (one full-circle piece, drawn cyan); holes drawn green, which
// travel with it; a quantity text when above 1. What is drawn inside the outline travels with it
// too: yellow outlines (a cut-out, a part drawn in the cut-out, that part's own cut-outs) and cyan
// full circles (round cut-outs, discs in the scrap).
struct TruePart {
  std::vector<Piece> outline;
  bool disc = false;
  std::vector<std::pair<Pt, double>> holes;  // centre, radius
  int quantity = 1;
  Pt text_at{0, 0};
  std::vector<std::vector<Piece>> inner;
  std::vector<std::pair<Pt, double>> inner_discs;  // centre, radius
};

inline Piece line_piece(Pt a, Pt b) { return {false, a, b, {0, 0}, 0, 0, 0}; }
inline Piece arc_piece(Pt c, double r, double from, double sweep) {
  Piece p{true, {0, 0}, {0, 0}, c, r, from, sweep};
  p.a = arc_point(p, from);
  p.b = arc_point(p, from + sweep);
  return p;
}

inline std::vector<Piece> polygon_pieces(const std::vector<Pt>& pts) {
  std::vector<Piece> out;
  for (std::size_t i = 0; i < pts.size(); ++i) out.push_back(line_piece(pts[i], pts[(i + 1) % pts.size()]));
  return out;
}

// The w x h rectangle from (x, y), counter-clockwise.
inline std::vector<Piece> rect_pieces(double x, double y, double w, double h) {
  return polygon_pieces({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

inline TruePart disc_part(Pt c, double r) {
  TruePart p;
  p.disc = true;
  p.outline = {arc_piece(c, r, 0, 360)};
  p.holes.push_back({c, r / 3});
  p.text_at = {c.x + r / 2, c.y};
  return p;
}

inline TruePart polygon_part(const std::vector<Pt>& pts) {
  TruePart p;
  p.outline = polygon_pieces(pts);
  p.text_at = {pts[0].x + 1, pts[0].y + 1};
  return p;
}

// A w x h plate with its corners rounded to rr (convex arcs).
inline TruePart rounded_plate(double x, double y, double w, double h, double rr) {
  TruePart p;
  p.outline = {line_piece({x + rr, y}, {x + w - rr, y}),
               arc_piece({x + w - rr, y + rr}, rr, -90, 90),
               line_piece({x + w, y + rr}, {x + w, y + h - rr}),
               arc_piece({x + w - rr, y + h - rr}, rr, 0, 90),
               line_piece({x + w - rr, y + h}, {x + rr, y + h}),
               arc_piece({x + rr, y + h - rr}, rr, 90, 90),
               line_piece({x, y + h - rr}, {x, y + rr}),
               arc_piece({x + rr, y + rr}, rr, 180, 90)};
  p.text_at = {x + w / 2, y + h / 2};
  return p;
}

// A slot w long and h wide with half-round ends.
inline TruePart obround(double x, double y, double w, double h) {
  const double r = h / 2;
  TruePart p;
  p.outline = {line_piece({x + r, y}, {x + w - r, y}), arc_piece({x + w - r, y + r}, r, -90, 180),
               line_piece({x + w - r, y + h}, {x + r, y + h}), arc_piece({x + r, y + r}, r, 90, 180)};
  p.text_at = {x + w / 2, y + r};
  return p;
}

// A w x h plate with a half-round bay of radius rn in the middle of its top edge (a concave arc)
// and its lower right corner rounded to rc.
inline TruePart notched_plate(double x, double y, double w, double h, double rn, double rc) {
  const double m = x + w / 2;
  TruePart p;
  p.outline = {line_piece({x, y}, {x + w - rc, y}),
               arc_piece({x + w - rc, y + rc}, rc, -90, 90),
               line_piece({x + w, y + rc}, {x + w, y + h}),
               line_piece({x + w, y + h}, {m + rn, y + h}),
               arc_piece({m, y + h}, rn, 0, -180),
               line_piece({m - rn, y + h}, {x, y + h}),
               line_piece({x, y + h}, {x, y})};
  p.text_at = {x + 2, y + 2};
  return p;
}

// An L shape w x h with arms t thick and its inner corner rounded to rf (a concave arc).
inline TruePart filleted_l(double x, double y, double w, double h, double t, double rf) {
  TruePart p;
  p.outline = {line_piece({x, y}, {x + w, y}),
               line_piece({x + w, y}, {x + w, y + t}),
               line_piece({x + w, y + t}, {x + t + rf, y + t}),
               arc_piece({x + t + rf, y + t + rf}, rf, 270, -90),
               line_piece({x + t, y + t + rf}, {x + t, y + h}),
               line_piece({x + t, y + h}, {x, y + h}),
               line_piece({x, y + h}, {x, y})};
  p.text_at = {x + 2, y + 2};
  return p;
}

// The pieces of an outline drawn in the colour: lines, and arcs stored counter-clockwise (a full
// circle from 0 to 360).
inline void draw_pieces(Form1& f, const std::vector<Piece>& pieces, std::int32_t colour, bool disc) {
  for (const Piece& e : pieces) {
    if (!e.arc) {
      SenStockPub(f, e.a.x, e.a.y, e.b.x, e.b.y, colour, 0);
      continue;
    }
    double s = e.sweep > 0 ? e.from : e.from + e.sweep;
    double t = s + std::fabs(e.sweep);
    if (!disc) {
      while (s < 0) s += 360, t += 360;
      while (s >= 360) s -= 360, t -= 360;
      if (t > 360) t -= 360;
    }
    f.GenzaiIro = f.PenIro = colour;
    f.PenCX = e.c.x;
    f.PenCY = e.c.y;
    f.PenR = e.r;
    f.PenKaishiKaku = s;
    f.PenShuuryouKaku = t;
    EnStock(f);
  }
}

inline void draw_circle(Form1& f, Pt c, double r, std::int32_t colour) {
  f.GenzaiIro = f.PenIro = colour;
  f.PenCX = c.x;
  f.PenCY = c.y;
  f.PenR = r;
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 360;
  EnStock(f);
}

// The part drawn: yellow lines and arcs (a cyan circle for a disc), green holes, what lies inside
// it, the quantity.
inline void draw_part(Form1& f, const TruePart& p) {
  draw_pieces(f, p.outline, p.disc ? kCyan : kYellow, p.disc);
  for (const std::vector<Piece>& o : p.inner) draw_pieces(f, o, kYellow, false);
  for (const auto& [c, r] : p.inner_discs) draw_circle(f, c, r, kCyan);
  for (const auto& [c, r] : p.holes) draw_circle(f, c, r, kGreen);
  if (p.quantity > 1) JMojiStock(f, 0, p.text_at.x, p.text_at.y, 2, std::to_string(p.quantity));
}

// The centre of the part's box, which its column keeps (rounded) as its turn centre.
inline Pt box_centre(const TruePart& p) {
  double x0 = 1e18, x1 = -1e18, y0 = 1e18, y1 = -1e18;
  for (const Piece& e : p.outline) {
    if (e.arc) {
      // Every quarter point the arc passes, and its ends.
      std::vector<Pt> pts = {e.a, e.b};
      for (int q = -8; q <= 8; ++q) {
        const double a = 90.0 * q, lo = std::min(e.from, e.from + e.sweep),
                     hi = std::max(e.from, e.from + e.sweep);
        if (a >= lo && a <= hi) pts.push_back(arc_point(e, a));
      }
      for (const Pt& q : pts) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    } else {
      for (const Pt& q : {e.a, e.b})
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
  }
  return {(x0 + x1) / 2, (y0 + y1) / 2};
}

// Where a placed column has taken a point of its part: turned by its angle about its old
// centre, then carried to its new one.
inline Pt placed_point(const NestPart& c, Pt p) {
  const double a = c.Kakudo * kOutlinePi / 180;
  const double dx = p.x - c.MotoX, dy = p.y - c.MotoY;
  return {c.OkiX + dx * std::cos(a) - dy * std::sin(a), c.OkiY + dx * std::sin(a) + dy * std::cos(a)};
}

inline void place_pieces(const NestPart& c, std::vector<Piece>& pieces) {
  for (Piece& e : pieces) {
    e.a = placed_point(c, e.a);
    e.b = placed_point(c, e.b);
    e.c = placed_point(c, e.c);
    e.from += c.Kakudo;
  }
}

inline TruePart placed_part(const NestPart& c, const TruePart& p) {
  TruePart out = p;
  place_pieces(c, out.outline);
  for (std::vector<Piece>& o : out.inner) place_pieces(c, o);
  for (auto& h : out.holes) h.first = placed_point(c, h.first);
  for (auto& d : out.inner_discs) d.first = placed_point(c, d.first);
  return out;
}

// A polygon within `sag` of the true outline, arcs densified in steps of at most `step` degrees
// on the safe side: one that holds the whole figure (covering: a bulge by the polygon whose
// edges touch the arc at every step, its corners outside the arc; a bay by chords, which lie
// in the scrap beside it), or one that lies wholly on the figure (the other way round).
inline BPolygon outline_polygon(const TruePart& p, bool covering, double step = 0.25) {
  BPolygon poly;
  auto add = [&poly](Pt q) { bg::append(poly.outer(), BPoint(q.x, q.y)); };
  for (const Piece& e : p.outline) {
    if (!e.arc) {
      add(e.a);
      continue;
    }
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(e.sweep) / step)));
    const double da = e.sweep / n;
    if ((e.sweep > 0) == covering) {
      Piece out = e;
      out.r = e.r / std::cos(da / 2 * kOutlinePi / 180);
      add(e.a);
      for (int k = 0; k < n; ++k) add(arc_point(out, e.from + (k + 0.5) * da));
    } else {
      for (int k = 0; k < n; ++k) add(arc_point(e, e.from + k * da));
    }
  }
  bg::append(poly.outer(), poly.outer().front());
  bg::correct(poly);
  return poly;
}
inline BPolygon covering_polygon(const TruePart& p) { return outline_polygon(p, true); }

// Points on the true outline, at most `step` apart along lines and `degrees` along arcs.
inline std::vector<Pt> outline_samples(const TruePart& p, double step = 0.5, double degrees = 0.05) {
  std::vector<Pt> out;
  for (const Piece& e : p.outline) {
    if (e.arc) {
      const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(e.sweep) / degrees)));
      for (int k = 0; k < n; ++k) out.push_back(arc_point(e, e.from + e.sweep * k / n));
      continue;
    }
    const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(e.b.x - e.a.x, e.b.y - e.a.y) / step)));
    for (int k = 0; k < n; ++k)
      out.push_back({e.a.x + (e.b.x - e.a.x) * k / n, e.a.y + (e.b.y - e.a.y) * k / n});
  }
  return out;
}

// Loop 0 of the loop store := the part's outline as a trace would leave it, its arcs in the
// circle table from entry 1 on (stored counter-clockwise, walked either way); returns the
// element count.
inline std::int32_t set_outline_loop(Form1& f, const TruePart& p) {
  std::vector<LoopRecord> elements;
  std::int32_t c = 1;
  for (const Piece& e : p.outline) {
    if (!e.arc) {
      elements.push_back(line_element(e.a, e.b));
      continue;
    }
    double s = e.sweep > 0 ? e.from : e.from + e.sweep;
    while (s < 0) s += 360;
    while (s >= 360) s -= 360;
    double t = s + std::fabs(e.sweep);
    if (t > 360) t -= 360;
    set_circle(f, c, e.c.x, e.c.y, e.r, s, t);
    elements.push_back(arc_element(c, e.a, e.b));
    ++c;
  }
  set_loop(f, elements);
  return static_cast<std::int32_t>(elements.size());
}

// Whether the drawing holds every moved piece of the placed part: a line with those ends, an
// arc or circle of that centre and radius; its holes and what lies inside it.
inline bool drawing_holds(const Form1& f, const TruePart& p) {
  auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  std::vector<Piece> pieces = p.outline;
  for (const std::vector<Piece>& o : p.inner) pieces.insert(pieces.end(), o.begin(), o.end());
  for (const auto& [c, r] : p.inner_discs) pieces.push_back(arc_piece(c, r, 0, 360));
  for (const Piece& e : pieces) {
    bool found = false;
    if (!e.arc) {
      for (std::int32_t i = 1; i <= f.SenSaigo && !found; ++i) {
        if (f.SenJoutai[i] == kJoutaiErased) continue;
        found = (near(f.SenX1[i], e.a.x) && near(f.SenY1[i], e.a.y) && near(f.SenX2[i], e.b.x) &&
                 near(f.SenY2[i], e.b.y)) ||
                (near(f.SenX1[i], e.b.x) && near(f.SenY1[i], e.b.y) && near(f.SenX2[i], e.a.x) &&
                 near(f.SenY2[i], e.a.y));
      }
    } else {
      for (std::int32_t i = 1; i <= f.EnSaigo && !found; ++i)
        found = f.EnJoutai[i] != kJoutaiErased && near(f.EnCX[i], e.c.x) &&
                near(f.EnCY[i], e.c.y) && near(f.EnR[i], e.r);
    }
    if (!found) return false;
  }
  for (const auto& [c, r] : p.holes) {
    bool found = false;
    for (std::int32_t i = 1; i <= f.EnSaigo && !found; ++i)
      found = f.EnJoutai[i] != kJoutaiErased && f.EnIro[i] == kGreen && near(f.EnCX[i], c.x) &&
              near(f.EnCY[i], c.y) && near(f.EnR[i], r);
    if (!found) return false;
  }
  return true;
}

}  // namespace vn::test
