#include "base/angle_orders.h"
#include "base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/runtime_error.h"

namespace vn::numeric_test {
namespace {

TEST(Round15, RoundsThroughDecimalText) {
  EXPECT_EQ(Round15(0.1 + 0.2), 0.3);
  EXPECT_EQ(Round15(1.0 / 3.0), 0.333333333333333);
  EXPECT_EQ(Round15(-2.0 / 3.0), -0.666666666666667);
  EXPECT_EQ(Round15(123456789012345678.0), 1.23456789012346e17);
  EXPECT_EQ(Round15(0.0), 0.0);
  EXPECT_EQ(Round15(1e-300 / 3), 3.33333333333333e-301);
}

// Round15 takes a short cut without text for the usual magnitudes; it must give exactly what the
// text gives, on both sides of every digit boundary and on exact ties of the last digit.
TEST(Round15, EqualsPrintfAndStrtodAcrossMagnitudes) {
  auto through_text = [](double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return std::strtod(buf, nullptr);
  };
  std::mt19937_64 rng(15);
  std::vector<double> values = {
      1000000000000005.0, 1000000000000015.0, 999999999999999.5, 9999999999999995.0,
      0.5,   12.5,  0.1,   1e15,  1e14,   99999999999999.99, 4503599627370497.0,
      1e-8,  1e-9,  1e22,  1e23,  1e37,   1.7976931348623157e308, 4.9e-324, 2.2250738585072014e-308};
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-15, 40);
  for (int i = 0; i < 300000; ++i)
    values.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)) * (i % 2 ? -1 : 1));
  // Values a hair either side of a 15-digit decimal and of its tie.
  for (int i = 0; i < 20000; ++i) {
    const double d = std::floor(mantissa(rng) * 1e14) / std::pow(10.0, i % 20);
    for (double v : {d, std::nextafter(d, 0.0), std::nextafter(d, 1e300),
                     d + 0.5 / std::pow(10.0, i % 20)})
      values.push_back(v);
  }
  long wrong = 0;
  for (double v : values)
    if (Round15(v) != through_text(v) && ++wrong < 10) ADD_FAILURE() << std::hexfloat << v;
  EXPECT_EQ(wrong, 0);
}

// The rounding's own definition: the value written with printf's 15 significant digits and
// read back by strtod. Not-a-number and the infinities come back as they went in.
double Round15ThroughText(double v) {
  if (!std::isfinite(v)) return v;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return std::strtod(buf, nullptr);
}

