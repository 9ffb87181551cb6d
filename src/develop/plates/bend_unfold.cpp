// The unfolding of the contour array: a plate folded along straight bend lines, given as one
// closed list of points in which the two ends of bend line k carry the numbers k and
// GaikeiSenBangou - k + 1. The first facet is laid into the plane z = 0, then the rest of the
// strip is turned flat about one bend line after the other; the angle of each turn is what the
// press brake has to bend.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/numeric.h"
#include "develop/development.h"
#include "kernel/measure.h"
#include "platform/controls.h"
#include "state/form1.h"

namespace vn {

namespace {

// Angle texts are listed only for a strip this short; longer strips (cones) have too many.
constexpr std::int32_t kListedSegments = 20;

double atn2(double y, double x) { return angle_of(Vec2{x, y}); }

// The turn about the x axis that brings p into the plane z = 0 on the side of the axis it lies
// on: a levelling is small, and must never fold the plate over onto itself.
double levelling_turn(const GaikeiRecord& p) {
  return p.Y >= 0 ? atn2(p.Z, p.Y) : atn2(-p.Z, -p.Y);
}

class Strip {
 public:
  explicit Strip(Form1& f) : f_(f), last_(f.ImtoKazu) {}

  GaikeiRecord& operator[](std::int32_t i) { return f_.ImtoTen[i]; }

  // The first record carrying the number, or -1.
  std::int32_t first(std::int32_t number) const {
    for (std::int32_t i = 0; i <= last_; ++i)
      if (f_.ImtoTen[i].SenBangou == number) return i;
    return -1;
  }

  // Records from..to turned about the x axis by g: a point whose (y, z) points at g comes to
  // z = 0 with y >= 0.
  void turn_about_x(std::int32_t from, std::int32_t to, double g) {
    const double c = std::cos(g), s = std::sin(g);
    for (std::int32_t i = from; i <= to; ++i) {
      GaikeiRecord& p = f_.ImtoTen[i];
      const double y = p.Y * c + p.Z * s;
      p.Z = -p.Y * s + p.Z * c;
      p.Y = y;
    }
  }

  // Every record moved into the frame of the line from b to a: the line on the x axis, a at the
  // origin, b on the negative side. leave() moves them back.
  void enter(std::int32_t b, std::int32_t a) {
    ax_ = f_.ImtoTen[a].X, ay_ = f_.ImtoTen[a].Y;
    fa_ = atn2(ay_ - f_.ImtoTen[b].Y, ax_ - f_.ImtoTen[b].X);
    const double c = std::cos(fa_), s = std::sin(fa_);
    for (std::int32_t i = 0; i <= last_; ++i) {
      GaikeiRecord& p = f_.ImtoTen[i];
      const double dx = p.X - ax_, dy = p.Y - ay_;
      p.X = dx * c + dy * s;
      p.Y = -dx * s + dy * c;
    }
  }
  void leave() {
    const double c = std::cos(fa_), s = std::sin(fa_);
    for (std::int32_t i = 0; i <= last_; ++i) {
      GaikeiRecord& p = f_.ImtoTen[i];
      const double x = ax_ + p.X * c - p.Y * s;
      p.Y = ay_ + p.X * s + p.Y * c;
      p.X = x;
    }
  }

  void shift_y(std::int32_t from, std::int32_t to, double dy) {
    for (std::int32_t i = from; i <= to; ++i) f_.ImtoTen[i].Y += dy;
  }

  std::int32_t last() const { return last_; }

