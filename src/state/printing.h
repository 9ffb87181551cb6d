// The printer's kept settings, the sheet last measured, the frames' corner and what the entity
// output of a print job works with. There is one printer and one main window, so the program
// keeps one set of them (PrintVars).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vn {

struct PrintState {
  // The printer settings kept from start-up and from each confirmed set-up, put back before
  // anything reads the printer.
  std::string PrinterMei;           // device name
  std::int16_t PrinterYoushi = 0;   // paper code
  std::int16_t PrinterMuki = 0;     // orientation
  std::int16_t PrinterKyuushi = 0;  // paper bin

  // The sheet as last measured, whole millimetres.
  std::int32_t YoushiOffsetX = 0;      // left unprintable margin
  std::int32_t YoushiOffsetY = 0;      // top unprintable margin
  std::int32_t YoushiHaba = 0;         // sheet width
  std::int32_t YoushiTakasa = 0;       // sheet height
  std::int32_t YoushiMigiYohaku = 0;   // right unprintable margin
  std::int32_t YoushiShitaYohaku = 0;  // bottom unprintable margin
  std::int16_t InsatuHaba = 0;         // printable width
  std::int16_t InsatuTakasa = 0;       // printable height

  // Top-left corner, drawing units, of the box the real-size sheet frame drew last; the
  // real-size print takes it as the corner of the printed window.
  double InsatuWakuX = 0;
  double InsatuWakuY = 0;

  // The date and time of the print job running, as its date stamp shows them.
  std::string HidukeMoji;
  // Device pixels per drawing unit during a print job.
  double InsatuBairitu = 0;
  // The line the job hands to the line output, drawing units.
  double InsatuX1 = 0, InsatuY1 = 0, InsatuX2 = 0, InsatuY2 = 0;
  // The range of the arc being drawn after clipping, degrees.
  double EnkoHaniKaishi = 0;
  double EnkoHaniShuuryou = 0;
  // Where the circle being printed crosses the print window's edges.
  std::vector<double> EnKoutenX, EnKoutenY;

  // The factor of the size of the table texts printed; 0 prints none.
  double InsatuMojiBairitsu = 0;
};

// The program's printing variables.
PrintState& PrintVars();

}  // namespace vn
