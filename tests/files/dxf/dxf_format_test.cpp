// The pieces of the DXF format: pairs, numbers, text encodings, and the fixed parts of the
// file the writer makes.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cfenv>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "state/form1.h"
#include "model/tables.h"
#include "dxf_test_support.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_number.h"
#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_text.h"
#include "files/dxf/dxf_writer_internal.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "support/temp_home.h"

namespace vn::dxf_format_test {
namespace {

std::vector<std::pair<int, std::string>> pairs_of(const std::string& s) {
  DxfPairReader r(s);
  std::vector<std::pair<int, std::string>> out;
  DxfPair p;
  while (r.Next(p)) out.emplace_back(p.code, std::string(p.value));
  return out;
}

TEST(DxfPairs, LineEndsOfEveryKindGiveTheSamePairs) {
  const std::vector<std::pair<int, std::string>> want = {{0, "LINE"}, {8, "0"}, {10, " 1.5"}};
  EXPECT_EQ(pairs_of("  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n 1.5\r\n"), want);
  EXPECT_EQ(pairs_of("0\nLINE\n8\n0\n10\n 1.5"), want);
  EXPECT_EQ(pairs_of("0\rLINE\r8\r0\r10\r 1.5\r"), want);
  EXPECT_EQ(pairs_of("\xEF\xBB\xBF"
                     "0\nLINE\n8\n0\n10\n 1.5\n"),
            want);
}

TEST(DxfPairs, ALineThatIsNoCodeIsCountedAndPassedOver) {
  DxfPairReader r("0\nLINE\n10\n20\n3.5\n30\n0.0\n");  // the value of 10 is missing
  DxfPair p;
  ASSERT_TRUE(r.Next(p));
  ASSERT_TRUE(r.Next(p));
  EXPECT_EQ(p.code, 10);
  EXPECT_EQ(p.value, "20");
  ASSERT_TRUE(r.Next(p));  // "3.5" is passed over
  EXPECT_EQ(p.code, 30);
  EXPECT_EQ(r.DamagedLines(), 1);
  EXPECT_EQ(r.FirstDamagedLine(), 5u);
  EXPECT_FALSE(r.Next(p));
}

// The pairs of a text by the rules alone: lines end with CR LF, LF or a lone CR; a code line is
// a whole number of at most six characters (a '-' allowed) between blanks and tabs; a line that
// is no code where a code is due is damage and passed over (a blank last line is not); a code
// without its value line ends the pairs.
struct ModelPairs {
  std::vector<std::pair<int, std::string>> pairs;
  std::vector<std::size_t> lines;
  int damaged = 0;
  std::size_t first_damaged = 0;
  bool truncated = false;
};
ModelPairs model_pairs(const std::string& s) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t e = s.find_first_of("\r\n", i);
    if (e == std::string::npos) e = s.size();
    lines.push_back(s.substr(i, e - i));
    if (e < s.size() && s[e] == '\r') ++e;
    if (e < s.size() && s[e] == '\n') ++e;
    i = e;
  }
  auto code_of = [](std::string t, int& code) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.erase(0, 1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    if (t.empty() || t.size() > 6) return false;
    const std::size_t from = t[0] == '-' ? 1 : 0;
    if (from == t.size()) return false;
    for (std::size_t k = from; k < t.size(); ++k)
      if (t[k] < '0' || t[k] > '9') return false;
    code = std::atoi(t.c_str());
    return true;
  };
  ModelPairs m;
  auto damage = [&](std::size_t line) {
    if (m.damaged++ == 0) m.first_damaged = line;
  };
  for (std::size_t i = 0; i < lines.size();) {
    int code = 0;
    if (!code_of(lines[i], code)) {
      const bool blank_last =
          i + 1 == lines.size() && lines[i].find_first_not_of(" \t") == std::string::npos;
      if (!blank_last) damage(i + 1);
      ++i;
      continue;
    }
    if (i + 1 == lines.size()) {
      m.truncated = true;
      damage(i + 1);
      break;
    }
    m.pairs.emplace_back(code, lines[i + 1]);
    m.lines.push_back(i + 1);
    i += 2;
  }
  return m;
}

