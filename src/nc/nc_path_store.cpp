#include "nc/nc_path.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "nc/nc_program.h"
#include "outline/loop_trace.h"
#include "state/form1.h"

namespace vn {

namespace {

void empty_collectors(Form1& f) {
  LoopStoreEmpty(f, f.LoopStore, kLoopStoreSlots);
  f.LoopKosuu = 0;
  LoopStoreEmpty(f, f.MidoriLoopStore, kLoopStoreSlots);
  LoopStoreEmpty(f, f.MurasakiLoopStore, kMarkingStoreSlots);
  f.LoopStoreScratch.Empty(0);
  f.EnAnaList.Fresh(0);
  f.MurasakiEnList.Fresh(0);
  f.NcTenList.Fresh(0);
  EmptyHoleGroups(f);
}

template <class T>
void grow(Slots<T>& s, long long upper) {
  s.Redim(upper);
}

}  // namespace

void NcPathClear(Form1& f) {
  f.NcPathKosuu = 0;
  f.MurasakiEnKazu = 0;
  f.MidoriMaxKazu = 0;
  f.LoopMaxKazu = 0;
  f.MurasakiMaxKazu = 0;
  f.NcPathKazu = 0;
  f.NcAnaKeiKazu = 0;
  empty_collectors(f);
  // The traced loop goes with the stores: an empty list is an empty loop.
  LoopClear(f);
  for (Slots<double>* a : {&f.NcXSuuchi, &f.NcYSuuchi, &f.NcHankei, &f.NcKaishiKaku, &f.NcKakudo,
                           &f.NcShurui, &f.NcIdou})
    a->Fresh(0);
  f.NcPathByte.Fresh(0);
  for (Slots<std::string>* a : {&f.NcX, &f.NcY, &f.NcI, &f.NcJ}) a->Fresh(0);
  f.NcAnaBangou.Fresh(kHoleSizeSlots);
  f.NcGyou.Fresh(kNcLineSlots);
  f.NcAnaKei.Fresh(kHoleSizeSlots);
  f.NcAnaJouken.Fresh(kHoleSizeSlots);
}

void LoopStockClear(Form1& f) { empty_collectors(f); }

void NcPathReDim(Form1& f) {
  const long long n = f.NcPathKosuu;
  for (Slots<double>* a : {&f.NcXSuuchi, &f.NcYSuuchi, &f.NcHankei, &f.NcKaishiKaku, &f.NcKakudo,
                           &f.NcShurui, &f.NcIdou})
    grow(*a, n);
  // The hole codes and the line types also serve the hole-size table: never shrink them.
  if (f.NcAnaBangou.Upper() < n) grow(f.NcAnaBangou, n);
  if (f.NcPathByte.Upper() < n) grow(f.NcPathByte, n);
}

std::string NcWord(double w) {
  const long long v = static_cast<long long>(std::floor(w * 1000 + 0.5));
  const std::string digits = std::to_string(std::llabs(v));
  if (v < 0 && v > -1000) {
    std::string frac = std::string(3 - digits.size(), '0') + digits;
    while (frac.back() == '0') frac.pop_back();
    return "-0." + frac;
  }
  const std::string padded = "000" + digits;
  const long long whole = v / 1000;  // truncates toward zero; below -1 mm it carries the sign
  return std::to_string(whole) + "." + padded.substr(padded.size() - 3);
}

void NcPathMojiHenkan(Form1& f) {
  const long long n = static_cast<long long>(f.NcPathKazu);
  for (Slots<std::string>* a : {&f.NcX, &f.NcY, &f.NcI, &f.NcJ}) grow(*a, n < 0 ? 0 : n);
  if (f.NcPathByte.Upper() < n) grow(f.NcPathByte, n);
  for (long long k = 1; k <= n; ++k) {
    f.NcX[k] = NcWord(f.NcXSuuchi[k]);
    f.NcY[k] = NcWord(f.NcYSuuchi[k]);
    const double r = f.NcHankei[k];
    if (r != 0) {
      const double a = f.NcKaishiKaku[k];
      f.NcI[k] = NcWord(-r * std::cos(a));
      f.NcJ[k] = NcWord(-r * std::sin(a));
    }
  }
}

std::int32_t NcPathKazuOf(Form1& f) { return static_cast<std::int32_t>(f.NcPathKazu); }
std::string NcNamaeOf(Form1& f) { return f.NcNamae; }

}  // namespace vn
