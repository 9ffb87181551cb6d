// Colours are 32-bit RGB values with red in the low byte.
#pragma once

#include <array>
#include <cstdint>

namespace vn {

constexpr std::int32_t Rgb(int r, int g, int b) {
  return static_cast<std::int32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(std::int32_t c) { return c & 0xFF; }
constexpr int GreenOf(std::int32_t c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(std::int32_t c) { return (c >> 16) & 0xFF; }

inline constexpr std::int32_t kBlack = Rgb(0, 0, 0);
inline constexpr std::int32_t kWhite = Rgb(255, 255, 255);
inline constexpr std::int32_t kRed = Rgb(255, 0, 0);
inline constexpr std::int32_t kGreen = Rgb(0, 255, 0);
inline constexpr std::int32_t kBlue = Rgb(0, 0, 255);
inline constexpr std::int32_t kYellow = Rgb(255, 255, 0);
inline constexpr std::int32_t kCyan = Rgb(0, 255, 255);
inline constexpr std::int32_t kMagenta = Rgb(255, 0, 255);

// The colours of the colour numbers: black at 0, then 1 red, 2 yellow, 3 green, 4 cyan, 5 blue,
// 6 magenta and 7 white, the order of the pen colours and of the DXF colour numbers 1..7.
inline constexpr std::array<std::int32_t, 8> kNumberedColours = {kBlack, kRed,  kYellow,  kGreen,
                                                                 kCyan,  kBlue, kMagenta, kWhite};
static_assert(kNumberedColours[0] == 0x000000 && kNumberedColours[1] == 0x0000FF &&
              kNumberedColours[2] == 0x00FFFF && kNumberedColours[3] == 0x00FF00 &&
              kNumberedColours[4] == 0xFFFF00 && kNumberedColours[5] == 0xFF0000 &&
              kNumberedColours[6] == 0xFF00FF && kNumberedColours[7] == 0xFFFFFF);

// The marks of the 3D work area: the red of a clicked or candidate point, and the pink of the
// axis labels and of selected points.
inline constexpr std::int32_t kMarkRed = Rgb(255, 16, 16);
inline constexpr std::int32_t kMarkPink = Rgb(255, 85, 136);
static_assert(kMarkRed == 1052927 && kMarkPink == 8934911);

// Back colours of the command buttons: the system face, and the face of an armed button.
inline constexpr std::int32_t kButtonFace = 0xF0F0F0;
inline constexpr std::int32_t kArmedButtonColour = 0xFFFFC0;

}  // namespace vn