// Streams of pairs with every kind of line end, long and short lines, blanks around codes and
// damaged lines, read by the reader and by the rules above.
TEST(DxfPairs, RandomStreamsReadAsTheRulesSay) {
  std::mt19937 rng(118);
  const char* ends[] = {"\r\n", "\n", "\r", "\r\n", "\r\n"};
  const char* codes[] = {"0", "  0", " 10", "20", "42", "-1", "1071", "  8\t", "100000"};
  const char* values[] = {"LINE",
                          "37451.31841344765",
                          "",
                          "   ",
                          "AcDbEntity",
                          "a value far longer than thirty-two bytes, as texts are",
                          "-0.41421356237309503",
                          "TEXT"};
  const char* damage[] = {"garbage", "1.5", "1234567", "- 1", ""};
  for (int round = 0; round < 3000; ++round) {
    std::string s;
    const int n = static_cast<int>(rng() % 40);
    for (int k = 0; k < n; ++k) {
      if (rng() % 10 == 0) {
        s += damage[rng() % 5];
        s += ends[rng() % 5];
      }
      s += codes[rng() % 9];
      s += ends[rng() % 5];
      s += values[rng() % 8];
      if (k + 1 < n || rng() % 2) s += ends[rng() % 5];
    }
    if (rng() % 4 == 0) s += codes[rng() % 9];  // a code without its value
    SCOPED_TRACE(testing::PrintToString(s));
    const ModelPairs want = model_pairs(s);
    DxfPairReader r(s);
    DxfPair p;
    std::vector<std::pair<int, std::string>> got;
    std::vector<std::size_t> got_lines;
    while (r.Next(p)) {
      got.emplace_back(p.code, std::string(p.value));
      got_lines.push_back(p.line);
    }
    ASSERT_EQ(got, want.pairs);
    ASSERT_EQ(got_lines, want.lines);
    ASSERT_EQ(r.DamagedLines(), want.damaged);
    if (want.damaged > 0) {
      ASSERT_EQ(r.FirstDamagedLine(), want.first_damaged);
    }
    ASSERT_EQ(r.Truncated(), want.truncated);
  }
}

TEST(DxfPairs, CodesAndValues) {
  int c = -99;
  EXPECT_TRUE(DxfParseCode("  0", c) && c == 0);
  EXPECT_TRUE(DxfParseCode(" 10 ", c) && c == 10);
  EXPECT_TRUE(DxfParseCode("1071", c) && c == 1071);
  EXPECT_TRUE(DxfParseCode("-1", c) && c == -1);
  for (const char* bad : {"", " ", "1.0", "AcDbEntity", "2B", "12345678", "-"})
    EXPECT_FALSE(DxfParseCode(bad, c)) << bad;
  struct Case {
    const char* text;
    double value;
  };
  for (const Case& k : std::vector<Case>{{"12.5", 12.5},
                                         {" -3 ", -3},
                                         {"1e3", 1000},
                                         {"+2.5", 2.5},
                                         {"1.5x", 1.5},
                                         {"abc", 0},
                                         {"", 0},
                                         {"nan", 0},
                                         {"1e999", 0},
                                         {"2B", 2}})
    EXPECT_EQ(DxfValue(k.text), k.value) << k.text;
}

// Odd number texts: the whole value when it is a number (blanks and tabs around it, a '+'
// before it), else the number it begins with, else 0; never NaN nor infinity.
TEST(DxfPairs, OddNumberTextsReadByTheNumberRules) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"1.", 1},
      {".5", 0.5},
      {"-.5", -0.5},
      {"+3", 3},
      {" 7", 7},
      {"\t7\t", 7},
      {"1e400", 0},
      {"-1e400", 0},
      {"1e-400", 0},
      {"0x10", 0},
      {"1,5", 1},
      {"", 0},
      {"   ", 0},
      {".", 0},
      {"-", 0},
      {"+", 0},
      {"++3", 0},
      {"+-3", 0},  // two signs: no number (it once read as -3)
      {"+-3.5", 0},
      {"-+3", 0},
      {" +3.5 ", 3.5},
      {"1e", 1},
      {"1e+", 1},
      {"2E3", 2000},
      {"0.1e-2", 0.001},
      {"00012", 12},
      {"1 2", 1},
      {"- 5", -5},
      {"1.5.3", 1.5},
      {"12.5mm", 12.5},
      {"nan", 0},
      {"-inf", 0},
      {"infinity", 0},
      {"2e308", 0},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"4.9e-324", 4.9e-324},
      {"0.41421356237309503", 0.41421356237309503},
      {"-19622.631536414847", -19622.631536414847},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
  };
  for (const Case& c : cases) {
    const double v = DxfValue(c.text);
    EXPECT_EQ(v, c.value) << "[" << c.text << "]";
    EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << "[" << c.text << "]";
  }
  EXPECT_TRUE(std::signbit(DxfValue("-0")));
  EXPECT_TRUE(std::signbit(DxfValue("-0.0e5")));
}

