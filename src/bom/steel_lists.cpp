// The steel and parts lists of the bill of materials.
#include "bom/steel_lists.h"

#include <cmath>
#include <optional>

#include "base/numeric.h"
#include "nest/material_records.h"
#include "state/form1.h"

namespace vn {

constinit ZaiList KouzaiList(kKouzaiKindMax + 1);
std::uint8_t KouzaiListKazu = 0;
constinit ZaiList BuhinList(201);
std::int32_t BuhinListKazu = 0;
float KouzaiTeisyaku = 6000;

std::vector<ZaiListRecord>& ZaiList::entries() {
  if (!entries_) entries_ = std::make_unique<std::vector<ZaiListRecord>>(size_);
  return *entries_;
}

namespace {

// A number above 0, as the whole text reads.
bool positive_number(const std::string& s) {
  const std::optional<double> v = WholeNumber(s);
  return v && *v > 0;
}

bool in_steel_list(const ZaiRecord& r) {
  return !WholeNumber(r.Itaatsu) && positive_number(r.SunpouX) && positive_number(r.Kazu);
}

bool in_parts_list(const ZaiRecord& r) {
  return !WholeNumber(r.Itaatsu) && !WholeNumber(r.SunpouX) && positive_number(r.Kazu);
}

std::int32_t find_or_add(std::vector<ZaiListRecord>& list, std::int32_t last,
                         const std::string& key, std::int32_t& count) {
  for (std::int32_t n = 1; n <= last; ++n) {
    ZaiListRecord& e = list[static_cast<std::size_t>(n)];
    if (e.Meisyou == key) return n;
    if (e.Meisyou.empty()) {
      count = n;
      return n;
    }
  }
  return last + 1;
}

void place(TeisyakuBou& bar, const ZaiRecord& r, float len, float used) {
  const std::int32_t j = ++bar.BuhinSuu;
  bar.BuhinNagasa.resize(static_cast<std::size_t>(j) + 1, 0.0f);
  bar.BuhinBangou.resize(static_cast<std::size_t>(j) + 1);
  bar.BuhinBangou[static_cast<std::size_t>(j)] = r.BuhinBangou;
  bar.BuhinNagasa[static_cast<std::size_t>(j)] = len;
  bar.Nagasa = used;
}

}  // namespace

std::int32_t KouzaiListBangou(const std::string& key) {
  std::int32_t count = KouzaiListKazu;
  const std::int32_t n = find_or_add(KouzaiList.entries(), kKouzaiKindMax, key, count);
  KouzaiListKazu = static_cast<std::uint8_t>(count);
  return n;
}

std::int32_t BuhinListBangou(const std::string& key) {
  const std::int32_t n = find_or_add(BuhinList.entries(), kBuhinListMax, key, BuhinListKazu);
  return n > kBuhinListMax ? kBuhinListMax : n;
}

bool TeisyakuWaritsuke(std::int32_t record, std::int32_t kind) {
  const ZaiRecord& r = ZaiHyou[static_cast<std::size_t>(record)];
  ZaiListRecord& k = KouzaiList[static_cast<std::size_t>(kind)];
  const float L = KouzaiTeisyaku;
  const float len = static_cast<float>(WholeNumber(r.SunpouX).value_or(0));
  const std::int32_t q = ToInt32(WholeNumber(r.Kazu).value_or(0));
  bool all = true;
  for (std::int32_t p = 0; p < q; ++p) {
    if (len > L) {
      bool put = false;
      for (int s = 1; s <= kTeisyakuGaiMax && !put; ++s)
        if (k.TeisyakuGai[s] == 0) {
          k.TeisyakuGai[s] = len;
          ++k.TeisyakuGaiKazu;
          put = true;
        }
      all = all && put;
      continue;
    }
    int n = 1;
    for (; n <= kKouzaiBouMax; ++n) {
      TeisyakuBou& bar = k.Bou[n];
      const float s = len + bar.Nagasa + 4.0f;
      if (s < L) {
        place(bar, r, len, s);
        break;
      }
      // A piece that fills a bar by itself has no room for its cut: it takes the next empty
      // bar whole instead of being lost.
      if (bar.BuhinSuu == 0 && len + 4.0f >= L) {
        place(bar, r, len, L);
        break;
      }
    }
    if (n > kKouzaiBouMax) {
      all = false;
      continue;
    }
    if (k.BouKazu < n) k.BouKazu = static_cast<std::uint8_t>(n);
  }
  return all;
}

std::string KouzaiListSakusei(Form1& f) {
  KouzaiList.assign(kKouzaiKindMax + 1, ZaiListRecord{});
  KouzaiListKazu = 0;
  std::string left_kinds, left_pieces;
  for (std::int32_t i = 1; i <= f.NestPartKazu; ++i) {
    const ZaiRecord& r = ZaiHyou[static_cast<std::size_t>(i)];
    if (!in_steel_list(r)) continue;
    const std::string key = r.Itaatsu + "(" + r.Zaishitsu + ")";
    const std::int32_t k = KouzaiListBangou(key);
    if (k > kKouzaiKindMax) {
      left_kinds += " " + r.BuhinBangou + " " + key;
      continue;
    }
    KouzaiList[static_cast<std::size_t>(k)].Meisyou = key;
    KouzaiList[static_cast<std::size_t>(k)].Zaisitu = r.Zaishitsu;
    if (!TeisyakuWaritsuke(i, k)) left_pieces += " " + r.BuhinBangou + " " + key;
  }
  std::string note;
  if (!left_kinds.empty()) note += "鋼材リストは50種類まで。載せていない部品:" + left_kinds;
  if (!left_pieces.empty())
    note += (note.empty() ? "" : "\r\n") +
            std::string("定尺材か定尺外が50本を超え、載せていない部品:") + left_pieces;
  return note;
}

void KouzaiRiyouritu() {
  const float L = KouzaiTeisyaku;
  for (int k = 1; k <= KouzaiListKazu; ++k) {
    ZaiListRecord& e = KouzaiList[static_cast<std::size_t>(k)];
    if (e.BouKazu == 0) continue;
    float total = 0;
    for (int b = 1; b <= e.BouKazu; ++b) total += e.Bou[b].Nagasa;
    const float ratio = total / (static_cast<float>(e.BouKazu) * L) * 1000.0f;
    e.Riyouritu = std::floor(ratio) / 10.0f;
    e.GoukeiNagasa = std::floor(total);
  }
}

void BuhinListSakusei(Form1& f) {
  BuhinList.assign(201, ZaiListRecord{});
  BuhinListKazu = 0;
  for (std::int32_t i = 1; i <= f.NestPartKazu; ++i) {
    const ZaiRecord& r = ZaiHyou[static_cast<std::size_t>(i)];
    if (!in_parts_list(r)) continue;
    const std::string key = r.Hinmei + r.Itaatsu + "(" + r.Zaishitsu + ")" + r.SunpouX;
    ZaiListRecord& e = BuhinList[static_cast<std::size_t>(BuhinListBangou(key))];
    e.Meisyou = key;
    e.Zaisitu = r.Zaishitsu;
    e.Hinmei = r.Hinmei;
    e.Itaatu = r.Itaatsu;
    e.SunpouX = r.SunpouX;
    e.Suuryou = ToInt32(*WholeNumber(r.Kazu) + e.Suuryou);
  }
}

}  // namespace vn
