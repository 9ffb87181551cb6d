// The buffers through which the welding-symbol and rail dialogs hand their figure to the main
// window: lines, arcs and texts in preview pixels relative to the dialog's reference origin,
// y downwards; and the further values the welding-symbol dialog hands over with them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vn {

struct WelRecord {
  double x = 0, y = 0;    // line start; arc centre; upper left corner of a text
  double x2 = 0, y2 = 0;  // line end
  double r = 0;           // arc radius
  double kaishi = 0;      // arc start angle, degrees, counter-clockwise on the screen
  double shuuryou = 0;    // arc end angle
  std::string text;
};

struct WeldSymbolBuffers {
  // Each list holds its elements in entries 0..count-1 and a zeroed spare at index count.
  std::vector<WelRecord> WelSen{1}, WelEn{1}, WelMoji{1};
  std::int32_t WelSenKazu = 0, WelEnKazu = 0, WelMojiKazu = 0;
  std::string WelComent, WelComentU, WelComentD;  // tail, above and below the reference line
  double WelHaba = 0;     // reference origin to symbol origin, preview pixels
  double WelTakasaU = 0;  // right-hand extents of the symbol above and below the line
  double WelTakasaD = 0;
  std::int32_t WelMaruU = 0, WelMaruD = 0;  // heights of the depth circles; 0 none
  double WelMaruUX = 0, WelMaruUY = 0, WelMaruDX = 0, WelMaruDY = 0;
  double WelGentenX = 0, WelGentenY = 0;  // the welding dialog's reference origin, pixels
};

// The welding-symbol dialog's choices and texts, kept from one opening to the next for the whole
// run, and the shape tables that the welding-symbol and rail dialogs fill when they load (the
// rail dialog writes its profiles over the first twelve shapes).
struct WeldDialogState {
  std::uint8_t WelKeijouNo = 0;                   // two-sided shape, 0 none
  std::uint8_t WelKeijouNoU = 0;                  // upper shape, 37 none
  std::uint8_t WelKeijouNoD = 0;                  // lower shape, 37 none
  std::uint8_t WelMenNoU = 0, WelMenNoD = 0;      // surface contours 0..3
  std::uint8_t WelSiageNoU = 0, WelSiageNoD = 0;  // finish letters 0..3
  std::uint8_t WelGenbaNo = 0;                    // field-weld and all-round marks 0..3
  std::string WelRootU, WelKaisakiU, WelFukasaU;  // root gap, groove angle, depth above
  std::string WelRootD, WelKaisakiD, WelFukasaD;  // the same below
  double WelMaruUHozonX = 0, WelMaruUHozonY = 0;  // kept origins of the depth circles
  double WelMaruDHozonX = 0, WelMaruDHozonY = 0;

  std::array<std::string, 38> WelKeijou, WelMojiIchi;  // shape strings, text positions
  std::array<std::string, 4> WelMenKeijouU, WelMenKeijouD, WelMenKeijouSumiU,
      WelMenKeijouSumiD;                                      // surface contours
  std::array<std::string, 4> WelSiageU, WelSiageD, WelGenba;  // finish letters, marks
};

}  // namespace vn
