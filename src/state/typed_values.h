// The scratch values the value boxes hand to the armed command: the evaluated value of the box
// that took Enter, the base point of the two-point line commands, the scratch point a typed point
// passes through, and the angles and sizes the figure builders read.
#pragma once

#include <cstdint>
#include <vector>

#include <string>
#include <variant>

namespace vn {

// The value a box's text passes through: empty, the text as typed, the whole number 0, or a
// double. After evaluation it holds a double, or the integer 0, or, when the text could not be
// evaluated, the text unchanged.
using FormulaValue = std::variant<std::monostate, std::string, std::int16_t, double>;

struct TypedValueState {
  // The number (1..10) of the value box that had the focus, 0 none.
  float TextFocusNo = 0;
  FormulaValue SuusikiKekka;              // the box text, evaluated in place on Enter
  double KijunTenX = 0, KijunTenY = 0;    // base point; every marked point becomes it
  double SagyouTenX = 0, SagyouTenY = 0;  // a typed point before it is marked or used
  double NagasaSenKakudo = 0;             // direction (degrees) of the line of typed length
  double ZukeiKakudo = 0;  // figure angle (degrees): ellipse axis, flange, grid, snaps
  double FrangiPCD = 0;    // pitch-circle diameter of the flange holes
  // Rectangle candidates: entry 0 the clicked origin, then candidate n at entries 5n..5n+4
  // (x, y, z each); shared with the 3D point commands.
  std::vector<double> Pick3DTen;
  std::int32_t KijunSen = 0;       // reference line of the parallel and perpendicular lines
  std::int32_t EnKouhoBangou = 0;  // the circle handed to the tangent line routines
  double DaenChoujiku = 0, DaenTanjiku = 0;        // full major and minor axis of the typed ellipse
  double DaenBunkatsu = 0;                         // division count of the ellipse
  float DaenKaishiKaku = 0, DaenShuuryouKaku = 0;  // start and end parameter, radians
};

}  // namespace vn
