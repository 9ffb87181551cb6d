// The program's numeric rules, written once: rounding through decimal text, single-precision
// read-back, whole-number conversions with half-to-even rounding, the leading-number reader and
// the general number-to-text format.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace vn {

// pi as the program writes it (15 significant digits, slightly below the nearest double) and pi
// computed at run time as 4 * atan(1); both are in use and they differ in the last bits.
inline constexpr double kPi = 3.14159265358979;
// The full turn of the same pi (exactly 6.28318530717958: doubling rounds nothing).
inline constexpr double kTwoPi = 2 * kPi;
static_assert(kTwoPi == 6.28318530717958);
// The quarter turn of the same pi (exactly 1.570796326794895: halving rounds nothing), and the
// full turn less a millionth, below which an arc's angle is not yet a full turn.
inline constexpr double kHalfPi = kPi / 2;
static_assert(kHalfPi == 1.570796326794895);
// Three quarter turns and the eighth of a turn of the same pi (both exact).
inline constexpr double kThreeHalfPi = 3 * kHalfPi;
static_assert(kThreeHalfPi == 4.712388980384685);
inline constexpr double kQuarterPi = kPi / 4;
static_assert(kQuarterPi == 0.7853981633974475);
inline constexpr double kTwoPiBelow = kTwoPi - 1e-6;
static_assert(kTwoPiBelow == 6.28318430717958);
// The six-digit pi the welding symbol's preview draws its arcs with.
inline constexpr double kSixDigitPi = 3.141592;
// The full-precision pi, for what other programs and the standard library work out with it (the
// DXF exchange, the 3D view's matrices).
inline constexpr double kFullPi = 3.14159265358979323846;
// Degrees to radians and back with the program's pi (deg * pi / 180, in that order): the one
// conversion its angle routines use. The right angles come out as exact multiples of kHalfPi.
[[nodiscard]] constexpr double Radians(double deg) { return deg * kPi / 180; }
[[nodiscard]] constexpr double Degrees(double rad) { return rad * 180 / kPi; }
static_assert(Radians(90) == kHalfPi && Radians(180) == kPi && Radians(-270) == -3 * kHalfPi);
double Pai();  // 4 * atan(1)

// The rounding of Round15 below for the values drawings hold, written here so that the callers
// that round many values in a row (the stores, the readers) have it inline.
namespace round15_detail {

using U128 = unsigned __int128;

// Powers of ten exact in a double (up to 10^22).
inline constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Powers of ten that fit a 64-bit word (up to 10^19).
inline constexpr std::uint64_t kPow10U64[] = {1ull,
                                              10ull,
                                              100ull,
                                              1000ull,
                                              10000ull,
                                              100000ull,
                                              1000000ull,
                                              10000000ull,
                                              100000000ull,
                                              1000000000ull,
                                              10000000000ull,
                                              100000000000ull,
                                              1000000000000ull,
                                              10000000000000ull,
                                              100000000000000ull,
                                              1000000000000000ull,
                                              10000000000000000ull,
                                              100000000000000000ull,
                                              1000000000000000000ull,
                                              10000000000000000000ull};

// v's bits, its biased binary exponent and the power of ten k that gives |v| * 10^k 15 or 16
// digits before the point, for the magnitudes every drawing holds (about 1.5e-8 to 1.4e14);
// false outside them (zero, subnormals, infinities and NaN included).
[[gnu::always_inline]] inline bool Scale(double v, std::uint64_t& bits, int& biased, int& k) {
  std::memcpy(&bits, &v, sizeof bits);
  biased = static_cast<int>((bits >> 52) & 0x7FF);
  // |v| in [2^b, 2^(b+1)) with b = biased - 1023; est = floor(b * log10(2)) (exact for these
  // b), which is floor(log10|v|) or one below it.
  const int est = ((biased - 1023) * 78913) >> 18;
  if (est < -8 || est > 13) return false;
  k = 14 - est;  // 1..22
  return true;
}

// The 15-digit rounding of those magnitudes in exact integer arithmetic, without a branch that
// depends on the digits: |v| = mant * 2^-sh, scaled by 10^k, cut to 15 digits with ties to the
// even neighbour (as printf rounds the exact binary value), and the 15-digit whole number
// divided by the exact power of ten in double, which IEEE rounds correctly, as strtod does.
// False outside their range.
[[gnu::always_inline]] inline bool Common(double v, double& out) {
  std::uint64_t bits = 0;
  int biased = 0, k = 0;
  if (!Scale(v, bits, biased, k)) return false;
  const std::uint64_t mant = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  // n = mant * 10^k < 2^53 * 10^22 < 2^127, and |v| * 10^k = n / 2^sh.
  const U128 n = k <= 19 ? static_cast<U128>(mant) * kPow10U64[k]
                         : static_cast<U128>(mant * kPow10U64[k - 19]) * kPow10U64[19];
  const int sh = 1075 - biased;                                       // 6..78 in this range
  const std::uint64_t t = static_cast<std::uint64_t>(n >> (sh - 1));  // < 2 * 10^16
  const std::uint64_t whole = t >> 1, half_bit = t & 1;
  // Whether any bit below the half bit is set: n = mant * 5^k * 2^k, and 5^k is odd.
  const std::uint64_t sticky = __builtin_ctzll(mant) + k < sh - 1 ? 1 : 0;
  // 15 digits before the point: the bits below the point decide.
  const std::uint64_t m15 = whole + (half_bit & (sticky | (whole & 1)));
  // 16 digits: the last digit and the bits below the point decide.
  const std::uint64_t q = whole / 10, d = whole - 10 * q;
  const std::uint64_t m16 = q + ((d > 5) | ((d == 5) & (half_bit | sticky | (q & 1))));
  // Chosen by a mask: which of the two it is is as good as random.
  const std::uint64_t sixteen = whole >= 1000000000000000ull ? 1 : 0, pick = 0 - sixteen;
  const std::uint64_t m = (m16 & pick) | (m15 & ~pick);
  // m <= 10^15 < 2^53: exact in double, as is 10^k.
  const double r = static_cast<double>(static_cast<std::int64_t>(m)) /
                   kExactPow10[k - static_cast<int>(sixteen)];
  out = std::copysign(r, v);
  return true;
}

// The same rounding in double arithmetic for most of those values: |v| * 10^k (15 digits
// before the point) is formed in one multiplication by an exact power of ten, within half a
// unit in its last place of the exact product; where it lies further than that from a half
// away from the nearest whole number n, the exact product rounds to n as well, and n / 10^k is
// the result (the whole numbers and the division as in Common). False where the product comes
// too near a half: Common decides.
[[gnu::always_inline]] inline bool Quick(double v, double& out) {
  std::uint64_t bits = 0;
  int biased = 0, k = 0;
  if (!Scale(v, bits, biased, k)) return false;
  const double a = std::fabs(v);
  k -= a * kExactPow10[k] >= 1e15 ? 1 : 0;  // 16 digits: one power of ten fewer
  const double s = a * kExactPow10[k];      // below 10^15 (or just at it), above 10^14
  // s to a whole number: below 2^51, adding and taking away 1.5 * 2^52 leaves no fraction.
  constexpr double kShift = 6755399441055744.0;
  const double n = (s + kShift) - kShift;
  // Half a unit in s's last place: the most the product can be off the exact one.
  std::uint64_t s_bits = 0;
  std::memcpy(&s_bits, &s, sizeof s_bits);
  const std::uint64_t half_ulp_bits = (s_bits & 0x7FF0000000000000ull) - (std::uint64_t{53} << 52);
  double half_ulp = 0;
  std::memcpy(&half_ulp, &half_ulp_bits, sizeof half_ulp);
  if (!(std::fabs(s - n) < 0.5 - half_ulp)) return false;
  out = std::copysign(n / kExactPow10[k], v);
  return true;
}

// Every other value (zero, subnormals, huge magnitudes, infinities and NaN).
double Rare(double v);

}  // namespace round15_detail

