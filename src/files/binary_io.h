// Field-by-field little-endian encoding over a byte buffer, for the program's binary files.
// Every field is written at its exact width, never by copying a C++ struct, so the files read
// the same on every compiler and platform.
//
// The reader never reads past its buffer: a field that does not fit sets a sticky "truncated"
// flag and yields zero (or an empty text). A record reader reads all of its fields and then
// checks ok() once, so a damaged record is dropped whole.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vn {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "mixed-endian hosts are not supported");

namespace binary_io_detail {
template <typename T>
inline void store_le(char* dst, T v) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(dst, &v, sizeof v);
  } else {
    unsigned char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    for (std::size_t i = 0; i < sizeof v; ++i) dst[i] = static_cast<char>(b[sizeof v - 1 - i]);
  }
}
template <typename T>
inline T load_le(const unsigned char* src) {
  T v;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, src, sizeof v);
  } else {
    unsigned char b[sizeof v];
    for (std::size_t i = 0; i < sizeof v; ++i) b[i] = src[sizeof v - 1 - i];
    std::memcpy(&v, b, sizeof v);
  }
  return v;
}
}  // namespace binary_io_detail

// Appends fields to a byte string.
class ByteWriter {
 public:
  explicit ByteWriter(std::string& out) : out_(out) {}

  void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void I16(std::int16_t v) { put(v); }
  void U16(std::uint16_t v) { put(v); }
  void I32(std::int32_t v) { put(v); }
  void F32(float v) { put(v); }
  void F64(double v) { put(v); }
  void Raw(const void* data, std::size_t size) {
    out_.append(static_cast<const char*>(data), size);
  }

  // A variable-length text: uint16 byte count, then the text in CP932 (no terminator). A text
  // longer than 65,535 bytes is cut at the last whole character that fits.
  void Cp932String(std::string_view utf8);
  // The same for a text already in CP932.
  void Cp932Bytes(std::string_view cp932);
  // A fixed-length text of n bytes in CP932, cut at a whole character and padded with blanks.
  void FixedCp932(std::string_view utf8, int n);

  // Appends n bytes and returns where they start, for a caller that fills a run of fixed-width
  // fields in place (with binary_io_detail::store_le). Valid until the next append.
  char* Extend(std::size_t n) {
    std::size_t at = out_.size();
    out_.resize(at + n);
    return out_.data() + at;
  }

  std::size_t size() const { return out_.size(); }

 private:
  template <typename T>
  void put(T v) {
    std::size_t at = out_.size();
    out_.resize(at + sizeof v);
    binary_io_detail::store_le(out_.data() + at, v);
  }
  std::string& out_;
};

// Reads fields from a byte range it does not own.
class ByteReader {
 public:
  ByteReader(const void* data, std::size_t size)
      : p_(static_cast<const unsigned char*>(data)), size_(size) {}
  explicit ByteReader(std::string_view bytes) : ByteReader(bytes.data(), bytes.size()) {}

  std::uint8_t U8() { return get<std::uint8_t>(); }
  std::int16_t I16() { return get<std::int16_t>(); }
  std::uint16_t U16() { return get<std::uint16_t>(); }
  std::int32_t I32() { return get<std::int32_t>(); }
  float F32() { return get<float>(); }
  double F64() { return get<double>(); }

  // A variable-length CP932 text (uint16 byte count first), returned in UTF-8.
  std::string Cp932String();
  // The same, returned as the CP932 bytes.
  std::string Cp932Bytes();
  // A fixed-length CP932 text of n bytes, returned in UTF-8 with its padding kept.
  std::string FixedCp932(int n);
  // The next n bytes, passed over, for a caller that reads a run of fixed-width fields from
  // them (with binary_io_detail::load_le); null when fewer are left (nothing is marked then,
  // the caller reads field by field and meets the end as usual).
  const unsigned char* Take(std::size_t n) {
    if (truncated_ || size_ - pos_ < n) return nullptr;
    const unsigned char* at = p_ + pos_;
    pos_ += n;
    return at;
  }
  // The next n bytes without passing over them; null when fewer are left.
  const unsigned char* Ahead(std::size_t n) const {
    if (truncated_ || size_ - pos_ < n) return nullptr;
    return p_ + pos_;
  }
  // Passes over n bytes.
  void Skip(std::size_t n) {
    if (!take(n)) return;
    pos_ += n;
  }

  bool ok() const { return !truncated_; }
  bool AtEnd() const { return pos_ >= size_; }
  std::size_t Position() const { return pos_; }
  std::size_t Size() const { return size_; }
  std::size_t Remaining() const { return size_ - pos_; }

 private:
  // True when n more bytes are there; otherwise marks the reader truncated and moves it to the
  // end, so every later read fails too.
  bool take(std::size_t n) {
    if (truncated_) return false;
    if (size_ - pos_ < n) {
      truncated_ = true;
      pos_ = size_;
      return false;
    }
    return true;
  }
  template <typename T>
  T get() {
    if (!take(sizeof(T))) return T{};
    T v = binary_io_detail::load_le<T>(p_ + pos_);
    pos_ += sizeof(T);
    return v;
  }

  const unsigned char* p_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool truncated_ = false;
};

// The length of the longest prefix of a CP932 text, at most max_bytes long, that does not end
// inside a double-byte character.
std::size_t Cp932WholeCharPrefix(std::string_view cp932, std::size_t max_bytes);

}  // namespace vn
