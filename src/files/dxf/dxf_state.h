// What the DXF writer and reader keep on the main window between calls: the layer table of the
// file read last, the lists that the entity pass fills for the block insertion and the
// dimension rebuild, the block and handle counters of the writer, and the report of the read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
  double p16x = 0, p16y = 0;
  std::string text;   // group 42, the measured value, trimmed
  std::string block;  // group 2, always beginning "*D"
};

struct DxfState {
  // Layer table of the file read last (entry 0 not used); kept until a file with a LAYER table.
  std::int16_t LayerKazu = 0;
  std::vector<std::string> LayerMei{""};
  std::vector<std::string> LayerSenshuMei{""};
  std::vector<std::int16_t> LayerIro{0};

  // InsertList: the INSERTs of the file read last (entry 0 not used).
  std::int32_t InsertKazu = 0;
  std::vector<std::string> InsertMei{""};
  std::vector<double> InsertX{0}, InsertY{0}, InsertXBai{1}, InsertYBai{1}, InsertKaku{0};

  // DxfSunpouTable: the DIMENSIONs of the file read last (entry 0 not used).
  std::int16_t DxfSunpouKazu = 0;
  std::vector<DxfSunpouRecord> DxfSunpouTable{DxfSunpouRecord{}};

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
};

}  // namespace vn
