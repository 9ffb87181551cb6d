#include "files/dxf/dxf_pairs.h"

#include <algorithm>
#include <charconv>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "files/atomic_write.h"
#include "platform/error_trap.h"

namespace vn {

namespace {

inline std::string_view trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

inline bool parse_code(std::string_view line, int& code) {
  std::string_view t = trim(line);
  if (t.empty() || t.size() > 6) return false;
  std::size_t i = 0;
  bool neg = false;
  if (t[0] == '-') {  // negative codes exist (-1 entity name, -2 entity reference)
    neg = true;
    i = 1;
  }
  if (i == t.size()) return false;
  int v = 0;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  code = neg ? -v : v;
  return true;
}

}  // namespace

std::string_view DxfTrim(std::string_view s) { return trim(s); }

bool DxfParseCode(std::string_view line, int& code) { return parse_code(line, code); }

namespace {

// Exact powers of ten: every one up to 10^22 is a double.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Digits of up to 63 bits with a power of ten of up to 10^27, as other programs write numbers
// (the shortest digits that read back, 17 of them): the x87 unit holds both exactly in its 64
// bits, and its one rounding of the quotient or product leaves it within half a unit of its
// last bit from the true value. Rounded again to 53 bits it is the correct double unless its
// 11 bits below them are exactly the half, where the true value may lie on either side: that
// one in 2048 goes to the general parse (false), as does a unit not set to round to nearest
// in 64 bits.
inline bool longer_decimal(bool negative, std::uint64_t w, int scale, double& out) {
#if defined(__x86_64__) && defined(__GNUC__) && __LDBL_MANT_DIG__ == 64
  static constexpr long double kTens[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                          1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                          1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                          1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
  if (w >= (std::uint64_t{1} << 63) || scale < -27 || scale > 27) return false;
  unsigned short control = 0;
  __asm__("fnstcw %0" : "=m"(control));
  if ((control & 0x0F00) != 0x0300) return false;  // 64-bit precision, nearest
  const long double x = static_cast<long double>(static_cast<std::int64_t>(w));
  const long double q = scale < 0 ? x / kTens[-scale] : x * kTens[scale];
  std::uint64_t bits = 0;
  std::memcpy(&bits, &q, sizeof bits);  // the 64 bits of its digits
  if ((bits & 0x7FF) == 0x400) return false;
  const double v = static_cast<double>(q);
  out = negative ? -v : v;
  return true;
#else
  (void)negative, (void)w, (void)scale, (void)out;
  return false;
#endif
}

// Whether eight bytes are all digits, and the number they make (the first byte the highest
// digit): the digits of a value taken eight at a time rather than one by one.
inline bool eight_digits(std::uint64_t v) {
  return (((v + 0x4646464646464646ull) | (v - 0x3030303030303030ull)) & 0x8080808080808080ull) == 0;
}
inline std::uint64_t eight_digits_value(std::uint64_t v) {
  v -= 0x3030303030303030ull;
  v = v * 10 + (v >> 8);  // each pair of digits in the lower byte of each 16 bits
  constexpr std::uint64_t kPairs = 0x000000FF000000FFull;
  return (((v & kPairs) * 0x000F424000000064ull) +
          (((v >> 16) & kPairs) * 0x0000271000000001ull)) >>
         32;
}

// The run of digits from s on added to w (which may wrap round once more than 19 digits have
// been counted; the caller gives up on those); the end of the run.
inline const char* digit_run(const char* s, const char* e, std::uint64_t& w, int& digits) {
  while (e - s >= 8) {
    std::uint64_t v = 0;
    std::memcpy(&v, s, 8);
    if (!eight_digits(v)) break;
    w = w * 100000000u + eight_digits_value(v);
    s += 8;
    digits += 8;
  }
  for (; s < e && static_cast<unsigned>(*s - '0') < 10; ++s, ++digits)
    w = w * 10 + static_cast<unsigned>(*s - '0');
  return s;
}

// The common decimal forms of a file ("-1234.5678", "0.25", "1.5E+03") without the general
// parse: when the digits make a whole number of at most 2^53 and the power of ten is exact,
// the value is one multiplication or division of two exact doubles, which rounds once, to the
// very double a correct reading of the text gives; more digits go the longer way. False for
// any other text (more digits still, a larger power, anything but a plain decimal): the
// general parse takes it.
inline bool common_decimal(const char* s, const char* e, double& out) {
  const bool negative = *s == '-';
  if (*s == '-' || *s == '+') ++s;
  std::uint64_t w = 0;
  int digits = 0, scale = 0;
  s = digit_run(s, e, w, digits);
  if (s < e && *s == '.') {
    const int before = digits;
    s = digit_run(s + 1, e, w, digits);
    scale = before - digits;
  }
  // Zeros before the first digit that counts are counted too: a number of more than 19 digits
  // in all (0.000…0123 among them) goes the general way.
  if (digits == 0 || digits > 19) return false;
  if (s < e) {
    if (*s != 'e' && *s != 'E') return false;
    ++s;
    bool minus = false;
    if (s < e && (*s == '-' || *s == '+')) minus = *s++ == '-';
    if (s == e || e - s > 4) return false;
    int x = 0;
    for (; s < e; ++s) {
      if (static_cast<unsigned>(*s - '0') >= 10) return false;
      x = x * 10 + (*s - '0');
    }
    scale += minus ? -x : x;
  }
  if (w == 0) {
    out = negative ? -0.0 : 0.0;
    return true;
  }
  if (w <= (std::uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
    const double v = negative ? -static_cast<double>(w) : static_cast<double>(w);
    out = scale < 0 ? v / kExactTens[-scale] : v * kExactTens[scale];
    return true;
  }
  return longer_decimal(negative, w, scale, out);
}

// Whether doubles round to nearest now. A tiny amount added to or taken from 1 leaves it 1 only
// then (upwards the sum moves, downwards and towards zero the difference does); the values are
// hidden from the compiler so that the sums are worked out at run time. Two additions cost far
// less than reading the control word, which waits for the instructions before it.
inline bool rounds_to_nearest() {
#if defined(__SSE2__) && defined(__GNUC__)
  double one = 1.0, tiny = 0x1p-60;
  __asm__("" : "+x"(one), "+x"(tiny));
  return one + tiny == 1.0 && one - tiny == 1.0;
#else
  return std::fegetround() == FE_TONEAREST;
#endif
}

}  // namespace

bool DxfPlainValue(std::string_view value, double& out) {
  std::string_view t = trim(value);
  if (t.empty()) return false;
  const char* b = t.data();
  const char* e = b + t.size();
  // A sign only before a digit or a point: "+-3" and "--3" go to the general parse (no number).
  // Only in the nearest rounding (the program's own): the general parse decides in any other.
  if ((static_cast<unsigned>(*b - '0') < 10 || *b == '.' ||
       ((*b == '-' || *b == '+') && b + 1 < e && b[1] != '-' && b[1] != '+')) &&
      rounds_to_nearest() && common_decimal(b, e, out))
    return true;
  // from_chars takes no '+' of its own: one is passed over, but not before another sign ("+-3"
  // is no number).
  if (*b == '+' && b + 1 < e && b[1] != '-' && b[1] != '+') ++b;
  double v = 0;
  auto r = std::from_chars(b, e, v);
  if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return false;
  out = v;
  return true;
}

double DxfValue(std::string_view value) {
  double v = 0;
  if (DxfPlainValue(value, v)) return v;
  v = 0.0;  // stays for a number beyond the range of a double
  RunUnderErrorTrap(nullptr, ErrorBox::Silent(), [&] { v = LeadingNumber(value); });
  return std::isfinite(v) ? v : 0.0;
}

bool DxfNotFinite(std::string_view value) {
  std::string_view t = trim(value);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (i == t.size()) return false;
  const unsigned char first = static_cast<unsigned char>(t[i]);
  if ((first | 0x20) == 'n' || (first | 0x20) == 'i') {
    // NaN and the infinities, as the library reads them.
    const std::string text(t.substr(i));
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return end != text.c_str() && !std::isfinite(v);
  }
  // Only an exponent of three digits or more takes a number out of the range of a double.
  // Eight bytes at a time (most values have no exponent, and find_first_of looks each byte up
  // in the list of two by a call): a byte that is 'e' or 'E' becomes 0 after the case bit is set
  // and 'e' taken away, and a word with a zero byte is one whose bytes less one lose a top bit
  // that they had not.
  std::size_t e = i;
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kTops = 0x8080808080808080ull;
  for (; e + 8 <= t.size(); e += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, t.data() + e, 8);
    w = (w | 0x20 * kOnes) ^ ('e' * kOnes);
    if (((w - kOnes) & ~w & kTops) != 0) break;
  }
  while (e < t.size() && (t[e] | 0x20) != 'e') ++e;
  if (e == t.size()) return false;
  std::size_t d = e + 1;
  if (d < t.size() && (t[d] == '+' || t[d] == '-')) ++d;
  std::size_t digits = 0;
  while (d + digits < t.size() && t[d + digits] >= '0' && t[d + digits] <= '9') ++digits;
  if (digits < 3) return false;
  // The number the value begins with, as DxfValue reads it, beyond the range: an overflow.
  try {
    LeadingNumber(t);
  } catch (const RuntimeError&) {
    return true;
  }
  return false;
}

DxfPairReader::DxfPairReader(std::string_view data) : data_(data) {
  // A byte-order mark before the first code is not part of it.
  if (data_.size() >= 3 && static_cast<unsigned char>(data_[0]) == 0xEF &&
      static_cast<unsigned char>(data_[1]) == 0xBB && static_cast<unsigned char>(data_[2]) == 0xBF)
    pos_ = 3;
}

namespace {

// The first CR or LF at or after pos (n when there is none). Lines are short: sixteen bytes
// are looked at together, and the rest one by one; the library searches look for one byte
// only, and a lone CR also ends a line (old Macintosh files).
std::size_t line_end(const char* d, std::size_t pos, std::size_t n) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  while (pos + 16 <= n) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + pos));
    const int hit = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(c, lf), _mm_cmpeq_epi8(c, cr)));
    if (hit != 0) return pos + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(hit)));
    pos += 16;
  }
