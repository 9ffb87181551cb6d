#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "state/form1.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "model/device_mapping.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "kernel/arc_angles.h"
#include "platform/surface.h"

namespace vn {

namespace {

struct Crossing {
  double x, y;
};

}  // namespace

void EnkoSenbunPrint(Form1& f, double cx, double cy, double r, std::int32_t colour, double s,
                     double e, std::uint8_t line_type) {
  Surface* sf = f.picmain;
  if (sf == nullptr) return;
  // An empty piece (a tangency, or angles a whole turn apart) has nothing to draw.
  if (!(e > s)) return;
  const int n = ToInt16(RoundHalfEven(std::fabs(e - s) + 2));
  sf->SetForeColor(colour);
  sf->SetDrawStyle(line_type);
  const DeviceMapping m = device_mapping(f);
  const double pcx = m.px(cx);
  const double pcy = m.py(cy);
  const double pr = m.factor * r;
  std::vector<PixelPoint> pts(static_cast<std::size_t>(n));
  const double step = (e - s) / n;
  double th = s;
  for (int i = 0; i < n; ++i) {
    pts[static_cast<std::size_t>(i)] = PixelPoint{ToInt32(pcx + pr * std::cos(Radians(th))),
                                                  ToInt32(pcy - pr * std::sin(Radians(th)))};
    th += step;
  }
  sf->Polyline(pts);
  sf->MoveTo(pts.back().x, pts.back().y);
  sf->LineTo(ToInt32(m.px(cx + r * std::cos(Radians(e)))),
             ToInt32(m.py(cy + r * std::sin(Radians(e)))));
}

void EnkoSenbunPrint360(Form1& f, double cx, double cy, double r, std::int32_t colour, double s,
                        double& e, std::uint8_t line_type) {
  e += 360;
  EnkoSenbunPrint(f, cx, cy, r, colour, s, e, line_type);
}

namespace {

// The cosine and sine of an arc's start and end as EnkoPrint works them out, with the angles
// (in degrees, wrapped) they were worked out from, bit for bit.
struct ArcDirections {
  std::uint64_t start_bits, end_bits;
  double start_cos, start_sin, end_cos, end_sin;
};

// The directions of each circle as the last full redraw worked them out: a redraw that follows
// another (an undo, a pan, a change to a few circles) meets mostly the same angles, and the four
// cosines and sines cost more than the rest of a small arc's print. An angle that changed since
// is worked out again.
std::vector<ArcDirections>& kept_arc_directions() {
  thread_local std::vector<ArcDirections> kept;
  return kept;
}

// The directions of the wrapped angles, from `kept` when they were worked out from the same
// angles, else worked out (and kept there, when there is a place).
void arc_directions(double start, double end, ArcDirections* kept, ArcDirections& out) {
  const std::uint64_t start_bits = std::bit_cast<std::uint64_t>(start);
  const std::uint64_t end_bits = std::bit_cast<std::uint64_t>(end);
  if (kept != nullptr && kept->start_bits == start_bits && kept->end_bits == end_bits) {
    out = *kept;
    return;
  }
  out = ArcDirections{start_bits,
                      end_bits,
                      std::cos(Radians(start)),
                      std::sin(Radians(start)),
                      std::cos(Radians(end)),
                      std::sin(Radians(end))};
  if (kept != nullptr) *kept = out;
}

// Whether a circle of radius r whose centre lies d from the view centre (d the rounded hypot of
// the offsets dx, dy) is drawn at all by EnkoPrint: neither enclosing the disc of radius W about
// the view centre nor wholly outside it. Decided on a plain square root when it lies clear of
// either edge by more than the two can differ, else on the rounded hypot itself.
bool circle_meets_view_disc(double dx, double dy, double r, double W) {
  const double near = std::sqrt(dx * dx + dy * dy);
  const double slack = 1e-9 * (std::fabs(near) + std::fabs(r) + std::fabs(W));
  if (std::isfinite(near) && std::isfinite(slack) && near > slack) {
    const double in = r - (W + near), out = near - (W + r);
    if (std::fabs(in) > slack && std::fabs(out) > slack) return !(in > 0) && !(out > 0);
  }
  const double d = Round15(std::hypot(dx, dy));
  return !(r > W + d) && !(d > W + r);
}

void enko_print(Form1& f, double& cx, double& cy, double& r, std::int32_t colour, double& start,
                double& end, std::uint8_t line_type, ArcDirections* kept);

}  // namespace

void EnkoPrint(Form1& f, double& cx, double& cy, double& r, std::int32_t colour, double& start,
               double& end, std::uint8_t line_type) {
  enko_print(f, cx, cy, r, colour, start, end, line_type, nullptr);
}

namespace {

void enko_print(Form1& f, double& cx, double& cy, double& r, std::int32_t colour, double& start,
                double& end, std::uint8_t line_type, ArcDirections* kept) {
  f.EnPrintFlag = PrintFlag::NotDrawn;
  if (r <= 0) return;
  if (start < end + 0.000001 && start > end - 0.000001) return;

  wrap_arc_angles(start, end);

  r = Round15(r);
  cx = Round15(cx);
  cy = Round15(cy);
  const double dx = cx - f.GamenCX, dy = cy - f.GamenCY;

  Surface* sf = f.picmain;
  if (sf == nullptr) return;
  const double W = Single7(sf->ScaleWidth());
  f.GamenHaba = W;
  // Neither enclosing a disc of radius W about the view centre nor wholly outside that disc.
  if (!circle_meets_view_disc(dx, dy, r, W)) return;

  const int style = sf->DrawStyle();
  sf->SetDrawStyle(line_type);
  refresh_visible_rectangle(f);
  // The start's direction once: a small circle's first pixel takes it again.
  ArcDirections dir;
  arc_directions(start, end, kept, dir);
  const double start_cos = dir.start_cos;
  const double start_sin = dir.start_sin;
  f.EnPrintSX = Round15(cx + r * start_cos);
  f.EnPrintSY = Round15(cy + r * start_sin);
  f.EnPrintEX = Round15(cx + r * dir.end_cos);
  f.EnPrintEY = Round15(cy + r * dir.end_sin);

  if (r < W) {
    const DeviceMapping m = device_mapping(f);
    if (end < start) end += 360;
    const float sweep = static_cast<float>(end - start);
    sf->SetForeColor(colour);
    const double pcx = m.px(cx);
    const double pcy = m.py(cy);
    const double pr = r * m.factor;
    sf->MoveTo(ToInt32(pcx + pr * start_cos), ToInt32(pcy - pr * start_sin));
    sf->AngleArc(ToInt32(pcx), ToInt32(pcy), ToInt32(pr), static_cast<float>(start), sweep);
  } else {
    const auto inside = [&](double x, double y) {
      return f.GamenHidari < x && x < f.GamenMigi && f.GamenShita < y && y < f.GamenUe;
    };
    if (inside(f.EnPrintSX, f.EnPrintSY) && inside(f.EnPrintEX, f.EnPrintEY) &&
        std::fabs(end - start) != 360) {
      if (start > end) end += 360;
      EnkoSenbunPrint(f, cx, cy, r, colour, start, end, line_type);
    } else {
      std::vector<Crossing> cross;
      const auto vertical_edge = [&](double ex) {
        const double q = r * r - (ex - cx) * (ex - cx);
        if (q < 0) return;
        for (double y : {cy + std::sqrt(q), cy - std::sqrt(q)})
          if (f.GamenShita < y && y < f.GamenUe) cross.push_back({ex, y});
      };
      const auto horizontal_edge = [&](double ey) {
        const double q = r * r - (ey - cy) * (ey - cy);
        if (q < 0) return;
        for (double x : {cx + std::sqrt(q), cx - std::sqrt(q)})
          if (f.GamenHidari < x && x < f.GamenMigi) cross.push_back({x, ey});
      };
      vertical_edge(f.GamenHidari);
      vertical_edge(f.GamenMigi);
      horizontal_edge(f.GamenUe);
      horizontal_edge(f.GamenShita);
      if (cross.size() < 2) {
        sf->SetDrawStyle(style);
        return;
      }
      set_pen_line(f, cx, cy, cross[0].x, cross[0].y);
      SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
      double a1 = f.SenKakudo;
      f.PenX2 = cross[1].x;
      f.PenY2 = cross[1].y;
      SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
      double a2 = f.SenKakudo;
      if (a1 > a2) std::swap(a1, a2);

      const double S = start, E = end;
      const auto piece = [&](double p, double q) {
        EnkoSenbunPrint(f, cx, cy, r, colour, p, q, line_type);
      };
      const auto piece360 = [&](double p, double q) {
        EnkoSenbunPrint360(f, cx, cy, r, colour, p, q, line_type);
      };
      if (a1 < 90 && a2 > 270) {
        // The visible arc runs from a2 through 0 to a1.
        if (S < E) {
          if (S < a1) {
            piece(S, a1);
            if (E > a2) piece(a2, E);
          } else if (E > a2) {
            piece(a2, E);
          }
        } else if (S < a2) {
          if (E > a1) piece360(a2, a1);
          else piece360(a2, E);
        } else {
          if (E > a1) piece360(S, a1);
          else piece360(S, E);
        }
      } else if (S < E) {
        if (S < a1) {
          if (E > a2) piece(a1, a2);
          else if (E > a1) piece(a1, E);
        } else if (S < a2) {
          if (E < a2) piece(S, E);
          else piece(S, a2);
        }
      } else {
        if (a1 < S && S < a2) {
          piece(S, a2);
          if (E > a1) piece(a1, E);
        } else if (S <= a1) {
          piece(a1, a2);
        } else if (E > a1 && E < a2) {
          piece(a1, E);
        } else if (E >= a2) {
          piece(a1, a2);
        }
      }
    }
  }
  sf->SetDrawStyle(style);
  f.EnPrintFlag = PrintFlag::Drew;
}

}  // namespace

UnseenCirclePrints::UnseenCirclePrints(Form1& f, std::int32_t colour) : f_(f), colour_(colour) {
  const Surface* s = f.picmain;
  if (s == nullptr) return;
  // Columns shorter than the table (which no store leaves) raise in EnPrint itself.
  for (long long upper : {f.EnCX.Upper(), f.EnCY.Upper(), f.EnR.Upper(), f.EnKaishiKaku.Upper(),
                          f.EnShuuryouKaku.Upper(), f.EnSenshu.Upper()})
    if (upper < f.EnSaigo) return;
  width_ = Single7(s->ScaleWidth());
  // A small arc's centre lies within twice the width of the view centre (d <= W + r < 2W) and
  // its radius is under the width; the view's corner is half the width and half the height
  // off. Its pixels stay within this many widths of pixels, held to 2^30, half the range of
  // the pixel conversion, so that no rounding of the bound matters.
  const double widths = 0.5 * std::fabs(f.GamenTakasa) / width_ + 4;
  usable_ = std::isfinite(width_) && width_ > 0 && std::isfinite(f.GamenCX) &&
            std::isfinite(f.GamenCY) && widths * std::fabs(f.PixelHaba) < 1073741824.0;
}

bool UnseenCirclePrints::small_arc(std::int32_t i) const {
  // EnkoPrint's tests, on the values EnPrint hands it, in its order.
  const double r0 = f_.EnR[i];
  const double start = f_.EnKaishiKaku[i], end = f_.EnShuuryouKaku[i];
  if (!usable_ || !(r0 > 0)) return false;
  if (start < end + 0.000001 && start > end - 0.000001) return false;
  if (!std::isfinite(start) || !std::isfinite(end)) return false;
  // Most circles are far from both bounds: decided on the values as stored, without their
  // roundings to 15 digits (EnkoPrint's own). Each rounding moves a value by under 5e-15 of
  // it and the distance's own steps by a few units in its last place, together far less than
  // `margin`; a circle within it of a bound is decided on the rounded values below.
  {
    const double cx0 = f_.EnCX[i], cy0 = f_.EnCY[i];
    const double dx = cx0 - f_.GamenCX, dy = cy0 - f_.GamenCY;
    const double d0 = std::sqrt(dx * dx + dy * dy);
    // Far from overflow and from numbers too small to square.
    if (std::isfinite(r0) && d0 > 1e-100 && d0 < 1e100 && r0 < 1e100) {
      const double W = width_;
      const double margin = 1e-12 * (std::fabs(cx0) + std::fabs(cy0) + std::fabs(f_.GamenCX) +
                                     std::fabs(f_.GamenCY) + d0 + r0 + W);
      if (r0 < W - margin && d0 < W + r0 - margin) return true;
      if (r0 > W + margin || d0 > W + r0 + margin) return false;
    }
  }
  const double r = Round15(r0);
  const double cx = Round15(f_.EnCX[i]);
  const double cy = Round15(f_.EnCY[i]);
  const double d = Round15(std::hypot(cx - f_.GamenCX, cy - f_.GamenCY));
  if (!std::isfinite(d) || !std::isfinite(r)) return false;
  const double W = width_;
  if (r > W + d || d > W + r) return false;
  return r < W;
}

void UnseenCirclePrints::Print(std::int32_t i) {
  if (small_arc(i)) {
    put_off_ = i;
    return;
  }
  Finish();
  EnPrint(f_, i, colour_);
}

void UnseenCirclePrints::Finish() {
  if (put_off_ == 0) return;
  EnPrint(f_, put_off_, colour_);
  put_off_ = 0;
}

void EnPrint(Form1& f, std::int32_t i, std::int32_t colour) {
  set_pen_arc(f, f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i]);
  EnkoPrint(f, f.PenCX, f.PenCY, f.PenR, colour, f.PenKaishiKaku, f.PenShuuryouKaku, f.EnSenshu[i]);
}

void EnPrintInRedraw(Form1& f, std::int32_t i, std::int32_t colour) {
  set_pen_arc(f, f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i]);
  const std::uint8_t line_type = f.EnSenshu[i];
  std::vector<ArcDirections>& kept = kept_arc_directions();
  if (i < 0) {
    enko_print(f, f.PenCX, f.PenCY, f.PenR, colour, f.PenKaishiKaku, f.PenShuuryouKaku, line_type,
               nullptr);
    return;
  }
  // A new place holds the bits of no wrapped angle (those are finite: a NaN's).
  if (kept.size() <= static_cast<std::size_t>(i))
    kept.resize(static_cast<std::size_t>(f.EnSaigo > i ? f.EnSaigo : i) + 1,
                ArcDirections{~std::uint64_t{0}, ~std::uint64_t{0}, 0, 0, 0, 0});
  enko_print(f, f.PenCX, f.PenCY, f.PenR, colour, f.PenKaishiKaku, f.PenShuuryouKaku, line_type,
             &kept[static_cast<std::size_t>(i)]);
}

}  // namespace vn
