// The state code every entity carries: what the entity is doing right now.
#pragma once

#include <cstdint>

namespace vn {

inline constexpr std::int32_t kJoutaiErased = 0;     // slot free until the compaction
inline constexpr std::int32_t kJoutaiPlain = 1;
inline constexpr std::int32_t kJoutaiSelected = 2;   // member of the selected set
inline constexpr std::int32_t kJoutaiNew = 3;        // stored since the last reset, or pending
inline constexpr std::int32_t kJoutaiLoop = 4;       // taken by the outline being traced
inline constexpr std::int32_t kJoutaiLoopDone = 5;   // finished outline; collected for NC/nesting
inline constexpr std::int32_t kJoutaiSetAside = 6;   // set aside while tracing inside a region
inline constexpr std::int32_t kJoutaiCopyWaiting = 7;  // multiple copy waiting to become a group
inline constexpr std::int32_t kGroopFirst = 10;      // group numbers 10..199
inline constexpr std::int32_t kGroopLast = 199;
inline constexpr std::int32_t kSunpouCodeBase = 200;  // 200 * kind + number, kinds 1..9
inline constexpr std::int32_t kGroopSelectedBase = 2000;  // 2000 + g: selected group member
inline constexpr std::int32_t kGroopNewBase = 3000;       // 3000 + g: new/pending group member
inline constexpr std::int32_t kBlockCodeBase = 5000;      // 5000 + n: projection of solid n

constexpr bool IsGroopCode(std::int32_t s) { return s >= kGroopFirst && s <= kGroopLast; }
// 200..1999: a line, arc or point that belongs to a dimension.
constexpr bool IsSunpouCode(std::int32_t s) { return s >= 200 && s <= 1999; }
constexpr bool IsGroopSelectedCode(std::int32_t s) { return s > 2000 && s < 3000; }
constexpr bool IsGroopNewCode(std::int32_t s) { return s > 3000 && s < 3200; }
constexpr bool IsBlockCode(std::int32_t s) { return s >= kBlockCodeBase; }

// Lines, circles and points are saved with codes 1..199; texts with every code above 0.
constexpr bool IsSavedEntityCode(std::int32_t s) { return s >= 1 && s <= 199; }
constexpr bool IsSavedTextCode(std::int32_t s) { return s > 0; }
// The entity pass of the full redraw draws codes 1..199 and 2001..4999.
constexpr bool IsDrawnByEntityPass(std::int32_t s) {
  return (s >= 1 && s <= 199) || (s >= 2001 && s <= 4999);
}

}  // namespace vn
