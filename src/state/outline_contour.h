// The outline contour: one array of points shared by the one-sheet development, the eccentric
// cone's development and nesting, with the depth candidates and bend texts of the one-sheet
// development and the extents of the contour's depth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/slots.h"

namespace vn {

// One point of the contour. In the one-sheet development X is the shared x of the two views, Y
// the height (front-view y) and Z the depth (plan-view y, 0 while undetermined). The two line
// type and colour pairs are those of the elements that leave and arrive at the point.
struct GaikeiRecord {
  double X = 0;
  double Y = 0;
  double Z = 0;
  std::uint8_t TsugiSenshu = 0;
  std::uint8_t MaeSenshu = 0;
  double TsugiIro = 0;
  double MaeIro = 0;
  std::int32_t SenBangou = 0;  // bend-line end number from 1; 0 none
};

struct OutlineContourState {
  // Records 0..ImtoKazu are the contour; record ImtoKazu repeats record 0.
  Slots<GaikeiRecord> ImtoTen;
  std::int32_t ImtoKazu = 0;
  // The last bend-line end number given out.
  std::int32_t GaikeiSenBangou = 0;
  // Depth candidates of the point being examined, entries 1..ZKouhoKazu (grown as needed).
  std::vector<double> ZKouhoY;
  std::vector<std::uint8_t> ZKouhoSenshu;
  std::vector<double> ZKouhoIro;
  std::int32_t ZKouhoKazu = 0;
  double GaikeiZKekka = 0;  // the depth found; 0 undetermined
  // The bend angle of bend line n as text, entry n (entry 0 unused); empty when not listed.
  std::vector<std::string> MageKakudoMoji;
  // Depth extents of the contour, as its x and y extents go to HaniXmax .. HaniYmin.
  double HaniZmax = 0;
  double HaniZmin = 0;
};

}  // namespace vn
