#include "model/dimension_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/numeric.h"
#include "state/dimension_table.h"
#include "model/stores.h"
#include "state/kinds.h"

namespace vn {

std::string SunpouSingleText(float v) {
  if (v == 0 || !std::isfinite(v)) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(v));
  // buf: [-]d.dddddde[+-]xx
  std::string s(buf);
  const bool neg = s[0] == '-';
  if (neg) s.erase(0, 1);
  const auto epos = s.find('e');
  const int exp10 = std::atoi(s.c_str() + epos + 1);
  std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);  // 7 digits
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (exp10 >= 0) {
    const auto int_len = static_cast<std::size_t>(exp10) + 1;
    if (digits.size() <= int_len) {
      out = digits + std::string(int_len - digits.size(), '0');
    } else {
      out = digits.substr(0, int_len) + "." + digits.substr(int_len);
    }
  } else {
    out = "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
  }
  return neg ? "-" + out : out;
}

std::string with_decimals(std::string t, int k) {
  const auto dot = t.find('.');
  if (dot == std::string::npos) {
    t += std::string(".000000").substr(0, static_cast<std::size_t>(k) + 1);
  } else {
    const std::string decimals = t.substr(dot + 1) + "000000";
    t = t.substr(0, dot + 1) + decimals.substr(0, static_cast<std::size_t>(k));
  }
  return t;
}

std::string SunpouKetaText(float v, int k) {
  std::string t = with_decimals(SunpouSingleText(v), k);
  if (k == 0) t = t.substr(0, t.find('.'));
  return t;
}

std::string SunpouHyoujiMoji(const SunpouRecord& d, int kind, int decimals, float value) {
  std::string t = SunpouKetaText(value, decimals);
  if (kind == SunpouShurui::Angle) t += "°";
  else if (kind == SunpouShurui::Diameter) t = "φ" + t;
  else if (kind == SunpouShurui::Radius) t = "R" + t;
  const auto comma = d.Moji.find(',');
  if (comma == std::string::npos) return t + d.Moji;
  std::string after = d.Moji.substr(comma + 1);
  const auto next = after.find(',');
  if (next != std::string::npos) after.resize(next);
  return d.Moji.substr(0, comma) + t + after;
}

int SunpouHyoujiKeta(const SunpouRecord& d, int kind) {
  int k = static_cast<int>(std::lround(d.P7.X)) - 1;
  if (kind == SunpouShurui::Angle && k < 3) k = d.ChiMoji.find('.') != std::string::npos ? 3 : 1;
  if (k < 0) k = 0;
  if (k > 5) k = 5;
  return k;
}

float SunpouHyoujiChi(const SunpouRecord& d, int decimals) {
  const float scale = static_cast<float>(std::pow(10.0, decimals));
  const float v = static_cast<float>(LeadingNumber(d.ChiMoji));
  return static_cast<float>(std::floor(static_cast<double>(scale) * v + 0.5) / scale);
}

bool SunpouKousaAri(const SunpouRecord& d) {
  return SunpouKousaMoji(d.P8.X) != SunpouKousaMoji(d.P8.Y);
}

double SunpouKousaKyori(int kind, const std::string& last_text, double h) {
  const double div = kind == SunpouShurui::ArcLength  ? 1
                     : kind == SunpouShurui::Diameter ? 2.5
                     : kind == SunpouShurui::Radius   ? 10
                                                      : 4;
  return static_cast<double>(MojiByteSu(last_text)) * h / div;
}

bool SunpouMojiHanten(std::int32_t whole_degrees) {
  return whole_degrees > 110 && whole_degrees < 300;
}

std::string SunpouKousaMoji(double v) {
  if (v > 0) return "+" + FormatGeneral(std::fabs(v));
  if (v == 0) return "0";
  return "-" + FormatGeneral(std::fabs(v));
}

}  // namespace vn