// The reading of a whole value as it was before common decimals had a path of their own: the
// value trimmed, a '+' passed over when no other sign follows, then from_chars.
bool plain_value_by_from_chars(std::string_view t, double& out) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  if (t.empty()) return false;
  const char* b = t.data();
  const char* e = b + t.size();
  if (*b == '+' && b + 1 < e && b[1] != '-' && b[1] != '+') ++b;
  double v = 0;
  const auto r = std::from_chars(b, e, v);
  if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Decimals in the forms files hold them (the program's short ones, the shortest that read back
// of other writers, fixed digits, exponents of every size, zeros before and after), and those
// at the edges of the quick paths (2^53 and 2^63 in the digits, 10^22 and 10^27, nineteen and
// twenty digits, five exponent digits, the middle of two doubles): each reads bit for bit as
// from_chars reads it, and is refused exactly where from_chars refuses it.
TEST(DxfPairs, DecimalsReadBitForBitAsFromCharsReadsThem) {
  auto check = [](const std::string& t) {
    double want = 12345, got = 12345;
    const bool want_ok = plain_value_by_from_chars(t, want);
    const bool got_ok = DxfPlainValue(t, got);
    ASSERT_EQ(got_ok, want_ok) << "[" << t << "]";
    ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want))
        << "[" << t << "] " << got << " " << want;
    if (want_ok) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(DxfValue(t)), std::bit_cast<std::uint64_t>(want));
    }
  };
  for (const char* t :
       {"0", "-0", "+0", "0.0", "-0.0", "-.0", "0.", ".0", "-0e5", "0e9999", "-0E-99999",
        "9007199254740992", "9007199254740993", "-9007199254740992", "9007199254740991.0",
        "900719925474099.3", "0.9007199254740993", "1e22", "1e23", "1e-22", "1e-23",
        "1.5e22", "4.5e-23", "1234567890123456789", "12345678901234567890",
        "0.0000000000000000000000001", "1e00001", "1e+0001", "1E-0001", "1e-", "1e+", "1e",
        "e5", ".e5", "-.", "+.", "--1", "+-1", "-+1", "1.5.3", "1-", "1e5.5", " 12.5\t",
        "\t-3.25 ", "12.5 x", "1e308", "1e309", "4.9e-324", "2.2250738585072014e-308",
        "0.30000000000000004", "0.1", "0.2", "0.3", "100.0", "1.0E-05", "1.5E+16",
        "2825.739504212477", "-35339.74611009093", "3144.9450682976662", "210.0",
        "220.123456789", "-3.45", "0.41421356237309503", "999999999999999.9",
        "99999999999999999999", "000000000000000000000000001.5", "1.000000000000000000000",
        "9223372036854775807", "9223372036854775808", "922337203685477580.7e-27",
        "1.2345678901234567e27", "1.2345678901234567e28", "9007199254740993e5",
        "9007199254740992.5", "0.1000000000000000055511151231257827"})
    check(t);
  std::mt19937_64 rng(138);
  auto digits = [&](int n) {
    std::string d;
    for (int k = 0; k < n; ++k) d += static_cast<char>('0' + rng() % 10);
    return d;
  };
  for (int round = 0; round < 400000; ++round) {
    std::string t;
    switch (rng() % 4) {
      case 0: {  // the shortest text of a random double, as other writers put it
        const double v = std::ldexp(static_cast<double>(rng() >> 11),
                                    static_cast<int>(rng() % 120) - 90) *
                         (rng() % 2 ? -1 : 1);
        char b[40];
        const auto r = std::to_chars(b, b + sizeof b, v);
        t.assign(b, r.ptr);
        break;
      }
      case 1: {  // fixed digits, as the program and many writers put them
        char b[64];
        const double v = (static_cast<double>(rng() % 2000000) - 1e6) /
                         std::pow(10.0, static_cast<double>(rng() % 9));
        std::snprintf(b, sizeof b, "%.*f", static_cast<int>(rng() % 18), v);
        t = b;
        break;
      }
      case 2: {  // near the middle of two neighbouring doubles, in 17 to 19 digits
        const double v = std::ldexp(static_cast<double>((rng() >> 11) | 1),
                                    static_cast<int>(rng() % 60) - 30);
        const long double middle =
            (static_cast<long double>(v) + std::nextafter(v, 2 * v + 1)) / 2;
        char b[64];
        std::snprintf(b, sizeof b, "%.*Lg", 17 + static_cast<int>(rng() % 3), middle);
        t = b;
        break;
      }
      default: {  // digits, a point and an exponent anywhere
        const int n = 1 + static_cast<int>(rng() % 22);
        std::string d = digits(n);
        if (rng() % 3 == 0) d = std::string(rng() % 4, '0') + d;
        const std::size_t point = rng() % (d.size() + 2);
        if (point <= d.size()) d.insert(point, ".");
        const char* signs[] = {"", "", "-", "+", " ", "+-"};
        t = signs[rng() % 6] + d;
        if (rng() % 3 == 0) {
          t += rng() % 2 ? "e" : "E";
          const char* exp_signs[] = {"", "+", "-"};
          t += exp_signs[rng() % 3];
          t += digits(1 + static_cast<int>(rng() % 5));
        }
        if (rng() % 8 == 0) t += " ";
        break;
      }
    }
    check(t);
    if (HasFatalFailure()) return;
    // In the other rounding modes too (the program keeps to nearest; a caller might not).
    if (round % 50 == 0) {
      for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        check(t);
        std::fesetround(FE_TONEAREST);
        if (HasFatalFailure()) return;
      }
    }
  }
}

