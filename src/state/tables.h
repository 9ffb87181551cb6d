// The four entity tables of the drawing: lines, circles and arcs, points and texts. Each is a set
// of parallel columns indexed from 0. Entry 0 is never a drawing entity (a few commands use entry
// 0 of the line table as a scratch line); every loop runs from 1 to the table's loop bound.
// The array bound (SenKazu, EnKazu, TenKazu, JMojiKazu) is the highest index the columns hold
// after the last store; the loop bound (SenSaigo, EnSaigo, TenSaigo, MojiKazu) is the highest
// index a loop visits. Erased entities keep their slot with state 0 until the compaction.
#pragma once

#include <cstdint>
#include <string>

#include "state/slots.h"
#include "state/state_codes.h"

namespace vn {

// Whether a line or circle is blanked as a member of a marked set (SenWhiteFlag, EnWhiteFlag).
namespace WhiteFlag {
enum : std::uint8_t { Shown = 0, Blanked = 1 };
static_assert(Shown == 0 && Blanked == 1);
}  // namespace WhiteFlag

struct Form1;

// The line table.
struct SenTable {
  Slots<std::int32_t> SenJoutai;  // state code
  Slots<std::uint8_t> SenMugen;   // 1 construction line (ends at +-1,000,000), 0 segment
  Slots<double> SenX1, SenY1;     // first end: the end with the smaller x (upper end if vertical)
  Slots<double> SenX2, SenY2;     // second end
  Slots<double> SenSeppenArr;     // intercept: x of a vertical, y of a horizontal, else y at x = 0
  Slots<double> SenKakudoArr;     // direction first -> second end, degrees, 0 <= a < 360
  Slots<std::int32_t> SenIro;     // colour, red in the low byte
  Slots<std::uint8_t> SenSenshu;  // line type 0..4
  Slots<std::uint8_t> SenWhiteFlag;  // 1 while blanked as a member of a marked set

  std::int32_t SenKazu = 0;   // array bound
  std::int32_t SenSaigo = 0;  // loop bound

  // Lines drawn at the last full redraw plus those stored since; element 0 unused.
  Slots<std::int32_t> SenHyoujiList;
  std::int32_t SenHyoujiKazu = 0;
};

// The circle and arc table.
struct EnTable {
  Slots<std::int32_t> EnJoutai;
  Slots<std::int32_t> EnIro;
  Slots<double> EnCX, EnCY;         // centre
  Slots<double> EnR;                // radius > 0
  Slots<double> EnKaishiKaku;       // start angle, degrees, 0 <= a < 360
  Slots<double> EnShuuryouKaku;     // end angle, 0 < a <= 360; counter-clockwise from the start
  Slots<double> EnZentaiKaku;       // seam of a full circle cut once; 0 for arcs and uncut circles
  Slots<double> EnSX, EnSY;         // start point
  Slots<double> EnEX, EnEY;         // end point
  Slots<std::uint8_t> EnSenshu;     // line type 0..4
  Slots<std::uint8_t> EnWhiteFlag;  // 1 while blanked

  std::int32_t EnKazu = 0;
  std::int32_t EnSaigo = 0;

  Slots<std::int32_t> EnHyoujiList;
  std::int32_t EnHyoujiKazu = 0;
};

// The point table.
struct TenTable {
  Slots<std::int16_t> TenJoutai;
  Slots<double> TenX, TenY;
  Slots<double> TenIro;  // the RGB colour held as a floating-point number

  std::int32_t TenKazu = 0;
  std::int32_t TenSaigo = 0;

  Slots<std::int32_t> TenHyoujiList;
  std::int32_t TenHyoujiKazu = 0;
};

// One text entity. Text and font name are UTF-8 inside the program.
struct JMojiRecord {
  double X = 0;  // insertion point
  double Y = 0;
  double Kakudo = 0;  // direction of the base line, degrees
  double Takasa = 0;  // character height, drawing units
  double HabaHi = 0;  // character width factor, 1.0 normal
  std::string Text;
  std::int16_t Joutai = 0;  // state code
  std::string Font;
  std::int32_t Iro = 0;
};

// The text table: records 0 to JMojiKazu, walked 1 to MojiKazu.
struct JMojiTableState {
  Slots<JMojiRecord> JMojiTable;
  std::int32_t JMojiKazu = 0;  // array bound
  std::int32_t MojiKazu = 0;   // loop bound
};

}  // namespace vn
