// The state code every entity carries: what the entity is doing right now.
#pragma once

#include <cstdint>

namespace vn {

inline constexpr std::int32_t kJoutaiErased = 0;  // slot free until the compaction
inline constexpr std::int32_t kJoutaiPlain = 1;
inline constexpr std::int32_t kJoutaiSelected = 2;     // member of the selected set
inline constexpr std::int32_t kJoutaiNew = 3;          // stored since the last reset, or pending
inline constexpr std::int32_t kJoutaiLoop = 4;         // taken by the outline being traced
inline constexpr std::int32_t kJoutaiLoopDone = 5;     // finished outline; collected for NC/nesting
inline constexpr std::int32_t kJoutaiSetAside = 6;     // set aside while tracing inside a region
inline constexpr std::int32_t kJoutaiCopyWaiting = 7;  // multiple copy waiting to become a group
inline constexpr std::int32_t kGroopFirst = 10;        // group numbers 10..199
inline constexpr std::int32_t kGroopLast = 199;
inline constexpr std::int32_t kSunpouCodeBase = 200;  // 200 * kind + number, kinds 1..9
inline constexpr std::int32_t kSunpouCodeLast = 1999;
inline constexpr std::int32_t kGroopSelectedBase = 2000;  // 2000 + g: selected group member
inline constexpr std::int32_t kGroopNewBase = 3000;       // 3000 + g: new/pending group member
inline constexpr std::int32_t kGroopNewEnd = 3200;        // first code past the pending members
inline constexpr std::int32_t kBlockCodeBase = 5000;      // 5000 + n: projection of solid n

constexpr bool IsGroopCode(std::int32_t s) { return s >= kGroopFirst && s <= kGroopLast; }
// 200..1999: a line, arc or point that belongs to a dimension.
constexpr bool IsSunpouCode(std::int32_t s) { return s >= kSunpouCodeBase && s <= kSunpouCodeLast; }
constexpr bool IsGroopSelectedCode(std::int32_t s) {
  return s > kGroopSelectedBase && s < kGroopNewBase;
}
constexpr bool IsGroopNewCode(std::int32_t s) { return s > kGroopNewBase && s < kGroopNewEnd; }
constexpr bool IsBlockCode(std::int32_t s) { return s >= kBlockCodeBase; }

// Lines, circles and points are saved with codes 1..199; texts with every code above 0.
constexpr bool IsSavedEntityCode(std::int32_t s) { return s >= kJoutaiPlain && s <= kGroopLast; }
constexpr bool IsSavedTextCode(std::int32_t s) { return s > kJoutaiErased; }
// The entity pass of the full redraw draws codes 1..199 and 2001..4999.
constexpr bool IsDrawnByEntityPass(std::int32_t s) {
  return IsSavedEntityCode(s) || (s > kGroopSelectedBase && s < kBlockCodeBase);
}

// A plain entity or a member of a group: what a click may pick as it stands.
constexpr bool IsPlainOrGroopCode(std::int32_t s) { return s == kJoutaiPlain || IsGroopCode(s); }

}  // namespace vn
