// The steel list (pieces cut from standard bars, first fit with a 4 mm cut per piece, grouped by
// section and material) and the parts list (bought items added up by name, section, material
// and size), both built from the sorted material records ZaiHyou 1..NestPartKazu.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vn {

struct Form1;

// One standard bar of a steel kind: its pieces 1..BuhinSuu (element 0 unused).
struct TeisyakuBou {
  float Nagasa = 0;  // used length: the pieces plus 4 mm each
  std::vector<float> BuhinNagasa{0.0f};
  std::int32_t BuhinSuu = 0;
  std::vector<std::string> BuhinBangou{std::string()};
};

inline constexpr int kKouzaiKindMax = 50;
inline constexpr int kKouzaiBouMax = 50;
inline constexpr int kTeisyakuGaiMax = 50;
inline constexpr int kBuhinListMax = 190;

// One entry of either list.
struct ZaiListRecord {
  TeisyakuBou Bou[kKouzaiBouMax + 1];           // bars 1..BouKazu (steel list)
  float Riyouritu = 0;                          // yield in per cent, one decimal (steel list)
  float TeisyakuGai[kTeisyakuGaiMax + 1] = {};  // pieces longer than a bar, slots 1..50
  std::uint8_t BouKazu = 0;
  std::uint8_t TeisyakuGaiKazu = 0;
  std::string Meisyou;  // the entry's key, and the kind's printed name
  std::string Zaisitu;
  std::int32_t Suuryou = 0;  // quantity added up (parts list)
  float GoukeiNagasa = 0;    // total used length, whole mm (steel list)
  std::string SunpouX;
  std::string Itaatu;
  std::string Hinmei;
};

// A list of entries 0..size-1, made on its first use: each entry holds dozens of small vectors,
// so a run that never makes a bill of materials should not pay for building them at start.
class ZaiList {
 public:
  constexpr explicit ZaiList(std::size_t size) : size_(size) {}
  ZaiListRecord& operator[](std::size_t i) { return entries()[i]; }
  void assign(std::size_t size, const ZaiListRecord& entry) { entries().assign(size, entry); }
  std::vector<ZaiListRecord>& entries();

 private:
  std::size_t size_;
  std::unique_ptr<std::vector<ZaiListRecord>> entries_;
};

// The lists, entries 1..count; the standard bar length in mm.
extern ZaiList KouzaiList;  // 0..50
extern std::uint8_t KouzaiListKazu;
extern ZaiList BuhinList;  // 0..200
extern std::int32_t BuhinListKazu;
extern float KouzaiTeisyaku;

// The steel list made afresh with its cutting plans. What the list cannot hold (a 51st kind, a
// 51st bar of a kind, a 51st over-length piece) is left out of it, and the result names those
// parts, one line each (empty when everything was placed).
std::string KouzaiListSakusei(Form1& f);
// The yield and the total used length of every kind with bars.
void KouzaiRiyouritu();
// The parts list made afresh.
void BuhinListSakusei(Form1& f);

// The entry of a key, added when new: 1..50 (51 when all 50 are other keys'), and 1..190.
std::int32_t KouzaiListBangou(const std::string& key);
std::int32_t BuhinListBangou(const std::string& key);

// The pieces of record `record` placed on the bars of kind `kind`. A piece too long for an
// empty bar with its cut but not longer than the bar gets a bar of its own, used to its end.
// False when a piece found no bar or no over-length slot.
bool TeisyakuWaritsuke(std::int32_t record, std::int32_t kind);

}  // namespace vn