// The values DxfValue reads as 0 though they say something else (NaN, an infinity, a number
// beyond a double) are told from those that are numbers, 0 included.
TEST(DxfPairs, ValuesThatAreNoFiniteNumberAreToldApart) {
  for (const char* v : {"nan", "NaN", " -nan ", "inf", "-inf", "+Infinity", "1e999", "-2e308",
                        "1.5E+400", "1e999abc"})
    EXPECT_TRUE(DxfNotFinite(v)) << "[" << v << "]";
  for (const char* v : {"0", "", "abc", "1e308", "-1.7976931348623157e308", "1e-400",
                        "4.9e-324", "12.5", "1E+02", "2B", "n", "-", "1e", "1e+"})
    EXPECT_FALSE(DxfNotFinite(v)) << "[" << v << "]";
}

// Random texts of number characters, up to 40 of them, the exponent anywhere: a text is no
// finite number exactly when the number it begins with is beyond the range of a double (its
// reading raises the overflow error).
TEST(DxfPairs, RandomNumberTextsAreNoFiniteNumberWhenTheyOverflow) {
  std::mt19937_64 rng(138);
  const char alphabet[] = "0123456789012345678901234567890123456789....eeEE++-- \t";
  int overflows = 0;
  for (int round = 0; round < 200000; ++round) {
    std::string t;
    const int len = static_cast<int>(rng() % 41);
    for (int k = 0; k < len; ++k) t += alphabet[rng() % (sizeof alphabet - 1)];
    if (rng() % 2) {  // an exponent of three or four digits somewhere
      const std::size_t at = t.empty() ? 0 : rng() % t.size();
      t.insert(at, (rng() % 2 ? "e" : "E") + std::to_string(300 + rng() % 9000));
    }
    bool overflow = false;
    try {
      LeadingNumber(t);
    } catch (const RuntimeError&) {
      overflow = true;
    }
    overflows += overflow;
    ASSERT_EQ(DxfNotFinite(t), overflow) << "[" << t << "]";
  }
  EXPECT_GT(overflows, 1000);
}

// Random texts of number characters: a text that is a decimal number as a whole (blanks
// around it) reads as strtod reads it, and none reads as NaN or infinity.
TEST(DxfPairs, RandomNumberTextsReadAsStrtodReadsThem) {
  std::mt19937_64 rng(7);
  const char alphabet[] = "0123456789012345678901234567890123456789.eE+- \t,x";
  auto is_decimal = [](const std::string& t) {
    std::size_t i = 0, n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
    while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t')) --n;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < n && (std::isdigit(static_cast<unsigned char>(t[i])) || (t[i] == '.' && !point));
         ++i) {
      if (t[i] == '.') point = true;
      else digits = true;
    }
    if (!digits) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
      ++i;
      if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
      bool exp_digits = false;
      for (; i < n && std::isdigit(static_cast<unsigned char>(t[i])); ++i) exp_digits = true;
      if (!exp_digits) return false;
    }
    return i == n;
  };
  int decimals = 0;
  for (int round = 0; round < 200000; ++round) {
    std::string t;
    const int len = static_cast<int>(rng() % 26);
    for (int k = 0; k < len; ++k) t += alphabet[rng() % (sizeof alphabet - 1)];
    const double v = DxfValue(t);
    ASSERT_TRUE(std::isfinite(v)) << "[" << t << "]";
    if (!is_decimal(t)) continue;
    const double want = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(want)) continue;  // beyond a double: 0, as above
    ++decimals;
    ASSERT_EQ(v, want) << "[" << t << "]";
  }
  EXPECT_GT(decimals, 10000);
}

TEST(DxfPairs, AValueThatReadsLikeAnEntityNameIsNoEntity) {
  test::TempHome home;
  auto f = test::NewForm();
  // An unhandled entity on a layer named LINE, and a TEXT whose text is "CIRCLE".
  test::ReadDxfText(
      *f, home.path(),
      test::EntitiesFile({"0",    "3DFACE", "8",  "LINE", "10",   "0",      "20", "0",      "11",
                          "5",    "21",     "5",  "0",    "TEXT", "8",      "0",  "10",     "1",
                          "20",   "2",      "40", "3",    "1",    "CIRCLE", "0",  "CIRCLE", "8",
                          "TEXT", "10",     "1",  "20",   "1",    "40",     "9"}));
  EXPECT_EQ(f->SenSaigo, 0);
  EXPECT_EQ(f->EnSaigo, 1);
  EXPECT_EQ(f->EnR[1], 9);
  ASSERT_EQ(f->MojiKazu, 1);
  EXPECT_EQ(f->JMojiTable[1].Text, "CIRCLE");
}

