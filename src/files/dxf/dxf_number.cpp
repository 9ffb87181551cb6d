#include "files/dxf/dxf_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/numeric.h"

namespace vn {

std::string DxfPlain(double v) {
  // A value that is not finite cannot be read back by anyone: write 0 instead.
  if (!std::isfinite(v)) return "0";
  std::string s = FormatGeneral(v);
  if (s == "-0") s = "0";
  return s;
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