#endif
  while (pos < n && d[pos] != '\n' && d[pos] != '\r') ++pos;
  return pos;
}

}  // namespace

bool DxfPairReader::read_line(std::string_view& line) {
  const std::size_t n = data_.size();
  if (pos_ >= n) return false;
  const char* d = data_.data();
  std::size_t e = line_end(d, pos_, n);
  line = std::string_view(d + pos_, e - pos_);
  if (e < n && d[e] == '\r') ++e;
  if (e < n && d[e] == '\n') ++e;
  pos_ = e;
  ++line_no_;
  return true;
}

bool DxfPairReader::two_lines_at_once(DxfPair& pair) {
#if defined(__SSE2__)
  // A pair of a file in good order, a code and a short value, lies within the next 32 bytes:
  // both line ends are found in one look at them. Anything else goes line by line.
  const std::size_t n = data_.size();
  if (pos_ + 32 > n) return false;
  const char* d = data_.data() + pos_;
  // The file was read into memory before and has left the caches: the lines a few pairs on are
  // asked for now, so that they are there when the reading comes to them.
  if (pos_ + 512 < n) __builtin_prefetch(d + 512);
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16));
  std::uint32_t ends =
      static_cast<std::uint32_t>(
          _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(lo, lf), _mm_cmpeq_epi8(lo, cr)))) |
      static_cast<std::uint32_t>(
          _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(hi, lf), _mm_cmpeq_epi8(hi, cr))))
          << 16;
  if (ends == 0) return false;
  const unsigned e1 = static_cast<unsigned>(__builtin_ctz(ends));
  int code = 0;
  if (!parse_code(std::string_view(d, e1), code)) return false;
  // The code line's end: CR LF, LF or a lone CR.
  unsigned v = e1 + (d[e1] == '\r' ? 1 : 0);
  if (v < 32 && d[v] == '\n') ++v;
  if (v >= 32) return false;
  ends &= ~((std::uint32_t{1} << v) - 1);
  if (ends == 0) return false;
  const unsigned e2 = static_cast<unsigned>(__builtin_ctz(ends));
  pair.code = code;
  pair.value = std::string_view(d + v, e2 - v);
  pair.line = line_no_ + 1;
  std::size_t e = pos_ + e2;
  if (e < n && data_[e] == '\r') ++e;
  if (e < n && data_[e] == '\n') ++e;
  pos_ = e;
  line_no_ += 2;
  return true;