// Rounds to 15 significant digits as writing the number as decimal text and reading it back
// does, as the stores do with every coordinate. Non-finite values come back unchanged.
inline double Round15(double v) {
  double out = 0;
  if (round15_detail::Quick(v, out)) return out;
  if (round15_detail::Common(v, out)) return out;
  return round15_detail::Rare(v);
}

// Whether a number's text (digits with an optional sign, point and exponent) holds at most 15
// significant digits, judged from its length alone, so that a false answer only means "not
// known". The double nearest such a text is one that Round15 leaves as it is, when it is a
// normal double or zero: printing it with 15 digits gives the text's number back.
bool AtMostFifteenDigits(std::string_view number);

// A value as it comes back from a single-precision property: converted to float, written with
// 7 significant digits and read back.
double Single7(double v);

// The side of zero a number lies on: 1 above, -1 below, 0 for zero of either sign and for a
// value that is not a number (it compares neither way).
constexpr int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Rounds to the nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2).
double RoundHalfEven(double v);

// Whole-number conversions with half-to-even rounding; out of range (or not a number) raises
// run-time error 6 (overflow).
std::uint8_t ToByte(double v);
std::int16_t ToInt16(double v);
std::int32_t ToInt32(double v);

// The nearest whole pixel of a device coordinate, held to +-1e9 (not a number gives the low end):
// a drawing's coordinates may be anything, and no conversion to int may overflow.
int PixelRound(double v);

// An angle in degrees taken within one turn, keeping its sign: the exact remainder after whole
// turns (390 -> 30, -400 -> -40; an angle within a turn is left as it is). One that is not a
// finite number comes back as 0.
double AngleWithinTurn(double degrees);

// A font's escapement, in tenths of a degree, for an angle in degrees: the angle within one
// turn, to the nearest whole degree (halves to the even neighbour), times 10. Any angle a file
// may hold fits, and the text is turned as that angle turns it.
int FontEscapement(double degrees);

// Truncating whole-number division: both operands are first rounded half-to-even to 32-bit
// integers, the quotient drops its fraction. Division by zero raises error 11.
std::int32_t IntDiv(double a, double b);

// Checked arithmetic: raise error 11 on a zero divisor and error 5 on a negative root, instead
// of giving infinities or NaN.
double Divide(double a, double b);
double Sqrt(double v);

// The number a text begins with: blanks, tabs and line feeds before it (and after its sign) are
// skipped, then digits with at most one '.' and an optional exponent (E or e, sign, digits),
// with no blank inside: the number ends at the first blank. 0 when the text does not begin with
// a number. Never fails.
double LeadingNumber(std::string_view text);

// The text read as a number as a whole (blanks before and after allowed); nullopt otherwise.
std::optional<double> WholeNumber(std::string_view text);

// The general number-to-text form: at most 15 significant digits, no trailing zeros, no leading
// blank, '-' for negatives, exponent form (1E-05, 1.5E+16) below 0.0001 or from 1E15 on.
std::string FormatGeneral(double v);

// The same for a single-precision value: at most 7 significant digits (exponent form below
// 0.0001 or from 1E7 on).
std::string FormatSingle(double v);

// A measured angle (or any value whose last bits are noise) in the general form, rounded to the
// nearest thousandth, halves upwards: an exact 45 computed as 44.99999999 reads "45", not
// "44.999", and a value that rounds to nothing reads "0", never "-0".
std::string ThousandthsText(double v);

}  // namespace vn
