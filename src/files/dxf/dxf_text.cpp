#include "files/dxf/dxf_text.h"

#include <cctype>
#include <cstdint>

#include "base/cp932.h"
#include "base/sign_codes.h"
#include "base/utf8.h"
#include "files/dxf/dxf_pairs.h"

namespace vn {

namespace {

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// Release 2007 is AC1021; every later release has a higher number.
bool release_2007_or_later(std::string_view acadver) {
  std::string u = upper(acadver);
  while (!u.empty() && (u.back() == ' ' || u.back() == '\t')) u.pop_back();
  std::size_t b = u.find_first_not_of(" \t");
  if (b == std::string::npos || u.compare(b, 2, "AC") != 0) return false;
  int n = 0;
  std::size_t i = b + 2, digits = 0;
  for (; i < u.size() && std::isdigit(static_cast<unsigned char>(u[i])); ++i, ++digits)
    if (n < 100000) n = n * 10 + (u[i] - '0');
  return digits > 0 && n >= 1021;
}

bool is_plain_ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// \U+XXXX (four hexadecimal digits) becomes its character; everything else stays.
std::string decode_unicode_escapes(std::string_view s) {
  if (s.find("\\U+") == std::string_view::npos && s.find("\\u+") == std::string_view::npos)
    return std::string(s);
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '\\' && i + 7 <= s.size() && (s[i + 1] == 'U' || s[i + 1] == 'u') &&
        s[i + 2] == '+') {
      std::uint32_t cp = 0;
      bool ok = i + 7 <= s.size();
      for (int k = 0; ok && k < 4; ++k) {
        int d = hex_digit(s[i + 3 + k]);
        if (d < 0) ok = false;
        else cp = cp * 16 + static_cast<std::uint32_t>(d);
      }
      if (ok && !(cp >= 0xD800 && cp <= 0xDFFF)) {
        AppendUtf8(out, cp);
        i += 7;
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

std::string cp1252_to_utf8(std::string_view s) {
  // The 0x80..0x9F block of Windows-1252; unassigned bytes become U+FFFD.
  static const std::uint16_t k80[32] = {
      0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  std::string out;
  out.reserve(s.size() + 8);
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) out += ch;
    else if (c < 0xA0) AppendUtf8(out, k80[c - 0x80]);
    else AppendUtf8(out, c);
  }
  return out;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Each byte that is no part of a UTF-8 character becomes U+FFFD, so that the text stays valid
// inside the program.
std::string clean_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Char ch = DecodeUtf8(s, i);
    if (ch.valid) out.append(s.substr(i, ch.length));
    else out += kReplacement;
    i += ch.length;
  }
  return out;
}

// A code page iconv does not know: the text is taken as UTF-8 as far as it is.
std::string iconv_to_utf8(const std::string& from, std::string_view s) {
  std::string out;
  if (!ToUtf8From(from.c_str(), s, out)) return clean_utf8(s);
  return out;
}

std::size_t replacements(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t at = s.find(kReplacement); at != std::string_view::npos;
       at = s.find(kReplacement, at + kReplacement.size()))
    ++n;
  return n;
}

}  // namespace

DxfTextCodec DxfCodecFor(std::string_view acadver, std::string_view dwgcodepage) {
  DxfTextCodec c;
  if (release_2007_or_later(acadver)) {
    c.encoding = DxfEncoding::Utf8;
    return c;
  }
  std::string cp = upper(dwgcodepage);
  std::size_t b = cp.find_first_not_of(" \t");
  std::size_t e = cp.find_last_not_of(" \t");
  cp = b == std::string::npos ? std::string() : cp.substr(b, e - b + 1);
  if (cp.empty() || cp == "ANSI_932" || cp == "DOS932") {
    c.encoding = DxfEncoding::Cp932;
  } else if (cp == "ANSI_1252") {
    c.encoding = DxfEncoding::Cp1252;
  } else if (cp.rfind("ANSI_", 0) == 0 && cp.size() > 5 &&
             cp.find_first_not_of("0123456789", 5) == std::string::npos) {
    c.encoding = DxfEncoding::Other;
    c.iconv_name = "CP" + cp.substr(5);
  } else if (cp.rfind("DOS", 0) == 0 && cp.size() > 3 &&
             cp.find_first_not_of("0123456789", 3) == std::string::npos) {
    c.encoding = DxfEncoding::Other;
    c.iconv_name = "CP" + cp.substr(3);
  } else {
    // An unknown name: the Japanese code page the program is made for, as a guess.
    c.encoding = DxfEncoding::Cp932;
    c.guessed = true;
  }
  std::string probe;
  if (c.encoding == DxfEncoding::Other && !ToUtf8From(c.iconv_name.c_str(), "", probe)) {
    // A number of a code page iconv does not know: its texts are read as UTF-8, as a guess.
    c.encoding = DxfEncoding::Utf8;
    c.iconv_name.clear();
    c.guessed = true;
  }
  if (c.guessed) c.named = std::string(DxfTrim(dwgcodepage));
  return c;
}

std::string DxfCodecName(const DxfTextCodec& codec) {
  switch (codec.encoding) {
    case DxfEncoding::Cp932: return "CP932";
    case DxfEncoding::Cp1252: return "CP1252";
    case DxfEncoding::Utf8: return "UTF-8";
    case DxfEncoding::Other: return codec.iconv_name;
  }
  return "";
}

std::string DxfDecodeText(const DxfTextCodec& codec, std::string_view raw, bool* lost) {
  if (is_plain_ascii(raw)) return decode_unicode_escapes(raw);
  std::string u;
  switch (codec.encoding) {
    case DxfEncoding::Cp932: u = Cp932ToUtf8(raw); break;
    case DxfEncoding::Cp1252: u = cp1252_to_utf8(raw); break;
    case DxfEncoding::Utf8: u = clean_utf8(raw); break;
    case DxfEncoding::Other: u = iconv_to_utf8(codec.iconv_name, raw); break;
  }
  // A replacement sign the file did not hold itself (as a UTF-8 file may) stands for bytes
  // that were no character.
  if (lost != nullptr && (codec.guessed || replacements(u) > replacements(raw))) *lost = true;
  return decode_unicode_escapes(u);
}

std::string DxfEncodeText(std::string_view utf8) {
  if (is_plain_ascii(utf8)) return std::string(utf8);
  return Utf8ToCp932(utf8);
}

std::string DxfSignsToCodes(std::string_view utf8) {
  if (is_plain_ascii(utf8)) return std::string(utf8);
  static constexpr std::string_view kSigns[][2] = {
      {"φ", "%%c"}, {"⌀", "%%c"}, {"°", "%%d"}, {"±", "%%p"}};
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    bool replaced = false;
    for (const auto& [sign, code] : kSigns) {
      if (utf8.compare(i, sign.size(), sign) != 0) continue;
      out += code;
      i += sign.size();
      replaced = true;
      break;
    }
    if (!replaced) out += utf8[i++];
  }
  return out;
}

std::string DxfCodesToSigns(std::string_view text) { return SignCodesToSigns(text); }

}  // namespace vn