std::uint64_t BitsOf(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

double FromBits(std::uint64_t b) {
  double v = 0;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// Bit for bit (the sign of a zero and a NaN's payload count) over millions of values: every
// bit pattern at random, magnitudes spread evenly in their logarithm, coordinates as files
// write them, and the edges: both ends of every binary exponent, the neighbours of every power
// of ten and of every 15-digit rounding boundary, subnormals, zeros, infinities and NaNs.
TEST(Round15, BitForBitThroughTextOverMillionsOfValues) {
  std::vector<double> values;
  values.reserve(5600000);
  std::mt19937_64 rng(118);
  for (int i = 0; i < 500000; ++i) values.push_back(FromBits(rng()));
  std::uniform_real_distribution<double> lg(-12, 18);
  for (int i = 0; i < 2000000; ++i) values.push_back(std::pow(10.0, lg(rng)) * (i % 2 ? -1 : 1));
  std::uniform_real_distribution<double> coord(-100000, 100000);
  for (int i = 0; i < 2000000; ++i) values.push_back(coord(rng));
  for (std::uint64_t biased = 0; biased < 2047; ++biased) {
    const std::uint64_t lo = biased << 52, hi = lo | ((std::uint64_t{1} << 52) - 1);
    for (std::uint64_t b : {lo, lo + 1, lo + 2, hi, hi - 1, hi - 2}) {
      values.push_back(FromBits(b));
      values.push_back(-FromBits(b));
    }
  }
  for (int j = -320; j <= 308; ++j) {
    double p = std::strtod(("1e" + std::to_string(j)).c_str(), nullptr);
    for (int s = 0; s < 6; ++s) p = std::nextafter(p, 0.0);
    for (int s = 0; s < 12; ++s, p = std::nextafter(p, HUGE_VAL)) values.push_back(p);
  }
  // The boundaries where the 15th digit turns over: d.dddddddddddddd5 and its neighbours.
  std::uniform_int_distribution<std::uint64_t> digits15(100000000000000ull, 999999999999999ull);
  for (int i = 0; i < 200000; ++i) {
    const std::string t = std::to_string(digits15(rng)) + "5e" + std::to_string(i % 60 - 30);
    double p = std::strtod(t.c_str(), nullptr);
    for (int s = 0; s < 2; ++s) p = std::nextafter(p, 0.0);
    for (int s = 0; s < 5; ++s, p = std::nextafter(p, HUGE_VAL)) values.push_back(p);
  }
  for (double v : {0.0, -0.0, std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN(), FromBits(0x7FF4000000000001ull),
                   FromBits(0xFFF8000000000123ull), std::numeric_limits<double>::denorm_min(),
                   999999999999999.5, 99999999999999.95, 9999999999999.995, 0.1 + 0.2})
    values.push_back(v);
  long wrong = 0;
  for (double v : values)
    if (BitsOf(Round15(v)) != BitsOf(Round15ThroughText(v)) && ++wrong < 10)
      ADD_FAILURE() << std::hexfloat << v << " gives " << Round15(v) << ", the text gives "
                    << Round15ThroughText(v);
  EXPECT_EQ(wrong, 0) << "of " << values.size();
}

// Exact ties of the 15th digit, built in closed form: M * 2^-j (M odd) is exactly the decimal
// M * 5^j * 10^-j; with 16 digits in M * 5^j it ends in 5, halfway between two 15-digit
// numbers, and goes to the even one; a hair above goes up and a hair below goes down.
TEST(Round15, ExactTiesGoToTheEvenNeighbour) {
  std::mt19937_64 rng(5);
  int ties = 0;
  for (int j = 1; j <= 22; ++j) {
    std::uint64_t five_j = 1;
    for (int i = 0; i < j; ++i) five_j *= 5;
    // M * 5^j in [10^15, 10^16).
    const std::uint64_t m_lo = (1000000000000000ull + five_j - 1) / five_j,
                        m_hi = (10000000000000000ull - 1) / five_j;
    if (m_lo > m_hi) continue;
    std::uniform_int_distribution<std::uint64_t> pick(m_lo, m_hi);
    for (int i = 0; i < 2000; ++i) {
      const std::uint64_t m = pick(rng) | 1;
      if (m > m_hi) continue;
      const std::uint64_t decimal = m * five_j;  // 16 digits, the last a 5
      ASSERT_EQ(decimal % 10, 5u);
      const double v = std::ldexp(static_cast<double>(m), -j);  // exact: m < 2^53
      const std::uint64_t down = decimal / 10, even = down + (down & 1);
      auto expect = [&](std::uint64_t fifteen) {
        // fifteen * 10^(1-j), read once by strtod.
        return std::strtod((std::to_string(fifteen) + "e" + std::to_string(1 - j)).c_str(),
                           nullptr);
      };
      ASSERT_EQ(Round15(v), expect(even)) << std::hexfloat << v;
      ASSERT_EQ(Round15(-v), -expect(even)) << std::hexfloat << v;
      ASSERT_EQ(Round15(std::nextafter(v, HUGE_VAL)), expect(down + 1)) << std::hexfloat << v;
      ASSERT_EQ(Round15(std::nextafter(v, 0.0)), expect(down)) << std::hexfloat << v;
      ++ties;
    }
  }
  EXPECT_GT(ties, 20000);
}

// A value that already has 15 significant digits or fewer comes back as itself, and a whole
// number below 10^15 is one.
TEST(Round15, FifteenDigitValuesComeBackUnchanged) {
  std::mt19937_64 rng(9);
  std::uniform_int_distribution<std::uint64_t> digits15(1, 999999999999999ull);
  for (int i = 0; i < 300000; ++i) {
    const std::uint64_t n = digits15(rng);
    ASSERT_EQ(Round15(static_cast<double>(n)), static_cast<double>(n)) << n;
    const std::string t = std::to_string(n) + "e" + std::to_string(i % 50 - 35);
    const double v = std::strtod(t.c_str(), nullptr);
    ASSERT_EQ(Round15(v), v) << t;
  }
}

// The texts a reader can tell hold at most 15 significant digits: their doubles are those that
// Round15 leaves as they are (when normal), by printf's 15 digits read back with strtod. Texts
// of every digit count from 1 to 19, with signs, points anywhere, leading zeros and exponents.
TEST(AtMostFifteenDigits, TextsItAcceptsKeepTheirValueThroughFifteenDigits) {
  std::mt19937_64 rng(118);
  std::uniform_int_distribution<int> count(1, 19), digit(0, 9), coin(0, 3), exp10(-40, 40);
  auto through_text = [](double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return std::strtod(buf, nullptr);
  };
  long accepted = 0, rejected_short = 0;
  for (int i = 0; i < 400000; ++i) {
    const int n = count(rng);
    std::string digits;
    for (int k = 0; k < n; ++k) digits += static_cast<char>('0' + (k == 0 ? 1 + digit(rng) % 9 : digit(rng)));
    std::string t = coin(rng) == 0 ? "-" : coin(rng) == 0 ? "+" : "";
    const int zeros = coin(rng) == 0 ? digit(rng) % 4 : 0;  // "0.000123"
    if (zeros > 0) t += "0." + std::string(zeros - 1, '0') + digits;
    else if (coin(rng) != 0) {
      const std::size_t point = static_cast<std::size_t>(digit(rng)) % (digits.size() + 1);
      t += digits.substr(0, point) + "." + digits.substr(point);
    } else t += digits;
    if (coin(rng) == 0) t += "e" + std::to_string(exp10(rng));
    // The significant digits counted here: the digits written, leading zeros not.
    const bool short_text = n <= 15;
    const double v = std::strtod(t.c_str(), nullptr);
    if (AtMostFifteenDigits(t)) {
      ASSERT_TRUE(short_text) << t;
      ++accepted;
      if (std::isnormal(v) || v == 0) {
        ASSERT_EQ(through_text(v), v) << t;
        ASSERT_EQ(Round15(v), v) << t;
      }
    } else if (short_text) {
      ++rejected_short;  // not known from the length alone (leading zeros, an exponent)
    }
  }
  EXPECT_GT(accepted, 100000);
  EXPECT_LT(rejected_short, accepted / 2);
  // What the program writes, 15 digits with a point and a sign, is known.
  for (const char* t : {"3248.69529401181", "-462.703641827804", "0.5", "1e-05", "-0"})
    EXPECT_TRUE(AtMostFifteenDigits(t)) << t;
  for (const char* t : {"3248.695294011812", "1234567890123456", "-0.1234567890123456"})
    EXPECT_FALSE(AtMostFifteenDigits(t)) << t;
}

TEST(Single7, ReadsBackWithSevenDigits) {
  EXPECT_EQ(Single7(0.1), 0.1);
  EXPECT_EQ(Single7(1.0 / 3.0), 0.3333333);
  EXPECT_EQ(Single7(123456.789), 123456.8);
}

// Zero of either sign and a value that is not a number sit on neither side: the callers test
// "the two ends lie on opposite sides" as a product below zero, and a -0 that read as -1 would
// put a point lying on a line to one side of it.
TEST(Sign, ZeroesAndNotANumberSitOnNeitherSide) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double tiny = std::numeric_limits<double>::denorm_min();
  const struct {
    double v;
    int side;
  } cases[] = {{1, 1},      {-1, -1},     {0.0, 0},      {-0.0, 0},  {tiny, 1},
               {-tiny, -1}, {inf, 1},     {-inf, -1},    {1e308, 1}, {-1e-308, -1},
               {std::nan(""), 0}, {-std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(Sign(c.v), c.side) << c.v;
  static_assert(Sign(-2.5) == -1 && Sign(0.0) == 0 && Sign(3.0) == 1);
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  struct Case {
    double in, out;
  } cases[] = {{0.5, 0},   {1.5, 2}, {2.5, 2},    {-1.5, -2},
               {-0.5, -0}, {3.5, 4}, {2.4999, 2}, {-2.6, -3}};
  for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(WholeConversions, RoundAndCheckTheirRange) {
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(-32768.4), -32768);
  EXPECT_EQ(ToByte(255.49), 255);
  EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
  auto overflow = [](auto f) {
    try {
      f();
    } catch (const RuntimeError& e) {
      return e.number == kErrOverflow;
    }
    return false;
  };
  EXPECT_TRUE(overflow([] { ToInt16(32767.5); }));  // rounds to 32768
  EXPECT_TRUE(overflow([] { ToInt16(-40000); }));
  EXPECT_TRUE(overflow([] { ToByte(-0.6); }));
  EXPECT_TRUE(overflow([] { ToByte(255.5); }));  // rounds to 256
  EXPECT_TRUE(overflow([] { ToInt32(3e9); }));
  EXPECT_TRUE(overflow([] { ToInt32(NAN); }));
  EXPECT_EQ(ToByte(-0.5), 0);  // -0.5 rounds to the even 0
}

TEST(IntDiv, TruncatesAfterRoundingTheOperands) {
  EXPECT_EQ(IntDiv(7, 2), 3);
  EXPECT_EQ(IntDiv(-7, 2), -3);
  EXPECT_EQ(IntDiv(7.5, 2), 4);  // 7.5 rounds to 8
  EXPECT_EQ(IntDiv(1920, 3), 640);
  try {
    IntDiv(1, 0.4);  // 0.4 rounds to 0
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrDivisionByZero);
  }
}

TEST(CheckedArithmetic, RaisesInsteadOfNanOrInfinity) {
  EXPECT_THROW(Divide(1, 0), RuntimeError);
  EXPECT_THROW(Sqrt(-1e-9), RuntimeError);
  EXPECT_EQ(Divide(1, 4), 0.25);
  EXPECT_EQ(Sqrt(9), 3);
}

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"  12.5mm", 12.5}, {"abc", 0}, {"", 0},     {"-3e2x", -300},
               {"12.5abc", 12.5},  {"π", 0},   {"1 2", 1},  {"\t-.5", -0.5},
               {"1.5.3", 1.5},     {"2e", 2},  {"2e+", 2},  {"1E-05", 1e-5},
               {"+7", 7},          {"-", 0},   {".", 0},    {"0x10", 0},
               {"45°", 45},        {"- 5", -5}, {"3.5 7", 3.5}, {"1 e5", 1},
               {"1e 5", 1},        {"1e5 3", 1e5}, {"12\t3", 12}, {"  -2.5 mm", -2.5}};
  for (auto c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(WholeNumber, AcceptsOnlyAWholeNumber) {
  EXPECT_EQ(WholeNumber(" 1.25 "), 1.25);
  EXPECT_EQ(WholeNumber("1.61554457443259E-15"), 1.61554457443259e-15);
  EXPECT_EQ(WholeNumber("-3"), -3);
  EXPECT_FALSE(WholeNumber("3+4"));
  EXPECT_FALSE(WholeNumber(""));
  EXPECT_FALSE(WholeNumber("1e"));
  EXPECT_FALSE(WholeNumber("abc"));
}

TEST(FormatGeneral, WritesTheShortestFormUpTo15Digits) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{0, "0"},
               {0.5, "0.5"},
               {-0.5, "-0.5"},
               {100, "100"},
               {0.1 + 0.2, "0.3"},
               {1.0 / 3.0, "0.333333333333333"},
               {0.0001, "0.0001"},
               {0.00001, "1E-05"},
               {0.000015, "1.5E-05"},
               {1.5e16, "1.5E+16"},
               {1e15, "1E+15"},
               {999999999999999, "999999999999999"},
               {123.456, "123.456"},
               {-1e-20, "-1E-20"},
               {1.61554457443259e-15, "1.61554457443259E-15"},
               {1e100, "1E+100"},
               {12345678.9, "12345678.9"}};
  for (auto c : cases) EXPECT_EQ(FormatGeneral(c.v), c.text) << c.v;
}

