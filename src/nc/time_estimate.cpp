// The cutting time of the path: how far the head travels cutting, marking and in rapid moves,
// the pierces and sharp corners, turned into minutes with the cutting conditions, and the text
// the prompt box shows of it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "model/geometry.h"
#include "nc/nc_codes.h"
#include "nc/nc_conditions.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "platform/controls.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kSharpCorner = 75;       // degrees of turn above which the head stops
constexpr double kPierceSeconds = 3;      // every pierce costs this besides its own time
constexpr double kRapidMinutes = 0.0166;  // every rapid move after the first

// What the beam is doing, decided by the element that opens each contour.
enum class Beam { Cutting, Marking };

// Whole degrees, halves to even, then within one turn as the remainder keeps the sign.
long long whole_degrees_mod(double d) { return static_cast<long long>(RoundHalfEven(d)) % 360; }

double distance(const Form1& f, long long a, long long b) {
  return std::hypot(f.NcXSuuchi[b] - f.NcXSuuchi[a], f.NcYSuuchi[b] - f.NcYSuuchi[a]);
}

void add(float& total, double length) { total = static_cast<float>(total + length); }

// An angle in degrees brought into (-180, 180].
double half_turn(double d) {
  d = std::fmod(d, 360);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Whether the head turns sharply from the straight cut i into element i + 1.
bool sharp_corner(const Form1& f, long long i) {
  const double a1 = Atn2(f.NcYSuuchi[i] - f.NcYSuuchi[i - 1], f.NcXSuuchi[i] - f.NcXSuuchi[i - 1]);
  long long d = 0;
  if (f.NcHankei[i + 1] == 0) {
    const double a2 =
        Atn2(f.NcYSuuchi[i + 1] - f.NcYSuuchi[i], f.NcXSuuchi[i + 1] - f.NcXSuuchi[i]);
    d = whole_degrees_mod(Degrees(std::fabs(a2 - a1)));
  } else {
    // An arc leaves its start at right angles to its radius, a quarter turn ahead of its start
    // angle in the sense it is cut: counter-clockwise arcs turn left of the radius, clockwise
    // ones right. The turn is the smaller way round, so that a tangent junction is no corner
    // whichever side of the negative x axis the two directions fall.
    const double quarter = f.NcKakudo[i + 1] < 0 ? -90 : 90;
    const double tangent = Degrees(f.NcKaishiKaku[i + 1]) + quarter;
    d = static_cast<long long>(RoundHalfEven(std::fabs(half_turn(tangent - Degrees(a1)))));
  }
  return d > kSharpCorner;
}

// The minutes of a length at a speed; a speed of 0 cannot give a time.
double minutes(double length, std::int32_t speed) { return Divide(length, speed); }

}  // namespace

NcPathNagasa NcPathNagasaKeisan(const Form1& f, const NcHoleCut* holes) {
  NcPathNagasa out;
  const long long n = static_cast<long long>(f.NcPathKazu);
  // Where the head stands before element i, when a hole's cut left it off the pierce point.
  bool off_point = false;
  double head_x = 0, head_y = 0;
  // The walk keeps its own state and starts cutting: the drawing's pen colour is no part of the
  // path, and the same path must always give the same time.
  Beam beam = Beam::Cutting;
  for (long long i = 1; i <= n; ++i) {
    const bool from_head = off_point;
    off_point = false;
    if (NcHolds(f.NcIdou[i], NcIdou::Rapid)) {
      out.rapids += 1;
      add(out.send, from_head ? std::hypot(f.NcXSuuchi[i] - head_x, f.NcYSuuchi[i] - head_y)
                              : distance(f, i - 1, i));
      if (f.NcAnaBangou[i] != 0) {
        const long long k = static_cast<long long>(f.NcAnaBangou[i] / 10);
        out.pierces += 1;
        const double lead = f.NcAnaJouken[k], r = f.NcAnaKei[k] / 2;
        if (holes == nullptr) {
          add(out.cut, lead + kPi * f.NcAnaKei[k]);
          continue;
        }
        // From the pierce point along +x to the circle, round it, short of the bridge.
        const double a = holes->joint > 0 && r > 0 && f.NcPathByte[i] == 2 ? holes->joint / r : 0;
        add(out.cut, lead + r * (2 * kPi - a));
        off_point = true;
        head_x = f.NcXSuuchi[i] + lead - r + r * std::cos(a);
        head_y = f.NcYSuuchi[i] + (holes->clockwise ? 1 : -1) * r * std::sin(a);
      }
      continue;
    }
    const double before = f.NcShurui[i - 1];
    const bool arc = f.NcHankei[i] != 0;
    if (NcHolds(before, NcShurui::Marking) || (arc && NcHolds(f.NcShurui[i], NcShurui::Marking))) {
      beam = Beam::Marking;
    } else if (NcOpensACut(before)) {
      beam = Beam::Cutting;
      out.pierces += 1;
    }
    if (!arc) {
      const double d = from_head ? std::hypot(f.NcXSuuchi[i] - head_x, f.NcYSuuchi[i] - head_y)
                                 : distance(f, i - 1, i);
      if (beam == Beam::Marking) {
        add(out.mark, d);
      } else {
        add(out.cut, d);
        if (i < n && sharp_corner(f, i)) out.corners += 1;
      }
      continue;
    }
    const double length = f.NcHankei[i] * std::fabs(f.NcKakudo[i]);
    add(beam == Beam::Marking ? out.mark : out.cut, length);
  }
  return out;
}

