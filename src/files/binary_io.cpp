#include "files/binary_io.h"

#include "base/cp932.h"

namespace vn {

namespace {

bool is_ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::string to_cp932(std::string_view utf8) {
  // Plain ASCII is the same in both; skip the converter for it (most texts and font names).
  if (is_ascii(utf8)) return std::string(utf8);
  return Utf8ToCp932(utf8);
}

std::string to_utf8(std::string_view cp932) {
  if (is_ascii(cp932)) return std::string(cp932);
  return Cp932ToUtf8(cp932);
}

}  // namespace

std::size_t Cp932WholeCharPrefix(std::string_view cp932, std::size_t max_bytes) {
  std::size_t i = 0;
  while (i < cp932.size()) {
    std::size_t w = is_lead_byte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
    if (i + w > max_bytes || i + w > cp932.size()) break;
    i += w;
  }
  return i;
}

void ByteWriter::Cp932Bytes(std::string_view cp932) {
  std::size_t n = cp932.size();
  if (n > 0xFFFF) n = Cp932WholeCharPrefix(cp932, 0xFFFF);
  U16(static_cast<std::uint16_t>(n));
  Raw(cp932.data(), n);
}

void ByteWriter::Cp932String(std::string_view utf8) { Cp932Bytes(to_cp932(utf8)); }

void ByteWriter::FixedCp932(std::string_view utf8, int n) {
  if (n <= 0) return;
  std::string s = to_cp932(utf8);
  std::size_t keep = Cp932WholeCharPrefix(s, static_cast<std::size_t>(n));
  Raw(s.data(), keep);
  out_.append(static_cast<std::size_t>(n) - keep, ' ');
}

std::string ByteReader::Cp932Bytes() {
  std::uint16_t n = U16();
  if (!take(n)) return {};
  std::string s(reinterpret_cast<const char*>(p_ + pos_), n);
  pos_ += n;
  return s;
}

std::string ByteReader::Cp932String() { return to_utf8(Cp932Bytes()); }

std::string ByteReader::FixedCp932(int n) {
  if (n <= 0) return {};
  if (!take(static_cast<std::size_t>(n))) return {};
  std::string_view s(reinterpret_cast<const char*>(p_ + pos_), static_cast<std::size_t>(n));
  pos_ += static_cast<std::size_t>(n);
  return to_utf8(s);
}

}  // namespace vn
