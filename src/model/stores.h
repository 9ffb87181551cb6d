// The stores: the only way lines, circles, arcs, points and texts enter the drawing tables.
// Each appends one entity (state 3, the new set) and draws it at once; colour and line type
// follow the armed command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/geometry.h"

namespace vn {

struct Form1;
struct Vec2;

// Stores the line held in PenX1..PenY2 (a construction line when MugenSenFlag is 1). Refuses a
// line shorter than 1e-6. The ends are ordered (smaller x first; the upper end first when the
// line is vertical within the pick tolerance) and rounded to 15 significant digits; the pen
// variables hold the caller's values again afterwards. StockNo gets the new index.
void SenStock(Form1& f);
// Stores the line from (x1, y1) to (x2, y2) through the pen variables, as SenStock does;
// colour, line type and MugenSenFlag are the pen's.
void stock_line(Form1& f, double x1, double y1, double x2, double y2);
// The same, with MugenSenFlag set first: a construction line when `infinite`.
void stock_line(Form1& f, double x1, double y1, double x2, double y2, bool infinite);
// The same, from point a to point b.
void stock_line(Form1& f, Vec2 a, Vec2 b);
// The public entry: the line as arguments; white on a white canvas becomes black.
void SenStockPub(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                 std::uint8_t line_type);

// SenStock for a reader that stores many lines in a row and redraws once after them: the same
// entry, not drawn, without the error trap (a failure goes to the caller's), the columns grown a
// block at a time; the caller trims them to the table's bound (redim_lines) at its end.
void SenStockQuiet(Form1& f);

// What SenStock keeps of a line from (px1, py1) to (px2, py2), worked out without the window
// (so on any thread): the ends ordered as the store orders them (ox1..oy2), rounded to 15
// significant digits (x1..y2), the direction and its rounded columns.
struct SenStockRow {
  double ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  SenKakudoSeppenResult direction{};
  double kakudo = 0, seppen = 0;
};
SenStockRow SenStockRowOf(double pick_width, double px1, double py1, double px2, double py2);
// Whether SenStock refuses the line as too short.
bool SenStockTooShort(double x1, double y1, double x2, double y2);

// The colour and line type a store gives the entity it appends, for the command state in force;
// `from_pen` when they are the pen's own (PenIro, PenSenshu), which change from one entity to
// the next.
struct StockLook {
  std::uint8_t type = 0;
  std::int32_t colour = 0;
  bool from_pen = false;
};
StockLook SenStockLook(const Form1& f);
StockLook EnStockLook(const Form1& f);

// Stores the circle or arc held in PenCX, PenCY, PenR, PenKaishiKaku, PenShuuryouKaku (and the
// seam PenZentaiKaku of a full circle), with the angles normalised; refuses a radius of 0 or
// less and equal angles.
void EnStock(Form1& f);
// What EnStock keeps of the circle or arc, worked out without the window (so on any thread):
// the rounded radius the pen takes (pen_r) and, when it is stored, its rounded columns, the
// angles the pen holds afterwards (start, end, seam) and the end points.
struct EnStockRow {
  bool stored = false;
  double pen_r = 0;
  double cx = 0, cy = 0, r = 0;
  double start = 0, end = 0, seam = 0;
  double stored_start = 0, stored_end = 0, stored_seam = 0;
  double sx = 0, sy = 0, ex = 0, ey = 0;
};
EnStockRow EnStockRowOf(double cx, double cy, double r, double start, double end, double seam);
// EnStock, not drawn, as SenStockQuiet is SenStock.
void EnStockQuiet(Form1& f);
// Stores the circle or arc exactly as the pen variables hold it, in the current colour.
void EnStock2(Form1& f);
// Whether circle-table entry i is a full circle: stored from 0 to 360 degrees exactly.
bool is_full_circle_entry(const Form1& f, std::int32_t i);

// Stores the point (PenCX, PenCY); refuses a coordinate beyond +-1,000,000.
void TenStock(Form1& f);
// Stores a point of the projection of solid `bno` (state 5000 + bno) without drawing it.
void Ten5000Stock(Form1& f, double x, double y, std::uint8_t bno);

// Stores a text with its origin (top-left corner) at (x, y), height `height` and angle `angle`
// (whole degrees); width ratio, font and colour from MojiHabaHi, MojiFont and MojiIro. A text
// that is empty or only blanks is not stored. Draws the current-text variables.
void JMojiStock(Form1& f, std::int32_t angle, double x, double y, double height,
                const std::string& text);

// The length of a text in bytes of the Japanese code page.
int MojiByteSu(std::string_view text);

}  // namespace vn