NcHoleCut NcProgramHoleCut(const Form1& f) {
  NcHoleCut holes;
  holes.joint = LeadingNumber(BoxText(f.Textx));
  holes.clockwise = f.NcGyakuFlag;
  return holes;
}

std::int32_t NcShortenedLeadKazu(const Form1& f) {
  const long long n = static_cast<long long>(f.NcPathKazu);
  std::int32_t count = 0;
  for (long long i = 2; i <= n; ++i)
    if (!NcHolds(f.NcIdou[i], NcIdou::Rapid) && NcHolds(f.NcShurui[i], NcShurui::InnerLeadIn) &&
        NcHolds(f.NcIdou[i - 1], NcIdou::Rapid) && distance(f, i - 1, i) < f.NcAproachNagasa - 1e-9)
      count += 1;
  return count;
}

void NcJikanKeisan(Form1& f) {
  const long long n = static_cast<long long>(f.NcPathKazu);
  if (n < 2) return;
  NcConditions& c = NcJouken(f);
  for (long long i = 1; i <= n; ++i)
    if (!NcHolds(f.NcIdou[i], NcIdou::Rapid) && f.NcHankei[i] != 0)
      NcFullTurnStartToZero(f.NcKaishiKaku[i]);
  // The lengths of the program that will be written: the head leaves each hole where its cut
  // ends, and a hole with a micro-joint is cut short of it.
  const NcHoleCut holes = NcProgramHoleCut(f);
  const NcPathNagasa l = NcPathNagasaKeisan(f, &holes);
  f.NcCutNagasa = l.cut;
  f.NcKegakiNagasa = l.mark;
  f.NcOkuriNagasa = l.send;
  c.NcPiasKazu = l.pierces;
  const double t = minutes(f.NcKegakiNagasa, f.NcKegakiSokudo) +
                   minutes(f.NcCutNagasa, f.NcSetsudanSokudo[0]) +
                   minutes(f.NcOkuriNagasa, f.NcSetsudanSokudo[1]) +
                   c.NcPiasKazu * (static_cast<double>(c.NcPiasJikan) + kPierceSeconds) / 60 +
                   static_cast<double>(c.NcLossJikan) * (c.NcPiasKazu + l.corners) / 60 +
                   (l.rapids - 1) * kRapidMinutes;
  c.NcGoukeiJikan = static_cast<float>(std::floor(t * 100) / 100);
}

std::string NcJikanText(Form1& f) {
  const NcConditions& c = NcJouken(f);
  const std::string line_break = "\r\n";
  return "カット長さ  " + FormatSingle(f.NcCutNagasa) + "mm  送り長さ " +
         FormatSingle(f.NcOkuriNagasa) + "mm  けがき長さ　" + FormatSingle(f.NcKegakiNagasa) +
         "mm" + line_break + "切断速度 " + std::to_string(f.NcSetsudanSokudo[0]) +
         "   ケガキ速度 " + std::to_string(f.NcKegakiSokudo) + "   送り速度 " +
         std::to_string(f.NcSetsudanSokudo[1]) + "   ピアス時間 " + FormatSingle(c.NcPiasJikan) +
         "秒  ロス時間 " + FormatSingle(c.NcLossJikan) + " 秒" + "  合計時間 " +
         FormatSingle(c.NcGoukeiJikan) + "分(" +
         FormatSingle(static_cast<float>(c.NcGoukeiJikan * 60.0f)) + "秒)";
}

void NcJikanHyouji(Form1& f) {
  NcJikanKeisan(f);
  std::string text = NcJikanText(f);
  // The user typed one lead-in for every contour: say where a hole was too narrow for it.
  const std::int32_t shortened = NcShortenedLeadKazu(f);
  if (shortened > 0)
    text += "\r\n内形" + std::to_string(shortened) +
            "個は切込長が穴に収まらないので短くしました(ピアス点を穴の内側に置く)";
  f.Text1->SetText(text);
}

}  // namespace vn
