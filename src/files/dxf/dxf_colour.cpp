#include "files/dxf/dxf_colour.h"

#include "base/color.h"
#include "state/form1.h"

namespace vn {

std::int32_t DxfForegroundColour(const Form1& f) { return f.HaikeiIro == kWhite ? kBlack : kWhite; }

std::int32_t DxfShownColour(const Form1& f, std::int32_t colour) {
  return colour == f.HaikeiIroL || colour == f.HaikeiIro ? DxfForegroundColour(f) : colour;
}

std::int32_t DxfLayerNumberColour(long c) {
  if (c >= 1 && c <= 7) return kNumberedColours[static_cast<std::size_t>(c)];
  if (c >= 11 && c <= 39) return kRed;
  if (c >= 40 && c <= 69) return kYellow;
  if (c >= 70 && c <= 109) return kGreen;
  if (c >= 110 && c <= 149) return kCyan;
  if (c >= 150 && c <= 184) return kBlue;
  if (c >= 185 && c <= 248) return kMagenta;
  return -1;
}

std::int32_t DxfLineColour(long v) {
  if (v >= 1 && v <= 7) return kNumberedColours[static_cast<std::size_t>(v)];
  if (v >= 8 && v <= 129) return kBlue;
  if (v == 150) return kLeaderIro;
  return kRed;
}

std::int32_t DxfArcColour(long v, std::int32_t current) {
  if (v >= 1 && v <= 7) return kNumberedColours[static_cast<std::size_t>(v)];
  if (v >= 8 && v <= 129) return kBlue;
  if (v == 130) return kRed;
  return current;
}

std::int32_t DxfPointColour(long v) {
  if (v >= 1 && v <= 7) return kNumberedColours[static_cast<std::size_t>(v)];
  if (v >= 8 && v <= 129) return kBlue;
  return kWhite;
}

std::int32_t DxfTextColour(long v) {
  return v >= 1 && v <= 7 ? kNumberedColours[static_cast<std::size_t>(v)] : kCyan;
}

}  // namespace vn
