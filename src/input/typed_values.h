// The scratch values the value boxes hand to the armed command: the evaluated value of the box
// that took Enter, the base point of the two-point line commands, the scratch point a typed point
// passes through, and the angles and sizes the figure builders read.
#pragma once

#include <vector>

#include "input/formula.h"

namespace vn {

struct TypedValueState {
  FormulaValue SuusikiKekka;             // the box text, evaluated in place on Enter
  double KijunTenX = 0, KijunTenY = 0;   // base point; every marked point becomes it
  double SagyouTenX = 0, SagyouTenY = 0; // a typed point before it is marked or used
  double NagasaSenKakudo = 0;            // direction (degrees) of the line of typed length
  double ZukeiKakudo = 0;                // figure angle (degrees): ellipse axis, flange, grid, snaps
  double FrangiPCD = 0;                  // pitch-circle diameter of the flange holes
  std::int32_t EnKouhoBangou = 0;        // the circle the line of typed length touches
  // Rectangle candidates: entry 0 the clicked origin, then candidate n at entries 5n..5n+4
  // (x, y, z each); shared with the 3D point commands.
  std::vector<double> Pick3DTen;
};

}  // namespace vn
