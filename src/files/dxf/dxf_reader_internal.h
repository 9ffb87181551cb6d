// Shared by the parts of the DXF reader (sections and entities, texts, blocks).
#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/dxf/dxf.h"
#include "files/dxf/dxf_ocs.h"
#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_text.h"
#include "model/geometry.h"
#include "state/dxf.h"

namespace vn {

struct Form1;

// One entity as read: its name and its pairs up to the code 0 of the next one.
struct DxfEntity {
  std::string_view name;
  std::vector<DxfPair> pairs;
  std::size_t line = 0;
  bool damaged = false;   // a line inside it was not a pair
  bool complete = false;  // ended by the next code 0 (not by the end of the data)
};

class DxfMemoryWatch;

struct DxfReading {
  DxfReading(Form1& form, std::string_view data);
  Form1& f;
  DxfMemoryWatch* watch = nullptr;  // follows the memory the read takes
  DxfPairReader r;
  DxfTextCodec codec;
  int dropped = 0;  // entities passed over because they were damaged or failed
  bool ran_out = false;  // memory ran out: the read is taken out whole
  // The texts of the file that could not be read whole in the code page (bytes that are no
  // character of it, or a code page the program does not know), and where the last of them
  // lies, so that a value read twice over counts once.
  mutable std::size_t undecoded = 0;
  mutable const char* last_undecoded = nullptr;
  // The entity types of the ENTITIES section that the reader does not read, in the order they
  // first came, with how many of each.
  std::vector<std::pair<std::string, int>> passed_over;

