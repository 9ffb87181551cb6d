// State of the closed-outline work: the chain being traced, the extremes the orientation reads,
// the point test's answer and the results of the last measurement.
#pragma once

#include <cstdint>
#include <vector>

#include "state/loop_element.h"
#include "state/slots.h"

namespace vn {

// Whether the outline's extreme x lies inside an arc (LoopXmaxEnFlag, LoopXminEnFlag).
namespace LoopEnFlag {
enum : std::int16_t { AtElementEnd = 0, InsideArc = -1 };
static_assert(AtElementEnd == 0 && InsideArc == -1);
}  // namespace LoopEnFlag

// Whether the traced outline closes (LoopTojiFlag).
namespace LoopTojiFlag {
enum : std::uint8_t {
  Open = 0,       // an open chain
  Closed = 1,     // closed back on its first element
  OpenTaken = 2,  // an open chain the offset and solid commands take as it stands
};
static_assert(Open == 0 && Closed == 1 && OpenTaken == 2);
}  // namespace LoopTojiFlag

struct OutlineState {
  // The current traced outline: elements 1..LoopKazu in traversal order, and whether it closes
  // (0 an open chain, 1 closed back on its first element, 2 an open chain the offset and solid
  // commands take as it stands).
  Slots<LoopElement> LoopGenzai;
  std::int32_t LoopKazu = 0;
  std::uint8_t LoopTojiFlag = 0;

  // The chain being traced: its first point and its current free end.
  double LoopHajimeX = 0, LoopHajimeY = 0;
  double LoopOwariX = 0, LoopOwariY = 0;
  std::int32_t LoopTsuikaFlag = 0;  // 1 when the last colour-bound step appended an element
  std::int32_t LoopHakkenFlag = 0;  // the same for the colour-blind chain step

  // Positions of the elements holding the x maximum and minimum, and whether that extreme lies
  // inside an arc (-1) rather than at an element end (0); also the rotation counts.
  std::int32_t LoopKaishiYouso = 0;
  std::int16_t LoopKaishiYousoTokei = 0;
  std::int16_t LoopXmaxEnFlag = 0, LoopXminEnFlag = 0;

  // The four-ray point test: in how many directions the outline was met.
  std::uint8_t KousaHoukouSu = 0;
  // Circle whose scan-line crossings are being examined.
  std::int32_t KoutenEnBangou = 0;

  // The last measurement: area (mm2 while computing, cm2 after the report), centroid (mm),
  // distances from the centroid to the top and bottom (cm), second moment (cm4).
  double Menseki = 0;
  double JuusinX = 0, JuusinY = 0;
  double UeKyori = 0, ShitaKyori = 0;
  double NijiMoment = 0;
  // Holes of the last measurement: area (mm2), centroid (mm), own second moment (cm4).
  std::vector<double> AnaMenseki, AnaJuusinX, AnaJuusinY, AnaMoment;
  // The holes the part pick found inside the measured figure: green full circles and the
  // elements of closed green loops.
  std::vector<std::int32_t> MensekiAnaEn;
  std::vector<std::vector<LoopRecord>> MensekiAnaLoop;
};

}  // namespace vn
