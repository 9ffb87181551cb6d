#include "nc/nc_start.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "outline/loop_orient.h"
#include "state/form1.h"

namespace vn {

namespace {

std::int32_t first_or_none(const Slots<std::int32_t>& list) {
  return list.Upper() >= 0 ? list[0] : 0;
}

bool is(const LoopRecord& e, std::uint8_t kind, std::int32_t index) {
  return index != 0 && e.Shurui == kind && e.Bangou == index;
}

}  // namespace

void NcKaishiHantei(Form1& f) {
  f.NcKaishiBangou = 0;
  const std::int32_t n = f.LoopKazu;
  if (n < 1) return;
  const std::int32_t line = first_or_none(f.Senhozon);
  const std::int32_t arc = first_or_none(f.Enhozon);
  if (f.LoopTojiFlag == LoopTojiFlag::Closed) {
    for (std::int32_t i = 0; i <= n - 1; ++i) {
      const LoopRecord& e = f.LoopGenzai[i];
      if (line != 0 ? is(e, kLoopLine, line) : is(e, kLoopArc, arc)) {
        f.NcKaishiBangou = static_cast<std::int16_t>(i);
        return;
      }
    }
    return;
  }
  if (n > 1) {
    const LoopRecord& last = f.LoopGenzai[n - 1];
    if (line != 0 ? is(last, kLoopLine, line) : is(last, kLoopArc, arc)) LoopGyakuJun(f);
    return;
  }
  double kx = 0, ky = 0;
  if (line != 0) {
    kx = f.SenhozonX[0];
    ky = f.SenhozonY[0];
  } else if (arc != 0) {
    kx = f.EnhozonX[0];
    ky = f.EnhozonY[0];
  } else {
    return;
  }
  LoopRecord& e = f.LoopGenzai[0];
  if (std::hypot(e.OwariX - kx, e.OwariY - ky) < std::hypot(e.HajimeX - kx, e.HajimeY - ky)) {
    std::swap(e.OwariX, e.HajimeX);
    std::swap(e.OwariY, e.HajimeY);
  }
}

void LoopGenzaiKaiten(Form1& f) {
  const std::int32_t n = f.LoopKazu, k = f.NcKaishiBangou;
  if (k <= 0 || k >= n) return;
  std::vector<LoopRecord> turned(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) turned[i] = f.LoopGenzai[(i + k) % n];
  for (std::int32_t i = 0; i < n; ++i) f.LoopGenzai[i] = turned[i];
}

void NcKaishiSet(Form1& f) {
  NcKaishiHantei(f);
  LoopGenzaiKaiten(f);
}

}  // namespace vn