TEST(DxfNumbers, PlainAndRealFormsOtherProgramsRead) {
  struct Case {
    double v;
    const char* plain;
    const char* real;
  };
  const std::vector<Case> cases = {
      {100, "100", "100.0"},
      {12.5, "12.5", "12.5"},
      {-5, "-5", "-5.0"},
      {0, "0", "0.0"},
      {-0.0, "0", "0.0"},
      {1e-5, "1E-05", "1.0E-05"},
      {-2.5e-7, "-2.5E-07", "-2.5E-07"},
      {1.5e16, "1.5E+16", "1.5E+16"},
      {1e15, "1E+15", "1.0E+15"},
      {0.0001, "0.0001", "0.0001"},
      {1234567.5, "1234567.5", "1234567.5"},
      // The shortest form that reads back to the very double: 0.1 + 0.2 is not 0.3.
      {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"},
      {29.2, "29.2", "29.2"},
      {20.964109420776367, "20.964109420776367", "20.964109420776367"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DxfPlain(c.v), c.plain) << c.v;
    EXPECT_EQ(DxfReal(c.v), c.real) << c.v;
    // Every form reads back whole as a number, and as the very value written.
    const std::string r = DxfReal(c.v);
    char* end = nullptr;
    const double back = std::strtod(r.c_str(), &end);
    EXPECT_EQ(*end, '\0') << r;
    EXPECT_EQ(back, c.v == 0 ? 0.0 : c.v) << r;
  }
  EXPECT_EQ(DxfReal(std::numeric_limits<double>::quiet_NaN()), "0.0");
}

TEST(DxfTextCodecs, TheHeaderChoosesTheEncoding) {
  EXPECT_EQ(DxfCodecFor("AC1009", "").encoding, DxfEncoding::Cp932);
  EXPECT_EQ(DxfCodecFor("AC1009", "ANSI_932").encoding, DxfEncoding::Cp932);
  EXPECT_EQ(DxfCodecFor("AC1015", "ansi_1252").encoding, DxfEncoding::Cp1252);
  EXPECT_EQ(DxfCodecFor("AC1018", "ANSI_1251").encoding, DxfEncoding::Other);
  EXPECT_EQ(DxfCodecFor("AC1021", "ANSI_1252").encoding, DxfEncoding::Utf8);
  EXPECT_EQ(DxfCodecFor("AC1032", "ANSI_932").encoding, DxfEncoding::Utf8);

  EXPECT_EQ(DxfDecodeText(DxfCodecFor("", "ANSI_932"), "\x93\xfa\x96\x7b\x5c"), "日本\\");
  EXPECT_EQ(DxfDecodeText(DxfCodecFor("", "ANSI_1252"), "caf\xe9 \x80"), "café €");
  EXPECT_EQ(DxfDecodeText(DxfCodecFor("", "ANSI_1251"), "\xc4\xe0"), "Да");
  EXPECT_EQ(DxfDecodeText(DxfCodecFor("AC1027", ""), "日本"), "日本");
  EXPECT_EQ(DxfDecodeText(DxfCodecFor("AC1027", ""), "a\xff"), "a\xEF\xBF\xBD");
  // Characters outside the code page come as \U+XXXX.
  EXPECT_EQ(DxfDecodeText(DxfCodecFor("AC1015", "ANSI_1252"), "\\U+65E5\\U+672C x"), "日本 x");
  EXPECT_EQ(DxfDecodeText(DxfCodecFor("AC1015", "ANSI_1252"), "\\U+12"), "\\U+12");
}

TEST(DxfTextCodecs, OtherCodePagesKeepTheTextReadable) {
  // A byte the code page does not define becomes U+FFFD and the rest still reads.
  EXPECT_EQ(DxfDecodeText(DxfCodecFor("", "ANSI_1253"), "a\xaa\xe1"), "a\xEF\xBF\xBDα");
  // A code page nothing here can convert: the text is taken as UTF-8 as far as it is.
  EXPECT_EQ(DxfDecodeText(DxfCodecFor("", "ANSI_9999"), "d\xc3\xa9j\xff"), "déj\xEF\xBF\xBD");
}

// Bytes that are no UTF-8 character, each read as one U+FFFD with the text around it kept, and
// named as lost: a surrogate half and over-long forms (which would smuggle in a slash or a NUL)
// as much as a stray byte. The sequences UTF-8 allows at the edges of those ranges stay.
TEST(DxfTextCodecs, EachByteThatIsNoUtf8CharacterReadsAsOneReplacementSign) {
  const DxfTextCodec utf8 = DxfCodecFor("AC1027", "");
  const std::string r = "\xEF\xBF\xBD";
  const struct Case {
    const char* what;
    std::string raw;
    std::string read;
  } cases[] = {
      {"a surrogate half", "a\xED\xA0\x80z", "a" + r + r + r + "z"},
      {"an over-long two-byte slash", "a\xC0\xAFz", "a" + r + r + "z"},
      {"an over-long three-byte slash", "a\xE0\x80\xAFz", "a" + r + r + r + "z"},
      {"an over-long four-byte NUL", "a\xF0\x80\x80\x80z", "a" + r + r + r + r + "z"},
      {"a code beyond U+10FFFF", "a\xF4\x90\x80\x80z", "a" + r + r + r + r + "z"},
      {"a lead byte before plain text", "a\xE6" "AB", "a" + r + "AB"},
      {"a character cut off by the end", "a\xE6\x97", "a" + r + r},
  };
  for (const Case& c : cases) {
    bool lost = false;
    EXPECT_EQ(DxfDecodeText(utf8, c.raw, &lost), c.read) << c.what;
    EXPECT_TRUE(lost) << c.what;
  }
  for (const char* ok : {"\xED\x9F\xBF", "\xEE\x80\x80", "\xF4\x8F\xBF\xBF", "\xC2\x80"}) {
    bool lost = false;
    EXPECT_EQ(DxfDecodeText(utf8, std::string("a") + ok, &lost), std::string("a") + ok);
    EXPECT_FALSE(lost);
  }
}

// The writer's text values in CP932: a character CP932 lacks as its \U+ escape, one beyond the
// escape's four digits as "?", and a byte that is no character as one "?" that leaves the
// characters after it alone (it once took them along into an escape of its own making: the
// lead byte of a kanji before "AB" came out as the escape of あ, an over-long slash as a slash).
TEST(DxfWriterText, TextValuesInCp932WithEscapesAndOneSignPerBrokenByte) {
  const struct Case {
    const char* what;
    std::string utf8;
    std::string written;
  } cases[] = {
      {"plain", "AB 1", "AB 1"},
      {"kanji in CP932", "寸法", "\x90\xA1\x96\x40"},
      {"a control character", "a\tb", "a^Ib"},
      {"outside CP932", "한", "\\U+D55C"},
      {"beyond four hexadecimal digits", "a🔩b", "a?b"},
      {"a lead byte before plain text", "\xE3" "AB", "?AB"},
      {"an over-long slash", "\xC0\xAF", "??"},
      {"a surrogate half", "\xED\xA0\x80", "???"},
      {"a stray continuation byte", "x\x80y", "x?y"},
      {"a character cut off by the end", "x\xE5\xAF", "x??"},
  };
  for (const Case& c : cases) {
    DxfOut o;
    o.text("1", c.utf8);
    EXPECT_EQ(o.buf, "1\r\n" + c.written + "\r\n") << c.what;
  }
}

class DxfWriterFile : public ::testing::Test {
 protected:
  test::TempHome home;
  std::string write(Form1& f) {
    f.FileMei = (home.path() / "w.dxf").string();
    DxfFileHozon(f);
    return test::ReadBytes(f.FileMei);
  }
};

TEST_F(DxfWriterFile, AnEmptyDrawingKeepsTheStartExtentsAndEmptySections) {
  auto f = test::NewForm();
  f->MojiTakasa = 3;
  f->SunpouBairitu = 5;
  const std::string s = write(*f);
  EXPECT_EQ(s.rfind("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n", 0),
            0u);
  EXPECT_NE(s.find("$DWGCODEPAGE\r\n  3\r\nANSI_932\r\n"), std::string::npos);
  EXPECT_NE(s.find("$EXTMIN\r\n10\r\n10000000.0\r\n20\r\n10000000.0\r\n"), std::string::npos);
  EXPECT_NE(s.find("$EXTMAX\r\n10\r\n-10000000.0\r\n20\r\n-10000000.0\r\n"), std::string::npos);
  EXPECT_NE(s.find("0\r\nSECTION\r\n2\r\nBLOCKS\r\n0\r\nENDSEC\r\n"), std::string::npos);
  EXPECT_NE(s.find("2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"), std::string::npos);
  EXPECT_EQ(s.substr(s.size() - 5), "EOF\r\n");
  EXPECT_NE(s.find("42\r\n3.0\r\n3\r\nTXT\r\n"), std::string::npos);
  EXPECT_NE(s.find("140\r\n2.5\r\n"), std::string::npos);
  // Every line ends with CR LF.
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == '\n') {
      ASSERT_TRUE(i > 0 && s[i - 1] == '\r') << i;
    }
}