  // A text value in UTF-8 (one that cannot be read whole is counted in `undecoded`).
  std::string text(std::string_view raw) const;
  // A text to be shown (of a TEXT, MTEXT or block text, a dimension's data): its DXF sign codes
  // (%%c, %%d, %%p) become the signs.
  std::string shown(std::string_view raw) const;
  // The next entity from the current place: false at the end of the data.
  bool next_entity(DxfEntity& e);
  // The layer an entity names ("0" when it names none).
  std::string layer_of(const DxfEntity& e) const;
  // Hands an entity of the ENTITIES section to its parser.
  void entity(const DxfEntity& e);
  // Counts an entity of that kind as not read (passed_over).
  void not_read(std::string_view kind);
  // Counts it as not read when a store refused it for its values, named with the reason:
  // "CIRCLE(範囲外)". True when it was stored (or had nothing to store).
  bool stored(std::string_view kind, DxfStored s);
};

// Gathers the entity from the reader's place: its name and its pairs up to the next code 0
// (left unread); pairs before its code 0 are passed over. False at the end of the data.
bool DxfGatherEntity(DxfPairReader& r, DxfEntity& e);

// Whether a value of the entity's real-number groups (coordinates, sizes, angles, scales) is a
// number no double holds (DxfNotFinite): the entity cannot be stored as the file gives it.
bool DxfHoldsNotFinite(const DxfEntity& e);

// Whether an ATTRIB (the text of a field of an INSERT) is shown: not flagged invisible (70 bit 1).
bool DxfAttributeShown(const DxfEntity& e);

// What DxfSenStock stores of a line, worked out from the two ends as read and the read's offset
// alone, so that it can be worked out away from the window's state (and its thread).
struct DxfSenValues {
  bool stored = false;  // false for a line of no length or with an end that is no number
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, kakudo = 0, seppen = 0;  // the row as stored
  SenKakudoSeppenResult direction;  // left behind in SenKakudo, SenSeppen, SenNagasa
};
// ends_of_fifteen_digits: the four ends were read from texts of at most 15 significant digits.
DxfSenValues DxfSenCompute(double px1, double py1, double px2, double py2, double xmin,
                           double ymin, bool ends_of_fifteen_digits = false);
// Appends the row of a stored line (v.stored), in the pen's colour and line type.
void DxfSenAppend(Form1& f, const DxfSenValues& v);
// What DxfSenStock returns for the line from (px1, py1) to (px2, py2) worked out as v.
DxfStored DxfSenOutcome(const DxfSenValues& v, double px1, double py1, double px2, double py2);

// What DxfEnStock makes of an arc, worked out from the pen's arc as it holds it and the read's
// offset alone (away from the window's state, as DxfSenCompute).
struct DxfEnValues {
  DxfStored stored = DxfStored::BadValue;
  bool chord = false;  // too large for the circle table: stored as its chord, `line`
  DxfSenValues line;
  double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 0, sx = 0, sy = 0, ex = 0, ey = 0;  // the row
};
DxfEnValues DxfEnCompute(double pcx, double pcy, double r, double a1, double a2, double xmin,
                         double ymin);
// Appends what was worked out so (nothing unless it is stored), in the pen's colour and type.
void DxfEnAppend(Form1& f, const DxfEnValues& v);

// What DxfBulgeEnko makes of the bulged segment (px1, py1) -> (px2, py2), worked out so.
struct DxfBulgeValues {
  DxfStored stored = DxfStored::BadValue;
  enum Made : unsigned char { kNone, kLine, kArc } made = kNone;
  // kArc: the direction from its centre to its first end (left in SenKakudo, SenSeppen,
  // SenNagasa), the arc left in the pen, and what the circle store made of that arc. kLine: the
  // segment taken straight, in arc.line (a polyline's segments are many: one list of values
  // for both keeps them short).
  SenKakudoSeppenResult direction;
  double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0;
  DxfEnValues arc;
};
// A row of the line or the circle table worked out so: a line's x1, y1, x2, y2, angle and
// intercept, or a circle's centre, radius, angles and ends, as the table holds them.
struct DxfRowValues {
  enum Table : unsigned char { kNone, kLine, kCircle } table = kNone;
  double v[9] = {};
};
// The row of a line (v.stored), or what the circle store makes of an arc (none unless stored).
DxfRowValues DxfRowOf(const DxfSenValues& v);
DxfRowValues DxfRowOf(const DxfEnValues& v);
// Appends the row (none for kNone) in the pen's colour and line type, as DxfSenAppend and
// DxfEnAppend do, but leaving SenKakudo, SenSeppen and SenNagasa as they are.
void DxfRowAppend(Form1& f, const DxfRowValues& row);

DxfBulgeValues DxfBulgeCompute(double px1, double py1, double px2, double py2, double bulge,
                               double xmin, double ymin);
// Leaves in the window's state what DxfBulgeEnko leaves there, but for the pen's line (which
// it keeps) and PenBulge.
void DxfBulgeAppend(Form1& f, const DxfBulgeValues& v);

// The name an INSERT whose array count is out of range (DxfInsertArrayBad) is named by.
inline constexpr const char* kDxfInsertBadCount = "INSERT(配列の数が範囲外)";

// Counts one more entity of the kind in a list of kinds with their counts.
void DxfCountKind(std::vector<std::pair<std::string, int>>& kinds, std::string_view kind,
                  int n = 1);
// "読み込めない図形: ELLIPSE 1, HATCH 3", or empty when the list is.
std::string DxfNotReadText(const std::vector<std::pair<std::string, int>>& kinds);
// The line of the read's message on the texts that could not be read whole in the code page
// (DxfReading::undecoded): how many, and which code page they were read in; empty for none.
std::string DxfUndecodedText(const DxfTextCodec& codec, std::size_t texts);

// A value line as a whole number (a colour, a flag word); 0 for a value that is no whole number
// (and the same of a value read already).
inline long DxfWholeOf(double d) {
  if (!(d > -1e9 && d < 1e9)) return 0;
  const double r = std::nearbyint(d);
  return r == d ? static_cast<long>(r) : 0;
}
inline long DxfWholeNumber(std::string_view v) { return DxfWholeOf(DxfValue(v)); }

// Hands the entity's pairs to `group` one by one, but for those that place it in its plane: the
// extrusion direction (210, 220, 230) goes into ext and the elevation (30) into z.
template <class Group>
void DxfPlanePairs(const DxfEntity& e, DxfExtrusion& ext, double& z, Group group) {
  for (const DxfPair& p : e.pairs) {
    if (ext.take(p)) continue;
    if (p.code == 30) z = DxfValue(p.value);
    else group(p);
  }
}

// One vertex of a polyline: its point and the bulge of the segment that starts at it.
struct DxfVertex {
  double x = 0, y = 0, bulge = 0;
  double z = 0;  // a 3D polyline's vertex height (group 30)
};

// A CIRCLE or an ARC in the drawing's own plane read away from the window's state (and its
// thread): what its parser takes from its pairs.
// How an entity read off the window's thread looks, as its parser takes it from its pairs.
struct DxfLookRead {
  std::string_view layer;     // the raw value of its first group 8 (has_layer)
  std::string_view linetype;  // the raw value of its group 6 (has_linetype)
  long colour = 0;            // its group 62 as a whole number (has_colour)
  bool has_layer = false, has_linetype = false, has_colour = false;
};
// Starts `look` afresh.
void DxfLookClear(DxfLookRead& look);
// Takes pair p into `look` when it is a group 8, 6 or 62 (true, with `refused` set when the
// parser reads the entity otherwise: a second line type, a colour that is no plain number);
// false for any other group.
bool DxfLookPair(const DxfPair& p, DxfLookRead& look, bool& refused);
struct DxfArcRead : DxfLookRead {
  bool arc = false;
  bool not_finite = false;  // it holds a real value no double holds (DxfHoldsNotFinite)
  double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0;
};
// Reads the entity as its parser does; false when the parser reads it otherwise (a value that
// is no plain number, a second line type or colour, another plane), which it then does on the
// window's thread.
bool DxfReadArcPlain(const DxfEntity& e, bool arc, DxfArcRead& a);

// The values of an LWPOLYLINE read away from the window's state (and its thread): its vertices
// lie in a list of many polylines' vertices, from `first` on.
struct DxfLwpolylineRead {
  long flags = 0;  // group 70
  DxfExtrusion ext;
  double elevation = 0;
  std::size_t first = 0, count = 0;
  bool not_finite = false;  // it holds a real value no double holds (DxfHoldsNotFinite)
  // Worked out by DxfWorkLwpolylineSegments: the rows its segments make, in a list of many
  // polylines' rows from `first_row` on, the store's outcome it is named by, and what the stores
  // leave behind after its last segment (the direction in SenKakudo, SenSeppen and SenNagasa,
  // the arc in the pen, PenBulge) where a segment leaves it.
  bool worked = false;
  std::size_t first_row = 0, rows = 0;
  DxfStored worst = DxfStored::Stored;
  bool turned = false, arc_pen = false, bulged = false;
  SenKakudoSeppenResult direction;
  double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0, bulge = 0;
};
// Reads the polyline as its parser does, its vertices appended to `vertices`; false (and
// nothing appended) when a value it reads is no plain number (DxfPlainValue), which the parser
// reads by the looser rule.
bool DxfReadLwpolylinePlain(const DxfEntity& e, DxfLwpolylineRead& pl,
                            std::vector<DxfVertex>& vertices);
// Works out what the stores make of the polyline's segments (its vertices as read, the read's
// offset): their rows appended to `rows`, and pl's worked fields. False (pl not worked) for one
// the store works out otherwise: one in another plane, with fewer than two vertices, or with a
// value no double holds.
bool DxfWorkLwpolylineSegments(DxfLwpolylineRead& pl, std::span<const DxfVertex> vertices,
                               double xmin, double ymin, std::vector<DxfRowValues>& rows);
// Stores a polyline so read, as the parser stores the entity it was read from; `rows` (when
// pl was worked out with the read's offset as it is now, else null) are the list its rows lie
// in.
void DxfStoreLwpolyline(DxfReading& rd, const DxfLwpolylineRead& pl,
                        std::span<const DxfVertex> vertices, const DxfRowValues* rows);

// A POLYLINE entity with the VERTEX entities that follow it up to its SEQEND.
struct DxfPolylineRead {
  long flags = 0;  // group 70, by the number rule the caller gives
  DxfExtrusion ext;
  double elevation = 0;  // the z of the polyline's own point
  std::vector<DxfVertex> vertices;
  bool damaged = false;  // a VERTEX held a line that was not a pair
  bool not_finite = false;  // it or a VERTEX held a number no double holds
};
// Reads the vertices from the reader's place on; an entity that is neither VERTEX nor SEQEND
// ends the polyline and is left in place for the caller's pass.
DxfPolylineRead DxfReadPolyline(DxfReading& rd, const DxfEntity& e,
                                long (*flag_number)(std::string_view));
// Whether the polyline is read as a 2D one, and makes it one: flags that change nothing of its
// geometry (linetype generation, 128) are passed over, and a 3D polyline whose vertices all lie
// at one height is taken in the drawing's plane. Otherwise (a 3D polyline that leaves its
// plane, a mesh, a polyface mesh, a curve- or spline-fitted polyline) the name of its kind for
// the list of what was not read, and the polyline as it was.
const char* DxfPolylineAs2D(DxfPolylineRead& pl);

// Texts.
void DxfTextEntity(DxfReading& rd, const DxfEntity& e);
void DxfMTextEntity(DxfReading& rd, const DxfEntity& e);
// False when the text lies beyond the drawing's reach (nothing is stored).
bool DxfTextStock(Form1& f);
bool DxfMTextGyou(Form1& f);
void DxfMTextSeikei(Form1& f);
void DxfMTextStock(Form1& f);

// An INSERT whose extrusion is (0, 0, -1) (placed in the plane seen from below, as mirroring
// tools write it): its point's x, X scale, rotation and column step as seen from above.
inline void DxfInsertFromBelow(double& x, double& xs, double& angle, DxfInsertArray& array) {
  x = -x;
  xs = -xs;
  angle = -angle;
  array.col_gap = -array.col_gap;
}

// An array count that is no whole number from 0 to 32767 (the 16 bits DXF holds it in) is kept
// as this mark: no placement takes it, the INSERT is named instead (DxfInsertArrayBad).
inline constexpr std::int32_t kDxfBadArrayCount = -1;
inline bool DxfInsertArrayBad(const DxfInsertArray& a) {
  return a.cols == kDxfBadArrayCount || a.rows == kDxfBadArrayCount;
}

// Takes an INSERT's array groups (70 columns, 71 rows, 44 column and 45 row spacing); true when
// the pair was one of them. A count of 0 (or none) is one copy. A count that is no plain number
// ("1e999", "nan", "5x") is out of range too, not the 0 a looser reading makes of it.
inline bool DxfTakeInsertArray(const DxfPair& p, DxfInsertArray& a) {
  auto count = [](std::string_view v) {
    double d = 0;
    if (!DxfPlainValue(v, d)) return kDxfBadArrayCount;
    if (!(d >= 0 && d <= 32767) || d != std::nearbyint(d)) return kDxfBadArrayCount;
    return static_cast<std::int32_t>(d < 1 ? 1 : d);
  };
  switch (p.code) {
    case 70: a.cols = count(p.value); return true;
    case 71: a.rows = count(p.value); return true;
    case 44: a.col_gap = DxfValue(p.value); return true;
    case 45: a.row_gap = DxfValue(p.value); return true;
    default: return false;
  }
}

// The arc of a bulged polyline segment from (PenX1, PenY1) to (PenX2, PenY2), bulge PenBulge;
// a nearly straight one too large for the circle table is the straight segment.
DxfStored DxfBulgeEnko(Form1& f);

}  // namespace vn