TEST(FormatSingle, WritesUpTo7Digits) {
  EXPECT_EQ(FormatSingle(0.1), "0.1");
  EXPECT_EQ(FormatSingle(1.0 / 3.0), "0.3333333");
  EXPECT_EQ(FormatSingle(1234567), "1234567");
  EXPECT_EQ(FormatSingle(12345678), "1.234568E+07");
}

TEST(Pi, TwoValuesInUse) {
  EXPECT_EQ(kPi, 3.14159265358979);
  EXPECT_EQ(Pai(), std::atan(1.0) * 4);
  EXPECT_NE(kPi, Pai());
}

// Each conversion computes the order its name says, to the last bit, for the angles drawings hold.
TEST(Degrees, EachConversionKeepsItsOrder) {
  const double pai = Pai();
  for (const double a : {0.0, 1.0, -1.0, 2.5, 30.0, 45.0, 89.999, 90.0, 123.456789, -270.0, 359.5,
                         1e-7, 0.7853981633974475, 3.0e5}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(Radians(a), a * kPi / 180);
    EXPECT_EQ(Degrees(a), a * 180 / kPi);
    EXPECT_EQ(RadiansDividedFirst(a), a / 180 * kPi);
    EXPECT_EQ(DegreesDividedFirst(a), a / kPi * 180);
    EXPECT_EQ(RadiansWith(a, kFullPi), a * kFullPi / 180);
    EXPECT_EQ(RadiansWith(a, pai), a * pai / 180);
    EXPECT_EQ(DegreesWith(a, kFullPi), a * 180 / kFullPi);
    EXPECT_EQ(RadiansDividedFirstWith(a, kFullPi), a / 180 * kFullPi);
    EXPECT_EQ(RadiansByDegreeOf(a, kPi), a * (kPi / 180));
    EXPECT_EQ(DegreesByDegreeOf(a, kFullPi), a / (kFullPi / 180));
    EXPECT_EQ(DegreesByRadianOf(a, kPi), a * (180 / kPi));
    EXPECT_EQ(ArcLengthOfDegrees(a, 7.3), a * kPi * 7.3 / 180);
    EXPECT_EQ(DegreesOfArcLength(a, 7.3, kPi), a * 180 / (kPi * 7.3));
  }
}

// The orders are not interchangeable: among the whole degrees some round apart in the last bit,
// which is why a routine names the order it was written with.
TEST(Degrees, OrdersDifferInTheLastBit) {
  int divided_first = 0, by_degree = 0, full_pi = 0;
  for (int d = 1; d <= 360; ++d) {
    divided_first += RadiansDividedFirst(d) != Radians(d);
    by_degree += RadiansByDegreeOf(d, kPi) != Radians(d);
    full_pi += RadiansWith(d, kFullPi) != Radians(d);
  }
  EXPECT_GT(divided_first, 0);
  EXPECT_GT(by_degree, 0);
  EXPECT_EQ(full_pi, 360);  // the two pis are apart by far more than a rounding
}

}  // namespace
}  // namespace vn::numeric_test
