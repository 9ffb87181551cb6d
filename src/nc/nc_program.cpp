// The program text the NC writers fill, its number texts and sheet size, and the writer the
// selected machine calls for.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "nc/dialect.h"
#include "nc/nc_codes.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "nc/nc_writers.h"
#include "state/form1.h"

namespace vn {

namespace {

// The whole part and the three decimals of a count of thousandths.
std::string thousandths_text(long long n) {
  const long long a = n < 0 ? -n : n;
  const long long f = a % 1000;
  std::string out = n < 0 ? "-" : "";
  out += std::to_string(a / 1000);
  out += f < 10 ? ".00" : f < 100 ? ".0" : ".";
  out += std::to_string(f);
  return out;
}

// floor(v), refused beyond what a count of thousandths can hold.
long long thousandths(long double v) {
  const long double n = std::floor(v);
  if (!(n > -9e15L && n < 9e15L)) RaiseError(kErrOverflow);
  return static_cast<long long>(n);
}

std::string drop_sign(std::string text) {
  if (!text.empty() && text.front() == '-') text.erase(0, 1);
  return text;
}

}  // namespace

void NcProgramText::Set(long long index, const std::string& text) {
  NcGyou[index] = text;
  if (text.empty())
    for (long long& r : resume_) r = std::min(r, index);
}

long long NcProgramText::Append(long long start, std::string text) {
  const bool remembered = start >= 0 && start < kStarts;
  long long i = remembered ? std::max(start, resume_[start]) : start;
  while (i <= NcGyou.Upper() && !NcGyou[i].empty()) ++i;
  if (remembered) resume_[start] = i;
  if (i > NcGyou.Upper()) {
    if (!text.empty()) dropped_ = true;
    return -1;
  }
  NcGyou[i] = std::move(text);
  return i;
}

long long NcProgramText::Length() const {
  long long n = 0;
  while (n <= NcGyou.Upper() && !NcGyou[n].empty()) ++n;
  return n;
}

void NcGyouTsuika(NcProgramText& t, std::string line) { t.Append(8, std::move(line)); }

std::string NcKeta3Set(double value) {
  return thousandths_text(thousandths(static_cast<long double>(value * 1000 + 0.5)));
}

std::string NcKeta3Set(const std::string& number_text) {
  return NcKeta3Set(LeadingNumber(number_text));
}

std::string NcKeta3Moji(float value) {
  // The product and sum are formed wider than the single value, the count kept as a single.
  const auto n = static_cast<float>(thousandths(static_cast<long double>(value) * 1000 + 0.5L));
  if (n == 0) return "0.000";
  return thousandths_text(static_cast<long long>(n));
}

std::string NcMagnitudeText(double value) { return drop_sign(FormatGeneral(value)); }
std::string NcMagnitudeTextSingle(float value) { return drop_sign(FormatSingle(value)); }
std::string NcKeta3Magnitude(double value) { return NcKeta3Set(NcMagnitudeText(value)); }

// The points of the circle (c, r) at the angles 0, 90, 180 and 270 degrees that the arc from
// the angle `from` (radians) over the signed sweep passes: where it reaches furthest along x
// and y. A sweep of a full turn or more passes all four.
template <class Widen>
void widen_by_arc(double cx, double cy, double r, double from, double sweep, Widen&& widen) {
  constexpr double kTurn = 2 * kPi;
  for (int q = 0; q < 4; ++q) {
    const double at = q * kPi / 2;
    double ahead = std::fmod((sweep >= 0 ? at - from : from - at), kTurn);
    if (ahead < 0) ahead += kTurn;
    if (ahead <= std::fabs(sweep)) widen(cx + r * std::cos(at), cy + r * std::sin(at));
  }
}

void NcSheetSize(Form1& f, NcProgramText& t) {
  double xmax = -1000000, xmin = 1000000, ymax = -1000000, ymin = 1000000;
  auto widen = [&](double x, double y) {
    xmax = std::max(xmax, x);
    xmin = std::min(xmin, x);
    ymax = std::max(ymax, y);
    ymin = std::min(ymin, y);
  };
  auto single = [](const std::string& s) {
    return static_cast<double>(static_cast<float>(LeadingNumber(s)));
  };
  const auto n = static_cast<long long>(RoundHalfEven(f.NcPathKazu));
  for (long long i = 1; i <= n; ++i) {
    const float x = static_cast<float>(single(f.NcX[i])), y = static_cast<float>(single(f.NcY[i]));
    const bool full_circle = f.NcX[i] == f.NcX[i - 1] && f.NcY[i] == f.NcY[i - 1] &&
                             (!f.NcI[i].empty() || !f.NcJ[i].empty());
    if (full_circle) {
      const auto ci = static_cast<float>(single(f.NcI[i]));
      const auto cj = static_cast<float>(single(f.NcJ[i]));
      const float cx = x + ci, cy = y + cj;
      const auto r = static_cast<float>(
          std::sqrt(static_cast<double>(ci) * ci + static_cast<double>(cj) * cj));
      widen(cx - r, cy - r);
      widen(cx + r, cy + r);
    } else if (!NcHolds(f.NcIdou[i], NcIdou::Rapid) && f.NcHankei[i] != 0) {
      // An arc bulges past its end points: the sheet must hold the whole of it. Its circle is
      // the one the words give, about the start plus (I, J).
      const double ci = single(f.NcI[i]), cj = single(f.NcJ[i]);
      const double cx = single(f.NcX[i - 1]) + ci, cy = single(f.NcY[i - 1]) + cj;
      const double r = std::sqrt(ci * ci + cj * cj);
      if (r > 0) widen_by_arc(cx, cy, r, std::atan2(-cj, -ci), f.NcKakudo[i], widen);
    }
    if (NcHolds(f.NcIdou[i], NcIdou::Rapid) && f.NcAnaBangou[i] != 0) {
      // The hole cut from this pierce point: its rightmost point lies the lead-in to the right.
      const auto k = static_cast<long long>(f.NcAnaBangou[i] / 10);
      const double r = f.NcAnaKei[k] / 2, cx = x + f.NcAnaJouken[k] - r;
      widen(cx - r, y - r);
      widen(cx + r, y + r);
    }
    widen(x, y);
  }
  t.NcSheetX = NcKeta3Moji(static_cast<float>(xmax - xmin));
  t.NcSheetY = NcKeta3Moji(static_cast<float>(ymax - ymin));
}

void NcAnaMcodeSet(NcProgramText& t, double diameter) {
  t.NcAnaCode = diameter < 4 ? "M103" : diameter < 10 ? "M104" : diameter < 20 ? "M105" : "M106";
}

std::vector<std::string> NcProgramBuild(Form1& f) {
  // Every run starts from empty lines: a second save of the same path writes the same program,
  // not the first one's body followed by the second's.
  f.NcGyou.Fresh(kNcLineSlots);
  NcProgramText t(f.NcGyou);
  // A machine code without a writer writes nothing, and the save refuses it.
  const MachineRow& row = MachineRowOf(f.NcKishu);
  if (const MakerCode* maker = MakerCodeOf(row.maker)) maker->write(f, t, row);
  const long long n = t.Length();
  if (t.Dropped() || n > kNcProgramMaxLines)
    RaiseError(kErrOverflow, "NCプログラムが" + std::to_string(kNcProgramMaxLines) +
                                 "行を超えるので保存しません。");
  return std::vector<std::string>(f.NcGyou.begin(), f.NcGyou.begin() + n);
}

}  // namespace vn