TEST_F(DxfWriterFile, EntitiesAndTheirColourNumbers) {
  auto f = test::NewForm();
  auto line = [&](std::int32_t c) {
    f->PenX1 = 10, f->PenY1 = 20, f->PenX2 = 30, f->PenY2 = 40, f->PenIro = c, f->Senshu = 0;
    DxfSenStock(*f);
  };
  line(0xFF);
  line(0x123456);
  line(0xFF8855);
  f->PenCX = 10, f->PenCY = 20, f->PenR = 5, f->PenIro = 0xFF8855, f->Senshu = 3;
  DxfCircleStock(*f);
  f->PenKaishiKaku = 0, f->PenShuuryouKaku = 359.9;
  DxfEnStock(*f);
  f->PenIro = 0xFF;
  DxfTenStock(*f);
  f->JMojiKazu = f->MojiKazu = 1;
  redim_texts(*f, 1);
  f->JMojiTable[1] = JMojiRecord{0, 0, 0, 5, 1, "字", 1, "", 0x123456};
  const std::string s = write(*f);
  EXPECT_NE(
      s.find("LINE\r\n8\r\n0\r\n6\r\nCONTINUOUS\r\n62\r\n1\r\n10\r\n10.0\r\n20\r\n20.0\r\n"
             "11\r\n30.0\r\n21\r\n40.0\r\n0\r\nLINE\r\n8\r\n0\r\n6\r\nCONTINUOUS\r\n62\r\n1\r\n"),
      std::string::npos);
  EXPECT_NE(s.find("62\r\n150\r\n"), std::string::npos);
  EXPECT_NE(s.find("POINT\r\n8\r\n0\r\n62\r\n1\r\n10\r\n10\r\n20\r\n20\r\n0\r\n"),
            std::string::npos);
  EXPECT_NE(s.find("CIRCLE\r\n8\r\n0\r\n6\r\nCENTER\r\n62\r\n1\r\n10\r\n10.0\r\n20\r\n20."
                   "0\r\n40\r\n5.0\r\n0\r\n"),
            std::string::npos);
  EXPECT_NE(s.find("ARC\r\n8\r\n0\r\n6\r\nCENTER\r\n62\r\n1\r\n"), std::string::npos);
  EXPECT_NE(s.find("51\r\n359.9\r\n"), std::string::npos);
  // A text at (0, 0) of height 5 is written at its base line (0, -5), in CP932.
  EXPECT_NE(
      s.find("TEXT\r\n8\r\n0\r\n 62\r\n4\r\n 10\r\n0\r\n 20\r\n-5\r\n 30\r\n0.0\r\n 40\r\n5\r\n"
             "  1\r\n\x8e\x9a\r\n 50\r\n0\r\n 41\r\n1\r\n 7\r\nSTANDARD\r\n0\r\n"),
      std::string::npos);
  // No handles anywhere.
  for (const auto& [code, value] : pairs_of(s.substr(s.find("ENTITIES"))))
    EXPECT_NE(code, 5) << value;
}

