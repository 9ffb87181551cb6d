// A workbook written by the program, read back by openpyxl (tests/support/xlsx_peer.py, run with
// /usr/bin/python3): its cells, pictures, page breaks, row heights, column widths and page set-up.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vn::test {

struct XlsxCell {
  bool number = false;
  bool framed = false;
  bool bold = false;
  std::string value;  // a number as openpyxl prints it ("3" or "2.5")
};

struct XlsxPicture {
  int from_row = 0, from_column = 0, to_row = 0, to_column = 0;
  double width = 0, height = 0;  // pixels the sheet shows it at
  int dark = 0;                  // pixels of the picture darker than half grey
  int png_width = 0, png_height = 0;
};

struct XlsxListing {
  bool read = false;  // false when openpyxl could not read the file
  std::map<std::pair<int, int>, XlsxCell> cells;
  std::vector<XlsxPicture> pictures;
  std::vector<int> breaks;
  std::map<int, double> row_heights;
  std::map<int, double> column_widths;
  std::string print_area, orientation, fit_width, paper;

  // The value of a cell, "<none>" for a cell without one.
  std::string At(int row, int column) const;
  bool Has(int row, int column) const { return cells.count({row, column}) != 0; }
  // Whether any cell of the row holds a value.
  bool RowUsed(int row) const;
};

XlsxListing ReadXlsx(const std::filesystem::path& workbook);

}  // namespace vn::test
