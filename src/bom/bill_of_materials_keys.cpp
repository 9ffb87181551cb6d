// The part numbers of the bill of materials: their pieces and order keys, the sort of the
// records with their figures, and the figures brought to one standard position.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/cp932.h"
#include "base/numeric.h"
#include "bom/bill_of_materials.h"
#include "nest/material_records.h"
#include "state/form1.h"

namespace vn {

float BangouSuuchi(const std::string& piece) {
  if (const std::optional<double> v = WholeNumber(piece)) return static_cast<float>(*v);
  // Letters count by their place in the alphabet, kana by their place in the Japanese code
  // page, where the katakana skip one code after ミ.
  const std::string code = Utf8ToCp932(piece);
  if (code.empty()) return 0;
  const unsigned c = static_cast<unsigned char>(code[0]);
  if (c >= 'A' && c <= 'Z') return static_cast<float>(c - 64);
  if (c >= 'a' && c <= 'z') return static_cast<float>(c - 96);
  if (code.size() < 2) return 0;
  const unsigned wide = (c << 8) | static_cast<unsigned char>(code[1]);
  if (wide >= 0x82A0 && wide <= 0x82F1) return static_cast<float>(wide - 0x829F);
  if (wide >= 0x8341 && wide <= 0x8393) return static_cast<float>(wide - 0x8340);
  return 0;
}

void ZaiBangouBunkai(Form1& f) {
  for (std::int32_t i = 1; i <= f.NestPartKazu; ++i) {
    ZaiRecord& r = ZaiHyou[static_cast<std::size_t>(i)];
    std::vector<std::string> pieces;
    if (!r.BuhinBangou.empty()) {
      std::size_t from = 0;
      for (;;) {
        const std::size_t at = r.BuhinBangou.find('-', from);
        pieces.push_back(r.BuhinBangou.substr(from, at == std::string::npos ? at : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
      }
    }
    for (std::size_t d = 0; d < pieces.size() && d < 4; ++d) {
      r.BuhinBubun[d] = pieces[d].empty() ? "0" : pieces[d];
      r.BuhinKey[d] = BangouSuuchi(r.BuhinBubun[d]);
    }
    const long double key = static_cast<long double>(r.BuhinKey[0]) * 100000000.0L +
                            static_cast<long double>(r.BuhinKey[1]) * 100000.0L +
                            static_cast<long double>(r.BuhinKey[2]) * 100.0L +
                            static_cast<long double>(r.BuhinKey[3]);
    r.SortKey = FormatGeneral(static_cast<double>(key));
  }
}

void ZaiHyouNarabekae(Form1& f) {
  const std::int32_t n = f.NestPartKazu;
  const long long top = f.NestPartTable.PointUpper();
  for (std::int32_t i = 1; i < n; ++i)
    for (std::int32_t j = i + 1; j <= n; ++j) {
      ZaiRecord& a = ZaiHyou[static_cast<std::size_t>(i)];
      ZaiRecord& b = ZaiHyou[static_cast<std::size_t>(j)];
      if (!(WholeNumber(a.SortKey).value_or(0) > WholeNumber(b.SortKey).value_or(0))) continue;
      std::swap(a, b);
      const long long ci = f.NestPartTable(i - 1, 0).BuhinTenKazu;
      const long long cj = f.NestPartTable(j - 1, 0).BuhinTenKazu;
      const long long last = std::min(top, std::max({ci, cj, 0LL}));
      for (long long k = 0; k <= last; ++k)
        std::swap(f.NestPartTable(i - 1, k), f.NestPartTable(j - 1, k));
    }
}

void ZaiZukeiSeiki(Form1& f) {
  const double theta = static_cast<float>(kHalfPi);
  const double c = std::cos(theta), s = std::sin(theta);
  for (std::int32_t k = 0; k < f.NestPartKazu; ++k) {
    NestPart& head = f.NestPartTable(k, 0);
    const float w = std::fabs(head.Xmax - head.Xmin);
    const float h = std::fabs(head.Ymax - head.Ymin);
    const float x0 = head.Xmin, y0 = head.Ymin, ytop = head.Ymax;
    const long long last = std::min<long long>(head.BuhinTenKazu, f.NestPartTable.PointUpper());
    const bool turn = h >= w;
    head.Xmax = turn ? h : w;
    head.Ymax = turn ? w : h;
    for (long long p = 0; p <= last; ++p) {
      NestPart& pt = f.NestPartTable(k, p);
      if (turn) {
        const double dx = static_cast<double>(pt.X) - x0, dy = static_cast<double>(pt.Y) - y0;
        pt.X = static_cast<float>(c * dx + s * dy);
        pt.Y = static_cast<float>(-s * dx + c * dy);
      } else {
        pt.X -= x0;
        pt.Y -= ytop;
      }
    }
  }
}

}  // namespace vn
