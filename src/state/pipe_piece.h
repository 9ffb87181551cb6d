// The working values of the pipe piece with two cut ends: the last computed piece's sizes and
// its two cut curves, kept for the print routines and for the elbow, which moves the curves
// between the computation and the drawing. The lists are sized by the piece's point count.
#pragma once

#include <cstdint>
#include <vector>

namespace vn {

struct DoukeiState {
  double DoukeiD = 0, DoukeiH = 0;    // outer diameter, length between the cut planes
  double DoukeiU2 = 0, DoukeiS2 = 0;  // inclinations of the first and second cut, radians
  double DoukeiS1 = 0;                // twist of the second cut, radians
  double DoukeiItaatu = 0;            // plate thickness
  double DoukeiTenkaiKei = 0;         // development diameter Dd
  std::int32_t DoukeiKazu = 0;        // intervals M round the circumference
  double DoukeiKakudoHaba = 0;        // angle step, radians
  double DoukeiXHaba = 0;             // x step of the pattern
  std::vector<double> DoukeiTakasa1, DoukeiTakasa2;  // raw heights of the two cut planes
  std::vector<double> DoukeiKiri1X, DoukeiKiri1Y;    // the first cut curve, drawing units
  std::vector<double> DoukeiKiri2X, DoukeiKiri2Y;    // the second cut curve
};

}  // namespace vn
