// What the DXF writer and reader keep on the main window between calls: the layer table of the
// file read last, the lists that the entity pass fills for the block insertion and the
// dimension rebuild, the block and handle counters of the writer, and the report of the read.
#pragma once

#include <cstdint>
#include <limits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/nurbs.h"

namespace vn {

// One DIMENSION entity of a file read, rebuilt into a dimension after the read.
struct DxfSunpouRecord {
  std::uint8_t type = 0;  // group 70 (dimension type and flags)
  double angle = 0;       // group 50, degrees
  double p10x = 0, p10y = 0;
  double p11x = 0, p11y = 0;  // text middle point
  double p13x = 0, p13y = 0;
  double p14x = 0, p14y = 0;
  double p15x = 0, p15y = 0;
  // The arc point of an angle between two lines; not a number when the file gives none.
  double p16x = std::numeric_limits<double>::quiet_NaN();
  double p16y = std::numeric_limits<double>::quiet_NaN();
  std::string text;   // group 42, the measured value, trimmed
  std::string block;  // group 2, always beginning "*D"
  // Prefix, value, suffix and tolerances joined by commas, from the extended data of this
  // program's own files (empty in others); it stands for the text of the dimension's block.
  std::string packed;
  // An arc length this program wrote as the angle between the radii to the ends of its arc:
  // the kind its extended data names (4; 0 otherwise) and the point on the arc it measures.
  std::int16_t packed_kind = 0;
  double on_arc_x = 0, on_arc_y = 0;
};

// One INSERT inside a block definition (a nested block), in the block's own coordinates.
// The rows and columns of an INSERT that places its block as an array (groups 70, 71, 44, 45):
// each copy is the same insert moved by (column × col_gap, row × row_gap), the step turned
// with the insert and not scaled.
struct DxfInsertArray {
  std::int32_t cols = 1, rows = 1;
  double col_gap = 0, row_gap = 0;
};

struct DxfBlockInsert {
  std::string name;
  double x = 0, y = 0, xs = 1, ys = 1, angle = 0;  // angle in degrees
  DxfInsertArray array;
};

// One polyline (its vertices and the bulge from each vertex to the next) of a block.
struct DxfPointList {
  std::vector<double> x, y, bulge;
  bool closed = false;
};

// One ellipse of a block: centre, major-axis end relative to the centre, minor-to-major ratio,
// start and end parameters in radians.
struct DxfEllipseRecord {
  double cx = 0, cy = 0, ax = 0, ay = 0, ratio = 1, t0 = 0, t1 = 0;
};

struct DxfBlockLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct DxfBlockArc {
  double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 360;  // a circle is an arc from 0 to 360
};
struct DxfBlockText {
  double x = 0, y = 0, height = 0, angle = 0, width = 1;
  std::string text;
};

// One block definition of the file read last, geometry kept as read (double precision).
struct DxfBlockRecord {
  std::string name;
  double bx = 0, by = 0;  // base point
  std::vector<DxfBlockLine> lines;
  std::vector<DxfPointList> polylines;
  std::vector<Nurbs2> splines;  // as the file defines them: degree, knots, points, weights
  std::vector<DxfEllipseRecord> ellipses;
  std::vector<DxfBlockArc> arcs;
  std::vector<DxfBlockText> texts;
  std::vector<DxfBlockInsert> inserts;
  // The entities of kinds the block store does not keep (HATCH, MTEXT, POINT, ...), with how
  // many of each: a placement of the block leaves them out and says so.
  std::vector<std::pair<std::string, int>> not_read;
};

// The text of an anonymous block (the dimension blocks "*D..."): its last TEXT.
struct DxfAnonMojiRecord {
  double x = 0, y = 0, height = 0;
  std::string text;  // trimmed
  std::string name;  // the block name
};

struct DxfState {
  // The blocks of the file read last (entry 0 not used); emptied at the start of every read.
  std::int32_t DxfBlockKazu = 0;
  std::vector<DxfBlockRecord> DxfBlockHyou{DxfBlockRecord{}};
  std::int32_t DxfAnonMojiKazu = 0;
  std::vector<DxfAnonMojiRecord> DxfAnonMojiHyou{DxfAnonMojiRecord{}};

  // Layer table of the file read last (entry 0 not used); kept until a file with a LAYER table.
  std::int16_t LayerKazu = 0;
  std::vector<std::string> LayerMei{""};
  std::vector<std::string> LayerSenshuMei{""};
  std::vector<std::int16_t> LayerIro{0};

  // InsertList: the INSERTs of the file read last (entry 0 not used).
  std::int32_t InsertKazu = 0;
  std::vector<std::string> InsertMei{""};
  std::vector<double> InsertX{0}, InsertY{0}, InsertXBai{1}, InsertYBai{1}, InsertKaku{0};
  // Its rows and columns (a list shorter than the others counts as one copy each).
  std::vector<DxfInsertArray> InsertHairetsu{DxfInsertArray{}};

  // DxfSunpouTable: the DIMENSIONs of the file read last (entry 0 not used).
  std::int16_t DxfSunpouKazu = 0;
  std::vector<DxfSunpouRecord> DxfSunpouTable{DxfSunpouRecord{}};
  // The lines a dimension of the file measures, found while it is rebuilt (0 none).
  std::int32_t DxfSunpouSen1 = 0, DxfSunpouSen2 = 0;

  // Writer counters.
  std::int16_t DxfBlockBangou = 0;
  std::int16_t DxfHandle = 0;

  // Line type (0..4) of the entity being read or stored; also the canvas draw style.
  std::uint8_t Senshu = 0;

  // Polyline reading: the group-70 flags of the polyline and the bulge of the segment stored.
  std::int16_t PolyFlag = 0;
  double PenBulge = 0;

  // -1 while the curve commands store a spline read from a DXF file through the DXF stores.
  std::int16_t DxfStockMode = 0;

  // The report of the last read: empty when the file read whole, else what was wrong with it
  // (in the program's words, for the open command to show).
  std::string DxfYomikomiHoukoku;

  // A read (or the block placement after it) is running; Esc then sets DxfYomikomiChuushi and
  // the read stops, keeping what it stored.
  bool DxfYomikomiChu = false;
  bool DxfYomikomiChuushi = false;
  // The clock (seconds) when the read began, and the entities of the tables before it.
  double DxfYomikomiKaishi = 0;
  std::int64_t DxfYomikomiMae = 0;
  // The clock of the progress display, in seconds; the steady clock when empty.
  std::function<double()> DxfTokei;
};

}  // namespace vn
