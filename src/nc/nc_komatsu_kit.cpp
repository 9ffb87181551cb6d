// The Komatsu block writer and the arcs by which the beam enters and leaves a contour.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "model/geometry.h"
#include "nc/nc_codes.h"
#include "nc/nc_komatsu.h"
#include "nc/nc_writers.h"
#include "state/form1.h"

namespace vn {

namespace {

bool cutting_word(const std::string& g) { return g == "G01" || g == "G02" || g == "G03"; }
bool motion_word(const std::string& g) { return g == "G00" || cutting_word(g); }

// The value a field stands for: an empty field counts as 0, a field that is no number is a
// type mismatch.
double field_value(const std::string& field) {
  if (field.empty()) return 0;
  const auto v = WholeNumber(field);
  if (!v) RaiseError(kErrTypeMismatch);
  return *v;
}

// The word of a field: its letter, the whole part, the point and the decimals without their
// trailing zeros; a field without a point has no decimals to write and is refused.
std::string word(char letter, const std::string& field) {
  if (field.empty()) return "";
  const std::size_t point = field.find('.');
  if (point == std::string::npos) RaiseError(kErrInvalidArgument);
  const std::size_t end = field.find('.', point + 1);
  const std::string decimals =
      field.substr(point + 1, end == std::string::npos ? std::string::npos : end - point - 1);
  return letter + field.substr(0, point) + "." + NcZeroKesu(decimals);
}

// The text stored for a block after the last motion block `k` remembers.
std::string block_text(const NcKomatsuKit& k, const std::string& line, const std::string& xw,
                       const std::string& yw, const std::string& tail) {
  const std::string& g = k.NcBlockG;
  const bool x_repeats = !k.NcMaeX.empty() && k.NcBlockX == k.NcMaeX;
  const bool y_repeats = !k.NcMaeY.empty() && k.NcBlockY == k.NcMaeY;
  // The motion word is left out only between cutting moves, never for or after a rapid move.
  if (!cutting_word(k.NcMaeG)) return motion_word(g) ? g + xw + yw + tail : line;
  if (g == k.NcMaeG) return x_repeats ? yw + tail : y_repeats ? xw + tail : xw + yw + tail;
  if (cutting_word(g)) return x_repeats ? g + yw + tail : y_repeats ? g + xw + tail : g + xw + yw + tail;
  if (g == "G00") return g + xw + yw + tail;
  return line;
}

void remember(NcKomatsuKit& k, const std::string& line, long long index) {
  k.NcMaeGyou = k.NcSaigoGyou;
  k.NcSaigoGyou = line;
  k.NcSaigoGyouBangou = static_cast<std::int32_t>(index);
}

// The frame of a lead-in from (x1, y1) to (x2, y2): u along it, v to its left.
struct LeadFrame {
  double x0, y0, c, s;
  LeadFrame(float x1, float y1, float x2, float y2)
      : x0(x1), y0(y1) {
    const double a = Atn2(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1);
    c = std::cos(a);
    s = std::sin(a);
  }
  double X(double u, double v) const { return x0 + u * c - v * s; }
  double Y(double u, double v) const { return y0 + u * s + v * c; }
};

std::string K(double v) { return NcKeta3Moji(static_cast<float>(v)); }

// Lengths made from L are kept in single precision.
float single(double v) { return static_cast<float>(v); }

// Point A of the lead's arc and the arc's centre offset from A, as NC texts.
void set_arc_point(NcKomatsuKit& k, const std::string& ax, const std::string& ay,
                   const std::string& ti, const std::string& tj) {
  k.NcAproachX = ax;
  k.NcAproachY = ay;
  k.NcAproachI = ti;
  k.NcAproachJ = tj;
}

// The lead-in of NcAproach1 and NcAproach2: the tangent point A from P1 to the circle of
// radius h about B = (r, 0), left or right of the lead-in, and B - A. The arc from A turns
// away from A's side and meets P2 at right angles to the lead-in.
void tangent_lead(NcKomatsuKit& k, float x1, float y1, float x2, float y2, float l, bool left) {
  const LeadFrame fr(x1, y1, x2, y2);
  const float r = single(0.65 * l);
  const float h = single((left ? 0.35 : -0.35) * l);
  const float s = single(std::sqrt(static_cast<double>(r) * r - static_cast<double>(h) * h));
  const double phi = Atn2(h, s);
  const double u = s * std::cos(phi), v = s * std::sin(phi);
  const double ax = fr.X(u, v), ay = fr.Y(u, v);
  const double bx = fr.X(r, 0), by = fr.Y(r, 0);
  const std::string tx = K(ax), ty = K(ay), ti = K(bx - ax), tj = K(by - ay);
  set_arc_point(k, tx, ty, ti, tj);
}

}  // namespace

void NcKomatsuKit::ClearBlock() {
  NcBlockG.clear();
  NcBlockX.clear();
  NcBlockY.clear();
  NcBlockI.clear();
  NcBlockJ.clear();
  NcBlockMatsubi.clear();
}

void NcKomatsuKit::ClearMemory() {
  NcMaeG.clear();
  NcMaeX.clear();
  NcMaeY.clear();
}

std::string NcZeroKesu(const std::string& fraction) {
  if (fraction.size() != 3) return fraction;
  const std::size_t last = fraction.find_last_not_of('0');
  return last == std::string::npos ? std::string() : fraction.substr(0, last + 1);
}

void ncinputK(NcProgramText& t, NcKomatsuKit& k, const std::string& line) {
  try {
    // A zero offset is never written.
    std::string i_field = field_value(k.NcBlockI) == 0 ? std::string() : k.NcBlockI;
    std::string j_field = field_value(k.NcBlockJ) == 0 ? std::string() : k.NcBlockJ;
    const std::string xw = word('X', k.NcBlockX), yw = word('Y', k.NcBlockY);
    const std::string tail = word('I', i_field) + word('J', j_field) + k.NcBlockMatsubi;
    const std::string stored = block_text(k, line, xw, yw, tail);
    const long long at = t.Append(7, stored);
    if (at >= 0) remember(k, line, at);
    if (motion_word(k.NcBlockG)) {
      k.NcMaeX = k.NcBlockX;
      k.NcMaeY = k.NcBlockY;
      k.NcMaeG = k.NcBlockG;
    }
    k.ClearBlock();
  } catch (const NcTaggedError&) {
    throw;
  } catch (const RuntimeError& e) {
    throw NcTaggedError(e, "ncinputK  ");
  }
}

void NcGyouTsuikaSub(NcProgramText& t, NcKomatsuKit& k, const std::string& line) {
  const long long at = t.Append(6, line);
  if (at >= 0) remember(k, line, at);
}

void NcAproach1(NcKomatsuKit& k, float x1, float y1, float x2, float y2, float l) {
  tangent_lead(k, x1, y1, x2, y2, l, false);
}

void NcAproach2(NcKomatsuKit& k, std::uint8_t code, float x1, float y1, float x2, float y2,
                float l) {
  // Counter-clockwise machines touch on the left and turn right into the outer contour,
  // clockwise ones the other way round.
  tangent_lead(k, x1, y1, x2, y2, l, !IsClockwiseMachine(code));
}

void NcAproach3(NcKomatsuKit& k, float x1, float y1, float x2, float y2, float l) {
  const LeadFrame fr(x1, y1, x2, y2);
  const double q = 0.2 * l;
  const float l2 = single(0.8 * l);
  const float r = single(0.65 * l2), h = single(0.35 * l2);
  const float s = single(std::sqrt(static_cast<double>(r) * r - static_cast<double>(h) * h));
  const double phi = Atn2(h, s);
  const double u = q + s * std::cos(phi), v = s * std::sin(phi);
  const std::string qx = K(fr.X(q, 0)), qy = K(fr.Y(q, 0));
  const std::string ax = K(fr.X(u, v)), ay = K(fr.Y(u, v));
  const std::string ti = K(fr.X(q + r, 0) - x2), tj = K(fr.Y(q + r, 0) - y2);
  k.NcAproachQX = qx;
  k.NcAproachQY = qy;
  set_arc_point(k, ax, ay, ti, tj);
}

void GaikeiEnd(NcKomatsuKit& k, std::uint8_t code, float x1, float y1, float x2, float y2,
               float l) {
  try {
    const LeadFrame fr(x1, y1, x2, y2);
    const float c = single(0.4 * l);
    const float w = single((!IsClockwiseMachine(code) ? -0.6 : 0.6) * l);
    const std::string ax = K(fr.X(c, w)), ay = K(fr.Y(c, w));
    const std::string ti = K(fr.X(c, 0) - x2), tj = K(fr.Y(c, 0) - y2);
    set_arc_point(k, ax, ay, ti, tj);
  } catch (const RuntimeError& e) {
    throw NcTaggedError(e, "GaikeiEnd  ");
  }
}

float NcLoopNagasa(Form1& f, std::int32_t start) {
  const auto n = static_cast<long long>(RoundHalfEven(f.NcPathKazu));
  float total = 0;
  bool counting = false;
  for (long long a = start; a <= n; ++a) {
    if (NcHolds(f.NcIdou[a], NcIdou::Rapid)) break;
    const double before = f.NcShurui[a - 1];
    if (NcOpensACut(before)) counting = true;
    if (f.NcHankei[a] == 0) {
      if (counting)
        total = single(total + std::hypot(f.NcXSuuchi[a] - f.NcXSuuchi[a - 1],
                                          f.NcYSuuchi[a] - f.NcYSuuchi[a - 1]));
    } else {
      double& start_angle = f.NcKaishiKaku[a];
      if (start_angle > kTwoPiBelow && start_angle < kTwoPi) start_angle = 0;
      if (counting)
        total = single(total + static_cast<double>(static_cast<float>(f.NcHankei[a])) *
                                   std::fabs(f.NcKakudo[a]));
    }
  }
  return total;
}

std::int32_t NcAnaDouituBangou(Form1& f, std::int32_t k) {
  if (k < 2) return k;
  for (std::int32_t j = 1; j < k; ++j)
    if (f.NcAnaKei[j] == f.NcAnaKei[k]) return j;
  return k;
}

}  // namespace vn
