#include "base/sign_codes.h"

namespace vn {

std::string SignCodesToSigns(std::string_view text) {
  if (text.find("%%") == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '%' && i + 2 < text.size() && text[i + 1] == '%') {
      const char c = text[i + 2];
      const char* sign = c == 'c' || c == 'C'   ? "φ"
                         : c == 'd' || c == 'D' ? "°"
                         : c == 'p' || c == 'P' ? "±"
                         : c == '%'             ? "%"
                                                : nullptr;
      if (sign != nullptr) {
        out += sign;
        i += 3;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace vn
