// Constants shared by the commands: the fixed slots of the point-marker arrays and the reach of
// the lines drawn as infinite.
#pragma once

#include <cstdint>

namespace vn {

// Marker slots above the ones the clicks fill. 999 keeps the displacement by which the
// selected dimensions moved with a parallel copy; 1000 the free end of the segment band, and
// its flag set to kArcCentreArmed tells the arc command to draw the typed radius about the
// first point; 1001 the origin of the text placed last, which the text keys work from.
inline constexpr std::int32_t kSunpouIdouSlot = 999;
inline constexpr std::int32_t kBandEndSlot = 1000;
inline constexpr std::int32_t kLastTextMarkerSlot = 1001;
inline constexpr double kArcCentreArmed = 99.0;

// Half the length of a line drawn as infinite (horizontal, vertical and construction lines).
inline constexpr double kFar = 1000000;

}  // namespace vn