// What the trigonometry of the program leaves in the last digits is not written: a text turned
// by a right angle sits on round numbers, and a dimension's points and angles are written to 12
// significant digits; the drawing's own lines are written as they are kept, to read back exactly.
TEST_F(DxfWriterFile, NoNoiseInTheLastDigitsOfTextsAndDimensions) {
  auto f = test::NewForm();
  const double noisy = 29.2 - 7.5e-14;  // 29.1999999999999 at 15 digits
  f->PenX1 = 0, f->PenY1 = noisy, f->PenX2 = 30, f->PenY2 = 40, f->PenIro = 0xFF, f->Senshu = 0;
  DxfSenStock(*f);
  const struct {
    double angle, x, y;  // the text's top left corner
    const char* base_x;  // where its base line starts: x + h sin a, y - h cos a with h = 50
    const char* base_y;
  } texts[] = {{90, 0, 80, "50", "80"}, {180, 0, 80, "0", "130"}, {270, 10, 80, "-40", "80"}};
  f->JMojiKazu = f->MojiKazu = 3;
  redim_texts(*f, 3);
  for (int i = 0; i < 3; ++i)
    f->JMojiTable[i + 1] =
        JMojiRecord{texts[i].x, texts[i].y, texts[i].angle, 50, 1, "T", 1, "", 0xFFFFFF};
  SunpouRecord& d = f->SunpouHyou(SunpouShurui::Horizontal, 1);
  d.Joutai = 1;
  d.ChiMoji = "30";
  d.ChiMoji.resize(20, ' ');
  d.Bairitu = 2.5;
  d.P3 = {0, 0}, d.P4 = {30, 0}, d.P5 = {0, noisy}, d.P1 = {30, noisy}, d.P2 = {15, noisy};
  const std::string s = write(*f);
  for (const auto& t : texts)
    EXPECT_NE(s.find(std::string(" 10\r\n") + t.base_x + "\r\n 20\r\n" + t.base_y + "\r\n"),
              std::string::npos)
        << t.angle;
  const std::string entities = s.substr(s.find("ENTITIES"));
  // The line as the store keeps it (rounded to 15 digits); the dimension and its block on 29.2.
  EXPECT_NE(entities.find("20\r\n29.1999999999999\r\n"), std::string::npos);
  const std::string blocks = s.substr(s.find("BLOCKS"), s.find("ENTITIES") - s.find("BLOCKS"));
  EXPECT_EQ(blocks.find("29.1999999999999"), std::string::npos);
  EXPECT_NE(blocks.find(" 21\r\n29.2\r\n"), std::string::npos);
  const std::string dimension = entities.substr(entities.find("DIMENSION"));
  EXPECT_EQ(dimension.find("29.1999999999999"), std::string::npos);
  EXPECT_NE(dimension.find(" 20\r\n29.2\r\n"), std::string::npos);
  for (const auto& [code, value] : pairs_of(s))
    EXPECT_EQ(value.find("E-1"), std::string::npos) << code << " " << value;
}

