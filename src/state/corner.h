// Working variables of the corner, groove, offset and trim commands: the entities a corner
// works on, the cut points of the last chamfer or lap corner, the offset distance and side, and
// the chamfer's pick order.
#pragma once

#include <cstdint>
#include <vector>

namespace vn {

// One element of an offset chain: where the chain enters and leaves it, its kind (1 line, 2 arc,
// 0 dropped) and its entity.
struct OffsetRecord {
  double HajimeX = 0, HajimeY = 0;
  double OwariX = 0, OwariY = 0;
  std::uint8_t Shurui = 0;
  std::int32_t Bangou = 0;
};

// The side of a relative circle offset (EnOffsetGawa): not yet decided by the direction point, or
// the copies grow outwards or shrink inwards.
namespace EnOffsetGawa {
enum : std::uint8_t { Undecided = 0, Grow = 1, Shrink = 2 };
static_assert(Undecided == 0 && Grow == 1 && Shrink == 2);
}  // namespace EnOffsetGawa

// The side of a chain's offset (OffsetGawa), seen along the chain: none chosen yet, right, left.
namespace OffsetGawa {
enum : std::int16_t { None = 0, Right = 1, Left = 2 };
static_assert(None == 0 && Right == 1 && Left == 2);
}  // namespace OffsetGawa

struct CornerState {
  // The two entities of the corner being made (lines, a line and a circle, two circles).
  std::int32_t SagyouNo1 = 0, SagyouNo2 = 0;
  std::int32_t SagyouSenNo2 = 0;
  std::int32_t SagyouEnNo1 = 0, SagyouEnNo2 = 0;
  // Cut points on the first and the second entity of the last chamfer, notch or lap corner.
  double KiriTen1X = 0, KiriTen1Y = 0;
  double KiriTen2X = 0, KiriTen2Y = 0;
  // Chamfer of a line and a circle: true when the circle was picked first.
  bool MentoriEnSaki = false;
  // Offsets: the distance, the direction point (last middle click), the side of a relative
  // circle offset (EnOffsetGawa) and the side of a chain (OffsetGawa).
  double OffsetRyou = 0;
  double OffsetHoukouX = 0, OffsetHoukouY = 0;
  std::uint8_t EnOffsetGawa = 0;
  std::int16_t OffsetGawa = 0;
  // The offset copies of a traced chain, in chain order, and how many remain after the dropped
  // ones are removed; the entity of the last joined element.
  std::vector<OffsetRecord> OffsetYouso;
  std::int32_t OffsetYousoKazu = 0;
  std::int32_t KoutenSaigoNo = 0;  // entity indices run past 32,767 in large drawings
  // The arc whose length is being changed.
  std::int32_t ShuseiEn = 0;
};

}  // namespace vn
