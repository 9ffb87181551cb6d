// The pen variables through which the stores and many commands pass their values, the drawn
// flags of the primitives, the current-text variables and the result variables of the shared
// geometry routines.
#pragma once

#include <cstdint>
#include <string>

#include "state/slots.h"

namespace vn {

// The next line stored is a construction line (MugenSenFlag).
namespace MugenSenFlag {
enum : std::int16_t { Ordinary = 0, Construction = 1 };
static_assert(Ordinary == 0 && Construction == 1);
}  // namespace MugenSenFlag

// The drawn flags of the primitives (SenPrintFlag, EnPrintFlag, TenPrintFlag, MojiPrintFlag).
namespace PrintFlag {
enum : std::int16_t { NotDrawn = 0, Drew = -1 };
static_assert(NotDrawn == 0 && Drew == -1);
}  // namespace PrintFlag

struct PenState {
  double PenX1 = 0, PenY1 = 0, PenX2 = 0, PenY2 = 0;  // ends of a line
  std::int16_t MugenSenFlag = 0;  // 1 when the next line stored is a construction line
  double PenCX = 0, PenCY = 0;    // centre of a circle; position of a point
  double PenR = 0;
  double PenKaishiKaku = 0;       // start angle, degrees
  double PenShuuryouKaku = 0;     // end angle, degrees
  double PenZentaiKaku = 0;       // seam of a full circle, degrees (shared scratch too)
  double PenSX = 0, PenSY = 0;    // start point of the arc stored last
  double PenEX = 0, PenEY = 0;    // end point of the arc stored last
  std::int32_t PenIro = 0;        // colour
  std::uint8_t PenSenshu = 0;     // line type wanted by the caller in the pen modes
  std::uint8_t PrintSenshu = 0;   // line type handed to the primitives
  std::uint8_t EnkoSenshu = 0;    // line type of the circle and arc primitive
  std::uint8_t GenzaiSenshu = 0;  // the current line type (the canvas draw style)
  double SenPrintKakudo = 0;      // direction of the line drawn last, radians
  double SenPrintX1 = 0, SenPrintY1 = 0, SenPrintX2 = 0, SenPrintY2 = 0;  // line being drawn
  double PixelHidari = 0;  // left edge of the view, for the device mapping
  double PixelUe = 0;      // top edge of the view
  // Start and end point of the circle or arc drawn last, rounded to 15 significant digits.
  double EnPrintSX = 0, EnPrintSY = 0, EnPrintEX = 0, EnPrintEY = 0;
  std::int32_t StockNo = 0;  // index of the entity stored last
  std::int32_t ZukeiNo = 0;  // entity handed to single-entity routines; also a loop index

  // Drawn flags: cleared by each primitive on entry, -1 (PrintFlag::Drew) when it drew.
  std::int16_t SenPrintFlag = 0;
  std::int16_t EnPrintFlag = 0;
  std::int16_t TenPrintFlag = 0;
  std::int16_t MojiPrintFlag = 0;

  // The current text, loaded from a text record before it is drawn.
  double MojiX = 0, MojiY = 0;  // origin, drawing units
  double MojiTakasa = 0;        // height, drawing units
  std::int32_t MojiKakudo = 0;  // angle, whole degrees
  double MojiHabaHi = 0;        // width ratio, 1.0 normal
  std::string MojiText;
  std::int32_t MojiIro = 0;
  std::string MojiFont;
};

// Result variables of the shared geometry routines, for the procedures that read them right
// after a call.
struct GeometryResults {
  double SenKakudo = 0;                     // direction angle, degrees
  double SenSeppen = 0;                     // intercept
  double SenNagasa = 0;                     // length
  double EnEnKoutenX = 0, EnEnKoutenY = 0;  // chosen intersection of two circles
  Slots<double> KousaTenX, KousaTenY;       // crossing points of one scan line, from index 0
};

}  // namespace vn
