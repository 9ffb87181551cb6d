// The four entity tables of the drawing: lines, circles and arcs, points and texts. Each is a set
// of parallel columns indexed from 0. Entry 0 is never a drawing entity (a few commands use entry
// 0 of the line table as a scratch line); every loop runs from 1 to the table's loop bound.
// The array bound (SenKazu, EnKazu, TenKazu, JMojiKazu) is the highest index the columns hold
// after the last store; the loop bound (SenSaigo, EnSaigo, TenSaigo, MojiKazu) is the highest
// index a loop visits. Erased entities keep their slot with state 0 until the compaction.
#pragma once

#include <cstdint>
#include <string>

#include "model/slots.h"

namespace vn {

struct Form1;

// The line table.
struct SenTable {
  Slots<std::int32_t> SenJoutai;    // state code
  Slots<std::uint8_t> SenMugen;     // 1 construction line (ends at +-1,000,000), 0 segment
  Slots<double> SenX1, SenY1;       // first end: the end with the smaller x (upper end if vertical)
  Slots<double> SenX2, SenY2;       // second end
  Slots<double> SenSeppenArr;       // intercept: x of a vertical, y of a horizontal, else y at x = 0
  Slots<double> SenKakudoArr;       // direction first -> second end, degrees, 0 <= a < 360
  Slots<std::int32_t> SenIro;       // colour, red in the low byte
  Slots<std::uint8_t> SenSenshu;    // line type 0..4
  Slots<std::uint8_t> SenWhiteFlag; // 1 while blanked as a member of a marked set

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
  Slots<double> EnCX, EnCY;          // centre
  Slots<double> EnR;                 // radius > 0
  Slots<double> EnKaishiKaku;        // start angle, degrees, 0 <= a < 360
  Slots<double> EnShuuryouKaku;      // end angle, 0 < a <= 360; counter-clockwise from the start
  Slots<double> EnZentaiKaku;        // seam of a full circle cut once; 0 for arcs and uncut circles
  Slots<double> EnSX, EnSY;          // start point
  Slots<double> EnEX, EnEY;          // end point
  Slots<std::uint8_t> EnSenshu;      // line type 0..4
  Slots<std::uint8_t> EnWhiteFlag;   // 1 while blanked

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
  double X = 0;        // insertion point
  double Y = 0;
  double Kakudo = 0;   // direction of the base line, degrees
  double Takasa = 0;   // character height, drawing units
  double HabaHi = 0;   // character width factor, 1.0 normal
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

// Every table column set to entries 0 to upper, keeping the entries below (the stores and the
// file readers grow a table this way).
void redim_lines(SenTable& t, long long upper);
void redim_circles(EnTable& t, long long upper);
void redim_points(TenTable& t, long long upper);
void redim_texts(JMojiTableState& t, long long upper);

// Copies every column of entry `from` into entry `to` (the compaction moves entities this way).
void copy_line(SenTable& t, long long from, long long to);
void copy_circle(EnTable& t, long long from, long long to);
void copy_point(TenTable& t, long long from, long long to);

// Appends an index to a visible-index list: count + 1, the list grown to the new count, the
// index written into the new last element.
void append_visible(Slots<std::int32_t>& list, std::int32_t& count, std::int32_t index);

// Empties the drawing tables: the dimension table cleared, every table sized to entries 0 and 1
// with both erased, the pick lists and the colour-change record emptied. The first entity stored
// afterwards gets index 2; the next compaction moves it to 1.
void HairetsuShokika(Form1& f);

// The table compaction run at the end of every command: each loop bound becomes the last index
// whose state is above 0; the last entities of each table (texts, lines, circles, points, in
// that order) move into the erased slots from index 1 upward, the moved-from slot getting state
// 0; every array bound becomes its loop bound (the columns keep their size). Returns true when
// anything moved. The undo snapshot and the redraw that follow it are the caller's.
bool CompactTables(Form1& f);

}  // namespace vn
