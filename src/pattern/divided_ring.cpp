// The divided ring: one piece of a flat ring cut into pieces, with set-back, tabbed or rounded
// ends, holes or slots on a pitch circle and radial scribe marks along the inner edge.
#include <cmath>
#include <cstddef>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "pattern/figure_entries.h"
#include "pattern/jig_washer_ring.h"
#include "pattern/pattern_render.h"
#include "platform/error_trap.h"
#include "state/cleared_codes.h"
#include "state/form1.h"

namespace vn {

namespace {

std::size_t index_of(double i) {
  if (!(i >= 0 && i <= kPatTenMax)) RaiseError(kErrIndexOutOfRange);
  return static_cast<std::size_t>(RoundHalfEven(i));
}

// The ring's entries, written field by field. Entries up to 200 were cleared by the reset; an
// entry above that has every field cleared when the build first reaches it, so that nothing of
// an earlier figure stays in it.
class RingList {
 public:
  explicit RingList(PatternBuffers& b) : b_(b) {}

  std::size_t at(double i) {
    const std::size_t u = index_of(i);
    while (static_cast<long long>(u) > cleared_) {
      const auto c = static_cast<std::size_t>(++cleared_);
      b_.PatX[c] = 0, b_.PatY[c] = 0, b_.PatHankei[c] = 0, b_.PatKaishiKaku[c] = 0;
      b_.PatKakudo[c] = 0, b_.PatKakouShurui[c] = kPatCut, b_.PatIdou[c] = PatIdou::Cut;
      if (c <= static_cast<std::size_t>(kPatSubMax)) b_.PatSubBangou[c] = 0;
    }
    return u;
  }
  void vertex(double i, double x, double y) {
    const std::size_t u = at(i);
    b_.PatX[u] = x, b_.PatY[u] = y;
  }
  void jump(double i, double x, double y) {
    vertex(i, x, y);
    b_.PatIdou[at(i)] = PatIdou::Jump;
  }
  void kind(double i, double k) { b_.PatKakouShurui[at(i)] = k; }
  void arc(double i, double r, double start, double sweep) {
    const std::size_t u = at(i);
    b_.PatHankei[u] = r, b_.PatKaishiKaku[u] = start, b_.PatKakudo[u] = sweep;
  }
  void copy(double from, double to) {
    const std::size_t s = index_of(from), t = at(to);
    b_.PatX[t] = b_.PatX[s], b_.PatY[t] = b_.PatY[s], b_.PatHankei[t] = b_.PatHankei[s];
    b_.PatKaishiKaku[t] = b_.PatKaishiKaku[s], b_.PatKakouShurui[t] = b_.PatKakouShurui[s];
    b_.PatKakudo[t] = b_.PatKakudo[s], b_.PatIdou[t] = b_.PatIdou[s];
  }
  double y(double i) const { return b_.PatY[index_of(i)]; }

