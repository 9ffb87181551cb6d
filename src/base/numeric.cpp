#include "base/numeric.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/runtime_error.h"

namespace vn {

double Pai() { return 4.0 * std::atan(1.0); }

namespace {

using u128 = unsigned __int128;

struct Pow10Table {
  u128 p[23];
  constexpr Pow10Table() : p{} {
    p[0] = 1;
    for (int i = 1; i < 23; ++i) p[i] = p[i - 1] * 10;
  }
};
constexpr Pow10Table kPow10U128;
inline u128 pow10_u128(int k) { return kPow10U128.p[k]; }

// The same for the wider range about 1e-8 to 1e37, also in exact integer arithmetic, with a
// division where the scale is below 1: |v| = mant * 2^e scaled by 10^k into [1e14, 1e15],
// rounded to the whole number m (ties to even, as printf rounds), and m divided by (or multiplied
// with) the exact power of ten in double, which IEEE rounds correctly, as strtod does. Returns
// false out of that range; the text path takes over.
bool round15_scaled(double v, double& out) {
  const double a = std::fabs(v);
  if (!(a >= 1e-8 && a < 1e37)) return false;
  // A normal double (the range above): a = mant * 2^e with the 53-bit significand mant.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t mant = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int e = biased - 1075;
  const int e2 = e + 53;  // a in [2^(e2-1), 2^e2)
  // floor(log10(a)) or one below it.
  const int e10 = static_cast<int>(std::floor((e2 - 1) * 0.30102999566398120));
  int k = 14 - e10;
  for (int tries = 0; tries < 3; ++tries) {
    if (k < -22 || k > 22) return false;
    u128 whole = 0;
    bool up = false;
    if (k >= 0) {
      // mant * 10^k < 2^53 * 2^73.1: fits; shifted right by -e (e < 0 below 2^52 > 1e15).
      const u128 n = static_cast<u128>(mant) * pow10_u128(k);
      const int sh = -e;
      if (sh <= 0 || sh >= 127) return false;
      whole = n >> sh;
      const u128 rem = n - (whole << sh), half = static_cast<u128>(1) << (sh - 1);
      up = rem > half || (rem == half && (whole & 1) != 0);
    } else {
      // mant * 2^e / 10^-k.
      u128 num = mant, den = pow10_u128(-k);
      if (e >= 0) {
        if (e > 70) return false;
        num <<= e;
      } else {
        den <<= -e;
      }
      whole = num / den;
      const u128 rem2 = 2 * (num - whole * den);
      up = rem2 > den || (rem2 == den && (whole & 1) != 0);
    }
    const std::uint64_t m = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
    if (m < 100000000000000ull) {
      ++k;
      continue;
    }
    if (whole >= 1000000000000000ull) {
      --k;
      continue;
    }
    const double md = static_cast<double>(m);  // exact: m <= 1e15 < 2^53
    const double r =
        k >= 0 ? md / round15_detail::kExactPow10[k] : md * round15_detail::kExactPow10[-k];
    out = v < 0 ? -r : r;
    return true;
  }
  return false;
}

}  // namespace

namespace {

// Every other value: zero, infinities and NaN unchanged, the rest through exact integers where
// they reach, else through decimal text.
}  // namespace

[[gnu::noinline]] double round15_detail::Rare(double v) {
  if (!std::isfinite(v) || v == 0) return v;
  double scaled = 0;
  if (round15_scaled(v, scaled)) return scaled;
  char buf[64];
  // The shortest text that reads back as v: with at most 15 significant digits it is also the
  // 15-digit rounding of v, which reads back as v itself.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  if (r.ec == std::errc()) {
    int digits = 0;
    for (const char* p = buf; p < r.ptr && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') ++digits;
    if (digits <= 15) return v;
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    double out = 0;
    if (r.ec == std::errc() && std::from_chars(buf, r.ptr, out).ec == std::errc()) return out;
  }
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return std::strtod(buf, nullptr);
}

bool AtMostFifteenDigits(std::string_view t) {
  std::size_t digits = t.size();
  if (digits <= 15) return true;
  if (t[0] == '-' || t[0] == '+') --digits;
  if (t.find('.') != std::string_view::npos) --digits;
  return digits <= 15;
}

double Single7(double v) {
  if (!std::isfinite(v)) return v;
  float f = static_cast<float>(v);
  // The drawing routines read the same canvas scale back for every entity they draw: the last
  // conversion is kept, so a redraw of a large drawing formats it once. to_chars with a
  // precision gives the digits of printf's %.7g, from_chars the value strtod reads.
  thread_local float last_in = 0;
  thread_local double last_out = 0;
  thread_local bool have_last = false;
  if (have_last && f == last_in && std::signbit(f) == std::signbit(last_in)) return last_out;
  char buf[40];
  auto r =
      std::to_chars(buf, buf + sizeof buf, static_cast<double>(f), std::chars_format::general, 7);
  double out = static_cast<double>(f);
  std::from_chars(buf, r.ptr, out);
  last_in = f;
  last_out = out;
  have_last = true;
  return out;
}

double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  return std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
}