TEST_F(DxfWriterFile, AFailedSaveLeavesTheOldFileWhole) {
  auto f = test::NewForm();
  f->PenX1 = 0, f->PenY1 = 0, f->PenX2 = 1, f->PenY2 = 1, f->PenIro = 0xFF;
  DxfSenStock(*f);
  f->FileMei = (home.path() / "no-such-folder" / "x.dxf").string();
  EXPECT_THROW(DxfFileHozon(*f), RuntimeError);
  const std::string s = write(*f);
  // A second save over the file replaces it whole.
  f->PenX1 = 5;
  DxfSenStock(*f);
  const std::string t = write(*f);
  EXPECT_GT(t.size(), s.size());
  EXPECT_EQ(t.substr(t.size() - 5), "EOF\r\n");
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(home.path())) (void)e, ++files;
  EXPECT_EQ(files, 1);  // no temporary file left beside it
}

// The dimension's own data for this program's reader: the value as the dimension shows it (with
// the record's decimals, rounded as the screen rounds it), the kind's mark, prefix, suffix and
// tolerances.
TEST(DxfWriterText, DimensionDataTexts) {
  struct Case {
    int kind;
    const char* chi;
    int decimals;
    const char* moji;
    double up, low;
    const char* want;
  };
  const std::vector<Case> cases = {
      {5, "45", 1, "", 0, 0, "45.0°"},
      {6, "50", 1, "", 0, 0, "φ50.0"},
      {7, "19.97", 1, "", 0, 0, "R20.0"},  // not cut down to 19.9
      {7, "12.35", 1, "", 0, 0, "R12.4"},
      {1, "12.7", 1, "", 0, 0, "12.7"},
      {1, "123.456", 2, "", 0, 0, "123.46"},
      {1, "-12.34", 1, "", 0, 0, "-12.3"},
      {1, "100", 0, "", 0, 0, "100"},
      {1, "10", 1, "2-,A", 0, 0, "2-,10.0,A"},
      {1, "10", 1, "2-,A", 0.1, -0.2, "2-,10.0,A,0.1,-0.2"},
      {1, "10", 1, "A", 0, 0, ",10.0,A"},
  };
  for (const Case& c : cases) {
    SunpouRecord d;
    d.ChiMoji = c.chi;
    d.ChiMoji.resize(20, ' ');
    d.Moji = c.moji;
    d.P7.X = c.decimals + 1;
    d.P8 = {c.up, c.low};
    EXPECT_EQ(DxfSunpouMojiRetsu(d, c.kind), c.want) << c.chi << " " << c.moji;
  }
}

}  // namespace
}  // namespace vn::dxf_format_test

namespace vn::dxf_format_test {
namespace {

// The stores' rounding must give exactly what printing with 15 digits and reading back gives.
double round15_reference(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return std::strtod(buf, nullptr);
}

TEST(DxfNumbers, RoundingTo15DigitsGivesWhatRoundingThroughTextGives) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> mant(-10, 10);
  std::uniform_int_distribution<int> ex(-12, 12);
  for (int i = 0; i < 200000; ++i) {
    double v = mant(rng) * std::pow(10.0, ex(rng));
    if (i % 3 == 0) v = std::nearbyint(v * 1000) / 1000;  // short decimals as files hold them
    ASSERT_EQ(Round15(v), round15_reference(v)) << v;
  }
  for (double v : {0.0, -0.0, 1e-300, 5e-324, 1e300, 0.1 + 0.2, 123456789012345678.0})
    EXPECT_EQ(Round15(v), round15_reference(v)) << v;
}

}  // namespace
}  // namespace vn::dxf_format_test