 private:
  PatternBuffers& b_;
  long long cleared_ = 200;
};

// The corners of one end: their distances x from the ring's axis and their drops d below the
// top of the outer circle.
struct EndCorners {
  double xo, d_o, xi, di;
};

// The angle by which a set-back of c moves the end's corner on the circle r.
double set_back_angle(double r, double c) { return std::atan(Divide(c, Sqrt(r * r - c * c))); }

EndCorners end_corners(double a, double b, double h, double c) {
  if (c < 0) {
    const double t = std::abs(c);
    return {a * std::sin(h) + t * std::cos(h), a - a * std::cos(h) + t * std::sin(h),
            b * std::sin(h) + t * std::cos(h), a - b * std::cos(h) + t * std::sin(h)};
  }
  const double ga = set_back_angle(a, c), gb = set_back_angle(b, c);
  return {a * std::sin(h - ga), a - a * std::cos(h - ga), b * std::sin(h - gb),
          a - b * std::cos(h - gb)};
}

}  // namespace

void PatKaiten(PatternBuffers& b, double x0, double y0, double phi, double count, int first) {
  // The arithmetic takes the centre, the angle and each vertex through their 15-digit text.
  const double xr = Round15(x0), yr = Round15(y0), pr = Round15(phi);
  for (double i = 0; i <= count - 1; ++i) {
    const std::size_t j = index_of(first + i);
    const double vx = Round15(b.PatX[j]), vy = Round15(b.PatY[j]);
    const double dist = std::sqrt((vx - xr) * (vx - xr) + (vy - yr) * (vy - yr));
    double psi;
    // A vertex that lies on the vertical through the centre to 15 digits has no slope to take.
    if (b.PatX[j] == x0 || vx == xr) {
      psi = b.PatY[j] > y0 ? kHalfPi : 3 * kHalfPi;
    } else {
      psi = std::atan((vy - yr) / (vx - xr));
      if (b.PatX[j] < x0) psi += kPi;
    }
    b.PatX[j] = xr + dist * std::cos(psi + pr);
    b.PatY[j] = yr + dist * std::sin(psi + pr);
    if (b.PatHankei[j] != 0) b.PatKaishiKaku[j] += phi;
  }
}

void BunkatuEnSakusei(PatternBuffers& b, double n, double alpha0, double delta, double p,
                      double theta, double a, double bb, double l, double w, double d0, double e,
                      double r) {
  PatTenClear(b);
  PatSubClear(b);
  const double pi = kPi;
  // The ring's angles divide by 180 before they take pi, which keeps the tab angles of its
  // stored outlines to the last bit (Radians multiplies first).
  const double a0 = RadiansDividedFirst(alpha0), dl = RadiansDividedFirst(delta), th = RadiansDividedFirst(theta);
  const double h = th / 2;
  const EndCorners right = end_corners(a, bb, h, e);
  const EndCorners left = end_corners(a, bb, h, d0);
  // x = 0 passes through the outer right corner (or touches the outer circle's rightmost point
  // for a piece of more than a half ring); y = 0 touches the top of the outer circle.
  double x0, y_end;
  if (th > pi) {
    x0 = a;
    y_end = Sqrt(bb * bb - right.xi * right.xi) + Sqrt(a * a - right.xi * right.xi) + 5;
  } else {
    x0 = right.xo;
    const double m = right.di > right.d_o ? right.di : right.d_o;
    y_end = Sqrt(a * a - right.xi * right.xi) - a + m + 5;
  }
  const double cy = -a;  // the ring's centre is (-x0, -a)
  auto qx = [&](double rad, double ang) { return rad * std::cos(ang) - x0; };
  auto qy = [&](double rad, double ang) { return rad * std::sin(ang) + cy; };
  const double right_end = kHalfPi - h;
  RingList list(b);
  double next = 1;

  // The scribe meander: radial marks from 0.5 outside the outer edge to 0.5 inside the inner
  // one, joined alternately along the inner and the outer side.
  const double kegaki = b.PatKegakiHaba;
  if (kegaki != 0) {
    const double marks = std::floor(bb * th / kegaki);
    list.kind(2, 2);
    list.jump(1, qx(a + 0.5, right_end), qy(a + 0.5, right_end));
    double i = 1;
    for (; i <= marks - 1; i += 2) {
      const double ai = right_end + i * th / marks, an = right_end + (i + 1) * th / marks;
      list.vertex(2 * i, qx(a + 0.5, ai), qy(a + 0.5, ai));
      list.vertex(2 * i + 1, qx(bb - 0.5, ai), qy(bb - 0.5, ai));
      list.vertex(2 * i + 2, qx(bb - 0.5, an), qy(bb - 0.5, an));
      list.vertex(2 * i + 3, qx(a + 0.5, an), qy(a + 0.5, an));
    }
    const double half = IntDiv(marks, 2);
    const bool ends_outside =
        std::floor(list.y(2 * i - 2)) == std::floor((a + 0.5) * std::sin(kHalfPi + h) - a);
    next = 4 * half + (ends_outside ? 0 : 2);
  }

  if (n != 0) {
    if (l == w) {
      // Round holes: a full clockwise circle from its rightmost point, entered along its
      // horizontal radius from the centre (under 10) or from 5 inside the edge.
      for (double i = 0; i <= n - 1; ++i) {
        const double j = next + 3 * i;
        const double phi = right_end + a0 + i * dl;
        const double hx = qx(p, phi), hy = qy(p, phi);
        list.jump(j, l < 10 ? hx : hx + (l / 2 - 5), hy);
        const double ex = l < 10 ? hx + l / 2 : b.PatX[index_of(j)] + 5;
        list.vertex(j + 1, ex, hy);
        list.kind(j + 1, 1);
        list.vertex(j + 2, ex, hy);
        b.PatHankei[list.at(j + 2)] = l / 2;
        b.PatKakudo[list.at(j + 2)] = -kTwoPi;
      }
      next += 3 * n;
    } else {
      // Slots bent along the pitch circle: built at its top, then turned into place; each next
      // one is a copy of the one before, turned by the pitch.
      const double ww = w / 2, half_len = l / 2 - w / 2;
      const double beta = std::atan(Divide((l - w) / 2, Sqrt(p * p - half_len * half_len)));
      const double j = next;
      const double po = p + ww, pn = p - ww;
      list.jump(j, -x0, p + cy);
      list.vertex(j + 1, -x0, p + cy + ww);
      // Cut counter-clockwise: the slot's inside, the scrap, lies on the left.
      list.kind(j + 1, kPatLeadInHole);
      list.vertex(j + 2, -x0 - po * std::sin(beta), po * std::cos(beta) + cy);
      list.arc(j + 2, po, kHalfPi, beta);
      list.vertex(j + 3, -x0 - pn * std::sin(beta), pn * std::cos(beta) + cy);
      list.arc(j + 3, ww, kHalfPi + beta, pi);
      list.vertex(j + 4, -x0 + pn * std::sin(beta), list.y(j + 3));
      list.arc(j + 4, pn, kHalfPi + beta, -2 * beta);
      list.vertex(j + 5, -x0 + po * std::sin(beta), list.y(j + 2));
      list.arc(j + 5, ww, kThreeHalfPi - beta, pi);
      list.vertex(j + 6, -x0, list.y(j + 1));
      list.arc(j + 6, po, kHalfPi - beta, beta);
      PatKaiten(b, -x0, cy, a0 - h, 7, static_cast<int>(index_of(j)));
      next += 7;
      for (double m = 1; m <= n - 1; ++m) {
        const double s = next + 7 * (m - 1);
        for (int k = 0; k < 7; ++k) list.copy(s - 7 + k, s + k);
        PatKaiten(b, -x0, cy, dl, 7, static_cast<int>(index_of(s)));
      }
      next = j + 7 * n;
    }
  }

  const double k = next;
  const double sh = std::sin(h), ch = std::cos(h);
  if (e == 0 && r > 0) {
    // Rounded corners: each corner arc is tangent to the end edge and to its circle.
    const double ra = Sqrt((a - r) * (a - r) - r * r), rb = Sqrt((bb + r) * (bb + r) - r * r);
    const double fa = std::atan(Divide(r, ra)), fb = std::atan(Divide(r, rb));
    const double tox = ra * sh - x0, toy = ra * ch + cy;
    const double tix = rb * sh - x0, tiy = rb * ch + cy;
    const double mx = (tox + tix) / 2, my = (toy + tiy) / 2;
    const double ux = a * std::sin(h - fa) - x0, uy = a * std::cos(h - fa) + cy;
    const double vx = bb * std::sin(h - fb) - x0, vy = bb * std::cos(h - fb) + cy;
    auto mirror = [&](double x) { return -2 * x0 - x; };
    list.jump(k, mx + 5 * ch, my - 5 * sh);
    list.vertex(k + 1, mx, my);
    list.kind(k + 1, 1);
    list.vertex(k + 2, tox, toy);
    list.vertex(k + 3, ux, uy);
    list.arc(k + 3, r, kTwoPi - h, kHalfPi + fa);
    list.vertex(k + 4, mirror(ux), uy);
    list.arc(k + 4, a, kHalfPi - h + fa, th - 2 * fa);
    list.vertex(k + 5, mirror(tox), toy);
    list.arc(k + 5, r, kHalfPi + h - fa, kHalfPi + fa);
    list.vertex(k + 6, mirror(tix), tiy);
    list.vertex(k + 7, mirror(vx), vy);
    list.arc(k + 7, r, pi + h, kHalfPi - fb);
    list.vertex(k + 8, vx, vy);
    list.arc(k + 8, bb, kHalfPi + h - fb, -th + 2 * fb);
    list.vertex(k + 9, tix, tiy);
    list.arc(k + 9, r, kThreeHalfPi - h + fb, kHalfPi - fb);
    list.vertex(k + 10, mx, my);
    list.jump(k + 11, 0, -y_end);
    b.PatPathKazu = static_cast<float>(k + 11);
  } else {
    // Each end is set back (c >= 0: its corners lie on the circles, c inside the division line)
    // or tabbed (c < 0: the division line's ends, then the tab's corners abs(c) beyond them). The
    // outer and inner arcs run between the points where the ends meet the circles, so every arc
    // ends where the next edge starts, whatever the signs of D and E.
    // A tab's end has no set-back angle: its arcs run to the division line.
    const double gae = e < 0 ? 0 : set_back_angle(a, e), gad = d0 < 0 ? 0 : set_back_angle(a, d0);
    const double gbe = e < 0 ? 0 : set_back_angle(bb, e), gbd = d0 < 0 ? 0 : set_back_angle(bb, d0);
    const double rxo = right.xo - x0, ryo = -right.d_o;
    // Where the outer arc starts and ends, and where the inner arc ends.
    const double oy = e < 0 ? -right.d_o - e * sh : a * ch + cy;
    const double lox = d0 < 0 ? -a * sh - x0 : -left.xo - x0, loy = d0 < 0 ? oy : -left.d_o;
    const double rix = e < 0 ? bb * sh - x0 : right.xi - x0, riy = e < 0 ? bb * ch + cy : -right.di;
    list.jump(k, rxo + 5 * ch, ryo - 5 * sh);
    double at = k + 1;
    list.vertex(at, rxo, ryo);
    list.kind(at, 1);
    if (e < 0) list.vertex(++at, a * sh - x0, oy);
    list.vertex(++at, lox, loy);
    list.arc(at, a, kHalfPi - h + gae, th - gae - gad);
    if (d0 < 0) list.vertex(++at, -left.xo - x0, -left.d_o);
    const double lix = -left.xi - x0, liy = -left.di;
    list.vertex(++at, lix, liy);
    if (d0 < 0) list.vertex(++at, lix - d0 * ch, liy - d0 * sh);
    list.vertex(++at, rix, riy);
    list.arc(at, bb, kHalfPi + h - gbd, -th + gbe + gbd);
    if (e < 0) list.vertex(++at, right.xi - x0, -right.di);
    list.vertex(++at, rxo, ryo);
    list.jump(++at, 0, -y_end);
    b.PatPathKazu = static_cast<float>(at);
  }
  b.PatGentenYHi = 4;
  b.PatGentenXHi = 1.4;
  b.PatGamenHaba = 4 * x0;
}

void mnuen_Click(Form1& f, Form3& d) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    d.SunpouA = 500, d.SunpouB = 300, d.SunpouD = 0, d.SunpouK = 100, d.SunpouS = 50;
    d.PatKegakiHaba = 0;
    d.PatPathKazu = 23;
    if (PatBuild(f, d, [&] {
          BunkatuEnSakusei(d, 2, 15, 30, 400, 60, d.SunpouA, d.SunpouB, d.SunpouK, d.SunpouS,
                           d.SunpouD, 0, d.PatRHankei);
        }))
      PatZukeiRender(f, d);
    const double no = kPatNoSecondPoint;
    PatSketch(f, d,
              {{"A", -250, -500, 0, 0, 500, 80},
               {"B", -250, -500, 0, 0, 300, 100},
               {"P", -250, -500, 0, 0, 400, 115},
               {"D", -550, -40, no, no, 0, 0},
               {"E", 60, -40, no, no, 0, 0}},
              20);
    Form3Window& w = *d.w;
    w.lblf1->SetCaption("穴の数");
    PatShowInputs(d, {{"lblkakur", "textkakur", "穴のP.C.D半径"},
                      {"lbla", "texta", "A外半径"},
                      {"lblb", "textb", "B内半径"},
                      {"lbld", "textd", "左の切幅D"},
                      {"lble", "texte", "右の切幅E"},
                      {"lblk", "textk", "穴の長径"},
                      {"lbls", "texts", "穴の短径"}});
    w.lblr1->SetCaption("角R");
    w.lblc1->SetCaption("製品の角度");
    PatShowInputs(d, {{"lblkegaki", "textkegaki", "内径ケガキ幅"},
                      {"lblx", "Textx", "右端と穴の角度"},
                      {"lbly", "Texty", "穴と穴との角度"}});
    for (Control* c : {static_cast<Control*>(w.lblf1), static_cast<Control*>(w.textf1),
                       static_cast<Control*>(w.lblr1), static_cast<Control*>(w.textr1),
                       static_cast<Control*>(w.lblc1), static_cast<Control*>(w.textc1)})
      c->SetVisible(true);
    w.textf1->SetText("");
    w.boxes["textd"]->SetText("");
    w.textr1->SetText("");
    w.textc1->SetText("180");
    PatAwaitSizes(d, "cmden");
  });
}

void cmden_Click(Form1& f, Form3& d) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    Form3Window& w = *d.w;
    // A hole count that is no whole number of 0 or more places no whole holes.
    const std::optional<double> n = PatCountFromBox(f, *w.textf1);
    if (!n) return;
    PatReadSizes(d, "ABDKS");
    const double p = PatBoxNumber(d, "textkakur");
    const float holes = static_cast<float>(*n);
    const double a0 = PatBoxNumber(d, "Textx"), dl = PatBoxNumber(d, "Texty");
    const double e = PatBoxNumber(d, "texte");
    d.PatRHankei = LeadingNumber(w.textr1->Text());
    d.PatKegakiHaba = PatBoxNumber(d, "textkegaki");
    const double theta = LeadingNumber(w.textc1->Text());
    if (d.SunpouA <= d.SunpouB) {
      w.boxes["texta"]->SetFocus();
      return;
    }
    PatBuildAndOffer(f, d, [&] {
      BunkatuEnSakusei(d, holes, a0, dl, p, theta, d.SunpouA, d.SunpouB, d.SunpouK, d.SunpouS,
                       d.SunpouD, e, d.PatRHankei);
    });
  });
}

}  // namespace vn
