#include "files/dxf/dxf_number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vn {

std::string DxfPlain(double v) {
  // A value that is not finite cannot be read back by anyone: write 0 instead.
  if (!std::isfinite(v) || v == 0) return "0";
  // The shortest digits that read back to this very double, in scientific form: [-]d[.ddd]e±X.
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t epos = s.find('e');
  const int exp = std::atoi(std::string(s.substr(epos + 1)).c_str());
  const bool neg = s[0] == '-';
  std::string d;  // the significant digits without the point
  for (char c : s.substr(neg ? 1 : 0, epos - (neg ? 1 : 0)))
    if (c != '.') d += c;
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  std::string out = neg ? "-" : "";
  const double mag = std::fabs(v);
  if (mag < 0.0001 || mag >= 1e15) {
    out += d[0];
    if (d.size() > 1) {
      out += '.';
      out.append(d, 1, std::string::npos);
    }
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    return out + eb;
  }
  if (exp >= 0) {
    const std::size_t whole = static_cast<std::size_t>(exp) + 1;
    out.append(d, 0, std::min(d.size(), whole));
    if (d.size() < whole) out.append(whole - d.size(), '0');
    if (d.size() > whole) {
      out += '.';
      out.append(d, whole, std::string::npos);
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-exp - 1), '0');
    out += d;
  }
  return out;
}

double DxfDimensionValue(double v) {
  if (!std::isfinite(v) || v == 0) return v;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.12g", v);
  return std::strtod(buf, nullptr);
}

std::string DxfReal(double v) {
  std::string s = DxfPlain(v);
  std::size_t e = s.find('E');
  if (e == std::string::npos) {
    if (s.find('.') == std::string::npos) s += ".0";
    return s;
  }
  if (s.find('.') == std::string::npos) s.insert(e, ".0");
  return s;
}

}  // namespace vn