int PixelRound(double v) {
  if (!(v > -1e9)) return -1000000000;
  if (v > 1e9) return 1000000000;
  return static_cast<int>(std::lround(v));
}

double AngleWithinTurn(double degrees) {
  return std::isfinite(degrees) ? std::fmod(degrees, 360.0) : 0.0;
}

int FontEscapement(double degrees) {
  return static_cast<int>(RoundHalfEven(AngleWithinTurn(degrees))) * 10;
}

namespace {
template <typename T>
T checked_whole(double v) {
  if (!std::isfinite(v)) RaiseError(kErrOverflow);
  double r = RoundHalfEven(v);
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max()))
    RaiseError(kErrOverflow);
  return static_cast<T>(r);
}
}  // namespace

std::uint8_t ToByte(double v) { return checked_whole<std::uint8_t>(v); }
std::int16_t ToInt16(double v) { return checked_whole<std::int16_t>(v); }
std::int32_t ToInt32(double v) { return checked_whole<std::int32_t>(v); }

std::int32_t IntDiv(double a, double b) {
  std::int32_t ia = ToInt32(a);
  std::int32_t ib = ToInt32(b);
  if (ib == 0) RaiseError(kErrDivisionByZero);
  if (ia == std::numeric_limits<std::int32_t>::min() && ib == -1) RaiseError(kErrOverflow);
  return ia / ib;  // C++ division truncates toward zero
}

double Divide(double a, double b) {
  if (b == 0.0) RaiseError(kErrDivisionByZero);
  double q = a / b;
  if (!std::isfinite(q) && std::isfinite(a)) RaiseError(kErrOverflow);
  return q;
}

double Sqrt(double v) {
  if (v < 0.0 || std::isnan(v)) RaiseError(kErrInvalidArgument);
  return std::sqrt(v);
}

namespace {
bool is_skipped_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double LeadingNumber(std::string_view text) {
  // Blanks before the number (and between its sign and its digits) are passed over; the number
  // itself ends at the first character that does not belong to it, a blank included, so that
  // "1 2" reads as 1, not as 12.
  std::string num;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && is_skipped_blank(text[i])) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    num += text[i++];
    skip();
  }
  bool digits = false, point = false;
  while (i < text.size()) {
    char c = text[i];
    if (is_digit(c)) {
      num += c;
      digits = true;
    } else if (c == '.' && !point) {
      num += c;
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0.0;
  // An exponent counts only when digits follow it at once.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
    bool expdigits = false;
    while (j < text.size() && is_digit(text[j])) {
      exp += text[j];
      expdigits = true;
      ++j;
    }
    if (expdigits) num += exp;
  }
  errno = 0;
  double v = std::strtod(num.c_str(), nullptr);
  if (!std::isfinite(v)) RaiseError(kErrOverflow);
  return v;
}

std::optional<double> WholeNumber(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && is_skipped_blank(text[b])) ++b;
  while (e > b && is_skipped_blank(text[e - 1])) --e;
  std::string_view t = text.substr(b, e - b);
  if (t.empty()) return std::nullopt;
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    if (is_digit(t[i])) {
      digits = true;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool expdigits = false;
    while (i < t.size() && is_digit(t[i])) {
      ++i;
      expdigits = true;
    }
    if (!expdigits) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  std::string s(t);
  double v = std::strtod(s.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

namespace {
std::string format_significant(double v, int digits, double upper) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
  // buf: [-]d.ddddde[+-]XX ; take mantissa digits and exponent
  std::string s(buf);
  std::size_t epos = s.find('e');
  std::string mant = s.substr(0, epos);
  int exp = std::atoi(s.c_str() + epos + 1);
  bool neg = mant[0] == '-';
  if (neg) mant.erase(0, 1);
  std::string d;  // significant digits without the point
  for (char c : mant)
    if (c != '.') d += c;
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  double mag = std::fabs(std::strtod(buf, nullptr));
  std::string out = neg ? "-" : "";
  if (mag < 0.0001 || mag >= upper) {
    out += d.substr(0, 1);
    if (d.size() > 1) {
      out += '.';
      out.append(d, 1, std::string::npos);
    }
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    out += eb;
    return out;
  }
  if (exp >= 0) {
    std::string ip = d.substr(0, std::min<std::size_t>(d.size(), exp + 1));
    while (static_cast<int>(ip.size()) < exp + 1) ip += '0';
    out += ip;
    if (static_cast<int>(d.size()) > exp + 1) {
      out += '.';
      out.append(d, static_cast<std::size_t>(exp + 1), std::string::npos);
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-exp - 1), '0');
    out += d;
  }
  return out;
}
}  // namespace

std::string FormatGeneral(double v) { return format_significant(v, 15, 1e15); }

std::string FormatSingle(double v) {
  return format_significant(static_cast<double>(static_cast<float>(v)), 7, 1e7);
}

std::string ThousandthsText(double v) {
  // floor(x + 0.5) never gives a negative zero where the result is 0.
  return FormatGeneral(std::floor(v * 1000 + 0.5) / 1000);
}

}  // namespace vn