 private:
  Form1& f_;
  std::int32_t last_;
  double ax_ = 0, ay_ = 0, fa_ = 0;
};

// Twice the signed area that records from..to (closed back to `from`) enclose in the x-y plane,
// with the sum of the terms' sizes, to tell an area from rounding noise.
struct Sense {
  double area = 0, scale = 0;
  // +1 counter-clockwise, -1 clockwise, 0 when the outline encloses no area that can be told
  // from noise.
  int sign() const { return std::fabs(area) <= 1e-9 * scale ? 0 : area > 0 ? 1 : -1; }
};
void add_edge(Sense& s, const GaikeiRecord& a, const GaikeiRecord& b) {
  const double term = a.X * b.Y - b.X * a.Y;
  s.area += term;
  s.scale += std::fabs(term);
}
Sense sense_of(Strip& t, std::int32_t from, std::int32_t to) {
  Sense s;
  for (std::int32_t i = from; i < to; ++i) add_edge(s, t[i], t[i + 1]);
  if (to > from) add_edge(s, t[to], t[from]);
  return s;
}

// The first facet: records 0 to P(1) and Q(1) to the end, or the whole list without bend lines.
Sense first_facet_sense(Strip& t, std::int32_t kazu, std::int32_t sen) {
  const std::int32_t p = sen > 0 ? t.first(1) : -1, q = sen > 0 ? t.first(sen) : -1;
  if (p < 1 || q <= p || q > kazu - 1) return sense_of(t, 0, kazu - 1);
  Sense s;
  for (std::int32_t i = 0; i < p; ++i) add_edge(s, t[i], t[i + 1]);
  add_edge(s, t[p], t[q]);
  for (std::int32_t i = q; i < kazu - 1; ++i) add_edge(s, t[i], t[i + 1]);
  add_edge(s, t[kazu - 1], t[0]);
  return s;
}

// Record 0 to the origin, record 1 onto the positive x axis and the first facet into z = 0,
// laid so that the outline runs round in the sense `wanted` (+1 counter-clockwise, -1
// clockwise, 0 as the levelling lands it); gives the sense it was laid in. Which way up the
// first facet comes cannot be left to the side its reference point happens to land on: every
// later facet is turned to the same side of its bend line as the first facet's sense puts it,
// and a facet steep to the view lands on either side by a hair.
int align(Strip& t, std::int32_t kazu, std::int32_t sen, int wanted) {
  const GaikeiRecord o = t[0];
  for (std::int32_t i = 0; i <= kazu; ++i) {
    t[i].X -= o.X, t[i].Y -= o.Y, t[i].Z -= o.Z;
  }
  const double a = atn2(t[1].Y, t[1].X);
  for (std::int32_t i = 1; i <= kazu; ++i) {
    GaikeiRecord& p = t[i];
    const double x = p.X * std::cos(a) + p.Y * std::sin(a);
    p.Y = -p.X * std::sin(a) + p.Y * std::cos(a);
    p.X = x;
  }
  const double b = atn2(t[1].Z, t[1].X);
  for (std::int32_t i = 1; i <= kazu - 1; ++i) {
    GaikeiRecord& p = t[i];
    const double x = p.X * std::cos(b) + p.Z * std::sin(b);
    p.Z = -p.X * std::sin(b) + p.Z * std::cos(b);
    p.X = x;
  }
  // Levelled by the reference point: the last record before the closing one when record 1 is
  // a bend line's end, else record 2.
  const std::int32_t ref = t[1].SenBangou != 0 ? kazu - 1 : 2;
  if (ref >= 2 && ref <= kazu - 1) t.turn_about_x(1, kazu - 1, levelling_turn(t[ref]));
  const int laid = first_facet_sense(t, kazu, sen).sign();
  if (wanted != 0 && laid != 0 && laid != wanted) {
    // Turned over about the x axis (half a turn, exactly): the same facet, flat, running round
    // the other way.
    for (std::int32_t i = 1; i <= kazu - 1; ++i) t[i].Y = -t[i].Y, t[i].Z = -t[i].Z;
    return wanted;
  }
  return laid != 0 ? laid : wanted != 0 ? wanted : 1;
}

// A facet that is not quite plane, flat along the line from b to a, gets its remaining corner
// c into the plane by a turn of records from..to about that line, as a second triangle. Without
// it the corner stays off the plane, and so does the next bend line that starts there: every
// facet after it would then be turned about a line that misses the plate.
void close_facet(Strip& t, std::int32_t b, std::int32_t a, std::int32_t c, std::int32_t from,
                 std::int32_t to) {
  if (c < from || c > to || from > to) return;
  t.enter(b, a);
  t.turn_about_x(from, to, levelling_turn(t[c]));
  t.leave();
}

// Rounded to the nearest thousandth of a degree: a press-brake operator reads these, and a fold
// of exactly 45 degrees must not read 44.999 for the last bits of the turn.
std::string angle_text(double g) { return ThousandthsText(Degrees(g)); }

}  // namespace

void HEnsuiMageKakudo(Form1& f, double kyokushin_ryou) {
  f.MageKakudoMoji.assign(11, std::string());
  const std::int32_t kazu = f.ImtoKazu;
  if (kazu < 2 || f.ImtoTen.Upper() < kazu) return;
  Strip t(f);
  const std::int32_t sen = f.GaikeiSenBangou;
  // The flat pattern keeps the sense in which the whole list runs round in the view (for the
  // one-sheet development the front view it was traced in); a list seen edge-on keeps the
  // sense its first facet is levelled in.
  const int sense = align(t, kazu, sen, sense_of(t, 0, kazu).sign());
  if (sen == 0) return;
  const std::int32_t bends = sen / 2;
  // Levelled by its third corner, the first facet still has its fourth, the far end of the first
  // bend line, to bring in.
  if (t[1].SenBangou == 0 && kazu >= 3 && bends >= 1) {
    const std::int32_t p = t.first(1), q = t.first(sen);
    if (p >= 2 && q > p) close_facet(t, 0, p, q, p + 1, kazu - 1);
  }

  // In the frame of bend line k, from Q(k) to P(k), the part beyond lies on the left (+y) of a
  // counter-clockwise outline and on the right of a clockwise one: each turn brings the point
  // to that side. The angle listed is the bend as seen on the flat pattern: positive where the
  // part beyond rises towards the viewer (+z), whichever way the outline runs.
  auto flat_turn = [sense](const GaikeiRecord& p) { return atn2(sense * p.Z, sense * p.Y); };
  for (std::int32_t k = 1; k <= bends; ++k) {
    const std::int32_t p = t.first(k), q = t.first(sen - k + 1);
    if (p < 0 || q < 0) break;
    double g = 0;
    if (k == bends) {
      if (q == p + 1) break;
      t.enter(q, p);
      g = flat_turn(t[p + 1]);
      t.turn_about_x(p + 1, q - 1, g);
      t.leave();
      close_facet(t, q, p + 1, q - 1, p + 1, q - 1);
    } else {
      const std::int32_t r = t.first(k + 1), s = t.first(sen - k);
      if (r < 0 || s < 0) break;
      t.enter(q, p);
      g = flat_turn(t[r]);
      t.turn_about_x(p + 1, q - 1, g);
      t.leave();
      // The facet between the two bend lines need not be quite plane: a turn about its diagonal
      // brings its fourth corner into the plane as well. It is no bend, so it is not listed.
      t.enter(q, r);
      t.turn_about_x(p + 1, q - 1, levelling_turn(t[s]));
      t.leave();
    }
    if (sen < kListedSegments)
      f.MageKakudoMoji[static_cast<std::size_t>(k)] = angle_text(sense * g);
  }

  // With a single segment there is no bend line to share the stretch out over.
  if (kyokushin_ryou != 0 && sen > 1) {
    // Away from the bend line: the part beyond lies on the +y side of a counter-clockwise one.
    const double s = sense * kyokushin_ryou / (sen - 1);
    for (std::int32_t k = 1; k <= bends; ++k) {
      const std::int32_t p = t.first(k), q = t.first(sen - k + 1);
      if (p < 0 || q < 0) continue;
      t.enter(q, p);
      t.shift_y(p + 1, q - 1, s);
      if (p > 0) t.shift_y(0, p - 1, -s);
      if (q < kazu) t.shift_y(q + 1, kazu, -s);
      t.leave();
    }
  }

  std::string text;
  for (std::size_t i = 1; i <= 10; ++i) {
    if (f.MageKakudoMoji[i].empty()) continue;
    text += std::to_string(i) + "番曲げ角度=" + f.MageKakudoMoji[i] + " ";
  }
  if (f.Text1 != nullptr) f.Text1->SetText(text);
}

}  // namespace vn
