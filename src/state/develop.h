// What the development dialog leaves for the main window, and the figure-composition values
// kept between two uses of the composition menu.
#pragma once

#include <cstdint>
#include <memory>

#include "state/develop_params.h"
#include "state/pipe_piece.h"

namespace vn {

// The 3D window's colours (View3DIroMode): the solids' own, or one colour per block.
namespace View3DIroMode {
enum : std::int16_t { OwnColours = 0, BlockColours = -1 };
static_assert(OwnColours == 0 && BlockColours == -1);
}  // namespace View3DIroMode

struct Form2;

struct DevelopState : TenkaiParams, DoukeiState {
  double GouseiMageKaku = 0;         // composition bend angle in degrees; 90 from the first use
  std::uint8_t GouseiBlockKazu = 0;  // development blocks made by compositions since the menu
  // The composition's picks: the base line ([0], 0 while no base is chosen), the moving
  // figure's line of the second click ([1]), and the join point on the base edge.
  std::int32_t GouseiSen[2] = {0, 0};
  double GouseiTenX = 0, GouseiTenY = 0;
  // The 3D window (what it shows and its size are in the development parameters): its colour
  // mode (0 the solids' own colours) and the user's answer when it closes (-1 Y, 0 none).
  std::int16_t View3DIroMode = 0;
  std::int16_t View3DKotae = 0;
  // One-sheet development (the mode itself is IchimaiTenkaiMode); the bend allowance read from
  // its value box.
  double KyokushinRyou = 0;
  double IMTBunkatuSuu = 0;       // division count of the development
  std::int16_t IMTKegakiSuu = 0;  // marking-line count
  // The development dialog object, made at its first opening and kept for the whole run; it
  // brings its own deleter, so that this state needs none of its parts.
  std::unique_ptr<Form2, void (*)(Form2*)> Form2Dialog{nullptr, nullptr};
};

}  // namespace vn