#else
  (void)pair;
  return false;
#endif
}

void DxfPairReader::note_damage(std::size_t line) {
  if (damaged_lines_ == 0) first_damaged_line_ = line;
  ++damaged_lines_;
}

namespace {
// Memory is given back in steps of this size, keeping as much behind the reading place: one
// large page, so that the tables, growing at the same time, are soon given back what went: on a
// busy machine memory freed a moment before comes back quicker than memory that has sat free.
constexpr std::size_t kGiveBackStep = 2u << 20;
}  // namespace

void DxfPairReader::GiveBackBehind(FileView* file) {
  file_ = file;
  give_back_at_ = pos_ + 2 * kGiveBackStep;
}

void DxfPairReader::give_back() {
  file_->Release(std::min(pos_ - kGiveBackStep, hold_));
  give_back_at_ = pos_ + kGiveBackStep;
}

bool DxfPairReader::Next(DxfPair& pair) {
  if (file_ && pos_ >= give_back_at_) give_back();
  if (pushed_) {
    pushed_ = false;
    pair = last_;
    return true;
  }
  std::size_t start_pos = pos_, start_line = line_no_;
  std::string_view line;
  int code = 0;
  if (two_lines_at_once(pair)) {
    last_ = pair;
    last_pos_ = start_pos;
    last_line_no_ = start_line;
    return true;
  }
  for (;;) {
    if (!read_line(line)) return false;
    if (DxfParseCode(line, code)) break;
    // Not a code: an empty line at the very end is no damage, anything else is.
    if (!(DxfTrim(line).empty() && pos_ >= data_.size())) note_damage(line_no_);
  }
  std::size_t code_line = line_no_;
  std::string_view value;
  if (!read_line(value)) {
    truncated_ = true;
    note_damage(code_line);
    return false;
  }
  pair.code = code;
  pair.value = value;
  pair.line = code_line;
  last_ = pair;
  last_pos_ = start_pos;
  last_line_no_ = start_line;
  return true;
}

void DxfPairReader::PushBack() { pushed_ = true; }

DxfPairReader::Mark DxfPairReader::Here() const {
  if (pushed_) return Mark{last_pos_, last_line_no_};
  return Mark{pos_, line_no_};
}

void DxfPairReader::Seek(Mark m) {
  pushed_ = false;
  pos_ = m.pos < data_.size() ? m.pos : data_.size();
  line_no_ = m.line;
  if (file_) {
    file_->Restore(pos_);  // what lay behind was given back: it is read again
    give_back_at_ = pos_ + 2 * kGiveBackStep;
  }
}

void DxfPairReader::MoveOn(Mark m, std::size_t hold) {
  pushed_ = false;
  pos_ = m.pos < data_.size() ? m.pos : data_.size();
  line_no_ = m.line;
  hold_ = hold;
  if (file_ && pos_ >= give_back_at_) give_back();
}

}  // namespace vn
