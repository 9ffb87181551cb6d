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
#include "nc/nc_conditions.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "platform/controls.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kTwoPiBelow = 6.28318430717958;  // 2 pi less 1e-6
constexpr double kTwoPi = 6.28318530717958;
constexpr double kSharpCorner = 75;       // degrees of turn above which the head stops
constexpr double kPierceSeconds = 3;      // every pierce costs this besides its own time
constexpr double kRapidMinutes = 0.0166;  // every rapid move after the first

// What the beam is doing, decided by the element that opens each contour.
enum class Beam { Cutting, Marking };

double degrees(double radians) { return radians * 180 / kPi; }
bool opens_a_cut(double kind) { return kind == 1 || kind == 3 || kind == 4 || kind == 5; }

// Whole degrees, halves to even, then within one turn as the remainder keeps the sign.
long long whole_degrees_mod(double d) { return static_cast<long long>(RoundHalfEven(d)) % 360; }

double distance(const Form1& f, long long a, long long b) {
  return std::hypot(f.NcXSuuchi[b] - f.NcXSuuchi[a], f.NcYSuuchi[b] - f.NcYSuuchi[a]);
}

void add(float& total, double length) { total = static_cast<float>(total + length); }

// Whether the head turns sharply from the straight cut i into element i + 1.
bool sharp_corner(const Form1& f, long long i) {
  const double a1 = Atn2(f.NcYSuuchi[i] - f.NcYSuuchi[i - 1], f.NcXSuuchi[i] - f.NcXSuuchi[i - 1]);
  long long d = 0;
  if (f.NcHankei[i + 1] == 0) {
    const double a2 =
        Atn2(f.NcYSuuchi[i + 1] - f.NcYSuuchi[i], f.NcXSuuchi[i + 1] - f.NcXSuuchi[i]);
    d = whole_degrees_mod(std::fabs(a2 - a1) * 180 / kPi);
  } else {
    // An arc leaves its start along its start angle turned a quarter counter-clockwise, in
    // whichever sense it is cut.
    const long long t = whole_degrees_mod(degrees(f.NcKaishiKaku[i + 1]) + 90);
    d = whole_degrees_mod(std::fabs(static_cast<double>(t) - degrees(a1)));
  }
  return d > kSharpCorner;
}

// The minutes of a length at a speed; a speed of 0 cannot give a time.
double minutes(double length, std::int32_t speed) { return Divide(length, speed); }

}  // namespace

void NcAnaNagasaTasu(Form1& f, std::int32_t i) {
  NcConditions& c = NcJouken(f);
  const long long k = static_cast<long long>(f.NcAnaBangou[i] / 10);
  c.NcPiasKazu += 1;
  add(f.NcCutNagasa, f.NcAnaJouken[k] + kPi * f.NcAnaKei[k]);
}

void NcJikanKeisan(Form1& f) {
  const long long n = static_cast<long long>(f.NcPathKazu);
  if (n < 2) return;
  NcConditions& c = NcJouken(f);
  f.NcCutNagasa = 0;
  f.NcKegakiNagasa = 0;
  f.NcOkuriNagasa = 0;
  c.NcPiasKazu = 0;
  std::int32_t corners = 0, rapids = 0;
  // The walk keeps its own state and starts cutting: the drawing's pen colour is no part of the
  // path, and the same path must always give the same time.
  Beam beam = Beam::Cutting;
  for (long long i = 1; i <= n; ++i) {
    if (f.NcIdou[i] == 1) {
      rapids += 1;
      add(f.NcOkuriNagasa, distance(f, i - 1, i));
      if (f.NcAnaBangou[i] != 0) NcAnaNagasaTasu(f, static_cast<std::int32_t>(i));
      continue;
    }
    const double before = f.NcShurui[i - 1];
    const bool arc = f.NcHankei[i] != 0;
    if (before == 2 || (arc && f.NcShurui[i] == 2)) {
      beam = Beam::Marking;
    } else if (opens_a_cut(before)) {
      beam = Beam::Cutting;
      c.NcPiasKazu += 1;
    }
    if (!arc) {
      const double d = distance(f, i - 1, i);
      if (beam == Beam::Marking) {
        add(f.NcKegakiNagasa, d);
      } else {
        add(f.NcCutNagasa, d);
        if (i < n && sharp_corner(f, i)) corners += 1;
      }
      continue;
    }
    if (kTwoPiBelow < f.NcKaishiKaku[i] && f.NcKaishiKaku[i] < kTwoPi) f.NcKaishiKaku[i] = 0;
    const double length = f.NcHankei[i] * std::fabs(f.NcKakudo[i]);
    add(beam == Beam::Marking ? f.NcKegakiNagasa : f.NcCutNagasa, length);
  }
  const double t = minutes(f.NcKegakiNagasa, f.NcKegakiSokudo) +
                   minutes(f.NcCutNagasa, f.NcSetsudanSokudo[0]) +
                   minutes(f.NcOkuriNagasa, f.NcSetsudanSokudo[1]) +
                   c.NcPiasKazu * (static_cast<double>(c.NcPiasJikan) + kPierceSeconds) / 60 +
                   static_cast<double>(c.NcLossJikan) * (c.NcPiasKazu + corners) / 60 +
                   (rapids - 1) * kRapidMinutes;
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
  f.Text1->SetText(NcJikanText(f));
}

}  // namespace vn
