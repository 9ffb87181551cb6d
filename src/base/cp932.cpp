#include "base/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "base/utf8.h"

namespace vn {

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (opened()) iconv_close(cd_);
  }
  // False when iconv does not know one of the two encodings.
  bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts; on an invalid or unconvertible sequence writes `replacement` and skips `skip`
  // input bytes (for UTF-8 input the whole character).
  std::string run(std::string_view in, std::string_view replacement, bool utf8_input) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buf[1024];
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      const int error = errno;
      out.append(buf, dst - buf);
      if (r == static_cast<size_t>(-1)) {
        if (error == E2BIG) continue;
        // EILSEQ or EINVAL: replace one character and go on. UTF-8 input skips the whole
        // character, or one byte that is none (it must not take the bytes after it along), or
        // the sequence the end cut off.
        out.append(replacement);
        size_t skip = 1;
        if (utf8_input)
          skip = error == EINVAL ? left : DecodeUtf8(std::string_view(src, left), 0).length;
        src += skip;
        left -= skip;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    char* dst = buf;
    size_t room = sizeof buf;
    iconv(cd_, nullptr, nullptr, &dst, &room);
    out.append(buf, dst - buf);
    return out;
  }

 private:
  iconv_t cd_;
};

Converter& must_open(Converter& c, const char* to, const char* from) {
  if (!c.opened())
    throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  return c;
}

// One converter per direction and thread: iconv_open is costly and the program converts texts
// one record at a time.
Converter& to_cp932() {
  thread_local Converter c("CP932", "UTF-8");
  return must_open(c, "CP932", "UTF-8");
}
Converter& from_cp932() {
  thread_local Converter c("UTF-8", "CP932");
  return must_open(c, "UTF-8", "CP932");
}

bool is_ascii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  if (is_ascii(utf8)) return std::string(utf8);
  return to_cp932().run(utf8, "?", true);
}

std::string Cp932ToUtf8(std::string_view cp932) {
  if (is_ascii(cp932)) return std::string(cp932);
  return from_cp932().run(cp932, "\xEF\xBF\xBD", false);
}

bool ToUtf8From(const char* encoding, std::string_view in, std::string& out) {
  Converter c("UTF-8", encoding);
  if (!c.opened()) return false;
  out = c.run(in, "\xEF\xBF\xBD", false);
  return true;
}

int Cp932ByteLength(std::string_view utf8) {
  if (is_ascii(utf8)) return static_cast<int>(utf8.size());
  return static_cast<int>(Utf8ToCp932(utf8).size());
}

int Utf8CharCount(std::string_view utf8) {
  int n = 0;
  for (std::size_t i = 0; i < utf8.size(); i += DecodeUtf8(utf8, i).length) ++n;
  return n;
}

}  // namespace vn
