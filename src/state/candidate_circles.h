// The candidate circles of the constructions with several answers, their tangent points, and
// the working points and results of the circle constructions.
#pragma once

#include <array>
#include <cstdint>

#include "state/slots.h"

namespace vn {

inline constexpr int kSetsuEnKouhoSlots = 11;

struct CandidateCircleState {
  // Slots 0..SetsuEnKouhoKazu - 1 hold the candidates; SetsuEnKouhoNo is the one shown.
  Slots<double> SetsuEnKouhoX = Slots<double>(kSetsuEnKouhoSlots);
  Slots<double> SetsuEnKouhoY = Slots<double>(kSetsuEnKouhoSlots);
  Slots<double> SetsuEnKouhoR = Slots<double>(kSetsuEnKouhoSlots);
  std::int32_t SetsuEnKouhoKazu = 0;
  std::int32_t SetsuEnKouhoNo = 0;
  // Colour (the current colour when the candidate was made), start and end angle per slot.
  Slots<double> SetsuEnKouhoIro = Slots<double>(kSetsuEnKouhoSlots);
  Slots<double> SetsuEnKouhoKaishi = Slots<double>(kSetsuEnKouhoSlots);
  Slots<double> SetsuEnKouhoShuuryou = Slots<double>(kSetsuEnKouhoSlots);
  // Tangent point k (0..2: on the first, second, third picked entity) of the candidate in slot
  // n, and the distance figure by which a producer chose its default.
  std::array<std::array<double, kSetsuEnKouhoSlots>, 3> SettenX{};
  std::array<std::array<double, kSetsuEnKouhoSlots>, 3> SettenY{};
  Slots<double> SettenKyori = Slots<double>(kSetsuEnKouhoSlots);

  // The perpendicular bisector's angle and intercept.
  double NitoubunKaku = 0;
  double NitoubunSeppen = 0;
  // The three points of the circle through three points.
  double SakuzuX1 = 0, SakuzuY1 = 0, SakuzuX2 = 0, SakuzuY2 = 0, SakuzuX3 = 0, SakuzuY3 = 0;
  // -1 when the arc through three points was refused, 0 when it was stored.
  std::int16_t SantenEnkoNG = 0;
};

}  // namespace vn
