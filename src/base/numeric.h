// The program's numeric rules, written once: rounding through decimal text, single-precision
// read-back, whole-number conversions with half-to-even rounding, the leading-number reader and
// the general number-to-text format.
#pragma once

#include <cstdint>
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
double Pai();  // 4 * atan(1)

// Rounds to 15 significant digits by writing the number as decimal text and reading it back,
// as the stores do with every coordinate. Non-finite values come back unchanged.
double Round15(double v);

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
