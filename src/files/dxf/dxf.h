// DXF exchange: the writer (release 12) and the reader.
#pragma once

#include <cstdint>
#include <string>

namespace vn {

struct Form1;
struct DxfArc;

// The application name under which this program's files carry each dimension's own data
// (prefix, suffix, tolerances) as extended data.
inline constexpr const char* kDxfAppName = "VORNEL";

// Writes the whole drawing as a DXF file of release 12 to the file named in FileMei, through a
// temporary file renamed over it. Failures are raised as RuntimeError for the caller's trap; the
// old file is then left as it was.
void DxfFileHozon(Form1& f);

// Reads the DXF file named in OpenFileMei into the drawing (appending to it). Always true. When
// the file was damaged or could not be read, or held entity types the reader passes over (named
// with their counts), DxfYomikomiHoukoku holds the one message to show.
bool DxfYomikomi(Form1& f);

// The most entities one DXF file may bring into the drawing through its blocks (with those its
// ENTITIES section stored itself).
inline constexpr std::uint64_t kDxfZukeiJougen = 2000000;

// Places the INSERTs collected by the read just finished (InsertList) from the block store:
// each block's lines, arcs and circles, polylines, ellipses, splines and texts, and the blocks
// inserted inside it, moved by the insertion point, scale factors (negative ones mirror) and
// rotation, each copy of an INSERT's rows and columns, as the interactive stores store them
// (state 3) but without drawing them one by one: the caller redraws once after it. An INSERT
// the drawing cannot hold places nothing and is named (a block the file does not define, a
// scale of 0, a copy beyond the drawing's reach); the others go on. A run-time error of a store
// ends the placement; what was placed stays. Past kDxfZukeiJougen entities from the file (or
// four times as many copies of blocks), or past the room left in the tables, the placement stops and
// says how many entities it left out; so it does for blocks inserted deeper than 64 levels; Esc
// stops it too. Returns the message to show ("" when every INSERT was placed whole).
std::string DxfInsertHaichiHoukoku(Form1& f);
// The same, showing the message; true when every INSERT was placed whole (and the read was not
// stopped by Esc, which places nothing).
bool DxfInsertHaichi(Form1& f);

// What a DXF store made of an entity. An entity refused for its values is named in the read's
// message (the file is then not the drawing's file); one with no extent is nothing to keep.
enum class DxfStored : unsigned char {
  Stored,
  Nothing,     // a line of no length, an arc of no sweep
  BadValue,    // a value no drawing holds: a radius of 0 or less, no finite number
  OutOfReach,  // beyond the drawing's reach: a point past +-1,000,000, a larger radius
};
// The reason a refused entity is named with: "値が不正" or "範囲外" (empty for the others).
const char* DxfRefusalName(DxfStored s);

// The DXF stores: append what the pen variables hold with state 1, without drawing it, in the
// pen colour as the canvas shows it (never the background colour, DxfShownColour). They also
// serve the NC reader and the curve commands while DxfStockMode is -1. An arc whose radius is
// beyond the reach but which departs from its chord by less than kDxfStraightArc is stored as
// that chord.
DxfStored DxfSenStock(Form1& f);
DxfStored DxfEnStock(Form1& f);
DxfStored DxfCircleStock(Form1& f);
DxfStored DxfTenStock(Form1& f);
// The largest distance between an arc and its chord at which the arc is taken for the chord when
// it is too large for the circle table: the distance at which the program takes a point as lying
// on a line.
inline constexpr double kDxfStraightArc = 0.0008;
// The reach of the drawing: the DXF stores refuse points, centres and radii beyond it.
inline constexpr double kDxfReach = 1000000;
// The pen's circle or arc (PenCX, PenCY, PenR, PenKaishiKaku, PenShuuryouKaku) becomes `a`,
// as a mapped entity is stored.
void DxfPenArc(Form1& f, const DxfArc& a);

// The DXF stores grow the table columns a block at a time: this trims them to the tables'
// bounds again (the end of a read and of a placement).
void DxfTablesTrim(Form1& f);

// Colour (and line type) of an entity from its layer name.
void DxfLayerIro(Form1& f, const std::string& layer);
void DxfMojiLayerIro(Form1& f, const std::string& layer);

// Line type code (0..4) of a line-type name; `current` when the name names none of them.
unsigned char DxfSenshuFromName(const std::string& name, unsigned char current);

// The step after a DXF read (the block insertions are placed by DxfInsertHaichi): rebuilds the
// collected dimensions when there are any (DxfSunpouKazu > 0). Returns how many records could
// not be made into dimensions.
int DxfYomikomiAto(Form1& f);
// Rebuilds the dimensions of DxfSunpouTable (the first 1000) from the geometry of the drawing
// through the dimension commands, each committed. A record whose geometry is not found (and
// every record past the first 1000) is passed over and counted: the count is returned.
int DxfSunpouFukugen(Form1& f);
// The line of the open's message that names the records DxfSunpouFukugen could not make into
// dimensions ("" for none).
std::string DxfSunpouFukugenHoukoku(int not_made);

}  // namespace vn
